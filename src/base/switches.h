// The setup program's command-line switches, read once from the argument
// text. A switch counts wherever its text occurs, in any case, even inside a
// longer word ("/BS" in "/BSX"); "/DIAG" counts only as the whole text.
//
// The switches for package managers and deployment tools ("/UNATTENDED",
// "/EXITCODES", "/DIR=", "/LOG=") neither contain nor are contained in any
// other switch. A value is quoted ("/DIR="C:\My Apps"") or runs to the next
// blank followed by "/", or to the end.
#pragma once

#include <string>
#include <string_view>

namespace zeb {

struct Switches {
  bool silent = false;            // "/SILENT": the first silent level
  bool verySilent = false;        // "/VERYSILENT": no window at all
  bool diagnostic = false;        // exactly "/DIAG": the diagnostic report
  bool bypassChecks = false;      // "/BYPASSCHECKS": the requirement checks are skipped
  bool testXp64 = false;          // "/TESTXP64": behave as on Windows XP 64-bit
  bool byBootstrapper = false;    // "/BS": started by the setup bootstrapper
  bool byUpdateModule = false;    // "/IU": started by the internet update module
  bool byPatchStub = false;       // "/PS": started by the patch setup stub
  bool noRestorePoint = false;    // "/SRN"
  bool restorePoint = false;      // "/SRY"
  bool keepLog = false;           // "/NOREMOVELOGFILE"
  bool noSuccessMessage = false;  // "/NOINSTSUCCESSMSG"
  bool noAutorun = false;         // "/NOAUTORUN": a silent run does not open the program
  bool clearEntry = false;        // "/CLEAR": an earlier entry of the same name is deleted
  bool currentUser = false;       // "/CURRENTUSER": all users' links go to the current user
  bool allUsers = false;          // "/ALLUSERS": the current user's links go to all users
  bool unattended = false;        // "/UNATTENDED": any package installs without a window
  bool exitCodes = false;         // "/EXITCODES" (or "/UNATTENDED"): exit codes tell the outcome
  std::string installFolder;      // "/DIR=": where an unattended run installs
  std::string logPath;            // "/LOG=": the installation log's file, kept
};

Switches ReadSwitches(std::string_view arguments);

}  // namespace zeb
