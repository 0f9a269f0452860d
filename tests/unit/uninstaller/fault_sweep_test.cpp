// The fault sweep: an upgrade that makes every kind of change (files over
// existing ones, system files, registry statements of each kind, links,
// associations, the earlier version removed) runs through the whole setup
// program unattended, once per change it makes, with that change failing.
// An installation that failed leaves the computer as it found it; one that
// got through anyway is taken away by its own uninstaller as a clean one is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/engine_fixture.h"
#include "base/text_rules.h"
#include "core/run.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "sweep_fixture.h"
#include "uninstall_fixture.h"
#include "uninstaller/sim/sim_uninstaller.h"

namespace zeb::testing {
namespace {

// A removal that itself fails leaves what it would have removed, and the
// folders above it that are therefore not empty: nothing undoes an undo.
// The calls name short paths, the snapshot long ones.
bool LeftByTheFailedRemoval(const sim::ChangeCall& call, sim::Computer& computer,
                            const std::string& line) {
  if (call.kind != "file deletion" && call.kind != "folder removal" && call.kind != "attributes") {
    return false;
  }
  std::string path = computer.files().GetLongPathName(call.target).value_or(call.target);
  for (;;) {
    if (line.ends_with(" " + path) || line.ends_with(" " + path + "\\") ||
        line.find(" " + path + " #") != std::string::npos) {
      return true;
    }
    const std::size_t cut = path.find_last_of('\\');
    if (cut == std::string::npos || cut <= 2) return false;
    path.resize(cut);
  }
}

// Fault points whose outcome the rules choose on purpose, found by the kind
// of call and a part of what it named; the lines they may leave contain
// `leaves` (every line when it is empty).
struct AllowedOutcome {
  const char* kind;
  const char* target;
  const char* leaves;
};

const AllowedOutcome kAllowed[] = {
    // The uninstall definition file cannot be written: the user is told the
    // program may not be removable and the installation finishes all the
    // same, so its uninstaller has nothing to work from.
    {"file open for writing", "\\ZEBun", ""},
    {"write to an open file", "ZEBun", ""},
    // Only the last value of the Add/Remove Programs entry decides whether
    // the uninstaller is told to delete the entry's key.
    {"registry value write", "[NoRepair]", "reg "},
    // The earlier version's uninstall definition file could not be copied
    // aside: the upgrade goes on without knowing which folders that version
    // made, and the one above the program folder stays.
    {"file copy", "\\zebun-aff-", "D----"},
    // The earlier version's own uninstaller cannot take its entry away and
    // reports that it failed: the upgrade stops there, with the rest of
    // that version already gone and nothing to bring it back.
    {"registry key deletion", "\\Test App 1.0", ""},
};

const AllowedOutcome* AllowedFor(const sim::ChangeCall& call) {
  for (const AllowedOutcome& allowed : kAllowed) {
    if (call.kind == allowed.kind && call.target.find(allowed.target) != std::string::npos) {
      return &allowed;
    }
  }
  return nullptr;
}

class FaultSweep : public ::testing::TestWithParam<SweptWindows> {
 protected:
  sim::Profile Profile() const { return sim::MakeProfile(GetParam().version, GetParam().bitness); }
};

TEST_P(FaultSweep, EveryFailedChangeLeavesTheComputerAsItWas) {
  // The run without a fault: how many changes it makes, and what its
  // uninstaller leaves (after the restart that finishes what it could not).
  std::vector<std::string> undone;
  std::vector<sim::ChangeCall> calls;
  std::string uninstallCommand;
  {
    SweptComputer clean(Profile());
    ASSERT_TRUE(clean.Registered("Test App 1.0"));
    clean.computer.FailNthChange(0);
    ASSERT_EQ(clean.RunSetup(kPackage), 0u);
    calls = clean.computer.ChangeCalls();
    uninstallCommand = clean.UninstallCommand("Test App 1.1");
    ASSERT_FALSE(uninstallCommand.empty());
    clean.computer.Restart();
    ASSERT_EQ(clean.Uninstall(uninstallCommand, "/AUTO"), 0u);
    clean.computer.Restart();
    undone = StateOf(clean.computer);
    std::vector<std::string> left = Changes(clean.pristine, undone);
    DropSharedSystemFiles(left);
    EXPECT_THAT(left, ::testing::IsEmpty()) << "left by the upgrade and its uninstaller";
  }
  ASSERT_FALSE(calls.empty());

  // Once the earlier version is gone, a failure cannot bring it back: the
  // computer is then as its own uninstaller left it, with the files the
  // upgrade carries over back where they were.
  std::vector<std::string> withoutFirst;
  {
    SweptComputer first(Profile());
    ASSERT_EQ(first.Uninstall(first.UninstallCommand("Test App 1.0"), "/AUTO /NS"), 0u);
    first.computer.AddFile(std::string(kFolder) + "\\settings.ini", "the user's settings");
    first.computer.Restart();
    withoutFirst = StateOf(first.computer);
  }

  int faults = 0;
  int succeeded = 0;
  for (std::size_t k = 1; k <= calls.size(); ++k) {
    SweptComputer swept(Profile());
    swept.computer.Restart();
    const std::vector<std::string> before = StateOf(swept.computer);
    swept.computer.FailNthChange(static_cast<int>(k));
    const std::uint32_t exitCode = swept.RunSetup(kPackage);
    const std::vector<sim::ChangeCall> made = swept.computer.ChangeCalls();
    swept.computer.FailNthChange(0);
    ASSERT_LE(k, made.size());
    const sim::ChangeCall& failed = made[k - 1];
    std::string point = "change " + std::to_string(k) + " of " + std::to_string(calls.size()) +
                        ": " + failed.kind + " " + failed.target + " (exit code " +
                        std::to_string(exitCode) + ")";
    const AllowedOutcome* allowed = AllowedFor(failed);
    // The version that got in is taken away by its own uninstall command.
    std::string command = swept.UninstallCommand("Test App 1.1");
    if (command.empty()) command = uninstallCommand;

    std::vector<std::string> changed;
    swept.computer.Restart();
    if (exitCode == 0 || exitCode == 3010) {
      ++succeeded;
      const std::uint32_t uninstalled = swept.Uninstall(command, "/AUTO");
      swept.computer.Restart();
      point += ", uninstaller exit code " + std::to_string(uninstalled);
      changed = Changes(undone, StateOf(swept.computer));
    } else {
      const std::vector<std::string> after = StateOf(swept.computer);
      changed = Changes(before, after);
      std::vector<std::string> removed = Changes(withoutFirst, after);
      DropSharedSystemFiles(removed);
      if (removed.size() < changed.size()) changed = removed;
    }
    std::erase_if(changed, [&](const std::string& line) {
      return LeftByTheFailedRemoval(failed, swept.computer, line) ||
             (allowed != nullptr && line.find(allowed->leaves) != std::string::npos);
    });
    if (changed.empty()) continue;
    ADD_FAILURE() << point << Listed(changed);
    ++faults;
  }
  EXPECT_EQ(faults, 0) << calls.size() << " fault points, " << succeeded << " runs got through";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FaultSweep,
    ::testing::Values(
        SweptWindows{"Windows98", sim::WindowsVersion::Windows98, sim::Bitness::Bits32},
        SweptWindows{"WindowsXP", sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32},
        SweptWindows{"Windows7x64", sim::WindowsVersion::Windows7, sim::Bitness::Bits64}),
    [](const ::testing::TestParamInfo<SweptWindows>& param) { return param.param.name; });

}  // namespace
}  // namespace zeb::testing
