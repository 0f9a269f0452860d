// What the program meets besides files and registry: its own resources,
// message boxes, media, the network and System Restore.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
using WV = WindowsVersion;

TEST(SimProgram, ItsPathArgumentsAndResources) {
  Profile profile = MakeProfile(WV::WindowsXP);
  profile.executablePath = "D:\\Install\\Setup.exe";
  profile.commandArguments = "/SILENT";
  profile.drives[1].mediaPresent = true;
  Computer computer(profile);
  platform::Resources& resources = computer.resources();
  EXPECT_EQ(resources.ExecutablePath(), "D:\\Install\\Setup.exe");
  EXPECT_EQ(resources.CommandArguments(), "/SILENT");
  EXPECT_EQ(computer.files().CurrentFolder(), "D:\\Install");

  computer.SetString(101, "Welcome to");
  EXPECT_EQ(resources.LoadString(101).value_or(""), "Welcome to");
  EXPECT_EQ(resources.LoadString(102).error(), OsError::ResourceNotFound);
  computer.SetResource(platform::resource_type::RawData, 5u, "uninstaller");
  computer.SetResource(std::string("PSAPIDLL"), 6u, "psapi");
  EXPECT_EQ(resources.LoadResourceData(std::string("#10"), std::string("#5")).value_or(""),
            "uninstaller");
  EXPECT_EQ(resources.LoadResourceData(std::string("psapidll"), 6u).value_or(""), "psapi");
  EXPECT_EQ(resources.LoadResourceData(platform::resource_type::RawData, 16u).error(),
            OsError::ResourceNotFound);
  EXPECT_EQ(resources.LoadResourceData(platform::resource_type::Bitmap, 1u).error(),
            OsError::ResourceTypeNotFound);
}

TEST(SimProgram, MessageBoxesAreAnsweredAndRecorded) {
  Computer computer(MakeProfile(WV::WindowsXP));
  platform::UserInterface& ui = computer.ui();
  namespace mb = platform::message_box;
  EXPECT_EQ(ui.ShowMessageBox("Continue?", "Setup", mb::YesNo | mb::IconQuestion), mb::IdYes);
  computer.SetMessageBoxResponder(
      [](const MessageBoxRecord& box) { return box.caption == "Error" ? mb::IdOk : mb::IdNo; });
  EXPECT_EQ(ui.ShowMessageBox("Continue?", "Setup", mb::YesNo), mb::IdNo);
  ui.PumpMessages();
  ui.PumpMessages();
  ASSERT_EQ(computer.MessageBoxes().size(), 2u);
  EXPECT_EQ(computer.MessageBoxes()[1].answer, mb::IdNo);
  EXPECT_EQ(computer.MessageBoxes()[0].flags, mb::YesNo | mb::IconQuestion);
  EXPECT_EQ(computer.PumpCount(), 2);
}

TEST(SimProgram, MediaCommandsAreRecordedAndTheNetworkIsAsSet) {
  Computer computer(MakeProfile(WV::WindowsXP));
  EXPECT_EQ(computer.media().SendCommand("play bgm").value_or("x"), "");
  EXPECT_EQ(computer.MediaCommands(), std::vector<std::string>{"play bgm"});
  EXPECT_TRUE(computer.network().InternetConnectedState()->connected);
  computer.SetConnection({false, 0x20}, false, 0);
  std::uint32_t flags = 99;
  EXPECT_FALSE(computer.network().IsNetworkAlive(flags).value_or(true));
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(computer.network().InternetConnectedState()->flags, 0x20u);
}

TEST(SimProgram, SystemRestoreExistsOnMeXpVistaAnd7) {
  for (WindowsVersion version :
       {WV::Windows95, WV::Windows98, WV::Windows98SE, WV::WindowsNT4, WV::Windows2000,
        WV::WindowsXPx64, WV::Server2003, WV::Server2008}) {
    Computer computer(MakeProfile(version));
    EXPECT_EQ(computer.restorePoints().BeginRestorePoint("App Install", 0).error(),
              OsError::CallNotImplemented)
        << VersionName(version);
  }
  for (WindowsVersion version : {WV::WindowsME, WV::WindowsXP, WV::Vista, WV::Windows7}) {
    Computer computer(MakeProfile(version));
    EXPECT_TRUE(computer.restorePoints().BeginRestorePoint("App Install", 0))
        << VersionName(version);
  }
}

TEST(SimProgram, RestorePointsBeginEndCancelAndGo) {
  Computer computer(MakeProfile(WV::WindowsXP));
  platform::RestorePoints& points = computer.restorePoints();
  auto first = points.BeginRestorePoint("App Install", 0);
  auto second = points.BeginRestorePoint("App Install again", 0);
  ASSERT_TRUE(first && second);
  EXPECT_GT(*second, *first);
  EXPECT_TRUE(points.EndRestorePoint(*first, 0));
  EXPECT_TRUE(points.EndRestorePoint(*second, platform::restore_point_type::CancelledOperation));
  EXPECT_EQ(points.EndRestorePoint(*first, 0).error(), OsError::InvalidParameter);
  EXPECT_TRUE(points.RemoveRestorePoint(*first));
  const auto& records = computer.RestorePointRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].state, RestorePointState::Removed);
  EXPECT_EQ(records[1].state, RestorePointState::Cancelled);

  computer.FailRestorePoints(static_cast<OsError>(1058));  // the service is disabled
  EXPECT_EQ(points.BeginRestorePoint("x", 0).error(), static_cast<OsError>(1058));
  Profile user = MakeProfile(WV::Windows7);
  user.isAdministrator = false;
  EXPECT_EQ(Computer(user).restorePoints().BeginRestorePoint("x", 0).error(),
            OsError::AccessDenied);
}

}  // namespace
}  // namespace zeb::sim
