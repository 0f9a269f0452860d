// Where a Windows version keeps its folders: the Windows, System and
// temporary folders, Program Files, and the user profiles.
//
//   95, 98, ME    C:\WINDOWS, C:\WINDOWS\SYSTEM, C:\WINDOWS\TEMP; the user's
//                 folders in C:\WINDOWS (no profiles), C:\My Documents
//   NT 4          C:\WINNT, C:\WINNT\system32, C:\TEMP, C:\WINNT\Profiles\<user>
//   2000          C:\WINNT, C:\Documents and Settings\<user>
//   XP, 2003      C:\WINDOWS, C:\Documents and Settings\<user>
//   Vista, 2008, 7  C:\Windows, C:\Users\<user>, C:\ProgramData, C:\Users\Public
//   64-bit        C:\...\SysWOW64 and C:\Program Files (x86) besides the above
#pragma once

#include <string>

#include "platform/sim/profile.h"

namespace zeb::sim {

struct FolderLayout {
  std::string windows;
  std::string system;           // the native System folder
  std::string systemWow64;      // the 32-bit System folder; empty on 32-bit Windows
  std::string temp;             // the user's temporary folder (long form)
  std::string programFiles;     // the native Program Files folder
  std::string commonFiles;      // its Common Files
  std::string programFilesX86;  // 64-bit Windows only, else empty
  std::string commonFilesX86;
  std::string profilesRoot;     // "C:\Documents and Settings"; empty on 95, 98, ME
  std::string userProfile;      // the user's profile; the Windows folder on 95, 98, ME
  std::string allUsersProfile;  // empty on 95, 98, ME
  std::string publicProfile;    // Vista and later: C:\Users\Public
  std::string myDocuments;      // the user's documents folder
};

FolderLayout FolderLayoutOf(const Profile& profile);

}  // namespace zeb::sim
