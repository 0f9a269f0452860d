// Benchmark: both settings passes over a large definition file on the
// simulated computer: the file read and split into sections, then the
// early and the full pass, as start-up runs them. It prints the time; run
// under callgrind (scripts/bench.sh --parse) it gives the instructions.
//
//   parse_bench [LINES]     (default 8000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_computer.h"
#include "core/run.h"
#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "platform/sim/process_exited.h"

namespace {

// A definition file of about `lines` lines, in the proportions of a large
// package: half of it files, registry values and links (each within the
// section's limit), the rest a long licence text to agree to.
std::string LargeDefinition(int lines) {
  std::string text =
      "<PROGRAMINFO>\r\nNAME:Parse Bench\r\nVERSION:1.0\r\nUNINSTALLSUPPORT:1\r\n</PROGRAMINFO>\r\n"
      "<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n";
  const int files = std::min(lines * 4 / 10, 3900);
  const int values = std::min(lines * 7 / 100, 590);
  const int links = std::min(lines * 6 / 100, 490);
  text += "<DISCLAIMER>\r\n";
  for (int n = files + values + links; n < lines - 20; ++n) {  // 20 lines of frame
    text += "Clause " + std::to_string(n) +
            ": the licensee may install the program on any number of computers.\r\n";
  }
  text += "</DISCLAIMER>\r\n";
  text += "<INSTALL>\r\n";
  for (int n = 0; n < files; ++n) {
    text += "data\\folder" + std::to_string(n / 100) + "\\file" + std::to_string(n) +
            ".bin<TO><PROGRAMFOLDER>\\data\\folder" + std::to_string(n / 100) + "\\file" +
            std::to_string(n) + ".bin\r\n";
  }
  text += "</INSTALL>\r\n<REGISTRY>\r\nCREATEKEY:HKEY_CURRENT_USER\\Software\\Parse Bench\r\n";
  for (int n = 0; n < values; ++n) {
    text += "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Parse Bench<VALUE>Value" + std::to_string(n) +
            "<TO>text " + std::to_string(n) + "\r\n";
  }
  text += "</REGISTRY>\r\n<LINKS>\r\n";
  for (int n = 0; n < links; ++n) {
    text += "<PROGRAMFOLDER>\\data\\folder0\\file" + std::to_string(n) +
            ".bin<LOCATION>PROGRAMSALL<NAME>Link " + std::to_string(n) + "\r\n";
  }
  text += "</LINKS>\r\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int lines = argc > 1 ? std::atoi(argv[1]) : 8000;
  zeb::sim::Computer computer(zeb::sim::MakeProfile(zeb::sim::WindowsVersion::WindowsXP));
  zeb::toolkit::headless::HeadlessBackend forms;
  zeb::Run run(computer, forms);
  const std::string setupFolder = zeb::bench::PlaceSetupProgram(computer);
  const std::string definition = LargeDefinition(lines);
  computer.AddFile(setupFolder + "\\ZEBset.dat", definition);
  zeb::bench::PrepareRunState(computer, run, setupFolder);

  const auto start = std::chrono::steady_clock::now();
  try {
    zeb::ReadDefinitionFile(run);
    zeb::IndexSections(run);
    zeb::ParseSettings(run, false);
    zeb::ParseSettings(run, true);
  } catch (const zeb::sim::ProcessExited& exited) {
    std::printf("the definition file ended the run (exit code %u)\n", exited.exitCode);
    for (const auto& box : computer.MessageBoxes()) std::printf("  %s\n", box.text.c_str());
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "read and both settings passes: %zu lines, %zu bytes, %zu copy-list entries, %.3f s\n",
      static_cast<std::size_t>(run.definition.LineCount), definition.size(),
      run.state.InstallEntries.size(), seconds);
  return run.state.InstallEntries.empty() ? 1 : 0;
}
