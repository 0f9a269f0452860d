#include "output.h"

#include <windows.h>

namespace uidriver {

namespace {

void WriteLine(DWORD stream, std::wstring_view line) {
  HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  std::wstring text(line);
  text += L"\r\n";
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  // Redirected (the usual case in test scripts): UTF-8 bytes, LF line ends.
  text.erase(text.size() - 2, 1);
  std::string bytes = ToUtf8(text);
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

std::wstring FieldText(std::wstring_view text, bool escapeBar) {
  std::wstring field;
  field.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'\\': field += L"\\\\"; break;
      case L'\t': field += L"\\t"; break;
      case L'\r': field += L"\\r"; break;
      case L'\n': field += L"\\n"; break;
      case L'|': field += escapeBar ? L"\\|" : L"|"; break;
      default: field += c;
    }
  }
  return field;
}

std::wstring Quoted(std::wstring_view text) { return L"\"" + FieldText(text) + L"\""; }

void PrintLine(std::wstring_view line) { WriteLine(STD_OUTPUT_HANDLE, line); }

void PrintError(std::wstring_view line) {
  WriteLine(STD_ERROR_HANDLE, std::wstring(L"uidriver: ") + std::wstring(line));
}

}  // namespace uidriver
