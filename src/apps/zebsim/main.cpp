// zebsim: runs a setup package on a simulated Windows computer and prints
// every window the setup program showed, how it ended and what it changed;
// or, with --check, checks the package's definition file without a run.
//
//   zebsim PACKAGE_FOLDER [--os VERSION] [--64] [--answer RULE ...]
//          [--setup-folder PATH] [--first FOLDER ARGUMENTS ...] [--uninstall]
//          [--dump FOLDER] [-- SWITCHES]
//   zebsim --check PACKAGE_FOLDER [--os VERSION] [--64] [-- SWITCHES]
#include <algorithm>
#include <iostream>
#include <string>

#include "apps/zebsim/package_check.h"
#include "apps/zebsim/package_run.h"

namespace {

int Usage() {
  std::cerr
      << "usage: zebsim PACKAGE_FOLDER [--os VERSION] [--64] [--answer RULE ...]\n"
         "              [--setup-folder PATH] [--first FOLDER ARGUMENTS ...] [--uninstall]\n"
         "              [--dump FOLDER] [-- SWITCHES]\n"
         "       zebsim --check PACKAGE_FOLDER [--os VERSION] [--64] [-- SWITCHES]\n"
         "  VERSION  95, 98, 98SE, ME, NT4, 2000, XP, XP64, 2003, VISTA, 2008, 7 (default XP)\n"
         "  --64     a 64-bit edition of that Windows\n"
         "  RULE     how the user answers a window, e.g. \"Notice1: press cmdOK\"\n"
         "  SWITCHES the arguments Setup.exe is started with\n"
         "  --setup-folder  where the package is put (default C:\\Setup)\n"
         "  --first  runs the package in FOLDER first, from C:\\<its name>, with ARGUMENTS\n"
         "  --uninstall  then removes the program with its QuietUninstallString\n"
         "  --dump   writes drive C, the registry and the special folders before and after\n"
         "           to FOLDER/before and FOLDER/after\n"
         "  --check  prints FILE:LINE: error|warning: MESSAGE for each finding; exit code 1\n"
         "           when there are errors, 0 otherwise\n";
  return 2;
}

int PrintCheck(const zeb::sim::PackageCheck& request) {
  using namespace zeb::sim;
  std::vector<CheckFinding> findings = CheckPackage(request);
  std::string fileName = (request.packageFolder / "ZEBset.dat").string();
  for (const CheckFinding& finding : findings)
    std::cout << FormatFinding(fileName, finding) << "\n";
  auto errors = std::count_if(findings.begin(), findings.end(),
                              [](const CheckFinding& finding) { return finding.error; });
  std::cout << errors << " error(s), " << findings.size() - static_cast<std::size_t>(errors)
            << " warning(s)\n";
  return errors > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zeb::sim;
  PackageRun request;
  bool check = false;
  WindowsVersion version = WindowsVersion::WindowsXP;
  Bitness bitness = Bitness::Bits32;
  std::string setupFolder;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--os" && i + 1 < argc) {
      auto parsed = ParseWindowsVersion(argv[++i]);
      if (!parsed) return Usage();
      version = *parsed;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--64") {
      bitness = Bitness::Bits64;
    } else if (arg == "--answer" && i + 1 < argc) {
      request.answers.emplace_back(argv[++i]);
    } else if (arg == "--setup-folder" && i + 1 < argc) {
      setupFolder = argv[++i];
      if (!setupFolder.starts_with("C:\\") || setupFolder.size() < 4) return Usage();
    } else if (arg == "--first" && i + 2 < argc) {
      request.earlier.push_back({argv[i + 1], argv[i + 2]});
      i += 2;
    } else if (arg == "--uninstall") {
      request.uninstallAfter = true;
    } else if (arg == "--dump" && i + 1 < argc) {
      request.dumpFolder = argv[++i];
    } else if (arg == "--") {
      for (++i; i < argc; ++i) {
        if (!request.arguments.empty()) request.arguments += ' ';
        request.arguments += argv[i];
      }
    } else if (request.packageFolder.empty() && !arg.starts_with("--")) {
      request.packageFolder = arg;
    } else {
      return Usage();
    }
  }
  if (request.packageFolder.empty()) return Usage();
  if (version == WindowsVersion::WindowsXPx64) bitness = Bitness::Bits64;

  try {
    request.profile = MakeProfile(version, bitness);
    if (!setupFolder.empty()) request.profile.executablePath = setupFolder + "\\Setup.exe";
  } catch (const std::exception& error) {
    std::cerr << "zebsim: " << error.what() << "\n";
    return 2;
  }
  if (check) {
    if (!request.answers.empty() || !request.earlier.empty() || request.uninstallAfter ||
        !request.dumpFolder.empty()) {
      return Usage();
    }
    return PrintCheck({request.profile, request.packageFolder, request.arguments});
  }
  std::cout << "zebsim: " << VersionName(version) << (bitness == Bitness::Bits64 ? " 64-bit" : "")
            << ", package " << request.packageFolder.string() << ", arguments \""
            << request.arguments << "\"\n\n";
  PackageRunResult result = RunPackage(request);
  for (std::size_t n = 0; n < result.earlierExitCodes.size(); ++n) {
    std::cout << "Setup.exe of " << request.earlier[n].packageFolder.string()
              << " ended with exit code " << result.earlierExitCodes[n] << "\n";
  }
  std::cout << result.transcript;
  std::cout << "\nWhat the run changed on the computer:\n"
            << (result.changes.empty() ? "  nothing\n" : result.changes);
  if (!result.installed || !result.failure.empty()) {
    std::cout << "\nThe installation log:\n"
              << (result.log.empty() ? "  (the run left no log)\n" : result.log);
  }
  if (!result.failure.empty()) {
    std::cout << "\nThe run did not end properly: " << result.failure << "\n";
    return 1;
  }
  if (request.uninstallAfter) {
    std::cout << "\n"
              << (result.uninstallExitCode
                      ? "The uninstaller ended with exit code " +
                            std::to_string(*result.uninstallExitCode)
                      : std::string("There was no Add/Remove Programs entry to uninstall with"))
              << "\n";
  }
  std::cout << "\nSetup.exe ended with exit code " << result.exitCode << "\n";
  return 0;
}
