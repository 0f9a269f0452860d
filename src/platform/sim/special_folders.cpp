#include "platform/sim/special_folders.h"

namespace zeb::sim {
namespace {

using Folder = std::optional<std::string>;

Folder Windows9x(const Profile& profile, const FolderLayout& f, int id) {
  const bool me = profile.version == WindowsVersion::WindowsME;
  const bool shell471 = profile.version != WindowsVersion::Windows95;
  const std::string& w = f.windows;
  switch (id) {
    case csidl::Desktop:
    case csidl::DesktopDirectory:
      return w + "\\Desktop";
    case csidl::StartMenu:
      return w + "\\Start Menu";
    case csidl::Programs:
      return w + "\\Start Menu\\Programs";
    case csidl::Startup:
      return w + "\\Start Menu\\Programs\\StartUp";
    case csidl::Personal:
      return f.myDocuments;
    case csidl::Favorites:
      return w + "\\Favorites";
    case csidl::Recent:
      return w + "\\Recent";
    case csidl::SendTo:
      return w + "\\SendTo";
    case csidl::NetHood:
      return w + "\\NetHood";
    case csidl::PrintHood:
      return w + "\\PrintHood";
    case csidl::Fonts:
      return w + "\\Fonts";
    case csidl::Templates:
      return w + "\\ShellNew";
    case csidl::AppData:
      if (shell471) return w + "\\Application Data";
      break;
    case csidl::InternetCache:
      if (shell471) return w + "\\Temporary Internet Files";
      break;
    case csidl::Cookies:
      if (shell471) return w + "\\Cookies";
      break;
    case csidl::History:
      if (shell471) return w + "\\History";
      break;
    case csidl::Windows:
      if (me) return w;
      break;
    case csidl::System:
    case csidl::SystemX86:
      if (me) return f.system;
      break;
    case csidl::ProgramFiles:
    case csidl::ProgramFilesX86:
      if (me) return f.programFiles;
      break;
    case csidl::MyPictures:
      if (me) return f.myDocuments + "\\My Pictures";
      break;
    case csidl::MyMusic:
      if (me) return f.myDocuments + "\\My Music";
      break;
    default:
      break;
  }
  return std::nullopt;
}

Folder WindowsNt4(const FolderLayout& f, int id) {
  const std::string& p = f.userProfile;
  const std::string& a = f.allUsersProfile;
  switch (id) {
    case csidl::Desktop:
    case csidl::DesktopDirectory:
      return p + "\\Desktop";
    case csidl::StartMenu:
      return p + "\\Start Menu";
    case csidl::Programs:
      return p + "\\Start Menu\\Programs";
    case csidl::Startup:
      return p + "\\Start Menu\\Programs\\Startup";
    case csidl::Personal:
      return f.myDocuments;
    case csidl::Favorites:
      return p + "\\Favorites";
    case csidl::Recent:
      return p + "\\Recent";
    case csidl::SendTo:
      return p + "\\SendTo";
    case csidl::NetHood:
      return p + "\\NetHood";
    case csidl::PrintHood:
      return p + "\\PrintHood";
    case csidl::Fonts:
      return f.windows + "\\Fonts";
    case csidl::Templates:
      return f.windows + "\\ShellNew";
    case csidl::AppData:
      return p + "\\Application Data";
    case csidl::InternetCache:
      return p + "\\Temporary Internet Files";
    case csidl::Cookies:
      return p + "\\Cookies";
    case csidl::History:
      return p + "\\History";
    case csidl::CommonStartMenu:
      return a + "\\Start Menu";
    case csidl::CommonPrograms:
      return a + "\\Start Menu\\Programs";
    case csidl::CommonStartup:
      return a + "\\Start Menu\\Programs\\Startup";
    case csidl::CommonDesktopDirectory:
      return a + "\\Desktop";
    default:
      return std::nullopt;
  }
}

// Windows 2000, XP, XP x64 and Server 2003.
Folder WindowsNt5(const Profile& profile, const FolderLayout& f, int id) {
  const std::string& p = f.userProfile;
  const std::string& a = f.allUsersProfile;
  const std::string startMenu = p + "\\Start Menu";
  const std::string commonStartMenu = a + "\\Start Menu";
  switch (id) {
    case csidl::Desktop:
    case csidl::DesktopDirectory:
      return p + "\\Desktop";
    case csidl::StartMenu:
      return startMenu;
    case csidl::Programs:
      return startMenu + "\\Programs";
    case csidl::Startup:
      return startMenu + "\\Programs\\Startup";
    case csidl::AdminTools:
      return startMenu + "\\Programs\\Administrative Tools";
    case csidl::Personal:
      return f.myDocuments;
    case csidl::MyPictures:
      return f.myDocuments + "\\My Pictures";
    case csidl::MyMusic:
      if (profile.version != WindowsVersion::Windows2000) return f.myDocuments + "\\My Music";
      return std::nullopt;
    case csidl::Favorites:
      return p + "\\Favorites";
    case csidl::Recent:
      return p + "\\Recent";
    case csidl::SendTo:
      return p + "\\SendTo";
    case csidl::NetHood:
      return p + "\\NetHood";
    case csidl::PrintHood:
      return p + "\\PrintHood";
    case csidl::Templates:
      return p + "\\Templates";
    case csidl::AppData:
      return p + "\\Application Data";
    case csidl::LocalAppData:
      return p + "\\Local Settings\\Application Data";
    case csidl::InternetCache:
      return p + "\\Local Settings\\Temporary Internet Files";
    case csidl::Cookies:
      return p + "\\Cookies";
    case csidl::History:
      return p + "\\Local Settings\\History";
    case csidl::Profile:
      return p;
    case csidl::CommonStartMenu:
      return commonStartMenu;
    case csidl::CommonPrograms:
      return commonStartMenu + "\\Programs";
    case csidl::CommonStartup:
      return commonStartMenu + "\\Programs\\Startup";
    case csidl::CommonAdminTools:
      return commonStartMenu + "\\Programs\\Administrative Tools";
    case csidl::CommonDesktopDirectory:
      return a + "\\Desktop";
    case csidl::CommonFavorites:
      return a + "\\Favorites";
    case csidl::CommonAppData:
      return a + "\\Application Data";
    case csidl::CommonTemplates:
      return a + "\\Templates";
    case csidl::CommonDocuments:
      return a + "\\Documents";
    default:
      return std::nullopt;
  }
}

// Windows Vista, Server 2008 and 7.
Folder WindowsNt6(const FolderLayout& f, int id) {
  const std::string& p = f.userProfile;
  const std::string roaming = p + "\\AppData\\Roaming";
  const std::string local = p + "\\AppData\\Local";
  const std::string shell = roaming + "\\Microsoft\\Windows";
  const std::string commonShell = f.allUsersProfile + "\\Microsoft\\Windows";
  switch (id) {
    case csidl::Desktop:
    case csidl::DesktopDirectory:
      return p + "\\Desktop";
    case csidl::StartMenu:
      return shell + "\\Start Menu";
    case csidl::Programs:
      return shell + "\\Start Menu\\Programs";
    case csidl::Startup:
      return shell + "\\Start Menu\\Programs\\Startup";
    case csidl::AdminTools:
      return shell + "\\Start Menu\\Programs\\Administrative Tools";
    case csidl::Personal:
      return f.myDocuments;
    case csidl::MyPictures:
      return p + "\\Pictures";
    case csidl::MyMusic:
      return p + "\\Music";
    case csidl::Favorites:
    case csidl::CommonFavorites:
      return p + "\\Favorites";
    case csidl::Recent:
      return shell + "\\Recent";
    case csidl::SendTo:
      return shell + "\\SendTo";
    case csidl::NetHood:
      return shell + "\\Network Shortcuts";
    case csidl::PrintHood:
      return shell + "\\Printer Shortcuts";
    case csidl::Templates:
      return shell + "\\Templates";
    case csidl::Cookies:
      return shell + "\\Cookies";
    case csidl::AppData:
      return roaming;
    case csidl::LocalAppData:
      return local;
    case csidl::InternetCache:
      return local + "\\Microsoft\\Windows\\Temporary Internet Files";
    case csidl::History:
      return local + "\\Microsoft\\Windows\\History";
    case csidl::Profile:
      return p;
    case csidl::CommonStartMenu:
      return commonShell + "\\Start Menu";
    case csidl::CommonPrograms:
      return commonShell + "\\Start Menu\\Programs";
    case csidl::CommonStartup:
      return commonShell + "\\Start Menu\\Programs\\Startup";
    case csidl::CommonAdminTools:
      return commonShell + "\\Start Menu\\Programs\\Administrative Tools";
    case csidl::CommonTemplates:
      return commonShell + "\\Templates";
    case csidl::CommonAppData:
      return f.allUsersProfile;
    case csidl::CommonDesktopDirectory:
      return f.publicProfile + "\\Desktop";
    case csidl::CommonDocuments:
      return f.publicProfile + "\\Documents";
    default:
      return std::nullopt;
  }
}

// The folders every NT 5 and later shell answers alike.
Folder SystemFolders(const Profile& profile, const FolderLayout& f, int id) {
  const bool wow64 = profile.is64Bit;
  switch (id) {
    case csidl::Windows:
      return f.windows;
    case csidl::Fonts:
      return f.windows + "\\Fonts";
    case csidl::System:
      return f.system;
    case csidl::SystemX86:
      return wow64 ? f.systemWow64 : f.system;
    case csidl::ProgramFiles:
    case csidl::ProgramFilesX86:
      return wow64 ? f.programFilesX86 : f.programFiles;
    case csidl::ProgramFilesCommon:
    case csidl::ProgramFilesCommonX86:
      return wow64 ? f.commonFilesX86 : f.commonFiles;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> SpecialFolderOf(const Profile& profile, const FolderLayout& layout,
                                           int id) {
  switch (profile.version) {
    case WindowsVersion::Windows95:
    case WindowsVersion::Windows98:
    case WindowsVersion::Windows98SE:
    case WindowsVersion::WindowsME:
      return Windows9x(profile, layout, id);
    case WindowsVersion::WindowsNT4:
      return WindowsNt4(layout, id);
    case WindowsVersion::Windows2000:
    case WindowsVersion::WindowsXP:
    case WindowsVersion::WindowsXPx64:
    case WindowsVersion::Server2003:
      if (auto folder = SystemFolders(profile, layout, id)) return folder;
      return WindowsNt5(profile, layout, id);
    case WindowsVersion::Vista:
    case WindowsVersion::Server2008:
    case WindowsVersion::Windows7:
      if (auto folder = SystemFolders(profile, layout, id)) return folder;
      return WindowsNt6(layout, id);
  }
  return std::nullopt;
}

const std::vector<int>& KnownSpecialFolders() {
  static const std::vector<int> kAll = {csidl::Desktop,
                                        csidl::Programs,
                                        csidl::Personal,
                                        csidl::Favorites,
                                        csidl::Startup,
                                        csidl::Recent,
                                        csidl::SendTo,
                                        csidl::StartMenu,
                                        csidl::MyMusic,
                                        csidl::DesktopDirectory,
                                        csidl::NetHood,
                                        csidl::Fonts,
                                        csidl::Templates,
                                        csidl::CommonStartMenu,
                                        csidl::CommonPrograms,
                                        csidl::CommonStartup,
                                        csidl::CommonDesktopDirectory,
                                        csidl::AppData,
                                        csidl::PrintHood,
                                        csidl::LocalAppData,
                                        csidl::CommonFavorites,
                                        csidl::InternetCache,
                                        csidl::Cookies,
                                        csidl::History,
                                        csidl::CommonAppData,
                                        csidl::Windows,
                                        csidl::System,
                                        csidl::ProgramFiles,
                                        csidl::MyPictures,
                                        csidl::Profile,
                                        csidl::SystemX86,
                                        csidl::ProgramFilesX86,
                                        csidl::ProgramFilesCommon,
                                        csidl::ProgramFilesCommonX86,
                                        csidl::CommonTemplates,
                                        csidl::CommonDocuments,
                                        csidl::CommonAdminTools,
                                        csidl::AdminTools};
  return kAll;
}

}  // namespace zeb::sim
