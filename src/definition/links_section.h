// The <LINKS> section: the shortcuts the installation makes.
#pragma once

#include <string>

#include "core/definition_file.h"
#include "core/settings.h"

namespace zeb {

// Reads one <LINKS> line:
//   target <LOCATION> location <NAME> name [<ARGUMENTS> arguments]
//          [<ICON> icon[,index]] [<WINDOWSTATE> state]
// Nothing when the line lacks <LOCATION> or <NAME>, or names them the other
// way round.
std::optional<LinkEntry> ParseLinkLine(const std::string& line);

// Every usable line in file order (full settings pass); more than 500 is
// the generic parser failure.
LinkSettings ParseLinksSection(const DefinitionFile& definition);

// True when the target is a web address ("HTTP..." or "WWW...."), which
// makes an internet shortcut.
bool IsInternetTarget(const std::string& target);

}  // namespace zeb
