// How one message is handled in every loop of the program (the main loop,
// modal loops, message pumping): a form with key preview sees a key before
// its controls and may swallow it; the dialog keys work (Tab, Enter for the
// default button, Esc for the cancel button, access keys); then the window
// procedure gets the message.
#pragma once

#include <windows.h>

namespace zeb::toolkit::win32 {

class Win32Backend;

// Form code called here (a key handler) may throw; nothing is caught.
void DispatchOne(Win32Backend& backend, MSG& message);

// The shift argument of a key event for a key message.
int ShiftMaskOf(const MSG& message);

}  // namespace zeb::toolkit::win32
