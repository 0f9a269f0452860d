// Applying a patch: the earlier installation it is for, the patch window's
// Next (also what a silent patch run does), the result text and the result
// file a silent run leaves for its caller.
#pragma once

#include <string>

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

inline constexpr const char* kPatchResultFileName = "zebrebtemp.dat";

// What a patch finds on the computer.
struct PatchTarget {
  bool found = false;           // the earlier installation it names (FoundVersionName)
  bool alreadyApplied = false;  // the patch's own Add/Remove Programs entry exists
};

// Looks for the earlier installation (the previous-version record) and for
// the patch's own Add/Remove Programs entry.
PatchTarget FindPatchTarget(Run& run);

// The reason a patch cannot be applied: nothing to patch (string +55, also
// when the patch's own entry exists), else already applied (string +54);
// empty when it can be applied. The window and a silent run say the same.
std::string PatchRefusal(Run& run, const PatchTarget& target);

// A silent patch that cannot be applied tells its caller why: the
// error-return file (and at the first silent level the notice as well),
// then the end of the run. Returns when the patch can be applied.
void RefuseUnpatchableSilently(Run& run, const PatchTarget& target);

// The patch window's Next: the disclaimer, the earlier installation's
// folder, the installation with the "installing" window, the result (the
// notice, or in a silent run the result file), the end of the run. Returns
// at once while an installation runs.
void ApplyPatch(Run& run, FrontEnd& frontEnd);

// The result text; sets PatchReboot when a restart is needed.
std::string PatchResultText(Run& run);

// The result file of a silent patch or upgrade in the program folder:
// "PATCH" or "UPGRADE", then "1" when a restart is needed, else "0".
void WritePatchResultFile(Run& run);

}  // namespace zeb
