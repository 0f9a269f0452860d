// The parts of a Windows path: its folder and name, a name in a folder, its
// drive.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zeb::text {

// Where a path's name starts: after its last backslash; 0 without one.
// "C:\A\b.txt" gives 5: the folder "C:\A\" before it, the name "b.txt" from it.
inline std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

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

// The folder and a name in it: "C:\" and "a" give "C:\a", "C:\A" and "b"
// give "C:\A\b".
inline std::string ChildPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

// The drive letter a path starts with, upper-cased; 0 for an empty path.
inline char DriveLetterOf(const std::string& path) {
  return path.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

// "C:\" for a drive letter.
inline std::string DriveRoot(char letter) { return std::string{letter, ':', '\\'}; }

}  // namespace zeb::text
