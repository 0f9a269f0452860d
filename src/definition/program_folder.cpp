#include "definition/program_folder.h"

#include "core/run_control.h"
#include "core/run_time_error.h"
#include "definition/keyword_replacement.h"

namespace zeb {
namespace {

void AppendMarkers(std::string& line, std::string_view keyword, const std::string& systemFolder,
                   std::string_view marker) {
  for (std::size_t n = ReplaceKeyword(line, keyword, systemFolder); n > 0; --n) line += marker;
}

// The places that hold paths, in this order. Where an entry names two or
// more fields, the first is cleared of every occurrence before the next.
void ExpandTables(Run& run) {
  const std::string& folder = run.destination.ProgramPath;
  RunState& state = run.state;
  // 1. the target of every <INSTALL> entry
  for (InstallEntry& entry : state.InstallEntries) ReplaceProgramFolder(entry.Target, folder);
  // 2. every <UPGRADEFILES> entry: its earlier path, then its new path
  // 3. every <LINKS> entry: Target, then IconFile (location, name and
  //    arguments keep the keyword)
  // 4. the command of every <RUNPROGRAMS> entry
  // 5. every line of the uninstall programs list (<UNINSTALLRUNPROGRAMS>)
  // 6. the value name of every DELETEVALUE: statement
  // 7. every SETKEYVALUE: statement: ValueName, then Data, then Condition,
  //    then UsingFile (its Key and Statement, and the keys of the other
  //    kinds, keep the keyword)
  // 8. every line of the uninstall files list (<UNINSTALLFILES>), with
  //    ExpandUninstallFileLine
  // 9. every line of the uninstall registry list (<UNINSTALLREGISTRY>)
  for (UpgradeEntry& entry : state.settings.upgradeFiles.UpgradeFiles) {
    ReplaceProgramFolder(entry.EarlierPath, folder);
    ReplaceProgramFolder(entry.NewPath, folder);
  }
  for (LinkEntry& link : state.settings.links.Links) {
    ReplaceProgramFolder(link.Target, folder);
    ReplaceProgramFolder(link.IconFile, folder);
  }
  for (RunProgramEntry& entry : state.settings.runPrograms.RunPrograms)
    ReplaceProgramFolder(entry.Command, folder);
  for (std::string& line : state.settings.uninstall.UninstallProgramsList)
    ReplaceProgramFolder(line, folder);
  for (DeleteValueEntry& entry : state.settings.registry.DeleteValueList)
    ReplaceProgramFolder(entry.ValueName, folder);
  for (SetKeyValueEntry& entry : state.settings.registry.SetKeyValueList) {
    ReplaceProgramFolder(entry.ValueName, folder);
    ReplaceProgramFolder(entry.Data, folder);
    if (entry.Condition) ReplaceProgramFolder(*entry.Condition, folder);
    ReplaceProgramFolder(entry.UsingFile, folder);
  }
  for (std::string& line : state.settings.uninstall.UninstallFilesList) {
    ExpandUninstallFileLine(line, folder, state.facts.SystemFolder);
  }
  for (std::string& line : state.settings.uninstall.UninstallRegistryList)
    ReplaceProgramFolder(line, folder);
  // 10. the OPENPROGRAM: command, then the OPENREADME: file, then the
  //     ARPICON: value
  ReplaceProgramFolder(state.settings.miscellaneous.OpenProgramCommand, folder);
  ReplaceProgramFolder(state.settings.miscellaneous.OpenReadmeFile, folder);
  ReplaceProgramFolder(state.settings.miscellaneous.ArpIcon, folder);
}

}  // namespace

void ReplaceProgramFolder(std::string& text, const std::string& programFolder) {
  ReplaceKeyword(text, "<PROGRAMFOLDER>", programFolder);
}

void ExpandUninstallFileLine(std::string& line, const std::string& programFolder,
                             const std::string& systemFolder) {
  ReplaceProgramFolder(line, programFolder);
  AppendMarkers(line, "<SYSTEMFOLDER64BIT>", systemFolder, "<64BIT>");
  AppendMarkers(line, "<SYSTEMFOLDER32BIT>", systemFolder, "<32BIT>");
}

void ExpandProgramFolder(Run& run) { ExpandTables(run); }

}  // namespace zeb
