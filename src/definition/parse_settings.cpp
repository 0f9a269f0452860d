#include "definition/parse_settings.h"

#include "base/text_rules.h"
#include "core/run_control.h"
#include "definition/install_section.h"
#include "definition/line_rules.h"
#include "definition/line_use.h"
#include "definition/links_section.h"
#include "definition/program_info.h"
#include "definition/registry_grammar.h"
#include "definition/run_programs_section.h"
#include "definition/sections.h"
#include "definition/uninstall_sections.h"
#include "definition/upgrade_files_section.h"
#include "platform/user_interface.h"
#include "text/catalogue.h"

namespace zeb {
namespace {}  // namespace

std::string ParserErrorText(int number) {
  switch (number) {
    case parser_error::MissingName:
      return "ZEBset.dat error: You are missing the required NAME statement in the <PROGRAMINFO> "
             "section.";
    case parser_error::RecursiveUninstallFiles:
      return "ZEBset.dat error: You cannot use <RECURSIVE> in the <UNINSTALLFILES> section.";
    case parser_error::MultiFileToSystemFolder:
      return "ZEBset.dat error: You cannot use multi-file copy lines (i.e. *.*) with files going "
             "into the System folder.  You must list any System files one by one.";
    default:
      return "Setup Error: The Setup definition file is missing some of the values it needs. "
             "Setup aborted.";
  }
}

namespace {

// The warning of a package without an uninstaller; the run goes on. The
// splash window's fade pauses while the notice is shown.
void WarnNoUninstaller(Run& run) {
  bool fading = SplashFadeRunning(run);
  SetSplashFade(run, false);
  ShowNotice(run, LoadText(run, 35));
  SetSplashFade(run, fading);
}

void ParseFullPassSections(Run& run) {
  RunState& state = run.state;
  Settings& settings = state.settings;
  const DefinitionFile& definition = run.definition;
  if (settings.program.ProgramName.empty()) throw ParserError{parser_error::MissingName};
  if (settings.program.UninstallSupport == 1) {
    state.UninstallerFileName =
        "Uninstall-" + SafeProgramName(settings.program.ProgramName) + ".exe";
  } else if (state.InstallType != kPatch) {
    WarnNoUninstaller(run);
  }
  settings.miscellaneous =
      ParseMiscellaneous(definition, settings.miscellaneous, run.machine.clock().TickCount());
  ParseInstallSection(run);
  settings.upgradeFiles = ParseUpgradeFilesSection(definition, state.facts.SystemFolder);
  settings.links = ParseLinksSection(definition);
  settings.registry =
      ParseRegistrySection(definition, [&run] { ShowNotice(run, kMalformedSetKeyValueNotice); });
  // <UNINSTALLFILES>, <UNINSTALLREGISTRY>, and <UNINSTALLRUNPROGRAMS>.
  settings.uninstall = ParseUninstallSections(definition);
  settings.disclaimer = ParseDisclaimer(definition, settings.disclaimer);
  settings.runPrograms = ParseRunProgramsSection(definition);
  settings.publisher = ParsePublisherInfo(definition, settings.publisher);
}

// The silent switches apply to the kinds of installation that may run
// unattended.
void ApplySilentSwitches(RunState& state) {
  // An unattended run installs any kind of package without a window.
  if (state.switches.unattended) {
    state.SilentLevel = 2;
    return;
  }
  bool silentType = state.InstallType == kPatch ||
                    state.InstallType == kApplicationWithUpgradeSupport ||
                    state.InstallType == kUpgradeOnly;
  if (!silentType) return;
  if (state.switches.silent) state.SilentLevel = 1;
  if (state.switches.verySilent) state.SilentLevel = 2;
}

// The sections both passes read.
void ParseCommonSections(Run& run, bool fullPass) {
  RunState& state = run.state;
  Settings& settings = state.settings;
  const DefinitionFile& definition = run.definition;
  settings.program = ParseProgramInfo(definition, settings.program);
  state.InstallType = settings.program.DeclaredInstallType;
  ApplySilentSwitches(state);
  settings.requirements = ParsePrerequisites(definition, settings.requirements, state);
  settings.gui =
      ParseGuiSettings(definition, settings.gui,
                       {fullPass, run.destination.InitCurrentDir, !state.AnimationUnavailable});
  if (settings.gui.ShowAnimation) state.AnimationOff = !*settings.gui.ShowAnimation;
  settings.gui = ParseMessageBlocks(definition, settings.gui);
}

}  // namespace

void StopAtDefinitionError(Run& run, const std::string& text) {
  SetSplashFade(run, false);
  RecordOutcome(run, exit_code::Failed);
  if (run.state.switches.unattended) WriteReturnError(run, text);
  StopWithNotice(run, text);
}

void ForEachSectionLine(const DefinitionFile& definition, Section section,
                        const std::function<void(const std::string& line)>& visit) {
  LineRange range = SectionLines(definition, section);
  for (int n = range.first; n <= range.last; ++n) {
    LineVisit visiting(n);
    try {
      visit(definition.Line(n));
    } catch (ParserError& error) {
      if (error.line == 0) error.line = n;
      throw;
    } catch (ParserErrorNotice& error) {
      if (error.line == 0) error.line = n;
      throw;
    } catch (ParserErrorBox& error) {
      if (error.line == 0) error.line = n;
      throw;
    }
  }
}

void ForEachSectionLine(const Run& run, Section section,
                        const std::function<void(const std::string& line)>& visit) {
  ForEachSectionLine(run.definition, section, visit);
}

void CheckCapacity(std::size_t count, std::size_t capacity) {
  if (count > capacity) throw ParserError{parser_error::Generic};
}

std::int16_t RequireInteger(const std::string& value) {
  auto number = IntegerValue(value);
  if (!number) throw ParserError{parser_error::Generic};
  return *number;
}

bool RequireBooleanText(const std::string& value) {
  auto flag = BooleanTextValue(value);
  if (!flag) throw ParserError{parser_error::Generic};
  return *flag;
}

double RequireNumber(const std::string& value) {
  // A boolean text is "True", "False" or a number; without the two words
  // what is left is the number.
  std::string word = text::UpperCase(text::TrimBlanks(value));
  if (word == "TRUE" || word == "FALSE" || !BooleanTextValue(word)) {
    throw ParserError{parser_error::Generic};
  }
  return LeadingNumber(word);
}

std::int16_t RequireIntegerText(const std::string& value) {
  RequireNumber(value);
  return RequireInteger(value);
}

void ReadSettings(Run& run, bool fullPass) {
  RestoreSettingDefaults(run, fullPass);
  ParseCommonSections(run, fullPass);
  if (!fullPass) {
    run.state.settings.miscellaneous =
        ParseMiscellaneousEarly(run.definition, run.state.settings.miscellaneous);
    return;
  }
  ParseFullPassSections(run);
}

void ParseSettings(Run& run, bool fullPass) {
  try {
    ReadSettings(run, fullPass);
  } catch (const ParserError& error) {
    StopAtDefinitionError(run, ParserErrorText(error.number));
  } catch (const ParserErrorNotice& error) {
    StopAtDefinitionError(run, error.message);
  } catch (const ParserErrorBox& error) {
    // Nobody could press the box's button in an unattended run.
    if (run.state.switches.unattended) StopAtDefinitionError(run, error.message);
    RecordOutcome(run, exit_code::Failed);
    run.machine.ui().ShowMessageBox(error.message, "Error", platform::message_box::Ok);
    EndSetupRun(run);
  }
}

}  // namespace zeb
