// The earlier installation's uninstall definition files: its own, and those
// of the patches its uninstaller runs first (a patch writes its uninstaller
// into the <RUNPROGRAMS> section of the file it patched).
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "engine/install_journal.h"
#include "engine/text_file_lines.h"
#include "engine/upgrade_files.h"
#include "platform/files.h"

namespace zeb {
namespace {

// The uninstall definition file a <RUNPROGRAMS> line runs, in the line's own
// letter case: from just after ".EXE" to the end of ".DAT", when ".DAT"
// follows "ZEBUN" within nine characters.
std::string UninstallFileOf(const std::string& raw) {
  const std::string line = text::TrimBlanks(raw);
  const std::string upper = text::UpperCase(line);
  const std::size_t zebun = upper.find("ZEBUN");
  const std::size_t exe = upper.find(".EXE");
  if (zebun == std::string::npos || exe == std::string::npos) return {};
  const std::size_t dat = upper.find(".DAT", zebun);
  if (dat == std::string::npos || dat - zebun > 9 || dat < exe + 4) return {};
  std::string path = text::TrimBlanks(std::string_view(line).substr(exe + 4, dat + 4 - exe - 4));
  // A chaining command written with the uninstaller quoted.
  if (path.starts_with('"')) path.erase(0, 1);
  return text::TrimBlanks(path);
}

void AddRunFiles(Run& run, const std::string& file, std::vector<std::string>& chain) {
  bool inSection = false;
  for (const std::string& raw : ReadTextFileLines(run, file).value_or(std::vector<std::string>{})) {
    const std::string line = text::TrimBlanks(raw);
    if (text::EqualsIgnoringCase(line, "<RUNPROGRAMS>")) {
      inSection = true;
    } else if (text::EqualsIgnoringCase(line, "</RUNPROGRAMS>")) {
      inSection = false;
    } else if (inSection) {
      const std::string path = UninstallFileOf(line);
      if (path.empty()) continue;
      bool known = false;
      for (const std::string& entry : chain) known = known || text::EqualsIgnoringCase(entry, path);
      if (!known) chain.push_back(path);
    }
  }
}

}  // namespace

std::vector<std::string> CollectUninstallFileChain(Run& run) {
  RunState& state = run.state;
  std::vector<std::string> chain{state.FoundUninstallFile};
  AddRunFiles(run, chain.front(), chain);
  // What the patches' own files name, once more.
  const std::size_t firstLevel = chain.size();
  for (std::size_t i = 1; i < firstLevel; ++i) AddRunFiles(run, chain[i], chain);

  platform::FileSystem& files = run.machine.files();
  for (std::size_t n = 1; n <= chain.size(); ++n) {
    const std::string copy = state.facts.TempFolder + "\\zebun-aff-" + std::to_string(n) + ".dat";
    RecordAhead(run, journal_record::File, copy);
    (void)files.SetAttributes(copy, platform::attributes::Normal);
    (void)files.DeleteFile(copy);
    (void)files.CopyFile(chain[n - 1], copy, false);
  }
  state.OldUninstallFileCount = static_cast<std::int16_t>(chain.size());
  return chain;
}

}  // namespace zeb
