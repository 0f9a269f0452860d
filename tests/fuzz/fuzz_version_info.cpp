// Version resources: a program's bytes, as the version rules read them, and
// a version block alone.
#include "fuzz_computer.h"
#include "platform/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = zeb::fuzz::Bytes(data, size);
  (void)zeb::platform::ReadVersionInfoFromImage(bytes);
  (void)zeb::platform::DecodeVersionBlock(bytes);
  return 0;
}
