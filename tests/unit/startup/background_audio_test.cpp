// The background audio of a package: which file plays, when it starts and
// that it stops with the run; a silent run plays nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup_fixture.h"
#include "startup/start_up.h"

namespace zeb::testing {
namespace {

using Calls = std::vector<std::string>;

struct AudioRun : SetupFixture {
  using SetupFixture::SetupFixture;
  void Start(std::initializer_list<std::string_view> misc,
             std::initializer_list<std::string_view> gui,
             std::initializer_list<std::string_view> programInfo = {}) {
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    std::string definition = MinimalDefinition(programInfo, gui) + "<MISCELLANEOUS>\r\n";
    for (std::string_view line : misc) definition += std::string(line) + "\r\n";
    WriteDefinition(definition + "</MISCELLANEOUS>\r\n");
    Ends([&] { StartSetup(run); });
  }
  std::string Short(const std::string& name) {
    return computer.files().GetShortPathName(SetupFolder() + "\\" + name).value_or("?");
  }
};

TEST(BackgroundAudio, TheWaveFileWinsAndStopsWithTheRun) {
  AudioRun setup;
  setup.computer.AddFile(setup.SetupFolder() + "\\audio.mp3", "mp3");
  setup.computer.AddFile(setup.SetupFolder() + "\\audio.wav", "wave");
  setup.Start({"AUDIOPLAY:1", "AUDIOLOOP:1"}, {"GUITYPE:CLASSIC"});
  EXPECT_EQ(setup.computer.WaveCalls(),
            (Calls{"play " + setup.Short("audio.wav") + " loop", "stop"}));
  EXPECT_TRUE(setup.computer.MediaCommands().empty());
}

TEST(BackgroundAudio, AnMp3PlaysThroughTheMediaCommands) {
  struct Case {
    const char* loop;
    const char* play;
  };
  for (const Case& c : {Case{"AUDIOLOOP:1", " REPEAT"}, Case{"AUDIOLOOP:0", ""}}) {
    AudioRun setup;
    setup.computer.AddFile(setup.SetupFolder() + "\\audio.mp3", "mp3");
    // Without the welcome window, it starts when the main window loads.
    setup.Start({"AUDIOPLAY:1", c.loop}, {"GUITYPE:CLASSIC", "SHOWWELCOME:0"});
    EXPECT_EQ(setup.computer.MediaCommands(),
              (Calls{"play " + setup.Short("audio.mp3") + c.play, "close all"}))
        << c.loop;
  }
}

TEST(BackgroundAudio, NothingPlaysSilentlyWithoutAFileOrWhenNotAsked) {
  struct Case {
    const char* name;
    const char* arguments;
    const char* audioPlay;
    bool file;
  };
  const Case cases[] = {{"silent", "/SILENT", "AUDIOPLAY:1", true},
                        {"no sound file", "", "AUDIOPLAY:1", false},
                        {"not asked", "", "AUDIOPLAY:0", true}};
  for (const Case& c : cases) {
    AudioRun setup(ProfileWithArguments(c.arguments));
    if (c.file) setup.computer.AddFile(setup.SetupFolder() + "\\audio.mp3", "mp3");
    // The silent switches apply to the kinds of installation that upgrade.
    setup.Start({c.audioPlay}, {"GUITYPE:CLASSIC"}, {"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old"});
    EXPECT_TRUE(setup.computer.MediaCommands().empty()) << c.name;
    EXPECT_TRUE(setup.computer.WaveCalls().empty()) << c.name;
  }
}

}  // namespace
}  // namespace zeb::testing
