// The destination folder once the user confirms it: the rules the classic
// window's Install and the wizard's Next share.
#pragma once

#include <string>

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

// The program's own folder name under the base folder: INITIALFOLDER:, or
// the name and version.
std::string ProgramFolderName(const RunState& state);

// Makes ProgramPath ready to install into:
//   - the untouched default (dlpath false) is created;
//   - the base folder (progpath) or Program Files itself gets the program's
//     own folder appended, which is created;
//   - an existing folder is used;
//   - a missing one needs the create-folder question: Yes creates every
//     missing level and records them, deepest first, in
//     CreatedProgramFolders; No gives false and nothing is created.
// The front end asks the question (a silent run answers Yes without
// showing it). A folder that cannot be created fails the installation.
bool PrepareDestinationFolder(Run& run, FrontEnd& frontEnd);

}  // namespace zeb
