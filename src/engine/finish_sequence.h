// The finishing actions: what happens when the user confirms the wizard's
// last screen or the success dialog (the closing message, the restart,
// opening the program and the read-me, opening a web page).
#pragma once

#include <functional>
#include <string>

#include "core/run.h"

namespace zeb {

// The dialog that finishes the installation.
enum class FinishingDialog { Wizard, SuccessDialog };

// The check boxes of the finishing dialog as the user left them.
struct FinishingChoices {
  bool restartBoxShown = false;
  bool restartBoxTicked = false;  // "Do not restart now - I will restart later"
  bool openProgramShown = false;
  bool openProgramTicked = false;
  bool openReadmeShown = false;
  bool openReadmeTicked = false;
  // Hides the finishing dialog before Windows is asked to restart.
  std::function<void()> hideDialog;
};

// Runs the finishing actions once. The finishing dialog makes sure it is
// called at most once per run; its caller ends the run.
void FinishSequence(Run& run, FinishingDialog dialog, const FinishingChoices& choices);

// The file the bootstrap launcher reads after the run to open what the
// setup program left to it, one command per line: TempFolder +
// "\ZEBBSreturn.dat", or "\ZEBIUBSreturn.dat" when the internet update
// module started the run ("/IU").
std::string BootstrapReturnFile(const RunState& state);

// Opens OPENPROGRAM:'s program. With RequireElevatedAdmin the setup
// program opens it itself: from Vista on through the desktop's shell, with
// the user's ordinary rights, unless the program's manifest asks for
// administrator rights (or the shell cannot be asked). Otherwise, from
// Vista on, through the non-elevated runner when the setup builder's own
// installation provides one, else the command is left in the bootstrap
// return file as its only line. Errors are ignored.
void OpenMainProgram(Run& run);

// Opens OPENREADME:'s file: a text file in Notepad, anything else with the
// shell's default action, from Vista on through the desktop's shell; without
// RequireElevatedAdmin the command is appended to the bootstrap return file.
// Errors are ignored.
void OpenReadme(Run& run);

// A command split into its program and its arguments. The program part ends
// at the first ".EXE", ".COM", ".BAT" or ".PIF" that ends a word (or is the
// text inside leading quotes); a text naming none is one whole document.
struct ProgramCommand {
  std::string program;
  std::string arguments;  // trimmed, without a leading blank
  bool executable = false;
  // The program quoted, then the arguments after one blank; a document as
  // it is.
  std::string CommandLine() const;
  // The folder of the program part without its trailing "\", or empty.
  std::string Folder() const;
};
ProgramCommand SplitProgramCommand(const std::string& command);

}  // namespace zeb
