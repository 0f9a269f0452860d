// Evaluating the custom prerequisites. Per prerequisite: the check programs
// all run; then the files and the registry entries, each table up to its
// first empty entry (at most 18). In AND mode (MODETOUSE:0) an entry is not
// evaluated once a check failed; in OR mode (1) one passing check passes
// the prerequisite and the rest are not evaluated. Any other mode evaluates
// every check and passes only when none failed.
#include "engine/custom_prerequisites.h"

#include <string>

#include "core/registry_view.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "engine/prerequisite_checks.h"
#include "platform/user_interface.h"

namespace zeb {
namespace {

constexpr std::int16_t kAndMode = 0;
constexpr std::int16_t kOrMode = 1;

class Verdict {
 public:
  explicit Verdict(std::int16_t mode) : mode_(mode) {}

  // Whether the next file or registry entry is evaluated.
  bool Continues() const { return !satisfied_ && !(mode_ == kAndMode && failed_); }

  void Record(CheckOutcome outcome) {
    if (outcome == CheckOutcome::Skipped) return;
    if (outcome == CheckOutcome::Passed) onePassed_ = true;
    if (outcome == CheckOutcome::Failed) failed_ = true;
    if (mode_ == kOrMode && onePassed_) {
      failed_ = false;
      satisfied_ = true;
    }
  }

  bool failed() const { return failed_; }

 private:
  std::int16_t mode_;
  bool failed_ = false;
  bool onePassed_ = false;
  bool satisfied_ = false;
};

// The entries of a table the checks use: those before the first empty one,
// at most 18.
template <class Entry, class IsEmpty>
std::size_t UsedEntries(const std::vector<Entry>& table, IsEmpty isEmpty) {
  std::size_t count = 0;
  while (count < table.size() && count < kPrerequisiteEntriesUsed && !isEmpty(table[count])) {
    ++count;
  }
  return count;
}

bool Evaluate(Run& run, CustomPrerequisite& prerequisite, bool full) {
  if (full) prerequisite.CheckLog = "Checking " + prerequisite.Name;
  std::string ignored;
  CheckLogWriter log(full ? prerequisite.CheckLog : ignored, full);
  if (prerequisite.ModeToUse == kAndMode) {
    log.Line("All checks must be successful for this prerequisite to pass (AND mode).");
  } else if (prerequisite.ModeToUse == kOrMode) {
    log.Line("At least 1 check must be successful for this prerequisite to pass (OR mode).");
  }
  Verdict verdict(prerequisite.ModeToUse);
  auto empty = [](const std::string& entry) { return entry.empty(); };
  const std::size_t programs = UsedEntries(prerequisite.RunCheckExe, empty);
  for (std::size_t i = 0; i < programs; ++i) {
    verdict.Record(RunCheckProgram(run, prerequisite.RunCheckExe[i], log));
  }
  const std::size_t files = UsedEntries(prerequisite.File, empty);
  for (std::size_t i = 0; i < files && verdict.Continues(); ++i) {
    verdict.Record(CheckPrerequisiteFile(run, prerequisite, prerequisite.File[i], log));
  }
  const std::size_t keys =
      UsedEntries(prerequisite.Registry,
                  [](const PrerequisiteRegistryCheck& c) { return c.RegistryKey.empty(); });
  for (std::size_t i = 0; i < keys && verdict.Continues(); ++i) {
    verdict.Record(CheckPrerequisiteRegistry(run, prerequisite, prerequisite.Registry[i], log));
  }
  prerequisite.Failed = verdict.failed();
  log.Line(prerequisite.Failed ? "Prerequisite failed." : "Prerequisite passed.");
  return !prerequisite.Failed;
}

[[noreturn]] void StopForEvaluationError(Run& run, const RunTimeError& error) {
  const std::string text =
      "An unknown error occurred while processing custom prerequisites. The program cannot be "
      "installed. Error #" +
      std::to_string(error.number) + ".";
  RecordOutcome(run, exit_code::Failed);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, text);
  } else {
    ShowNotice(run, text);
  }
  EndSetupRun(run);
}

}  // namespace

std::string DigitsAndDots(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') kept += c;
  }
  if (kept.starts_with('.')) kept.erase(0, 1);
  return kept;
}

void StopForRedirection(Run& run, const std::string& reason) {
  const std::string text =
      "Error: This installer will not work on your computer. Reason: " + reason;
  RecordOutcome(run, exit_code::Failed);
  // Nobody could press the box's button in an unattended run.
  if (run.state.switches.unattended) {
    WriteReturnError(run, text);
  } else {
    run.machine.ui().ShowMessageBox(text, "Error", platform::message_box::Ok);
  }
  EndSetupRun(run);
}

std::int16_t EvaluateCustomPrerequisites(Run& run, int n) {
  std::vector<CustomPrerequisite>& prerequisites =
      run.state.settings.requirements.CustomPrerequisites;
  if (prerequisites.empty()) return 0;
  std::int16_t result = 0;
  try {
    if (n == 0) {
      for (CustomPrerequisite& prerequisite : prerequisites) Evaluate(run, prerequisite, true);
    } else if (n > 0 && static_cast<std::size_t>(n) <= prerequisites.size()) {
      result = Evaluate(run, prerequisites[static_cast<std::size_t>(n) - 1], false) ? 0 : -1;
    }
    UseInstallRegistryView(run);
  } catch (const RunTimeError& error) {
    StopForEvaluationError(run, error);
  }
  return result;
}

}  // namespace zeb
