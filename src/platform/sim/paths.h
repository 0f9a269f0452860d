// Paths as the simulated computer reads them.
//
// Accepted forms: "C:\Folder\File", "C:/Folder/File", drive-relative
// "C:File", root-relative "\Folder", relative "Folder\File" (against the
// current folder), UNC "\\server\share\Folder", and the long-path forms
// "\\?\C:\Folder" and "\\?\UNC\server\share\Folder". Outside the long-path
// forms, "." and ".." are resolved, trailing dots and blanks of each name are
// dropped and a path may not be longer than MAX_PATH (259 characters), as in
// Windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zeb::sim {

// An absolute path: a volume and the names below its root.
struct PathRef {
  std::string volume;              // "C:" (upper-case letter) or "\\server\share"
  std::vector<std::string> parts;  // names below the root, as written

  bool IsShare() const { return volume.starts_with("\\\\"); }
  bool IsRoot() const { return parts.empty(); }
  // "C:\Folder\File"; the root is "C:\".
  std::string Text() const;
  PathRef Parent() const;
  PathRef Child(std::string name) const;
};

struct ParseOptions {
  bool allowWildcards = false;  // "*" and "?" in the last name (listing patterns)
  bool longFormAllowed = true;  // "\\?\" exists only on Windows NT
};

// InvalidName for a malformed path or a character Windows does not allow in
// names, FilenameTooLong past MAX_PATH, PathNotFound for an empty text.
platform::Result<PathRef> ParsePath(std::string_view text, std::string_view currentFolder,
                                    ParseOptions options = {});

// The path ends with a backslash (so it can only name a folder).
bool EndsWithSeparator(std::string_view text);

}  // namespace zeb::sim
