// The file phase: copying the <INSTALL> copy list, and the file and folder
// primitives other phases share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// Runs the file phase; may set FilesExistAbort or end the run on a fatal error.
void CopyFiles(Run& run);

// Copies one file, replacing the target; raises a RunTimeError on failure.
void CopyOneFile(Run& run, const std::string& source, const std::string& target);

// CopyOneFile for a target known not to be there (one way fewer to look).
void CopyNewFile(Run& run, const std::string& source, const std::string& target);

struct FolderPathMade {
  // The error that stopped it when a level could not be made (and errors
  // are not ignored).
  std::optional<RunTimeError> error;
  // The folder itself (the deepest level) was made by this call, so it
  // holds nothing yet.
  bool folderMade = false;
};

// Creates every missing level of the folder path, recording the new levels
// in CreatedFolders unless doNotRecord.
FolderPathMade CreateFolderPath(Run& run, const std::string& path, std::size_t entry,
                                bool ignoreErrors, bool doNotRecord, bool applyAttributes,
                                std::uint32_t attributes);

// Puts created folders into their order (case-insensitive text order,
// children after their parents); CreateFolderPath appends, the file phase
// sorts once, and the undo removes them in the reverse order.
void SortCreatedFolders(std::vector<std::string>& folders);

// What ListFolderTree records.
enum class FolderTreeItems { FoldersAndFiles = 1, Files = 2, Folders = 3 };

inline constexpr std::size_t kMaxFolderTreeItems = 100000;

// Lists root's entries (as root + "\" + name) into `items`, emptied first
// unless `append`; files only when their name matches the pattern
// (FolderTreeNameMatches). With `recurse` it descends into every folder
// (but not into "_$BACKUPS$_" and "DISTRIBUTIONS" folders with
// `skipBuilderFolders`). At most kMaxFolderTreeItems entries.
void ListFolderTree(Run& run, const std::string& root, const std::string& pattern,
                    FolderTreeItems what, bool recurse, bool append,
                    std::vector<std::string>& items, bool skipBuilderFolders = false);

// "*.*" matches every name; a pattern prefix + "*." + extension matches a
// name that holds "." + extension, after the prefix when there is one
// (an extension "*" matches any). Without regard to case.
bool FolderTreeNameMatches(const std::string& name, const std::string& pattern);

}  // namespace zeb
