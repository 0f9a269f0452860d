#include "apps/updater/updater_arguments.h"

#include <gtest/gtest.h>

namespace zeb::updater {
namespace {

const std::string kHashA(64, 'a');
const std::string kHashB(64, 'b');

TEST(UpdaterArguments, ReadsOneComponentWithItsHash) {
  UpdaterArguments read =
      ReadUpdaterArguments("/URL:http://127.0.0.1:8000/list.txt /DL:Widget /SHA256:" + kHashA);
  EXPECT_EQ(read.listAddress, "http://127.0.0.1:8000/list.txt");
  EXPECT_FALSE(read.chain);
  ASSERT_EQ(read.components.size(), 1u);
  EXPECT_EQ(read.components[0].name, "Widget");
  EXPECT_EQ(read.components[0].sha256, kHashA);
}

TEST(UpdaterArguments, ReadsAChainInItsOrder) {
  UpdaterArguments read =
      ReadUpdaterArguments("/url:https://x.example/l /rmode /dl:First /sha256:" + kHashB +
                           " /DL:Second /SHA256:" + kHashA);
  EXPECT_EQ(read.listAddress, "https://x.example/l");
  EXPECT_TRUE(read.chain);
  ASSERT_EQ(read.components.size(), 2u);
  EXPECT_EQ(read.components[0].name, "First");
  EXPECT_EQ(read.components[0].sha256, kHashB);
  EXPECT_EQ(read.components[1].name, "Second");
  EXPECT_EQ(read.components[1].sha256, kHashA);
}

TEST(UpdaterArguments, KeepsBlanksInNamesAndLeavesAMissingHashEmpty) {
  UpdaterArguments read = ReadUpdaterArguments("/URL:http://h/l /DL:Visual  C++ Runtime");
  ASSERT_EQ(read.components.size(), 1u);
  EXPECT_EQ(read.components[0].name, "Visual C++ Runtime");
  EXPECT_EQ(read.components[0].sha256, "");
}

TEST(UpdaterArguments, AHashBeforeAnyNameBelongsToNothing) {
  UpdaterArguments read = ReadUpdaterArguments("/SHA256:" + kHashA + " /URL:http://h/l");
  EXPECT_TRUE(read.components.empty());
  EXPECT_EQ(read.listAddress, "http://h/l");
}

}  // namespace
}  // namespace zeb::updater
