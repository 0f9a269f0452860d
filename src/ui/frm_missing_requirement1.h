// The missing-requirement dialog: a component the program needs is not on
// the computer. It offers the download page, a download and installation
// through the internet updater, or the installers that travel with the
// package, for the requirement last prepared (Run::requirement).
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class frmMissingRequirement1 : public toolkit::Form {
 public:
  explicit frmMissingRequirement1(Run& run);

  toolkit::Label Label2{*this, "Label2"};
  toolkit::Label lblLine1{*this, "lblLine1"};
  toolkit::Label lblLine2{*this, "lblLine2"};
  toolkit::Label lblLine3{*this, "lblLine3"};
  toolkit::CommandButton cmdDownloadWebpage{*this, "cmdDownloadWebpage"};
  toolkit::CommandButton cmdDownloadInstall{*this, "cmdDownloadInstall"};
  toolkit::CommandButton cmdCancel{*this, "cmdCancel"};

  // The component is there now; start-up goes on.
  bool Installed = false;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  void ShowPageForm();
  void ShowInstallForm(bool longerWait);
  void Install();

  Run& run_;
};

}  // namespace zeb
