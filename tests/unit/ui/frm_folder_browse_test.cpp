// The folder dialog: its defaults, choosing a folder in the tree or by
// drive, Restore Default with its guard, and the answers.
#include "ui/frm_folder_browse.h"

#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace zeb {
namespace {

using testing::SetupFixture;

constexpr const char* kProposed = "C:\\Program Files\\Test App";

sim::Profile WithDataDrive() {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  sim::DriveSpec data;
  data.letter = 'E';
  data.totalBytes = 1u << 30;
  data.freeBytes = 1u << 29;
  data.label = "DATA";
  profile.drives.push_back(data);
  return profile;
}

struct BrowseFixture : SetupFixture {
  BrowseFixture() : SetupFixture(WithDataDrive()) {
    computer.AddFolder("E:\\Tools");
    computer.AddFolder("E:\\Games");
    run.destination.InitText1 = kProposed;
  }
};

// The dialog as it is once on screen.
void Open(frmFolderBrowse& browse) {
  browse.Load();
  browse.Activated();
}

TEST(frmFolderBrowse, OpensAtTheProposedFolder) {
  BrowseFixture setup;
  frmFolderBrowse browse(setup.run);
  Open(browse);
  EXPECT_EQ(browse.caption(), "Select Folder");
  EXPECT_FALSE(browse.controlBox());
  EXPECT_EQ(browse.txtFolder.text(), kProposed);
  EXPECT_EQ(browse.SelectedFolder, kProposed);
  EXPECT_EQ(browse.drvDrive.DriveLetter(), 'C');
  ASSERT_EQ(browse.drvDrive.entries().size(), 3u);
  EXPECT_EQ(browse.drvDrive.entries()[1].Text(), "d:");  // the CD drive is not asked for a label
  EXPECT_EQ(browse.drvDrive.entries()[2].Text(), "e: [DATA]");
  // The proposed folder does not exist yet: the tree shows its parent.
  EXPECT_EQ(browse.dirFolders.path(), "C:\\Program Files");
  EXPECT_FALSE(browse.cmdRestore.visible());
  EXPECT_TRUE(browse.Cancelled);
  EXPECT_FALSE(browse.ChangeTheFolder);
}

TEST(frmFolderBrowse, WithoutAProposedFolderTheTreeStaysEmpty) {
  BrowseFixture setup;
  setup.run.destination.InitText1.clear();
  frmFolderBrowse browse(setup.run);
  Open(browse);
  EXPECT_TRUE(browse.dirFolders.entries().empty());
  EXPECT_EQ(browse.txtFolder.text(), "");
}

TEST(frmFolderBrowse, ChoosingAFolderInTheTreeFillsTheTextAndTheDrive) {
  BrowseFixture setup;
  frmFolderBrowse browse(setup.run);
  Open(browse);
  ASSERT_TRUE(browse.drvDrive.SelectDrive("e"));
  EXPECT_EQ(browse.dirFolders.path(), "E:\\");
  EXPECT_EQ(browse.txtFolder.text(), kProposed);  // a drive alone changes no text

  ASSERT_TRUE(browse.drvDrive.SelectDrive("c"));  // the main window's drive: the default again
  EXPECT_EQ(browse.dirFolders.path(), "C:\\Program Files");
  setup.computer.AdvanceTime(frmFolderBrowse::kGuardMilliseconds);

  // A tree entry on another drive (the tree shows C:\ and Program Files).
  ASSERT_EQ(browse.dirFolders.listIndex(), 1);
  browse.dirFolders.SetEntries({{"E:\\Tools", 0}});
  browse.dirFolders.listIndex = 0;
  EXPECT_EQ(browse.txtFolder.text(), "E:\\Tools");
  EXPECT_EQ(browse.SelectedFolder, "E:\\Tools");
  EXPECT_TRUE(browse.txtFolder.AllSelected());
  EXPECT_EQ(browse.drvDrive.DriveLetter(), 'E');
  EXPECT_TRUE(browse.cmdRestore.visible());
  browse.dirFolders.Open(0);
  EXPECT_EQ(browse.dirFolders.path(), "E:\\Tools");
  EXPECT_EQ(browse.dirFolders.entries().front().path, "E:\\");
}

TEST(frmFolderBrowse, RestoreDefaultGoesBackAndIgnoresTheTreeForFourSeconds) {
  BrowseFixture setup;
  frmFolderBrowse browse(setup.run);
  Open(browse);
  browse.txtFolder.text = "E:\\Games";
  EXPECT_EQ(browse.SelectedFolder, "E:\\Games");
  ASSERT_TRUE(browse.cmdRestore.visible());

  browse.cmdRestore.Click();
  EXPECT_EQ(browse.txtFolder.text(), kProposed);
  EXPECT_EQ(browse.SelectedFolder, kProposed);
  EXPECT_EQ(browse.drvDrive.DriveLetter(), 'C');
  EXPECT_EQ(browse.dirFolders.path(), "C:\\Program Files");

  int root = 0;
  setup.computer.AdvanceTime(frmFolderBrowse::kGuardMilliseconds - 1);
  browse.dirFolders.Open(root);
  EXPECT_EQ(browse.txtFolder.text(), kProposed) << "a tree event inside the guard is ignored";

  setup.computer.AdvanceTime(1);
  browse.dirFolders.listIndex = root;
  EXPECT_EQ(browse.txtFolder.text(), "C:\\");
  EXPECT_EQ(browse.SelectedFolder, "C:\\");
}

TEST(frmFolderBrowse, ADriveWithoutDiskIsReportedAndLeft) {
  BrowseFixture setup;
  frmFolderBrowse browse(setup.run);
  Open(browse);
  ASSERT_TRUE(browse.drvDrive.SelectDrive("d"));
  EXPECT_NE(setup.Transcript().find("There is no disk in the drive / device unavailable."),
            std::string::npos)
      << setup.Transcript();
  EXPECT_EQ(browse.drvDrive.DriveLetter(), 'C');
  EXPECT_EQ(browse.dirFolders.path(), "C:\\Program Files");
}

TEST(frmFolderBrowse, OkNeedsAFolder) {
  BrowseFixture setup;
  toolkit::Form wizard(setup.forms, "frmWizard1");
  wizard.Load();
  wizard.enabled = false;
  setup.forms.Answer("frmFolderBrowse: type txtFolder \"\"; press cmdOK");
  setup.forms.Answer("Notice1: press cmdOK");
  setup.forms.Answer("frmFolderBrowse: type txtFolder \"E:\\\\Tools\\\\New\"; press cmdOK");
  frmFolderBrowse browse(setup.run);
  browse.Show(toolkit::ShowMode::Modal, &wizard);

  auto notices = setup.forms.transcript().Windows("Notice1");
  ASSERT_EQ(notices.size(), 1u) << setup.Transcript();
  EXPECT_EQ(notices[0].Find("lblMessage")->text, "You must select a folder.");
  EXPECT_TRUE(browse.ChangeTheFolder);
  EXPECT_FALSE(browse.Cancelled);
  EXPECT_EQ(browse.SelectedFolder, "E:\\Tools\\New");
  EXPECT_TRUE(wizard.enabled());
  EXPECT_FALSE(browse.loaded());
}

TEST(frmFolderBrowse, CancelLeavesTheFolderAlone) {
  BrowseFixture setup;
  toolkit::Form wizard(setup.forms, "frmWizard1");
  wizard.Load();
  wizard.enabled = false;
  setup.forms.Answer("frmFolderBrowse: type txtFolder \"E:\\\\Tools\"; press cmdCancel");
  frmFolderBrowse browse(setup.run);
  browse.Show(toolkit::ShowMode::Modal, &wizard);
  EXPECT_FALSE(browse.ChangeTheFolder);
  EXPECT_TRUE(browse.Cancelled);
  EXPECT_TRUE(wizard.enabled());
}

TEST(frmFolderBrowse, SpanishShrinksCancelAndChineseGetsItsFont) {
  struct Case {
    int languageBase;
    double cancelSize;
    int charset;
  };
  const Case cases[] = {{300, 10, toolkit::charset::Ansi}, {100, 8.25, toolkit::charset::Ansi},
                        {1100, 8.25, toolkit::charset::Gb2312}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageBase);
    BrowseFixture setup;
    setup.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    frmFolderBrowse browse(setup.run);
    browse.Load();
    EXPECT_EQ(browse.cmdCancel.fontSize(), c.cancelSize);
    EXPECT_EQ(browse.txtFolder.fontCharset(), c.charset);
    EXPECT_EQ(browse.cmdCancel.fontCharset(), c.charset);
  }
}

}  // namespace
}  // namespace zeb
