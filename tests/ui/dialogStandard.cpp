// The standard panels: what each shows, where it sits, and which handler each way of closing it
// calls.
#include <optional>

#include <gtest/gtest.h>

#include "panelStage.h"
#include "ui/DialogGUI.h"
#include "ui/FadeGUI.h"
#include "ui/LargeMessageGUI.h"
#include "ui/LoadingGUI.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/TextInputDialogGUI.h"

namespace zx::testing {
namespace {

// Panels are laid out in units, while taps and drags are given in pixels. The scale is read at the
// moment of the call, so a stage must have set it by then.
Vec2 Px(Vec2 units) {
    return units * GUIPanel::scaleFactor;
}
const Vec2 kNowhere{4, 4};  // a pixel that no standard panel covers

// Counts and not flags, so that a handler called twice is caught.
struct Answers {
    int yes = 0, no = 0;
};

// The handlers keep a reference to `answers`, so it must live for as long as the dialog can still
// call them.
DialogGUI& YesNo(PanelStage& stage, Answers& answers) {
    auto& d = stage.Open<DialogGUI>();
    d.message = "Delete the world?";
    d.yesButtonText = "Yes";
    d.noButtonText = "No";
    d.yesButtonHandler = [&] { answers.yes++; };
    d.noButtonHandler = [&] { answers.no++; };
    return d;
}

TEST(Dialog, AButtonCallsItsHandlerOnceAndCloses) {
    PanelStage stage;
    Answers answers;
    // The handle turns false when the panel closes, where a plain reference could not be asked.
    Handle<GUIPanel> d(YesNo(stage, answers));
    stage.Frame();
    EXPECT_TRUE(stage.ShowsText("Delete the world?"));
    stage.TapControl("Yes");
    EXPECT_FALSE(d);
    // Further frames give a second call, or a call of the other handler, the chance to show up in
    // the counts.
    stage.Frame(2);
    EXPECT_EQ(answers.yes, 1);
    EXPECT_EQ(answers.no, 0);
}

TEST(Dialog, DismissingMeansNoOrOk) {
    {
        PanelStage stage;
        Answers answers;
        YesNo(stage, answers);
        stage.Frame();
        // A tap beside the dialog counts as its no button.
        stage.Tap(kNowhere);
        EXPECT_EQ(answers.no, 1);
        EXPECT_EQ(answers.yes, 0);
    }
    {
        PanelStage stage;
        int ok = 0;
        auto& d = DialogGUI::ShowMessageDialog(*GUIPanel::GUIObject(), "Saved.");
        // A message dialog has an OK and no refusal, so Escape goes to the yes handler. The
        // handler is set after the dialog is shown but before any frame runs.
        d.yesButtonHandler = [&] { ok++; };
        stage.Frame();
        stage.PressKey("Escape");
        EXPECT_EQ(ok, 1);
    }
    {
        // Without buttons only a tap outside closes it, and nobody is called.
        PanelStage stage;
        Handle<GUIPanel> d(stage.Open<DialogGUI>());
        stage.Frame();
        stage.Tap(kNowhere);
        EXPECT_FALSE(d);
    }
}

TEST(Dialog, SitsCentredAboveTheMiddleOfTheSafeArea) {
    PanelStage stage({2400, 1080}, false);
    auto& d = DialogGUI::ShowMessageDialog(*GUIPanel::GUIObject(), "Saved.");
    stage.Frame(2);
    Vec2 c = GUIPanel::scaledSafeArea.Center();
    // 288 is half the width of 576, so the dialog is centred across. Downwards its top is fixed
    // 162 above the centre while its height depends on the content: a height of 324 would be
    // centred, and a smaller one sits higher.
    EXPECT_FLOAT_EQ(d.panelRect.x, c.x - 288);
    EXPECT_FLOAT_EQ(d.panelRect.y, c.y - 162);
    EXPECT_FLOAT_EQ(d.panelRect.width, 576);
    EXPECT_GT(d.panelRect.height, 150);
}

// A keyboard that does what the test says.
class FakeKeyboard : public platform::Keyboard {
public:
    // The tests play the user by changing this between frames; the panel finds out by asking
    // GetStatus.
    Status status = Status::Visible;
    std::string text, prompt;
    int opened = 0, closed = 0;
    // The opening text becomes the keyboard's content, so Text returns it until something else is
    // typed. The test of an unchanged prompt depends on this.
    void Open(const std::string& t, const std::string& p, bool) override { text = t, prompt = p, opened++; }
    bool Available() const override { return true; }
    Status GetStatus() const override { return status; }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    void Close() override { closed++; }
};

struct WithKeyboard : ::testing::Test {
    FakeKeyboard keyboard;
    platform::Platform platform;
    WithKeyboard() {
        platform.keyboard = &keyboard;
        platform::Platform::SetCurrent(&platform);
    }
    // The current platform is a global that points into this fixture, so it is taken back before
    // the members go. The TextInput tests below also count on there being no keyboard.
    ~WithKeyboard() override { platform::Platform::SetCurrent(nullptr); }
};

TEST_F(WithKeyboard, APromptConfirmedUnchangedStillAnswersWithItsText) {
    PanelStage stage;
    // An optional tells a handler that was never called from one called with an empty text.
    std::optional<std::string> answer;
    auto& prompt = stage.Open<TextInputDialogGUI>();
    prompt.prompt = "Name the world";
    prompt.text = "Castle";
    prompt.handler = [&](const std::string& t) { answer = t; };
    Handle<GUIPanel> p(prompt);
    stage.Frame(2);
    // Two frames have run, so this also shows that the panel does not open the keyboard again on
    // each frame.
    EXPECT_EQ(keyboard.opened, 1);
    EXPECT_EQ(keyboard.text, "Castle");
    EXPECT_EQ(keyboard.prompt, "Name the world");
    stage.Tap(kNowhere);  // the panel is invisible and held open
    stage.PressKey("Escape");
    EXPECT_TRUE(p);
    // The answer is what the keyboard holds at this moment, and the panel then closes both the
    // keyboard and itself.
    keyboard.status = platform::Keyboard::Status::Done;
    stage.Frame();
    EXPECT_EQ(answer, "Castle");
    EXPECT_FALSE(p);
    EXPECT_EQ(keyboard.closed, 1);
}

TEST_F(WithKeyboard, ACancelledOrUnfocusedKeyboardCallsTheCancelHandler) {
    for (auto status : {platform::Keyboard::Status::Canceled, platform::Keyboard::Status::LostFocus}) {
        PanelStage stage;
        // The fixture's keyboard serves both rounds, so the second would otherwise start with the
        // Canceled status left by the first.
        keyboard.status = platform::Keyboard::Status::Visible;
        int cancelled = 0, answered = 0;
        auto& prompt = stage.Open<TextInputDialogGUI>();
        prompt.handler = [&](const std::string&) { answered++; };
        prompt.cancelHandler = [&] { cancelled++; };
        stage.Frame(2);
        keyboard.status = status;
        // More frames than the one needed to notice the status, so that a repeated call of the
        // handler would show.
        stage.Frame(3);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(answered, 0);
    }
}

TEST(TextInput, WithoutAKeyboardTheBoxShowsThePromptAFieldAndDone) {
    PanelStage stage;
    std::optional<std::string> answer;
    auto& prompt = stage.Open<TextInputDialogGUI>();
    prompt.prompt = "Name the world";
    prompt.text = "Castle";
    prompt.handler = [&](const std::string& t) { answer = t; };
    Handle<GUIPanel> p(prompt);
    stage.Frame(2);
    EXPECT_TRUE(stage.ShowsText("Name the world"));
    EXPECT_TRUE(stage.ShowsText("Castle"));
    // The box cannot be dismissed from outside: neither this tap nor Escape closes it, and Done is
    // what ends it.
    stage.Tap(kNowhere);
    stage.PressKey("Escape");
    EXPECT_TRUE(p);
    stage.TapControl("Done");
    EXPECT_EQ(answer, "Castle");
    EXPECT_FALSE(p);
}

TEST(TextInput, WithoutAKeyboardTheFieldTakesTypingAtOnceOverTheWholeText) {
    PanelStage stage;
    std::optional<std::string> answer;
    auto& prompt = stage.Open<TextInputDialogGUI>();
    prompt.text = "Castle";
    prompt.handler = [&](const std::string& t) { answer = t; };
    stage.Frame(2);
    // Typed without tapping the field first, so the field must already have the focus. With its
    // whole text selected the result is "Tower"; with just a cursor at the end it would be
    // "CastleTower".
    stage.engine.input.FeedText("Tower");
    stage.Frame();
    EXPECT_TRUE(stage.ShowsText("Tower"));
    stage.TapControl("Done");
    EXPECT_EQ(answer, "Tower");
}

TEST(LargeMessage, TakesSixTenthsOfTheSafeAreaUpToItsLimits) {
    struct Case {
        Vec2i screen;
        // Six tenths of 2400 is 1440, cut to the limit of 1280, and of 1000 is 600, which stands.
        // On the tall screen the width is 600, and six tenths of 2000 is 1200, cut to the limit of
        // 800.
        Vec2 size;
    } cases[] = {{{2400, 1000}, {1280, 600}}, {{1000, 2000}, {600, 800}}};
    for (const Case& c : cases) {
        PanelStage stage(c.screen, true);
        // The expected sizes are written in pixels and panelRect is in units, so this has to be
        // set before the first frame.
        stage.manager->targetHeightOverride = float(c.screen.y);  // one unit a pixel
        auto& box = LargeMessageGUI::ShowLargeMessageDialog(*GUIPanel::GUIObject(), "Long text");
        stage.Frame(3);
        EXPECT_FLOAT_EQ(box.panelRect.width, c.size.x);
        EXPECT_FLOAT_EQ(box.panelRect.height, c.size.y);
    }
}

TEST(LargeMessage, ScrollsByDragAndCallsItsCloseHandlerOnce) {
    PanelStage stage;
    std::string text;
    // Enough lines to make the text taller than the box, as there would be nothing to scroll
    // otherwise.
    for (int i = 0; i < 80; i++) text += "Line " + std::to_string(i) + "\n";
    int closed = 0;
    auto& box = LargeMessageGUI::ShowLargeMessageDialog(*GUIPanel::GUIObject(), text);
    box.closeHandler = [&] { closed++; };
    stage.Frame(2);
    Vec2 middle = (box.panelRect.Center()) * GUIPanel::scaleFactor;
    // The finger moves up by 200 units in five steps, which scrolls the text down. The check asks
    // for 150 and so leaves 50 units for movement that does not scroll.
    stage.Drag(middle, middle - Px({0, 200}), 5);
    EXPECT_GT(box.scroll.y, 150);
    stage.Frame(120);
    stage.TapControl("OK");
    stage.Frame(2);
    EXPECT_EQ(closed, 1);
}

TEST(Loading, IsCentredHeldOpenAndSaysSo) {
    PanelStage stage;
    auto& loading = stage.Open<LoadingGUI>();
    Handle<GUIPanel> l(loading);
    stage.Frame(2);
    Vec2 c = GUIPanel::scaledSafeArea.Center();
    // Centred, an offset of 216 means a width of 432, twice the height.
    EXPECT_FLOAT_EQ(loading.panelRect.x, c.x - 216);
    EXPECT_FLOAT_EQ(loading.panelRect.height, 216);
    EXPECT_TRUE(stage.ShowsText("Loading world..."));
    stage.Tap(kNowhere);
    stage.PressKey("Escape");
    EXPECT_TRUE(l);
}

TEST(OverflowMenu, ANestedMenuSitsBesideItAndPickingInItClosesBoth) {
    PanelStage stage;
    std::vector<std::string> picked;
    SceneObject& object = *GUIPanel::GUIObject();
    auto& menu = object.AddComponent<OverflowMenuGUI>();
    Handle<GUIPanel> top(menu);
    // Empty until More is picked; its handler fills it in, so the test can reach a menu that does
    // not exist yet.
    Handle<GUIPanel> nested;
    menu.items = {
        {"Share", gui::Icon("share-variant"), [&] { picked.push_back("Share"); }, false},
        {"More", gui::Icon("dots-vertical"),
         [&] {
             auto& more = object.AddComponent<OverflowMenuGUI>();
             // The second menu is a component of the same object, and its depth of 1 sets it apart
             // from the first.
             more.depth = 1;
             more.items = {{"Rename", gui::Icon("rename-box"), [&] { picked.push_back("Rename"); }, false}};
             nested = Handle<GUIPanel>(more);
         },
         true},
    };
    stage.Frame(2);
    // With no top bar it hangs from the top of the safe area.
    EXPECT_FLOAT_EQ(menu.panelRect.XMax(), GUIPanel::scaledSafeArea.XMax());
    EXPECT_FLOAT_EQ(menu.panelRect.y, GUIPanel::scaledSafeArea.y);
    stage.TapControl("More");
    stage.Frame(2);
    ASSERT_TRUE(nested);
    // The nested menu goes to the left, exactly one menu width away, because the first already
    // touches the right edge. The first must still be open here, as its rectangle is the
    // reference.
    EXPECT_FLOAT_EQ(nested->panelRect.x, menu.panelRect.x - OverflowMenuGUI::kWidth);
    stage.TapControl("Rename");
    EXPECT_EQ(picked, std::vector<std::string>{"Rename"});
    // Neither menu may be left: the pick in the nested one closes its parent too.
    EXPECT_FALSE(top || nested);
}

TEST(Fade, CoversTheScreenAndHoldsItsPictureInTheMiddle) {
    PanelStage stage;
    auto& fade = stage.Open<FadeGUI>();
    fade.background = std::make_shared<gui::Texture>(4, 4);
    // The size to draw at is given apart from the texture's own 4 by 4.
    fade.backgroundWidth = 600, fade.backgroundHeight = 400;
    stage.Frame(2);
    // Measured against the whole screen and not the safe area, so the fade also covers the
    // margins.
    EXPECT_FLOAT_EQ(fade.panelRect.width, GUIPanel::scaledScreenArea.width);
    EXPECT_FLOAT_EQ(fade.panelRect.height, GUIPanel::scaledScreenArea.height);
    // Even the corner pixel that the other tests tap to miss a panel belongs to the fade.
    EXPECT_TRUE(stage.system.OverWindow(kNowhere));
}

}  // namespace
}  // namespace zx::testing
