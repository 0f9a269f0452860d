// What the Windows-side test tools share: their arguments as text, their
// output lines, and a run prepared from a setup folder's ZEBset.dat the way
// start-up prepares it.
#pragma once

#include <cstdio>
#include <string>

#include "core/run.h"
#include "definition/definition_reader.h"
#include "definition/folder_keywords.h"
#include "definition/parse_settings.h"
#include "definition/system_folders.h"

namespace zeb::wine_tools {

// A command-line argument; the tools are given plain ASCII paths.
inline std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != L'\0'; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

// One output line, written out at once: the runners read it after a crash too.
inline void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The computer's version, English, very silent, and the definition file of
// the setup folder read with its folder keywords and the full settings pass.
inline void PrepareRunFromSetupFolder(Run& run, const std::string& setupFolder) {
  RunState& state = run.state;
  auto os = run.machine.system().GetVersion();
  state.facts.OsPlatform = static_cast<std::int32_t>(os.platformId);
  state.facts.OsMajor = static_cast<std::int32_t>(os.major);
  state.facts.UseWidePathApis = state.facts.OsMajor > 4;
  state.LanguageBase = 100;
  state.SilentLevel = 2;
  state.SetupFolder = setupFolder;
  run.destination.InitCurrentDir = setupFolder;
  (void)run.machine.files().SetCurrentFolder(setupFolder);
  ResolveSystemFolders(run, FolderOwner::Splash);
  ReadDefinitionFile(run);
  IndexSections(run);
  ExpandFolderKeywords(run);
  ParseSettings(run, true);
}

}  // namespace zeb::wine_tools
