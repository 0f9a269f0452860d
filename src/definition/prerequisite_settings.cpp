// <PREREQUISITES>: what the computer must offer. Grammar (common line rules;
// read on both passes, so a bad value is reported at start-up):
//
//   NOINSTALLOS:<OS list>        the Windows versions refused (see os_list.h);
//                                read after NOINSTALL: of <PROGRAMINFO>, so it wins
//   HD:<number><unit>            free disk space, unit B, K, M or G ("50M");
//                                upper-cased, blanks after the colon kept
//   RAM:<number><unit>           physical memory, the same form
//   CPU:<number><unit>           processor speed, unit M or G ("800M", "1.5G")
//   VIDEORES:<width>x<height>    display resolution ("800x600")
//   VIDEOBIT:<integer>           colour depth in bits
//   NOLIMITOS:<flag>             no refusal of Windows newer than the program knows
//   BYPASSADMINCHECK:<flag>      no administrator test
//   ALLOWNONADMIN:<flag>         a user who is not an administrator may install
//   REQUIRESELEVATEDADMIN:<flag> the setup program opens the installed program itself
//   DOTNETVERSION:, IEVERSION:, FLASHOCXVERSION:
//                                retired: the run ends with a message
//   CUSTOMPREREQUISITE:<name> ... /CUSTOMPREREQUISITE
//                                a custom prerequisite block (see
//                                custom_prerequisite_blocks.h); the keys
//                                above are not tested on its lines
//
// A size or speed without its unit letter, or a resolution without "x",
// ends the run with a message box titled "Error".
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "definition/custom_prerequisite_blocks.h"
#include "definition/line_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

// An upper-cased size or speed value that must name one of the unit letters.
std::string RequireUnit(const std::string& value, std::string_view units,
                        const std::string& message) {
  std::string upper = text::UpperCase(value);
  if (upper.find_first_of(units) == std::string::npos) throw ParserErrorBox{message};
  return upper;
}

void ApplyVideoResolution(RequirementSettings& settings, const std::string& value) {
  std::string upper = text::UpperCase(value);
  std::size_t x = upper.find('X');
  if (x == std::string::npos) {
    throw ParserErrorBox{"VIDEORES: setting must be in format like 800x600, etc."};
  }
  settings.VideoWidthRequirement = RequireInteger(text::TrimBlanks(upper.substr(0, x)));
  settings.VideoHeightRequirement = RequireInteger(text::TrimBlanks(upper.substr(x + 1)));
}

void RefuseRetiredKeys(const std::string& line) {
  for (const char* key : {"DOTNETVERSION", "IEVERSION", "FLASHOCXVERSION"}) {
    if (SettingValue(line, std::string(key) + ":")) {
      throw ParserErrorBox{std::string(key) +
                           " is no longer supported in ZEB Setup. Its functionality is "
                           "implemented elsewhere. Please read the Version Changes section of "
                           "ZEB Setup Help for v6.0."};
    }
  }
}

void ReadPrerequisiteLine(RequirementSettings& settings, const std::string& line) {
  constexpr const char* kSizeUnits =
      " setting must specify B,K,M, or G (for bytes, kilobytes, megabytes, gigabytes) after number";
  if (auto v = SettingValue(line, "NOINSTALLOS:")) settings.ExcludedOsList = *v;
  if (auto v = SettingValue(line, "HD:")) {
    settings.DiskRequirement = RequireUnit(*v, "BKMG", std::string("HD:") + kSizeUnits);
  }
  if (auto v = SettingValue(line, "RAM:")) {
    settings.RamRequirement = RequireUnit(*v, "BKMG", std::string("RAM:") + kSizeUnits);
  }
  if (auto v = SettingValue(line, "CPU:")) {
    settings.CpuRequirement = RequireUnit(
        *v, "MG", "CPU: setting must specify M or G (for megahertz or gigahertz) after number");
  }
  if (auto v = SettingValue(line, "VIDEORES:")) ApplyVideoResolution(settings, *v);
  if (auto v = SettingValue(line, "VIDEOBIT:")) settings.VideoBitsRequirement = RequireInteger(*v);
  if (auto v = SettingValue(line, "NOLIMITOS:")) settings.NoOsUpperLimit = FlagValue(*v);
  if (auto v = SettingValue(line, "BYPASSADMINCHECK:")) settings.BypassAdminCheck = FlagValue(*v);
  if (auto v = SettingValue(line, "ALLOWNONADMIN:")) settings.AllowNonAdmin = FlagValue(*v);
  if (auto v = SettingValue(line, "REQUIRESELEVATEDADMIN:")) {
    settings.RequireElevatedAdmin = FlagValue(*v);
  }
  RefuseRetiredKeys(line);
}

}  // namespace

RequirementSettings ParsePrerequisites(const DefinitionFile& definition,
                                       RequirementSettings settings, const RunState& state) {
  ForEachSectionLine(definition, Section::ProgramInfo, [&](const std::string& line) {
    if (auto v = SettingValue(line, "NOINSTALL:")) settings.ExcludedOsList = *v;
  });
  // The custom prerequisite blocks are read on their own; the keys above are
  // not tested on their lines.
  settings.CustomPrerequisites = ParseCustomPrerequisites(definition, state);
  std::vector<BlockLines> blocks = FindPrerequisiteBlocks(definition);
  std::size_t next = 0;
  ForEachSectionLine(definition, Section::Prerequisites, [&](const std::string& line) {
    const int n = VisitedLine();
    if (next < blocks.size() && n >= blocks[next].open) {
      if (n == blocks[next].close) ++next;
      return;
    }
    ReadPrerequisiteLine(settings, line);
  });
  return settings;
}

}  // namespace zeb
