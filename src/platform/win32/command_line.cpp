#include "platform/win32/command_line.h"

namespace zeb::win32 {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view SkipBlanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

}  // namespace

ProgramToken SplitProgramToken(std::string_view commandLine) {
  std::string_view text = SkipBlanks(commandLine);
  ProgramToken token;
  if (text.starts_with('"')) {
    token.quoted = true;
    std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) {
      token.program = text.substr(1);
      return token;
    }
    token.program = text.substr(1, close - 1);
    token.rest = text.substr(close + 1);
    return token;
  }
  std::size_t end = text.find_first_of(kBlanks);
  if (end == std::string_view::npos) end = text.size();
  token.program = text.substr(0, end);
  token.rest = text.substr(end);
  return token;
}

std::string_view ArgumentText(std::string_view commandLine) {
  return SkipBlanks(SplitProgramToken(commandLine).rest);
}

}  // namespace zeb::win32
