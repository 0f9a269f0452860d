#include "invocation.h"

#include <cwchar>

namespace uidriver {

namespace {

std::optional<double> ParseSeconds(const std::wstring& text) {
  wchar_t* end = nullptr;
  double seconds = std::wcstod(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != L'\0' || !(seconds >= 0.0) || seconds > 86400.0) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

std::optional<Invocation> ParseInvocation(int argc, wchar_t** argv, std::wstring& why) {
  Invocation invocation;
  std::vector<std::wstring> words;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    std::wstring word = argv[i];
    if (options && word == L"--") {
      options = false;
    } else if (options && word == L"--timeout") {
      std::optional<double> seconds = i + 1 < argc ? ParseSeconds(argv[i + 1]) : std::nullopt;
      if (!seconds) {
        why = L"--timeout needs a number of seconds";
        return std::nullopt;
      }
      invocation.timeoutSeconds = *seconds;
      ++i;
    } else {
      words.push_back(std::move(word));
    }
  }
  if (!words.empty()) {
    invocation.command = words.front();
    invocation.arguments.assign(words.begin() + 1, words.end());
  }
  return invocation;
}

std::wstring FormatSeconds(double seconds) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%g s", seconds);
  return text;
}

}  // namespace uidriver
