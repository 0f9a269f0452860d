#include "definition/definition_reader.h"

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

  std::vector<std::string> lines = SplitFileLines(run.machine.locale().AnsiToUtf8(*bytes));
  if (lines.empty() || lines.size() > kMaxDefinitionLines) StopUnreadable(run);

  DefinitionFile& definition = run.definition;
  definition.Lines.assign(1, std::string());
  definition.Lines.insert(definition.Lines.end(), lines.begin(), lines.end());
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
  std::string upper;  // the line in capitals: every marker is ASCII
  for (int n = 1; n <= definition.LineCount; ++n) {
    const std::string& line = definition.Line(n);
    upper.assign(line);
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // A marker counts anywhere in its line. The message blocks' markers
    // (each holding "MSG") are looked for as they are; the others are names
    // in angle brackets, so each bracketed name of the line is looked up.
    const bool messageMarker = upper.find("MSG") != std::string::npos;
    for (std::size_t s = 0; s < kSectionCount && messageMarker; ++s) {
      const SectionMarkers& markers = MarkersOf(static_cast<Section>(s));
      if (markers.begin.starts_with('<')) continue;
      if (upper.find(markers.begin) != std::string::npos) definition.SectionBounds[s].begin = n;
      if (upper.find(markers.end) != std::string::npos) definition.SectionBounds[s].end = n;
    }
    for (std::size_t open = upper.find('<'); open != std::string::npos;
         open = upper.find('<', open + 1)) {
      const std::size_t close = upper.find('>', open);
      if (close == std::string::npos) break;
      const std::string_view tag = std::string_view(upper).substr(open, close - open + 1);
      for (std::size_t s = 0; s < kSectionCount; ++s) {
        const SectionMarkers& markers = MarkersOf(static_cast<Section>(s));
        if (tag == markers.begin) definition.SectionBounds[s].begin = n;
        if (tag == markers.end) definition.SectionBounds[s].end = n;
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
