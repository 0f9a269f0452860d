// The installation journal: each change the installation is about to make
// is recorded in a file before it is made, so that the next run of the same
// setup program can roll back a run that was ended from outside (see
// interrupted_installation.h).
//
// The file is plain ANSI text with CR LF line ends. Its first line names the
// format and its version ("ZEB SETUP INSTALLATION JOURNAL 1"); every other
// line is one record, KEY:value. A last line without its line end was cut
// by the end of the process and is not read: the change it announced was
// never begun. Records, in the order the installation made them:
//
//   PROGRAM:<name and version>       the program being installed
//   PROGRAMFOLDER:<folder>           the destination folder
//   PROGRAMFOLDERMADE:1              the destination is about to be created
//   PROGRAMFOLDERLEVEL:<folder>      a level of it about to be created
//                                    (deepest first)
//   REGISTRYMODE:<0|1|2>             the registry views (as 64BITMODE:)
//   RUNFOLDER:<folder>               the run's own temporary folder
//   RESTOREPOINT:<sequence>          the restore point begun
//   FILE:<path>                      a file about to be copied
//   FOLDER:<folder>                  a folder about to be created
//   REGISTRY:<statement>             the inverse of a registry change about
//                                    to be made
//   OVERWRITEFOLDER:<n>              the overwrite backup folder about to be
//                                    made or used
//   SYSTEMBACKUPFOLDER:<n>           the system-file backup folder about to
//                                    be made (n, then the count of the run)
//   ATTRIBUTES:<path><TO><n>         an existing file's attributes, about to
//                                    be changed before it is replaced
//   BACKUP:<backup><TO><path>        the backup of an existing file about to
//                                    be made, before the file is replaced
//   REGISTERED:<32|64> <path>        a registered system file was unregistered
//                                    for its replacement: the file in its
//                                    place is to be registered again
//   UNINSTALLER:<path>               the uninstaller about to be placed where
//                                    none was
//   UPGRADESAVEFOLDER:<folder>       where an upgrade keeps the earlier
//                                    version's files ("" once done)
//   UPGRADESAVED:<copy><TO><path>    an earlier file about to be kept aside
//   UPGRADEPLACED:<copy>             a kept file is back in its place
//
// Undoing a change recorded but never made does nothing: a file or folder
// that is not there, a value never written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/run.h"

namespace zeb {

inline constexpr std::string_view kJournalFirstLine = "ZEB SETUP INSTALLATION JOURNAL 1";

namespace journal_record {
inline constexpr std::string_view Program = "PROGRAM";
inline constexpr std::string_view ProgramFolder = "PROGRAMFOLDER";
inline constexpr std::string_view ProgramFolderMade = "PROGRAMFOLDERMADE";
inline constexpr std::string_view ProgramFolderLevel = "PROGRAMFOLDERLEVEL";
inline constexpr std::string_view RegistryMode = "REGISTRYMODE";
inline constexpr std::string_view RunFolder = "RUNFOLDER";
inline constexpr std::string_view RestorePoint = "RESTOREPOINT";
inline constexpr std::string_view File = "FILE";
inline constexpr std::string_view Folder = "FOLDER";
inline constexpr std::string_view Registry = "REGISTRY";
inline constexpr std::string_view OverwriteFolder = "OVERWRITEFOLDER";
inline constexpr std::string_view SystemBackupFolder = "SYSTEMBACKUPFOLDER";
inline constexpr std::string_view Attributes = "ATTRIBUTES";
inline constexpr std::string_view Backup = "BACKUP";
inline constexpr std::string_view Registered = "REGISTERED";
inline constexpr std::string_view Uninstaller = "UNINSTALLER";
inline constexpr std::string_view UpgradeSaveFolder = "UPGRADESAVEFOLDER";
inline constexpr std::string_view UpgradeSaved = "UPGRADESAVED";
inline constexpr std::string_view UpgradePlaced = "UPGRADEPLACED";
}  // namespace journal_record

// A file and what goes back to it: its attributes, or the file from its
// backup.
struct KeptFile {
  std::string path;
  std::string backup;
  std::uint32_t attributes = 0;
};

// What a journal tells of the run that wrote it.
struct JournalContents {
  std::string programName;
  std::string programPath;
  bool programPathMade = false;
  std::string runFolder;
  std::string uninstallerTarget;
  int registryMode = 0;
  Journal journal;
  std::vector<KeptFile> attributes;  // in the order recorded
  std::vector<KeptFile> backups;     // in the order recorded
  // System files to register again, and whether each is a 64-bit one.
  std::vector<std::pair<std::string, bool>> registrations;
  // Records of changes (files, folders, registry inverses, backups).
  std::size_t changeCount = 0;
};

// The journal's file name for a program: "ZEBjournal-" + its safe name + ".dat".
std::string JournalFileName(const std::string& programName);

// Where a run keeps its journal: the Windows folder, which only
// administrators may change on NT, for an administrator and for an
// installation for all users (and on Windows 95, 98 and ME); the user's own
// local application-data folder for the installation of a user who is not
// an administrator for that user only (or when the Windows folder cannot be
// written).
std::string JournalFolder(Run& run);

// Every folder a journal of this program may be in that this run trusts, in
// the order to look: the Windows folder, and the user's own folder only for
// a user who is not an administrator.
std::vector<std::string> JournalFolders(Run& run);

// Starts the run's journal with what the run is, unless it was started when
// the destination was made, and records the destination. An installation
// that cannot write one goes on without (it is logged).
void StartInstallJournal(Run& run);

// The interface is about to create the destination folder `folder` (with
// the missing levels above it, deepest first, when there are any): the
// journal starts here.
void RecordDestinationAhead(Run& run, const std::string& folder,
                            const std::vector<std::string>& levels);

// Records a change about to be made: one line, one write.
void RecordAhead(Run& run, std::string_view record, std::string_view value);

// The phase ended: what was written goes to the disk.
void JournalPhaseEnded(Run& run);

// The installation reached the point from which its uninstaller undoes it,
// or it was rolled back: the journal goes.
void EndInstallJournal(Run& run);

// The text of a journal file read back (ANSI already made UTF-8); nothing
// when it is not a journal of a version this program reads.
std::optional<JournalContents> ReadJournal(std::string_view text);

}  // namespace zeb
