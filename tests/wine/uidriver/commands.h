// The commands. Each gets an invocation whose argument count main() has
// checked, and gives the exit code: 0 done, 1 failed (after one line on
// stderr that says what was not found and what there is instead).
#pragma once

#include "invocation.h"

namespace uidriver {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;

// window_commands.cpp
int WaitWindowCommand(const Invocation& invocation);
int WaitGoneCommand(const Invocation& invocation);
int ListCommand(const Invocation& invocation);
int TextCommand(const Invocation& invocation);
int CloseCommand(const Invocation& invocation);

// control_commands.cpp
int ClickCommand(const Invocation& invocation);
int CheckCommand(const Invocation& invocation);
int TypeCommand(const Invocation& invocation);
int SelectCommand(const Invocation& invocation);
int KeyCommand(const Invocation& invocation);

// process_commands.cpp
int StartCommand(const Invocation& invocation);
int WaitExitCommand(const Invocation& invocation);
int KeepCommand(const Invocation& invocation);  // left behind by start
int FirstWindowCommand(const Invocation& invocation);

}  // namespace uidriver
