// A fresh simulated computer for one fuzz input: the setup program's run on
// it, whose every window is answered with its default button, and a way to
// run an operation that may end the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/run.h"
#include "forms/headless/agent.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "platform/sim/process_exited.h"
#include "resources/sim_string_table.h"

namespace zeb::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

class FuzzComputer {
 public:
  FuzzComputer() : run(computer, forms) {
    resources::LoadStringTable(computer);
    computer.AddFile(computer.profile().executablePath);
    (void)computer.files().SetCurrentFolder(SetupFolder());
    run.state.LanguageBase = 100;
    run.state.SetupFolder = SetupFolder();
    run.state.facts.TempFolder = computer.folders().temp;
    forms.SetAgent(forms.script());
  }

  std::string SetupFolder() const {
    const std::string& exe = computer.profile().executablePath;
    return exe.substr(0, exe.find_last_of('\\'));
  }

  // Runs the operation; an end of the run is one of its outcomes.
  void Survive(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const sim::ProcessExited&) {
    }
  }

  sim::Computer computer{sim::MakeProfile(sim::WindowsVersion::WindowsXP)};
  toolkit::headless::HeadlessBackend forms;
  Run run;
};

}  // namespace zeb::fuzz
