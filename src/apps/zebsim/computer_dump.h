// The simulated computer written out to a host folder, so that tools made
// for a real Windows drive read it the same way:
//
//   FOLDER/drive_c/...     drive C's folders and files with their contents
//                          (a shortcut as its readable text)
//   FOLDER/registry.reg    the whole registry as a .reg text
//   FOLDER/folders.txt     NAME=PATH for the computer's special folders
//                          (Windows, System, ProgramFiles, AppData, ...)
#pragma once

#include <filesystem>

namespace zeb::sim {

class Computer;

// Replaces whatever the folder held.
void WriteComputerDump(const Computer& computer, const std::filesystem::path& folder);

}  // namespace zeb::sim
