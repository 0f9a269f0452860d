// SHA-256 (FIPS 180-4), our own: the updater runs on Windows that has no
// SHA-256 in its cryptographic services (before XP SP3), and it checks every
// download against the hash the setup package gives before it runs it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeb::updater {

class Sha256 {
 public:
  Sha256();
  void Add(std::string_view bytes);
  // The digest; the object is spent afterwards.
  std::array<std::uint8_t, 32> Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

// The digest as 64 lower-case hexadecimal digits.
std::string HexDigest(const std::array<std::uint8_t, 32>& digest);

// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// True when the text is 64 hexadecimal digits (either case).
bool IsSha256Text(std::string_view text);

// The same hash, ignoring the case of the digits.
bool SameSha256(std::string_view a, std::string_view b);

}  // namespace zeb::updater
