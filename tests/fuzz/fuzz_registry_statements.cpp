// Registry statements as the <REGISTRY> section and the uninstall files
// hold them, one per line.
#include "definition/registry_grammar.h"
#include "fuzz_computer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = zeb::fuzz::Bytes(data, size);
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    (void)zeb::ReadRegistryLine(std::string(bytes.substr(start, end - start)));
    start = end + 1;
  }
  return 0;
}
