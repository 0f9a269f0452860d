// A line of an enciphered definition file, deciphered with the built-in
// pass phrase and with a pass phrase taken from the input.
#include "definition/cipher_lines.h"
#include "fuzz_computer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = zeb::fuzz::Bytes(data, size);
  (void)zeb::DecipherLine(bytes, zeb::BuiltInPassPhrase());
  const std::size_t split = bytes.find('\n');
  if (split != std::string_view::npos) {
    (void)zeb::DecipherLine(bytes.substr(split + 1), bytes.substr(0, split));
  }
  return 0;
}
