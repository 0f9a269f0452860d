// The uninstall definition file as the uninstaller reads it back.
#include "fuzz_computer.h"
#include "uninstaller/uninstall_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::FuzzComputer setup;
  const std::string path = "C:\\Program Files\\App\\ZEBun.dat";
  setup.computer.AddFile(path, zeb::fuzz::Bytes(data, size));
  setup.Survive([&] { (void)zeb::uninstaller::ReadUninstallDefinition(setup.run, path); });
  return 0;
}
