// The simulated computer: building it from its profile, and the controls
// tests use. The families of operations live in the sim_*.cpp files.
#include "platform/sim/computer.h"

#include <cctype>
#include <stdexcept>

#include "platform/sim/environment.h"
#include "platform/sim/registry_store.h"
#include "platform/sim/seed.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"
#include "platform/sim/sim_media.h"
#include "platform/sim/sim_mutexes.h"
#include "platform/sim/sim_network.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_registry.h"
#include "platform/sim/sim_resources.h"
#include "platform/sim/sim_restore_points.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_system_info.h"
#include "platform/sim/sim_user_interface.h"

namespace zeb::sim {

namespace {

bool UsesShortTemp(WindowsVersion version) {
  return version == WindowsVersion::Windows2000 || version == WindowsVersion::WindowsXP ||
         version == WindowsVersion::WindowsXPx64 || version == WindowsVersion::Server2003;
}

Volume& DriveOf(FileStore& store, char drive) {
  std::string root(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  Volume* volume = store.FindVolume(root + ":");
  if (volume == nullptr) throw std::invalid_argument("no drive " + root + ":");
  return *volume;
}

}  // namespace

Computer::Computer(Profile profile)
    : profile_(std::move(profile)), layout_(FolderLayoutOf(profile_)) {
  clock_ = std::make_unique<SimClock>(profile_.startTime, profile_.startTickCount);
  processes_ = std::make_unique<SimProcesses>(*this);
  changeFaults_.SetProcessSource([this] { return CurrentProcess().id; });
  files_ = std::make_unique<SimFileSystem>(*this);
  registry_ = std::make_unique<SimRegistry>(*this);
  system_ = std::make_unique<SimSystemInfo>(*this);
  locale_ = std::make_unique<SimLocale>(*this);
  shell_ = std::make_unique<SimShell>(*this);
  mutexes_ = std::make_unique<SimMutexes>(*this);
  restorePoints_ = std::make_unique<SimRestorePoints>(*this);
  network_ = std::make_unique<SimNetwork>(profile_.connection, profile_.networkAlive,
                                          profile_.networkAliveFlags);
  media_ = std::make_unique<SimMedia>();
  resources_ = std::make_unique<SimResources>(*this);
  ui_ = std::make_unique<SimUserInterface>(*clock_);

  SeedFiles(files_->store(), profile_, layout_, clock_->NowAsFileTime());
  SeedRegistry(registry_->store(), profile_, layout_);
  std::string temp = layout_.temp;
  if (UsesShortTemp(profile_.version)) {
    if (auto shortTemp = files_->GetShortPathName(temp)) temp = *shortTemp;
  }
  system_->environment() = StandardEnvironment(profile_, layout_, temp);
  for (const std::string& folder : {layout_.system, layout_.systemWow64}) {
    if (!folder.empty()) processes_->programs_[folder + "\\regsvr32.exe"] = RunRegsvr32;
  }
}

Computer::~Computer() = default;

platform::FileSystem& Computer::files() { return *files_; }
platform::Registry& Computer::registry() { return *registry_; }
platform::SystemInfo& Computer::system() { return *system_; }
platform::Clock& Computer::clock() { return *clock_; }
platform::Locale& Computer::locale() { return *locale_; }
platform::Shell& Computer::shell() { return *shell_; }
platform::Processes& Computer::processes() { return *processes_; }
platform::Mutexes& Computer::mutexes() { return *mutexes_; }
platform::RestorePoints& Computer::restorePoints() { return *restorePoints_; }
platform::Network& Computer::network() { return *network_; }
platform::Media& Computer::media() { return *media_; }
platform::Resources& Computer::resources() { return *resources_; }
platform::UserInterface& Computer::ui() { return *ui_; }

// --- files

void Computer::AddFile(const std::string& path, std::string_view bytes) {
  files_->store().PutFile(files_->RealPath(path), std::string(bytes), clock_->NowAsFileTime());
}

void Computer::AddFolder(const std::string& path) {
  files_->store().EnsureFolder(files_->RealPath(path), clock_->NowAsFileTime());
}

bool Computer::Exists(const std::string& path) const {
  auto where = files_->LocateReal(files_->RealPath(path));
  return where && where->node != nullptr;
}

std::optional<std::string> Computer::FileContents(const std::string& path) const {
  auto where = files_->LocateReal(files_->RealPath(path));
  if (!where || where->node == nullptr || where->node->IsFolder()) return std::nullopt;
  return where->node->contents;
}

namespace {

FileNode& ExistingNode(const SimFileSystem& files, const std::string& path) {
  auto where = files.LocateReal(files.RealPath(path));
  if (!where || where->node == nullptr) throw std::invalid_argument("no such file: " + path);
  return *where->node;
}

}  // namespace

void Computer::SetVersionInfo(const std::string& path, platform::VersionInfo info) {
  ExistingNode(*files_, path).versionInfo = std::move(info);
}

// --- registry

void Computer::AddRegistryKey(platform::RegistryRoot root, const std::string& key) {
  registry_->store().Create(SimRegistry::RealPath(root, key));
}

void Computer::SetRegistryValue(platform::RegistryRoot root, const std::string& key,
                                const std::string& name, platform::RegistryValue value) {
  registry_->store().Create(SimRegistry::RealPath(root, key)).SetValue(name, std::move(value));
}

bool Computer::RegistryKeyExists(platform::RegistryRoot root, const std::string& key) const {
  return registry_->store().Find(SimRegistry::RealPath(root, key)) != nullptr;
}

std::optional<platform::RegistryValue> Computer::RegistryValueAt(platform::RegistryRoot root,
                                                                 const std::string& key,
                                                                 const std::string& name) const {
  const RegistryKey* found = registry_->store().Find(SimRegistry::RealPath(root, key));
  if (found == nullptr) return std::nullopt;
  const platform::RegistryValue* value = found->FindValue(name);
  if (value == nullptr) return std::nullopt;
  return *value;
}

std::string Computer::ExportRegistry() const { return ExportRegistryText(registry_->store()); }

// --- faults

void Computer::FailNthCopy(int n, platform::OsError error) { files_->FailNthCopy(n, error); }
void Computer::FailNthWrite(int n, platform::OsError error) { files_->FailNthWrite(n, error); }

void Computer::FailNthFolderCreation(int n, platform::OsError error) {
  files_->FailNthFolderCreation(n, error);
}

void Computer::FailNthChange(int n, platform::OsError error) { changeFaults_.FailNth(n, error); }
void Computer::KillAtNthChange(int n) { changeFaults_.KillAtNth(n); }

void Computer::SetFileInUse(const std::string& path, bool inUse) {
  ExistingNode(*files_, path).inUse = inUse;
}

void Computer::SetFreeSpace(char drive, std::uint64_t bytes) {
  Volume& volume = DriveOf(files_->store(), drive);
  volume.freeBytes = bytes;
  if (volume.totalBytes < bytes) volume.totalBytes = bytes;
}

void Computer::ForceDiskFull(char drive, bool on) {
  DriveOf(files_->store(), drive).forcedFull = on;
}

void Computer::SetReadOnlyMedia(char drive, bool on) {
  DriveOf(files_->store(), drive).readOnly = on;
}

void Computer::SetMediaPresent(char drive, bool present) {
  DriveOf(files_->store(), drive).mediaPresent = present;
}

void Computer::DenyRegistryKey(platform::RegistryRoot root, const std::string& key) {
  registry_->Deny(SimRegistry::RealPath(root, key));
}

// --- environment and clock

void Computer::SetEnvironmentVariable(const std::string& name, const std::string& value) {
  system_->environment()[name] = value;
}

void Computer::RemoveEnvironmentVariable(const std::string& name) {
  system_->environment().erase(name);
}

void Computer::SetTime(const platform::LocalTime& time) { clock_->Set(time); }

void Computer::AdvanceTime(std::uint64_t milliseconds) { clock_->Advance(milliseconds); }

// --- processes

const std::vector<PendingRename>& Computer::PendingRenames() const {
  return files_->pendingRenames();
}

void Computer::RegisterProgram(const std::string& path, Program program) {
  PathRef real = files_->RealPath(path);
  auto where = files_->LocateReal(real);
  if (!where || where->node == nullptr) {
    files_->store().PutFile(real, "MZ simulated program", clock_->NowAsFileTime());
  }
  processes_->programs_[files_->CanonicalText(real)] = std::move(program);
}

void Computer::RegisterProgramByContents(std::string bytes, Program program) {
  processes_->programsByContents_[std::move(bytes)] = std::move(program);
}

const std::vector<StartedProcess>& Computer::StartedProcesses() const {
  return processes_->started_;
}

void Computer::SetRunningProcesses(std::vector<RunningProcess> processes) {
  processes_->running_ = std::move(processes);
}

std::uint32_t Computer::AddRunningProcess(const std::string& imagePath,
                                          std::vector<std::string> modules, bool canTerminate) {
  RunningProcess process;
  process.entry.imagePath = imagePath;
  process.entry.modules = std::move(modules);
  process.canTerminate = canTerminate;
  return AddRunningProcess(std::move(process));
}

std::uint32_t Computer::AddRunningProcess(RunningProcess process) {
  if (process.entry.id == 0) {
    process.entry.id = processes_->nextProcessId_;
    processes_->nextProcessId_ += 4;
  }
  const std::string& imagePath = process.entry.imagePath;
  if (process.entry.exeName.empty()) {
    std::size_t slash = imagePath.rfind('\\');
    process.entry.exeName = !IsNt(profile_)              ? imagePath
                            : slash == std::string::npos ? imagePath
                                                         : imagePath.substr(slash + 1);
  }
  if (process.entry.modules.empty()) process.entry.modules = {imagePath};
  if (!process.entry.sessionId) process.entry.sessionId = ProgramSession(profile_);
  processes_->running_.push_back(process);
  return process.entry.id;
}

const std::vector<std::uint32_t>& Computer::CloseRequests() const {
  return processes_->closeRequests_;
}

const std::vector<RunningProcess>& Computer::RunningProcesses() const {
  return processes_->running_;
}

const std::vector<TerminatedProcess>& Computer::TerminatedProcesses() const {
  return processes_->terminated_;
}

const std::vector<std::uint32_t>& Computer::ExitWindowsRequests() const {
  return processes_->exitWindows_;
}

const std::vector<std::string>& Computer::EnabledPrivileges() const {
  return processes_->privileges_;
}

void Computer::SetRegistrationResult(const std::string& libraryPath,
                                     platform::Result<std::int32_t> result) {
  SetRegistrationResults(libraryPath, {result});
}

void Computer::SetRegistrationResults(const std::string& libraryPath,
                                      std::vector<platform::Result<std::int32_t>> results) {
  processes_->registrationResults_.insert_or_assign(
      files_->CanonicalText(files_->RealPath(libraryPath)),
      SimProcesses::RegistrationAnswers{std::move(results), 0});
}

const std::vector<RegistrationCall>& Computer::RegistrationCalls() const {
  return processes_->registrationCalls_;
}

void Computer::SetManifest(const std::string& programPath, std::string bytes) {
  processes_->manifests_[files_->CanonicalText(files_->RealPath(programPath))] = std::move(bytes);
}

const ProcessContext& Computer::CurrentProcess() const { return processes_->current(); }

// --- mutexes, restore points, network, media, resources, user interface

bool Computer::MutexExists(const std::string& name) const { return mutexes_->Exists(name); }

void Computer::HoldMutexElsewhere(const std::string& name,
                                  std::optional<std::uint64_t> releaseAtTick) {
  mutexes_->HoldElsewhere(name, releaseAtTick);
}

void Computer::ReleaseMutexElsewhere(const std::string& name) { mutexes_->ReleaseElsewhere(name); }

const std::vector<RestorePointRecord>& Computer::RestorePointRecords() const {
  return restorePoints_->records_;
}

void Computer::FailRestorePoints(platform::OsError error) { restorePoints_->failure_ = error; }

void Computer::SetConnection(platform::ConnectionState state, bool networkAlive,
                             std::uint32_t networkAliveFlags) {
  network_->Set(state, networkAlive, networkAliveFlags);
}

const std::vector<std::string>& Computer::MediaCommands() const { return media_->commands(); }
const std::vector<std::string>& Computer::WaveCalls() const { return media_->waveCalls(); }

void Computer::SetString(std::uint32_t id, std::string text) {
  resources_->SetString(id, std::move(text));
}

void Computer::SetResource(const platform::ResourceId& type, const platform::ResourceId& name,
                           std::string bytes) {
  resources_->SetResource(type, name, std::move(bytes));
}

void Computer::SetMessageBoxResponder(MessageBoxResponder responder) {
  ui_->SetResponder(std::move(responder));
}

const std::vector<MessageBoxRecord>& Computer::MessageBoxes() const { return ui_->boxes(); }

int Computer::PumpCount() const { return ui_->pumpCount(); }

const std::vector<std::string>& Computer::PumpingWaits() const { return ui_->waits(); }

const std::vector<std::string>& Computer::MessageWaits() const { return ui_->waits(); }

const std::vector<ShellExecution>& Computer::ShellExecutions() const { return shell_->executions_; }

const std::vector<ShellNotification>& Computer::ShellNotifications() const {
  return shell_->notifications_;
}

}  // namespace zeb::sim
