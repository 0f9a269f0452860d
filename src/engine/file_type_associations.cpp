#include "engine/file_type_associations.h"

#include <string_view>

#include "base/text_rules.h"
#include "definition/registry_grammar.h"

namespace zeb {
namespace {

constexpr std::array<std::string_view, 4> kSystemTypes = {"EXE", "DLL", "COM", "CHM"};

// The program in quotation marks, so a path with blanks stays one word and
// cannot start another program; the document as "%1".
std::string OpenCommand(const std::string& command) {
  if (command.find("%1") != std::string::npos) return command;
  const std::string program = text::TrimBlanks(command);
  const std::string quoted = program.starts_with('"') ? program : "\"" + program + "\"";
  return quoted + " \"%1\"";
}

SetKeyValueEntry DefaultValue(const std::string& key, const std::string& data) {
  SetKeyValueEntry entry;
  entry.Key = key;
  entry.Data = data;
  entry.Type = "STRING";
  entry.Statement = key + "<VALUE><TO>" + data;
  return entry;
}

}  // namespace

std::optional<AssociationStatements> StatementsOfAssociation(const FileAssociation& association) {
  const std::string upper = text::UpperCase(association.Extension);
  for (std::string_view type : kSystemTypes) {
    if (upper.find(type) != std::string::npos) return std::nullopt;
  }
  const std::size_t dot = association.Extension.find('.');
  const std::string typeName =
      "file" +
      (dot == std::string::npos ? association.Extension : association.Extension.substr(dot + 1));
  const std::string extensionKey = "HKEY_CLASSES_ROOT\\" + association.Extension;
  const std::string commandKey = "HKEY_CLASSES_ROOT\\" + typeName + "\\shell\\open\\command";
  const std::string iconKey = "HKEY_CLASSES_ROOT\\" + typeName + "\\DefaultIcon";
  return AssociationStatements{{extensionKey, commandKey, iconKey},
                               {DefaultValue(extensionKey, typeName),
                                DefaultValue(commandKey, OpenCommand(association.Program)),
                                DefaultValue(iconKey, association.Icon)}};
}

void ConvertFileAssociations(Run& run) {
  RegistrySettings& registry = run.state.settings.registry;
  for (const FileAssociation& association : run.state.settings.miscellaneous.FileAssociations) {
    std::optional<AssociationStatements> statements = StatementsOfAssociation(association);
    if (!statements) continue;
    for (std::size_t n = 0; n < statements->keys.size(); ++n) {
      if (registry.CreateKeyList.size() < kMaxRegistryStatements) {
        registry.CreateKeyList.push_back(statements->keys[n]);
      }
      if (registry.SetKeyValueList.size() < kMaxRegistryStatements) {
        registry.SetKeyValueList.push_back(statements->values[n]);
      }
    }
  }
}

}  // namespace zeb
