// The upgrade's list of saved files, as the restore step reads it back.
#include "engine/upgrade_files.h"
#include "fuzz_computer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::FuzzComputer setup;
  const std::string folder = setup.run.state.facts.TempFolder + "\\ZEBUpgradeTemp";
  setup.computer.AddFile(folder + "\\upgfilelist.dat", zeb::fuzz::Bytes(data, size));
  setup.computer.AddFile(folder + "\\1.dat", "saved");
  setup.computer.AddFolder("C:\\Program Files\\App");
  setup.run.destination.ProgramPath = "C:\\Program Files\\App";
  setup.Survive([&] { zeb::RestoreUpgradeFiles(setup.run, folder); });
  return 0;
}
