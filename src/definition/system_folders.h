// The folders of the system: temporary, Windows and System, and the special
// folders the shell knows by number.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

enum class FolderOwner { ClassicWindow = 0, Splash = 1 };

// Fills TempFolder, WindowsFolder, SystemFolder and SystemWow64Folder, with
// fallbacks for blank answers, each without a trailing backslash.
void ResolveSystemFolders(Run& run, FolderOwner owner);

// The path of a special folder by its shell number; "" when the shell knows
// no such folder. At most 260 characters, cut at the first NUL.
std::string GetSpecialFolder(Run& run, int identifier, FolderOwner owner);

}  // namespace zeb
