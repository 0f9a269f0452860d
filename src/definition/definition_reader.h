// Finding, reading and indexing the setup definition file "ZEBset.dat".
#pragma once

#include "core/run.h"

namespace zeb {

// Sets SetupFolder, RedirectedExeFolder and CommandArguments from the
// argument text: a path ending in "ZEBSET.DAT" names the setup folder (and
// becomes the current folder); the text after it is the arguments.
void LocateDefinitionFile(Run& run);

// Reads "ZEBset.dat" in the current folder into the definition lines
// (ending at CR or CR LF, in the ANSI code page, at most 8000 lines). A file
// that cannot be read ends the run with its notice.
void ReadDefinitionFile(Run& run);

// Finds every section marker (the last occurrence wins). A file without
// <PROGRAMINFO> or <INSTALL> ends the run with its notice.
void IndexSections(Run& run);

}  // namespace zeb
