#include "base/text_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zeb::text {
namespace {

// Decodes the code point starting at `i`; `length` receives its byte count.
// Malformed bytes are taken one at a time, as themselves.
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  auto continuation = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0 && continuation(i + 1)) {
    length = 2;
    return (char32_t(b0 & 0x1F) << 6) | (byte(i + 1) & 0x3F);
  }
  if ((b0 & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
    length = 3;
    return (char32_t(b0 & 0x0F) << 12) | (char32_t(byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
  }
  if ((b0 & 0xF8) == 0xF0 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
    length = 4;
    return (char32_t(b0 & 0x07) << 18) | (char32_t(byte(i + 1) & 0x3F) << 12) |
           (char32_t(byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
  }
  length = 1;
  return b0;
}

inline bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

inline bool IsAsciiLetter(char c) { return UpperAscii(c) >= 'A' && UpperAscii(c) <= 'Z'; }

// Where the letter of a text of letters lies that is least common in
// English text; the first of equals.
std::size_t RarestLetter(std::string_view letters) {
  // Each letter's place from A to Z in the order of frequency.
  static constexpr auto kRank = [] {
    constexpr std::string_view kByFrequency = "ETAOINSRHLDCUMFPGWYBVKXJQZ";
    std::array<unsigned char, 26> rank{};
    for (std::size_t n = 0; n < kByFrequency.size(); ++n) {
      rank[static_cast<std::size_t>(kByFrequency[n] - 'A')] = static_cast<unsigned char>(n);
    }
    return rank;
  }();
  std::size_t rarest = 0;
  unsigned char rarestRank = 0;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const unsigned char rank = kRank[static_cast<std::size_t>(UpperAscii(letters[k]) - 'A')];
    if (rank > rarestRank) rarest = k, rarestRank = rank;
  }
  return rarest;
}

inline bool SameAsciiLetter(char a, char b) { return UpperAscii(a) == UpperAscii(b); }

// The upper-case partner of a two-byte letter (U+0080 to U+07FF), when that
// partner is also a two-byte character; otherwise the letter itself.
char32_t UpperTwoByte(char32_t c) {
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // Latin-1
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: mostly even/odd pairs
    bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;                // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

}  // namespace

bool IsAsciiText(std::string_view text) {
  // Eight bytes at a time: none may have its top bit set.
  constexpr std::uint64_t kTopBits = 0x8080808080808080;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    if ((bytes & kTopBits) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), IsAscii);
}

// Upper case keeps every character's length, so positions in the upper-cased
// text are positions in the text.
std::string UpperCase(std::string_view text) {
  std::string out(text);
  if (IsAsciiText(text)) {
    for (char& c : out) c = UpperAscii(c);
    return out;
  }
  for (std::size_t i = 0; i < out.size();) {
    const char ch = out[i];
    if (IsAscii(ch)) {
      if (ch >= 'a' && ch <= 'z') out[i] = UpperAscii(ch);
      ++i;
      continue;
    }
    std::size_t length = 1;
    const char32_t c = DecodeAt(text, i, length);
    if (length == 2) {
      const char32_t upper = UpperTwoByte(c);
      out[i] = static_cast<char>(0xC0 | (upper >> 6));
      out[i + 1] = static_cast<char>(0x80 | (upper & 0x3F));
    }
    i += length;
  }
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Past the first character outside ASCII, the whole texts are compared.
    if (!IsAscii(a[i]) || !IsAscii(b[i])) return UpperCase(a) == UpperCase(b);
    if (!SameAsciiLetter(a[i], b[i])) return false;
  }
  return true;
}

std::size_t FindIgnoringCase(std::string_view haystack, std::string_view needle) {
  // A character outside ASCII never matches one inside, in either case.
  if (std::all_of(needle.begin(), needle.end(), IsAscii)) {
    if (needle.empty()) return 0;
    if (needle.size() > haystack.size()) return std::string_view::npos;
    // Candidates are found with memchr by one character of the needle: its
    // last one that is no letter (a key's colon, a tag's bracket), which has
    // one case and is rare in text; else its rarest letter, in either case.
    std::size_t anchor = needle.size() - 1;
    while (anchor > 0 && IsAsciiLetter(needle[anchor])) --anchor;
    if (IsAsciiLetter(needle[anchor])) anchor = RarestLetter(needle);
    const char upper = UpperAscii(needle[anchor]);
    const char lower = upper >= 'A' && upper <= 'Z' ? static_cast<char>(upper - 'A' + 'a') : upper;
    const std::size_t last = haystack.size() - needle.size();
    const char* const end = haystack.data() + last + anchor + 1;  // past the last candidate
    // The next place of each case at or after the candidate looked at;
    // each is searched for again only once the search has passed it.
    const char* up = nullptr;
    const char* low = lower == upper ? end : nullptr;
    const auto next = [end](const char* start, char c) {
      const auto* found =
          static_cast<const char*>(std::memchr(start, c, static_cast<std::size_t>(end - start)));
      return found == nullptr ? end : found;
    };
    for (std::size_t from = 0; from <= last;) {
      const char* start = haystack.data() + from + anchor;
      if (up == nullptr || up < start) up = next(start, upper);
      if (low == nullptr || low < start) low = next(start, lower);
      const char* found = std::min(up, low);
      if (found == end) return std::string_view::npos;
      const auto at = static_cast<std::size_t>(found - haystack.data()) - anchor;
      std::size_t k = 0;
      while (k < needle.size() && SameAsciiLetter(haystack[at + k], needle[k])) ++k;
      if (k == needle.size()) return at;
      from = at + 1;
    }
    return std::string_view::npos;
  }
  return UpperCase(haystack).find(UpperCase(needle));
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
  return FindIgnoringCase(haystack, needle) != std::string::npos;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    std::size_t length = 1;
    DecodeAt(text, i, length);
    i += length;
  }
  return count;
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedView(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string LeftCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    std::size_t length = 1;
    DecodeAt(text, i, length);
    i += length;
  }
  return std::string(text.substr(0, i));
}

}  // namespace zeb::text
