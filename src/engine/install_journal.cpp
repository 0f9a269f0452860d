#include "engine/install_journal.h"

#include <charconv>

#include "base/text_rules.h"
#include "core/journal_file.h"
#include "definition/program_info.h"
#include "definition/system_folders.h"
#include "engine/undo_registry.h"
#include "log/installation_log.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

constexpr int kLocalApplicationData = 0x1C;
constexpr std::string_view kTo = "<TO>";

// The user's own local application-data folder, where a journal of a user
// who is not an administrator goes; "" for an administrator, whose journals
// are only ever in the Windows folder: what a journal names is undone with
// the rights of the run that reads it, so an administrator's run never reads
// one a less privileged process could have written.
std::string LocalApplicationDataFolder(Run& run) {
  if (run.state.facts.OsPlatform != 2 || IsUserAdministrator(run)) return {};
  std::string folder = GetSpecialFolder(run, kLocalApplicationData, FolderOwner::ClassicWindow);
  if (folder.ends_with('\\')) folder.pop_back();
  return folder;
}

int NumberOf(std::string_view value) {
  int number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  return number;
}

void Forget(std::vector<SavedUpgradeFile>& saved, std::string_view copy) {
  std::erase_if(saved, [&](const SavedUpgradeFile& file) {
    return text::EqualsIgnoringCase(file.copy, copy);
  });
}

// One record into the contents; false for a key this version does not know.
void Apply(JournalContents& contents, std::string_view key, std::string_view value) {
  namespace record = journal_record;
  Journal& journal = contents.journal;
  const std::string text(value);
  if (key == record::Program) {
    contents.programName = text;
  } else if (key == record::ProgramFolder) {
    // Another folder chosen after the first was made is not the one made.
    if (!text::EqualsIgnoringCase(contents.programPath, text)) contents.programPathMade = false;
    contents.programPath = text;
  } else if (key == record::ProgramFolderMade) {
    contents.programPathMade = value == "1";
    ++contents.changeCount;
  } else if (key == record::ProgramFolderLevel) {
    journal.CreatedProgramFolders.push_back(text);
  } else if (key == record::RegistryMode) {
    contents.registryMode = NumberOf(value);
  } else if (key == record::RunFolder) {
    contents.runFolder = text;
  } else if (key == record::RestorePoint) {
    std::from_chars(value.data(), value.data() + value.size(), journal.RestorePointSequence);
  } else if (key == record::File) {
    journal.InstalledFiles.push_back(text);
    ++contents.changeCount;
  } else if (key == record::Folder) {
    journal.CreatedFolders.push_back(text);
    ++contents.changeCount;
  } else if (key == record::Registry) {
    journal.RegistryInverses.push_back(text);
    ++contents.changeCount;
  } else if (key == record::OverwriteFolder) {
    journal.OverwriteFolderNumber = static_cast<std::int16_t>(NumberOf(value));
    journal.OverwriteCount = 1;
    ++contents.changeCount;
  } else if (key == record::SystemBackupFolder) {
    const std::size_t blank = value.find(' ');
    journal.SystemBackupFolderNumber = static_cast<std::int16_t>(NumberOf(value.substr(0, blank)));
    journal.SystemBackupCount = static_cast<std::int16_t>(
        blank == std::string_view::npos ? 1 : NumberOf(value.substr(blank + 1)));
    ++contents.changeCount;
  } else if (key == record::Uninstaller) {
    contents.uninstallerTarget = text;
    journal.UninstallerCopiedByRun = true;
    ++contents.changeCount;
  } else if (key == record::UpgradeSaveFolder) {
    journal.UpgradeSaveFolder = text;
    if (text.empty()) journal.SavedUpgradeFiles.clear();
  } else if (key == record::UpgradeSaved) {
    const std::size_t to = value.find(kTo);
    if (to == std::string_view::npos) return;
    journal.SavedUpgradeFiles.push_back(
        {std::string(value.substr(0, to)), std::string(value.substr(to + kTo.size()))});
    ++contents.changeCount;
  } else if (key == record::Attributes || key == record::Backup) {
    const std::size_t to = value.find(kTo);
    if (to == std::string_view::npos) return;
    const std::string first(value.substr(0, to));
    const std::string second(value.substr(to + kTo.size()));
    if (key == record::Attributes) {
      contents.attributes.push_back(
          {first, {}, static_cast<std::uint32_t>(NumberOf(value.substr(to + kTo.size())))});
    } else {
      contents.backups.push_back({second, first, 0});
    }
    ++contents.changeCount;
  } else if (key == record::Registered) {
    if (value.size() < 4 || value[2] != ' ') return;
    contents.registrations.emplace_back(std::string(value.substr(3)), value.starts_with("64"));
    ++contents.changeCount;
  } else if (key == record::UpgradePlaced) {
    Forget(journal.SavedUpgradeFiles, value);
  }
}

// Opens the journal when it is not open yet, with its first records; false
// when there is none.
bool OpenInstallJournal(Run& run) {
  if (JournalIsOpen(run)) return true;
  RunState& state = run.state;
  const std::string name = JournalFileName(state.settings.program.ProgramName);
  std::string path = JournalFolder(run) + "\\" + name;
  if (!OpenJournalFile(run, path)) {
    // A user who is not an administrator keeps it in the own folder then.
    const std::string own = LocalApplicationDataFolder(run);
    const bool opened = !own.empty() && OpenJournalFile(run, own + "\\" + name);
    if (!opened) {
      WriteTimedLogLine(run, " - The installation journal could not be started: " + path);
      return false;
    }
    path = own + "\\" + name;
  }
  WriteTimedLogLine(run, " - Installation journal: " + path);
  namespace record = journal_record;
  AppendJournalLine(run, kJournalFirstLine);
  RecordAhead(run, record::Program,
              state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix);
  if (!state.RunFolder.empty()) RecordAhead(run, record::RunFolder, state.RunFolder);
  return true;
}

}  // namespace

std::string JournalFileName(const std::string& programName) {
  return "ZEBjournal-" + SafeProgramName(programName) + ".dat";
}

std::string JournalFolder(Run& run) {
  const RunState& state = run.state;
  if (state.InstallScope == 2) {
    std::string folder = LocalApplicationDataFolder(run);
    if (!folder.empty()) return folder;
  }
  return state.facts.WindowsFolder;
}

std::vector<std::string> JournalFolders(Run& run) {
  std::vector<std::string> folders;
  if (!run.state.facts.WindowsFolder.empty()) folders.push_back(run.state.facts.WindowsFolder);
  std::string own = LocalApplicationDataFolder(run);
  if (!own.empty() && (folders.empty() || !text::EqualsIgnoringCase(own, folders.front()))) {
    folders.push_back(std::move(own));
  }
  return folders;
}

void StartInstallJournal(Run& run) {
  if (!OpenInstallJournal(run)) return;
  namespace record = journal_record;
  RecordAhead(run, record::ProgramFolder, run.destination.ProgramPath);
  if (run.destination.ProgramPathMade) RecordAhead(run, record::ProgramFolderMade, "1");
  RecordAhead(run, record::RegistryMode, std::to_string(RegistryMode64(run.state)));
}

void RecordDestinationAhead(Run& run, const std::string& folder,
                            const std::vector<std::string>& levels) {
  if (!OpenInstallJournal(run)) return;
  namespace record = journal_record;
  RecordAhead(run, record::ProgramFolder, folder);
  RecordAhead(run, record::ProgramFolderMade, "1");
  for (const std::string& level : levels) RecordAhead(run, record::ProgramFolderLevel, level);
}

void RecordAhead(Run& run, std::string_view record, std::string_view value) {
  if (!JournalIsOpen(run)) return;
  std::string line;
  line.reserve(record.size() + 1 + value.size());
  line += record;
  line += ':';
  line += value;
  AppendJournalLine(run, line);
}

void JournalPhaseEnded(Run& run) { FlushJournal(run); }

void EndInstallJournal(Run& run) { DiscardJournal(run); }

std::optional<JournalContents> ReadJournal(std::string_view text) {
  JournalContents contents;
  bool first = true;
  std::size_t start = 0;
  // Only lines with their line end count: the last one may have been cut.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       start = end + 1, end = text.find('\n', start)) {
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (first) {
      if (line != kJournalFirstLine) return std::nullopt;
      first = false;
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    Apply(contents, line.substr(0, colon), line.substr(colon + 1));
  }
  // A run ended while it wrote its first line announced no change yet.
  if (first && !kJournalFirstLine.starts_with(text.substr(start))) return std::nullopt;
  return contents;
}

}  // namespace zeb
