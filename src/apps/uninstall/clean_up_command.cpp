#include "apps/uninstall/clean_up_command.h"

#include <charconv>
#include <string_view>

namespace zeb::uninstall {

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

std::string CleanUpArguments(const CleanUpOrder& order) {
  std::string text = kCleanSwitch + std::to_string(order.processId) + " " + Quoted(order.programPath);
  for (const std::string& folder : order.folders) text += " " + Quoted(folder);
  return text;
}

std::optional<CleanUpOrder> ReadCleanUpArguments(const std::string& arguments) {
  std::string_view rest = arguments;
  std::string_view prefix = kCleanSwitch;
  if (!rest.starts_with(prefix)) return std::nullopt;
  rest.remove_prefix(prefix.size());

  CleanUpOrder order;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), order.processId);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));

  // The quoted paths, separated by blanks.
  std::vector<std::string> paths;
  while (true) {
    std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    if (rest.front() != '"') return std::nullopt;
    std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    paths.emplace_back(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
  }
  if (paths.empty()) return std::nullopt;
  order.programPath = paths.front();
  order.folders.assign(paths.begin() + 1, paths.end());
  return order;
}

}  // namespace zeb::uninstall
