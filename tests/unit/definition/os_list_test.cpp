// The operating-system lists of NOINSTALL: and the custom prerequisites,
// tested against the Windows versions and service packs they tell apart.
#include "definition/os_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace zeb {
namespace {

// The computers, as start-up reads their version.
const std::map<std::string, OsFacts>& Computers() {
  static const std::map<std::string, OsFacts> computers = {
      {"95", {4, 0, false, "", 0, 0, false}},
      {"95 OSR2", {4, 0, false, " B", 0, 0, false}},
      {"95 OSR2.5", {4, 0, false, " C", 0, 0, false}},
      {"95 4.3", {4, 3, false, "", 0, 0, false}},
      {"98", {4, 10, false, "", 0, 0, false}},
      {"98 SE", {4, 10, false, " A ", 0, 0, false}},
      {"ME", {4, 90, false, "", 0, 0, false}},
      {"NT4", {4, 0, true, "", 0, 0, false}},
      {"NT4 SP6", {4, 0, true, "Service Pack 6", 6, 1, false}},
      {"2000 SP4", {5, 0, true, "Service Pack 4", 4, 1, false}},
      {"XP", {5, 1, true, "", 0, 1, false}},
      {"XP SP2", {5, 1, true, "Service Pack 2", 2, 1, false}},
      {"XP SP3", {5, 1, true, "Service Pack 3", 3, 1, false}},
      {"2003 SP2 x64", {5, 2, true, "Service Pack 2", 2, 3, true}},
      {"Vista", {6, 0, true, "", 0, 1, false}},
      {"Vista SP1 x64", {6, 0, true, "Service Pack 1", 1, 1, true}},
      {"2008 SP2", {6, 0, true, "Service Pack 2", 2, 3, false}},
      {"7", {6, 1, true, "", 0, 1, false}},
      {"7 SP1 x64", {6, 1, true, "Service Pack 1", 1, 1, true}},
  };
  return computers;
}

TEST(MatchesOsList, EachListNamesExactlyItsComputers) {
  struct Case {
    const char* list;
    std::set<std::string> matches;
  };
  const Case cases[] = {
      {"95", {"95", "95 OSR2", "95 OSR2.5"}},
      {"95A", {"95"}},
      {"95BC", {"95 OSR2", "95 OSR2.5", "95 4.3"}},
      {"98", {"98", "98 SE"}},
      {"98ORIG", {"98"}},
      {"98SE", {"98 SE"}},
      {"me", {"ME"}},
      {"NT4", {"NT4", "NT4 SP6"}},
      {"NT4SP6", {"NT4 SP6"}},
      {"NT4 SP0", {"NT4"}},
      {"NT4 SP5", {}},
      {"2000", {"2000 SP4"}},
      {"2000 SP3", {}},
      {"XP", {"XP", "XP SP2", "XP SP3"}},
      {"XP SP2", {"XP SP2"}},
      {"XPSP0", {"XP"}},
      {"XPORIG", {"XP"}},
      {"2003 SP2", {"2003 SP2 x64"}},
      {"VISTA", {"Vista", "Vista SP1 x64"}},
      {"VISTA SP1", {"Vista SP1 x64"}},
      {"2008", {"2008 SP2"}},
      {"7", {"7", "7 SP1 x64"}},
      {"7 SP0", {"7"}},
      {" 95 , ME ,xp sp3", {"95", "95 OSR2", "95 OSR2.5", "ME", "XP SP3"}},
      {"98 ", {"98", "98 SE"}},     // tokens are trimmed
      {"95,98X", {"95", "95 OSR2", "95 OSR2.5"}},  // 95 and 98 must be the whole token
      {"ALL64BIT", {"2003 SP2 x64", "Vista SP1 x64", "7 SP1 x64"}},
      {"7,ALL64BIT", {"7", "7 SP1 x64", "2003 SP2 x64", "Vista SP1 x64"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    for (const auto& [name, os] : Computers()) {
      EXPECT_EQ(MatchesOsList(os, c.list), c.matches.contains(name))
          << "list \"" << c.list << "\" on " << name;
    }
  }
}

TEST(MatchesOsList, AllThirtyTwoBitNamesEveryThirtyTwoBitComputer) {
  for (const auto& [name, os] : Computers()) {
    EXPECT_EQ(MatchesOsList(os, "ALL32BIT"), !os.is64Bit) << name;
  }
}

TEST(MatchesOsList, AnUnknownWindowsVersionMatchesNothing) {
  OsFacts unknown;
  EXPECT_FALSE(MatchesOsList(unknown, "ALL32BIT"));
  EXPECT_FALSE(MatchesOsList(unknown, "95,98,ME,NT4,2000,XP,2003,VISTA,2008,7"));
}

TEST(MatchesOsList, ReadsTheFactsStartUpStored) {
  RunState state;
  state.facts.OsMajor = 5;
  state.facts.OsMinor = 1;
  state.facts.OsPlatform = 2;
  state.facts.OsServicePackText = "Service Pack 2";
  state.facts.OsServicePackMajor = 2;
  state.facts.OsProductType = 1;
  EXPECT_TRUE(MatchesOsList(state, "XP SP2"));
  EXPECT_FALSE(MatchesOsList(state, "XP SP3"));
  EXPECT_FALSE(MatchesOsList(state, "ALL64BIT"));
  state.facts.Is64BitWindows = true;
  EXPECT_TRUE(MatchesOsList(state, "ALL64BIT"));
}

}  // namespace
}  // namespace zeb
