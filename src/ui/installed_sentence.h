// The sentence that tells the user the program is installed, as the
// success dialog and the wizard's finishing screen show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// ProgramName + ProgramVersionSuffix + " " + string +31. In Russian, +31
// holds "..." where the name and version go; a Russian text without "..."
// shows the "Error!!" box and gives the plain form.
std::string InstalledMessage(Run& run);

// The Russian form: the text before "..." less its last character, a
// blank, the name, a blank, the text after "..." less its first character.
// Nothing when the text has no "...".
std::optional<std::string> FillNamePlace(std::string_view sentence, std::string_view name);

}  // namespace zeb
