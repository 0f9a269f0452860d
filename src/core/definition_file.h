// The setup definition file in memory: its lines and where its sections lie.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

inline constexpr std::size_t kMaxDefinitionLines = 8000;

// The sections, in the order of their marker pairs.
enum class Section {
  ProgramInfo,
  Prerequisites,
  Gui,
  MsgOnStartup,
  MsgOnFolderChange,
  MsgOnSuccessEnd,
  Miscellaneous,
  Install,
  UpgradeFiles,
  Links,
  Registry,
  UninstallFiles,
  UninstallRegistry,
  Disclaimer,
  RunPrograms,
  UninstallRunPrograms,
  PublisherInfo,
};
inline constexpr std::size_t kSectionCount = 17;

// The line numbers of a section's markers; 0 when not seen.
struct SectionBound {
  int begin = 0;
  int end = 0;
};

struct DefinitionFile {
  // Lines[1] to Lines[LineCount]; Lines[0] is never used.
  std::vector<std::string> Lines{std::string()};
  int LineCount = 0;
  std::array<SectionBound, kSectionCount> SectionBounds{};

  const std::string& Line(int n) const { return Lines[static_cast<std::size_t>(n)]; }
  SectionBound Bound(Section s) const { return SectionBounds[static_cast<std::size_t>(s)]; }
};

}  // namespace zeb
