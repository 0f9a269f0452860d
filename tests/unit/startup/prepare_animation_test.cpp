// The installation animation prepared at start-up: the picture of the
// package's support program, or the program's own animation, in the
// temporary folder; the run goes on without an animation when none can be
// prepared.
#include "startup/prepare_animation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "setup_fixture.h"

namespace zeb::testing {
namespace {

using platform::resource_type::RawData;

constexpr const char* kPicture = "C:\\TEMP\\ZEBTEMP.GIF";

TEST(PrepareAnimation, TheSupportProgramsPictureOrTheProgramsOwn) {
  enum class Support { None, MakesPicture, MakesNone, MakesBrokenPicture };
  struct Case {
    const char* name;
    bool asked;
    Support support;
    bool ownAnimation;    // Setup.exe carries its animation
    const char* picture;  // the fixture ZEBTEMP.GIF ends up as; nullptr for none
    bool animationOff;
  };
  const Case cases[] = {
      {"not asked", false, Support::MakesPicture, true, nullptr, true},
      {"support program makes a picture", true, Support::MakesPicture, true, "steps.gif", false},
      {"support program makes none", true, Support::MakesNone, true, "tiny.gif", false},
      {"support program's picture is broken", true, Support::MakesBrokenPicture, true, "tiny.gif",
       false},
      {"no support program", true, Support::None, true, "tiny.gif", false},
      {"nothing to play", true, Support::None, false, nullptr, true},
      {"nothing of the program's own", true, Support::MakesNone, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupFixture setup;
    setup.UseTempFolder();
    RunState& state = setup.run.state;
    state.SetupFolder = setup.SetupFolder();
    state.facts.SystemFolder = "C:\\WINDOWS\\system32";
    state.AnimationOff = !c.asked;
    // An earlier run's picture is not one the support program made.
    setup.computer.AddFile(kPicture, PictureFixture("steps.gif"));
    // Here the program's own animation is tiny.gif.
    if (c.ownAnimation) {
      setup.computer.SetResource(RawData, std::string("INSTALLANIMATION"),
                                 PictureFixture("tiny.gif"));
    }
    const std::string support = setup.SetupFolder() + "\\ZEBAnimSupport.exe";
    if (c.support != Support::None) {
      const Support made = c.support;
      setup.computer.RegisterProgram(support, [made](sim::Computer& computer, const std::string&) {
        if (made == Support::MakesPicture) computer.AddFile(kPicture, PictureFixture("steps.gif"));
        if (made == Support::MakesBrokenPicture) {
          computer.AddFile(kPicture, PictureFixture("broken.gif"));
        }
        return 0u;
      });
    }

    PrepareAnimation(setup.run);

    EXPECT_EQ(state.AnimationOff, c.animationOff);
    EXPECT_EQ(state.AnimationUnavailable, c.animationOff);
    std::optional<std::string> expected;
    if (c.picture != nullptr) expected = PictureFixture(c.picture);
    if (!c.asked) expected = PictureFixture("steps.gif");  // nothing touched
    EXPECT_EQ(setup.computer.FileContents(kPicture), expected);
    std::vector<std::string> started;
    for (const auto& process : setup.computer.StartedProcesses()) {
      started.push_back(process.commandLine);
    }
    const bool runs = c.asked && c.support != Support::None;
    EXPECT_EQ(started, runs ? std::vector<std::string>{"\"" + support + "\" C:\\WINDOWS\\system32"}
                            : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zeb::testing
