#include "platform/sim/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace zeb::sim {
namespace {

// One iconv conversion descriptor, closed at the end of the scope.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts `input`; at a sequence that cannot be converted, `skip` tells
  // how many input bytes to pass over, and "?" is written in their place.
  template <class Skip>
  std::string Convert(std::string_view input, Skip skip) {
    std::string out;
    std::string in(input);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (result != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
      std::size_t n = std::min(inLeft, skip(std::string_view(inPtr, inLeft)));
      out += '?';
      inPtr += n;
      inLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::size_t Utf8SequenceLength(std::string_view text) {
  auto lead = static_cast<unsigned char>(text.front());
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string CodePageName(std::uint32_t codePage) { return "CP" + std::to_string(codePage); }

// Without a converter for the code page, ASCII passes and the rest is "?".
std::string AsciiOnly(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return out;
}

// Every ANSI code page of Windows holds ASCII as it is.
bool IsAsciiText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi, std::uint32_t codePage) {
  if (IsAsciiText(ansi)) return std::string(ansi);
  Converter converter("UTF-8", CodePageName(codePage));
  if (!converter.ok()) return AsciiOnly(ansi);
  return converter.Convert(ansi, [](std::string_view) -> std::size_t { return 1; });
}

std::string Utf8ToAnsi(std::string_view utf8, std::uint32_t codePage) {
  if (IsAsciiText(utf8)) return std::string(utf8);
  Converter converter(CodePageName(codePage), "UTF-8");
  if (!converter.ok()) return AsciiOnly(utf8);
  return converter.Convert(utf8, Utf8SequenceLength);
}

}  // namespace zeb::sim
