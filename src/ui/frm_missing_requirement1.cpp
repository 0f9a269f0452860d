#include "ui/frm_missing_requirement1.h"

#include "core/run.h"
#include "core/run_control.h"
#include "engine/missing_requirements.h"
#include "requirements/web_page.h"
#include "text/catalogue.h"
#include "text/language_font.h"
#include "ui/fade_welcome.h"
#include "ui/setup_windows.h"

namespace zeb {
namespace {

constexpr int kEnglishBase = 100;
constexpr int kLine3Top = 3000;
constexpr int kShortHeight = 4385;
constexpr toolkit::Color kDarkRed = toolkit::Color::Rgb(128, 0, 0);

toolkit::Font DialogFont(double size, bool bold, bool underline = false) {
  return {"MS Sans Serif", size, bold, false, underline, toolkit::charset::Ansi};
}

}  // namespace

frmMissingRequirement1::frmMissingRequirement1(Run& run)
    : Form(run.forms, "frmMissingRequirement1"), run_(run) {}

void frmMissingRequirement1::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  showInTaskbar = true;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  icon = toolkit::Picture::IconResource("INFOGRAPHIC");
  width = 7035;
  height = 4575;
  caption = "Missing Requirement";

  Label2.Move(240, 120, 6735, 615);
  Label2.SetFont(DialogFont(13.5, true, true));
  Label2.foreColor = kDarkRed;
  Label2.caption = "Important Information";
  lblLine1.Move(240, 720, 6615, 855);
  lblLine1.SetFont(DialogFont(12, true));
  lblLine1.foreColor = kDarkRed;
  lblLine1.wordWrap = true;
  lblLine1.useMnemonic = false;
  lblLine2.Move(240, 1680, 6645, 1260);
  lblLine2.SetFont(DialogFont(12, false));
  lblLine2.wordWrap = true;
  lblLine2.useMnemonic = false;
  lblLine3.Move(240, kLine3Top, 6615, 615);
  lblLine3.SetFont(DialogFont(12, false));
  lblLine3.wordWrap = true;
  lblLine3.useMnemonic = false;
  lblLine3.caption = "On average, this component takes about 6 minutes to download and install.";
  cmdDownloadWebpage.Move(240, 3720, 3855, 735);
  cmdDownloadWebpage.SetFont(DialogFont(12, true));
  cmdDownloadWebpage.caption = "Go to download webpage";
  cmdDownloadInstall.Move(240, 3720, 3855, 735);
  cmdDownloadInstall.SetFont(DialogFont(12, true));
  cmdDownloadInstall.caption = "Download && Install";
  cmdDownloadInstall.isDefault = true;
  cmdCancel.Move(4440, 3720, 2415, 735);
  cmdCancel.SetFont(DialogFont(12, true));
  cmdCancel.caption = "Cancel Install";
}

void frmMissingRequirement1::OnLoad() {
  SetupWindows& windows = WindowsOf(run_);
  if (windows.splash) windows.splash->Unload();
  MissingRequirement& offer = run_.requirement;
  const ConnectionReport connection = GetConnectionState(run_);
  if (NeedsLanguageFont(run_.state.LanguageBase)) {
    for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{
             &Label2, &lblLine1, &lblLine2, &lblLine3, &cmdCancel, &cmdDownloadInstall,
             &cmdDownloadWebpage}) {
      (void)ApplyLanguageFont(run_, *control);
    }
    (void)ApplyLanguageFont(run_, *this);
  }
  caption = LoadText(run_, 73);
  Label2.caption = run_.state.settings.program.ProgramName + " - " + LoadText(run_, 25);
  const bool english = run_.state.LanguageBase == kEnglishBase;
  if (!english) cmdCancel.caption = LoadText(run_, 28);
  offer.RequirementDownload =
      SettleRequirementDownload(run_, offer.RequirementDownload, connection);
  lblLine1.caption = LoadText(run_, 74) + " " + offer.RequirementProgram;
  if (offer.RequirementDownload == 2) {
    ShowPageForm();
  } else if (offer.RequirementDownload == 3) {
    ShowInstallForm(offer.RequirementLongerWait);
  } else if (offer.RequirementDownload == 4) {
    ShowInstallForm(false);
    // Three languages have no text of their own for this; they keep +77.
    if (auto start = TryLoadText(run_, 86)) lblLine2.caption = *start;
    cmdDownloadInstall.caption = english ? std::string("Start Install") : LoadText(run_, 10);
    cmdCancel.caption = LoadText(run_, 11);
  }
}

void frmMissingRequirement1::ShowPageForm() {
  cmdDownloadInstall.visible = false;
  cmdDownloadWebpage.visible = true;
  cmdDownloadWebpage.isDefault = true;
  lblLine2.caption = LoadText(run_, 75);
  lblLine3.caption = LoadText(run_, 76);
}

void frmMissingRequirement1::ShowInstallForm(bool longerWait) {
  cmdDownloadWebpage.visible = false;
  cmdDownloadInstall.visible = true;
  lblLine2.caption = LoadText(run_, 77);
  if (longerWait) {
    lblLine3.caption = LoadText(run_, 78);
    return;
  }
  lblLine3.caption = "";
  lblLine3.visible = false;
  cmdDownloadInstall.top = kLine3Top;
  cmdDownloadWebpage.top = kLine3Top;
  cmdCancel.top = kLine3Top;
  height = kShortHeight;
}

void frmMissingRequirement1::Install() {
  cmdDownloadInstall.visible = false;
  cmdCancel.visible = false;
  if (run_.requirement.RequirementDownload == 4) {
    lblLine2.caption = LoadText(run_, 20) + LoadText(run_, 21);
  }
  Installed = InstallMissingRequirement(run_);
  Hide();
}

void frmMissingRequirement1::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdDownloadInstall) Install();
  if (&sender == &cmdDownloadWebpage) OpenRequirementPage(run_);
  if (&sender == &cmdCancel) AbandonMissingRequirement(run_, exit_code::Cancelled);
}

// Closing the window by its control menu cancels the installation.
void frmMissingRequirement1::OnQueryUnload(bool& /*cancel*/, toolkit::UnloadMode mode) {
  if (mode == toolkit::UnloadMode::ControlMenu) {
    AbandonMissingRequirement(run_, exit_code::Cancelled);
  }
}

}  // namespace zeb
