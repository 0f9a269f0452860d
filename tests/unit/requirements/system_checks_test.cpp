// The measurements and comparisons behind the requirement settings, on
// simulated computers with the memory, drives, processors and display each
// case needs.
#include "log/installation_log.h"
#include "requirements/system_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/version_info.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using testing::SetupFixture;

constexpr std::uint64_t kMega = 1024 * 1024;
constexpr std::uint64_t kGiga = kMega * 1024;

// A byte count of so many megabytes or gigabytes, fractions included.
std::uint64_t Megabytes(double count) { return static_cast<std::uint64_t>(std::llround(count * kMega)); }
std::uint64_t Gigabytes(double count) { return static_cast<std::uint64_t>(std::llround(count * kGiga)); }

sim::Profile WithSeparator(const char* separator) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.decimalSeparator = separator;
  return profile;
}

sim::Profile WithMemory(std::uint64_t total, std::uint64_t available = 0,
                        const char* separator = ".") {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64);
  profile.decimalSeparator = separator;
  profile.physicalMemory = total;
  profile.availableMemory = available;
  return profile;
}

// A run on that computer, with the Windows version start-up reads (memory
// above 4 GB needs GlobalMemoryStatusEx).
class MemoryFixture : public SetupFixture {
 public:
  explicit MemoryFixture(sim::Profile profile) : SetupFixture(std::move(profile)) {
    run.state.facts.OsMajor = 6;
  }
};

TEST(FormatByteSize, ScalesAndCutsAfterTwoDecimalsInTheUsersLocale) {
  struct Case {
    std::uint64_t bytes;
    const char* separator;
    std::string text;
  };
  const Case cases[] = {
      {0, ".", "0B"},
      {1023, ".", "1023B"},
      {1024, ".", "1K"},
      {1536, ".", "1.5K"},
      {Megabytes(1.23456), ".", "1.23M"},  // cut, not rounded to 1.24 (nor to 1.2346 then 1.23)
      {Megabytes(511.987), ".", "511.98M"},
      {Megabytes(2.0004), ".", "2.00M"},    // four decimals 2.0004: the cut keeps two
      {Megabytes(2.00004), ".", "2M"},      // rounds to 2.0000 at four decimals
      {Megabytes(1023.999), ".", "1023.99M"},
      {kGiga - 1, ".", "1024M"},            // 1023.999999 is 1024.0000 at four decimals
      {Gigabytes(1.5), ",", "1,5G"},
      {Gigabytes(3000), ".", "3000G"},
  };
  for (const Case& c : cases) {
    SetupFixture setup(WithSeparator(c.separator));
    EXPECT_EQ(FormatByteSize(setup.run, c.bytes).Text(), c.text) << c.bytes;
  }
  SetupFixture comma(WithSeparator(","));
  EXPECT_EQ(DecimalSeparator(comma.run), ",");
}

TEST(CheckMemory, SmoothsTheTotalToTheSizeThatWasInstalled) {
  struct Case {
    std::uint64_t total;
    std::string text;
  };
  const Case cases[] = {
      {Megabytes(511.98), "512M"},  {Megabytes(509.5), "509M"},  {Megabytes(766), "768M"},
      {Megabytes(1023.9), "1G"},    {Megabytes(1021), "1021M"},  {Megabytes(300), "300M"},
      {Gigabytes(1.49), "1.5G"},    {Gigabytes(1.48), "1.48G"},  {Gigabytes(4.001), "4G"},
      {Gigabytes(4.01), "4.01G"},   {Gigabytes(7.51), "7.5G"},   {Gigabytes(15.99), "16G"},
      {Gigabytes(16.99), "17G"},    {Gigabytes(16.5), "16.5G"},  {Gigabytes(31.995), "32G"},
      {Gigabytes(33), "33G"},       {Gigabytes(63.99), "64G"},   {Gigabytes(127.99), "128G"},
      {Gigabytes(120), "120G"},     {Gigabytes(256.01), "256G"}, {Gigabytes(300), "300G"},
      {512 * 1024, "512K"},
  };
  for (const Case& c : cases) {
    MemoryFixture setup(WithMemory(c.total));
    CheckMemory(setup.run, "1K", 0);
    EXPECT_EQ(setup.run.state.MemoryTotalText, c.text) << c.total;
  }
  // The available memory is never smoothed; in M its decimals are cut off.
  MemoryFixture setup(WithMemory(Gigabytes(2), Megabytes(511.98)));
  CheckMemory(setup.run, "1K", 1);
  EXPECT_EQ(setup.run.state.MemoryFreeText, "511M");
}

TEST(CheckMemory, ComparesTheRequirementWithTheTotalOrTheAvailableMemory) {
  struct Case {
    std::uint64_t total;
    const char* requirement;
    int which;
    int result;
  };
  const Case cases[] = {
      {Megabytes(511.98), "512M", 0, 1},  // smoothed to 512M
      {Megabytes(500), "512M", 0, 0},
      {Megabytes(64), "512MB", 0, 1},     // the B makes it a byte requirement
      {Megabytes(64), "100K", 0, 1},
      {Gigabytes(1.5), "2G", 0, 0},
      {Gigabytes(1.5), "1500M", 0, 1},    // 1.5 <= 1.5
      {Gigabytes(1.5), "1600M", 0, 0},    // 1.6 > 1.5
      {Gigabytes(2), "900M", 0, 1},       // below 1000: no comparison
      {Megabytes(768), "1G", 0, 0},       // gigabytes asked of a megabyte computer
      {Megabytes(768), " 512M", 0, 1},    // blanks after the colon
      {Gigabytes(2), "2g", 0, 1},
      {Gigabytes(2), "512", 0, 0},        // no unit letter
      {Gigabytes(2), "XYZM", 0, -1},      // no number
      {Gigabytes(2), "1G", 1, 1},         // the available 1G
      {Gigabytes(2), "1.1G", 1, 0},
      {0, "1M", 0, -1},                   // "0B"
      {Megabytes(0.5), "1M", 0, -1},      // a total in kilobytes
  };
  for (const Case& c : cases) {
    MemoryFixture setup(WithMemory(c.total, c.total / 2));
    EXPECT_EQ(CheckMemory(setup.run, c.requirement, c.which), c.result)
        << c.requirement << " against " << setup.run.state.MemoryTotalText << " / "
        << setup.run.state.MemoryFreeText;
  }
}

TEST(CheckMemory, UsesTheOlderMemoryStatusOnWindows95) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::Windows95);
  profile.physicalMemory = Megabytes(63.5);
  profile.availableMemory = Megabytes(20);
  SetupFixture setup(profile);
  setup.run.state.facts.OsMajor = 4;  // GlobalMemoryStatusEx does not exist there
  EXPECT_EQ(CheckMemory(setup.run, "64M", 0), 1);
  EXPECT_EQ(setup.run.state.MemoryTotalText, "64M");
  EXPECT_EQ(setup.run.state.MemoryFreeText, "20M");
}

TEST(CheckMemory, ReadsNumbersWithTheLocalesDecimalSeparator) {
  struct Case {
    const char* requirement;
    int result;
  };
  const Case cases[] = {{"1500M", 1}, {"1,5G", 1}, {"1,6G", 0}, {"2G", 0}, {"1.5G", -1}};
  for (const Case& c : cases) {
    MemoryFixture setup(WithMemory(Gigabytes(1.5), Megabytes(700), ","));
    EXPECT_EQ(CheckMemory(setup.run, c.requirement, 0), c.result) << c.requirement;
    EXPECT_EQ(setup.run.state.MemoryTotalText, "1,5G");
  }
}

TEST(CheckDiskSpace, ComparesStrictlyWithTheFreeSpace) {
  struct Case {
    std::uint64_t free;
    const char* requirement;
    int result;
    std::string freeText;
  };
  const Case cases[] = {
      {Megabytes(100), "100M", 0, "100M"},
      {Megabytes(100.01), "100M", 1, "100.01M"},
      {Megabytes(100.01), " 100M", 1, "100.01M"},
      {Gigabytes(1.5), "1500M", 0, "1.5G"},  // 1.5 < 1.5 fails
      {Gigabytes(1.5), "1400M", 1, "1.5G"},
      {Gigabytes(2), "900M", 1, "2G"},
      {Megabytes(900), "1G", 0, "900M"},
      {Gigabytes(2.5), "2G", 1, "2.5G"},
      {512 * 1024, "1M", 0, "512K"},         // kilobytes free: too little
      {0, "1M", 0, "0B"},
      {Gigabytes(2), "1K", 1, "2G"},
  };
  for (const Case& c : cases) {
    SetupFixture setup;
    setup.computer.SetFreeSpace('C', c.free);
    EXPECT_EQ(CheckDiskSpace(setup.run, 'C', c.requirement), c.result) << c.requirement << " " << c.free;
    EXPECT_EQ(setup.run.state.DiskFreeText, c.freeText);
  }
}

TEST(CheckDiskSpace, KeepsTwoDecimalsAndCannotMeasureAMissingDrive) {
  SetupFixture setup;
  setup.computer.SetFreeSpace('C', Gigabytes(1.2345));
  EXPECT_EQ(CheckDiskSpace(setup.run, 'C', "1M"), 1);
  EXPECT_EQ(setup.run.state.DiskFreeText, "1.23G");
  EXPECT_FALSE(setup.run.state.DiskTotalText.empty());

  EXPECT_EQ(CheckDiskSpace(setup.run, 'Q', "1M"), -1);
  EXPECT_EQ(setup.run.state.DiskTotalText, "");
  EXPECT_EQ(setup.run.state.DiskFreeText, "");
}

sim::Profile WithProcessors(std::vector<std::uint32_t> mhz) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.processorMhz = std::move(mhz);
  return profile;
}

TEST(CheckCpuSpeed, AddsTheFirstProcessorsAndComparesAsVersions) {
  struct Case {
    std::vector<std::uint32_t> mhz;
    const char* requirement;
    int result;
    std::string speed;
    std::string required;
  };
  const Case cases[] = {
      {{1200, 1200}, "2G", 1, "2400 Mhz", "2 Ghz"},
      {{1200, 1200}, "2.5g", 0, "2400 Mhz", "2.5 Ghz"},
      {{1200, 1200}, "2.4G", 1, "2400 Mhz", "2.4 Ghz"},  // equal speeds meet it
      {{800}, " 800M", 1, "800 Mhz", "800 Mhz"},
      {{800}, "801M", 0, "800 Mhz", "801 Mhz"},
      {{800}, "1G", 0, "800 Mhz", "1 Ghz"},
      {{1000, 1000, 1000, 1000, 1000}, "4G", 1, "4000 Mhz", "4 Ghz"},  // four at most
      {{1000, 1000, 1000}, "3000MHZ", 1, "3000 Mhz", "3000 Mhz"},
      {{2000}, "1.5GHZ", 1, "2000 Mhz", "1.5 Ghz"},  // M (of MHZ) first, then G wins
  };
  for (const Case& c : cases) {
    SetupFixture setup(WithProcessors(c.mhz));
    EXPECT_EQ(CheckCpuSpeed(setup.run, c.requirement), c.result) << c.requirement;
    EXPECT_EQ(setup.run.state.CpuSpeedText, c.speed) << c.requirement;
    EXPECT_EQ(setup.run.state.RequiredCpuText, c.required) << c.requirement;
  }
}

TEST(CheckCpuSpeed, ReadsHexadecimalTextsAndCannotMeasureWithoutSpeeds) {
  SetupFixture hex(WithProcessors({500}));
  hex.computer.SetRegistryValue(platform::RegistryRoot::LocalMachine,
                                "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "~MHz",
                                platform::RegistryValue::String("0X3E8"));
  EXPECT_EQ(CheckCpuSpeed(hex.run, "1G"), 1);
  EXPECT_EQ(hex.run.state.CpuSpeedText, "1000 Mhz");

  SetupFixture none(sim::MakeProfile(sim::WindowsVersion::Windows98));  // no "~MHz" values
  none.run.state.CpuSpeedText = "earlier";
  EXPECT_EQ(CheckCpuSpeed(none.run, "1M"), -1);
  EXPECT_EQ(none.run.state.CpuSpeedText, "earlier");
}

TEST(CompareVersions, PadsEachPartAndComparesTheJoinedNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int result;
  };
  const Case cases[] = {
      {"1.2", "1.10", 0},          {"2.0", "2", -1},         {"12", "9", 1},
      {"1.9", "1.10", 0},          {"10.0", "9.9", 1},       {"6.1.7601.17514", "6.1.7601.17514", -1},
      {"6.1.7601.17515", "6.1.7601.17514", 1},               {"1.2.3.4.5", "1.2.3.5", -1},
      {" 1 . 2 ", "1.2", -1},      {".5", "0.5", -1},        {"1..3", "1.3", -1},
      {"2400", "2000", 1},         {"800", "800", -1},       {"1.0b", "1.0", 0},  // 10b reads as 10, against 100
  };
  for (const Case& c : cases) {
    SetupFixture setup;
    EXPECT_EQ(CompareVersions(setup.run, c.a, c.b, true), c.result) << c.a << " against " << c.b;
  }
}

TEST(CompareVersions, WritesTheComparedNumbersToTheLogUnlessQuiet) {
  SetupFixture setup;
  const std::string path = "C:\\log.txt";
  auto file = setup.computer.files().OpenForWriting(path, platform::WriteMode::CreateAlways);
  ASSERT_TRUE(file);
  setup.run.state.LogFileHandle = *file;
  CompareVersions(setup.run, "12", "9", true);
  CompareVersions(setup.run, "1.2", "1.10", false);
  CloseLogFile(setup.run);
  std::string log = setup.computer.FileContents(path).value_or("");
  EXPECT_NE(log.find(" - Source version compare: 102\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" - Target version compare: 110\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("120"), std::string::npos) << log;
}

TEST(DisplayAndRights, ComeFromTheComputer) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.display = {1280, 1024, 16, 96};
  profile.isAdministrator = false;
  SetupFixture setup(profile);
  EXPECT_EQ(GetColorDepth(setup.run), 16);
  EXPECT_EQ(CurrentResolution(setup.run).width, 1280);
  EXPECT_EQ(CurrentResolution(setup.run).height, 1024);
  EXPECT_FALSE(IsUserAdministrator(setup.run));

  profile.display = {640, 480, 1, 96};
  profile.isAdministrator = true;
  SetupFixture monochrome(profile);
  EXPECT_EQ(GetColorDepth(monochrome.run), -1);
  EXPECT_TRUE(IsUserAdministrator(monochrome.run));
}

platform::VersionInfo FileVersion(std::uint32_t ms, std::uint32_t ls) {
  platform::VersionInfo info;
  info.hasFixedInfo = true;
  info.fileVersionMS = ms;
  info.fileVersionLS = ls;
  return info;
}

TEST(GetRuntimeLibraryVersion, PrefersTheSystemFolderThenTheSetupFolder) {
  SetupFixture setup;
  setup.run.state.facts.SystemFolder = "C:\\System";
  setup.run.destination.InitCurrentDir = setup.SetupFolder();
  const std::string inSystem = "C:\\System\\msvcrt.dll";
  const std::string besideSetup = setup.SetupFolder() + "\\msvcrt.dll";

  setup.computer.AddFile(besideSetup);
  setup.computer.SetVersionInfo(besideSetup, FileVersion(0x00060000, 0x00010002));
  EXPECT_EQ(GetRuntimeLibraryVersion(setup.run), "6.0.1.2");

  setup.computer.AddFile(inSystem);
  EXPECT_EQ(GetRuntimeLibraryVersion(setup.run), "-1");  // found, without a version
  setup.computer.SetVersionInfo(inSystem, FileVersion(0x00070000, 0x0A280000));
  EXPECT_EQ(GetRuntimeLibraryVersion(setup.run), "7.0.2600.0");
}

TEST(GetRuntimeLibraryVersion, IsMinusOneWithoutTheFile) {
  SetupFixture setup;
  setup.run.state.facts.SystemFolder = "C:\\Nowhere";
  setup.run.destination.InitCurrentDir = "C:\\Nowhere";
  EXPECT_EQ(GetRuntimeLibraryVersion(setup.run), "-1");
}

}  // namespace
}  // namespace zeb
