// Writing lines to the open log. Lines gather in the run and reach the file
// in larger pieces: when enough has gathered, when a moment has passed since
// the last hand-over, and whenever the file is closed or a failure is about
// to be reported, so a line written before the process ends is never lost.
#include "core/log_file.h"

#include <cstddef>
#include <cstdint>

namespace zeb {
namespace {

constexpr std::size_t kPendingLimit = 64 * 1024;
constexpr std::uint64_t kFlushIntervalMs = 1000;

}  // namespace

bool LogIsOpen(const Run& run) { return run.state.LogFileHandle != platform::FileHandle::Invalid; }

void FlushLog(Run& run) {
  RunState& state = run.state;
  state.LogFlushedAtTick = run.machine.clock().TickCount();
  if (!LogIsOpen(run) || state.LogPendingText.empty()) return;
  (void)run.machine.files().WriteToFile(state.LogFileHandle, state.LogPendingText);
  state.LogPendingText.clear();
}

void WriteLogLine(Run& run, std::string_view text) {
  if (!LogIsOpen(run)) return;
  RunState& state = run.state;
  state.LogPendingText += run.machine.locale().Utf8ToAnsi(text);
  state.LogPendingText += "\r\n";
  if (state.LogPendingText.size() >= kPendingLimit ||
      run.machine.clock().TickCount() - state.LogFlushedAtTick >= kFlushIntervalMs) {
    FlushLog(run);
  }
}

std::string LogTimeStamp(Run& run) {
  platform::LocalTime now = run.machine.clock().Now();
  platform::Locale& locale = run.machine.locale();
  return locale.FormatShortDate(now) + " " + locale.FormatLongTime(now);
}

void WriteTimedLogLine(Run& run, std::string_view text) {
  std::string line = LogTimeStamp(run);
  line += text;
  WriteLogLine(run, line);
}

void CloseLogFile(Run& run) {
  RunState& state = run.state;
  if (!LogIsOpen(run)) return;
  FlushLog(run);
  (void)run.machine.files().CloseFile(state.LogFileHandle);
  state.LogFileHandle = platform::FileHandle::Invalid;
  state.LogPendingText.clear();
}

}  // namespace zeb
