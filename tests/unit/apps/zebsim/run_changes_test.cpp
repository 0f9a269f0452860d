// What zebsim prints after a run: the computer's changes by family, and the
// log of a run that did not install.
#include <gtest/gtest.h>

#include <string>

#include "apps/zebsim/package_run.h"
#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

constexpr const char* kPackage =
    "<PROGRAMINFO>\r\nNAME:Change App\r\nVERSION:1.0\r\nTYPE:APPLICATION\r\n"
    "UNINSTALLSUPPORT:1\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n"
    "<INSTALL>\r\napp.exe<TO><PROGRAMFOLDER>\\app.exe\r\n</INSTALL>\r\n"
    "<LINKS>\r\n<PROGRAMFOLDER>\\app.exe<LOCATION>DESKTOPALL<NAME>Change App\r\n</LINKS>\r\n"
    "<REGISTRY>\r\nCREATEKEY:HKEY_CURRENT_USER\\Software\\ChangeApp\r\nSETKEYVALUE:HKEY_CURRENT_"
    "USER\\Software\\ChangeApp<VALUE>Colour"
    "<TO>blue\r\n</REGISTRY>\r\n";

PackageRunResult RunWith(bool copyFails) {
  PackageRun request;
  return RunPackage(request, [copyFails](Computer& computer) {
    std::string folder = SetupFolderOf(computer.profile());
    computer.AddFile(folder + "\\ZEBset.dat", kPackage);
    computer.AddFile(folder + "\\app.exe", copyFails ? std::string(1 << 20, 'x') : "app");
    if (copyFails) computer.SetFreeSpace('C', 64 * 1024);
  });
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RunChanges, AnInstallationShowsItsFilesRegistryAndLinks) {
  PackageRunResult result = RunWith(false);
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_TRUE(result.installed);
  const std::string& changes = result.changes;
  EXPECT_TRUE(Has(changes, "Files and folders:\n")) << changes;
  EXPECT_TRUE(Has(changes, "  + ----A          3 C:\\Program Files\\Change App 1.0\\app.exe\n"))
      << changes;
  EXPECT_TRUE(Has(changes, "Registry:\n")) << changes;
  EXPECT_TRUE(Has(changes, "+ [HKEY_CURRENT_USER\\Software\\ChangeApp] \"Colour\"=\"blue\""))
      << changes;
  EXPECT_TRUE(Has(changes, "Links:\n  + ")) << changes;
  EXPECT_TRUE(Has(changes, "Change App.lnk  (Target=C:\\Program Files\\Change App 1.0\\app.exe"))
      << changes;
}

TEST(RunChanges, ARunThatDidNotInstallKeepsItsLogForThePrintout) {
  PackageRunResult result = RunWith(true);
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_FALSE(result.installed) << result.transcript;
  EXPECT_TRUE(Has(result.log, "app.exe")) << result.log;
  EXPECT_FALSE(Has(result.changes, "Change App.lnk")) << result.changes;
}

}  // namespace
}  // namespace zeb::sim
