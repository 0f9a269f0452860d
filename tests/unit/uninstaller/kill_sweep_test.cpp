// The kill sweep: the installation of the sweep's package (a first
// installation, and the upgrade of version 1.0) is ended from outside at
// each change it makes, as by a power cut. The next run of the setup program
// finds the journal the ended run left, tells the user, and puts the
// computer back as it was before; after that the program installs as on a
// computer that never saw the ended run, and its uninstaller takes it away
// as cleanly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/headless/transcript.h"
#include "sweep_fixture.h"

namespace zeb::testing {
namespace {

struct KilledInstallation {
  const char* name;
  sim::WindowsVersion version;
  sim::Bitness bitness;
  bool upgrade;  // version 1.0 is installed first
};

void PrintTo(const KilledInstallation& killed, std::ostream* out) { *out << killed.name; }

class KillSweep : public ::testing::TestWithParam<KilledInstallation> {
 protected:
  sim::Profile Profile() const { return sim::MakeProfile(GetParam().version, GetParam().bitness); }
  SweptComputer Computer() const { return SweptComputer(Profile(), GetParam().upgrade); }
};

constexpr const char* kRecoveryNotice = "was stopped before it was complete";

// The journal an installation keeps while it runs, wherever it is.
bool HasJournal(const std::vector<std::string>& state) {
  return std::ranges::any_of(state, [](const std::string& line) {
    return text::ContainsIgnoringCase(line, "\\ZEBjournal-");
  });
}

// The journal an ended run left (there is one place for it in these runs),
// or "".
std::string JournalText(const sim::Computer& computer) {
  for (const std::string& line : StateOf(computer)) {
    if (!text::ContainsIgnoringCase(line, "\\ZEBjournal-")) continue;
    constexpr std::size_t kPathColumn = 17;
    std::string path = line.substr(kPathColumn);
    path.resize(path.rfind(" #"));
    return computer.FileContents(path).value_or("");
  }
  return {};
}

// The path a line of the snapshot's differences names (a folder ends with
// "\\"; a file is followed by its digest).
std::string PathOf(const std::string& line) {
  const std::size_t drive = line.find(":\\");
  if (drive == std::string::npos || drive == 0) return {};
  std::string path = line.substr(drive - 1);
  if (const std::size_t digest = path.find(" #"); digest != std::string::npos) path.resize(digest);
  return path;
}

// A line of the snapshot inside a run's own folder in the temporary folder.
bool InRunFolder(const std::string& line) {
  return text::ContainsIgnoringCase(line, "\\Temp\\ZEB-");
}

// A window recorded after the first `seen` entries shows the text.
bool ShownSince(const toolkit::headless::Transcript& transcript, std::size_t seen,
                const std::string& text) {
  const auto& entries = transcript.entries();
  for (std::size_t n = seen; n < entries.size(); ++n) {
    if (entries[n].isWindow &&
        toolkit::headless::FormatSnapshot(entries[n].window).find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST_P(KillSweep, TheNextRunUndoesAnInstallationEndedAtAnyChangeAndThenInstalls) {
  // The run nobody ends: the changes it makes, and what its uninstaller
  // leaves.
  std::vector<sim::ChangeCall> calls;
  std::vector<std::string> undone;
  {
    SweptComputer clean(Profile(), GetParam().upgrade);
    clean.computer.FailNthChange(0);
    ASSERT_EQ(clean.RunSetup(kPackage), 0u);
    calls = clean.computer.ChangeCalls();
    EXPECT_FALSE(HasJournal(StateOf(clean.computer))) << "a complete installation keeps no journal";
    const std::string command = clean.UninstallCommand("Test App 1.1");
    ASSERT_FALSE(command.empty());
    clean.computer.Restart();
    ASSERT_EQ(clean.Uninstall(command, "/AUTO"), 0u);
    clean.computer.Restart();
    undone = StateOf(clean.computer);
  }
  ASSERT_FALSE(calls.empty());
  const std::uint32_t setupProcess = calls.front().processId;
  // From the removal of the journal on, the uninstaller takes the
  // installation away.
  std::size_t committedAt = 0;
  for (std::size_t n = 1; n <= calls.size(); ++n) {
    if (calls[n - 1].kind == "file deletion" &&
        text::ContainsIgnoringCase(calls[n - 1].target, "\\ZEBjournal-")) {
      committedAt = n;
    }
  }
  ASSERT_GT(committedAt, 0u);

  // An upgrade ended after the earlier version was removed cannot bring it
  // back: the computer is then as that version's uninstaller left it.
  // Version 1.1 is then a first installation, and what its uninstaller
  // leaves is that of one.
  std::vector<std::string> withoutFirst;
  std::vector<std::string> undoneWithoutFirst;
  if (GetParam().upgrade) {
    SweptComputer first(Profile());
    ASSERT_EQ(first.Uninstall(first.UninstallCommand("Test App 1.0"), "/AUTO /NS"), 0u);
    first.computer.AddFile(std::string(kFolder) + "\\settings.ini", "the user's settings");
    first.computer.Restart();
    withoutFirst = StateOf(first.computer);
    ASSERT_EQ(first.RunSetup(kPackage), 0u);
    first.computer.Restart();
    ASSERT_EQ(first.Uninstall(first.UninstallCommand("Test App 1.1"), "/AUTO"), 0u);
    first.computer.Restart();
    undoneWithoutFirst = StateOf(first.computer);
  }

  int faults = 0;
  int told = 0;
  for (std::size_t k = 1; k <= calls.size(); ++k) {
    SweptComputer swept(Profile(), GetParam().upgrade);
    swept.computer.Restart();
    const std::vector<std::string> before = StateOf(swept.computer);

    swept.computer.KillAtNthChange(static_cast<int>(k));
    const std::uint32_t killedExit = swept.RunSetup(kPackage);
    const std::vector<sim::ChangeCall> made = swept.computer.ChangeCalls();
    swept.computer.FailNthChange(0);
    ASSERT_LE(k, made.size());
    const sim::ChangeCall& killedAt = made[k - 1];
    ASSERT_TRUE(killedAt.failed);
    ASSERT_EQ(killedExit, 1u) << "change " << k;
    std::string point = "killed at change " + std::to_string(k) + " of " +
                        std::to_string(calls.size()) + ": " + killedAt.kind + " " + killedAt.target;
    const std::string journal = JournalText(swept.computer);
    const bool journalLeft = !journal.empty();
    // What the ended run made for itself in the temporary folder goes with
    // the journal once the journal names it.
    const bool runFolderRecorded =
        journal.find("\r\nRUNFOLDER:") != std::string::npos &&
        journal.find("\r\n", journal.find("\r\nRUNFOLDER:") + 2) != std::string::npos;

    // The next run, with its windows: it undoes the ended one before its
    // first window, which the user then closes.
    const std::size_t seen = swept.forms.transcript().entries().size();
    swept.RunSetupWith(kPackage, "");
    const bool noticeShown = ShownSince(swept.forms.transcript(), seen, kRecoveryNotice);
    if (noticeShown) ++told;
    swept.computer.Restart();
    const std::vector<std::string> recovered = StateOf(swept.computer);
    std::vector<std::string> changed = Changes(before, recovered);
    if (GetParam().upgrade) {
      std::vector<std::string> removed = Changes(withoutFirst, recovered);
      DropSharedSystemFiles(removed);
      if (removed.size() < changed.size()) changed = removed;
    }
    // What may differ on purpose: shared system files are never taken back,
    // and the backup of a replaced one stays in the program folder, which
    // then stays too. A run ended before its installation began keeps no
    // journal: what it made for itself in the temporary folder stays there,
    // and so does a folder it made only to see whether it could, when it was
    // ended before removing it.
    const auto dropAllowed = [&](std::vector<std::string>& lines) {
      const bool backupKept = std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("\\SystemFileBackups\\") != std::string::npos;
      });
      DropSharedSystemFiles(lines);
      std::erase_if(lines, [&](const std::string& line) {
        const std::string path = PathOf(line);
        return (backupKept && line.starts_with("+ D") &&
                text::UpperCase(std::string(kFolder) + "\\").starts_with(text::UpperCase(path))) ||
               (!runFolderRecorded && InRunFolder(line)) ||
               (!journalLeft && killedAt.kind == "folder removal" &&
                text::EqualsIgnoringCase(path, killedAt.target + "\\"));
      });
    };
    dropAllowed(changed);
    if (HasJournal(recovered)) changed.push_back("the journal is still there");
    if (!journalLeft && noticeShown) changed.push_back("told of a journal that was not there");

    // Ended once its uninstaller could take it away, the installation is
    // that of a program installed: nothing is undone, and its uninstaller
    // removes it.
    if (k > committedAt) {
      changed.clear();
      if (noticeShown) changed.push_back("told of an installation to undo after it was complete");
    }

    // Then the program installs normally and goes as cleanly.
    const std::uint32_t installed = k > committedAt ? 0 : swept.RunSetup(kPackage);
    std::string command = swept.UninstallCommand("Test App 1.1");
    if (installed != 0 || command.empty()) {
      changed.push_back("the installation after it failed, exit code " + std::to_string(installed));
    } else {
      swept.computer.Restart();
      const std::uint32_t uninstalled = swept.Uninstall(command, "/AUTO");
      swept.computer.Restart();
      if (uninstalled != 0) changed.push_back("its uninstaller failed");
      const std::vector<std::string> after = StateOf(swept.computer);
      std::vector<std::string> left = Changes(undone, after);
      dropAllowed(left);
      if (GetParam().upgrade) {
        std::vector<std::string> asFirst = Changes(undoneWithoutFirst, after);
        dropAllowed(asFirst);
        if (asFirst.size() < left.size()) left = std::move(asFirst);
      }
      for (std::string& line : left)
        changed.push_back("after installing and uninstalling: " + line);
    }
    // What the earlier version's own uninstaller had removed when the power
    // went stays removed: nothing but that uninstaller knows it, and what is
    // left of that version may stand in the way of the next installation.
    if (killedAt.processId != setupProcess) {
      std::erase_if(changed,
                    [](const std::string& line) { return !line.starts_with("the journal"); });
    }
    if (changed.empty()) continue;
    ADD_FAILURE() << point << Listed(changed);
    ++faults;
  }
  EXPECT_EQ(faults, 0) << calls.size() << " moments";
  EXPECT_GT(told, 0) << "no run told the user of the installation it undid";
}

// Ended after it registered the program under Add/Remove Programs and
// before it wrote the uninstall definition file, the installation is one the
// user may try to remove from there: its uninstaller finds the journal and
// undoes it as the next setup run would.
TEST(KilledInstallation, ItsUninstallerUndoesItBeforeTheDefinitionFileIsWritten) {
  const sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  std::size_t definitionWrite = 0;
  {
    SweptComputer clean(profile, false);
    clean.computer.FailNthChange(0);
    ASSERT_EQ(clean.RunSetup(kPackage), 0u);
    const std::vector<sim::ChangeCall>& calls = clean.computer.ChangeCalls();
    for (std::size_t n = 1; n <= calls.size(); ++n) {
      if (calls[n - 1].kind == "file open for writing" &&
          calls[n - 1].target.ends_with("\\ZEBun.dat")) {
        definitionWrite = n;
      }
    }
  }
  ASSERT_GT(definitionWrite, 0u);

  SweptComputer swept(profile, false);
  swept.computer.Restart();
  const std::vector<std::string> before = StateOf(swept.computer);
  swept.computer.KillAtNthChange(static_cast<int>(definitionWrite));
  ASSERT_EQ(swept.RunSetup(kPackage), 1u);
  swept.computer.FailNthChange(0);
  const std::string command = swept.UninstallCommand("Test App 1.1");
  ASSERT_FALSE(command.empty()) << "the program was not registered yet";
  ASSERT_FALSE(swept.computer.FileContents(std::string(kFolder) + "\\ZEBun.dat"));

  EXPECT_EQ(swept.Uninstall(command, "/AUTO"), 0u);
  swept.computer.Restart();
  std::vector<std::string> changed = Changes(before, StateOf(swept.computer));
  const bool backupKept = std::ranges::any_of(changed, [](const std::string& line) {
    return line.find("\\SystemFileBackups\\") != std::string::npos;
  });
  DropSharedSystemFiles(changed);
  // The backup of the replaced system file stays beside the program.
  std::erase_if(changed, [&](const std::string& line) {
    return backupKept && line.starts_with("+ D") &&
           text::UpperCase(std::string(kFolder) + "\\").starts_with(text::UpperCase(PathOf(line)));
  });
  EXPECT_THAT(changed, ::testing::IsEmpty());
  EXPECT_FALSE(HasJournal(StateOf(swept.computer)));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KillSweep,
    ::testing::Values(KilledInstallation{"Windows98", sim::WindowsVersion::Windows98,
                                         sim::Bitness::Bits32, false},
                      KilledInstallation{"WindowsXP", sim::WindowsVersion::WindowsXP,
                                         sim::Bitness::Bits32, false},
                      KilledInstallation{"Windows7x64", sim::WindowsVersion::Windows7,
                                         sim::Bitness::Bits64, false},
                      KilledInstallation{"WindowsXPUpgrade", sim::WindowsVersion::WindowsXP,
                                         sim::Bitness::Bits32, true},
                      KilledInstallation{"Windows7x64Upgrade", sim::WindowsVersion::Windows7,
                                         sim::Bitness::Bits64, true}),
    [](const ::testing::TestParamInfo<KilledInstallation>& param) { return param.param.name; });

}  // namespace
}  // namespace zeb::testing
