// The definition file as an author may write it: read, indexed, deciphered
// when it says so, and both settings passes.
#include "definition/cipher.h"
#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "fuzz_computer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::FuzzComputer setup;
  setup.computer.AddFile(setup.SetupFolder() + "\\ZEBset.dat", zeb::fuzz::Bytes(data, size));
  setup.Survive([&] {
    zeb::ReadDefinitionFile(setup.run);
    zeb::IndexSections(setup.run);
    zeb::ParseSettings(setup.run, false);
    zeb::ParseSettings(setup.run, true);
  });
  return 0;
}
