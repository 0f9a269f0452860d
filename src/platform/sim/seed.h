// The contents a simulated computer starts with: the folders and system
// files of its Windows version, and the registry values Windows has there.
#pragma once

#include "platform/files.h"
#include "platform/sim/file_store.h"
#include "platform/sim/folder_layout.h"
#include "platform/sim/profile.h"
#include "platform/sim/registry_store.h"

namespace zeb::sim {

// Drives and shares of the profile, then the Windows, System, Program
// Files and profile folders, every special folder of the version, and the
// system programs and libraries (notepad, regsvr32, rundll32, kernel32, ...)
// with version information. Files take no space from the free space the
// profile gives.
void SeedFiles(FileStore& store, const Profile& profile, const FolderLayout& layout,
               platform::FileTime now);

// HKLM: CurrentVersion with ProgramFilesDir and CommonFilesDir (both views
// on 64-bit Windows), Windows NT\CurrentVersion, the processor keys, the
// file associations of a few document types and protocols, the language and
// code page; HKCU: Control Panel\International with the user's formats, Run
// and RunOnce, the shell folders; HKU\.DEFAULT with the system's locale.
void SeedRegistry(RegistryStore& store, const Profile& profile, const FolderLayout& layout);

}  // namespace zeb::sim
