// The packed catalogue's lookup: found by id in a table sorted by id;
// absent ids and a table that stops short inside a record give nothing.
#include "platform/packed_strings.h"

#include <gtest/gtest.h>

#include <string>

namespace zeb::platform {
namespace {

std::string Record(std::uint16_t id, const std::string& text) {
  std::string record;
  for (unsigned value : {unsigned{id}, static_cast<unsigned>(text.size())}) {
    record += static_cast<char>(value & 0xFF);
    record += static_cast<char>(value >> 8);
  }
  return record + text;
}

TEST(FindPackedString, FindsEachStringByIdAndNothingElse) {
  const std::string longText(300, 'x');  // its length needs both bytes
  const std::string table = Record(101, "Welcome to") + Record(102, "") + Record(356, longText) +
                            Record(1201, "Добро пожаловать");
  EXPECT_EQ(FindPackedString(table, 101), "Welcome to");
  EXPECT_EQ(FindPackedString(table, 102), "");
  EXPECT_EQ(FindPackedString(table, 356), longText);
  EXPECT_EQ(FindPackedString(table, 1201), "Добро пожаловать");
  for (std::uint32_t absent : {0u, 100u, 103u, 357u, 1200u, 1202u, 65535u, 65536u + 101u}) {
    EXPECT_EQ(FindPackedString(table, absent), std::nullopt) << absent;
  }
  EXPECT_EQ(FindPackedString("", 101), std::nullopt);
}

TEST(FindPackedString, StopsAtARecordCutShort) {
  const std::string table = Record(101, "Welcome to") + Record(102, "Setup");
  for (std::size_t cut : {table.size() - 1, table.size() - 6, table.size() - 8}) {
    EXPECT_EQ(FindPackedString(table.substr(0, cut), 101), "Welcome to") << cut;
    EXPECT_EQ(FindPackedString(table.substr(0, cut), 102), std::nullopt) << cut;
  }
}

}  // namespace
}  // namespace zeb::platform
