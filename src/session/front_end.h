// What the installation session asks of the interface that runs it: the
// classic window, the wizard, the patch window or a silent run. The session
// owns the steps, their order and their rules; a front end only asks the
// user, shows and closes its windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeb {

// The link boxes as the user left them, and whether the scope box the
// interface offered (all users or only me) is still ticked.
struct LinkChoices {
  bool programs = true;
  bool startMenu = true;
  bool desktop = true;
  bool offeredScopeKept = true;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The folder to install to, as the user gave it.
  virtual std::string ChosenFolder() = 0;

  // The disclaimer dialog with the information file at `informationFile`,
  // or with the inline disclaimer text when that is empty; it returns when
  // the user agreed, and its Cancel ends the run.
  virtual void ShowDisclaimer(const std::string& informationFile) = 0;

  // The destination folder does not exist: true to create it.
  virtual bool AskToCreateFolder() = 0;

  // The "installing" window while the installation runs.
  virtual void ShowInstallingWindow() = 0;
  virtual void CloseInstallingWindow() = 0;

  // The installation is over after `took` milliseconds: how long the
  // "installing" window stays up before it closes, so that the user sees
  // it. A short installation keeps it 3 seconds more, a very short one 4.
  virtual std::uint64_t KeepInstallingWindowShown(std::uint64_t took) {
    if (took >= 3000) return 0;
    return took < 1500 ? 4000 : 3000;
  }

  // Files of the package already lie in the chosen folder and nothing was
  // changed: the interface lets the user choose another folder.
  virtual void ReturnToFolderChoice() = 0;

  // The link and scope boxes; nothing when the interface shows none, so
  // the boxes' value settings decide.
  virtual std::optional<LinkChoices> ChosenLinks() { return std::nullopt; }

  // The success dialog.
  virtual void ShowSuccess() = 0;
};

}  // namespace zeb
