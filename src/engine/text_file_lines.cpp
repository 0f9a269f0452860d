#include "engine/text_file_lines.h"

namespace zeb {

std::optional<std::vector<std::string>> ReadTextFileLines(Run& run, const std::string& path) {
  auto bytes = run.machine.files().ReadFile(path);
  if (!bytes) return std::nullopt;
  return SplitTextLines(run.machine.locale().AnsiToUtf8(*bytes));
}

std::vector<std::string> SplitTextLines(std::string_view contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find_first_of("\r\n", start);
    if (end == std::string::npos) end = contents.size();
    lines.emplace_back(contents.substr(start, end - start));
    start = end;
    if (start < contents.size() && contents[start] == '\r') ++start;
    if (start < contents.size() && contents[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace zeb
