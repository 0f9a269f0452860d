// Special folders by CSIDL number, as SHGetSpecialFolderLocation answers a
// 32-bit program on each Windows version.
//
// Choices, after what the shells of those versions do:
// - Windows 95, 98 and ME have no all-users folders (0x16 to 0x19, 0x1F,
//   0x23, 0x2D, 0x2E, 0x2F): the shell fails and callers fall back to the
//   user's folders. Windows 95 (shell 4.0) also lacks the folders of later
//   shells: application data 0x1A, cookies, history, internet cache. The
//   folders of shell 5.0 (Windows 0x24, System 0x25, Program Files 0x26,
//   My Pictures 0x27, local application data 0x1C, My Music 0x0D, profile
//   0x28) exist on ME and NT 5 and later only; Common Files (0x2B, 0x2C) not
//   on ME. Windows 95 and 98 have no Program Files entry (callers read the
//   registry's ProgramFilesDir instead).
// - NT 4 has the all-users Start menu, Programs, Startup and desktop only.
// - Vista and later: the all-users favorites (0x1F) is the user's own
//   Favorites, as Windows maps it.
// - On 64-bit Windows the 32-bit program sees the x86 Program Files (0x26,
//   0x2A) and Common Files (0x2B, 0x2C), System 0x25 is system32 (redirected
//   by the file system) and 0x29 is SysWOW64.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/folder_layout.h"
#include "platform/sim/profile.h"

namespace zeb::sim {

namespace csidl {
inline constexpr int Desktop = 0x00;
inline constexpr int Programs = 0x02;
inline constexpr int Personal = 0x05;
inline constexpr int Favorites = 0x06;
inline constexpr int Startup = 0x07;
inline constexpr int Recent = 0x08;
inline constexpr int SendTo = 0x09;
inline constexpr int StartMenu = 0x0B;
inline constexpr int MyMusic = 0x0D;
inline constexpr int DesktopDirectory = 0x10;
inline constexpr int NetHood = 0x13;
inline constexpr int Fonts = 0x14;
inline constexpr int Templates = 0x15;
inline constexpr int CommonStartMenu = 0x16;
inline constexpr int CommonPrograms = 0x17;
inline constexpr int CommonStartup = 0x18;
inline constexpr int CommonDesktopDirectory = 0x19;
inline constexpr int AppData = 0x1A;
inline constexpr int PrintHood = 0x1B;
inline constexpr int LocalAppData = 0x1C;
inline constexpr int CommonFavorites = 0x1F;
inline constexpr int InternetCache = 0x20;
inline constexpr int Cookies = 0x21;
inline constexpr int History = 0x22;
inline constexpr int CommonAppData = 0x23;
inline constexpr int Windows = 0x24;
inline constexpr int System = 0x25;
inline constexpr int ProgramFiles = 0x26;
inline constexpr int MyPictures = 0x27;
inline constexpr int Profile = 0x28;
inline constexpr int SystemX86 = 0x29;
inline constexpr int ProgramFilesX86 = 0x2A;
inline constexpr int ProgramFilesCommon = 0x2B;
inline constexpr int ProgramFilesCommonX86 = 0x2C;
inline constexpr int CommonTemplates = 0x2D;
inline constexpr int CommonDocuments = 0x2E;
inline constexpr int CommonAdminTools = 0x2F;
inline constexpr int AdminTools = 0x30;
}  // namespace csidl

// The folder's path, or nothing when the shell of that version knows no
// such folder.
std::optional<std::string> SpecialFolderOf(const Profile& profile, const FolderLayout& layout,
                                           int csidl);

// Every identifier the table answers on some version.
const std::vector<int>& KnownSpecialFolders();

}  // namespace zeb::sim
