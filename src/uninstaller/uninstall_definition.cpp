#include "uninstaller/uninstall_definition.h"

#include <cstdlib>
#include <string_view>

#include "base/text_rules.h"
#include "engine/text_file_lines.h"

namespace zeb::uninstaller {
namespace {

constexpr std::string_view kCreatedFoldersFlag = "--SETUPCREATEDFOLDERSFLAG--";

enum class Section { None, ProgramInfo, Miscellaneous, Files, Registry, RunPrograms, MenuFolders };

// The section a marker line opens; None for a closing marker or another line.
std::optional<Section> OpeningMarker(std::string_view line) {
  const struct {
    std::string_view marker;
    Section section;
  } markers[] = {{"<PROGRAMINFO>", Section::ProgramInfo},
                 {"<MISCELLANEOUS>", Section::Miscellaneous},
                 {"<UNINSTALLFILES>", Section::Files},
                 {"<REGISTRY>", Section::Registry},
                 {"<RUNPROGRAMS>", Section::RunPrograms},
                 {"<REMOVEPROGRAMFOLDERS>", Section::MenuFolders}};
  for (const auto& entry : markers) {
    if (text::EqualsIgnoringCase(line, entry.marker)) return entry.section;
  }
  if (line.starts_with("</")) return Section::None;
  return std::nullopt;
}

// The text after "KEY:" when the line starts with it.
std::optional<std::string> Setting(std::string_view line, std::string_view key) {
  if (line.size() < key.size() || !text::EqualsIgnoringCase(line.substr(0, key.size()), key)) {
    return std::nullopt;
  }
  return text::TrimBlanks(line.substr(key.size()));
}

long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

void ReadSetting(UninstallDefinition& definition, std::string_view line) {
  if (auto value = Setting(line, "NAME:")) definition.programName = *value;
  if (auto value = Setting(line, "VERSION:")) definition.version = *value;
  if (auto value = Setting(line, "REMPROGFOLDER:")) definition.removeProgramFolder = *value == "1";
  if (auto value = Setting(line, "64BITMODE:")) definition.mode64 = static_cast<int>(Number(*value));
  if (auto value = Setting(line, "LANGUAGE:")) definition.languageBase = KnownLanguageBase(Number(*value));
  if (auto value = Setting(line, "OVFOLDERNUM:")) {
    definition.overwriteFolderNumber = static_cast<int>(Number(*value));
  }
  if (auto value = Setting(line, "SFBFOLDERNUM:")) {
    definition.systemBackupFolderNumber = static_cast<int>(Number(*value));
  }
  if (auto value = Setting(line, "AUTOKEEPEXTRAFILES:")) definition.autoKeepExtraFiles = *value == "1";
  if (auto value = Setting(line, "UNINSTALLSHELLREFRESH:")) definition.shellRefresh = *value == "1";
  if (auto value = Setting(line, "OPENURLUNINSTALL:")) definition.openUrl = *value;
}

}  // namespace

std::int16_t KnownLanguageBase(long base) {
  if (base >= 100 && base <= 1200 && base % 100 == 0) return static_cast<std::int16_t>(base);
  return 100;
}

std::optional<UninstallDefinition> ReadUninstallDefinition(Run& run, const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadTextFileLines(run, path);
  if (!lines) return std::nullopt;
  UninstallDefinition definition;
  bool sawProgramInfo = false;
  bool afterFlag = false;
  Section section = Section::None;
  for (const std::string& raw : *lines) {
    const std::string line = text::TrimBlanks(raw);
    if (line.empty()) continue;
    if (std::optional<Section> opened = OpeningMarker(line)) {
      section = *opened;
      sawProgramInfo = sawProgramInfo || section == Section::ProgramInfo;
      continue;
    }
    switch (section) {
      case Section::ProgramInfo:
      case Section::Miscellaneous:
        ReadSetting(definition, line);
        break;
      case Section::Files:
        if (text::EqualsIgnoringCase(line, kCreatedFoldersFlag)) {
          afterFlag = true;
        } else {
          (afterFlag ? definition.createdFolders : definition.files).push_back(line);
        }
        break;
      case Section::Registry:
        definition.registry.push_back(line);
        break;
      case Section::RunPrograms:
        definition.runPrograms.push_back(line);
        break;
      case Section::MenuFolders:
        definition.programMenuFolders.push_back(line);
        break;
      case Section::None:
        break;
    }
  }
  if (!sawProgramInfo) return std::nullopt;
  return definition;
}

}  // namespace zeb::uninstaller
