#include "platform/sim/wildcard.h"

#include <string>

#include "platform/sim/case_folding.h"

namespace zeb::sim {
namespace {

// Pattern characters after Windows' conversion to its DOS wildcards; these
// code points cannot occur in names.
constexpr char32_t kStar = 0x110001;     // "*"
constexpr char32_t kDosStar = 0x110002;  // "*" before ".": up to the last dot
constexpr char32_t kDosQm = 0x110003;    // "?"
constexpr char32_t kDosDot = 0x110004;   // "." before a wildcard or at the end

std::u32string ToDosPattern(std::u32string_view pattern) {
  std::u32string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    char32_t next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
    if (c == U'?') {
      out.push_back(kDosQm);
    } else if (c == U'*') {
      out.push_back(next == U'.' ? kDosStar : kStar);
    } else if (c == U'.' && (next == U'?' || next == U'*' || next == 0)) {
      out.push_back(kDosDot);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

class Matcher {
 public:
  Matcher(std::u32string name, std::u32string pattern)
      : name_(std::move(name)), pattern_(std::move(pattern)), lastDot_(name_.rfind(U'.')) {}

  bool Match(std::size_t n, std::size_t p) const {
    if (p == pattern_.size()) return n == name_.size();
    char32_t token = pattern_[p];
    if (token == kStar) {
      for (std::size_t k = n; k <= name_.size(); ++k) {
        if (Match(k, p + 1)) return true;
      }
      return false;
    }
    if (token == kDosStar) {
      // Never swallows the name's last dot.
      std::size_t limit =
          (lastDot_ != std::u32string::npos && n <= lastDot_) ? lastDot_ : name_.size();
      for (std::size_t k = n; k <= limit; ++k) {
        if (Match(k, p + 1)) return true;
      }
      return false;
    }
    if (token == kDosQm) {
      if (n == name_.size() || name_[n] == U'.') {
        std::size_t after = p;
        while (after < pattern_.size() && pattern_[after] == kDosQm) ++after;
        return Match(n, after);
      }
      return Match(n + 1, p + 1);
    }
    if (token == kDosDot) {
      if (n == name_.size()) return Match(n, p + 1);
      return name_[n] == U'.' && Match(n + 1, p + 1);
    }
    return n < name_.size() && name_[n] == token && Match(n + 1, p + 1);
  }

 private:
  std::u32string name_;
  std::u32string pattern_;
  std::size_t lastDot_;
};

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  Matcher matcher(DecodeUtf8(FoldCase(name)), ToDosPattern(DecodeUtf8(FoldCase(pattern))));
  return matcher.Match(0, 0);
}

bool HasWildcards(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace zeb::sim
