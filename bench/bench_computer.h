// The simulated computer the benchmarks run on: Windows XP with the
// program's string table, the setup program in place and its folder current.
#pragma once

#include <string>

#include "core/run.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"

namespace zeb::bench {

// Puts the setup program on the computer and returns its folder.
inline std::string PlaceSetupProgram(sim::Computer& computer) {
  resources::LoadStringTable(computer);
  const std::string exe = computer.profile().executablePath;
  const std::string setupFolder = exe.substr(0, exe.find_last_of('\\'));
  computer.AddFile(exe);
  (void)computer.files().SetCurrentFolder(setupFolder);
  return setupFolder;
}

// What start-up would have recorded before the settings are read: English,
// the setup folder and the temporary folder (made here).
inline void PrepareRunState(sim::Computer& computer, Run& run, const std::string& setupFolder) {
  run.state.LanguageBase = 100;
  run.state.SetupFolder = setupFolder;
  run.state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
  computer.AddFolder(run.state.facts.TempFolder);
}

}  // namespace zeb::bench
