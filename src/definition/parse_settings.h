// The settings parser: two passes over the definition file's sections.
//
//   early pass  (start-up):  <PROGRAMINFO>, <PREREQUISITES>, <GUI>, the three
//                            message blocks, AUDIOPLAY:/AUDIOLOOP: of
//                            <MISCELLANEOUS>
//   full pass   (classic window load): the same, then the name and
//                            uninstaller checks, <MISCELLANEOUS>, <INSTALL>,
//                            <UPGRADEFILES>, <LINKS>, <REGISTRY>,
//                            <UNINSTALLFILES>, <UNINSTALLREGISTRY>,
//                            <DISCLAIMER>, <RUNPROGRAMS>,
//                            <UNINSTALLRUNPROGRAMS>, <PUBLISHERINFO>
//
// Both passes first restore the settings defaults (RestoreSettingDefaults).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/definition_file.h"
#include "core/run.h"
#include "core/settings.h"

namespace zeb {

// The numbered parser errors; any other number is the generic failure.
namespace parser_error {
inline constexpr int MissingName = 249;
inline constexpr int RecursiveUninstallFiles = 250;
inline constexpr int MultiFileToSystemFolder = 251;
inline constexpr int NoUninstaller = 254;
inline constexpr int EmptyInstallSection = 255;
inline constexpr int Generic = 0;
}  // namespace parser_error

// Raised by a section parser; ParseSettings reports it and ends the run.
// `line` is the definition line being read when it was raised (0 when the
// error belongs to no one line).
struct ParserError {
  int number = parser_error::Generic;
  int line = 0;
};

// Raised by a section parser for a value that ends the run with this
// message in a message box titled "Error".
struct ParserErrorBox {
  std::string message;
  int line = 0;
};

// Raised by a section parser for a definition error that ends the run with
// this text in the notice dialog.
struct ParserErrorNotice {
  std::string message;
  int line = 0;
};

// One settings pass; a definition error ends the run with its notice.
void ParseSettings(Run& run, bool fullPass);

// The same pass raising the parser errors above instead of ending the run.
void ReadSettings(Run& run, bool fullPass);

// A definition file the program cannot go on with: a failed run, whoever
// runs it; an unattended caller reads why in the error-return file.
[[noreturn]] void StopAtDefinitionError(Run& run, const std::string& text);

// The notice a parser error number is reported with.
std::string ParserErrorText(int number);

// Calls `visit` with every line of a section, in file order.
void ForEachSectionLine(const DefinitionFile& definition, Section section,
                        const std::function<void(const std::string& line)>& visit);
void ForEachSectionLine(const Run& run, Section section,
                        const std::function<void(const std::string& line)>& visit);

// A table entry beyond its capacity is the generic parser failure.
void CheckCapacity(std::size_t count, std::size_t capacity);

// Integer and boolean-text values: out of range or not a number is the
// generic parser failure.
std::int16_t RequireInteger(const std::string& value);
bool RequireBooleanText(const std::string& value);
// A value that is wholly a number (blanks around it allowed): its number;
// anything else, an empty value included, is the generic parser failure.
double RequireNumber(const std::string& value);
// The same number rounded half to even; outside 16 bits is the failure too.
std::int16_t RequireIntegerText(const std::string& value);

// The defaults every pass restores before it reads a section.
void RestoreSettingDefaults(Run& run, bool fullPass);

// The section parsers: each returns its section's value from the value of
// the previous pass (`settings`) as the section's lines change it.
ProgramSettings ParseProgramInfo(const DefinitionFile& definition, ProgramSettings settings);
// The custom prerequisite blocks are read for the computer of `state`.
RequirementSettings ParsePrerequisites(const DefinitionFile& definition,
                                       RequirementSettings settings, const RunState& state);

// What <GUI> reads besides its lines.
struct GuiPass {
  bool fullPass = false;
  std::string_view setupFolder;    // wizard pictures are taken relative to it
  bool animationAvailable = true;  // SHOWANIMATION: is read only then
};
InterfaceSettings ParseGuiSettings(const DefinitionFile& definition, InterfaceSettings settings,
                                   const GuiPass& pass);
InterfaceSettings ParseMessageBlocks(const DefinitionFile& definition, InterfaceSettings settings);
MiscellaneousSettings ParseMiscellaneousEarly(const DefinitionFile& definition,
                                              MiscellaneousSettings settings);
// `drawSeed` seeds the draw of OPENURLINSTALL:'s <RANDOM>.
MiscellaneousSettings ParseMiscellaneous(const DefinitionFile& definition,
                                         MiscellaneousSettings settings, std::uint64_t drawSeed);
DisclaimerSettings ParseDisclaimer(const DefinitionFile& definition, DisclaimerSettings settings);
PublisherSettings ParsePublisherInfo(const DefinitionFile& definition,
                                     PublisherSettings settings);

}  // namespace zeb
