#include "apps/zebsim/package_check.h"

#include <algorithm>
#include <optional>

#include "apps/zebsim/package_run.h"
#include "base/switches.h"
#include "base/text_rules.h"
#include "core/registry_view.h"
#include "core/run.h"
#include "core/run_time_error.h"
#include "definition/definition_reader.h"
#include "definition/folder_keywords.h"
#include "definition/line_use.h"
#include "definition/links_section.h"
#include "definition/parse_settings.h"
#include "definition/program_files.h"
#include "definition/registry_grammar.h"
#include "definition/sections.h"
#include "definition/system_folders.h"
#include "engine/links.h"
#include "engine/registry_primitives.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "startup/start_up.h"
#include "text/language.h"

namespace zeb::sim {
namespace {

// More errors than this and the author has a different problem.
constexpr int kMostErrors = 50;

bool IsMessageBlock(Section section) {
  return section == Section::MsgOnStartup || section == Section::MsgOnFolderChange ||
         section == Section::MsgOnSuccessEnd;
}

// The sections whose lines are free text, all of it read.
bool IsTextSection(Section section) {
  return IsMessageBlock(section) || section == Section::Disclaimer;
}

std::string SectionName(Section section) {
  std::string_view begin = MarkersOf(section).begin;
  return std::string(begin);
}

// Notices the setup program would show become findings at the line being
// read at the time.
class CheckWindows final : public RunWindows {
 public:
  explicit CheckWindows(std::vector<CheckFinding>& findings) : findings_(findings) {}
  void ShowNoticeDialog(const std::string& text) override {
    findings_.push_back({VisitedLine(), false, "Setup.exe shows \"" + text + "\""});
  }
  bool SplashFadeRunning() const override { return false; }
  void SetSplashFade(bool) override {}
  std::string WelcomeCaption() const override { return {}; }
  void CloseInstallingWindow() override {}

 private:
  std::vector<CheckFinding>& findings_;
};

class Checker {
 public:
  Checker(const PackageCheck& request, Computer& computer, Run& run)
      : request_(request), computer_(computer), run_(run) {}

  std::vector<CheckFinding> Check() {
    run_.windows = std::make_unique<CheckWindows>(findings_);
    if (!ReadFile()) return Sorted();
    bool complete = ReadSettingsPasses();
    CheckSectionMarkers();
    if (complete) {
      CheckIgnoredLines();
      CheckSourceFiles();
      CheckRegistryStatements();
      CheckLinks();
      CheckLinkScope();
      CheckSwitches();
    }
    return Sorted();
  }

 private:
  // The file, its cipher and its sections. False when the setup program
  // would stop there.
  bool ReadFile() {
    try {
      ReadWindowsVersion(run_);
      LocateDefinitionFile(run_);
      ChooseLanguage(run_);
      ReadDefinitionFile(run_);
      IndexSections(run_);
    } catch (const ProcessExited&) {
      MarkLastNoticeStopping();
      return false;
    } catch (const RunTimeError& error) {
      Stop(0, error.description);
      return false;
    }
    return true;
  }

  // Both settings passes, as often as it takes to see every line that stops
  // them: a stopping line is reported and passed over. True when a pass
  // got through the whole file.
  bool ReadSettingsPasses() {
    record_.emplace();
    for (int attempt = 0; attempt < kMostErrors; ++attempt) {
      int stoppedAt = -1;
      try {
        ReadSettings(run_, false);
        UseDefaultRegistryView(run_);
        ResolveSystemFolders(run_, FolderOwner::Splash);
        DetectProgramFiles(run_);
        ExpandFolderKeywords(run_);
        ReadSettings(run_, true);
        return true;
      } catch (const ParserError& error) {
        stoppedAt = Stop(error.line ? error.line : LineOfUnplacedError(error.number),
                         ParserErrorText(error.number));
        if (error.line == 0) return false;
      } catch (const ParserErrorNotice& error) {
        stoppedAt = Stop(error.line, error.message);
      } catch (const ParserErrorBox& error) {
        stoppedAt = Stop(error.line, error.message);
      } catch (const ProcessExited&) {
        MarkLastNoticeStopping();
        return false;
      } catch (const RunTimeError& error) {
        stoppedAt = Stop(VisitedLine(), error.description);
      }
      if (stoppedAt <= 0) return false;
      run_.definition.Lines[static_cast<std::size_t>(stoppedAt)].clear();
      passedOver_.push_back(stoppedAt);
    }
    return false;
  }

  int Stop(int line, const std::string& text) {
    findings_.push_back({line, true, "Setup.exe stops here with \"" + text + "\""});
    return line;
  }

  // Errors of the file as a whole are shown at the section they concern.
  int LineOfUnplacedError(int number) const {
    if (number == parser_error::MissingName) return MarkerLine(Section::ProgramInfo);
    if (number == parser_error::EmptyInstallSection) return MarkerLine(Section::Install);
    return 0;
  }

  int MarkerLine(Section section) const { return run_.definition.Bound(section).begin; }

  void MarkLastNoticeStopping() {
    if (findings_.empty()) {
      findings_.push_back({0, true, "Setup.exe stops here"});
      return;
    }
    findings_.back().error = true;
    findings_.back().message =
        "Setup.exe stops here: it shows " +
        findings_.back().message.substr(std::string("Setup.exe shows ").size());
  }

  void CheckSectionMarkers() {
    const DefinitionFile& definition = run_.definition;
    for (std::size_t s = 0; s < kSectionCount; ++s) {
      auto section = static_cast<Section>(s);
      // A message without its end marker is the one-line form.
      if (IsMessageBlock(section)) continue;
      SectionBound bound = definition.Bound(section);
      if (bound.begin > 0 && (bound.end == 0 || bound.end < bound.begin)) {
        Warn(bound.begin, SectionName(section) + " has no " + std::string(MarkersOf(section).end) +
                              " after it: Setup.exe reads nothing of this section");
      }
    }
  }

  // Lines no parser took anything from, and lines outside every section.
  void CheckIgnoredLines() {
    const DefinitionFile& definition = run_.definition;
    const auto size = static_cast<std::size_t>(definition.LineCount) + 1;
    std::vector<std::optional<Section>> owner(size);
    std::vector<bool> read(size, false);  // markers and free text
    for (std::size_t s = 0; s < kSectionCount; ++s) {
      auto section = static_cast<Section>(s);
      SectionBound bound = definition.Bound(section);
      if (bound.begin > 0) read[static_cast<std::size_t>(bound.begin)] = true;
      if (bound.end > 0) read[static_cast<std::size_t>(bound.end)] = true;
      LineRange range = SectionLines(definition, section);
      for (int n = range.first; n <= range.last; ++n) {
        auto at = static_cast<std::size_t>(n);
        if (IsTextSection(section)) {
          read[at] = true;
        } else {
          owner[at] = section;
        }
      }
    }
    for (int n = 1; n <= definition.LineCount; ++n) {
      auto at = static_cast<std::size_t>(n);
      if (read[at] || record_->Used(n) || PassedOver(n)) continue;
      if (text::TrimBlanks(definition.Line(n)).empty()) continue;
      if (!owner[at]) {
        Warn(n, "this line is outside every section: Setup.exe never reads it");
      } else {
        Warn(n, "Setup.exe reads nothing from this line: no key or statement of " +
                    SectionName(*owner[at]) + " is in it");
      }
    }
  }

  // The files <INSTALL> copies must be in the package.
  void CheckSourceFiles() {
    std::string setupFolder = run_.state.SetupFolder;
    if (setupFolder.ends_with('\\')) setupFolder.pop_back();
    ForEachSectionLine(run_.definition, Section::Install, [&](const std::string& raw) {
      const std::string line = text::TrimBlanks(raw);
      std::size_t to = text::FindIgnoringCase(line, "<TO>");
      if (to == std::string::npos) return;
      std::string source = text::TrimBlanks(std::string_view(line).substr(0, to));
      if (text::ContainsIgnoringCase(source, "ZEBINTERNETUPDATER.EXE")) return;
      if (std::size_t tag = text::FindIgnoringCase(source, "<RECURSIVE");
          tag != std::string::npos) {
        source = text::TrimBlanks(std::string_view(source).substr(0, tag));
      }
      if (source.starts_with('\\')) source.erase(0, 1);
      std::string path = setupFolder + "\\" + source;
      auto found = computer_.files().FindFiles(path);
      bool present = found && std::any_of(found->begin(), found->end(), [](const auto& entry) {
                       return (entry.attributes & platform::attributes::Directory) == 0;
                     });
      if (present) return;
      bool pattern = source.find_first_of("*?") != std::string::npos;
      Fail(VisitedLine(), pattern ? "no file of the package matches \"" + source + "\""
                                  : "the package has no file \"" + source + "\" to copy");
    });
  }

  // SETKEYVALUE: writes only into a key that is there: one the computer has
  // or one a CREATEKEY: line makes (with the keys above it).
  void CheckRegistryStatements() {
    const RegistrySettings& registry = run_.state.settings.registry;
    ForEachSectionLine(run_.definition, Section::Registry, [&](const std::string& line) {
      std::optional<SetKeyValueEntry> entry = ReadRegistryLine(line).setKeyValue;
      if (!entry) return;
      if (entry->Type != "STRING" && entry->Type != "DWORD") {
        Warn(VisitedLine(), "SETKEYVALUE: of type " + entry->Type +
                                " writes nothing: only STRING and DWORD values are written");
        return;
      }
      RegistryLocation key = SplitRegistryRoot(run_, entry->Key);
      if (KeyExists(run_, key.root, key.path)) return;
      for (const std::string& created : registry.CreateKeyList) {
        RegistryLocation made = SplitRegistryRoot(run_, created);
        if (made.root != key.root) continue;
        if (text::EqualsIgnoringCase(made.path, key.path) ||
            text::UpperCase(made.path).starts_with(text::UpperCase(key.path) + "\\")) {
          return;
        }
      }
      Warn(VisitedLine(), "SETKEYVALUE: writes nothing: its key \"" + entry->Key +
                              "\" is not on a fresh computer and no CREATEKEY: line makes it");
    });
  }

  void CheckLinks() {
    ForEachSectionLine(run_.definition, Section::Links, [&](const std::string& line) {
      std::optional<LinkEntry> link = ParseLinkLine(line);
      if (!link || IsSafeLinkName(link->Name)) return;
      Fail(VisitedLine(), "the link name \"" + link->Name +
                              "\" is refused (empty, a path, \"..\" or a character a file name "
                              "cannot hold): the link is not made");
    });
  }

  // All-users and current-user links mixed, with the scope offered to change.
  void CheckLinkScope() {
    try {
      EvaluateLinkScope(run_);
    } catch (const ProcessExited&) {
      MarkLastNoticeStopping();
    }
  }

  // Switches the package's kind of installation does not take.
  void CheckSwitches() {
    const RunState& state = run_.state;
    Switches switches = ReadSwitches(request_.arguments);
    int typeLine = LineOfKey(Section::ProgramInfo, "TYPE:");
    if ((switches.silent || switches.verySilent) && !switches.unattended &&
        state.SilentLevel == 0) {
      Warn(typeLine, std::string(switches.verySilent ? "/VERYSILENT" : "/SILENT") +
                         " is ignored by this kind of installation (only patches and upgrades "
                         "run silently): use /UNATTENDED");
    }
    if (switches.unattended && state.settings.miscellaneous.NoUnattended) {
      Fail(LineOfKey(Section::Miscellaneous, "NOUNATTENDED:"),
           "/UNATTENDED is refused: NOUNATTENDED: forbids unattended installations");
    }
  }

  int LineOfKey(Section section, std::string_view key) const {
    int found = MarkerLine(section);
    LineRange range = SectionLines(run_.definition, section);
    for (int n = range.first; n <= range.last; ++n) {
      if (text::UpperCase(run_.definition.Line(n)).find(key) != std::string::npos) found = n;
    }
    return found;
  }

  bool PassedOver(int line) const {
    return std::find(passedOver_.begin(), passedOver_.end(), line) != passedOver_.end();
  }

  void Warn(int line, std::string message) {
    findings_.push_back({line, false, std::move(message)});
  }
  void Fail(int line, std::string message) {
    findings_.push_back({line, true, std::move(message)});
  }

  std::vector<CheckFinding> Sorted() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    return findings_;
  }

  const PackageCheck& request_;
  Computer& computer_;
  Run& run_;
  std::optional<LineUseRecord> record_;
  std::vector<int> passedOver_;
  std::vector<CheckFinding> findings_;
};

}  // namespace

std::vector<CheckFinding> CheckPackage(const PackageCheck& request,
                                       const std::function<void(Computer&)>& prepare) {
  Profile profile = request.profile;
  profile.commandArguments = request.arguments;
  Computer computer(profile);
  resources::LoadStringTable(computer);
  CopyPackage(computer, request.packageFolder);
  computer.AddFile(profile.executablePath);
  (void)computer.files().SetCurrentFolder(SetupFolderOf(profile));
  if (prepare) prepare(computer);
  toolkit::headless::HeadlessBackend forms;
  Run run(computer, forms);
  return Checker(request, computer, run).Check();
}

std::string FormatFinding(const std::string& fileName, const CheckFinding& finding) {
  std::string where = fileName;
  if (finding.line > 0) where += ":" + std::to_string(finding.line);
  return where + (finding.error ? ": error: " : ": warning: ") + finding.message;
}

}  // namespace zeb::sim
