#include "platform/sim/sim_processes.h"

#include <algorithm>
#include <optional>

#include "platform/sim/case_folding.h"
#include "platform/sim/command_line.h"
#include "platform/sim/computer.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_mutexes.h"
#include "platform/sim/sim_system_info.h"
#include "platform/version_info.h"

namespace zeb::sim {

using platform::OsError;
using platform::ProcessHandle;
using platform::Result;
using platform::Status;

namespace {

constexpr OsError kNoSuchPrivilege = static_cast<OsError>(1313);

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file Windows can start: named as a program or a batch file is, or
// beginning as a program image does. Any other file is refused.
bool IsProgramFile(const std::string& path, const std::optional<std::string>& bytes) {
  std::string name = FileNameOf(path);
  std::size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (const char* kind : {"exe", "com", "bat", "cmd", "pif", "scr"}) {
    if (SameName(extension, kind)) return true;
  }
  return bytes && bytes->starts_with("MZ");
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return {};
  return slash == 2 ? path.substr(0, 3) : path.substr(0, slash);
}

}  // namespace

SimProcesses::SimProcesses(Computer& computer) : computer_(computer) {
  const Profile& profile = computer.profile();
  ProcessContext program;
  program.id = profile.processId;
  program.executablePath = profile.executablePath;
  program.commandArguments = profile.commandArguments;
  program.currentFolder = FolderOf(profile.executablePath);
  if (program.currentFolder.empty()) program.currentFolder = "C:\\";
  contexts_.push_back(program);
  running_ = DefaultRunningProcesses(profile, computer.folders());
}

void SimProcesses::Restart() {
  contexts_.resize(1);
  contexts_[0].redirectionEnabled = true;
  exitCodes_.clear();
  opened_.clear();
  privileges_.clear();
  running_ = DefaultRunningProcesses(computer_.profile(), computer_.folders());
}

std::vector<std::string> SimProcesses::SearchPlaces(const std::string& name) const {
  if (name.find_first_of("\\/:") != std::string::npos) return {name};
  const FolderLayout& layout = computer_.folders();
  std::vector<std::string> places = {
      FolderOf(contexts_.front().executablePath) + "\\" + name,
      current().currentFolder + "\\" + name,
      layout.system + "\\" + name,
      layout.windows + "\\" + name,
  };
  auto path = computer_.simSystem().GetEnvironmentVariable("PATH");
  std::string_view folders = path ? std::string_view(*path) : std::string_view();
  while (!folders.empty()) {
    std::size_t semicolon = folders.find(';');
    std::string_view folder = folders.substr(0, semicolon);
    if (!folder.empty()) places.push_back(std::string(folder) + "\\" + name);
    if (semicolon == std::string_view::npos) break;
    folders.remove_prefix(semicolon + 1);
  }
  return places;
}

Result<SimProcesses::FoundProgram> SimProcesses::FindProgram(const std::string& commandLine) const {
  const SimFileSystem& files = computer_.simFiles();
  for (const ProgramCandidate& candidate : ProgramCandidates(commandLine)) {
    if (candidate.program.empty()) continue;
    std::string name = candidate.program;
    if (!HasExtension(name)) name += ".exe";
    for (const std::string& place : SearchPlaces(name)) {
      auto real = files.Resolve(place);
      if (!real) continue;
      auto where = files.LocateReal(*real);
      if (where && where->node != nullptr && !where->node->IsFolder()) {
        return FoundProgram{*real, candidate.arguments};
      }
    }
  }
  return OsError::FileNotFound;
}

Result<std::string> SimProcesses::ProgramOf(const std::string& commandLine) const {
  auto found = FindProgram(commandLine);
  if (!found) return found.error();
  return computer_.simFiles().CanonicalText(found->path);
}

bool SimProcesses::IsNative64(const PathRef& program) const {
  if (!computer_.profile().is64Bit) return false;
  auto system = ParsePath(computer_.folders().system, {});
  if (!system || !SameName(system->volume, program.volume) ||
      program.parts.size() <= system->parts.size()) {
    return false;
  }
  for (std::size_t i = 0; i < system->parts.size(); ++i) {
    if (!SameName(system->parts[i], program.parts[i])) return false;
  }
  return true;
}

void SimProcesses::EndChild(std::uint32_t processId) {
  computer_.simFiles().CloseFilesOf(processId);
  computer_.simMutexes().ProcessEnded(processId);
  if (contexts_.size() > 1 && contexts_.back().id == processId) contexts_.pop_back();
}

Result<std::uint32_t> SimProcesses::Run(const std::string& commandLine,
                                        const std::string& workingFolder, int showCommand) {
  auto found = FindProgram(commandLine);
  if (!found) return found.error();
  std::string folder = current().currentFolder;
  if (!workingFolder.empty()) {
    auto typed = ParsePath(workingFolder, folder);
    auto real = computer_.simFiles().Resolve(workingFolder);
    if (!typed || !real) return kDirectoryInvalid;
    auto where = computer_.simFiles().LocateReal(*real);
    if (!where || where->node == nullptr || !where->node->IsFolder()) return kDirectoryInvalid;
    folder = typed->Text();
  }

  std::string programPath = computer_.simFiles().CanonicalText(found->path);
  // Its behaviour, by path or by contents; a program file without one runs
  // and exits with 0.
  Program behaviour;
  if (auto program = programs_.find(programPath); program != programs_.end()) {
    behaviour = program->second;
  } else {
    std::optional<std::string> bytes = computer_.FileContents(programPath);
    auto byContents = bytes ? programsByContents_.find(*bytes) : programsByContents_.end();
    if (byContents != programsByContents_.end()) {
      behaviour = byContents->second;
    } else if (!IsProgramFile(programPath, bytes)) {
      return kBadExeFormat;
    }
  }

  std::size_t record = started_.size();
  started_.push_back({commandLine, programPath, folder, showCommand, 0});

  ProcessContext child;
  child.id = nextProcessId_;
  nextProcessId_ += 4;
  child.executablePath = programPath;
  child.commandArguments = found->arguments;
  child.currentFolder = folder;
  child.redirectionEnabled = !IsNative64(found->path);
  contexts_.push_back(child);

  // The child ends however its behaviour leaves: by returning, by
  // ExitProcess, or by a failing test's exception.
  struct EndOfChild {
    SimProcesses& processes;
    std::uint32_t id;
    ~EndOfChild() { processes.EndChild(id); }
  } end{*this, child.id};

  std::uint32_t exitCode = 0;
  if (behaviour) {
    try {
      exitCode = behaviour(computer_, commandLine);
    } catch (const ProcessExited& exited) {
      exitCode = exited.exitCode;
    } catch (const ProcessKilled&) {
      // The program that started this one stops with it.
      if (contexts_.size() > 2) throw;
      exitCode = 1;
      computer_.changeFaults().KilledProcessEnded();
    }
  }
  started_[record].exitCode = exitCode;
  return exitCode;
}

Result<ProcessHandle> SimProcesses::StartProcess(const std::string& commandLine,
                                                 const std::string& workingFolder,
                                                 int showCommand) {
  auto exitCode = Run(commandLine, workingFolder, showCommand);
  if (!exitCode) return exitCode.error();
  std::uint64_t handle = nextHandle_;
  nextHandle_ += 4;
  exitCodes_[handle] = *exitCode;
  return static_cast<ProcessHandle>(handle);
}

Result<platform::WaitOutcome> SimProcesses::WaitForProcess(ProcessHandle process,
                                                           std::uint32_t /*milliseconds*/) {
  auto opened = opened_.find(static_cast<std::uint64_t>(process));
  if (opened != opened_.end()) {
    return IsRunning(opened->second) ? platform::WaitOutcome::TimedOut
                                     : platform::WaitOutcome::Exited;
  }
  if (!exitCodes_.contains(static_cast<std::uint64_t>(process))) return OsError::InvalidHandle;
  return platform::WaitOutcome::Exited;
}

Result<std::uint32_t> SimProcesses::GetExitCode(ProcessHandle process) {
  auto opened = opened_.find(static_cast<std::uint64_t>(process));
  if (opened != opened_.end()) {
    if (IsRunning(opened->second)) return platform::StillActive;
    return OsError::AccessDenied;  // the code of a process that ended is not kept
  }
  auto it = exitCodes_.find(static_cast<std::uint64_t>(process));
  if (it == exitCodes_.end()) return OsError::InvalidHandle;
  return it->second;
}

void SimProcesses::CloseProcess(ProcessHandle process) {
  exitCodes_.erase(static_cast<std::uint64_t>(process));
  opened_.erase(static_cast<std::uint64_t>(process));
}

bool SimProcesses::IsRunning(std::uint32_t processId) const {
  for (const ProcessContext& process : contexts_) {
    if (process.id == processId) return true;
  }
  for (const RunningProcess& process : running_) {
    if (process.entry.id == processId) return true;
  }
  return false;
}

Result<ProcessHandle> SimProcesses::OpenProcess(std::uint32_t processId) {
  if (!IsRunning(processId)) return OsError::InvalidParameter;
  std::uint64_t handle = nextHandle_;
  nextHandle_ += 4;
  opened_[handle] = processId;
  return static_cast<ProcessHandle>(handle);
}

Result<std::vector<platform::ProcessEntry>> SimProcesses::ListProcesses() {
  const FolderLayout& layout = computer_.folders();
  bool is9x = !IsNt(computer_.profile());
  std::vector<platform::ProcessEntry> list;
  for (const RunningProcess& process : running_) list.push_back(process.entry);
  for (const ProcessContext& process : contexts_) {
    platform::ProcessEntry entry;
    entry.id = process.id;
    entry.imagePath = process.executablePath;
    entry.exeName = is9x ? FoldCase(process.executablePath) : FileNameOf(process.executablePath);
    entry.modules = {process.executablePath, layout.system + "\\kernel32.dll"};
    entry.sessionId = ProgramSession(computer_.profile());
    list.push_back(std::move(entry));
  }
  return list;
}

Status SimProcesses::TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) {
  if (processId == current().id) throw ProcessExited{exitCode};
  for (const ProcessContext& process : contexts_) {
    if (process.id == processId) return OsError::AccessDenied;
  }
  for (auto it = running_.begin(); it != running_.end(); ++it) {
    if (it->entry.id != processId) continue;
    if (!it->canTerminate) return OsError::AccessDenied;
    terminated_.push_back({processId, it->entry.imagePath, exitCode});
    running_.erase(it);
    return Status::Ok();
  }
  return OsError::InvalidParameter;
}

std::uint32_t SimProcesses::CurrentProcessId() { return current().id; }

std::optional<std::uint32_t> SimProcesses::CurrentSessionId() {
  return ProgramSession(computer_.profile());
}

std::size_t SimProcesses::AskProcessToClose(std::uint32_t processId) {
  for (auto it = running_.begin(); it != running_.end(); ++it) {
    if (it->entry.id != processId || !it->hasWindow) continue;
    closeRequests_.push_back(processId);
    if (it->closesWhenAsked) running_.erase(it);
    return 1;
  }
  return 0;
}

Status SimProcesses::DisablePrivilege(const std::string& name) {
  if (!IsNt(computer_.profile())) return OsError::CallNotImplemented;
  std::erase(privileges_, name);
  return Status::Ok();
}

Status SimProcesses::EnablePrivilege(const std::string& name) {
  const Profile& profile = computer_.profile();
  if (!IsNt(profile)) return OsError::CallNotImplemented;
  bool shutdown = name == "SeShutdownPrivilege";
  if (!shutdown && name != "SeDebugPrivilege" && name != "SeBackupPrivilege" &&
      name != "SeRestorePrivilege") {
    return kNoSuchPrivilege;
  }
  // Users hold the shutdown privilege on workstations; the rest is for
  // administrators.
  bool held = profile.isAdministrator || (shutdown && profile.productType == 1);
  if (!held) return kNotAllAssigned;
  privileges_.push_back(name);
  return Status::Ok();
}

Status SimProcesses::ExitWindows(std::uint32_t flags) {
  if (IsNt(computer_.profile()) && std::find(privileges_.begin(), privileges_.end(),
                                             "SeShutdownPrivilege") == privileges_.end()) {
    return kPrivilegeNotHeld;
  }
  exitWindows_.push_back(flags);
  return Status::Ok();
}

Result<std::int32_t> SimProcesses::CallRegistrationEntry(const std::string& libraryPath,
                                                         bool registerServer,
                                                         std::uint32_t milliseconds) {
  SimFileSystem& files = computer_.simFiles();
  auto real = files.Resolve(libraryPath);
  if (!real || !files.FileExistsForProgram(libraryPath)) return OsError::ModuleNotFound;
  std::string library = files.CanonicalText(*real);
  registrationCalls_.push_back({library, registerServer});
  auto it = registrationResults_.find(library);
  if (it == registrationResults_.end() || it->second.answers.empty()) {
    // A real program image registers only when it exports the entry; a file
    // that is no program at all (no "MZ" first) does not load; other bytes
    // stand for a library that registers itself.
    std::string bytes = computer_.FileContents(library).value_or("");
    Result<bool> exported = platform::ImageExportsName(
        bytes, registerServer ? "DllRegisterServer" : "DllUnregisterServer");
    if (exported && !*exported) return OsError::ProcNotFound;
    if (!exported && !bytes.empty() && !bytes.starts_with("MZ")) return OsError::ModuleNotFound;
    return 0;
  }
  RegistrationAnswers& given = it->second;
  Result<std::int32_t> answer = given.answers[std::min(given.next, given.answers.size() - 1)];
  ++given.next;
  if (!answer && answer.error() == OsError::Timeout) {
    computer_.simClock().Advance(milliseconds);
  }
  return answer;
}

Result<std::string> SimProcesses::ReadManifest(const std::string& programPath) {
  SimFileSystem& files = computer_.simFiles();
  auto real = files.Resolve(programPath);
  if (!real || !files.FileExistsForProgram(programPath)) return OsError::ModuleNotFound;
  auto it = manifests_.find(files.CanonicalText(*real));
  if (it == manifests_.end()) return OsError::ResourceTypeNotFound;
  return it->second;
}

void SimProcesses::ExitProcess(std::uint32_t exitCode) { throw ProcessExited{exitCode}; }

}  // namespace zeb::sim
