// The whole file system as text, for tests to print and zebsim to compare.
//
//   D----            C:\Program Files\ (a folder: trailing backslash)
//   R---A       1024 C:\Program Files\App\app.exe  version 1.2.0.7
//
// Attribute letters: D folder, R read-only, H hidden, S system, A archive.
// Entries follow the folders' order (names without regard to case); a drive
// without media shows "(no media)".
#include <cstdio>
#include <string>

#include "platform/sim/computer.h"
#include "platform/sim/file_store.h"
#include "platform/sim/sim_files.h"

namespace zeb::sim {
namespace {

namespace attr = platform::attributes;

std::string Letters(std::uint32_t bits) {
  std::string letters = "-----";
  if (bits & attr::Directory) letters[0] = 'D';
  if (bits & attr::ReadOnly) letters[1] = 'R';
  if (bits & attr::Hidden) letters[2] = 'H';
  if (bits & attr::System) letters[3] = 'S';
  if (bits & attr::Archive) letters[4] = 'A';
  return letters;
}

std::string Version(const platform::VersionInfo& info) {
  char text[64];
  std::snprintf(text, sizeof text, "  version %u.%u.%u.%u", info.fileVersionMS >> 16,
                info.fileVersionMS & 0xFFFF, info.fileVersionLS >> 16, info.fileVersionLS & 0xFFFF);
  return text;
}

void Describe(const FileNode& folder, const std::string& path, std::string& out) {
  for (const auto& [key, child] : folder.children) {
    std::string childPath = path + "\\" + child->name;
    char size[24] = "";
    if (!child->IsFolder()) {
      std::snprintf(size, sizeof size, "%llu",
                    static_cast<unsigned long long>(child->contents.size()));
    }
    char line[64];
    std::snprintf(line, sizeof line, "%s %10s ", Letters(child->attributes).c_str(), size);
    out += line + childPath + (child->IsFolder() ? "\\" : "");
    if (child->versionInfo && child->versionInfo->hasFixedInfo) out += Version(*child->versionInfo);
    out += "\n";
    if (child->IsFolder()) Describe(*child, childPath, out);
  }
}

}  // namespace

std::string Computer::DescribeFiles() const {
  std::string out;
  for (const Volume* volume : files_->store().Volumes()) {
    if (!volume->mediaPresent) {
      out += "(no media)       " + volume->root + "\\\n";
      continue;
    }
    Describe(volume->rootNode, volume->root, out);
  }
  return out;
}

}  // namespace zeb::sim
