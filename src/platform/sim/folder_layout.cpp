#include "platform/sim/folder_layout.h"

namespace zeb::sim {

FolderLayout FolderLayoutOf(const Profile& profile) {
  FolderLayout f;
  const std::string& user = profile.userName;
  switch (profile.version) {
    case WindowsVersion::Windows95:
    case WindowsVersion::Windows98:
    case WindowsVersion::Windows98SE:
    case WindowsVersion::WindowsME:
      f.windows = "C:\\WINDOWS";
      f.system = "C:\\WINDOWS\\SYSTEM";
      f.temp = "C:\\WINDOWS\\TEMP";
      f.userProfile = f.windows;
      f.myDocuments = "C:\\My Documents";
      break;
    case WindowsVersion::WindowsNT4:
      f.windows = "C:\\WINNT";
      f.system = "C:\\WINNT\\system32";
      f.temp = "C:\\TEMP";
      f.profilesRoot = "C:\\WINNT\\Profiles";
      f.userProfile = f.profilesRoot + "\\" + user;
      f.allUsersProfile = f.profilesRoot + "\\All Users";
      f.myDocuments = f.userProfile + "\\Personal";
      break;
    case WindowsVersion::Windows2000:
    case WindowsVersion::WindowsXP:
    case WindowsVersion::WindowsXPx64:
    case WindowsVersion::Server2003:
      f.windows = profile.version == WindowsVersion::Windows2000 ? "C:\\WINNT" : "C:\\WINDOWS";
      f.system = f.windows + "\\system32";
      f.profilesRoot = "C:\\Documents and Settings";
      f.userProfile = f.profilesRoot + "\\" + user;
      f.allUsersProfile = f.profilesRoot + "\\All Users";
      f.temp = f.userProfile + "\\Local Settings\\Temp";
      f.myDocuments = f.userProfile + "\\My Documents";
      break;
    case WindowsVersion::Vista:
    case WindowsVersion::Server2008:
    case WindowsVersion::Windows7:
      f.windows = "C:\\Windows";
      f.system = f.windows + "\\system32";
      f.profilesRoot = "C:\\Users";
      f.userProfile = f.profilesRoot + "\\" + user;
      f.allUsersProfile = "C:\\ProgramData";
      f.publicProfile = f.profilesRoot + "\\Public";
      f.temp = f.userProfile + "\\AppData\\Local\\Temp";
      f.myDocuments = f.userProfile + "\\Documents";
      break;
  }
  f.programFiles = "C:\\Program Files";
  f.commonFiles = f.programFiles + "\\Common Files";
  if (profile.is64Bit) {
    f.systemWow64 = f.windows + "\\SysWOW64";
    f.programFilesX86 = "C:\\Program Files (x86)";
    f.commonFilesX86 = f.programFilesX86 + "\\Common Files";
  }
  return f;
}

}  // namespace zeb::sim
