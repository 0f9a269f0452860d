#include "definition/os_list.h"

#include <optional>

#include "base/text_rules.h"
#include "definition/line_rules.h"

namespace zeb {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool IsVersion(const OsFacts& os, int major, int minor) {
  return os.major == major && os.minor == minor;
}

// The service-pack number a token carries after "SP", if any.
std::optional<int> ServicePackOf(std::string_view token) {
  std::size_t at = token.find("SP");
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(LeadingNumber(text::TrimBlanks(token.substr(at + 2))));
}

// The NT 5 and 6 rule: with a number, the service-pack major number equals it.
bool ServicePackMatches(const OsFacts& os, std::optional<int> servicePack) {
  return !servicePack || os.servicePackMajor == *servicePack;
}

bool Windows9xMatches(const OsFacts& os, std::string_view token) {
  bool laterEdition = Contains(os.servicePackText, " B") || Contains(os.servicePackText, " C");
  bool secondEdition = Contains(os.servicePackText, " A");
  if (IsVersion(os, 4, 0) && !os.isNt) {
    if (token == "95") return true;
    if (Contains(token, "95A") && !laterEdition) return true;
    if (Contains(token, "95BC") && laterEdition) return true;
  }
  if (IsVersion(os, 4, 3) && !os.isNt && Contains(token, "95BC")) return true;
  if (IsVersion(os, 4, 10)) {
    if (token == "98") return true;
    if (Contains(token, "98ORIG") && !secondEdition) return true;
    if (Contains(token, "98SE") && secondEdition) return true;
  }
  return IsVersion(os, 4, 90) && Contains(token, "ME");
}

bool Nt4Matches(const OsFacts& os, std::optional<int> servicePack) {
  if (!os.isNt || !IsVersion(os, 4, 0)) return false;
  std::string text = text::UpperCase(os.servicePackText);
  if (!servicePack) return true;
  if (*servicePack == 0) return !Contains(text, "SERVICE PACK");
  return Contains(text, "SERVICE PACK " + std::to_string(*servicePack));
}

bool TokenMatches(const OsFacts& os, std::string_view token) {
  std::optional<int> servicePack = ServicePackOf(token);
  if (Windows9xMatches(os, token)) return true;
  if (Contains(token, "NT4") && Nt4Matches(os, servicePack)) return true;
  if (Contains(token, "2000") && IsVersion(os, 5, 0) && ServicePackMatches(os, servicePack)) {
    return true;
  }
  if (Contains(token, "XP") && IsVersion(os, 5, 1)) {
    if (servicePack) return os.servicePackMajor == *servicePack;
    if (!Contains(token, "XPORIG") || os.servicePackMajor == 0) return true;
  }
  if (Contains(token, "2003") && IsVersion(os, 5, 2) && ServicePackMatches(os, servicePack)) {
    return true;
  }
  if (IsVersion(os, 6, 0) && ServicePackMatches(os, servicePack)) {
    if (Contains(token, "VISTA") && os.productType == 1) return true;
    if (Contains(token, "2008") && os.productType != 1) return true;
  }
  return Contains(token, "7") && IsVersion(os, 6, 1) && ServicePackMatches(os, servicePack);
}

}  // namespace

OsFacts OsFactsOf(const RunState& state) {
  return {state.facts.OsMajor,
          state.facts.OsMinor,
          state.facts.OsPlatform == 2,
          state.facts.OsServicePackText,
          state.facts.OsServicePackMajor,
          state.facts.OsProductType,
          state.facts.Is64BitWindows};
}

bool MatchesOsList(const OsFacts& os, std::string_view list) {
  if (text::TrimBlanks(list).empty() || os.major == 0) return false;
  std::string upper = text::UpperCase(list);
  std::string_view rest = upper;
  while (true) {
    std::size_t comma = rest.find(',');
    if (TokenMatches(os, text::TrimBlanks(rest.substr(0, comma)))) return true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return (Contains(upper, "ALL64BIT") && os.is64Bit) || (Contains(upper, "ALL32BIT") && !os.is64Bit);
}

bool MatchesOsList(const RunState& state, std::string_view list) {
  return MatchesOsList(OsFactsOf(state), list);
}

}  // namespace zeb
