// The uninstaller's own texts, in the twelve languages of the setup
// program's catalogue (language bases 100 English ... 1200 Russian).
#pragma once

#include <cstdint>
#include <string>

namespace zeb::uninstaller {

enum class UninstallerText {
  Caption,               // %1 the program
  Confirm,               // %1 the program
  Done,                  // %1 the program
  InUse,                 // followed by the files, one a line
  KeepExtraFiles,        // %1 the folder
  Busy,                  // another uninstaller runs
  Failed,                // %1 the program
  DefinitionUnreadable,  // %1 the uninstall definition file
};

// The text in the language of `languageBase` (English for an unknown base),
// with "%1" replaced by `insert`.
std::string UninstallerMessage(std::int16_t languageBase, UninstallerText text,
                               const std::string& insert = {});

}  // namespace zeb::uninstaller
