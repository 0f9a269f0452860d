#include "apps/updater/component_list.h"

#include <cctype>

namespace zeb::updater {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  std::size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  std::string_view scheme = address.substr(0, schemeEnd);
  if (!SameIgnoringCase(scheme, "http") && !SameIgnoringCase(scheme, "https")) return false;
  std::string_view rest = address.substr(schemeEnd + 3);
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : address) {
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == 0x7f) return false;
  }
  return true;
}

std::vector<ListedComponent> ReadComponentList(std::string_view text) {
  std::vector<ListedComponent> list;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    std::size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) continue;
    std::size_t tab2 = line.find('\t', tab1 + 1);
    ListedComponent component;
    component.name = std::string(Trimmed(line.substr(0, tab1)));
    component.address = std::string(Trimmed(line.substr(tab1 + 1, tab2 - tab1 - 1)));
    if (tab2 != std::string_view::npos)
      component.arguments = std::string(Trimmed(line.substr(tab2 + 1)));
    if (component.name.empty() || !IsWebAddress(component.address)) continue;
    list.push_back(std::move(component));
  }
  return list;
}

std::optional<ListedComponent> FindComponent(const std::vector<ListedComponent>& list,
                                             std::string_view name) {
  for (const ListedComponent& component : list) {
    if (SameIgnoringCase(component.name, Trimmed(name))) return component;
  }
  return std::nullopt;
}

std::string InstallerCommandLine(const std::string& program, const std::string& arguments) {
  std::string line = "\"" + program + "\"";
  if (!arguments.empty()) line += " " + arguments;
  return line;
}

}  // namespace zeb::updater
