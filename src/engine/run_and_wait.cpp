// Starting a program and waiting for it while the windows stay responsive.
#include "engine/run_and_wait.h"

#include "log/installation_log.h"
#include "platform/shell.h"

namespace zeb {
namespace {

constexpr std::uint32_t kPollMilliseconds = 50;  // longest wait between two polls
constexpr std::int32_t kRestartNeeded = 3010;    // ERROR_SUCCESS_REBOOT_REQUIRED

// The setup program's executable name (without extension) + "Timer".
std::string PauseTimerName(Run& run) {
  std::string path = run.machine.resources().ExecutablePath();
  std::string name = path.substr(path.find_last_of('\\') + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name + "Timer";
}

// The pause an earlier version's uninstaller gets after its first poll.
void PauseForUninstaller(Run& run) {
  platform::UserInterface& ui = run.machine.ui();
  if (run.state.facts.OsMajor < 5) {
    run.machine.clock().Sleep(2000);
  } else {
    ui.WaitPumpingMessages(PauseTimerName(run), 3000);
  }
  ui.PumpMessages();
  // The wizard's progress bar takes one step here once the wizard exists.
  ui.PumpMessages();
  run.state.UninstallWaitMode = 2;
}

}  // namespace

bool RunAndWait(Run& run, const std::string& commandLine) {
  // Lines written before a long wait are on disk while it lasts.
  if (LogIsOpen(run)) FlushLog(run);
  platform::Processes& processes = run.machine.processes();
  platform::Result<platform::ProcessHandle> process =
      processes.StartProcess(commandLine, "", platform::show_command::Normal);
  if (!process) return false;

  // The end of the process is what the wait reports: an exit code can read
  // 259 (STILL_ACTIVE) both while it runs and when the program ended with it.
  bool observed = true;
  bool ended = false;
  do {
    // Waiting a little for the end rather than spinning: messages are
    // dispatched again at every pass. Asked before the code is read, so the
    // code of the pass that sees the end is the final one.
    platform::Result<platform::WaitOutcome> outcome =
        processes.WaitForProcess(*process, kPollMilliseconds);
    platform::Result<std::uint32_t> code = processes.GetExitCode(*process);
    if (!outcome || !code) {
      observed = false;
      break;
    }
    ended = *outcome == platform::WaitOutcome::Exited;
    run.state.LastExitCode = static_cast<std::int32_t>(*code);
    run.machine.ui().PumpMessages();
    if (run.state.UninstallWaitMode == 1) PauseForUninstaller(run);
  } while (!ended);
  processes.CloseProcess(*process);
  if (!observed) return false;

  if (run.state.LastExitCode == kRestartNeeded) run.state.settings.miscellaneous.RebootSetting = 1;
  return true;
}

}  // namespace zeb
