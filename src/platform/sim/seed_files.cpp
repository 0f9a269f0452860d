#include <cctype>
#include <string>
#include <vector>

#include "platform/sim/paths.h"
#include "platform/sim/seed.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {
namespace {

namespace attr = platform::attributes;

class Seeder {
 public:
  Seeder(FileStore& store, platform::FileTime now) : store_(store), now_(now) {}

  FileNode* Folder(const std::string& path, std::uint32_t extra = 0) {
    if (path.empty()) return nullptr;
    auto ref = ParsePath(path, {});
    if (!ref || store_.FindVolume(ref->volume) == nullptr) return nullptr;
    FileNode& folder = store_.EnsureFolder(*ref, now_);
    folder.attributes |= extra;
    return &folder;
  }

  FileNode* File(const std::string& path, const std::string& bytes) {
    auto ref = ParsePath(path, {});
    if (!ref || store_.FindVolume(ref->volume) == nullptr) return nullptr;
    return &store_.PutFile(*ref, bytes, now_);
  }

 private:
  FileStore& store_;
  platform::FileTime now_;
};

Volume VolumeOf(const DriveSpec& drive) {
  Volume volume;
  volume.root =
      std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive.letter)))) +
      ":";
  volume.type = drive.type;
  volume.totalBytes = drive.totalBytes;
  volume.freeBytes = drive.freeBytes;
  volume.readOnly = drive.readOnly;
  volume.mediaPresent = drive.mediaPresent;
  volume.label = drive.label;
  volume.fileSystem = drive.fileSystem;
  volume.serialNumber = drive.serialNumber;
  return volume;
}

Volume VolumeOf(const NetworkShareSpec& share) {
  Volume volume;
  volume.root = "\\\\" + share.server + "\\" + share.share;
  volume.type = platform::DriveType::Remote;
  volume.totalBytes = share.totalBytes;
  volume.freeBytes = share.freeBytes;
  volume.readOnly = share.readOnly;
  volume.fileSystem = "NTFS";
  return volume;
}

platform::VersionInfo SystemFileVersion(const Profile& profile, const std::string& name) {
  platform::OsVersion os = OsVersionOf(profile);
  platform::VersionInfo info;
  info.hasFixedInfo = true;
  info.fileVersionMS = (os.major << 16) | os.minor;
  info.fileVersionLS = os.build << 16;
  info.productVersionMS = info.fileVersionMS;
  info.productVersionLS = info.fileVersionLS;
  info.fileOS = 0x40004;  // VOS_NT_WINDOWS32
  info.fileType = name.ends_with(".dll") || name.ends_with(".DLL") ? 2 : 1;
  info.translations = {0x040904B0};
  std::string version = std::to_string(os.major) + "." + std::to_string(os.minor) + "." +
                        std::to_string(os.build) + ".0";
  info.strings = {{"040904B0", "CompanyName", "Microsoft Corporation"},
                  {"040904B0", "FileDescription", name},
                  {"040904B0", "FileVersion", version},
                  {"040904B0", "ProductName", "Microsoft Windows Operating System"},
                  {"040904B0", "ProductVersion", version}};
  return info;
}

std::string ProgramBytes(const std::string& name) {
  return "MZ" + std::string(62, '\0') + "simulated " + name;
}

}  // namespace

void SeedFiles(FileStore& store, const Profile& profile, const FolderLayout& layout,
               platform::FileTime now) {
  for (const DriveSpec& drive : profile.drives) store.AddVolume(VolumeOf(drive));
  for (const NetworkShareSpec& share : profile.networkShares) store.AddVolume(VolumeOf(share));

  Seeder seed(store, now);
  const bool nt = IsNt(profile);
  const bool nt6 = !layout.publicProfile.empty();

  // In the order Windows creates them, which decides the short names
  // (Program Files is PROGRA~1, Program Files (x86) PROGRA~2).
  seed.Folder(layout.windows);
  seed.Folder(layout.system);
  seed.Folder(layout.systemWow64);
  seed.Folder(layout.windows + (nt ? "\\Temp" : "\\TEMP"));
  seed.Folder(layout.windows + (nt ? "\\inf" : "\\INF"), attr::Hidden);
  seed.Folder(layout.windows + "\\Fonts", attr::System);
  seed.Folder(layout.programFiles);
  seed.Folder(layout.programFilesX86);
  if (nt6) seed.Folder(layout.allUsersProfile, attr::Hidden);
  seed.Folder(layout.profilesRoot);
  seed.Folder(layout.allUsersProfile);
  seed.Folder(layout.userProfile);
  if (nt6) {
    seed.Folder(layout.userProfile + "\\AppData", attr::Hidden);
  } else if (nt && !layout.profilesRoot.empty()) {
    seed.Folder(layout.userProfile + "\\Application Data", attr::Hidden);
    if (profile.version != WindowsVersion::WindowsNT4) {
      seed.Folder(layout.userProfile + "\\Local Settings", attr::Hidden);
      seed.Folder(layout.allUsersProfile + "\\Application Data", attr::Hidden);
    }
  }
  seed.Folder(layout.commonFiles);
  seed.Folder(layout.commonFilesX86);
  seed.Folder(layout.temp);
  seed.Folder(layout.myDocuments);
  seed.Folder(layout.publicProfile);
  for (int id : KnownSpecialFolders()) {
    if (auto folder = SpecialFolderOf(profile, layout, id)) seed.Folder(*folder);
  }

  // System programs and libraries.
  auto systemFile = [&](const std::string& folder, std::string name) {
    if (folder.empty()) return;
    if (!nt) {
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (FileNode* file = seed.File(folder + "\\" + name, ProgramBytes(name))) {
      file->versionInfo = SystemFileVersion(profile, name);
    }
  };
  for (const char* name : {"notepad.exe", "explorer.exe", "regedit.exe"}) {
    systemFile(layout.windows, name);
  }
  if (!nt) {
    systemFile(layout.windows, "rundll32.exe");
    systemFile(layout.windows, "command.com");
  }
  std::vector<std::string> libraries = {"regsvr32.exe", "kernel32.dll", "user32.dll", "shell32.dll",
                                        "msvcrt.dll"};
  if (nt) {
    for (const char* name : {"notepad.exe", "cmd.exe", "rundll32.exe", "ntdll.dll"}) {
      libraries.emplace_back(name);
    }
    if (profile.version != WindowsVersion::WindowsNT4) libraries.emplace_back("psapi.dll");
  }
  for (const std::string& name : libraries) {
    systemFile(layout.system, name);
    systemFile(layout.systemWow64, name);
  }
  for (const std::string& programFiles : {layout.programFiles, layout.programFilesX86}) {
    if (programFiles.empty()) continue;
    seed.Folder(programFiles + "\\Internet Explorer");
    systemFile(programFiles + "\\Internet Explorer", "iexplore.exe");
  }

  // The running program itself.
  std::size_t slash = profile.executablePath.rfind('\\');
  if (slash != std::string::npos) {
    seed.Folder(profile.executablePath.substr(0, slash));
    seed.File(profile.executablePath, ProgramBytes("program"));
  }
}

}  // namespace zeb::sim
