// The <REGISTRY> section: four kinds of statements, read into the
// statement tables on the full settings pass. The same grammar serves the
// uninstaller's statements of <UNINSTALLREGISTRY>.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/definition_file.h"
#include "core/settings.h"

namespace zeb {

// Each statement table holds this many entries; more is the generic parser
// failure.
inline constexpr std::size_t kMaxRegistryStatements = 600;

inline constexpr const char* kMalformedSetKeyValueNotice =
    "Install Error: One of the registry statements does not have a <VALUE> statement or does "
    "not have a <TO> statement. Both of these are required. If you want to set the value data "
    "of a value to nothing, then leave the text after the <TO> statement blank. Installation "
    "will now continue.";

// The statements one line gives (a line may name more than one keyword).
struct RegistryLineStatements {
  std::optional<std::string> createKey;
  std::optional<std::string> deleteKey;
  std::optional<DeleteValueEntry> deleteValue;
  std::optional<SetKeyValueEntry> setKeyValue;
  bool malformedSetKeyValue = false;  // a SETKEYVALUE: without <VALUE> or <TO>
};

// Reads one line. A <LINENUM> outside 16 bits raises ParserError.
RegistryLineStatements ReadRegistryLine(const std::string& line);

// The statement tables of <REGISTRY>. A malformed SETKEYVALUE: is dropped;
// `malformed` is called for it, in line order, to show its notice.
RegistrySettings ParseRegistrySection(const DefinitionFile& definition,
                                      const std::function<void()>& malformed);

}  // namespace zeb
