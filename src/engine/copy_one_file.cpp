// The copy primitive: the system's copy call, and a second, independent
// routine that reads the source and writes the target, for what the first
// could not do and for every copy from installation media (there the
// system copy would carry the media's read-only attribute over).
#include "core/run_time_error.h"
#include "engine/file_copy.h"

namespace zeb {
namespace {

void CopyByContents(Run& run, const std::string& source, const std::string& target) {
  ThrowIfFailed(run.machine.files().CopyContents(source, target));
}

}  // namespace

void CopyOneFile(Run& run, const std::string& source, const std::string& target) {
  if (!run.state.RunningFromCd && run.machine.files().CopyFile(source, target, false)) return;
  CopyByContents(run, source, target);
}

// Told that the target is not there, the system's copy need not first look
// for the target to see whether it is the source itself. Should a file of
// that name have come meanwhile, it is replaced as CopyOneFile would.
void CopyNewFile(Run& run, const std::string& source, const std::string& target) {
  if (run.state.RunningFromCd) return CopyByContents(run, source, target);
  platform::Status status = run.machine.files().CopyFile(source, target, true);
  if (status) return;
  if (status.error() == platform::OsError::FileExists) return CopyOneFile(run, source, target);
  CopyByContents(run, source, target);
}

}  // namespace zeb
