#include "apps/updater/update_components.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "apps/updater/sha256.h"

namespace zeb::updater {
namespace {

const std::string kList = "http://127.0.0.1:8000/components.txt";

// A computer whose web server holds some files.
class FakeServices : public UpdaterServices {
 public:
  std::map<std::string, std::string> server;  // address → contents
  std::map<std::string, std::string> disk;    // path → contents
  std::vector<std::string> started;
  std::vector<std::string> reasons;
  std::vector<std::string> removedFolders;
  bool canStart = true;
  int folders = 0;

  std::optional<std::string> FetchText(const std::string& address) override {
    auto found = server.find(address);
    if (found == server.end()) return std::nullopt;
    return found->second;
  }
  std::optional<std::string> MakePrivateFolder() override {
    return "C:\\Temp\\ZEB-" + std::to_string(++folders);
  }
  bool Download(const std::string& address, const std::string& path, const std::string&) override {
    auto found = server.find(address);
    if (found == server.end()) return false;
    disk[path] = found->second;
    return true;
  }
  std::optional<std::string> FileSha256(const std::string& path) override {
    auto found = disk.find(path);
    if (found == disk.end()) return std::nullopt;
    return Sha256Hex(found->second);
  }
  bool RunAndWait(const std::string& commandLine) override {
    if (!canStart) return false;
    started.push_back(commandLine);
    return true;
  }
  void DeleteFile(const std::string& path) override { disk.erase(path); }
  void RemoveFolder(const std::string& path) override { removedFolders.push_back(path); }
  void WriteReason(const std::string& reason) override { reasons.push_back(reason); }
};

class UpdateComponentsTest : public testing::Test {
 protected:
  void SetUp() override {
    services.server[kList] =
        "Widget\thttp://127.0.0.1:8000/widget.exe\t/quiet\n"
        "Gadget\thttp://127.0.0.1:8000/gadget.exe\n";
    services.server["http://127.0.0.1:8000/widget.exe"] = "MZ widget";
    services.server["http://127.0.0.1:8000/gadget.exe"] = "MZ gadget";
  }
  UpdaterArguments Order(std::vector<ComponentOrder> components) {
    UpdaterArguments arguments;
    arguments.listAddress = kList;
    arguments.components = std::move(components);
    return arguments;
  }
  FakeServices services;
};

TEST_F(UpdateComponentsTest, RunsAVerifiedDownloadFromItsPrivateFolderQuoted) {
  EXPECT_EQ(UpdateComponents(Order({{"widget", Sha256Hex("MZ widget")}}), "", services),
            UpdaterExit::Installed);
  ASSERT_EQ(services.started.size(), 1u);
  EXPECT_EQ(services.started[0], "\"C:\\Temp\\ZEB-1\\component-setup.exe\" /quiet");
  EXPECT_TRUE(services.reasons.empty());
  // The installer and its folder are gone afterwards.
  EXPECT_TRUE(services.disk.empty());
  EXPECT_EQ(services.removedFolders, std::vector<std::string>{"C:\\Temp\\ZEB-1"});
}

TEST_F(UpdateComponentsTest, InstallsAChainInOrderEachInAFolderOfItsOwn) {
  EXPECT_EQ(UpdateComponents(
                Order({{"Gadget", Sha256Hex("MZ gadget")}, {"Widget", Sha256Hex("MZ widget")}}), "",
                services),
            UpdaterExit::Installed);
  EXPECT_EQ(services.started,
            (std::vector<std::string>{"\"C:\\Temp\\ZEB-1\\component-setup.exe\"",
                                      "\"C:\\Temp\\ZEB-2\\component-setup.exe\" /quiet"}));
}

TEST_F(UpdateComponentsTest, ATamperedDownloadIsDeletedAndNothingRuns) {
  services.server["http://127.0.0.1:8000/widget.exe"] = "MZ something else";
  EXPECT_EQ(UpdateComponents(Order({{"Widget", Sha256Hex("MZ widget")}}), "", services),
            UpdaterExit::HashMismatch);
  EXPECT_TRUE(services.started.empty());
  EXPECT_TRUE(services.disk.empty());
  ASSERT_EQ(services.reasons.size(), 1u);
  EXPECT_NE(services.reasons[0].find("did not match the SHA-256 hash"), std::string::npos);
}

TEST_F(UpdateComponentsTest, NothingIsFetchedWhenAnyComponentLacksAHash) {
  EXPECT_EQ(
      UpdateComponents(Order({{"Gadget", Sha256Hex("MZ gadget")}, {"Widget", ""}}), "", services),
      UpdaterExit::NoHash);
  EXPECT_TRUE(services.started.empty());
  EXPECT_EQ(services.folders, 0);
  ASSERT_EQ(services.reasons.size(), 1u);
  EXPECT_NE(services.reasons[0].find("no SHA-256 hash for Widget"), std::string::npos);
}

TEST_F(UpdateComponentsTest, EachFailureLeavesItsReason) {
  struct Case {
    std::string list;
    std::string name;
    bool canStart;
    UpdaterExit exit;
    std::string reason;
  } cases[] = {
      {"file:///C:/list.txt", "Widget", true, UpdaterExit::BadCommandLine, "not an http://"},
      {"http://127.0.0.1:8000/missing.txt", "Widget", true, UpdaterExit::ListUnavailable,
       "could not be read"},
      {kList, "Nothing", true, UpdaterExit::NotListed, "has no component Nothing"},
      {kList, "Widget", false, UpdaterExit::NotStarted, "could not be started"},
  };
  for (const Case& c : cases) {
    FakeServices fresh;
    fresh.server = services.server;
    fresh.canStart = c.canStart;
    UpdaterArguments arguments = Order({{c.name, Sha256Hex("MZ widget")}});
    arguments.listAddress = c.list;
    EXPECT_EQ(UpdateComponents(arguments, "", fresh), c.exit) << c.list << " " << c.name;
    ASSERT_EQ(fresh.reasons.size(), 1u);
    EXPECT_NE(fresh.reasons[0].find(c.reason), std::string::npos) << fresh.reasons[0];
    EXPECT_TRUE(fresh.started.empty());
  }
}

TEST_F(UpdateComponentsTest, AFailedDownloadRunsNothing) {
  services.server.erase("http://127.0.0.1:8000/widget.exe");
  EXPECT_EQ(UpdateComponents(Order({{"Widget", Sha256Hex("MZ widget")}}), "", services),
            UpdaterExit::DownloadFailed);
  EXPECT_TRUE(services.started.empty());
  EXPECT_EQ(services.removedFolders.size(), 1u);
}

TEST_F(UpdateComponentsTest, TheBuiltInListServesWhenNoneIsNamed) {
  UpdaterArguments arguments = Order({{"Widget", Sha256Hex("MZ widget")}});
  arguments.listAddress.clear();
  EXPECT_EQ(UpdateComponents(arguments, kList, services), UpdaterExit::Installed);
  EXPECT_EQ(UpdateComponents(arguments, "", services), UpdaterExit::BadCommandLine);
}

}  // namespace
}  // namespace zeb::updater
