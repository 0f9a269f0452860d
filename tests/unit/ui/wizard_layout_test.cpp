// The wizard's appearance rules on their own: the shortened folder label,
// the layout scale and the languages' wider buttons.
#include "ui/wizard_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace zeb {
namespace {

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(WizardLayout, FitFolderLabel) {
  struct Case {
    const char* name;
    std::string folder;
    int scale;
    std::string shown;
  };
  const std::string a40 = Repeat('A', 40), b30 = Repeat('B', 30), c15 = Repeat('C', 15);
  const std::string fits52 = "C:\\Program Files\\" + Repeat('x', 35);  // 52 characters
  const Case cases[] = {
      {"short enough", "C:\\Program Files\\Test App", 0, "C:\\Program Files\\Test App"},
      {"exactly the limit", fits52, 0, fits52},
      {"one over: the long component keeps what fits, and more", fits52 + "y", 0, fits52 + "y..."},
      // 92 characters, 40 too many: the longest component loses 26, the
      // next the remaining 14; the third is left alone.
      {"three long components", "C:\\" + a40 + "\\" + b30 + "\\" + c15 + "\\x", 0,
       "C:\\" + Repeat('A', 15) + "...\\" + Repeat('B', 17) + "...\\" + c15 + "\\x"},
      {"scale 2 holds 56", fits52 + "\\abc", 2, fits52 + "\\abc"},
      {"no component long enough: unchanged", "C:\\" + Repeat('\\', 60), 0,
       "C:\\" + Repeat('\\', 60)},
      {"characters, not bytes", "C:\\Programme\\" + std::string("\xC3\xA9") + Repeat('e', 39), 0,
       "C:\\Programme\\" + std::string("\xC3\xA9") + Repeat('e', 39) + "..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitFolderLabel(c.folder, c.scale), c.shown) << c.name;
  }
}

TEST(WizardLayout, ChooseLayoutScale) {
  struct Case {
    int setting, screen;
    bool scope, threeBoxes;
    int scale;
    bool dropPrograms;
  };
  const Case cases[] = {
      {1, 1024, false, false, 2, false}, {1, 1280, false, false, 3, false},
      {1, 800, false, false, 0, false},  {3, 800, false, false, 0, false},
      {2, 1280, false, false, 2, false}, {0, 1280, false, false, 0, false},
      {0, 800, true, true, 2, false},    {1, 700, true, true, 0, true},
      {1, 800, true, false, 0, false},   {1, 800, false, true, 0, false},
  };
  for (const Case& c : cases) {
    const LayoutScale chosen = ChooseLayoutScale(c.setting, c.screen, c.scope, c.threeBoxes);
    EXPECT_EQ(chosen.scale, c.scale) << c.setting << " " << c.screen;
    EXPECT_EQ(chosen.dropProgramsBox, c.dropPrograms) << c.setting << " " << c.screen;
  }
}

TEST(WizardLayout, LanguageButtonWidening) {
  struct Case {
    int base, scale, widening;
  };
  const Case cases[] = {
      {100, 0, 0},   {100, 2, 200},  {100, 3, 200},  {200, 0, 300},  {700, 3, 500},
      {400, 0, 200}, {400, 3, 400},  {500, 0, 700},  {500, 3, 900},  {800, 0, 400},
      {800, 3, 600}, {900, 0, 1000}, {900, 3, 1200}, {1000, 3, 600}, {1200, 3, 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageButtonWidening(c.base, c.scale), c.widening) << c.base << " " << c.scale;
  }
}

}  // namespace
}  // namespace zeb
