// The uninstall definition file the uninstaller reads: a banner, then the
// sections <PROGRAMINFO>, <MISCELLANEOUS>, <UNINSTALLFILES>, <REGISTRY> and,
// when they have entries, <RUNPROGRAMS> and <REMOVEPROGRAMFOLDERS>; ANSI
// text with CR LF line ends, hidden and read-only once written.
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/install_journal.h"
#include "engine/installation_type.h"
#include "engine/undo_registry.h"
#include "engine/uninstall_information.h"
#include "platform/files.h"

namespace zeb {
namespace {

// The setup builder's web address in the banner.
constexpr const char* kSetupBuilderWebAddress = "www.zebsetup.example";

constexpr std::size_t kBannerWidth = 64;

// The file's text, handed to the open file in pieces of whole lines, in the
// ANSI code page: a large installation's list of files is never held twice.
class FileText {
 public:
  FileText(Run& run, platform::FileHandle file) : run_(run), file_(file) {}
  void Line(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
    if (text_.size() >= kPiece) Write();
  }
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Line(line);
  }
  // False when a piece could not be written.
  bool Finish() {
    Write();
    return written_;
  }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;

  void Write() {
    if (text_.empty()) return;
    const std::string ansi = run_.machine.locale().Utf8ToAnsi(text_);
    written_ = written_ && run_.machine.files().WriteToFile(file_, ansi).ok();
    text_.clear();
  }

  Run& run_;
  platform::FileHandle file_;
  std::string text_;
  bool written_ = true;
};

// The text, blanks up to one short of the banner's width (at least one),
// and the closing "*".
std::string BannerLine(const std::string& inside) {
  std::size_t length = text::CharacterCount(inside);
  std::size_t blanks = length + 1 < kBannerWidth ? kBannerWidth - 1 - length : 1;
  return inside + std::string(blanks, ' ') + "*";
}

std::string Flag(bool on) { return on ? "1" : "0"; }

void WriteProgramInfo(const Run& run, FileText& file) {
  const RunState& state = run.state;
  bool upgrade = IsUpgradeRun(state);
  bool intoEarlierFolder =
      upgrade && text::EqualsIgnoringCase(run.destination.ProgramPath, state.FoundProgramFolder);
  std::string version = state.settings.program.ProgramVersionSuffix;
  if (version.starts_with(' ')) version.erase(0, 1);

  file.Line("<PROGRAMINFO>");
  file.Line("NAME:" + state.settings.program.ProgramName);
  file.Line("VERSION:" + version);
  file.Line("TYPE:" + state.settings.program.DeclaredInstallType);
  file.Line(std::string("MANUALUNINSTALLSUPPORT:") + (state.UninstallerFileName.empty() ? "NO" : "YES"));
  file.Line("REMPROGFOLDER:" + Flag(run.destination.ProgramPathMade || intoEarlierFolder));
  if (intoEarlierFolder) file.Line("OLDREMOVEDSAMEFOLDER:1");
  file.Line("ADMINREQ:" + Flag(state.InstallScope == 1));
  file.Line("64BITMODE:" + std::to_string(RegistryMode64(state)));
  file.Line("</PROGRAMINFO>");
  file.Line("");
}

void WriteMiscellaneous(const Run& run, FileText& file) {
  const RunState& state = run.state;
  file.Line("<MISCELLANEOUS>");
  file.Line("LANGUAGE:" + std::to_string(state.LanguageBase));
  if (state.journal.OverwriteCount > 0)
    file.Line("OVFOLDERNUM:" + std::to_string(state.journal.OverwriteFolderNumber));
  if (state.journal.SystemBackupCount > 0) {
    file.Line("SFBFOLDERNUM:" + std::to_string(state.journal.SystemBackupFolderNumber));
  }
  if (IsPatchRun(state)) file.Line("ADDEDAUTORUNUNINSTALLTO:" + state.FoundUninstallFile);
  if (state.settings.miscellaneous.AutoKeepExtraFiles == 1) file.Line("AUTOKEEPEXTRAFILES:1");
  if (!state.settings.miscellaneous.OpenProgramCommand.empty())
    file.Line("MAINPROG:" + state.settings.miscellaneous.OpenProgramCommand);
  file.Line("REQUIRESELEVATEDADMIN:" + Flag(state.settings.requirements.RequireElevatedAdmin));
  file.Line("UNINSTALLSHELLREFRESH:" +
            std::to_string(state.settings.miscellaneous.UninstallShellRefresh));
  if (state.settings.miscellaneous.NoVirtualStoreProcess) file.Line("NOVIRTUALSTOREPROCESS:1");
  if (!state.settings.miscellaneous.OpenUrlOnUninstall.empty())
    file.Line("OPENURLUNINSTALL:" + state.settings.miscellaneous.OpenUrlOnUninstall);
  file.Line("</MISCELLANEOUS>");
  file.Line("");
}

void WriteUninstallFiles(const RunState& state, FileText& file) {
  file.Line("<UNINSTALLFILES>");
  // The last file copied first.
  for (auto it = state.journal.InstalledFiles.rbegin(); it != state.journal.InstalledFiles.rend();
       ++it)
    file.Line(*it);
  if (!IsPatchRun(state) && !state.UninstallerFileName.empty()) file.Line(state.UninstallerTarget);
  file.Lines(state.settings.uninstall.UninstallFilesList);
  if (!state.journal.CreatedFolders.empty()) {
    file.Line("--SETUPCREATEDFOLDERSFLAG--");
    // CreatedFolders is sorted, so from the last a folder comes before its parent.
    for (auto it = state.journal.CreatedFolders.rbegin(); it != state.journal.CreatedFolders.rend();
         ++it) {
      file.Line(*it);
    }
  }
  file.Line("</UNINSTALLFILES>");
  file.Line("");
}

void WriteRegistry(const RunState& state, FileText& file) {
  file.Line("<REGISTRY>");
  if (IsUpgradeRun(state) && state.settings.program.UpgradeLeaveOldRegistry)
    file.Lines(state.OldRegistryLines);
  file.Lines(state.settings.uninstall.UninstallRegistryList);
  file.Lines(state.journal.RegistryInverses);
  file.Line("</REGISTRY>");
  file.Line("");
}

void WriteOptionalSection(const char* name, const std::vector<std::string>& lines, FileText& file) {
  if (lines.empty()) return;
  file.Line(std::string("<") + name + ">");
  file.Lines(lines);
  file.Line(std::string("</") + name + ">");
  file.Line("");
}

void WriteUninstallDefinitionText(const Run& run, FileText& file) {
  const RunState& state = run.state;
  std::string entryName =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  file.Line(std::string(kBannerWidth, '*'));
  file.Line(BannerLine("*UNINSTALL DEFINITION FILE"));
  file.Line(BannerLine("*For " + entryName));
  file.Line("*(Created with ZEB Setup " + run.install.ZEBVersion + " - " + kSetupBuilderWebAddress +
            ")" + std::string(15, ' ') + "*");
  file.Line(std::string(kBannerWidth, '*'));
  file.Line("");
  WriteProgramInfo(run, file);
  WriteMiscellaneous(run, file);
  WriteUninstallFiles(state, file);
  WriteRegistry(state, file);
  WriteOptionalSection("RUNPROGRAMS", state.settings.uninstall.UninstallProgramsList, file);
  WriteOptionalSection("REMOVEPROGRAMFOLDERS", state.journal.CreatedProgramFolders, file);
  file.Line("*****END OF UNINSTALL DEFINITION FILE FOR " + entryName + "*****");
}

}  // namespace

void WriteUninstallDefinitionFile(Run& run) {
  platform::FileSystem& files = run.machine.files();
  const std::string& path = run.state.UninstallDefinitionPath;
  // A file of that name left hidden and read-only by an earlier
  // installation (the 999th name is reused) is replaced too.
  if (!FileExists(run, path)) RecordAhead(run, journal_record::File, path);
  (void)files.SetAttributes(path, platform::attributes::Normal);
  platform::Result<platform::FileHandle> open =
      files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  bool written = open.ok();
  if (written) {
    FileText file(run, *open);
    WriteUninstallDefinitionText(run, file);
    written = file.Finish();
    written = files.CloseFile(*open).ok() && written;
  }
  if (!written) {
    ShowNotice(run, kUninstallFileErrorNotice);
    return;
  }
  (void)files.SetAttributes(path, platform::attributes::Hidden | platform::attributes::ReadOnly);
}

}  // namespace zeb
