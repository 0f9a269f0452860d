// File-type associations: each FILETYPEASSOCIATE: line becomes ordinary
// registry statements, carried out, logged and undone like the author's own.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/run.h"
#include "core/settings.h"

namespace zeb {

// The three keys an association creates and the default values it sets on
// them, in the order they are appended.
struct AssociationStatements {
  std::array<std::string, 3> keys;
  std::array<SetKeyValueEntry, 3> values;
};

// The statements of one association: the extension's key names the type
// "file" + the text after its first "."; the type's open command quotes the
// program and passes the document as "%1" unless the command already holds
// "%1"; its DefaultIcon is the icon. Nothing for an extension that contains
// "EXE", "DLL", "COM" or "CHM" in any case: those types are the system's.
std::optional<AssociationStatements> StatementsOfAssociation(const FileAssociation& association);

// Appends every association's statements behind the <REGISTRY> statements
// of the same kind (as far as the lists have room).
void ConvertFileAssociations(Run& run);

}  // namespace zeb
