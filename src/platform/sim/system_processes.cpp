// What Windows itself runs: the processes of a freshly started computer and
// the registration program regsvr32.
#include "platform/sim/computer.h"
#include "platform/sim/sim_processes.h"

namespace zeb::sim {

using platform::OsError;

std::optional<std::uint32_t> ProgramSession(const Profile& profile) {
  if (!IsNt(profile) || profile.version == WindowsVersion::WindowsNT4) return std::nullopt;
  return profile.version >= WindowsVersion::Vista ? 1u : 0u;
}

std::vector<RunningProcess> DefaultRunningProcesses(const Profile& profile,
                                                    const FolderLayout& layout) {
  const std::optional<std::uint32_t> session = ProgramSession(profile);
  auto process = [&](std::uint32_t id, std::string name, std::string path, bool canTerminate) {
    RunningProcess running;
    running.entry.id = id;
    running.entry.exeName = std::move(name);
    running.entry.imagePath = path;
    if (!path.empty()) running.entry.modules = {path};
    running.canTerminate = canTerminate;
    running.hasWindow = false;
    // The system's processes run in session 0, Explorer in the user's.
    if (session) running.entry.sessionId = canTerminate ? *session : 0u;
    return running;
  };
  if (!IsNt(profile)) {
    // The tool-help snapshot of Windows 95, 98 and ME names every process
    // by its full path.
    std::vector<RunningProcess> list;
    std::uint32_t id = 0xFFF5A2B1;
    for (const std::string& file :
         {layout.system + "\\KERNEL32.DLL", layout.system + "\\MSGSRV32.EXE",
          layout.system + "\\MPREXE.EXE", layout.windows + "\\EXPLORER.EXE"}) {
      std::string path = FoldCase(file);
      list.push_back(process(id, path, path, file.ends_with("EXPLORER.EXE")));
      id -= 0x1A4;
    }
    return list;
  }
  std::uint32_t systemId = profile.version == WindowsVersion::WindowsNT4    ? 2
                           : profile.version == WindowsVersion::Windows2000 ? 8
                                                                            : 4;
  const std::string& system = layout.system;
  return {
      process(0, "[System Process]", "", false),
      process(systemId, "System", "", false),
      process(368, "smss.exe", system + "\\smss.exe", false),
      process(584, "csrss.exe", system + "\\csrss.exe", false),
      process(608, "winlogon.exe", system + "\\winlogon.exe", false),
      process(652, "services.exe", system + "\\services.exe", false),
      process(664, "lsass.exe", system + "\\lsass.exe", false),
      process(832, "svchost.exe", system + "\\svchost.exe", false),
      process(1544, "explorer.exe", layout.windows + "\\explorer.exe", true),
  };
}

std::uint32_t RunRegsvr32(Computer& computer, const std::string& /*commandLine*/) {
  std::string arguments = computer.CurrentProcess().commandArguments;
  std::string_view rest = arguments;
  bool unregister = false;
  while (rest.starts_with('/') || rest.starts_with('-')) {
    std::size_t end = rest.find(' ');
    std::string_view option = rest.substr(1, end == std::string_view::npos ? rest.npos : end - 1);
    if (SameName(option, "u")) unregister = true;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }
  std::string library(rest);
  if (library.size() >= 2 && library.front() == '"' && library.back() == '"') {
    library = library.substr(1, library.size() - 2);
  }
  auto result = computer.processes().CallRegistrationEntry(library, !unregister, 10'000);
  if (!result) {
    return result.error() == OsError::ModuleNotFound ? 3
           : result.error() == OsError::ProcNotFound ? 4
                                                     : 5;
  }
  return *result == 0 ? 0 : 5;
}

}  // namespace zeb::sim
