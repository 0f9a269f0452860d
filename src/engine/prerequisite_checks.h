// The single checks of a custom prerequisite, as its evaluation runs them.
#pragma once

#include <string>

#include "core/run.h"
#include "core/settings.h"

namespace zeb {

enum class CheckOutcome { Passed, Failed, Skipped };

// Where a check writes its lines: a full evaluation appends them to the
// prerequisite's CheckLog, a single one writes nothing.
class CheckLogWriter {
 public:
  CheckLogWriter(std::string& log, bool writing) : log_(log), writing_(writing) {}
  void Line(const std::string& text) {
    if (writing_) log_ += "\r\n" + text;
  }
  bool writing() const { return writing_; }

 private:
  std::string& log_;
  bool writing_;
};

// RUNCHECKEXE: the command is resolved against the setup folder (the entry
// becomes the resolved command) and run; the program reports failure by
// writing its reason into the return file.
CheckOutcome RunCheckProgram(Run& run, std::string& entry, CheckLogWriter& log);

// FILE: path [operator version], with the System folder's 32-bit and
// 64-bit sides.
CheckOutcome CheckPrerequisiteFile(Run& run, const CustomPrerequisite& prerequisite,
                                   const std::string& entry, CheckLogWriter& log);

// REGISTRY: a key (with an "[ORGREATER]" search) or a value, in the views
// REGISTRYVIEW: asks for.
CheckOutcome CheckPrerequisiteRegistry(Run& run, const CustomPrerequisite& prerequisite,
                                       const PrerequisiteRegistryCheck& check, CheckLogWriter& log);

// The characters 0 to 9 and "." of a text, in order, a leading "." skipped.
std::string DigitsAndDots(const std::string& text);

// The redirection switch failed while a check needed it: the message box
// (in an unattended run the error-return file) and the end of the run.
[[noreturn]] void StopForRedirection(Run& run, const std::string& reason);

}  // namespace zeb
