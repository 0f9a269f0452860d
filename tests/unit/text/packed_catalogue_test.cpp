// The catalogue as the Windows programs carry it (make_string_table.py
// --packed): unpacked and looked up, it gives every string of the host table
// unchanged, in every language, and nothing for an id no block has.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/packed_data.h"
#include "platform/packed_strings.h"
#include "resources/string_table.h"

namespace zeb::resources {
extern const unsigned char PackedCatalogue[];
extern const std::size_t PackedCatalogueSize;
}  // namespace zeb::resources

namespace zeb {
namespace {

std::string Unpacked() {
  std::string_view packed(reinterpret_cast<const char*>(resources::PackedCatalogue),
                          resources::PackedCatalogueSize);
  return platform::UnpackData(packed).value_or("");
}

TEST(PackedCatalogue, GivesEveryStringOfTheCatalogue) {
  const std::string catalogue = Unpacked();
  ASSERT_FALSE(catalogue.empty());
  for (const resources::CatalogueString& entry : resources::CatalogueStrings()) {
    EXPECT_EQ(platform::FindPackedString(catalogue, entry.id), entry.text) << entry.id;
  }
  // The texts are not merely ASCII: the Russian welcome is Cyrillic.
  const std::string_view russian = platform::FindPackedString(catalogue, 1201).value_or("a");
  EXPECT_GE(static_cast<unsigned char>(russian.front()), 0x80);
}

TEST(PackedCatalogue, HasNoStringOutsideTheBlocks) {
  const std::string catalogue = Unpacked();
  // Before English, English +70, the Japanese and Simplified Chinese +86,
  // past every block's end, past Russian.
  for (std::uint32_t id : {0u, 100u, 170u, 187u, 886u, 1186u, 1187u, 1300u, 65535u}) {
    EXPECT_EQ(platform::FindPackedString(catalogue, id), std::nullopt) << id;
    EXPECT_EQ(resources::FindCatalogueString(id), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace zeb
