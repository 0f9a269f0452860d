// A simulated Windows computer: every family of operating-system operations
// over in-memory state, deterministic and fast, for tests and zebsim.
//
// The computer is built from a Profile (what it is) and starts with the
// folders, files and registry contents that Windows version has. The
// program runs on it as the 32-bit program it is: on 64-bit Windows its
// paths pass through file-system redirection and its registry default view
// is the 32-bit one.
//
// Besides the platform interfaces, the computer offers controls for tests:
// setting contents up without rules, injecting faults, registering programs
// as behaviours, answering message boxes, and reading back what happened.
// Paths given to the controls are real paths (no redirection, no rights,
// no faults, no space accounting); registry controls name real keys (the
// 32-bit view of 64-bit Windows is HKLM\SOFTWARE\Wow6432Node).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/sim/change_faults.h"
#include "platform/sim/folder_layout.h"
#include "platform/sim/process_exited.h"
#include "platform/sim/profile.h"
#include "platform/sim/records.h"

namespace zeb::sim {

class SimClock;
class SimFileSystem;
class SimRegistry;
class SimSystemInfo;
class SimLocale;
class SimShell;
class SimProcesses;
class SimMutexes;
class SimRestorePoints;
class SimNetwork;
class SimMedia;
class SimResources;
class SimUserInterface;

class Computer final : public platform::Machine {
 public:
  // A program started on the computer: it runs synchronously inside
  // StartProcess and returns its exit code (or calls ExitProcess).
  using Program = std::function<std::uint32_t(Computer&, const std::string& commandLine)>;
  using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;

  explicit Computer(Profile profile);
  ~Computer() override;
  Computer(const Computer&) = delete;
  Computer& operator=(const Computer&) = delete;

  // --- platform::Machine
  platform::FileSystem& files() override;
  platform::Registry& registry() override;
  platform::SystemInfo& system() override;
  platform::Clock& clock() override;
  platform::Locale& locale() override;
  platform::Shell& shell() override;
  platform::Processes& processes() override;
  platform::Mutexes& mutexes() override;
  platform::RestorePoints& restorePoints() override;
  platform::Network& network() override;
  platform::Media& media() override;
  platform::Resources& resources() override;
  platform::UserInterface& ui() override;

  const Profile& profile() const { return profile_; }
  const FolderLayout& folders() const { return layout_; }

  // --- files (real paths; creating missing folders)
  void AddFile(const std::string& path, std::string_view bytes = {});
  void AddFolder(const std::string& path);
  bool Exists(const std::string& path) const;
  std::optional<std::string> FileContents(const std::string& path) const;
  // The version information ReadVersionInfo answers for the file, instead
  // of the one in its bytes.
  void SetVersionInfo(const std::string& path, platform::VersionInfo info);
  // Every folder and file with attributes and size, one per line, sorted.
  std::string DescribeFiles() const;

  // --- registry (real keys)
  void AddRegistryKey(platform::RegistryRoot root, const std::string& key);
  void SetRegistryValue(platform::RegistryRoot root, const std::string& key,
                        const std::string& name, platform::RegistryValue value);
  bool RegistryKeyExists(platform::RegistryRoot root, const std::string& key) const;
  std::optional<platform::RegistryValue> RegistryValueAt(platform::RegistryRoot root,
                                                         const std::string& key,
                                                         const std::string& name) const;
  // The whole registry as a .reg text.
  std::string ExportRegistry() const;

  // --- faults, each one call away
  // The n-th CopyFile from now (1: the next one) fails with the error.
  void FailNthCopy(int n, platform::OsError error);
  // The n-th WriteFile (a whole file written at once) from now fails.
  void FailNthWrite(int n, platform::OsError error);
  // The n-th CreateFolder from now fails with the error.
  void FailNthFolderCreation(int n, platform::OsError error);
  // Another process holds the file open: opening it for writing, deleting,
  // replacing or moving it fails with SharingViolation.
  void SetFileInUse(const std::string& path, bool inUse = true);
  void SetFreeSpace(char drive, std::uint64_t bytes);
  // Every write that needs space on the drive fails with DiskFull.
  void ForceDiskFull(char drive, bool on = true);
  // Read-only media: every change fails with WriteProtect.
  void SetReadOnlyMedia(char drive, bool on = true);
  // No media: every access fails with NotReady.
  void SetMediaPresent(char drive, bool present);
  // The key and everything below it cannot be opened: AccessDenied.
  void DenyRegistryKey(platform::RegistryRoot root, const std::string& key);
  // Every call of a program that changes the computer is counted from here
  // on: file copies, writes and opens for writing, renames (also at the
  // restart), deletions, attributes and times, folders made and removed,
  // registry keys made and deleted, values written and deleted, links
  // written. The n-th of them fails with the error (0: none fails).
  void FailNthChange(int n, platform::OsError error = platform::OsError::AccessDenied);
  // The computer stops at the n-th change from now, as at a power cut: the
  // programs running are ended before it is made, nothing of it happens (a
  // write cut there may leave part of its bytes), none of their own clean-up
  // runs, and the program the caller started ends with exit code 1 (0: none).
  void KillAtNthChange(int n);
  // The changes counted since the last FailNthChange (or since the start).
  const std::vector<ChangeCall>& ChangeCalls() const { return changeFaults_.calls(); }

  // --- environment and clock
  void SetEnvironmentVariable(const std::string& name, const std::string& value);
  void RemoveEnvironmentVariable(const std::string& name);
  void SetTime(const platform::LocalTime& time);
  void AdvanceTime(std::uint64_t milliseconds);
  // Every file copy takes this long on the clock (0, the default: none).
  void SetCopyDuration(std::uint32_t milliseconds) { copyDuration_ = milliseconds; }
  std::uint32_t copyDuration() const { return copyDuration_; }

  // --- restart
  const std::vector<PendingRename>& PendingRenames() const;
  // Restarts Windows: applies the pending restart-time renames (and, on
  // Windows 95, 98 and ME, the [Rename] lines of WinInit.ini), forgets
  // processes, mutexes and open files, then runs the RunOnce values of
  // HKLM and HKCU (each deleted before it runs).
  void Restart();
  int RestartCount() const { return restartCount_; }

  // --- processes
  // The program that runs when the file at `path` (a real path) is started.
  // The file is created when it does not exist. A program file without a
  // registered behaviour runs and exits with 0.
  void RegisterProgram(const std::string& path, Program program);
  // The program that runs when a file with exactly these bytes is started
  // and no program is registered for its path: every copy of it, wherever
  // it was written.
  void RegisterProgramByContents(std::string bytes, Program program);
  const std::vector<StartedProcess>& StartedProcesses() const;
  // The processes other than the program and its children.
  void SetRunningProcesses(std::vector<RunningProcess> processes);
  // A process in the program's session, with a window that does not close
  // when asked (the entry's path and modules, and its id when it has none,
  // are filled in as AddRunningProcess(path) does).
  std::uint32_t AddRunningProcess(const std::string& imagePath,
                                  std::vector<std::string> modules = {}, bool canTerminate = true);
  std::uint32_t AddRunningProcess(RunningProcess process);
  // The processes whose windows were asked to close, in order.
  const std::vector<std::uint32_t>& CloseRequests() const;
  const std::vector<RunningProcess>& RunningProcesses() const;
  const std::vector<TerminatedProcess>& TerminatedProcesses() const;
  const std::vector<std::uint32_t>& ExitWindowsRequests() const;
  const std::vector<std::string>& EnabledPrivileges() const;
  // CallRegistrationEntry's answer for a library (real path): an HRESULT, or
  // an error such as Timeout or ProcNotFound.
  void SetRegistrationResult(const std::string& libraryPath, platform::Result<std::int32_t> result);
  // One answer per call, in order; the last one repeats.
  void SetRegistrationResults(const std::string& libraryPath,
                              std::vector<platform::Result<std::int32_t>> results);
  const std::vector<RegistrationCall>& RegistrationCalls() const;
  void SetManifest(const std::string& programPath, std::string bytes);
  // The process whose code runs now: the program, or a child inside its
  // behaviour.
  const ProcessContext& CurrentProcess() const;

  // --- mutexes (names are case-sensitive, as Windows' are)
  bool MutexExists(const std::string& name) const;
  // Another process holds a mutex of that name, until the tick count
  // reaches `releaseAtTick` (for ever without it).
  void HoldMutexElsewhere(const std::string& name,
                          std::optional<std::uint64_t> releaseAtTick = std::nullopt);
  void ReleaseMutexElsewhere(const std::string& name);

  // --- restore points
  const std::vector<RestorePointRecord>& RestorePointRecords() const;
  // Every restore point call fails with the error (None: normal again).
  void FailRestorePoints(platform::OsError error);

  // --- network and media
  void SetConnection(platform::ConnectionState state, bool networkAlive,
                     std::uint32_t networkAliveFlags);
  const std::vector<std::string>& MediaCommands() const;
  // The wave-file calls: "play PATH", "play PATH loop", "stop".
  const std::vector<std::string>& WaveCalls() const;

  // --- the program's resources
  void SetString(std::uint32_t id, std::string text);
  void SetResource(const platform::ResourceId& type, const platform::ResourceId& name,
                   std::string bytes);

  // --- user interface and shell
  // Answers every ShowMessageBox; without one, the first button is pressed.
  void SetMessageBoxResponder(MessageBoxResponder responder);
  const std::vector<MessageBoxRecord>& MessageBoxes() const;
  int PumpCount() const;
  // The timer names of every wait that kept window messages running, in order.
  const std::vector<std::string>& PumpingWaits() const;
  // The timer names of every wait that went on dispatching messages.
  const std::vector<std::string>& MessageWaits() const;
  const std::vector<ShellExecution>& ShellExecutions() const;
  const std::vector<ShellNotification>& ShellNotifications() const;

  // --- the parts, for the simulated backend's own files
  SimClock& simClock() { return *clock_; }
  SimFileSystem& simFiles() { return *files_; }
  const SimFileSystem& simFiles() const { return *files_; }
  SimRegistry& simRegistry() { return *registry_; }
  const SimRegistry& simRegistry() const { return *registry_; }
  SimSystemInfo& simSystem() { return *system_; }
  SimProcesses& simProcesses() { return *processes_; }
  const SimProcesses& simProcesses() const { return *processes_; }
  SimMutexes& simMutexes() { return *mutexes_; }
  SimShell& simShell() { return *shell_; }
  ChangeFaults& changeFaults() { return changeFaults_; }

 private:
  Profile profile_;
  FolderLayout layout_;
  int restartCount_ = 0;
  ChangeFaults changeFaults_;
  std::uint32_t copyDuration_ = 0;
  std::unique_ptr<SimClock> clock_;
  std::unique_ptr<SimFileSystem> files_;
  std::unique_ptr<SimRegistry> registry_;
  std::unique_ptr<SimSystemInfo> system_;
  std::unique_ptr<SimLocale> locale_;
  std::unique_ptr<SimShell> shell_;
  std::unique_ptr<SimProcesses> processes_;
  std::unique_ptr<SimMutexes> mutexes_;
  std::unique_ptr<SimRestorePoints> restorePoints_;
  std::unique_ptr<SimNetwork> network_;
  std::unique_ptr<SimMedia> media_;
  std::unique_ptr<SimResources> resources_;
  std::unique_ptr<SimUserInterface> ui_;
};

}  // namespace zeb::sim
