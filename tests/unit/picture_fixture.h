// The small pictures of tests/fixtures/pictures, as the tests read them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zeb::testing {

inline std::string PictureFixture(const std::string& name) {
  std::ifstream file(std::string(ZEB_FIXTURES_DIR) + "/pictures/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace zeb::testing
