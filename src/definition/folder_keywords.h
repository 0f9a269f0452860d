// The folder keywords of the definition file, replaced in every line before
// the full settings pass:
//
//   <WINDOWSFOLDER>  the Windows folder
//   <SYSTEMFOLDER>   the System folder
//   <ROOTDRIVE>      the Windows drive, "C:" ("C:\" when nothing follows)
//   <&Hnn>           the special folder with the shell number nn
//                    (hexadecimal), "<FOLDERNOTFOUND>" when there is none
//
// Keywords are matched in any case; a line may hold several.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// The text put in place of a special folder that does not exist.
inline constexpr const char* kFolderNotFound = "<FOLDERNOTFOUND>";

// Replaces the folder keywords in every definition line and sets
// NeedsAdminFolders when a line names a folder an ordinary user cannot use.
// A token without its closing ">" ends the run with the folder error.
void ExpandFolderKeywords(Run& run);

}  // namespace zeb
