// The grammar of <REGISTRY> lines and the statement tables the full pass
// fills from them.
#include "definition/registry_grammar.h"

#include <gtest/gtest.h>

#include "base/text_rules.h"
#include "../definition/settings_fixture.h"

namespace zeb::testing {
namespace {

SetKeyValueEntry SetValue(std::string key, std::string name, std::string data,
                          std::string type = "STRING",
                          std::optional<std::string> condition = std::nullopt,
                          std::string usingFile = "", std::int16_t lineNumber = 1) {
  return {std::move(key), std::move(name), std::move(data), std::move(type), std::move(condition),
          std::move(usingFile), lineNumber, ""};
}

struct SetKeyValueCase {
  const char* line;
  SetKeyValueEntry expected;
};

void PrintTo(const SetKeyValueCase& c, std::ostream* os) { *os << c.line; }

class SetKeyValueGrammar : public ::testing::TestWithParam<SetKeyValueCase> {};

TEST_P(SetKeyValueGrammar, ReadsTheFields) {
  const SetKeyValueCase& c = GetParam();
  RegistryLineStatements statements = ReadRegistryLine(c.line);
  ASSERT_TRUE(statements.setKeyValue) << c.line;
  SetKeyValueEntry expected = c.expected;
  expected.Statement = text::TrimBlanks(c.line);
  EXPECT_EQ(*statements.setKeyValue, expected) << c.line;
  EXPECT_FALSE(statements.malformedSetKeyValue);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SetKeyValueGrammar,
    ::testing::Values(
        SetKeyValueCase{"SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO><PROGRAMFOLDER>",
                        SetValue("HKEY_CURRENT_USER\\Software\\Co\\App", "Path", "<PROGRAMFOLDER>")},
        SetKeyValueCase{"  setkeyvalue: Software\\Co <value> Name <to> some data  ",
                        SetValue("Software\\Co", "Name", "some data")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>(Default)<TO>text", SetValue("K", "", "text")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>", SetValue("K", "N", "")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>5<TYPE>dword<IF>5",
                        SetValue("K", "N", "5", "DWORD", "5")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>7<TYPE> DWord ", SetValue("K", "N", "7", "DWORD")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<TYPE>binary", SetValue("K", "N", "x", "BINARY")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<if><NotExist>",
                        SetValue("K", "N", "x", "STRING", "<NotExist>")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<IF>", SetValue("K", "N", "x", "STRING", "")},
        // A <TYPE> after <IF> is not read.
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<IF>c<TYPE>DWORD",
                        SetValue("K", "N", "x", "STRING", "c")},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<USING>C:\\data.txt<LINENUM>3",
                        SetValue("K", "N", "x", "STRING", std::nullopt, "C:\\data.txt", 3)},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<IF><EXIST><USING>C:\\data.txt",
                        SetValue("K", "N", "x", "STRING", "<EXIST>", "C:\\data.txt", 1)},
        // Every field ends at the next tag, whatever the order.
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>1<TYPE>DWORD<USING>n.txt",
                        SetValue("K", "N", "1", "DWORD", std::nullopt, "n.txt", 1)},
        SetKeyValueCase{"SETKEYVALUE:K<VALUE>N<TO>x<USING>f.txt<TYPE>DWORD",
                        SetValue("K", "N", "x", "DWORD", std::nullopt, "f.txt", 1)}));

TEST(RegistryGrammar, ReadsTheOtherKindsAndEveryKeywordOfALine) {
  struct Case {
    const char* line;
    std::optional<std::string> createKey;
    std::optional<std::string> deleteKey;
    std::optional<DeleteValueEntry> deleteValue;
  };
  const Case cases[] = {
      {"CREATEKEY:HKEY_CURRENT_USER\\Software\\Co", "HKEY_CURRENT_USER\\Software\\Co", {}, {}},
      {"  createkey:  Software\\A\\B  ", "Software\\A\\B", {}, {}},
      {"DELETEKEY:Software\\Old", {}, "Software\\Old", {}},
      {"DELETEVALUE:Software\\Co<VALUE>Name", {}, {}, DeleteValueEntry{"Software\\Co", "Name"}},
      {"DeleteValue: Software\\Co <value> (DEFAULT) ", {}, {}, DeleteValueEntry{"Software\\Co", ""}},
      {"DELETEVALUE:Software\\Co", {}, {}, {}},  // ignored without <VALUE>
      {"CREATEKEY:A DELETEKEY:B", "A DELETEKEY:B", "B", {}},
      {"; a note", {}, {}, {}},
  };
  for (const Case& c : cases) {
    RegistryLineStatements statements = ReadRegistryLine(c.line);
    EXPECT_EQ(statements.createKey, c.createKey) << c.line;
    EXPECT_EQ(statements.deleteKey, c.deleteKey) << c.line;
    EXPECT_EQ(statements.deleteValue, c.deleteValue) << c.line;
    EXPECT_FALSE(statements.setKeyValue) << c.line;
    EXPECT_FALSE(statements.malformedSetKeyValue) << c.line;
  }
}

TEST(RegistryGrammar, ASetValueWithoutValueOrToIsMalformed) {
  for (const char* line : {"SETKEYVALUE:K<TO>data", "SETKEYVALUE:K<VALUE>N",
                           "<TO>x SETKEYVALUE:K<VALUE>N", "SETKEYVALUE:K<TO>d<VALUE>N",
                           "SETKEYVALUE:"}) {
    RegistryLineStatements statements = ReadRegistryLine(line);
    EXPECT_FALSE(statements.setKeyValue) << line;
    EXPECT_TRUE(statements.malformedSetKeyValue) << line;
  }
}

class RegistrySection : public ::testing::Test, public SettingsFixture {};

TEST_F(RegistrySection, FillsTheTablesInFileOrderAndDropsAMalformedStatementWithItsNotice) {
  RunState& state = Parse(MinimalDefinition() +
                          SectionText("REGISTRY", {"CREATEKEY:Software\\A", "SETKEYVALUE:K<TO>x",
                                                   "SETKEYVALUE:K<VALUE>N<TO>1",
                                                   "DELETEVALUE:K<VALUE>V", "CREATEKEY:Software\\B",
                                                   "DELETEKEY:Software\\C"}));
  EXPECT_EQ(state.settings.registry.CreateKeyList,
            (std::vector<std::string>{"Software\\A", "Software\\B"}));
  EXPECT_EQ(state.settings.registry.DeleteKeyList, (std::vector<std::string>{"Software\\C"}));
  EXPECT_EQ(state.settings.registry.DeleteValueList, (std::vector<DeleteValueEntry>{{"K", "V"}}));
  ASSERT_EQ(state.settings.registry.SetKeyValueList.size(), 1u);
  EXPECT_EQ(state.settings.registry.SetKeyValueList[0].Data, "1");
  EXPECT_TRUE(Showed(kMalformedSetKeyValueNotice)) << Transcript();
}

TEST_F(RegistrySection, MoreThan600StatementsOfAKindIsTheGenericFailure) {
  std::string lines;
  for (int n = 0; n < 601; ++n) lines += "CREATEKEY:Software\\K" + std::to_string(n) + "\r\n";
  std::string text = MinimalDefinition() + "<REGISTRY>\r\n" + lines + "</REGISTRY>\r\n";
  EXPECT_EQ(ParseEnds(text), 0u);
  EXPECT_TRUE(Showed(kGenericParserNotice)) << Transcript();
}

}  // namespace
}  // namespace zeb::testing
