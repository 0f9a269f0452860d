#include "apps/zebsim/computer_changes.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "base/text_rules.h"
#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Every value line carries its key, so that a changed value reads whole.
std::vector<std::string> RegistryLines(const std::string& exported) {
  std::vector<std::string> lines;
  std::string key;
  for (const std::string& line : Lines(exported)) {
    if (line.starts_with('[')) {
      key = line;
      lines.push_back(key);
    } else if (!key.empty()) {
      lines.push_back(key + " " + line);
    }
  }
  return lines;
}

bool IsShortcut(const std::string& path) {
  std::string upper = text::UpperCase(path);
  return upper.ends_with(".LNK") || upper.ends_with(".URL");
}

// The path at the end of a file line ("R---A  1024 C:\...").
std::string PathOf(const std::string& fileLine) {
  std::size_t drive = fileLine.find(":\\");
  if (drive == std::string::npos || drive == 0) return {};
  std::string path = fileLine.substr(drive - 1);
  if (std::size_t version = path.find("  version "); version != std::string::npos) {
    path.erase(version);
  }
  return path;
}

void AddDifferences(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    const std::string& heading, std::string& out) {
  std::set<std::string> had(before.begin(), before.end());
  std::set<std::string> has(after.begin(), after.end());
  std::string lines;
  for (const std::string& line : before) {
    if (!has.contains(line)) lines += "  - " + line + "\n";
  }
  for (const std::string& line : after) {
    if (!had.contains(line)) lines += "  + " + line + "\n";
  }
  if (!lines.empty()) out += heading + ":\n" + lines;
}

std::vector<std::string> LinkLines(const std::map<std::string, std::string>& links) {
  std::vector<std::string> lines;
  for (const auto& [path, contents] : links) {
    std::string flat;
    for (const std::string& line : Lines(contents)) {
      if (line.starts_with('[')) continue;
      flat += (flat.empty() ? "" : ", ") + line;
    }
    lines.push_back(path + "  (" + flat + ")");
  }
  return lines;
}

}  // namespace

ComputerPicture TakePicture(const Computer& computer) {
  ComputerPicture picture;
  picture.files = Lines(computer.DescribeFiles());
  picture.registry = RegistryLines(computer.ExportRegistry());
  for (const std::string& line : picture.files) {
    std::string path = PathOf(line);
    if (!IsShortcut(path)) continue;
    if (auto contents = computer.FileContents(path)) picture.links[path] = *contents;
  }
  return picture;
}

std::string DescribeChanges(const ComputerPicture& before, const ComputerPicture& after) {
  std::string out;
  AddDifferences(before.files, after.files, "Files and folders", out);
  AddDifferences(before.registry, after.registry, "Registry", out);
  AddDifferences(LinkLines(before.links), LinkLines(after.links), "Links", out);
  return out;
}

}  // namespace zeb::sim
