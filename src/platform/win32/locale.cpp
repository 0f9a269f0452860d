#include "platform/win32/locale.h"

#include "platform/win32/utf16.h"

namespace zeb::win32 {

namespace {

SYSTEMTIME ToSystemTime(const platform::LocalTime& time) {
  return {time.year, time.month, time.dayOfWeek, time.day,
          time.hour, time.minute, time.second,   time.milliseconds};
}

// GetDateFormatW and GetTimeFormatW answer the length they need, NUL
// included, when given no buffer.
template <class Format>
std::string LocaleText(const Format& format) {
  int length = format(nullptr, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  length = format(text.data(), length);
  if (length <= 0) return {};
  text.resize(static_cast<std::size_t>(length) - 1);
  return ToUtf8(text);
}

}  // namespace

std::uint16_t RealLocale::SystemDefaultLanguage() { return ::GetSystemDefaultLangID(); }

std::uint16_t RealLocale::UserDefaultLanguage() { return ::GetUserDefaultLangID(); }

std::uint32_t RealLocale::AnsiCodePage() { return ::GetACP(); }

std::string RealLocale::FormatShortDate(const platform::LocalTime& time) {
  SYSTEMTIME date = ToSystemTime(time);
  return LocaleText([&date](wchar_t* buffer, int size) {
    return ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &date, nullptr, buffer, size);
  });
}

std::string RealLocale::FormatLongTime(const platform::LocalTime& time) {
  SYSTEMTIME clock = ToSystemTime(time);
  return LocaleText([&clock](wchar_t* buffer, int size) {
    return ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &clock, nullptr, buffer, size);
  });
}

std::string RealLocale::DecimalSeparator() {
  return LocaleText([](wchar_t* buffer, int size) {
    return ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, size);
  });
}

std::string RealLocale::AnsiToUtf8(std::string_view ansi) {
  if (ansi.empty()) return {};
  int length =
      ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                        length);
  return ToUtf8(wide);
}

std::string RealLocale::Utf8ToAnsi(std::string_view utf8) {
  std::wstring wide = ToUtf16(utf8);
  if (wide.empty()) return {};
  int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, "?", nullptr);
  std::string ansi(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(),
                        length, "?", nullptr);
  return ansi;
}

}  // namespace zeb::win32
