// Packages with custom prerequisites, run through the whole setup program
// on a simulated computer that a test first furnishes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/sim/computer.h"
#include "setup_fixture.h"
#include "startup/start_up.h"

namespace zeb::testing {

inline sim::Profile PrerequisiteComputer(
    sim::WindowsVersion version = sim::WindowsVersion::WindowsXP,
    sim::Bitness bitness = sim::Bitness::Bits32, std::string arguments = "") {
  sim::Profile profile = sim::MakeProfile(version, bitness);
  profile.commandArguments = std::move(arguments);
  return profile;
}

// A package whose <PREREQUISITES> holds the lines; `programInfo` adds to
// its <PROGRAMINFO>.
inline std::string PrerequisitePackage(const std::vector<std::string>& prerequisites,
                                       std::initializer_list<std::string_view> programInfo = {}) {
  std::string text = MinimalDefinition(programInfo) + "<PREREQUISITES>\r\n";
  for (const std::string& line : prerequisites) text += line + "\r\n";
  return text + "</PREREQUISITES>\r\n";
}

// One CUSTOMPREREQUISITE: block.
inline std::vector<std::string> Block(const std::string& name, std::vector<std::string> lines) {
  lines.insert(lines.begin(), "CUSTOMPREREQUISITE:" + name);
  lines.push_back("/CUSTOMPREREQUISITE");
  return lines;
}

inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> blocks) {
  std::vector<std::string> lines;
  for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

// The whole setup program on the computer, furnished first; the fixture
// afterwards (the run ends at the first window nobody answers).
inline std::unique_ptr<SetupFixture> RunPackage(
    const sim::Profile& profile, const std::string& definition,
    const std::function<void(SetupFixture&)>& furnish = {}) {
  auto setup = std::make_unique<SetupFixture>(profile);
  setup->WriteDefinition(definition);
  setup->computer.AddFile(setup->SetupFolder() + "\\app.exe", "app");
  // The uninstaller the setup program carries.
  setup->computer.SetResource(platform::resource_type::RawData, 5u, "MZ uninstaller");
  if (furnish) furnish(*setup);
  setup->Ends([&] { StartSetup(setup->run); });
  return setup;
}

inline const CustomPrerequisite& Prerequisite(const SetupFixture& setup, std::size_t n = 1) {
  return setup.run.state.settings.requirements.CustomPrerequisites.at(n - 1);
}

inline platform::VersionInfo FileVersionInfo(std::uint16_t a, std::uint16_t b, std::uint16_t c,
                                             std::uint16_t d) {
  platform::VersionInfo info;
  info.hasFixedInfo = true;
  info.fileVersionMS = (std::uint32_t{a} << 16) | b;
  info.fileVersionLS = (std::uint32_t{c} << 16) | d;
  return info;
}

}  // namespace zeb::testing
