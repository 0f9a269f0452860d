// The headless backend: modal windows answered by the scripted user, the
// transcript, timers on the virtual clock, keys, the close box, and
// exceptions thrown by event handlers.
#include <gtest/gtest.h>

#include "forms/headless/headless_backend.h"
#include "forms/headless/user_actions.h"
#include "test_forms.h"

namespace zeb::toolkit {
namespace {

using headless::AgentError;
using headless::HeadlessBackend;
using headless::ScriptedAgent;
using testing::Question;

// What the simulated computer throws when the program ends its process.
struct ProcessExited {
  int exitCode = 0;
};

// A main window whose button asks the question modally.
class MainWindow : public Form {
 public:
  MainWindow(Backend& backend, Question& question) : Form(backend, "MainWindow"), question_(question) {}

  Label lblStatus{*this, "lblStatus"};
  CommandButton cmdInstall{*this, "cmdInstall"};
  CommandButton cmdEnd{*this, "cmdEnd"};
  std::vector<std::string> log;

 protected:
  void Design() override {
    caption = "Setup";
    keyPreview = true;
    cmdInstall.caption = "Install";
    cmdEnd.caption = "End";
  }
  void OnActivate() override { log.push_back("activate"); }
  void OnKeyDown(int& keyCode, int shiftMask) override {
    log.push_back("key " + std::to_string(keyCode) + " " + std::to_string(shiftMask));
  }
  void OnClick(Control& sender) override {
    if (&sender == &cmdInstall) {
      question_.Show(ShowMode::Modal, this);
      lblStatus.caption = question_.answer ? "yes" : "no";
    }
    if (&sender == &cmdEnd) throw ProcessExited{0};
  }

 private:
  Question& question_;
};

std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const AgentError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(HeadlessBackend, TheScriptAnswersAModalWindow) {
  HeadlessBackend ui;
  Question question(ui);
  ui.Answer("Question: tick chkRemember; press cmdNo");
  question.Show(ShowMode::Modal);
  EXPECT_FALSE(question.answer);
  EXPECT_TRUE(question.loaded());
  EXPECT_FALSE(question.visible());
  EXPECT_EQ(question.chkRemember.value(), kChecked);
  EXPECT_EQ(question.log, (std::vector<std::string>{"load", "activate", "click chkRemember",
                                                    "click cmdNo"}));
  EXPECT_TRUE(ui.script().UnusedRules().empty());
}

TEST(HeadlessBackend, RulesFindWindowsByCaptionAndControlsByCaption) {
  HeadlessBackend ui;
  Question question(ui);
  ui.Answer("~\"create folder\": press \"no\"");  // without regard to case and "&"
  question.Show(ShowMode::Modal);
  EXPECT_FALSE(question.answer);
}

TEST(HeadlessBackend, WithoutARuleTheDefaultButtonIsPressedOrTheRunFails) {
  HeadlessBackend ui;
  Question question(ui);
  question.Show(ShowMode::Modal);
  EXPECT_TRUE(question.answer);  // cmdYes is the default button

  ui.script().SetWhenNoRule(ScriptedAgent::WhenNoRule::Fail);
  ui.Answer("Notice1: press cmdOK");
  std::string error = ErrorOf([&] { question.Show(ShowMode::Modal); });
  EXPECT_NE(error.find("no answer for window Question \"Create Folder?\""), std::string::npos) << error;
  EXPECT_NE(error.find("  button cmdYes: &Yes (default)"), std::string::npos) << error;
  EXPECT_NE(error.find("unused answer: Notice1: press cmdOK"), std::string::npos) << error;
}

TEST(HeadlessBackend, TheUserCannotUseWhatIsHiddenDisabledOrMissing) {
  struct Case {
    std::string rule;
    std::function<void(Question&)> setUp;
    std::string error;
  } cases[] = {
      {"Question: press cmdNo", [](Question& q) { q.cmdNo.visible = false; }, "cmdNo cannot be used: it is hidden"},
      {"Question: press cmdNo", [](Question& q) { q.cmdNo.enabled = false; }, "cmdNo cannot be used: it is disabled"},
      {"Question: press cmdNo", [](Question& q) { q.enabled = false; }, "cmdNo cannot be used: it is disabled"},
      {"Question: press cmdMaybe", [](Question&) {}, "window Question has no control named cmdMaybe"},
      {"Question: type chkRemember x", [](Question&) {}, "chkRemember is a check"},
      {"Question: type txtFolder x", [](Question& q) { q.txtFolder.locked = true; }, "txtFolder cannot be typed into"},
      {"Question: press \"Cancel\"", [](Question&) {}, "has no control captioned \"Cancel\""},
  };
  for (const Case& c : cases) {
    HeadlessBackend ui;
    ui.script().SetWhenNoRule(ScriptedAgent::WhenNoRule::Fail);
    Question question(ui);
    question.Load();
    c.setUp(question);
    ui.Answer(c.rule);
    std::string error = ErrorOf([&] { question.Show(ShowMode::Modal); });
    EXPECT_NE(error.find(c.error), std::string::npos) << c.rule << "\n" << error;
  }
}

TEST(HeadlessBackend, TheTranscriptShowsEachWindowAndWhatTheUserDid) {
  HeadlessBackend ui;
  Question question(ui);
  MainWindow main(ui, question);
  ui.Answer("MainWindow: press cmdInstall");
  ui.Answer("Question: type txtFolder \"C:\\\\Apps\"; choose optAgree; press cmdYes");
  ui.Answer("MainWindow: close");
  main.Show();
  ui.RunMessageLoop();

  EXPECT_EQ(ui.transcript().Format(),
            "[MainWindow] \"Setup\"\n"
            "  label lblStatus: \n"
            "  button cmdInstall: Install\n"
            "  button cmdEnd: End\n"
            "> press cmdInstall\n"
            "[Question] \"Create Folder?\" (modal)\n"
            "  label lblMessage: The folder does not exist.\n"
            "  button cmdYes: &Yes (default)\n"
            "  button cmdNo: &No\n"
            "  check chkRemember: [ ] Remember\n"
            "  text txtFolder: \"\"\n"
            "  option optAgree: ( ) I agree\n"
            "  option optDisagree: (o) I do not agree\n"
            "> type txtFolder \"C:\\Apps\"\n"
            "> choose optAgree\n"
            "> press cmdYes\n"
            "[MainWindow] \"Setup\"\n"
            "  label lblStatus: yes\n"
            "  button cmdInstall: Install\n"
            "  button cmdEnd: End\n"
            "> close\n");
  EXPECT_EQ(ui.transcript().FormsShown(),
            (std::vector<std::string>{"MainWindow", "Question", "MainWindow"}));
  // The main window became active again when the question closed.
  EXPECT_EQ(main.log, (std::vector<std::string>{"activate", "activate"}));
}

TEST(HeadlessBackend, TimersFireInOrderOnTheVirtualClock) {
  class Clocks : public Form {
   public:
    explicit Clocks(Backend& backend) : Form(backend, "Clocks") {}
    Timer tmrFast{*this, "tmrFast"};
    Timer tmrSlow{*this, "tmrSlow"};
    std::vector<std::string> ticks;

   protected:
    void Design() override {
      tmrFast.interval = 100;
      tmrSlow.interval = 250;
    }
    void OnTimer(Timer& sender) override {
      ticks.push_back(sender.name() + "@" +
                      std::to_string(static_cast<headless::HeadlessBackend&>(backend()).Now()));
    }
  };
  HeadlessBackend ui;
  Clocks clocks(ui);
  clocks.Load();
  ui.AdvanceTime(500);
  EXPECT_EQ(clocks.ticks,
            (std::vector<std::string>{"tmrFast@100", "tmrFast@200", "tmrSlow@250", "tmrFast@300",
                                      "tmrFast@400", "tmrSlow@500", "tmrFast@500"}));
  clocks.tmrFast.enabled = false;
  clocks.tmrSlow.interval = 1000;  // starts its interval again from now
  clocks.ticks.clear();
  ui.AdvanceTime(1000);
  EXPECT_EQ(clocks.ticks, (std::vector<std::string>{"tmrSlow@1500"}));
  clocks.Unload();
  ui.AdvanceTime(5000);
  EXPECT_EQ(clocks.ticks.size(), 1u);
}

// A splash window: a fade timer changes the colour every tick, then a second
// timer waits once and the window goes.
class Splash : public Form {
 public:
  explicit Splash(Backend& backend) : Form(backend, "Splash") {}
  Label lblUpper{*this, "lblUpper"};
  Timer tmrFade{*this, "tmrFade"};
  Timer tmrNext{*this, "tmrNext"};
  int red = 231;
  std::vector<Color> colours;

 protected:
  void Design() override {
    borderStyle = BorderStyle::FixedSingle;
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    lblUpper.caption = "Welcome to";
    lblUpper.backStyle = BackStyle::Transparent;
    tmrFade.interval = 100;
    tmrNext.interval = 1500;
    tmrNext.enabled = false;
  }
  void OnTimer(Timer& sender) override {
    if (&sender == &tmrFade) {
      red -= 15;
      backColor = Color::Rgb(static_cast<std::uint8_t>(red), 228, 215);
      colours.push_back(backColor());
      if (red <= 110) {
        tmrFade.enabled = false;
        tmrNext.enabled = true;
      }
    } else {
      tmrNext.enabled = false;
      Unload();
    }
  }
};

TEST(HeadlessBackend, TheMainLoopRunsTimersUntilNoWindowIsLeft) {
  HeadlessBackend ui;
  Splash splash(ui);
  splash.Show();
  EXPECT_FALSE(splash.HasTitleBar());
  ui.RunMessageLoop();
  EXPECT_FALSE(splash.loaded());
  ASSERT_EQ(splash.colours.size(), 9u);  // 231 - 9 x 15 = 96
  EXPECT_EQ(splash.colours.back(), Color::Rgb(96, 228, 215));
  EXPECT_EQ(ui.Now(), 900 + 1500);
}

TEST(HeadlessBackend, ATimerDoesNotFireAgainWhileItsHandlerWaits) {
  class Ticker : public Form {
   public:
    Ticker(Backend& backend, Question& question) : Form(backend, "Ticker"), question_(question) {}
    Timer tmrAsk{*this, "tmrAsk"};
    Timer tmrOther{*this, "tmrOther"};
    std::vector<std::string> ticks;

   protected:
    void Design() override {
      tmrAsk.interval = 100;
      tmrOther.interval = 100;
      tmrOther.enabled = false;
    }
    void OnTimer(Timer& sender) override {
      ticks.push_back(sender.name());
      if (&sender == &tmrAsk) {
        tmrOther.enabled = true;
        question_.Show(ShowMode::Modal);
        tmrAsk.enabled = false;
        Unload();
      }
    }

   private:
    Question& question_;
  };
  HeadlessBackend ui;
  Question question(ui);
  Ticker ticker(ui, question);
  ui.Answer("Question: wait 350; press cmdYes");
  ticker.Load();
  ui.RunMessageLoop();
  EXPECT_EQ(ticker.ticks, (std::vector<std::string>{"tmrAsk", "tmrOther", "tmrOther", "tmrOther"}));
  EXPECT_EQ(ui.Now(), 450);
}

TEST(HeadlessBackend, KeysReachTheFormOnlyWithKeyPreview) {
  HeadlessBackend ui;
  Question question(ui);
  ui.Answer("Question: key Alt+F11; key Enter");
  question.Show(ShowMode::Modal);
  EXPECT_EQ(question.log, (std::vector<std::string>{"load", "activate", "click cmdYes"}));

  question.keyPreview = true;
  question.swallowKeys = true;  // so Enter does not press the default button
  question.log.clear();
  ui.Answer("Question: key Alt+F11; key Enter; key Escape");
  ui.Answer("Question: press cmdNo");
  question.Show(ShowMode::Modal);
  EXPECT_EQ(question.log, (std::vector<std::string>{"activate", "key 122 4", "key 13 0", "key 27 0",
                                                    "click cmdNo"}));
}

TEST(HeadlessBackend, TheCloseBoxAsksQueryUnload) {
  HeadlessBackend ui;
  Question question(ui);
  question.refuseClose = true;
  ui.Answer("Question: close");
  ui.Answer("Question: press cmdNo");
  question.Show(ShowMode::Modal);
  EXPECT_TRUE(question.loaded());
  EXPECT_EQ(question.log, (std::vector<std::string>{"load", "activate", "query-unload 0", "click cmdNo"}));

  question.refuseClose = false;
  ui.Answer("Question: close");
  question.Show(ShowMode::Modal);  // returns when the form unloads
  EXPECT_FALSE(question.loaded());
}

TEST(HeadlessBackend, ExceptionsFromHandlersComeOutOfTheLoops) {
  HeadlessBackend ui;
  Question question(ui);
  MainWindow main(ui, question);
  ui.Answer("MainWindow: press cmdEnd");
  main.Show();
  EXPECT_THROW(ui.RunMessageLoop(), ProcessExited);

  ui.Answer("MainWindow: press cmdInstall");
  ui.Answer("Question: press cmdYes");
  ui.Answer("MainWindow: press cmdEnd");
  EXPECT_THROW(ui.RunMessageLoop(), ProcessExited);
  EXPECT_FALSE(ui.IsModal(question));
  EXPECT_EQ(main.lblStatus.caption(), "yes");
}

TEST(HeadlessBackend, BusyRulesActWhileTheProgramLetsMessagesRun) {
  HeadlessBackend ui;
  Question question(ui);
  question.Show();
  ui.Answer("Question: press cmdYes");
  ui.Answer("busy Question: press cmdNo");
  ui.PumpMessages();  // only a busy rule acts here
  EXPECT_FALSE(question.answer);
  EXPECT_EQ(ui.script().UnusedRules(), (std::vector<std::string>{"Question: press cmdYes"}));
}

TEST(HeadlessBackend, WaitingWithNothingToDoFails) {
  HeadlessBackend ui;
  ui.script().SetWhenNoRule(ScriptedAgent::WhenNoRule::Fail);
  ui.SetPatience(1000);
  Splash splash(ui);
  splash.Show();
  splash.tmrFade.interval = 5000;  // the next tick is beyond the patience
  std::string error = ErrorOf([&] { ui.RunMessageLoop(); });
  EXPECT_NE(error.find("no answer for window Splash"), std::string::npos) << error;
}

}  // namespace
}  // namespace zeb::toolkit

namespace zeb::toolkit {
namespace {

// A form's own system-menu entries: the user chooses one by its caption;
// loading the form again starts without them; a caption is there once.
TEST(HeadlessBackend, TheUserChoosesAnEntryTheFormAddedToItsSystemMenu) {
  HeadlessBackend ui;
  ui.script().SetWhenNoRule(ScriptedAgent::WhenNoRule::Fail);
  testing::Question question(ui);
  int chosen = 0;
  question.Load();
  question.AddSystemMenuEntry("About This Install", [&] { ++chosen; });
  question.AddSystemMenuEntry("About This Install", [&] { chosen += 100; });
  ASSERT_EQ(question.systemMenuEntries().size(), 1u);
  ui.Answer("Question: menu \"about this install\"; press cmdNo");
  question.Show(ShowMode::Modal);
  EXPECT_EQ(chosen, 1);
  EXPECT_NE(ui.transcript().Format().find("menu \"about this install\""), std::string::npos)
      << ui.transcript().Format();

  question.Unload();
  question.Load();
  EXPECT_TRUE(question.systemMenuEntries().empty());
  ui.Answer("Question: menu \"About This Install\"");
  std::string error = ErrorOf([&] { question.Show(ShowMode::Modal); });
  EXPECT_NE(error.find("the system menu of window Question has no entry \"About This Install\""),
            std::string::npos)
      << error;

  // A window without a close box has no system menu at all.
  testing::Question bare(ui, "Bare");
  bare.Load();
  bare.controlBox = false;
  bare.AddSystemMenuEntry("About This Install", [&] { ++chosen; });
  ui.Answer("Bare: menu \"About This Install\"");
  error = ErrorOf([&] { bare.Show(ShowMode::Modal); });
  EXPECT_NE(error.find("window Bare has no system menu"), std::string::npos) << error;
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace zeb::toolkit
