// The gates of the classic window's load that refuse an unsuitable
// computer, in the order the load applies them:
//
//   ApplyWindowsVersionGates   Windows older than 95/NT 4, or newer than 7
//                              unless NOLIMITOS:
//   Apply64BitGate             a 64-bit package: refused on 32-bit Windows
//                              (through the OS list) and where file-system
//                              redirection cannot be switched
//   MergePrerequisiteOsExclusions
//                              the custom prerequisites' NOINSTALLOS: codes
//                              join the OS list
//   ApplyExcludedOsGate        the OS list (NOINSTALL:, NOINSTALLOS:) and
//                              Itanium; skipped with "/BYPASSCHECKS"
//   ApplyAdministratorGate     administrator rights and the install scope
//   ApplyHardwareGates         memory, processor, resolution, colour depth;
//                              skipped with "/BYPASSCHECKS"
//
// A refusal shows its notice (or, in a very silent run, writes its short
// form to the error-return file) and ends the run. With the argument text
// "/DIAG" alone the administrator and hardware refusals are skipped, so
// that the diagnostic report can be written.
#pragma once

#include "core/run.h"

namespace zeb {

void ApplyWindowsVersionGates(Run& run);
void Apply64BitGate(Run& run);
void MergePrerequisiteOsExclusions(Run& run);
void ApplyExcludedOsGate(Run& run);
void ApplyAdministratorGate(Run& run);
void ApplyHardwareGates(Run& run);

}  // namespace zeb
