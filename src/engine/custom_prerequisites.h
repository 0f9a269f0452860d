// The author's custom prerequisites (CUSTOMPREREQUISITE: blocks): each is
// evaluated from its checks (check programs, files, registry keys and
// values), combined in AND or OR mode, and a full evaluation leaves the
// text the installation log shows under "**CUSTOM PREREQUISITE CHECK
// RESULTS**" in its CheckLog.
#pragma once

#include <cstdint>

#include "core/run.h"

namespace zeb {

// The file a check program writes, with one line giving its reason, when
// its checks failed.
inline constexpr const char* kCheckProgramReturnFile = "zebsetup-ret1.dat";

// n = 0: every prerequisite, each one's Failed and CheckLog written; returns
// 0. n > 0: prerequisite n alone (1-based), silently; -1 when it failed, 0
// when it passed. A run-time error ends the run with its notice.
std::int16_t EvaluateCustomPrerequisites(Run& run, int n);

}  // namespace zeb
