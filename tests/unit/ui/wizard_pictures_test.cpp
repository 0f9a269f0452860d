// The wizard's pictures: each look's default pictures, the package's own
// (WIZARDLEFTIMAGE:, WIZARDSMALLIMAGE:), the fallback when a picture cannot
// be read, each scaled to its area; and the "About This Install" entry of
// the system menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "picture_fixture.h"
#include "ui/about_this_install.h"
#include "ui/classic_window.h"
#include "wizard_fixture.h"

namespace zeb::testing {
namespace {

// Colours of the default pictures this computer's program carries.
constexpr std::uint32_t kModern05 = 0x336699;
constexpr std::uint32_t kSmall25 = 0x993366;
constexpr std::uint32_t kSmall16 = 0x669933;
constexpr std::uint32_t kJpegBlue = 0x2050A0;  // tests/fixtures/pictures/tiny.jpg
constexpr std::uint32_t kGifRed = 0xFF0000;    // tiny.gif's first frame

std::string Fixture(const std::string& name) { return testing::PictureFixture(name); }

// A bitmap resource of one colour: a 24-bit bitmap's header and rows.
std::string SolidBitmapResource(int width, int height, std::uint32_t colour) {
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const int stride = (width * 3 + 3) / 4 * 4;
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(static_cast<std::uint32_t>(stride * height), 4);
  put(0, 4);
  put(0, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(colour, 3);  // blue, green, red
    bytes.append(static_cast<std::size_t>(stride - width * 3), '\0');
  }
  return bytes;
}

// Bytes packed as the build packs them ("ZEBZ", the size, a zlib stream),
// here with one stored block.
std::string Packed(const std::string& bytes) {
  auto little = [](std::uint32_t value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
  };
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  const std::uint32_t check = (b << 16) | a;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  std::string stream = std::string("\x78\x01\x01", 3) + little(size, 2) + little(~size, 2) + bytes;
  for (int shift : {24, 16, 8, 0}) stream += static_cast<char>((check >> shift) & 0xFF);
  return "ZEBZ" + little(size, 4) + stream;
}

// The default pictures as Setup.exe carries them: the bitmaps packed.
void CarryDefaultPictures(sim::Computer& computer) {
  const std::string packed = "PACKEDBITMAP";
  computer.SetResource(packed, std::string("MODERN05"),
                       Packed(SolidBitmapResource(20, 37, kModern05)));
  computer.SetResource(packed, std::string("MODERNSMALL25"),
                       Packed(SolidBitmapResource(6, 6, kSmall25)));
  computer.SetResource(packed, std::string("MODERNSMALL16"),
                       Packed(SolidBitmapResource(6, 6, kSmall16)));
  computer.SetResource(std::string("WIZARD2IMAGE"), 14u, Fixture("tiny.jpg"));
}

bool Near(std::uint32_t colour, std::uint32_t wanted) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((colour >> shift) & 0xFF) -
                 static_cast<int>((wanted >> shift) & 0xFF)) > 6) {
      return false;
    }
  }
  return true;
}

// What an area shows: its size in pixels and the colours at its middle and
// its top left corner.
struct Shown {
  int width = 0, height = 0;
  std::uint32_t middle = 0, corner = 0;
};
Shown ShownIn(const toolkit::Image& image) {
  const toolkit::Picture& picture = image.picture();
  if (picture.pixels() == nullptr) return {};
  const int x = picture.width() / 2;
  const int y = picture.height() / 2;
  return {picture.width(), picture.height(),
          (*picture.pixels())[static_cast<std::size_t>(y * picture.width() + x)],
          picture.pixels()->front()};
}

// A package whose wizard the user closes at once.
struct PictureRun : WizardRun {
  explicit PictureRun(bool carryPictures = true) {
    if (carryPictures) CarryDefaultPictures(computer);
  }
  void Close(std::initializer_list<std::string_view> gui) {
    Start(WizardPackage(gui), {"frmWizard1: close"});
    EXPECT_TRUE(forms.script().UnusedRules().empty()) << Transcript();
  }
};

// Every look shows its default pictures, scaled to the normal layout's
// areas: the left 2415 x 4575 twips, the small 615 x 615.
TEST(WizardPictures, EachLookShowsItsDefaultPictures) {
  struct Case {
    const char* guiType;
    std::uint32_t left, small;
  };
  const Case cases[] = {
      {"GUITYPE:WIZARD1", kModern05, kSmall25}, {"GUITYPE:WIZARD2", kJpegBlue, kSmall16},
      {"GUITYPE:WIZARD3", kModern05, kSmall25}, {"GUITYPE:WIZARD4", kModern05, kSmall25},
      {"GUITYPE:WIZARD5", kJpegBlue, kSmall16}, {"GUITYPE:WIZARD6", kJpegBlue, kSmall16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guiType);
    PictureRun setup;
    setup.Close({c.guiType});
    const Shown left = ShownIn(setup.wizard().imgLeft);
    const Shown small = ShownIn(setup.wizard().imgSmall);
    EXPECT_EQ(left.width, 161);
    EXPECT_EQ(left.height, 305);
    EXPECT_TRUE(Near(left.middle, c.left)) << std::hex << left.middle;
    EXPECT_EQ(small.width, 41);
    EXPECT_EQ(small.height, 41);
    EXPECT_TRUE(Near(small.middle, c.small)) << std::hex << small.middle;
  }
}

// The enlarged layout's left area is 2999 x 5592 twips.
TEST(WizardPictures, TheEnlargedLayoutGetsLargerPictures) {
  PictureRun setup;
  setup.forms.SetScreen(1280, 1024);
  setup.Close({"GUITYPE:WIZARD2", "HIRESOLUTIONSCALE:1"});
  const Shown left = ShownIn(setup.wizard().imgLeft);
  EXPECT_EQ(left.width, 200);
  EXPECT_EQ(left.height, 373);
  EXPECT_TRUE(Near(left.middle, kJpegBlue));
}

// The package's own pictures, beside Setup.exe, replace the look's; one
// that cannot be read or decoded gives way to MODERN05 or MODERNSMALL25,
// whatever the look.
TEST(WizardPictures, ThePackagesOwnPicturesOrTheFallback) {
  struct Case {
    const char* name;
    std::string leftFile, smallFile;  // put beside Setup.exe unless empty
    std::uint32_t left, small;
    bool atCorner = false;  // the colour is that of the top left corner
  };
  const Case cases[] = {
      {"a GIF and a JPEG", Fixture("tiny.gif"), Fixture("tiny.jpg"), kGifRed, kJpegBlue},
      // The BMPs' top left pixel is red.
      {"BMPs", Fixture("tiny8.bmp"), Fixture("tiny.bmp"), 0xFF0000, 0xFF0000, true},
      {"broken", Fixture("broken.jpg"), "not a picture", kModern05, kSmall25},
      {"missing", "", "", kModern05, kSmall25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureRun setup;
    if (!c.leftFile.empty())
      setup.computer.AddFile(setup.SetupFolder() + "\\art\\side.pic", c.leftFile);
    if (!c.smallFile.empty())
      setup.computer.AddFile(setup.SetupFolder() + "\\corner.pic", c.smallFile);
    setup.Close(
        {"GUITYPE:WIZARD5", "WIZARDLEFTIMAGE:art\\side.pic", "WIZARDSMALLIMAGE:\\corner.pic"});
    const Shown left = ShownIn(setup.wizard().imgLeft);
    const Shown small = ShownIn(setup.wizard().imgSmall);
    EXPECT_EQ(left.width, 161);
    EXPECT_EQ(left.height, 305);
    EXPECT_EQ(small.width, 41);
    const std::uint32_t leftShown = c.atCorner ? left.corner : left.middle;
    const std::uint32_t smallShown = c.atCorner ? small.corner : small.middle;
    EXPECT_TRUE(Near(leftShown, c.left)) << std::hex << leftShown;
    EXPECT_TRUE(Near(smallShown, c.small)) << std::hex << smallShown;
  }
}

// A program without its pictures shows empty areas and goes on.
TEST(WizardPictures, WithoutAnyPictureTheAreasStayEmpty) {
  PictureRun setup(false);
  setup.computer.AddFile(setup.SetupFolder() + "\\side.pic", Fixture("broken.jpg"));
  setup.Close({"GUITYPE:WIZARD2", "WIZARDLEFTIMAGE:side.pic"});
  EXPECT_TRUE(setup.wizard().imgLeft.picture().empty());
  EXPECT_TRUE(setup.wizard().imgSmall.picture().empty());
}

// With SHOWABOUTBUTTON: the wizard's and the classic window's system menus
// carry "About This Install", which shows what the About button shows.
TEST(AboutThisInstall, TheSystemMenuShowsTheAboutText) {
  struct Case {
    const char* name;
    std::string definition;
    std::string answer;
  };
  const Case cases[] = {
      {"wizard", MinimalDefinition({}, {"SHOWABOUTBUTTON:1"}),
       "frmWizard1: menu \"About This Install\"; close"},
      {"classic", MinimalDefinition({}, {"GUITYPE:CLASSIC", "SHOWABOUTBUTTON:1"}),
       "Install: menu \"About This Install\"; press Command2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    setup.Start(c.definition, {c.answer});
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    const auto notices = setup.forms.transcript().Windows("Notice1");
    ASSERT_EQ(notices.size(), 1u) << setup.Transcript();
    EXPECT_EQ(
        notices[0].Find("lblMessage")->text,
        "This install package was created with ZEB Setup " + setup.run.install.ZEBVersion + "\r\n");
  }
}

TEST(AboutThisInstall, OnlyWhenThePackageShowsTheAboutButton) {
  WizardRun wizard;
  wizard.Start(WizardPackage(), {"frmWizard1: close"});
  EXPECT_TRUE(wizard.wizard().systemMenuEntries().empty());

  WizardRun classic;
  classic.Start(MinimalDefinition({}, {"GUITYPE:CLASSIC"}), {"Install: press Command2"});
  EXPECT_TRUE(WindowsOf(classic.run).classic->systemMenuEntries().empty());
}

}  // namespace
}  // namespace zeb::testing
