// A setup run whose start-up has run to its end on a fresh simulated
// computer, so the run state is what an installation's log would see.
#pragma once

#include <string>

#include "log/installation_log.h"
#include "startup/start_up.h"
#include "../startup/setup_fixture.h"

namespace zeb::testing {

class StartedRun : public SetupFixture {
 public:
  explicit StartedRun(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP),
                      const std::string& definition = MinimalDefinition())
      : SetupFixture(std::move(profile)) {
    WriteDefinition(definition);
    Ends([&] { StartSetup(run); });
  }

  // The log's contents as stored, or "<no log>".
  std::string LogText() const {
    return computer.FileContents(run.state.LogFilePath).value_or("<no log>");
  }

  // Opens the log, writes the header and closes it; the file's text.
  std::string Header(int mode) {
    OpenLog(run);
    WriteLogHeader(run, mode);
    CloseLog(run);
    return LogText();
  }
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The lines joined with CR LF, each one ended.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  return DefinitionText(lines);
}

}  // namespace zeb::testing
