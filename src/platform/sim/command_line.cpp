#include "platform/sim/command_line.h"

namespace zeb::sim {
namespace {

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::vector<ProgramCandidate> ProgramCandidates(std::string_view commandLine) {
  std::string_view text = TrimLeft(commandLine);
  if (text.starts_with('"')) {
    std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) return {{std::string(text.substr(1)), {}}};
    return {
        {std::string(text.substr(1, close - 1)), std::string(TrimLeft(text.substr(close + 1)))}};
  }
  std::vector<ProgramCandidate> candidates;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\t') {
      candidates.push_back({std::string(text.substr(0, i)), std::string(TrimLeft(text.substr(i)))});
    }
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && (candidates.empty() || candidates.back().program != text)) {
    candidates.push_back({std::string(text), {}});
  }
  return candidates;
}

bool HasExtension(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return name.find('.') != std::string_view::npos;
}

}  // namespace zeb::sim
