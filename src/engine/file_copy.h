// The file phase: the <INSTALL> copy list, copying it, and the file and
// folder primitives other phases share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "startup/run.h"

namespace zeb {

// Fills the copy list from the <INSTALL> lines (full settings pass).
void ParseInstallSection(Run& run);

// Appends an entry with error mode 0 and overwrite mode 0.
void AddInstallEntry(Run& run, const std::string& source, const std::string& target);

// Runs the file phase; may set FilesExistAbort or end the run on a fatal error.
void CopyFiles(Run& run);

// Copies one file, replacing the target; raises a RunTimeError on failure.
void CopyOneFile(Run& run, const std::string& source, const std::string& target);

// Creates every missing level of the folder path, recording the new levels
// in CreatedFolders unless doNotRecord. False when a level could not be made
// (and errors are not ignored).
bool CreateFolderPath(Run& run, const std::string& path, std::size_t entry, bool ignoreErrors,
                      bool doNotRecord, bool applyAttributes, std::uint32_t attributes);

}  // namespace zeb
