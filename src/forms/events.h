// What the events of a form carry: why a form is being unloaded, how it is
// shown, and the keys of a key-down event.
#pragma once

namespace zeb::toolkit {

enum class ShowMode { Modeless, Modal };

// Why a form is asked to unload (the QueryUnload event's reason).
enum class UnloadMode {
  ControlMenu = 0,  // the close box, the system menu's Close, Alt+F4
  Code = 1,         // the program unloads it
  AppWindows = 2,   // Windows is ending the session
  TaskManager = 3,  // the task manager closes the program
  Owner = 5,        // its owner form is closing
};

// Key codes are Windows' virtual-key codes.
namespace keys {
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int F1 = 0x70;
inline constexpr int F4 = 0x73;
inline constexpr int F11 = 0x7A;
inline constexpr int F12 = 0x7B;
}  // namespace keys

// The shift argument of a key event: a mask of the modifier keys held down.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

}  // namespace zeb::toolkit
