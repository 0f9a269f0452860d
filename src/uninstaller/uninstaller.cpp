// The uninstaller's run: read the uninstall definition file, hold the named
// mutex, ask (unless told not to), then undo the installation in this
// order: the chained uninstallers of <RUNPROGRAMS>, the registry, the
// installed files and links, the overwritten files put back, the system-file
// backups, the created folders and program-menu levels, the definition file
// and, last, the uninstaller's own file through SelfRemoval.
#include "uninstaller/uninstaller.h"

#include <algorithm>
#include <optional>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/registry_view.h"
#include "core/run.h"
#include "definition/program_info.h"
#include "engine/backup_store.h"
#include "engine/file_removal.h"
#include "engine/install_journal.h"
#include "engine/interrupted_installation.h"
#include "engine/run_and_wait.h"
#include "engine/undo_backups.h"
#include "engine/undo_installed_files.h"
#include "engine/undo_registry.h"
#include "platform/shell.h"
#include "platform/user_interface.h"
#include "uninstaller/restart_registration.h"
#include "uninstaller/undo_files.h"
#include "uninstaller/uninstall_definition.h"
#include "uninstaller/uninstaller_arguments.h"
#include "uninstaller/uninstaller_texts.h"

namespace zeb::uninstaller {
namespace {

namespace box = platform::message_box;

constexpr int kMutexWaitSeconds = 60;

// What the run knows of the computer before it undoes anything.
void ReadComputer(Run& run) {
  RunState& state = run.state;
  platform::Machine& machine = run.machine;
  const platform::OsVersion version = machine.system().GetVersion();
  state.facts.OsPlatform = static_cast<std::int32_t>(version.platformId);
  state.facts.OsMajor = static_cast<std::int32_t>(version.major);
  state.facts.Is64BitWindows = machine.system().IsWow64Process().value_or(false);
  state.facts.WindowsFolder = machine.files().WindowsFolder().value_or("");
  state.facts.SystemFolder = machine.files().SystemFolder().value_or("");
  state.facts.TempFolder = machine.files().TempFolder().value_or("");
  UseDefaultRegistryView(run);
}

bool IsInside(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() + 1 && text::EqualsIgnoringCase(path.substr(0, folder.size()), folder) &&
         path[folder.size()] == '\\';
}

// The named mutex, held while the uninstaller works.
class UninstallerMutex {
 public:
  explicit UninstallerMutex(platform::Machine& machine) : machine_(machine) {}
  ~UninstallerMutex() { Release(); }
  UninstallerMutex(const UninstallerMutex&) = delete;
  UninstallerMutex& operator=(const UninstallerMutex&) = delete;

  bool TryTake() {
    platform::Mutexes& mutexes = machine_.mutexes();
    auto created = mutexes.CreateMutex(kUninstallerMutex, true);
    if (!created) return false;
    if (created->alreadyExisted) {
      (void)mutexes.CloseMutex(created->handle);
      return false;
    }
    handle_ = created->handle;
    return true;
  }

  // Waits up to a minute for another uninstaller to end.
  bool TakeWaiting() {
    for (int second = 0; second <= kMutexWaitSeconds; ++second) {
      if (TryTake()) return true;
      machine_.clock().Sleep(1000);
    }
    return false;
  }

  void Release() {
    if (handle_ == platform::MutexHandle::Invalid) return;
    (void)machine_.mutexes().ReleaseMutex(handle_);
    (void)machine_.mutexes().CloseMutex(handle_);
    handle_ = platform::MutexHandle::Invalid;
  }

 private:
  platform::Machine& machine_;
  platform::MutexHandle handle_ = platform::MutexHandle::Invalid;
};

class Uninstallation {
 public:
  Uninstallation(Run& run, const UninstallerArguments& arguments, const std::string& programPath,
                 SelfRemoval& selfRemoval)
      : run_(run),
        arguments_(arguments),
        ownProgram_(programPath),
        selfRemoval_(selfRemoval),
        mutex_(run.machine),
        programFolder_(text::FolderOf(arguments.definitionFile)) {}

  std::uint32_t Perform() {
    std::optional<UninstallDefinition> read = ReadUninstallDefinition(run_, arguments_.definitionFile);
    if (!read) {
      if (std::optional<std::uint32_t> undone = UndoInterruptedInstallation()) return *undone;
      Notice(UninstallerMessage(100, UninstallerText::DefinitionUnreadable, arguments_.definitionFile),
             box::IconError);
      return kExitFailure;
    }
    definition_ = std::move(*read);
    if (!(arguments_.automatic ? mutex_.TakeWaiting() : mutex_.TryTake())) {
      Notice(Text(UninstallerText::Busy), box::IconWarning);
      return kExitFailure;
    }
    if (!arguments_.automatic && !Ask(Text(UninstallerText::Confirm, definition_.programName))) {
      return kExitDeclined;
    }
    if (!RunChainedUninstallers()) {
      Notice(Text(UninstallerText::Busy), box::IconWarning);
      return kExitFailure;
    }
    if (!arguments_.keepRegistry &&
        !UndoRegistryStatements(run_, definition_.registry, definition_.mode64)) {
      work_.failed = true;
    }
    RemoveFiles();
    RemoveFolders();
    FinishingTouches();
    Report();
    HandOverOwnFile();
    mutex_.Release();
    return work_.failed ? kExitFailure : kExitSuccess;
  }

 private:
  // The installation this uninstaller belongs to was ended before it wrote
  // the definition file: its journal, named after the uninstaller's own
  // name ("Uninstall-" + safe name + ".exe"), undoes it when it is of an
  // installation into this uninstaller's folder. Nothing when there is none.
  std::optional<std::uint32_t> UndoInterruptedInstallation() {
    const std::string ownName = text::FileNameOf(ownProgram_);
    constexpr std::string_view kPrefix = "Uninstall-";
    constexpr std::string_view kSuffix = ".exe";
    if (ownName.size() <= kPrefix.size() + kSuffix.size() ||
        !text::EqualsIgnoringCase(ownName.substr(0, kPrefix.size()), kPrefix) ||
        !text::EqualsIgnoringCase(ownName.substr(ownName.size() - kSuffix.size()), kSuffix)) {
      return std::nullopt;
    }
    const std::string journal = JournalFileName(
        ownName.substr(kPrefix.size(), ownName.size() - kPrefix.size() - kSuffix.size()));
    const std::string folder = text::FolderOf(ownProgram_);
    for (const std::string& place : JournalFolders(run_)) {
      const std::string path = place + "\\" + journal;
      if (!FileExists(run_, path)) continue;
      if (!(arguments_.automatic ? mutex_.TakeWaiting() : mutex_.TryTake())) {
        Notice(Text(UninstallerText::Busy), box::IconWarning);
        return kExitFailure;
      }
      bool declined = false;
      std::optional<RecoveredInstallation> undone =
          RollBackJournalAt(run_, path, folder, [&](const JournalContents& contents) {
            definition_.programName = contents.programName;
            declined =
                !arguments_.automatic && !Ask(Text(UninstallerText::Confirm, contents.programName));
            return !declined;
          });
      if (declined) return kExitDeclined;
      if (!undone) continue;
      if (!arguments_.automatic)
        Notice(Text(UninstallerText::Done, undone->programName), box::IconInformation);
      if (FileExists(run_, ownProgram_)) selfRemoval_.RemoveAfterExit(ownProgram_, {folder});
      mutex_.Release();
      return kExitSuccess;
    }
    return std::nullopt;
  }

  std::string Text(UninstallerText text, const std::string& insert = {}) const {
    return UninstallerMessage(definition_.languageBase, text, insert);
  }

  std::string Caption() const {
    // Before the file is read, the file names the caption.
    const std::string& file = arguments_.definitionFile;
    const std::string name = definition_.programName.empty()
                                 ? text::FileNameOf(file)
                                 : definition_.programName;
    return UninstallerMessage(definition_.languageBase, UninstallerText::Caption, name);
  }

  void Notice(const std::string& text, std::uint32_t icon) {
    if (arguments_.noNotices) return;
    (void)run_.machine.ui().ShowMessageBox(text, Caption(), box::Ok | icon);
  }

  bool Ask(const std::string& question) {
    return run_.machine.ui().ShowMessageBox(question, Caption(), box::YesNo | box::IconQuestion) ==
           box::IdYes;
  }

  // The uninstallers of patches run first, each holding the mutex itself
  // while this one waits for it.
  bool RunChainedUninstallers() {
    if (definition_.runPrograms.empty()) return true;
    mutex_.Release();
    for (const std::string& command : definition_.runPrograms) (void)RunAndWait(run_, command);
    return mutex_.TakeWaiting();
  }

  bool ViewIs64() const { return definition_.mode64 != 0 && run_.state.facts.Is64BitWindows; }

  bool IsOwnProgram(const std::string& path) const {
    return text::EqualsIgnoringCase(text::TrimBlanks(path), ownProgram_);
  }

  void RemoveFiles() {
    const bool view64 = ViewIs64();
    UseFileView(run_, view64);
    for (const std::string& line : definition_.files) {
      if (IsOwnProgram(line)) {
        ownProgramListed_ = true;
        continue;
      }
      DeleteListedFile(run_, line, view64, work_);
    }
    PutOverwrittenFilesBack();
    // The shared system files the installation replaced stay in place (other
    // programs may depend on the newer versions); their backups go.
    RemoveSystemFileBackups(run_, programFolder_,
                            {.first = 1, .last = definition_.systemBackupFolderNumber});
    if (ProgramFolderGoes() && !OtherInstallationShares()) {
      DeleteSetupProgramsOwnFiles();
      DealWithExtraFiles();
    }
    (void)DeleteAnyFile(run_, arguments_.definitionFile);
    if (view64) UseFileView(run_, false);
  }

  // Files in use come back at the next restart.
  void PutOverwrittenFilesBack() {
    BackupUndo undo =
        RestoreOverwrittenFiles(run_, programFolder_, definition_.overwriteFolderNumber, {});
    if (undo.failed) work_.failed = true;
    work_.removedAtRestart.insert(work_.removedAtRestart.end(), undo.backAtRestart.begin(),
                                  undo.backAtRestart.end());
  }

  bool ProgramFolderGoes() const {
    if (definition_.removeProgramFolder) return true;
    return std::any_of(definition_.createdFolders.begin(), definition_.createdFolders.end(),
                       [&](const std::string& folder) {
                         return text::EqualsIgnoringCase(folder, programFolder_);
                       });
  }

  // What the setup program itself leaves in the program folder besides the
  // listed files: its log, the patch record, the restart-time registration
  // list with its helper program, and the copies of files that were in use.
  void DeleteSetupProgramsOwnFiles() {
    for (const std::string& name :
         {"Install Log-" + SafeProgramName(definition_.programName) + ".txt",
          std::string("zebpatch.dat"), std::string(kRegistrationListName),
          std::string("ZEBExtraProc.exe"), std::string("zebprocren*.dat")}) {
      DeleteListedFile(run_, programFolder_ + "\\" + name, ViewIs64(), work_);
    }
  }

  // Another uninstall definition file in the folder: another installation
  // (of this program or another) still lives there.
  bool OtherInstallationShares() {
    auto entries = run_.machine.files().FindFiles(UninstallDefinitionPattern(programFolder_));
    if (!entries) return false;
    const std::string& file = arguments_.definitionFile;
    const std::string ours = text::FileNameOf(file);
    return std::any_of(entries->begin(), entries->end(), [&](const platform::DirectoryEntry& entry) {
      return !text::EqualsIgnoringCase(entry.name, ours);
    });
  }

  // Files the user added to the program folder stay, unless the user,
  // asked, wants them gone too.
  void DealWithExtraFiles() {
    std::vector<std::string> extra;
    for (const std::string& file : FilesBelow(run_, programFolder_)) {
      if (!IsOwnProgram(file) && !text::EqualsIgnoringCase(file, arguments_.definitionFile)) {
        extra.push_back(file);
      }
    }
    if (extra.empty() || definition_.autoKeepExtraFiles || arguments_.automatic) return;
    if (!Ask(Text(UninstallerText::KeepExtraFiles, programFolder_))) return;
    for (const std::string& file : extra) (void)DeleteAnyFile(run_, file);
    for (const std::string& folder : FoldersBelow(run_, programFolder_)) {
      (void)RemoveFolderIfEmpty(run_, folder);
    }
  }

  void RemoveFolders() {
    const bool view64 = ViewIs64();
    UseFileView(run_, view64);
    LeaveToSelfRemoval(RemoveCreatedFolders(run_, definition_.createdFolders, work_));
    for (const std::string& line : definition_.files) {
      if (FolderExists(run_, line)) Remove(line);
    }
    if (definition_.removeProgramFolder) Remove(programFolder_);
    if (view64) UseFileView(run_, false);
    LeaveToSelfRemoval(RemoveCreatedFolders(run_, definition_.programMenuFolders, work_));
  }

  void Remove(const std::string& folder) {
    if (!RemoveCreatedFolder(run_, folder, work_)) LeaveToSelfRemoval({folder});
  }

  // A folder that stays because it holds the uninstaller's own file is left
  // to SelfRemoval.
  void LeaveToSelfRemoval(const std::vector<std::string>& staying) {
    for (const std::string& folder : staying) {
      if (IsInside(ownProgram_, folder)) foldersAfterExit_.push_back(folder);
    }
  }

  void FinishingTouches() {
    if (definition_.shellRefresh || run_.state.settings.miscellaneous.ForceShellUpdate) {
      run_.machine.shell().ChangeNotify(platform::shell_change::AssociationsChanged,
                                        platform::shell_change::IdList, "", "");
    }
    // Only a web address is opened, and only for a user who asked for the
    // removal: the text must not start another program.
    const std::string& url = definition_.openUrl;
    if (arguments_.automatic || url.empty()) return;
    std::string address = url;
    if (text::FindIgnoringCase(address, "www.") == 0) address = "http://" + address;
    if (text::FindIgnoringCase(address, "http://") == 0 || text::FindIgnoringCase(address, "https://") == 0) {
      (void)run_.machine.shell().Execute("open", address, "", "", platform::show_command::Normal);
    }
  }

  void Report() {
    std::string inUse;
    if (!work_.removedAtRestart.empty()) {
      inUse = Text(UninstallerText::InUse);
      for (const std::string& file : work_.removedAtRestart) inUse += "\r\n" + file;
    }
    // A failure is always told; success only to a user who asked.
    if (!work_.failed && arguments_.automatic) {
      if (!inUse.empty()) Notice(inUse, box::IconInformation);
      return;
    }
    std::string text = Text(work_.failed ? UninstallerText::Failed : UninstallerText::Done,
                            definition_.programName);
    if (!inUse.empty()) text += "\r\n\r\n" + inUse;
    Notice(text, work_.failed ? box::IconError : box::IconInformation);
  }

  void HandOverOwnFile() {
    if (!ownProgramListed_) return;
    std::sort(foldersAfterExit_.begin(), foldersAfterExit_.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    selfRemoval_.RemoveAfterExit(ownProgram_, foldersAfterExit_);
  }

  Run& run_;
  const UninstallerArguments& arguments_;
  const std::string ownProgram_;
  SelfRemoval& selfRemoval_;
  UninstallerMutex mutex_;
  const std::string programFolder_;
  UninstallDefinition definition_;
  FileUndo work_;
  bool ownProgramListed_ = false;
  std::vector<std::string> foldersAfterExit_;
};

}  // namespace

std::uint32_t RunUninstaller(platform::Machine& machine, toolkit::Backend& forms,
                             const std::string& programPath, const std::string& arguments,
                             SelfRemoval& selfRemoval) {
  Run run(machine, forms);
  ReadComputer(run);
  const UninstallerArguments read = ReadUninstallerArguments(arguments);
  switch (read.task) {
    case UninstallerTask::RegisterAfterRestart:
      return RegisterListedSystemFiles(run, read.programFolder) ? kExitSuccess : kExitFailure;
    case UninstallerTask::Uninstall:
      return Uninstallation(run, read, programPath, selfRemoval).Perform();
    case UninstallerTask::Nothing:
      break;
  }
  return kExitFailure;
}

}  // namespace zeb::uninstaller
