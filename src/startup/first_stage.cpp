// The first stage of start-up, in its order: Windows version, mutex,
// application title, the definition file, language, early settings,
// folders, start-up message, animation and audio, then the splash window or
// the second stage at once.
#include <string>

#include "base/text_rules.h"
#include "core/background_audio.h"
#include "core/file_checks.h"
#include "core/install_mutex.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "core/version_strings.h"
#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "definition/system_folders.h"
#include "startup/prepare_animation.h"
#include "startup/start_up.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/fade_welcome.h"
#include "ui/setup_windows.h"

namespace zeb {
namespace {

// The program's own description names the application, unless it is the
// setup builder's own.
void TakeApplicationTitle(Run& run) {
  std::string description = text::TrimBlanks(
      GetFileVersionString(run, run.machine.resources().ExecutablePath(), "FileDescription"));
  if (description.empty() || text::ContainsIgnoringCase(description, "ZEB SETUP")) return;
  run.state.ApplicationTitle = text::CharacterCount(description) > 39 ? "Setup" : description;
}

void StartBackgroundAudio(Run& run) {
  RunState& state = run.state;
  if (!state.settings.miscellaneous.AudioPlay || state.SilentLevel != 0) return;
  state.AudioState = 0;
  if (state.settings.gui.ShowWelcome) {
    StartAudio(run);
    state.AudioState = 1;
  } else {
    state.AudioState = 2;
  }
}

void ShowSplashTexts(Run& run, FadeWelcome& splash) {
  RunState& state = run.state;
  splash.lblWelcome.caption = LoadText(run, 1);
  std::string name =
      state.settings.program.ProgramName +
      (state.settings.gui.WelcomeVersion ? state.settings.program.ProgramVersionSuffix : "");
  splash.lblProgramName.caption = name;
  std::size_t length = text::CharacterCount(name);
  if (state.LanguageBase < 701 && length > 23) {
    double size = length <= 27 ? 20 : length <= 31 ? 18 : 16;
    splash.lblWelcome.fontSize = size;
    splash.lblProgramName.fontSize = size;
  }
}

}  // namespace

void ReadWindowsVersion(Run& run) {
  RunState& state = run.state;
  platform::OsVersion os = run.machine.system().GetVersion();
  state.facts.OsMajor = static_cast<std::int32_t>(os.major);
  state.facts.OsMinor = static_cast<std::int32_t>(os.minor);
  state.facts.OsBuild = static_cast<std::int32_t>(os.build);
  state.facts.OsPlatform = static_cast<std::int32_t>(os.platformId);
  state.facts.OsServicePackText = os.servicePackText.substr(0, os.servicePackText.find('\0'));
  if (os.major > 4) {
    state.facts.OsServicePackMajor = static_cast<std::int16_t>(os.servicePackMajor);
    state.facts.OsServicePackMinor = static_cast<std::int16_t>(os.servicePackMinor);
    state.facts.OsProductType = os.productType;
  }
  state.facts.Is64BitWindows = run.machine.system().IsWow64Process().value_or(false);
  if (ReadSwitches(run.machine.resources().CommandArguments()).testXp64) {
    state.facts.OsMajor = 5;
    state.facts.OsMinor = 1;
    state.facts.Is64BitWindows = true;
  }
}

void RunFirstStage(Run& run) {
  FadeWelcome& splash = *WindowsOf(run).splash;
  RunState& state = run.state;
  splash.tmrFade.enabled = false;
  ReadWindowsVersion(run);
  state.facts.UseWidePathApis = state.facts.OsMajor > 4;
  AcquireInstallMutex(run);
  TakeApplicationTitle(run);
  LocateDefinitionFile(run);
  if (state.switches.unattended) ClearReturnError(run);
  ChooseLanguage(run);
  ReadDefinitionFile(run);
  IndexSections(run);
  ParseSettings(run, false);
  UseDefaultRegistryView(run);
  ChooseLanguage(run);
  ResolveSystemFolders(run, FolderOwner::Splash);
  // An unattended run does not install beside another installation.
  if (state.switches.unattended && state.AnotherInstallationRunning) {
    RecordOutcome(run, exit_code::AnotherInstallation);
    const std::string text =
        "Another installation is in progress. Please run this setup again once it has finished.";
    RefuseRun(run, text, text);
  }

  if (!text::TrimBlanks(state.settings.gui.StartupMessage).empty() && state.SilentLevel == 0) {
    ShowNotice(run, state.settings.gui.StartupMessage);
  }
  std::string setupFolder = state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();
  state.RunningFromCd = FileExists(run, setupFolder + "\\cdflag.dat");
  PrepareAnimation(run);
  StartBackgroundAudio(run);
  // The fonts of the East Asian and Russian languages; the welcome text may
  // fall back to English, and then the name keeps its font.
  if (NeedsLanguageFont(state.LanguageBase)) {
    ApplyLanguageFont(run, splash.lblWelcome);
    if (state.LanguageBase != kEnglishBase) ApplyLanguageFont(run, splash.lblProgramName);
  }

  splash.lblWelcome.caption = LoadText(run, 1);
  if (splash.lblWelcome.caption().find("??") != std::string::npos) state.LanguageBase = kEnglishBase;

  try {
    splash.tmrFade.enabled = true;
    if (state.SilentLevel == 0 && state.settings.gui.ShowWelcome) {
      ShowSplashTexts(run, splash);
      return;  // the splash fades and its timers run the second stage
    }
    splash.tmrFade.enabled = false;
    splash.Hide();
  } catch (const RunTimeError& error) {
    StopWithUnknownError(run, error);
  }
  RunSecondStageGuarded(run);
}

}  // namespace zeb
