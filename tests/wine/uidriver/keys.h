// Key presses: "Enter", "Escape", "Tab", "Space", "F12", "A", with "Alt+",
// "Ctrl+" and "Shift+" in front.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include "control_actions.h"

namespace uidriver {

struct KeyChord {
  std::vector<WORD> modifiers;  // VK_MENU, VK_CONTROL, VK_SHIFT, in the order given
  WORD key = 0;
};

std::optional<KeyChord> ParseKeyChord(std::wstring_view name);

// Brings the window to the foreground and types the chords with SendInput,
// as the keyboard does: the program's message loop sees WM_KEYDOWN (or, with
// Alt, WM_SYSKEYDOWN with the context code) and GetKeyState agrees. Posting
// key messages instead gets the context code through but leaves the
// program's keyboard state without Alt, so it is not used.
Problem SendKeys(HWND window, const std::vector<KeyChord>& chords, const Deadline& deadline);

}  // namespace uidriver
