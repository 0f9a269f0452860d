#include "definition/cipher_lines.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "definition/cipher_encodings.h"

#ifndef ZEB_CIPHER_PASSPHRASE
#error "ZEB_CIPHER_PASSPHRASE must be defined by the build"
#endif

namespace zeb {
namespace {

// The fixed parameters of the cipher. Files enciphered with other values
// cannot be deciphered, so these never change.
constexpr std::uint64_t kSeedPasses = 3;  // walks of the pass phrase in the key schedule
constexpr int kDataPasses = 2;            // XOR passes over every line
// Shapes the numbers mixed into the accumulator. Its short binary fraction
// keeps 1 + K x r exact in double precision (see NearestPower).
constexpr double kExponentFactor = 2.5;

// The generator is the standard Mersenne Twister, whose output the C++
// standard fixes bit for bit. A value r in [0, 1) is its 32-bit output u
// over 2^32, so every product below with a small whole number is exact.
using Generator = std::mt19937;

std::uint32_t NextOutput(Generator& generator) {
  return static_cast<std::uint32_t>(generator());
}

double ValueOf(std::uint32_t u) { return std::ldexp(static_cast<double>(u), -32); }

// numerator / denominator rounded to the nearest whole number, halves to the
// even neighbour, in integers.
std::uint64_t RoundedQuotient(std::uint64_t numerator, std::uint64_t denominator) {
  std::uint64_t quotient = numerator / denominator;
  std::uint64_t twiceRemainder = 2 * (numerator % denominator);
  if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 == 1)) {
    ++quotient;
  }
  return quotient;
}

// nearest(1000 x r) and nearest(255.49 x r), exactly.
std::uint64_t NearestThousandths(std::uint32_t u) {
  return RoundedQuotient(1000 * std::uint64_t{u}, std::uint64_t{1} << 32);
}
std::uint64_t NearestByteNoise(std::uint32_t u) {
  return RoundedQuotient(25549 * std::uint64_t{u}, 100 * (std::uint64_t{1} << 32));
}

// nearest(base ^ (1 + K x r)). The base and the exponent are exact, so the
// power function's own rounding is the only inexact step. The result is
// stored as a double before it is rounded: the x87 unit of the 32-bit build
// would otherwise round its wider intermediate and could land on the other
// side of a half.
std::uint64_t NearestPower(double base, std::uint32_t u) {
  double exponent = 1.0 + kExponentFactor * ValueOf(u);
  volatile double power = std::pow(base, exponent);
  return static_cast<std::uint64_t>(std::nearbyint(power));
}

// The accumulator after the key schedule; it seeds the data passes.
//
// Range: a pass-phrase byte raised to at most 3.5 is below 2^28, so
// (low 30 bits) + p, and its OR with a number below 1024, stay below 2^31:
// the accumulator is a non-negative 32-bit signed number throughout.
std::uint32_t KeySchedule(std::size_t byteCount, std::string_view key) {
  const std::uint64_t steps = (byteCount - 1) + key.size() * kSeedPasses + 1;
  Generator generator(static_cast<std::uint32_t>(steps));
  std::uint64_t accumulator = 0;
  for (std::uint64_t i = 1; i <= steps; ++i) {
    auto keyByte = static_cast<unsigned char>(key[i % key.size()]);
    std::uint64_t p = NearestPower(keyByte, NextOutput(generator));
    std::uint64_t mix = NearestThousandths(NextOutput(generator));
    accumulator = ((accumulator & 0x3FFFFFFF) + p) | mix;
  }
  return static_cast<std::uint32_t>(accumulator);
}

}  // namespace

std::string_view BuiltInPassPhrase() { return ZEB_CIPHER_PASSPHRASE; }

std::string CipherBytes(std::string_view bytes, std::string_view passPhrase) {
  if (bytes.empty()) return {};
  const std::string_view key = passPhrase.empty() ? std::string_view("\0", 1) : passPhrase;

  std::uint32_t accumulator = KeySchedule(bytes.size(), key);
  Generator generator(accumulator);

  // Range: the accumulator starts below 2^31; halving it and adding less
  // than 255^3.5 (below 2^28) keeps it there, and non-negative, so the
  // halving needs no rounding rule.
  std::string out(bytes);
  for (int pass = 0; pass < kDataPasses; ++pass) {
    for (char& byte : out) {
      auto noise = NearestByteNoise(NextOutput(generator));
      byte = static_cast<char>((accumulator & 0xFF) ^ noise ^ static_cast<unsigned char>(byte));
      std::uint32_t u1 = NextOutput(generator);
      std::uint32_t u2 = NextOutput(generator);
      accumulator = accumulator / 2 + static_cast<std::uint32_t>(NearestPower(255 * ValueOf(u1), u2));
    }
  }
  return out;
}

std::optional<std::string> CipherLine(std::string_view text, CipherForm input,
                                      CipherForm output, std::string_view passPhrase,
                                      bool removeInvalid) {
  if (text.empty()) return std::string();

  std::optional<std::string> bytes;
  switch (input) {
    case CipherForm::Plain: bytes = std::string(text); break;
    case CipherForm::Hexadecimal: bytes = DecodeHex(text, removeInvalid); break;
    case CipherForm::Base64: bytes = DecodeBase64(text, removeInvalid); break;
  }
  if (!bytes) return std::nullopt;

  std::string result = CipherBytes(*bytes, passPhrase);
  switch (output) {
    case CipherForm::Plain: return result;
    case CipherForm::Hexadecimal: return EncodeHex(result);
    case CipherForm::Base64: return EncodeBase64(result);
  }
  return std::nullopt;
}

std::string EncipherLine(std::string_view plainBytes, std::string_view passPhrase) {
  return *CipherLine(plainBytes, CipherForm::Plain, CipherForm::Base64, passPhrase);
}

std::optional<std::string> DecipherLine(std::string_view encipheredLine,
                                        std::string_view passPhrase) {
  return CipherLine(encipheredLine, CipherForm::Base64, CipherForm::Plain, passPhrase);
}

}  // namespace zeb
