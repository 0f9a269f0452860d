#include "platform/sim/sim_shell.h"

#include "platform/sim/case_folding.h"
#include "platform/sim/computer.h"
#include "platform/sim/shell_link_text.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_registry.h"
#include "platform/sim/sim_system_info.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {

using platform::OsError;
using platform::Result;
using platform::Status;

namespace {

constexpr std::intptr_t kInstance = 42;  // any value above 32 means success

bool IsAddress(const std::string& file) {
  return file.find("://") != std::string::npos || SameName(file.substr(0, 7), "mailto:");
}

bool IsAbsolute(const std::string& path) {
  return path.starts_with("\\") || path.starts_with("/") || (path.size() > 1 && path[1] == ':');
}

// The extension of the last name, with its dot, in upper case; empty without one.
std::string ExtensionOf(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return FoldCase(path.substr(dot));
}

bool IsProgram(const std::string& extension) {
  for (const char* program : {".EXE", ".COM", ".BAT", ".CMD", ".PIF"}) {
    if (extension == program) return true;
  }
  return false;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to, bool& replaced) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    replaced = true;
  }
}

}  // namespace

Result<std::string> SimShell::GetSpecialFolder(int csidl) {
  auto folder = SpecialFolderOf(computer_.profile(), computer_.folders(), csidl);
  if (!folder) return OsError::FileNotFound;
  return *folder;
}

std::optional<std::string> SimShell::AssociatedCommand(const std::string& typeKey,
                                                       const std::string& verb) const {
  std::string key = typeKey + "\\shell\\" + (verb.empty() ? std::string("open") : verb);
  const RegistryStore& store = computer_.simRegistry().store();
  const RegistryKey* command =
      store.Find(SimRegistry::RealPath(platform::RegistryRoot::ClassesRoot, key + "\\command"));
  if (command == nullptr) return std::nullopt;
  const platform::RegistryValue* value = command->FindValue("");
  if (value == nullptr || value->data.empty()) return std::nullopt;
  return computer_.simSystem().Expand(value->data);
}

Result<std::string> SimShell::CommandFor(const std::string& verb, const std::string& file,
                                         const std::string& parameters,
                                         const std::string& folder) const {
  std::string target = file;
  if (IsAddress(file)) {
    auto command = AssociatedCommand(file.substr(0, file.find(':')), verb);
    if (!command) return kNoAssociation;
    bool replaced = false;
    ReplaceAll(*command, "%1", file, replaced);
    if (!replaced) *command += " " + file;
    return *command;
  }
  if (!folder.empty() && !IsAbsolute(file)) target = folder + "\\" + file;
  const SimFileSystem& files = computer_.simFiles();
  auto real = files.Resolve(target);
  if (!real) return real.error();
  auto where = files.LocateReal(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  auto typed = ParsePath(target, computer_.CurrentProcess().currentFolder);
  std::string path = typed ? typed->Text() : target;

  if (where->node->IsFolder())
    return computer_.folders().windows + "\\explorer.exe \"" + path + "\"";
  std::string extension = ExtensionOf(path);
  if (IsProgram(extension)) {
    return "\"" + path + "\"" + (parameters.empty() ? "" : " " + parameters);
  }
  if (extension.empty()) return kNoAssociation;
  const RegistryKey* type = computer_.simRegistry().store().Find(
      SimRegistry::RealPath(platform::RegistryRoot::ClassesRoot, extension));
  const platform::RegistryValue* progId = type ? type->FindValue("") : nullptr;
  std::optional<std::string> command;
  if (progId != nullptr && !progId->data.empty()) command = AssociatedCommand(progId->data, verb);
  if (!command) return kNoAssociation;
  bool replaced = false;
  ReplaceAll(*command, "%1", path, replaced);
  ReplaceAll(*command, "%L", path, replaced);
  ReplaceAll(*command, "%l", path, replaced);
  bool unused = false;
  ReplaceAll(*command, "%*", parameters, unused);
  if (!replaced) *command += " \"" + path + "\"";
  return *command;
}

Result<std::intptr_t> SimShell::Execute(const std::string& verb, const std::string& file,
                                        const std::string& parameters, const std::string& folder,
                                        int showCommand) {
  ShellExecution record{verb, file, parameters, folder, showCommand, {}, false};
  auto command = CommandFor(verb, file, parameters, folder);
  if (!command) {
    executions_.push_back(record);
    return command.error();
  }
  record.commandLine = *command;
  executions_.push_back(record);
  auto started = computer_.simProcesses().Run(*command, folder, showCommand);
  if (!started) return started.error();
  return kInstance;
}

// As Execute, started by the desktop's shell on the user's behalf.
platform::Status SimShell::ExecuteAsDesktopUser(const std::string& file,
                                                const std::string& parameters,
                                                const std::string& folder, int showCommand) {
  Result<std::intptr_t> started = Execute("", file, parameters, folder, showCommand);
  executions_.back().asDesktopUser = true;
  if (!started) return started.error();
  return {};
}

Result<std::string> SimShell::FindExecutable(const std::string& file, const std::string& folder) {
  auto command = CommandFor("open", file, {}, folder);
  if (!command) return command.error();
  return computer_.simProcesses().ProgramOf(*command);
}

void SimShell::ChangeNotify(std::int32_t eventId, std::uint32_t flags, const std::string& path1,
                            const std::string& path2) {
  notifications_.push_back({eventId, flags, path1, path2});
}

Status SimShell::CreateShellLink(const std::string& linkPath, const platform::ShellLink& link) {
  if (auto due = computer_.changeFaults().Count("link write", linkPath); !due) return due;
  if (linkPath.empty()) return OsError::InvalidParameter;
  ChangeFaults::Quiet written(computer_.changeFaults());
  return computer_.files().WriteFile(linkPath, ShellLinkText(link));
}

Result<platform::ShellLink> SimShell::ReadShellLink(const std::string& linkPath) {
  auto bytes = computer_.files().ReadFile(linkPath);
  if (!bytes) return bytes.error();
  return ParseShellLinkText(*bytes);
}

}  // namespace zeb::sim
