// The two kinds of run whose InstallType is "Patch": an upgrade of an
// earlier installation (declared otherwise) and a patch (declared "Patch").
#pragma once

#include "core/run_state.h"

namespace zeb {

inline bool IsUpgradeRun(const RunState& state) {
  return state.InstallType == kPatch && state.settings.program.DeclaredInstallType != kPatch;
}

inline bool IsPatchRun(const RunState& state) {
  return state.InstallType == kPatch && state.settings.program.DeclaredInstallType == kPatch;
}

}  // namespace zeb
