#include "platform/packed_data.h"

#include <cstdint>
#include <limits>

// stb_image's zlib decoder alone (Debian's libstb-dev), kept to this file.
#define STB_IMAGE_STATIC
#define STBI_NO_JPEG
#define STBI_NO_PNG
#define STBI_NO_BMP
#define STBI_NO_PSD
#define STBI_NO_TGA
#define STBI_NO_GIF
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_FAILURE_STRINGS
#define STBI_SUPPORT_ZLIB
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace zeb::platform {
namespace {

constexpr std::size_t kSizeAt = kPackedDataMark.size();
constexpr std::size_t kStreamAt = kSizeAt + 4;
// Nothing the program carries comes near this.
constexpr std::uint32_t kLargestUnpacked = 256u << 20;

// The zlib stream's own check of the unpacked bytes (its last four bytes,
// most significant first); the decoder does not look at it.
std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : bytes) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::uint32_t StoredCheck(std::string_view stream) {
  std::uint32_t check = 0;
  for (char byte : stream.substr(stream.size() - 4)) {
    check = (check << 8) | static_cast<unsigned char>(byte);
  }
  return check;
}

}  // namespace

bool IsPackedData(std::string_view bytes) { return bytes.starts_with(kPackedDataMark); }

std::optional<std::string> UnpackData(std::string_view packed) {
  if (!IsPackedData(packed) || packed.size() < kStreamAt + 6) return std::nullopt;
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    size |= static_cast<std::uint32_t>(static_cast<unsigned char>(packed[kSizeAt + i])) << (8 * i);
  }
  const std::size_t streamSize = packed.size() - kStreamAt;
  if (size > kLargestUnpacked || streamSize > std::numeric_limits<int>::max()) return std::nullopt;
  // One byte more than recorded, so a stream that gives more is noticed.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  const int written =
      stbi_zlib_decode_buffer(bytes.data(), static_cast<int>(bytes.size()),
                              packed.data() + kStreamAt, static_cast<int>(streamSize));
  if (written < 0 || static_cast<std::uint32_t>(written) != size) return std::nullopt;
  bytes.resize(size);
  if (Adler32(bytes) != StoredCheck(packed.substr(kStreamAt))) return std::nullopt;
  return bytes;
}

}  // namespace zeb::platform
