// The user's formats, the ANSI code page and the clock.
#include <gtest/gtest.h>

#include "platform/win32/clock.h"
#include "platform/win32/locale.h"

namespace zeb::win32 {
namespace {

TEST(Locale, FormatsShowTheGivenDateAndTime) {
  RealLocale locale;
  platform::LocalTime time{2024, 3, 2, 5, 14, 9, 7, 0};
  std::string date = locale.FormatShortDate(time);
  std::string clock = locale.FormatLongTime(time);
  EXPECT_NE(date.find("24"), std::string::npos) << date;
  EXPECT_NE(clock.find("09:07"), std::string::npos) << clock;
  std::string separator = locale.DecimalSeparator();
  EXPECT_TRUE(separator == "." || separator == ",") << separator;
  EXPECT_NE(locale.SystemDefaultLanguage(), 0);
  EXPECT_NE(locale.UserDefaultLanguage(), 0);
}

TEST(Locale, AnsiConversionKeepsWhatTheCodePageHoldsAndMarksTheRest) {
  RealLocale locale;
  EXPECT_EQ(locale.Utf8ToAnsi("C:\\Plain\\ascii.txt"), "C:\\Plain\\ascii.txt");
  EXPECT_EQ(locale.AnsiToUtf8(""), "");
  if (locale.AnsiCodePage() != 1252) GTEST_SKIP() << "code page " << locale.AnsiCodePage();
  EXPECT_EQ(locale.Utf8ToAnsi("Grüße"), "Gr\xFC\xDF" "e");
  EXPECT_EQ(locale.AnsiToUtf8("Gr\xFC\xDF" "e \x80"), "Grüße €");
  EXPECT_EQ(locale.Utf8ToAnsi("中文 ok"), "?? ok");
}

TEST(Clock, TellsTheTimeAndCountsTicks) {
  RealClock clock;
  platform::LocalTime now = clock.Now();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  std::uint64_t first = clock.TickCount();
  clock.Sleep(1);
  EXPECT_GE(clock.TickCount(), first);
}

}  // namespace
}  // namespace zeb::win32
