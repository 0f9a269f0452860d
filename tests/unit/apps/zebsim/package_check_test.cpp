// The package check: each broken definition file gives the finding an
// author needs, at the line to mend.
#include "apps/zebsim/package_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zebsim/package_run.h"
#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

// Lines of a small package that is right as it stands; a case replaces or
// adds lines. Line numbers: 1 <PROGRAMINFO>, 2 NAME:, 3 VERSION:, 4 TYPE:,
// 5 UNINSTALLSUPPORT:, 6 </PROGRAMINFO>, 7 <GUI>, 8 GUITYPE:, 9 </GUI>,
// 10 <INSTALL>, 11 copy line, 12 </INSTALL>, 13 <LINKS>, 14 link, 15 </LINKS>.
std::vector<std::string> GoodPackage() {
  return {"<PROGRAMINFO>",
          "NAME:Check App",
          "VERSION:1.0",
          "TYPE:APPLICATION",
          "UNINSTALLSUPPORT:1",
          "</PROGRAMINFO>",
          "<GUI>",
          "GUITYPE:CLASSIC",
          "</GUI>",
          "<INSTALL>",
          "app.exe<TO><PROGRAMFOLDER>\\app.exe",
          "</INSTALL>",
          "<LINKS>",
          "<PROGRAMFOLDER>\\app.exe<LOCATION>PROGRAMSALL<NAME>Check App",
          "</LINKS>"};
}

struct Expected {
  int line;
  bool error;
  std::string text;  // a part of the message
};

struct BrokenPackage {
  const char* name;
  std::vector<std::pair<int, std::string>> replaced;  // line -> its new text
  std::vector<std::string> added;                     // lines after the last
  std::string arguments;
  std::vector<Expected> expected;
};

std::vector<CheckFinding> Check(const std::vector<std::string>& lines,
                                const std::string& arguments = {}) {
  PackageCheck request;
  request.arguments = arguments;
  std::string definition;
  for (const std::string& line : lines) definition += line + "\r\n";
  return CheckPackage(request, [&](Computer& computer) {
    std::string folder = SetupFolderOf(computer.profile());
    computer.AddFile(folder + "\\ZEBset.dat", definition);
    computer.AddFile(folder + "\\app.exe", "app");
  });
}

std::string Describe(const std::vector<CheckFinding>& findings) {
  std::string text;
  for (const CheckFinding& finding : findings) text += FormatFinding("ZEBset.dat", finding) + "\n";
  return text;
}

TEST(PackageCheck, AGoodPackageHasNoFinding) {
  std::vector<CheckFinding> findings = Check(GoodPackage());
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(PackageCheck, EachBrokenPackageGivesItsFindingAtItsLine) {
  const std::vector<BrokenPackage> cases = {
      {"a value out of range stops the run; the check goes on to the next one",
       {{8, "HIRESOLUTIONSCALE:99999"}},
       {"<MISCELLANEOUS>", "REBOOT:99999", "</MISCELLANEOUS>"},
       {},
       {{8, true, "missing some of the values it needs"},
        {17, true, "missing some of the values it needs"}}},
      {"a key the section does not know",
       {{8, "GUITYPO:CLASSIC"}},
       {},
       {},
       {{8, false, "no key or statement of <GUI>"}}},
      {"a line outside every section", {}, {"NAME:Elsewhere"}, {}, {{16, false, "outside every"}}},
      {"a source file the package lacks",
       {{11, "missing.dll<TO><PROGRAMFOLDER>\\missing.dll"}},
       {},
       {},
       {{11, true, "no file \"missing.dll\""}}},
      {"a pattern that matches nothing",
       {{11, "data\\*.*<TO><PROGRAMFOLDER>\\data"}},
       {},
       {},
       {{11, true, "no file of the package matches \"data\\*.*\""}}},
      {"a link name that would leave its folder",
       {{14, "<PROGRAMFOLDER>\\app.exe<LOCATION>PROGRAMSALL<NAME>..\\..\\Check App"}},
       {},
       {},
       {{14, true, "is refused"}}},
      {"a section without its end marker",
       {},
       {"<REGISTRY>", "CREATEKEY:HKEY_CURRENT_USER\\Software\\Check"},
       {},
       {{16, false, "has no </REGISTRY> after it"}, {17, false, "outside every"}}},
      {"a registry statement that writes nothing",
       {},
       {"<REGISTRY>", "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Check", "</REGISTRY>"},
       {},
       {{17, false, "Setup.exe shows"}}},
      {"values written into keys nobody makes",
       {},
       {"<REGISTRY>", "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Nowhere<VALUE>A<TO>1",
        "CREATEKEY:HKEY_CURRENT_USER\\Software\\Made\\Deeper",
        "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Made<VALUE>B<TO>2",
        "SETKEYVALUE:HKEY_CURRENT_USER\\Software<VALUE>C<TO>3<TYPE>BINARY", "</REGISTRY>"},
       {},
       {{17, false, "is not on a fresh computer"}, {20, false, "of type BINARY writes nothing"}}},
      {"no NAME:", {{2, ""}}, {}, {}, {{1, true, "missing the required NAME statement"}}},
      {"<RECURSIVE> in the files to remove",
       {},
       {"<UNINSTALLFILES>", "<PROGRAMFOLDER>\\*.*<RECURSIVE>", "</UNINSTALLFILES>"},
       {},
       {{17, true, "cannot use <RECURSIVE>"}}},
      {"a silent switch a first installation does not take",
       {},
       {},
       "/VERYSILENT",
       {{4, false, "/VERYSILENT is ignored"}}},
      {"a custom prerequisite without its closing line",
       {},
       {"<PREREQUISITES>", "CUSTOMPREREQUISITE:Runtime", "RAM:64M", "</PREREQUISITES>"},
       {},
       {{17, true, "missing a closing /CUSTOMPREREQUISITE line"}}},
      {"an unattended run the author forbids",
       {},
       {"<MISCELLANEOUS>", "NOUNATTENDED:1", "</MISCELLANEOUS>"},
       "/UNATTENDED",
       {{17, true, "/UNATTENDED is refused"}}},
  };
  for (const BrokenPackage& broken : cases) {
    std::vector<std::string> lines = GoodPackage();
    for (const auto& [line, text] : broken.replaced)
      lines[static_cast<std::size_t>(line - 1)] = text;
    lines.insert(lines.end(), broken.added.begin(), broken.added.end());
    std::vector<CheckFinding> findings = Check(lines, broken.arguments);
    ASSERT_EQ(findings.size(), broken.expected.size()) << broken.name << "\n" << Describe(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const Expected& expected = broken.expected[i];
      EXPECT_EQ(findings[i].line, expected.line) << broken.name << "\n" << Describe(findings);
      EXPECT_EQ(findings[i].error, expected.error) << broken.name << "\n" << Describe(findings);
      EXPECT_NE(findings[i].message.find(expected.text), std::string::npos) << broken.name << "\n"
                                                                            << Describe(findings);
    }
  }
}

TEST(PackageCheck, AFileSetupCannotReadIsOneErrorOfTheWholeFile) {
  PackageCheck request;
  std::vector<CheckFinding> findings = CheckPackage(request);
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_EQ(findings[0].line, 0);
  EXPECT_TRUE(findings[0].error);
  EXPECT_EQ(FormatFinding("ZEBset.dat", findings[0]).rfind("ZEBset.dat: error: ", 0), 0u);
}

}  // namespace
}  // namespace zeb::sim
