#include "base/path_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zeb {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Every path reads back exactly as added, in order and in reverse: runs of
// one folder, a folder met again later, the same folder in another case, a
// path without a folder, an empty path and a path that is only a folder.
TEST(PathList, GivesBackEveryPathAsAdded) {
  const std::vector<std::string> paths = {
      "C:\\App\\a.exe",
      "C:\\App\\b.dll",
      "C:\\App\\docs\\read.txt",
      "C:\\App\\c.ini",
      "C:\\APP\\d.txt",
      "name-only.txt",
      "",
      "C:\\App\\sub\\",
      "C:\\App\\sub\\e",
      "\\\\server\\s\\f",
      "C:\\App\\a.exe",
  };
  PathList list;
  for (const std::string& path : paths) list.push_back(path);

  EXPECT_EQ(list.size(), paths.size());
  EXPECT_THAT(list, ElementsAreArray(paths));
  EXPECT_EQ(list, paths);
  const std::vector<std::string> backwards(list.rbegin(), list.rend());
  EXPECT_TRUE(
      std::ranges::equal(backwards, std::vector<std::string>(paths.rbegin(), paths.rend())));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(list[i], paths[i]) << i;
    EXPECT_EQ(std::string(list.folder(i)) + std::string(list.name(i)), paths[i]) << i;
  }
  EXPECT_EQ(list.folder(2), "C:\\App\\docs\\");
  EXPECT_EQ(list.name(2), "read.txt");
  EXPECT_EQ(list.folder(5), "");
  EXPECT_EQ(list.name(7), "");
}

TEST(PathList, ComparesByItsPathsAndEmptiesOnClear) {
  PathList list = {"C:\\App\\a.exe", "C:\\App\\b.dll"};
  EXPECT_EQ(list, (PathList{"C:\\App\\a.exe", "C:\\App\\b.dll"}));
  EXPECT_NE(list, (PathList{"C:\\App\\a.exe"}));
  EXPECT_NE(list, (PathList{"C:\\App\\a.exe", "C:\\App\\B.dll"}));

  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  list.push_back("D:\\x.txt");
  EXPECT_THAT(list, ElementsAre("D:\\x.txt"));
}

}  // namespace
}  // namespace zeb
