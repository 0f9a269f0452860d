// Closing the log, and the one-message log of a refused requirement.
#include <string>

#include "core/run_folder.h"
#include "log/installation_log.h"

namespace zeb {
namespace {

// Temporary files the run may have left in the temporary folder.
constexpr const char* kTemporaryFiles[] = {"ZEBTEMP.GIF", "ZEBAnimSupport.exe"};

}  // namespace

void CloseLog(Run& run) {
  RunState& state = run.state;
  platform::FileSystem& files = run.machine.files();
  CloseLogFile(run);
  // A log in the program folder stays there read-only.
  if (!state.LogFilePath.empty() &&
      state.LogFilePath == run.destination.ProgramPath + "\\" + state.LogFileName) {
    (void)files.SetAttributes(state.LogFilePath, platform::attributes::ReadOnly);
  }
  for (const char* name : kTemporaryFiles)
    (void)files.DeleteFile(state.facts.TempFolder + "\\" + name);
  RemoveRunFolder(run);
}

void LogRequirementAbort(Run& run, const std::string& text) {
  OpenLog(run);
  WriteLogHeader(run, -1);
  WriteLogLine(run, text);
  CloseLog(run);
}

}  // namespace zeb
