#include "definition/definition_reader.h"

#include <array>
#include <bitset>
#include <iterator>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/run_control.h"
#include "definition/cipher.h"
#include "definition/cipher_file.h"
#include "definition/parse_settings.h"
#include "definition/sections.h"
#include "forms/backend.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

[[noreturn]] void StopUnreadable(Run& run) {
  SetSplashFade(run, false);
  StopAtDefinitionError(run, LoadText(run, 34));
}

// A quick sift of bracketed names: the markers' lengths, first two and last
// letters, in any case, give each a number; a name whose number no marker
// has is no marker.
constexpr std::size_t kMarkerSiftSize = 256;
std::size_t MarkerSift(std::string_view tag) {
  const auto upperAt = [tag](std::size_t i) {
    return static_cast<std::size_t>(
        static_cast<unsigned char>(text::UpperAscii(i < tag.size() ? tag[i] : '\0')));
  };
  return (tag.size() * 31 + upperAt(1) * 7 + upperAt(2) * 3 + upperAt(tag.size() - 2)) %
         kMarkerSiftSize;
}

}  // namespace

void LocateDefinitionFile(Run& run) {
  std::string arguments = run.machine.resources().CommandArguments();
  std::string ownFolder = text::FolderOf(run.machine.resources().ExecutablePath());
  constexpr std::string_view kName = "ZEBSET.DAT";
  std::size_t at = text::UpperCase(arguments).find(kName);
  if (at == std::string::npos) {
    run.state.SetupFolder = ownFolder;
    run.state.RedirectedExeFolder.clear();
    SetCommandArguments(run.state, arguments);
    // A package manager starts the program from a folder of its own: an
    // unattended run reads the definition file beside the program.
    if (run.state.switches.unattended) (void)run.machine.files().SetCurrentFolder(ownFolder);
    return;
  }
  std::string folder = text::TrimBlanks(arguments.substr(0, at));
  if (folder.ends_with('\\')) folder.pop_back();
  run.state.SetupFolder = folder;
  SetCommandArguments(run.state, text::TrimBlanks(arguments.substr(at + kName.size())));
  run.state.RedirectedExeFolder = ownFolder;
  // The current drive and folder follow the setup folder, network paths
  // included; a folder that cannot be entered leaves them as they were.
  (void)run.machine.files().SetCurrentFolder(folder);
}

void ReadDefinitionFile(Run& run) {
  platform::FileSystem& files = run.machine.files();
  auto bytes = files.ReadFile(files.CurrentFolder() + "\\ZEBset.dat");
  if (!bytes || bytes->empty()) StopUnreadable(run);

  // ASCII is the same in every ANSI code page and in UTF-8.
  std::vector<std::string> lines = SplitFileLines(
      text::IsAsciiText(*bytes) ? std::move(*bytes) : run.machine.locale().AnsiToUtf8(*bytes));
  if (lines.empty() || lines.size() > kMaxDefinitionLines) StopUnreadable(run);

  DefinitionFile& definition = run.definition;
  definition.Lines.assign(1, std::string());
  definition.Lines.insert(definition.Lines.end(), std::make_move_iterator(lines.begin()),
                          std::make_move_iterator(lines.end()));
  definition.LineCount = static_cast<int>(lines.size());

  if (IsCipherMarkerLine(definition.Line(1))) {
    // A line that cannot be deciphered keeps its text and sets nothing.
    (void)DecipherDefinitionLines(run);
    run.forms.PumpMessages();
  }
}

void IndexSections(Run& run) {
  DefinitionFile& definition = run.definition;
  definition.SectionBounds = {};
  std::array<const SectionMarkers*, kSectionCount> markersOf{};
  std::bitset<kMarkerSiftSize> bracketedMarkers;
  for (std::size_t s = 0; s < kSectionCount; ++s) {
    markersOf[s] = &MarkersOf(static_cast<Section>(s));
    bracketedMarkers.set(MarkerSift(markersOf[s]->begin));
    bracketedMarkers.set(MarkerSift(markersOf[s]->end));
  }
  for (int n = 1; n <= definition.LineCount; ++n) {
    const std::string_view line = definition.Line(n);
    // A marker counts anywhere in its line, in any case. The message blocks'
    // markers (each holding "MSG") are looked for as they are; the others
    // are names in angle brackets, so each bracketed name of the line is
    // looked up. Each message marker holds a colon or a slash.
    const bool messageMarker =
        (line.find(':') != std::string_view::npos || line.find('/') != std::string_view::npos) &&
        text::FindIgnoringCase(line, "MSG") != std::string_view::npos;
    for (std::size_t s = 0; s < kSectionCount && messageMarker; ++s) {
      const SectionMarkers& markers = *markersOf[s];
      if (markers.begin.starts_with('<')) continue;
      if (text::ContainsIgnoringCase(line, markers.begin)) definition.SectionBounds[s].begin = n;
      if (text::ContainsIgnoringCase(line, markers.end)) definition.SectionBounds[s].end = n;
    }
    for (std::size_t open = line.find('<'); open != std::string_view::npos;
         open = line.find('<', open + 1)) {
      const std::size_t close = line.find('>', open);
      if (close == std::string_view::npos) break;
      const std::string_view tag = line.substr(open, close - open + 1);
      if (!bracketedMarkers.test(MarkerSift(tag))) continue;  // no marker, surely
      // Markers are found in any case; their lengths are compared first.
      const auto isMarker = [tag](std::string_view marker) {
        return tag.size() == marker.size() && text::EqualsIgnoringCase(tag, marker);
      };
      for (std::size_t s = 0; s < kSectionCount; ++s) {
        if (isMarker(markersOf[s]->begin)) definition.SectionBounds[s].begin = n;
        if (isMarker(markersOf[s]->end)) definition.SectionBounds[s].end = n;
      }
    }
  }
  SectionBound info = definition.Bound(Section::ProgramInfo);
  SectionBound install = definition.Bound(Section::Install);
  if (info.begin == 0 || info.end == 0 || install.begin == 0 || install.end == 0) {
    SetSplashFade(run, false);
    StopAtDefinitionError(
        run,
        "Setup Error: The Setup definition file is missing the <PROGRAMINFO> and/or "
        "<INSTALL> sections.  Setup aborted.");
  }
}

}  // namespace zeb
