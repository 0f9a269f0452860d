#include "ui/patch1.h"

#include <memory>

#include "core/run.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "session/prepare_installation.h"
#include "ui/classic_window.h"
#include "ui/fade_welcome.h"
#include "ui/setup_window_keys.h"
#include "ui/setup_windows.h"

namespace zeb {

Patch1::Patch1(Run& run) : Form(run.forms, "Patch1"), run_(run) {}

void Patch1::Design() {
  borderStyle = toolkit::BorderStyle::FixedSingle;
  minButton = true;
  maxButton = false;
  keyPreview = true;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = 7260;
  height = 4800;

  lblPatchTitle.Move(240, 240, 6735, 495);
  lblPatchTitle.useMnemonic = false;
  lblPatchTitle.foreColor = toolkit::colors::Highlight;
  lblPatchTitle.SetFont({"MS Sans Serif", 18, true, false, false, toolkit::charset::Ansi});
  lblPatchDescriptionTitle.Move(240, 960, 6735, 285);
  lblPatchDescriptionTitle.useMnemonic = false;
  lblPatchDescriptionTitle.fontBold = true;
  lblPatchDescriptionTitle.fontUnderline = true;
  lblPatchInfo.Move(240, 1320, 6735, 735);
  lblPatchInfo.wordWrap = true;
  lblPatchInfo.useMnemonic = false;
  lblPatchInstructions.Move(240, 2160, 6735, 1455);
  lblPatchInstructions.wordWrap = true;
  lblPatchInstructions.useMnemonic = false;
  lblPatchInstructions.foreColor = toolkit::colors::Highlight;
  lblPatchInstructions.SetFont({"MS Sans Serif", 12, false, false, false, toolkit::charset::Ansi});

  // Cancel beside Next at the bottom right; Next is the default button.
  cmdPatchCancel.Move(4200, 3720, 1335, 495);
  cmdPatchNext.Move(5640, 3720, 1335, 495);
  cmdPatchNext.isDefault = true;
  cmdPatchNext.SetFont({"MS Sans Serif", 12, true, false, false, toolkit::charset::Ansi});
  cmdPatchNext.tabIndex = 0;
  cmdPatchCancel.tabIndex = 1;

  languageMoved_ = false;
  CountTest = 0;
}

void Patch1::OnLoad() {
  try {
    if (ClassicWindow* classic = WindowsOf(run_).classic.get()) icon = classic->icon();
    SetPatchCaptions();
    ShowWhatWasFound();
  } catch (const RunTimeError& error) {
    StopWithPreparationError(run_, error);
  }
}

void Patch1::OnActivate() {
  if (CountTest != 0) return;
  CountTest = 1;
  if (WindowsOf(run_).splash) WindowsOf(run_).splash->Unload();
}

void Patch1::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdPatchNext) {
    PatchNext();
  } else if (&sender == &cmdPatchCancel) {
    Cancel();
  }
}

void Patch1::OnKeyDown(int& keyCode, int shiftMask) {
  if (HandleSetupWindowKeys(run_, keyCode, shiftMask)) keyCode = 0;
}

// The close box is Cancel; while the patch is applied it is refused.
void Patch1::OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) {
  if (mode != toolkit::UnloadMode::ControlMenu) return;
  cancel = true;
  Cancel();
}

void Patch1::Cancel() {
  if (run_.install.DoingTheInstall) return;
  DiscardLog(run_);
  EndSetupRun(run_);
}

void ShowPatchWindow(Run& run) {
  SetupWindows& windows = WindowsOf(run);
  if (windows.patch && windows.patch->loaded()) windows.patch->Unload();
  windows.patch = std::make_unique<Patch1>(run);
  windows.patch->Show();
}

}  // namespace zeb
