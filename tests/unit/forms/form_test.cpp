// The form model: properties and their change notification, events, the
// form's life from load to unload, placement and label fitting.
#include <gtest/gtest.h>

#include <utility>

#include "forms/headless/headless_backend.h"
#include "forms/headless/text_measure.h"
#include "test_forms.h"

namespace zeb::toolkit {
namespace {

using headless::HeadlessBackend;
using testing::Question;

// A backend that only writes down what the model tells it.
struct Notice {
  std::string who;  // "form" or a control's name
  PropertyId id;
  friend bool operator==(const Notice&, const Notice&) = default;
};

class RecordingBackend final : public Backend {
 public:
  std::vector<Notice> notices;
  std::vector<std::string> calls;

  class Peer final : public FormPeer {
   public:
    explicit Peer(RecordingBackend& backend) : backend_(backend) {}
    ~Peer() override { backend_.calls.push_back("destroy"); }
    void FormChanged(PropertyId id) override { backend_.notices.push_back({"form", id}); }
    void ControlChanged(Control& control, PropertyId id) override {
      backend_.notices.push_back({control.name(), id});
    }
    void ControlAdded(Control& control) override { backend_.calls.push_back("add " + control.name()); }
    void ControlRemoved(Control& control) override {
      backend_.calls.push_back("remove " + control.name());
    }
    void Show(Form*) override { backend_.calls.push_back("show"); }
    void Hide() override { backend_.calls.push_back("hide"); }
    void SetFocus(Control& control) override { backend_.calls.push_back("focus " + control.name()); }
    void SelectAllText(Control& control) override { backend_.calls.push_back("select " + control.name()); }

   private:
    RecordingBackend& backend_;
  };

  std::unique_ptr<FormPeer> CreatePeer(Form&) override {
    calls.push_back("create");
    return std::make_unique<Peer>(*this);
  }
  void ShowModal(Form&, Form*) override { calls.push_back("modal"); }
  void RunMessageLoop() override {}
  void RunMessageLoopUntil(const std::function<bool()>& /*done*/) override {}
  void PumpMessages() override {}
  Size ScreenSize() const override { return {15360, 11520}; }
  int TwipsPerPixelX() const override { return 15; }
  int TwipsPerPixelY() const override { return 15; }
  Size FrameSize(const Form&) const override { return {90, 420}; }
  Size MeasureText(std::string_view text, const Font& font, int wrapWidth) const override {
    return headless::MeasureTextByRule(text, font, wrapWidth);
  }
  void SetScreenMousePointer(MousePointer) override {}
};

TEST(FormModel, TellsTheBackendOfEachRealChangeOnly) {
  RecordingBackend backend;
  Question form(backend);
  form.lblMessage.caption = "before load";  // no realisation yet: nobody to tell
  form.Load();
  backend.notices.clear();

  form.lblMessage.caption = "Hello";
  form.lblMessage.caption = "Hello";       // the same value: no notice
  form.cmdNo.top += 120;
  form.caption = "Question";
  form.cmdYes.caption = form.cmdNo.caption;  // copies the value

  EXPECT_EQ(backend.notices, (std::vector<Notice>{{"lblMessage", PropertyId::Caption},
                                                  {"cmdNo", PropertyId::Top},
                                                  {"form", PropertyId::Caption},
                                                  {"cmdYes", PropertyId::Caption}}));
  EXPECT_EQ(form.cmdNo.top(), 120);
  EXPECT_EQ(form.cmdYes.caption(), "&No");
}

TEST(FormModel, RealisesControlsMadeWhileLoadedAndDropsDestroyedOnes) {
  RecordingBackend backend;
  Question form(backend);
  form.Load();
  {
    Label& added = form.Add<Label>("lblExtra");
    added.caption = "extra";
    EXPECT_EQ(form.FindControl("lblExtra"), &added);
    EXPECT_EQ(added.id(), 9);  // after the eight declared controls
  }
  form.Unload();
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"create", "add lblExtra", "destroy"}));
}

TEST(FormModel, ChangesMadeInCodeRaiseEventsOnlyWhileLoaded) {
  HeadlessBackend backend;
  Question form(backend);
  form.chkRemember.value = kChecked;  // not loaded: no event
  form.Load();
  form.log.clear();

  form.chkRemember.value = kUnchecked;
  form.chkRemember.value = kUnchecked;  // no change, no event
  form.txtFolder.text = "C:\\Apps";
  form.optAgree.value = true;
  form.chkRemember.Toggle();

  EXPECT_EQ(form.log, (std::vector<std::string>{"click chkRemember", "change txtFolder",
                                                "click optAgree", "click chkRemember"}));
  EXPECT_FALSE(form.optDisagree.value());  // choosing one option clears the others
  EXPECT_EQ(form.chkRemember.value(), kChecked);
}

TEST(FormModel, ATextBoxsSelectionLastsUntilItsTextChanges) {
  RecordingBackend backend;
  Question form(backend);
  form.Load();
  form.txtFolder.text = "C:\\Apps";
  form.txtFolder.SelectAll();
  EXPECT_TRUE(form.txtFolder.AllSelected());
  EXPECT_EQ(backend.calls.back(), "select txtFolder");
  form.txtFolder.text = "D:\\";
  EXPECT_FALSE(form.txtFolder.AllSelected());
}

TEST(FormModel, OneDefaultAndOneCancelButtonPerForm) {
  HeadlessBackend backend;
  Question form(backend);
  form.Load();
  EXPECT_EQ(form.DefaultButton(), &form.cmdYes);
  form.cmdNo.isDefault = true;
  EXPECT_FALSE(form.cmdYes.isDefault());
  EXPECT_EQ(form.DefaultButton(), &form.cmdNo);
  EXPECT_EQ(form.CancelButton(), &form.cmdNo);
}

TEST(FormModel, LoadingAgainRestoresTheDesignedValues) {
  HeadlessBackend backend;
  Question form(backend);
  form.Load();
  form.lblMessage.caption = "changed";
  ASSERT_TRUE(form.Unload());
  EXPECT_FALSE(form.loaded());
  form.Load();
  EXPECT_EQ(form.lblMessage.caption(), "The folder does not exist.");
  EXPECT_EQ(form.log, (std::vector<std::string>{"load", "change lblMessage", "query-unload 1",
                                                "unload", "load"}));
}

TEST(FormModel, QueryUnloadCanRefuseTheCloseBox) {
  HeadlessBackend backend;
  Question form(backend);
  form.refuseClose = true;
  form.Show();
  EXPECT_FALSE(form.RequestClose());
  EXPECT_TRUE(form.loaded());
  EXPECT_TRUE(form.visible());
  form.refuseClose = false;
  EXPECT_TRUE(form.RequestClose());
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.log, (std::vector<std::string>{"load", "activate", "query-unload 0",
                                                "query-unload 0", "unload"}));
}

TEST(FormModel, StartUpPositionPlacesTheFormWhenFirstShown) {
  HeadlessBackend backend;  // 1024 x 768 pixels: 15360 x 11520 twips
  Question owner(backend, "Owner");
  owner.startUpPosition = StartUpPosition::Manual;
  owner.Move(1000, 2000, 6000, 5000);
  Question centred(backend, "Centred");
  Question onOwner(backend, "OnOwner");

  centred.Load();
  centred.width = 6375;
  centred.height = 2655;
  centred.Show();
  EXPECT_EQ(centred.left(), (15360 - 6375) / 2);
  EXPECT_EQ(centred.top(), (11520 - 2655) / 2);

  onOwner.Load();
  onOwner.startUpPosition = StartUpPosition::CenterOwner;
  onOwner.width = 3000;
  onOwner.height = 1000;
  onOwner.Show(ShowMode::Modeless, &owner);
  EXPECT_EQ(onOwner.left(), 1000 + (6000 - 3000) / 2);
  EXPECT_EQ(onOwner.top(), 2000 + (5000 - 1000) / 2);
}

TEST(FormModel, TitleBarAndInnerArea) {
  RecordingBackend backend;  // frame: 90 wide, 420 high
  Question form(backend);
  form.Load();
  EXPECT_TRUE(form.HasTitleBar());
  // The splash window's look: a thin border and nothing else.
  form.borderStyle = BorderStyle::FixedSingle;
  form.caption = "";
  form.controlBox = false;
  form.minButton = false;
  form.maxButton = false;
  EXPECT_FALSE(form.HasTitleBar());
  form.width = 6375;
  form.height = 2655;
  EXPECT_EQ(form.ScaleWidth(), 6375 - 90);
  EXPECT_EQ(form.ScaleHeight(), 2655 - 420);
  form.borderStyle = BorderStyle::None;
  form.caption = "A caption alone gives no title bar without a border";
  EXPECT_FALSE(form.HasTitleBar());
}

TEST(FormModel, AutoSizedLabelsFitTheirCaption) {
  HeadlessBackend backend;  // 12 points: 120 twips a character, 288 a line
  Question form(backend);
  Label& label = form.lblMessage;
  label.SetFont(Font{"Arial", 12, false, false, false, charset::Ansi});
  label.width = 1200;  // ten characters
  label.height = 100;
  label.wordWrap = true;  // before autoSize, or the width would fit the caption
  label.autoSize = true;
  label.caption = "one two three four";  // "one two" / "three four"
  EXPECT_EQ(label.width(), 1200);
  EXPECT_EQ(label.height(), 2 * 288);
  label.width = 600;  // five characters: one word a line
  EXPECT_EQ(label.height(), 4 * 288);

  label.wordWrap = false;
  label.caption = "&Save && go";  // shown as "Save & go"
  EXPECT_EQ(label.width(), 9 * 120);
  EXPECT_EQ(label.height(), 288);
  label.useMnemonic = false;
  EXPECT_EQ(label.width(), 11 * 120);
}

TEST(FormModel, HeadlessTextMeasure) {
  Font twelve{"Arial", 12, false, false, false, charset::Ansi};
  struct Case {
    std::string text;
    int wrapWidth;
    Size expected;
  } cases[] = {
      {"", 0, {0, 288}},
      {"Welcome to", 0, {1200, 288}},
      {"first\r\nsecond line", 0, {11 * 120, 2 * 288}},
      {"a\nb\rc", 0, {120, 3 * 288}},
      {"aaa bbb ccc", 7 * 120, {7 * 120, 2 * 288}},
      {"unbreakable word", 5 * 120, {11 * 120, 2 * 288}},  // a long word is not broken
      {"\xC3\xA9t\xC3\xA9", 0, {3 * 120, 288}},           // characters, not bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(headless::MeasureTextByRule(c.text, twelve, c.wrapWidth), c.expected) << c.text;
  }
}

TEST(FormModel, StripMnemonics) {
  std::pair<std::string, std::string> cases[] = {
      {"&Next", "Next"}, {"Tom && Jerry", "Tom & Jerry"}, {"no marks", "no marks"}, {"end&", "end"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripMnemonics(text), shown) << text;
}

}  // namespace
}  // namespace zeb::toolkit
