// The disk-space requirement when the destination folder is confirmed.
#include <gtest/gtest.h>

#include <string>

#include "requirements/system_checks.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using testing::SetupFixture;

constexpr std::uint64_t kMega = 1024 * 1024;

const std::string kEnglishNotice =
    "Error: The drive you selected does not have enough disk space to install this program. This "
    "program requires  200MB of space.  The drive you selected has 150MB of space. Please select "
    "a different drive.";

// A run whose HD: asks for " 200M" (written with a blank after the colon)
// while drive C has 150 MB free.
class DiskFixture : public SetupFixture {
 public:
  explicit DiskFixture(std::int16_t silentLevel, std::int16_t languageBase = 100) {
    computer.SetFreeSpace('C', 150 * kMega);
    run.state.settings.requirements.DiskRequirement = " 200M";
    run.state.SilentLevel = silentLevel;
    run.state.LanguageBase = languageBase;
    run.state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
  }
  std::string ReturnError() const {
    return computer.FileContents("C:\\WINDOWS\\TEMP\\zebreturnerror.dat").value_or("(none)");
  }
};

TEST(ConfirmDiskSpace, KeepsAnInteractiveUserOnTheFolderPage) {
  DiskFixture setup(0);
  bool tooLittle = false;
  EXPECT_FALSE(setup.Ends([&] { tooLittle = ConfirmDiskSpace(setup.run, "C:\\Program Files\\App"); }));
  EXPECT_TRUE(tooLittle);
  EXPECT_NE(setup.Transcript().find(kEnglishNotice), std::string::npos) << setup.Transcript();

  // Another drive with room enough, or no HD: at all, passes silently.
  setup.computer.SetFreeSpace('C', 300 * kMega);
  EXPECT_FALSE(ConfirmDiskSpace(setup.run, "C:\\Program Files\\App"));
  setup.computer.SetFreeSpace('C', 0);
  setup.run.state.settings.requirements.DiskRequirement.clear();
  EXPECT_FALSE(ConfirmDiskSpace(setup.run, "C:\\Program Files\\App"));
}

TEST(ConfirmDiskSpace, EndsASilentRun) {
  DiskFixture silent(1);
  EXPECT_EQ(silent.Ends([&] { ConfirmDiskSpace(silent.run, "C:\\App"); }), 0u);
  EXPECT_NE(silent.Transcript().find(kEnglishNotice), std::string::npos);
  EXPECT_EQ(silent.ReturnError(), "(none)");

  DiskFixture verySilent(2);
  EXPECT_EQ(verySilent.Ends([&] { ConfirmDiskSpace(verySilent.run, "C:\\App"); }), 0u);
  EXPECT_EQ(verySilent.Transcript().find("Notice1"), std::string::npos);
  EXPECT_EQ(verySilent.ReturnError(),
            "Not enough disk space to install.  200MB of space is required, but your default drive "
            "only has 150MB of space.\r\n");
}

TEST(ConfirmDiskSpace, OtherLanguagesNameTheRequirementOnly) {
  DiskFixture setup(0, 400);  // German
  EXPECT_TRUE(ConfirmDiskSpace(setup.run, "C:\\App"));
  EXPECT_NE(setup.Transcript().find("Fehler: Um dieses Programm zu installieren, benötigt Ihr "
                                    "Computer:  200MB HD disk space."),
            std::string::npos)
      << setup.Transcript();
}

}  // namespace
}  // namespace zeb
