#include "apps/zebsim/computer_dump.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/computer.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {
namespace {

namespace fs = std::filesystem;

void WriteHostFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// "C:\Program Files\App\" -> FOLDER/drive_c/Program Files/App
fs::path HostPathOf(const fs::path& driveC, const std::string& windowsPath) {
  fs::path host = driveC;
  std::istringstream parts(windowsPath.substr(3));
  for (std::string part; std::getline(parts, part, '\\');) {
    if (!part.empty()) host /= part;
  }
  return host;
}

void WriteDriveC(const Computer& computer, const fs::path& driveC) {
  fs::create_directories(driveC);
  std::istringstream lines(computer.DescribeFiles());
  for (std::string line; std::getline(lines, line);) {
    // "ATTRS SIZE C:\path[\]  [version a.b.c.d]"
    std::size_t at = line.find(" C:\\");
    if (at == std::string::npos) continue;
    std::string path = line.substr(at + 1);
    if (std::size_t version = path.find("  version "); version != std::string::npos) {
      path.erase(version);
    }
    if (path.ends_with('\\')) {
      fs::create_directories(HostPathOf(driveC, path));
    } else if (auto contents = computer.FileContents(path)) {
      fs::path host = HostPathOf(driveC, path);
      fs::create_directories(host.parent_path());
      WriteHostFile(host, *contents);
    }
  }
}

std::string FolderList(const Computer& computer) {
  const FolderLayout& layout = computer.folders();
  std::vector<std::pair<std::string, std::string>> folders = {
      {"Windows", layout.windows},
      {"System", layout.system},
      {"SysWOW64", layout.systemWow64},
      {"ProgramFiles", layout.programFiles},
      {"ProgramFilesX86", layout.programFilesX86},
      {"UserProfile", layout.userProfile},
      {"Public", layout.publicProfile},
      {"Temp", layout.temp},
  };
  for (auto [name, csidl] :
       {std::pair{"AppData", csidl::AppData}, std::pair{"LocalAppData", csidl::LocalAppData},
        std::pair{"ProgramData", csidl::CommonAppData}}) {
    folders.emplace_back(name, SpecialFolderOf(computer.profile(), layout, csidl).value_or(""));
  }
  std::string out;
  for (const auto& [name, path] : folders) {
    if (!path.empty()) out += name + "=" + path + "\n";
  }
  return out;
}

}  // namespace

void WriteComputerDump(const Computer& computer, const fs::path& folder) {
  fs::remove_all(folder);
  WriteDriveC(computer, folder / "drive_c");
  WriteHostFile(folder / "registry.reg", computer.ExportRegistry());
  WriteHostFile(folder / "folders.txt", FolderList(computer));
}

}  // namespace zeb::sim
