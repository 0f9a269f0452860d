// zebsim runs earlier packages first, removes the installation afterwards
// and writes the computer out before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/zebsim/package_run.h"

namespace zeb::sim {
namespace {

namespace fs = std::filesystem;

std::string Package(const std::string& version, const std::string& extra) {
  return "<PROGRAMINFO>\r\nNAME:Step App\r\nVERSION:" + version +
         "\r\nINITIALFOLDER:Step App\r\nUNINSTALLSUPPORT:1\r\n" + extra +
         "</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n"
         "<INSTALL>\r\napp.txt<TO><PROGRAMFOLDER>\\app.txt\r\n</INSTALL>\r\n"
         "<REGISTRY>\r\nCREATEKEY:HKEY_CURRENT_USER\\Software\\Step App\r\n"
         "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Step App<VALUE>Version<TO>" +
         version + "\r\n</REGISTRY>\r\n";
}

std::string ReadHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackageSteps : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zebsim-steps-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Write(const std::string& name, const std::string& version, const std::string& extra) {
    fs::path folder = root_ / name;
    fs::create_directories(folder);
    std::ofstream(folder / "ZEBset.dat", std::ios::binary) << Package(version, extra);
    std::ofstream(folder / "app.txt", std::ios::binary) << "Step App " << version;
    return folder;
  }

  PackageRun Request(const fs::path& folder, const std::string& arguments) {
    PackageRun request;
    request.profile = MakeProfile(WindowsVersion::Windows7, Bitness::Bits64);
    request.packageFolder = folder;
    request.arguments = arguments;
    return request;
  }

  fs::path root_;
};

TEST_F(PackageSteps, AnEarlierVersionRunsFirstAndIsUpgradedOnTheSameComputer) {
  PackageRun request = Request(
      Write("new", "2.0", "TYPE:APPWITHUPGRADE\r\nUPGRADETHIS:Step App 1.0\r\n"), "/VERYSILENT");
  request.earlier.push_back({Write("old", "1.0", "TYPE:APPLICATION\r\n") / "", "/UNATTENDED"});
  PackageRunResult result = RunPackage(request);
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  ASSERT_EQ(result.earlierExitCodes, std::vector<std::uint32_t>{0});
  EXPECT_TRUE(result.installed) << result.transcript << result.log;
  // What changed since before 1.0: 2.0's entry and value, nothing of 1.0 left.
  EXPECT_NE(result.changes.find("Uninstall\\Step App 2.0]"), std::string::npos) << result.changes;
  EXPECT_NE(result.changes.find("\"Version\"=\"2.0\""), std::string::npos) << result.changes;
  EXPECT_EQ(result.changes.find("Step App 1.0"), std::string::npos) << result.changes;
}

TEST_F(PackageSteps, TheUninstallerRemovesWhatTheRunInstalled) {
  PackageRun request = Request(Write("app", "1.0", ""), "/UNATTENDED");
  request.uninstallAfter = true;
  PackageRunResult result = RunPackage(request);
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_EQ(result.exitCode, 0u) << result.log;
  EXPECT_EQ(result.uninstallExitCode, std::optional<std::uint32_t>{0});
  EXPECT_EQ(result.changes, "");
}

TEST_F(PackageSteps, NothingToUninstallWhenTheRunDidNotInstall) {
  PackageRun request = Request(
      Write("app", "1.0", "TYPE:UPGRADEONLY\r\nUPGRADETHIS:Other App 1.0\r\n"), "/UNATTENDED");
  request.uninstallAfter = true;
  PackageRunResult result = RunPackage(request);
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_FALSE(result.installed);
  EXPECT_EQ(result.uninstallExitCode, std::nullopt);
}

TEST_F(PackageSteps, TheSetupProgramCarriesTheUpdaterAndItsVersionAsTheBuiltOneDoes) {
  PackageRunResult result =
      RunPackage(Request(Write("app", "1.0", ""), "/UNATTENDED /NOREMOVELOGFILE"));
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_NE(result.changes.find("\\Step App\\ZEBInternetUpdater.exe\n"), std::string::npos)
      << result.changes;
  EXPECT_NE(result.changes.find("\\Step App\\zebexec.dat  version "), std::string::npos)
      << result.changes;
  const std::string version =
      std::to_string(ZEB_VERSION_MAJOR) + "." + std::to_string(ZEB_VERSION_MINOR);
  EXPECT_NE(result.log.find("(Created by ZEB Setup v" + version + ")"), std::string::npos)
      << result.log;
}

TEST_F(PackageSteps, TheDumpHoldsTheDriveTheRegistryAndTheSpecialFolders) {
  PackageRun request = Request(Write("app", "1.0", ""), "/UNATTENDED");
  request.profile.executablePath = "C:\\Packages\\App\\Setup.exe";
  request.dumpFolder = root_ / "dump";
  PackageRunResult result = RunPackage(request);
  ASSERT_TRUE(result.failure.empty()) << result.failure;

  fs::path before = root_ / "dump" / "before";
  fs::path after = root_ / "dump" / "after";
  EXPECT_EQ(ReadHost(before / "drive_c" / "Packages" / "App" / "app.txt"), "Step App 1.0");
  EXPECT_FALSE(fs::exists(before / "drive_c" / "Program Files (x86)" / "Step App"));
  EXPECT_EQ(ReadHost(after / "drive_c" / "Program Files (x86)" / "Step App" / "app.txt"),
            "Step App 1.0");
  EXPECT_EQ(ReadHost(before / "registry.reg").find("\"Version\"=\"1.0\""), std::string::npos);
  EXPECT_NE(ReadHost(after / "registry.reg")
                .find("[HKEY_CURRENT_USER\\Software\\Step App]\n"
                      "\"Version\"=\"1.0\""),
            std::string::npos);
  std::string folders = ReadHost(after / "folders.txt");
  for (const char* line :
       {"Windows=C:\\Windows\n", "SysWOW64=C:\\Windows\\SysWOW64\n",
        "ProgramFilesX86=C:\\Program Files (x86)\n", "UserProfile=C:\\Users\\User\n",
        "AppData=C:\\Users\\User\\AppData\\Roaming\n", "ProgramData=C:\\ProgramData\n"}) {
    EXPECT_NE(folders.find(line), std::string::npos) << line << " in\n" << folders;
  }
}

}  // namespace
}  // namespace zeb::sim
