// Starting another program and waiting for it while the windows stay
// responsive.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// Starts the command line and waits until its process has ended; the exit
// code goes to LastExitCode (3010 asks for a restart). False when it could
// not be started.
bool RunAndWait(Run& run, const std::string& commandLine);

struct ResolvedCommand {
  std::string workingFolder;
  std::string fileName;
};

// Makes the command absolute against the setup folder and changes into its
// working folder; the command is replaced by the resolved one.
ResolvedCommand ResolveProgramCommand(Run& run, std::string& command,
                                      const std::string& setupFolder);

// The program extensions: ".EXE", ".COM", ".BAT" and ".PIF".
inline constexpr std::string_view kProgramExtensions[] = {".EXE", ".COM", ".BAT", ".PIF"};

// The text names one of them anywhere: a program rather than a document.
bool NamesExecutable(std::string_view text);

// Where a command's program part ends: after the first ".EXE", ".COM",
// ".BAT" or ".PIF" that ends a word (followed by the end, a blank or a
// quote), so a dot in a folder name ("App 1.0") does not end it. npos when
// the command names none.
std::size_t EndOfProgramPart(std::string_view command);

// Changes the current drive and folder back to the setup folder.
void RestoreSetupFolder(Run& run, const std::string& setupFolder);

}  // namespace zeb
