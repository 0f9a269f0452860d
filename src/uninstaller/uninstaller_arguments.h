// Reading the uninstaller's command line.
#pragma once

#include <string>

namespace zeb::uninstaller {

enum class UninstallerTask {
  Uninstall,             // undo the installation the definition file describes
  RegisterAfterRestart,  // "/PROCREG:": register the folder's "ZEBregisf.dat" list
  Nothing,               // no definition file named
};

struct UninstallerArguments {
  UninstallerTask task = UninstallerTask::Nothing;
  std::string definitionFile;  // without quotes
  std::string programFolder;   // "/PROCREG:" only, without quotes or a trailing backslash
  bool automatic = false;      // "/AUTO": no questions
  bool noNotices = false;      // "/NS": no windows at all
  bool keepRegistry = false;   // "/NR": the <REGISTRY> lines stay unprocessed
  friend bool operator==(const UninstallerArguments&, const UninstallerArguments&) = default;
};

// The switches "/AUTO", "/NS" and "/NR" (any case, any order) are taken from
// the end of the text; the rest, trimmed and without one pair of enclosing
// quotes, is the definition file, so an unquoted path with blanks is read
// whole. "/PROCREG:" + folder anywhere at the start names the folder instead.
UninstallerArguments ReadUninstallerArguments(const std::string& arguments);

}  // namespace zeb::uninstaller
