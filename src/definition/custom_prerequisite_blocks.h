// The CUSTOMPREREQUISITE: blocks of <PREREQUISITES>. Grammar (block lines
// follow the common line rules: trimmed, upper-cased for matching, values
// as written):
//
//   CUSTOMPREREQUISITE:<name>        opens a block; the next line holding
//     ...                            "/CUSTOMPREREQUISITE" closes it, and it
//   /CUSTOMPREREQUISITE              must come within the next 100 lines of
//                                    the section
//
// Inside a block (each line is tested for every key):
//
//   REQUIRES:<name>      at the start: another prerequisite this one needs
//   FILE:<path>[<op><version>]
//                        at the start: a file that must exist; op is one of
//                        >= => <= =< != = (see custom_prerequisite_checks)
//   RUNCHECKEXE:<command>
//                        at the start: a check program
//   REGISTRY:<key>[<VALUE><name>[<TYPE><type>][<IF><wanted>]]
//                        anywhere: a key, or a value ("(DEFAULT)": the key's
//                        default value), compared with <IF> when given
//   MODETOUSE:, SPECIALFLAG:, REGISTRYVIEW:, SYSFOLDERMODE:, ACTIONTOTAKE:
//                        integers
//   IULONGERWAIT:, RUNFILENOW:            flags
//   NOINSTALLOS:, IUNAME:, IUNAME64:, IUFILE:, WEBPAGE:, WEBPAGE64:, RUNFILE:
//                        texts
//   RUNFILE64:           on 64-bit Windows it replaces RUNFILE: (in any order)
//   SHA256:, SHA256X64:  the SHA-256 of the installer the internet updater
//                        downloads for IUNAME: and IUNAME64: (64 hexadecimal
//                        digits; anything else ends the run with a message box)
//   IFCONDITION:<OS list> ... /IFCONDITION
//                        the lines between count only on the Windows versions
//                        the list names ("OS-" prefixes are dropped)
//
// At most 30 blocks, and 20 lines of each table kind in a block: more is
// the generic parser failure. A block without its closing line ends the run
// with a message box.
#pragma once

#include <vector>

#include "core/definition_file.h"
#include "core/run_state.h"
#include "core/settings.h"

namespace zeb {

inline constexpr const char* kUnclosedPrerequisiteMessage =
    "ZEBSET.DAT ERROR: You are missing a closing /CUSTOMPREREQUISITE line in the "
    "<PREREQUISITES> section.";

// Reads the blocks of <PREREQUISITES>, for the computer of `state`.
std::vector<CustomPrerequisite> ParseCustomPrerequisites(const DefinitionFile& definition,
                                                         const RunState& state);

// Where each block lies: its opening and its closing line. A block without
// its closing line raises ParserErrorBox at its opening line.
struct BlockLines {
  int open = 0;
  int close = 0;
};
std::vector<BlockLines> FindPrerequisiteBlocks(const DefinitionFile& definition);

}  // namespace zeb
