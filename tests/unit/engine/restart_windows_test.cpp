// Restarting Windows: the request reaches Windows only when the shutdown
// privilege could be enabled on NT.
#include "engine/restart_windows.h"

#include <gtest/gtest.h>

#include "platform/processes.h"
#include "setup_fixture.h"

namespace zeb {
namespace {

using testing::SetupFixture;

TEST(RestartWindows, AsksForARestartWhenThePrivilegeCanBeEnabled) {
  struct Case {
    const char* name;
    sim::WindowsVersion version;
    bool administrator;
    std::uint8_t productType;
    bool restarts;
  };
  const Case cases[] = {
      {"XP workstation, user", sim::WindowsVersion::WindowsXP, false, 1, true},
      {"server, administrator", sim::WindowsVersion::Server2003, true, 3, true},
      {"server, user without the privilege", sim::WindowsVersion::Server2003, false, 3, false},
      {"Windows 98 has no privileges", sim::WindowsVersion::Windows98, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Profile profile = sim::MakeProfile(c.version);
    profile.isAdministrator = c.administrator;
    profile.productType = c.productType;
    SetupFixture setup(profile);
    setup.run.state.facts.OsPlatform =
        static_cast<std::int32_t>(setup.computer.system().GetVersion().platformId);

    RestartWindows(setup.run);

    std::vector<std::uint32_t> expected;
    if (c.restarts) expected.push_back(platform::exit_windows::Reboot);
    EXPECT_EQ(setup.computer.ExitWindowsRequests(), expected);
  }
}

}  // namespace
}  // namespace zeb
