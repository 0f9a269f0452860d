#include "core/journal_file.h"

namespace zeb {

bool JournalIsOpen(const Run& run) {
  return run.state.JournalFileHandle != platform::FileHandle::Invalid;
}

bool OpenJournalFile(Run& run, const std::string& path) {
  DiscardJournal(run);
  auto file = run.machine.files().OpenForWriting(path, platform::WriteMode::CreateAlways);
  if (!file) return false;
  run.state.JournalFileHandle = *file;
  run.state.JournalFilePath = path;
  return true;
}

void AppendJournalLine(Run& run, std::string_view line) {
  if (!JournalIsOpen(run)) return;
  std::string bytes = run.machine.locale().Utf8ToAnsi(line);
  bytes += "\r\n";
  (void)run.machine.files().WriteToFile(run.state.JournalFileHandle, bytes);
}

void FlushJournal(Run& run) {
  if (JournalIsOpen(run)) (void)run.machine.files().FlushFile(run.state.JournalFileHandle);
}

void DiscardJournal(Run& run) {
  RunState& state = run.state;
  if (!JournalIsOpen(run)) return;
  platform::FileSystem& files = run.machine.files();
  (void)files.CloseFile(state.JournalFileHandle);
  state.JournalFileHandle = platform::FileHandle::Invalid;
  (void)files.DeleteFile(state.JournalFilePath);
  state.JournalFilePath.clear();
}

}  // namespace zeb
