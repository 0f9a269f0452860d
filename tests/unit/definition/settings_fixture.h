// A run whose definition file is read and parsed, for the tests of the
// settings sections.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "../startup/setup_fixture.h"

namespace zeb::testing {

// "<NAME>", the lines, "</NAME>", each line ending in CR LF.
inline std::string SectionText(std::string_view name, std::initializer_list<std::string_view> lines) {
  std::string text = "<" + std::string(name) + ">\r\n";
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text + "</" + std::string(name) + ">\r\n";
}

inline constexpr const char* kGenericParserNotice =
    "Setup Error: The Setup definition file is missing some of the values it needs. Setup "
    "aborted.";

class SettingsFixture : public SetupFixture {
 public:
  using SetupFixture::SetupFixture;

  // Reads the definition and runs the early pass, then the full pass when
  // asked. Fails the test when a pass ends the run.
  RunState& Parse(const std::string& definition, bool fullPass = true) {
    auto ended = ParseEnds(definition, fullPass);
    EXPECT_FALSE(ended.has_value()) << "the parse ended the run:\n" << Transcript();
    return run.state;
  }

  // The same; the exit code when a pass ended the run.
  std::optional<std::uint32_t> ParseEnds(const std::string& definition, bool fullPass = true) {
    WriteDefinition(definition);
    return Ends([&] {
      ReadDefinitionFile(run);
      IndexSections(run);
      ParseSettings(run, false);
      if (fullPass) ParseSettings(run, true);
    });
  }

  bool Showed(std::string_view text) const { return Transcript().find(text) != std::string::npos; }
};

}  // namespace zeb::testing
