#include "resources/string_table.h"

#include <algorithm>

namespace zeb::resources {

std::optional<std::string_view> FindCatalogueString(std::uint32_t id) {
  auto strings = CatalogueStrings();
  auto found = std::ranges::lower_bound(strings, id, {}, &CatalogueString::id);
  if (found == strings.end() || found->id != id) return std::nullopt;
  return found->text;
}

}  // namespace zeb::resources
