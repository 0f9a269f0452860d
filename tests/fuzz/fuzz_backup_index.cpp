// The overwrite backups' index, as the roll-back and the uninstaller read it
// to put replaced files back.
#include "engine/undo_backups.h"
#include "fuzz_computer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::FuzzComputer setup;
  const std::string program = "C:\\Program Files\\App";
  const std::string backups = program + "\\OverwriteFileBackups\\1";
  setup.computer.AddFile(backups + "\\ovindex.dat", zeb::fuzz::Bytes(data, size));
  setup.computer.AddFile(backups + "\\1.dat", "kept");
  setup.run.destination.ProgramPath = program;
  setup.Survive([&] {
    (void)zeb::RestoreOverwrittenFiles(setup.run, program, 1, {.needWritableIndex = true});
  });
  return 0;
}
