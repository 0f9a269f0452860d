// The two halves of a Windows path, split at its last backslash.
#pragma once

#include <string>

namespace zeb::text {

// "C:\A\b.txt" gives "C:\A"; a path without a backslash gives "".
inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "C:\A\b.txt" gives "b.txt"; a path without a backslash is its own name.
inline std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "C:\" for a drive letter.
inline std::string DriveRoot(char letter) { return std::string{letter, ':', '\\'}; }

}  // namespace zeb::text
