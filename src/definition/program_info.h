// Names derived from the program name of <PROGRAMINFO>.
#pragma once

#include <string>
#include <string_view>

namespace zeb {

// The program name without the characters a file name should not carry:
// the blank, @ " . < > } { [ ] ( ) ! # $ % ^ & * ; : , ? / \ ' + ~ `.
// Names the uninstaller ("Uninstall-" + safe name + ".exe") and the
// installation log.
std::string SafeProgramName(std::string_view programName);

}  // namespace zeb
