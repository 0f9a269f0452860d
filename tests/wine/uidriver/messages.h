// Messages to the windows of another program. Each waits a bounded time for
// the answer, so a hung program makes a command fail instead of hang.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace uidriver {

inline constexpr UINT kAnswerTimeoutMs = 5000;

std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// WM_GETTEXT: the text the control itself keeps (an edit box's contents).
std::wstring AskText(HWND window);

// An item of a list box (LB_GETTEXTLEN, LB_GETTEXT) or a combo box
// (CB_GETLBTEXTLEN, CB_GETLBTEXT).
std::wstring AskItemText(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index);

}  // namespace uidriver
