// An installation about to run its phases: start-up has run on a fresh
// simulated computer, the program folder exists and the log is open.
#pragma once

#include <cstdint>
#include <string>

#include "log/installation_log.h"
#include "../log/log_fixture.h"

namespace zeb::testing {

class EngineRun : public StartedRun {
 public:
  explicit EngineRun(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : StartedRun(std::move(profile)) {
    run.destination.ProgramPath = "C:\\Program Files\\Test App";
    computer.AddFolder(run.destination.ProgramPath);
    OpenLog(run);
  }

  // The log as written so far.
  std::string Log() {
    FlushLog(run);
    return LogText();
  }

  std::string InProgram(const std::string& name) const {
    return run.destination.ProgramPath + "\\" + name;
  }
  std::string InSetup(const std::string& name) const { return SetupFolder() + "\\" + name; }
};

// Fixed version information a.b.c.d.
inline platform::VersionInfo Version(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                     std::uint32_t d) {
  platform::VersionInfo info;
  info.hasFixedInfo = true;
  info.fileVersionMS = a << 16 | b;
  info.fileVersionLS = c << 16 | d;
  return info;
}

}  // namespace zeb::testing
