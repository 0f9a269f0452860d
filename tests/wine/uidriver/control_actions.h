// What a user does to a control, done with the control's own messages so the
// program sees what it would see from a real user.
#pragma once

#include <windows.h>

#include <string>

#include "controls.h"
#include "deadline.h"

namespace uidriver {

// What an action could not do, in words for the failure line; empty when it
// worked.
using Problem = std::wstring;

// Posts BM_CLICK: the button presses itself and notifies its parent
// (BN_CLICKED), also for check boxes and option buttons. Posted, not sent, so
// a program that opens a modal window on the click does not block us.
Problem Click(HWND window, const Control& control);

// Clicks a check box when its state differs, then waits until it shows the
// state asked for.
Problem SetCheck(HWND window, const Control& control, bool on, const Deadline& deadline);

// WM_SETTEXT; the edit control itself notifies its parent (EN_CHANGE).
Problem TypeText(const Control& control, const std::wstring& text);

// Selects the item whose text matches, then notifies the parent as a user's
// selection does (LBN_SELCHANGE for lists with LBS_NOTIFY, CBN_SELCHANGE).
Problem SelectItem(const Control& control, const TextPattern& item);

// Posts WM_CLOSE, what the close box sends.
Problem PressCloseBox(HWND window);

}  // namespace uidriver
