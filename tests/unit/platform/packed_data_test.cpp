// Packed data: what the build packs comes out as it was; damaged or
// mis-sized data gives nothing.
#include "platform/packed_data.h"

#include <gtest/gtest.h>

#include <string>

namespace zeb::platform {
namespace {

// "ZEBZ", 39 as the size, and zlib.compress(b"hello hello hello hello, hello world!\r\n", 9).
const std::string kPacked =
    std::string("ZEBZ\x27\0\0\0", 8) + std::string(
                                           "\x78\xda\xcb\x48\xcd\xc9\xc9\x57\xc8\x40\x27\x75"
                                           "\xa0\x9c\xf2\xfc\xa2\x9c\x14\x45\x5e\x2e\x00\x1f"
                                           "\x5d\x0d\x91",
                                           27);

TEST(UnpackData, GivesBackThePackedBytes) {
  ASSERT_TRUE(IsPackedData(kPacked));
  EXPECT_EQ(UnpackData(kPacked), "hello hello hello hello, hello world!\r\n");
}

TEST(UnpackData, RefusesWhatIsNotExactlyThePackedBytes) {
  std::string wrongSize = kPacked;
  wrongSize[4] = '\x26';
  std::string damaged = kPacked;
  damaged[12] = '\x00';
  const std::string cases[] = {
      "MZ\x90\0", "ZEBZ", kPacked.substr(0, 20), wrongSize, damaged,
  };
  for (const std::string& bytes : cases) EXPECT_EQ(UnpackData(bytes), std::nullopt) << bytes.size();
  EXPECT_FALSE(IsPackedData("MZ"));
}

}  // namespace
}  // namespace zeb::platform
