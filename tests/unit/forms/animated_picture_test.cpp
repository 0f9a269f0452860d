// The animated-picture control: the frames of a GIF file with their delays
// (tests/fixtures/pictures, drawn by scripts/draw-animation.sh) and their
// transparent parts, playing in a loop, a file that cannot be read, and
// what the transcript shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/headless/headless_backend.h"
#include "forms/picture_decoding.h"
#include "picture_fixture.h"

namespace zeb::toolkit {
namespace {

std::string Fixture(const std::string& name) { return testing::PictureFixture(name); }

std::uint32_t FirstPixel(const Picture& picture) { return picture.pixels()->front(); }

class Window : public Form {
 public:
  explicit Window(Backend& backend) : Form(backend, "Window") {}
  AnimatedPicture aniBusy{*this, "aniBusy"};
};

TEST(AnimatedPicture, DecodesEachFrameOfAGifWithItsDelay) {
  struct Case {
    const char* file;
    int width, height;
    std::vector<int> delays;
    std::vector<std::uint32_t> colours;  // each frame's first pixel
  };
  const Case cases[] = {
      {"steps.gif", 4, 2, {100, 250, 0}, {0x0000FF, 0xFFFFFF, 0x000000}},
      {"tiny.gif", 3, 2, {100, 100}, {0xFF0000, 0x00FF00}},
      // Not a GIF, or a damaged one: no frames.
      {"broken.gif", 0, 0, {}, {}},
      {"tiny.jpg", 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<AnimationFrame> frames = DecodeAnimation(Fixture(c.file));
    ASSERT_EQ(frames.size(), c.delays.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].picture.width(), c.width);
      EXPECT_EQ(frames[i].picture.height(), c.height);
      EXPECT_EQ(frames[i].delay, c.delays[i]) << "frame " << i;
      EXPECT_EQ(FirstPixel(frames[i].picture), c.colours[i]) << "frame " << i;
    }
  }
  EXPECT_TRUE(DecodeAnimation("").empty());
}

// A frame with transparent parts comes with what a player needs to lay it
// over anything; an opaque one with nothing more.
TEST(AnimatedPicture, TransparentPartsGetAMaskAndACutOut) {
  std::vector<AnimationFrame> holes = DecodeAnimation(Fixture("holes.gif"));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(*holes[0].picture.pixels(), (std::vector<std::uint32_t>{0xFF0000, 0xFFFFFF}));
  ASSERT_FALSE(holes[0].mask.empty());
  EXPECT_EQ(*holes[0].mask.pixels(), (std::vector<std::uint32_t>{0x000000, 0xFFFFFF}));
  EXPECT_EQ(*holes[0].cutout.pixels(), (std::vector<std::uint32_t>{0xFF0000, 0x000000}));

  std::vector<AnimationFrame> opaque = DecodeAnimation(Fixture("tiny.gif"));
  ASSERT_FALSE(opaque.empty());
  EXPECT_TRUE(opaque[0].mask.empty());
  EXPECT_TRUE(opaque[0].cutout.empty());
}

TEST(AnimatedPicture, PlaysItsFramesInALoopForTheirTimes) {
  headless::HeadlessBackend backend;
  Window window(backend);
  AnimatedPicture& animation = window.aniBusy;
  animation.speed = 70;
  ASSERT_TRUE(animation.Open(DecodeAnimation(Fixture("steps.gif"))));
  EXPECT_FALSE(animation.playing());
  EXPECT_EQ(animation.DisplayText(), "stopped");

  animation.Play();
  std::vector<int> frames, times;
  std::vector<std::uint32_t> colours;
  for (int i = 0; i < 4; ++i) {
    frames.push_back(animation.frame());
    times.push_back(animation.FrameTime());
    colours.push_back(FirstPixel(animation.CurrentPicture()));
    animation.NextFrame();
  }
  // A frame without a delay of its own stays for the control's speed.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(times, (std::vector<int>{100, 250, 70, 100}));
  EXPECT_EQ(colours, (std::vector<std::uint32_t>{0x0000FF, 0xFFFFFF, 0x000000, 0x0000FF}));
  EXPECT_EQ(animation.DisplayText(), "playing 3 frames");

  // Stopped, it keeps its frame; played again, it starts from the first.
  animation.NextFrame();
  animation.Stop();
  EXPECT_FALSE(animation.playing());
  EXPECT_EQ(animation.frame(), 2);
  animation.Play();
  EXPECT_EQ(animation.frame(), 0);
}

TEST(AnimatedPicture, AFileThatCannotBeReadLeavesNothingToPlay) {
  headless::HeadlessBackend backend;
  Window window(backend);
  AnimatedPicture& animation = window.aniBusy;
  ASSERT_TRUE(animation.Open(DecodeAnimation(Fixture("tiny.gif"))));
  animation.Play();
  EXPECT_FALSE(animation.Open(DecodeAnimation(Fixture("broken.gif"))));
  EXPECT_FALSE(animation.playing());
  EXPECT_TRUE(animation.frames().empty());
  EXPECT_TRUE(animation.CurrentPicture().empty());
  animation.Play();
  EXPECT_FALSE(animation.playing());
  EXPECT_EQ(animation.DisplayText(), "");
}

TEST(AnimatedPicture, TheTranscriptShowsAShownAnimationPlaying) {
  headless::HeadlessBackend backend;
  Window window(backend);
  window.caption = "Installing";
  window.aniBusy.visible = false;
  ASSERT_TRUE(window.aniBusy.Open(DecodeAnimation(Fixture("tiny.gif"))));
  window.Show();
  window.aniBusy.visible = true;
  window.aniBusy.Play();
  window.Hide();
  window.Show();
  EXPECT_EQ(backend.transcript().Format(),
            "[Window] \"Installing\"\n"
            "[Window] \"Installing\"\n"
            "  animation aniBusy: playing 2 frames\n");
}

}  // namespace
}  // namespace zeb::toolkit
