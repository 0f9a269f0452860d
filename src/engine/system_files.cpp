// A copy-list entry whose target lies in the System folder: replaced only
// by a newer version, the replaced file backed up into a numbered
// "SystemFileBackups" folder, unregistered and registered again, and put
// back when the new one fails to register. On 64-bit Windows the process's
// file-system redirection is switched around the copy so the file reaches
// the 32-bit or the 64-bit System folder.
#include "engine/system_files.h"

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/backup_store.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "engine/installation_failure.h"
#include "engine/registration.h"
#include "log/installation_log.h"
#include "requirements/system_checks.h"

namespace zeb {

using text::ContainsIgnoringCase;
using text::FindIgnoringCase;
using text::TrimBlanks;
namespace {

constexpr std::string_view kSystemFolder32Bit = "<SYSTEMFOLDER32BIT>";
constexpr std::string_view kSystemFolder64Bit = "<SYSTEMFOLDER64BIT>";
constexpr const char* k64BitBackupPrefix = "64BITZEB";

// One system file on its way: its paths and what the rules decided.
struct SystemFile {
  std::string source;
  std::string target;
  bool is64 = false;
  bool ignoreErrors = false;  // error mode below 1
  std::string backup;         // the backup copy, once made
};

// Runs one step of the entry. With ignore-errors processing a failing step
// is passed over and processing goes on with the next one.
template <class Step>
void Attempt(const SystemFile& file, Step step) {
  try {
    step();
  } catch (const RunTimeError&) {
    if (!file.ignoreErrors) throw;
  }
}

bool In64BitMode(const Run& run) {
  return run.state.settings.program.InstallAs64Bit && run.state.facts.Is64BitWindows;
}

// Switches redirection on (the System folder means the 32-bit one) or off;
// a failure fails the installation whatever the entry's error mode.
void SwitchRedirection(Run& run, bool on, std::string_view succeeded, std::string_view failed) {
  platform::FileSystem& files = run.machine.files();
  platform::Status status =
      on ? files.RevertWow64FsRedirection() : files.DisableWow64FsRedirection();
  if (status) {
    WriteTimedLogLine(run, succeeded);
    return;
  }
  WriteTimedLogLine(run, failed);
  throw InstallationFailure{RunTimeErrorFrom(status.error())};
}

void ReplaceToken(std::string& target, std::string_view token, const std::string& folder) {
  target.replace(FindIgnoringCase(target, token), token.size(), folder);
}

bool Register(Run& run, const SystemFile& file) {
  if (file.is64) {
    WriteTimedLogLine(run, " - Register the file (64-bit)");
    return RegisterServer64(run, run.state.facts.SystemFolder, file.target, false);
  }
  WriteTimedLogLine(run, " - Register the file (32-bit)");
  return RegisterServer32(run, file.target, false);
}

void LogRegistration(Run& run, bool registered) {
  WriteTimedLogLine(run, registered ? " - File registration succeeded"
                                    : " - File registration failed but this is OK for this file "
                                      "because the file is not self-registration capable");
}

// The version comparison: true when the source is newer than the existing
// file.
bool SourceIsNewer(Run& run, const SystemFile& file) {
  WriteTimedLogLine(run, " - The system file already exists");
  WriteTimedLogLine(run, " - Getting source file version info");
  FileVersion source = ReadFileVersion(run, file.source);
  if (!source.success) {
    WriteTimedLogLine(run, " - Cannot get version info for the source file...file NOT copied!!!");
    return false;
  }
  WriteTimedLogLine(run, " - Source version: " + VersionText(source));
  WriteTimedLogLine(run, " - Getting file version info on already existing file");
  FileVersion target = ReadFileVersion(run, file.target);
  if (!target.success) {
    WriteTimedLogLine(run, " - Cannot get version info for the target file...file NOT copied!!!");
    return false;
  }
  WriteTimedLogLine(run, " - Target version: " + VersionText(target));
  switch (CompareVersions(run, VersionText(source), VersionText(target), false)) {
    case -1:
      WriteTimedLogLine(run, " - The file versions are the same so don't copy");
      return false;
    case 0:
      WriteTimedLogLine(run, " - The source is older than the already existing file - don't copy");
      return false;
    default:
      WriteTimedLogLine(run, " - The source version is greater than the one already existing");
      return true;
  }
}

// The next numbered backup folder below "SystemFileBackups", made.
std::string MakeBackupFolder(Run& run) {
  platform::FileSystem& files = run.machine.files();
  const std::string& program = run.destination.ProgramPath;
  const std::string backups = SystemBackupsFolder(program);
  if (++run.state.journal.SystemBackupCount == 1) {
    WriteTimedLogLine(run, " - Make SystemFileBackups folder");
    // An earlier installation may have left the folder.
    if (!FolderExists(run, backups)) {
      RecordAhead(run, journal_record::SystemBackupFolder, "1 1");
      ThrowIfFailed(files.CreateFolder(backups));
    }
    WriteTimedLogLine(run, " - SystemFileBackups folder created");
    run.state.journal.SystemBackupFolderNumber = 1;
  }
  std::int16_t& number = run.state.journal.SystemBackupFolderNumber;
  while (FolderExists(run, SystemBackupFolder(program, number))) ++number;
  std::string folder = SystemBackupFolder(program, number);
  RecordAhead(run, journal_record::SystemBackupFolder,
              std::to_string(number) + " " + std::to_string(run.state.journal.SystemBackupCount));
  WriteTimedLogLine(run, " - Make SystemFileBackups #" + std::to_string(number) + " folder");
  ThrowIfFailed(files.CreateFolder(folder));
  WriteTimedLogLine(run, " - SystemFileBackups #" + std::to_string(number) + " folder created");
  return folder;
}

// The repair after a failed registration: the backup goes back in place of
// the file that failed to register, and is registered again.
void RestoreFromBackup(Run& run, SystemFile& file, std::uint32_t attributes) {
  platform::FileSystem& files = run.machine.files();
  WriteTimedLogLine(run,
                    " - Registration failed but the original file WAS originally registered - "
                    "there is a problem so we'll try to restore the original file from the backup");
  WriteTimedLogLine(run, " - Set the target file attribute to normal");
  SetAttributes(run, file.target, 0);
  WriteTimedLogLine(run, " - Delete the target file");
  Attempt(file, [&] { ThrowIfFailed(files.DeleteFile(file.target)); });
  if (file.is64) WriteTimedLogLine(run, " - This file is a 64-bit file");
  WriteTimedLogLine(run,
                    " - Copy the original existing file from the SystemFileBackups folder back to "
                    "the target folder");
  bool copiedBack = false;
  Attempt(file, [&] {
    CopyOneFile(run, file.backup, file.target);
    copiedBack = true;
  });
  if (file.is64) WriteTimedLogLine(run, " - This is a 64-bit file");
  WriteTimedLogLine(run, " - Delete the original existing file from the SystemFileBackups folder");
  // A backup that could not be put back stays for the uninstaller.
  if (copiedBack) {
    Attempt(file, [&] { ThrowIfFailed(files.DeleteFile(file.backup)); });
    --run.state.journal.SystemBackupCount;
  }
  WriteTimedLogLine(run, " - Set the file attributes back to the original attributes");
  SetAttributes(run, file.target, attributes);
  WriteTimedLogLine(run, " - Try to register the restored file");
  if (Register(run, file)) return;
  WriteTimedLogLine(run,
                    " - Registration failed again - this means that the file which was originally "
                    "registered on the system is no longer registered...this isn't good");
  WriteTimedLogLine(run,
                    " - Original file may be corrupt. Display message to user and then continue "
                    "installation");
  ShowNotice(run, "ERROR: A serious problem occurred!  The SYSTEM file: " + file.target +
                      " may be corrupted! Installation will now continue!");
}

// The installation fails before the new file took the earlier one's place:
// the earlier file stays (or, once deleted, comes back from its backup) as
// it was, with its attributes and registered again when it was registered.
void KeepEarlierFile(Run& run, SystemFile& file, bool deleted, std::uint32_t attributes,
                     bool wasRegistered) {
  platform::FileSystem& files = run.machine.files();
  if (deleted && !file.backup.empty() && files.CopyFile(file.backup, file.target, false)) {
    (void)files.DeleteFile(file.backup);
  }
  SetAttributes(run, file.target, attributes);
  if (wasRegistered) (void)Register(run, file);
}

// The file in use: replaced and registered after the restart, or, for a
// current-user installation, the installation fails.
void HandOverInUseFile(Run& run, const SystemFile& file, platform::OsError deleteError) {
  if (run.state.InstallScope == 2) {
    throw InstallationFailure{RunTimeErrorFrom(deleteError), true};
  }
  int number = ++run.state.journal.InUseCount;
  WriteTimedLogLine(run, file.is64 ? " - Call InUseProcess (64-bit)"
                                    : " - Call InUseProcess (32-bit)");
  Attempt(file, [&] { InUseProcess(run, number, file.source, file.target, true, file.is64); });
}

// An existing, older file: unregistered, backed up, replaced and registered.
void ReplaceExisting(Run& run, SystemFile& file) {
  platform::FileSystem& files = run.machine.files();
  bool wasRegistered = false;
  if (file.is64) {
    WriteTimedLogLine(run, " - Unregister existing file (64-bit)");
    wasRegistered = RegisterServer64(run, run.state.facts.SystemFolder, file.target, true);
  } else {
    WriteTimedLogLine(run, " - Unregister existing file (32-bit)");
    wasRegistered = RegisterServer32(run, file.target, true);
  }
  // Whether it was registered is known only now: a crash before this record
  // leaves the earlier file unregistered.
  if (wasRegistered) {
    RecordAhead(run, journal_record::Registered, (file.is64 ? "64 " : "32 ") + file.target);
  }

  WriteTimedLogLine(run, " - Get existing file attributes");
  std::uint32_t attributes = 0;
  Attempt(file, [&] { attributes = GetAttributes(run, file.target); });
  WriteTimedLogLine(run, " - Set existing file attribute to normal");
  RecordAhead(run, journal_record::Attributes, file.target + "<TO>" + std::to_string(attributes));
  SetAttributes(run, file.target, 0);
  bool deleted = false;
  try {
    std::string folder;
    Attempt(file, [&] { folder = MakeBackupFolder(run); });
    WriteTimedLogLine(run, " - Copy the existing file to the SystemFileBackups folder");
    std::string name = text::FileNameOf(file.target);
    if (file.is64) {
      WriteTimedLogLine(run, " - Add 64-bit flag so uninstaller knows it's a 64-bit file");
      name = k64BitBackupPrefix + name;
    }
    // With errors ignored a failed step leaves no backup folder, or no copy.
    if (!folder.empty()) {
      RecordAhead(run, journal_record::Backup, folder + "\\" + name + "<TO>" + file.target);
      Attempt(file, [&] {
        CopyOneFile(run, file.target, folder + "\\" + name);
        file.backup = folder + "\\" + name;
      });
    }
    WriteTimedLogLine(run, " - Delete the existing file");
    if (platform::Status status = files.DeleteFile(file.target); !status) {
      HandOverInUseFile(run, file, status.error());
      return;
    }
    deleted = true;
    WriteTimedLogLine(run, " - Copy the source file to target");
    Attempt(file, [&] { CopyOneFile(run, file.source, file.target); });
  } catch (...) {
    KeepEarlierFile(run, file, deleted, attributes, wasRegistered);
    throw;
  }
  WriteTimedLogLine(run, " - Set the file attributes of the target to match the file that "
                         "already existed");
  SetAttributes(run, file.target, attributes);

  bool registered = Register(run, file);
  // Without a backup (its copy failed with errors ignored) the new file stays:
  // removing it would leave no file at all.
  if (!registered && wasRegistered && !file.backup.empty()) {
    RestoreFromBackup(run, file, attributes);
  } else {
    LogRegistration(run, registered);
  }
}

}  // namespace

void HideSystemFileBackups(Run& run) {
  if (run.state.journal.SystemBackupCount <= 0) return;
  WriteLogLine(run, "");
  WriteTimedLogLine(run, " - System files were backed up so we're gonna hide the folder");
  const std::string& program = run.destination.ProgramPath;
  SetAttributes(run, SystemBackupFolder(program, run.state.journal.SystemBackupFolderNumber),
                platform::attributes::Hidden);
  SetAttributes(run, SystemBackupsFolder(program), platform::attributes::Hidden);
  WriteTimedLogLine(run, " - SystemFileBackups folder now hidden");
}

void RestoreSystemFileRedirection(Run& run) {
  if (!run.state.SystemFileRedirectionChanged) return;
  run.state.SystemFileRedirectionChanged = false;
  if (In64BitMode(run)) {
    WriteTimedLogLine(run,
                      " - Previously a system file turned on 64-bit file system redirection so it "
                      "must be turned back off");
    SwitchRedirection(run, false, " - 64-bit file system redirection turned back off successfully",
                      " - ERROR: 64-bit redirection could not be turned back off.  Install MUST be "
                      "cancelled as the installation otherwise will not be correct!");
  } else {
    WriteTimedLogLine(run,
                      " - Previously a system file turned off 64-bit file system redirection so "
                      "it must be re-enabled");
    SwitchRedirection(run, true, " - 64-bit file system redirection turned back on successfully",
                      " - ERROR: 64-bit redirection could not be re-enabled.  Install MUST be "
                      "cancelled as the installation otherwise will not be correct!");
  }
}

void ProcessSystemFile(Run& run, std::size_t entry) {
  const InstallEntry& line = run.state.InstallEntries.at(entry - 1);
  SystemFile file{
      line.Source, line.Target, run.state.settings.program.InstallAs64Bit, line.ErrorMode < 1, {}};
  WriteTimedLogLine(run, " - File is a system file");

  if (ContainsIgnoringCase(file.target, kSystemFolder32Bit)) {
    WriteTimedLogLine(run, " - This system file needs to go in 32-bit system folder");
    ReplaceToken(file.target, kSystemFolder32Bit, run.state.facts.SystemFolder);
    if (In64BitMode(run)) {
      WriteTimedLogLine(run, " - Turning on 64-bit file system redirection");
      SwitchRedirection(run, true, " - 64-bit file system redirection turned on successfully",
                        " - ERROR: 64-bit redirection could not be enabled.  Install MUST be "
                        "cancelled as the installation otherwise will not be correct!");
      run.state.SystemFileRedirectionChanged = true;
    }
    file.is64 = false;
  }
  if (ContainsIgnoringCase(file.target, kSystemFolder64Bit)) {
    WriteTimedLogLine(run, " - This system file needs to go in 64-bit system folder");
    if (!run.state.facts.Is64BitWindows) {
      WriteTimedLogLine(run,
                        " - This OS is only 32-bit and thus this file cannot go to the 64-bit "
                        "system folder as it doesn't exist!");
      return;
    }
    ReplaceToken(file.target, kSystemFolder64Bit, run.state.facts.SystemFolder);
    if (!In64BitMode(run)) {
      WriteTimedLogLine(run, " - Turning off 64-bit file system redirection");
      SwitchRedirection(run, false, " - 64-bit file system redirection turned off successfully",
                        " - ERROR: 64-bit redirection could not be disabled.  Install MUST be "
                        "cancelled as the installation otherwise will not be correct!");
      run.state.SystemFileRedirectionChanged = true;
    }
    file.is64 = true;
  }

  if (!FileExists(run, file.target)) {
    WriteTimedLogLine(run, " - File does not already exist in system folder");
    WriteTimedLogLine(run, " - Copying file");
    Attempt(file, [&] { CopyOneFile(run, file.source, file.target); });
    LogRegistration(run, Register(run, file));
  } else if (SourceIsNewer(run, file)) {
    ReplaceExisting(run, file);
  }
  WriteTimedLogLine(run, " - Done processing this file");
}

}  // namespace zeb
