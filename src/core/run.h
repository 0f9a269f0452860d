// One setup run: the computer it runs on, the forms backend, its run-wide
// record, the shared state of the classic window, the definition file in
// memory and the windows the interface attached. Every operation takes the
// run by reference; there are no other globals, so a test builds a fresh run
// on a fresh simulated computer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/definition_file.h"
#include "core/run_state.h"
#include "core/run_windows.h"
#include "platform/machine.h"

namespace zeb {

namespace toolkit {
class Backend;
}

// Where the installation goes: the default destination the preparation
// chose, the base folder it lies under, and the folder the user confirmed.
struct Destination {
  std::string ProgramPath;       // the destination folder, no trailing backslash
  bool ProgramPathMade = false;  // this run created it
  std::string InitCurrentDir;    // the setup folder, as the preparation found it
  std::string thelet;            // drive letter of the base folder, once chosen
  // thelet + ":\Program Files" when there is no base folder but that folder
  // exists; empty otherwise.
  std::string DriveProgramFiles;
  std::string progpath;   // base folder for programs, or "" when there is none
  bool dlpath = true;     // false: the default destination was missing and creatable
  std::string InitText1;  // the default destination
  // The folder the drive and folder lists show for the default destination.
  std::string ListFolder;
};

// The state of the install action that the windows and the session share.
struct InstallActionState {
  bool DoingTheInstall = false;   // re-entry guard while an installation runs
  // A patch that needs a restart was installed: the notice offers to put
  // the restart off.
  bool PatchReboot = false;
  std::string ZEBVersion = "1.0";    // the setup builder's version text
  bool NoAnimation = false;          // no animation plays in this run
  // The user pressed Cancel while the installation ran; the driver honours
  // it between two phases.
  bool CancelRequested = false;
  // When the window last took the user's input during the installation.
  std::uint64_t InputTakenAtTick = 0;
  // The link boxes (chkPrograms, chkStartMenu, chkDesktop) as the user left
  // them; the link phase leaves out the links of an unticked visible box.
  bool ProgramsLinkTicked = true;
  bool StartMenuLinkTicked = true;
  bool DesktopLinkTicked = true;
  // The caption of the next notice dialog; empty: the usual one.
  std::string TheCaptionFrmCapt;
};

// The missing requirement the dialog offers: the prerequisite last
// prepared (PrepareMissingRequirement) and what can be done about it.
struct MissingRequirement {
  std::string RequirementProgram;  // the prerequisite's name
  // 1 download and install when online through a LAN, 2 the download page,
  // 3 download and install, 4 the package's own installers.
  std::int16_t RequirementDownload = 0;
  bool RequirementLongerWait = false;
  std::string RequirementWebpage;
  std::string RequirementWebpage64;
  std::string RequirementIUFile;       // the component list the internet updater reads
  std::string RequirementIUName;       // the component(s), joined by " /DL:"
  std::int16_t RequirementNumber = 0;  // 1-based index in CustomPrerequisites
  std::string RequirementRunFile;      // installer command lines joined by "<RUN>"
  // Why the component could not be installed, when the internet updater
  // said so; the log records it.
  std::string AbandonReason;
};

class Run {
 public:
  Run(platform::Machine& computer, toolkit::Backend& formBackend);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  platform::Machine& machine;
  toolkit::Backend& forms;
  RunState state;
  Destination destination;
  InstallActionState install;
  MissingRequirement requirement;
  DefinitionFile definition;
  // The windows of the interface; none until the interface attaches them.
  std::unique_ptr<RunWindows> windows;
  // Start-up has shown a window or started a silent installation.
  bool AFormLoaded = false;
};

}  // namespace zeb
