#include "platform/sim/short_names.h"

#include <string>

#include "platform/sim/case_folding.h"

namespace zeb::sim {
namespace {

bool IsShortNameCharacter(char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= '0' && c <= '9') return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// A long-name character as it appears in a short name: blanks and dots are
// dropped (empty), characters DOS does not allow become "_".
std::string ShortNameCharacter(char32_t c) {
  if (c == U' ' || c == U'.') return {};
  if (c < 0x80 && IsShortNameCharacter(static_cast<char>(c))) {
    return std::string(1, static_cast<char>(c));
  }
  return "_";
}

std::string Filtered(std::u32string_view text, std::size_t limit) {
  std::string out;
  for (char32_t c : text) {
    if (out.size() >= limit) break;
    out += ShortNameCharacter(c);
  }
  return out.substr(0, limit);
}

}  // namespace

bool IsShortName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  std::string upper = FoldCase(name);
  std::size_t dot = upper.find('.');
  if (dot != std::string::npos && upper.find('.', dot + 1) != std::string::npos) return false;
  std::string_view base = std::string_view(upper).substr(0, dot);
  std::string_view extension =
      dot == std::string::npos ? std::string_view() : std::string_view(upper).substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string::npos && extension.empty()) return false;
  for (char c : upper) {
    if (c != '.' && !IsShortNameCharacter(c)) return false;
  }
  return true;
}

std::string MakeShortName(std::string_view longName,
                          const std::function<bool(std::string_view)>& taken) {
  std::u32string name = DecodeUtf8(FoldCase(longName));
  while (!name.empty() && name.front() == U'.') name.erase(name.begin());
  std::size_t dot = name.rfind(U'.');
  std::u32string_view whole(name);
  std::string base = Filtered(whole.substr(0, dot), 8);
  std::string extension =
      dot == std::u32string::npos ? std::string() : Filtered(whole.substr(dot + 1), 3);
  if (base.empty()) base = "_";

  for (int number = 1;; ++number) {
    std::string tail = "~" + std::to_string(number);
    std::string candidate = base.substr(0, 8 - tail.size()) + tail;
    if (!extension.empty()) candidate += "." + extension;
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace zeb::sim
