// A fresh run on a fresh simulated computer that carries Setup.exe's string
// table, for the tests of the catalogue and the language choice.
#pragma once

#include <utility>

#include "core/run.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "ui/setup_windows.h"

namespace zeb::testing {

struct RunOnComputer {
  explicit RunOnComputer(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : computer(std::move(profile)), run(computer, forms) {
    resources::LoadStringTable(computer);
    WindowsOf(run);
  }

  sim::Computer computer;
  toolkit::headless::HeadlessBackend forms;
  zeb::Run run;
};

}  // namespace zeb::testing
