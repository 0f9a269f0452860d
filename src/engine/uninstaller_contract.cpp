#include "engine/uninstaller_contract.h"

#include "base/text_rules.h"
#include "engine/quoted_path.h"

namespace zeb {

using text::ContainsIgnoringCase;
using text::FindIgnoringCase;
using text::TrimBlanks;
namespace {

// A stored command cut after its program: the program without quotes and
// the trimmed rest of the line.
struct ProgramAndRest {
  std::string program;  // empty when the command names no ".EXE"
  std::string rest;
};

ProgramAndRest CutAfterProgram(const std::string& command) {
  std::string text = TrimBlanks(command);
  if (!text.empty() && text.front() == '"') {
    std::size_t close = text.find('"', 1);
    if (close == std::string::npos) return {};
    std::string program = text.substr(1, close - 1);
    if (!ContainsIgnoringCase(program, ".EXE")) return {};
    return {program, TrimBlanks(text.substr(close + 1))};
  }
  std::size_t exe = FindIgnoringCase(text, ".EXE");
  if (exe == std::string::npos) return {};
  return {TrimBlanks(text.substr(0, exe + 4)), TrimBlanks(text.substr(exe + 4))};
}

std::string WithoutQuotes(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

}  // namespace

std::string UninstallStringCommand(const std::string& uninstaller,
                                   const std::string& definitionFile) {
  return QuotedPath(uninstaller) + " " + definitionFile;
}

std::string QuietUninstallCommand(const std::string& uninstaller,
                                  const std::string& definitionFile) {
  return UninstallStringCommand(uninstaller, definitionFile) + " /AUTO /NS";
}

std::string AutomaticUninstallCommand(const std::string& uninstaller,
                                      const std::string& definitionFile) {
  return UninstallStringCommand(uninstaller, definitionFile) + " /AUTO";
}

std::string PatchChainingCommand(const std::string& patchUninstaller,
                                 const std::string& patchDefinitionFile) {
  return AutomaticUninstallCommand(patchUninstaller, patchDefinitionFile);
}

std::string EarlierVersionRemovalCommand(const std::string& storedCommand, bool keepRegistry) {
  const char* switches = keepRegistry ? " /AUTO /NS /NR" : " /AUTO /NS";
  ProgramAndRest cut = CutAfterProgram(storedCommand);
  if (cut.program.empty()) return storedCommand + switches;
  std::string command = QuotedPath(cut.program);
  if (!cut.rest.empty()) command += " " + cut.rest;
  return command + switches;
}

std::string RestartRegistrationCommand(const std::string& uninstaller,
                                       const std::string& programFolder) {
  return QuotedPath(uninstaller) + " /PROCREG:" + programFolder;
}

UninstallCommandParts SplitUninstallCommand(const std::string& command) {
  ProgramAndRest cut = CutAfterProgram(command);
  if (cut.program.empty()) return {};
  UninstallCommandParts parts;
  parts.uninstaller = cut.program;
  std::string definitionFile = WithoutQuotes(cut.rest);
  if (ContainsIgnoringCase(definitionFile, ".DAT")) parts.definitionFile = definitionFile;
  return parts;
}

}  // namespace zeb
