#include "resources/sim_string_table.h"

#include <string>

#include "resources/string_table.h"

namespace zeb::resources {

void LoadStringTable(sim::Computer& computer) {
  for (const CatalogueString& entry : CatalogueStrings()) {
    computer.SetString(entry.id, std::string(entry.text));
  }
}

}  // namespace zeb::resources
