// Languages, formats, code pages and the clock of the simulated computer.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

struct CodePageCase {
  std::uint16_t language;
  std::uint32_t codePage;
};

class SimCodePages : public testing::TestWithParam<CodePageCase> {};

TEST_P(SimCodePages, TheCodePageFollowsTheSystemLanguage) {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  profile.systemLanguage = GetParam().language;
  Computer computer(profile);
  EXPECT_EQ(computer.locale().AnsiCodePage(), GetParam().codePage);
  EXPECT_EQ(computer.locale().SystemDefaultLanguage(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Windows, SimCodePages,
                         testing::Values(CodePageCase{0x0409, 1252}, CodePageCase{0x040C, 1252},
                                         CodePageCase{0x0411, 932}, CodePageCase{0x0804, 936},
                                         CodePageCase{0x1004, 936}, CodePageCase{0x0412, 949},
                                         CodePageCase{0x0404, 950}, CodePageCase{0x0C04, 950},
                                         CodePageCase{0x0419, 1251}));

TEST(SimLocale, ASetCodePageWins) {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  profile.systemLanguage = 0x0419;
  profile.codePage = 1252;
  EXPECT_EQ(Computer(profile).locale().AnsiCodePage(), 1252u);
}

struct FormatCase {
  std::uint16_t language;
  const char* date;
  const char* morning;
  const char* afternoon;
  const char* decimal;
};

class SimFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(SimFormats, DatesTimesAndDecimalsOfTheUsersLanguage) {
  const FormatCase& c = GetParam();
  Profile profile = MakeProfile(WindowsVersion::Windows7);
  profile.userLanguage = c.language;
  Computer computer(profile);
  platform::LocalTime morning{2010, 6, 2, 5, 9, 5, 7, 0};
  platform::LocalTime afternoon{2010, 6, 2, 5, 14, 30, 0, 0};
  EXPECT_EQ(computer.locale().FormatShortDate(morning), c.date);
  EXPECT_EQ(computer.locale().FormatLongTime(morning), c.morning);
  EXPECT_EQ(computer.locale().FormatLongTime(afternoon), c.afternoon);
  EXPECT_EQ(computer.locale().DecimalSeparator(), c.decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimFormats,
    testing::Values(FormatCase{0x0409, "6/5/2010", "9:05:07 AM", "2:30:00 PM", "."},
                    FormatCase{0x0809, "05/06/2010", "09:05:07", "14:30:00", "."},
                    FormatCase{0x0407, "05.06.2010", "09:05:07", "14:30:00", ","},
                    FormatCase{0x040C, "05/06/2010", "09:05:07", "14:30:00", ","},
                    FormatCase{0x0411, "2010/06/05", "9:05:07", "14:30:00", "."},
                    FormatCase{0x0419, "05.06.2010", "9:05:07", "14:30:00", ","}));

TEST(SimLocale, FormatsAndSeparatorCanBeSet) {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  profile.shortDateFormat = "yyyy-MM-dd";
  profile.longTimeFormat = "HH'h'mm";
  profile.decimalSeparator = ",";
  Computer computer(profile);
  platform::LocalTime time{2010, 12, 5, 31, 23, 7, 0, 0};
  EXPECT_EQ(computer.locale().FormatShortDate(time), "2010-12-31");
  EXPECT_EQ(computer.locale().FormatLongTime(time), "23h07");
  EXPECT_EQ(computer.locale().DecimalSeparator(), ",");
}

TEST(SimLocale, AnsiTextInTheComputersCodePage) {
  Computer western(MakeProfile(WindowsVersion::WindowsXP));
  EXPECT_EQ(western.locale().Utf8ToAnsi("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
  EXPECT_EQ(western.locale().AnsiToUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(western.locale().Utf8ToAnsi("\xE6\x97\xA5-\xD0\x96"), "?-?");  // 日-Ж cannot be held

  Profile japanese = MakeProfile(WindowsVersion::WindowsXP);
  japanese.systemLanguage = 0x0411;
  Computer japan(japanese);
  EXPECT_EQ(japan.locale().Utf8ToAnsi("\xE6\x97\xA5\xE6\x9C\xAC"), "\x93\xFA\x96\x7B");  // 日本
  EXPECT_EQ(japan.locale().AnsiToUtf8("\x93\xFA\x96\x7B"), "\xE6\x97\xA5\xE6\x9C\xAC");

  Profile russian = MakeProfile(WindowsVersion::WindowsXP);
  russian.systemLanguage = 0x0419;
  EXPECT_EQ(Computer(russian).locale().Utf8ToAnsi("\xD0\x96"), "\xC6");  // Ж
}

TEST(SimClock, TheClockMovesOnlyWhenTheProgramSleeps) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::Clock& clock = computer.clock();
  EXPECT_EQ(clock.Now(), (platform::LocalTime{2010, 6, 2, 15, 10, 30, 0, 0}));
  std::uint64_t ticks = clock.TickCount();
  EXPECT_EQ(clock.Now(), clock.Now());
  clock.Sleep(14 * 3'600'000 + 1500);  // to the next day
  EXPECT_EQ(clock.Now(), (platform::LocalTime{2010, 6, 3, 16, 0, 30, 1, 500}));
  EXPECT_EQ(clock.TickCount() - ticks, 14u * 3'600'000 + 1500);
  computer.SetTime({2000, 2, 0, 29, 23, 59, 59, 0});
  EXPECT_EQ(clock.Now().dayOfWeek, 2);  // 29 February 2000 was a Tuesday
  computer.AdvanceTime(1000);
  EXPECT_EQ(clock.Now().month, 3);
}

}  // namespace
}  // namespace zeb::sim
