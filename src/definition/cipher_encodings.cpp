#include "definition/cipher_encodings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zeb {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr char kFill = '=';

// The 6-bit value of each Base64 character; -1 for every other byte.
constexpr std::array<std::int8_t, 256> MakeBase64Values() {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
    values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::int8_t>(i);
  }
  return values;
}
constexpr std::array<std::int8_t, 256> kBase64Values = MakeBase64Values();

int Base64Value(char c) { return kBase64Values[static_cast<unsigned char>(c)]; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view TrimmedOfBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group <<= 8;
      if (k < count) group |= static_cast<unsigned char>(bytes[i + k]);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      text += k <= count ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : kFill;
    }
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text, bool removeInvalid) {
  std::string kept;
  for (char c : TrimmedOfBlanks(text)) {
    bool valid = Base64Value(c) >= 0 || c == kFill;
    if (valid) {
      kept += c;
    } else if (!removeInvalid) {
      return std::nullopt;
    }
  }
  if (kept.size() % 4 != 0) return std::nullopt;

  std::size_t fills = 0;
  while (fills < kept.size() && kept[kept.size() - 1 - fills] == kFill) ++fills;
  if (fills > 2 || kept.find(kFill) < kept.size() - fills) return std::nullopt;

  std::string bytes;
  bytes.reserve(kept.size() / 4 * 3);
  for (std::size_t i = 0; i < kept.size(); i += 4) {
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int value = Base64Value(kept[i + k]);
      group = (group << 6) | static_cast<std::uint32_t>(value < 0 ? 0 : value);
    }
    for (int shift : {16, 8, 0}) bytes += static_cast<char>((group >> shift) & 0xFF);
  }
  bytes.resize(bytes.size() - fills);
  return bytes;
}

std::string EncodeHex(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char byte : bytes) {
    auto value = static_cast<unsigned char>(byte);
    text += kHexDigits[value >> 4];
    text += kHexDigits[value & 0x0F];
  }
  return text;
}

std::optional<std::string> DecodeHex(std::string_view text, bool removeInvalid) {
  std::string digits;
  for (char c : text) {
    if (HexValue(c) >= 0) {
      digits += c;
    } else if (!removeInvalid) {
      return std::nullopt;
    }
  }
  if (digits.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(digits.size() / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1]));
  }
  return bytes;
}

}  // namespace zeb
