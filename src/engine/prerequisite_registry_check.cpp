// REGISTRY: a key that must exist, or a value that must exist and, with
// <IF>, compare with a wanted text:
//
//   wanted = ( ">=" | "=>" ) text    at least
//          | ( "<=" | "=<" ) text    at most
//          | "!=" text               not equal
//          | "=" text | text         equal (ignoring case)
//
// At least and at most compare the digits and dots of both texts as
// versions when the rest of their characters agree ("1.10" >= "1.5",
// "v2.1" <= "v3"). A key path holding "[ORGREATER]" is found when a key
// whose last component carries the written version, or one up to 19 majors
// and 20 minors above it, exists. On 64-bit Windows REGISTRYVIEW: 0 looks in
// the 64-bit view, then in the 32-bit one.
#include <string>
#include <variant>

#include "base/text_rules.h"
#include "core/registry_view.h"
#include "definition/line_rules.h"
#include "engine/prerequisite_checks.h"
#include "engine/registry_primitives.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

enum class Comparison { Equal, AtLeast, AtMost, NotEqual };

struct Wanted {
  Comparison comparison = Comparison::Equal;
  std::string text;
};

Wanted ReadWanted(const std::string& condition) {
  struct Token {
    const char* text;
    Comparison comparison;
  };
  constexpr Token kTokens[] = {{">=", Comparison::AtLeast},
                               {"=>", Comparison::AtLeast},
                               {"<=", Comparison::AtMost},
                               {"=<", Comparison::AtMost},
                               {"!=", Comparison::NotEqual}};
  for (const Token& token : kTokens) {
    if (condition.starts_with(token.text)) return {token.comparison, condition.substr(2)};
  }
  if (condition.starts_with("=")) return {Comparison::Equal, condition.substr(1)};
  return {Comparison::Equal, condition};
}

std::string RestOf(const std::string& text) {
  std::string rest;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.')) rest += c;
  }
  return rest;
}

bool ComparesAsAsked(Run& run, const std::string& present, const Wanted& wanted) {
  const bool same = text::EqualsIgnoringCase(present, wanted.text);
  if (wanted.comparison == Comparison::Equal) return same;
  if (wanted.comparison == Comparison::NotEqual) return !same;
  if (same) return true;
  const std::string presentRest = RestOf(present);
  const std::string wantedRest = RestOf(wanted.text);
  // Texts that differ in more than their numbers do not compare.
  if (!text::EqualsIgnoringCase(presentRest, wantedRest)) return false;
  const std::int16_t order =
      presentRest.empty()
          ? CompareVersions(run, present, wanted.text, true)
          : CompareVersions(run, DigitsAndDots(present), DigitsAndDots(wanted.text), true);
  return wanted.comparison == Comparison::AtLeast ? order == -1 || order == 1
                                                  : order == -1 || order == 0;
}

std::string ValueText(const RegistryData& data) {
  if (const auto* number = std::get_if<std::uint32_t>(&data)) return std::to_string(*number);
  return text::TrimBlanks(std::get<std::string>(data));
}

std::string ComparisonLogText(const Wanted& wanted, bool passed) {
  const std::string& w = wanted.text;
  switch (wanted.comparison) {
    case Comparison::Equal:
      return (passed ? "' and needed to be '" : "' but needed to be '") + w + "'";
    case Comparison::AtLeast:
      return passed ? "' and needed to be greater than or equal to '" + w + "'"
                    : "' but needed to be greater than or equal to '" + w + "'.";
    case Comparison::AtMost:
      return passed ? "' and needed to be less than or equal to '" + w + "'"
                    : "' but needed to be less than or equal to '" + w + "'.";
    case Comparison::NotEqual:
      break;
  }
  return "' and needed to be NOT equal to '" + w + "'";
}

int LeadingInteger(const std::string& text) {
  return static_cast<int>(LeadingNumber(text.substr(0, text.find('.'))));
}

// "[ORGREATER]": the candidates parent + prefix + number + suffix + after,
// in order, until one exists.
bool FindOrGreaterKey(Run& run, const RegistryLocation& location, CheckLogWriter& log) {
  const std::string upper = text::UpperCase(location.path);
  const std::size_t tag = upper.find("[ORGREATER]");
  const std::string before = text::TrimBlanks(location.path.substr(0, tag));
  const std::string after = text::TrimBlanks(location.path.substr(tag + 11));
  const std::size_t slash = before.rfind('\\');
  const std::string parent = slash == std::string::npos ? "" : before.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? before : before.substr(slash + 1);
  const std::string number = DigitsAndDots(last);
  std::string prefix;
  std::string suffix;
  if (std::size_t at = number.empty() ? std::string::npos : last.find(number);
      at != std::string::npos) {
    prefix = last.substr(0, at);
    const std::string rest = last.substr(at + number.size());
    if (rest.size() > 1) suffix = rest;
  }
  auto candidate = [&](const std::string& version) {
    return parent + prefix + version + suffix + after;
  };
  std::vector<std::string> candidates;
  std::string furthest;
  if (const std::size_t dot = number.find('.'); dot != std::string::npos) {
    const int major = LeadingInteger(number);
    const std::string minorText = number.substr(dot + 1);
    const int minor = LeadingInteger(minorText);
    for (int m = major; m <= major + 19; ++m) {
      if (minorText.empty()) {
        candidates.push_back(candidate(std::to_string(m) + "."));
        continue;
      }
      for (int n = m == major ? minor : 0; n <= minor + 20; ++n) {
        candidates.push_back(candidate(std::to_string(m) + "." + std::to_string(n)));
      }
    }
    furthest = candidate(std::to_string(major + 19) + "." +
                         (minorText.empty() ? "" : std::to_string(minor + 20)));
  } else {
    const int first = LeadingInteger(number);
    for (int n = first; n <= first + 20; ++n) candidates.push_back(candidate(std::to_string(n)));
    furthest = candidate(std::to_string(first + 20));
  }
  const std::string root = location.rootName + "\\";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (KeyExists(run, location.root, candidates[i])) {
      log.Line("Checking possible key: '" + root + candidates[i] + "'. The key DOES exist.");
      return true;
    }
    if (i == 0) {
      log.Line("Checking possible key: '" + root + candidates[i] + "'. The key does not exist.");
      log.Line("Now checking up to: '" + root + furthest + "'.");
    }
  }
  return false;
}

CheckOutcome CheckKey(Run& run, const RegistryLocation& location, const std::string& written,
                      CheckLogWriter& log) {
  bool exists = false;
  if (text::ContainsIgnoringCase(location.path, "[ORGREATER]")) {
    log.Line("[ORGREATER] found for: '" + written + "'.");
    exists = FindOrGreaterKey(run, location, log);
  } else {
    exists = KeyExists(run, location.root, location.path);
  }
  if (!exists) {
    log.Line("Failed on registry key: '" + written + "'. The key does not exist.");
    return CheckOutcome::Failed;
  }
  log.Line("Success on registry key: '" + written + "'. The key does exist.");
  return CheckOutcome::Passed;
}

CheckOutcome CheckValue(Run& run, const RegistryLocation& location,
                        const PrerequisiteRegistryCheck& check, CheckLogWriter& log) {
  const std::string& name = *check.RegistryValue;
  const std::string& written = check.RegistryKey;
  const RegistryReading reading = ReadRegistryValue(run, location.root, location.path, name);
  const std::string where = "registry value: '" + name + "' in '" + written + "'.";
  if (!reading.read()) {
    log.Line("Failed on " + where + " The value does not exist. The function return code was '" +
             std::to_string(reading.code) + "'");
    return CheckOutcome::Failed;
  }
  if (!check.RegistryIf) {
    log.Line("Success on " + where + " The value does exist.");
    return CheckOutcome::Passed;
  }
  const std::string present = ValueText(reading.value);
  const Wanted wanted = ReadWanted(*check.RegistryIf);
  const bool passed = ComparesAsAsked(run, present, wanted);
  log.Line(std::string(passed ? "Success" : "Failed") + " on " + where +
           " The content of this value was '" + present + ComparisonLogText(wanted, passed));
  return passed ? CheckOutcome::Passed : CheckOutcome::Failed;
}

}  // namespace

CheckOutcome CheckPrerequisiteRegistry(Run& run, const CustomPrerequisite& prerequisite,
                                       const PrerequisiteRegistryCheck& check,
                                       CheckLogWriter& log) {
  std::vector<bool> views;  // true: the 64-bit view
  if (!run.state.facts.Is64BitWindows) {
    views = {false};
  } else if (prerequisite.RegistryView == 1) {
    views = {true};
  } else if (prerequisite.RegistryView == 2) {
    views = {false};
  } else {
    views = {true, false};
  }
  const RegistryLocation location = SplitRegistryRoot(run, check.RegistryKey);
  CheckOutcome outcome = CheckOutcome::Failed;
  for (bool view64 : views) {
    log.Line(view64 ? "Setting registry view to 64-bit." : "Setting registry view to 32-bit.");
    UseRegistryView(run, view64);
    outcome = check.RegistryValue ? CheckValue(run, location, check, log)
                                  : CheckKey(run, location, check.RegistryKey, log);
    if (outcome == CheckOutcome::Passed) break;
  }
  return outcome;
}

}  // namespace zeb
