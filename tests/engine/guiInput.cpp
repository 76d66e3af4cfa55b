/*
 * Drives controls, windows, scroll views and text fields through GuiHarness, one frame at a time,
 * and checks what they return to the caller. Each test keeps its values in local variables and
 * gives a draw lambda that captures them by reference, so the result of one frame is the input of
 * the next. Tests that aim at laid-out controls first run idle frames and then read the rectangles
 * from LastRect, WindowRect or the report in Controls.
 */
#include <utility>

#include <gtest/gtest.h>

#include "guiHarness.h"

namespace zx::gui::testing {
namespace {

constexpr Rect kButton{100, 100, 200, 80};
// The button spans 100 to 300 across and 100 to 180 down, so kInside is its centre and kOutside is
// well clear of it.
constexpr Vec2 kInside{200, 140}, kOutside{600, 400};

TEST(GuiButton, ClicksOnceWhenPressedAndReleasedOnIt) {
    GuiHarness h;
    int clicks = 0;
    auto draw = [&] { clicks += Button(kButton, "OK") ? 1 : 0; };
    h.Down(kInside, draw);
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    h.Up(kInside, draw);
    EXPECT_EQ(clicks, 1);
    // A frame without touches shows that the click is reported once and not repeated.
    h.Frame(draw);
    EXPECT_EQ(clicks, 1);
}

// Each story presses, moves and releases; none of them may click.
struct NoClick {
    const char* story;
    Vec2 down, move, up;
    bool disableWhileHeld;
};

TEST(GuiButton, DragsAndCancelledPressesClickNothing) {
    const NoClick cases[] = {
        {"a drag that starts on the button and ends off it", kInside, kOutside, kOutside, false},
        {"a drag that starts off the button and ends on it", kOutside, kInside, kInside, false},
        {"a press that is disabled while held, released on the button", kInside, {210, 150}, kInside, true},
    };
    for (const NoClick& c : cases) {
        GuiHarness h;
        int clicks = 0;
        bool disabled = false;
        auto draw = [&] {
            // Applies to this draw only; the previous value returns when the scope ends.
            Scoped off(h.gui.enabled, !disabled);
            clicks += Button(kButton, "OK") ? 1 : 0;
        };
        h.Down(c.down, draw);
        h.Move(c.move, draw);
        // The button is disabled for just one frame while held and is enabled again before the
        // release. The finger never leaves it in that story, so the lack of a click shows that the
        // disabled frame dropped the press for good.
        disabled = c.disableWhileHeld;
        h.Move(c.move, draw);
        disabled = false;
        h.Up(c.up, draw);
        EXPECT_EQ(clicks, 0) << c.story;
    }
}

TEST(GuiButton, CancelledOrVanishedTouchesClickNothingAndLetGo) {
    GuiHarness h;
    int clicks = 0;
    auto draw = [&] { clicks += Button(kButton, "OK") ? 1 : 0; };
    h.Down(kInside, draw);
    h.Frame(draw, {GuiHarness::Finger(kInside, TouchPhase::Canceled)});
    EXPECT_EQ(clicks, 0);
    h.Down(kInside, draw);
    h.Frame(draw);  // the finger is simply gone
    // 0 means that no control holds the pointer. If the lost finger still held it, the tap below
    // could not click.
    EXPECT_EQ(h.gui.hotControl, 0u);
    h.Tap(kInside, draw);
    EXPECT_EQ(clicks, 1) << "the next finger is followed";
}

TEST(GuiButton, GroupButtonLosesToTheButtonsInsideIt) {
    GuiHarness h;
    int group = 0, inner = 0;
    Rect innerRect;
    auto draw = [&] {
        Window w(1, {50, 50, 600, 0}, h.gui.skin.window);
        bool clicked = ButtonRow([&] {
            Label("A row that is a button");
            FlexibleSpace();
            inner += Button("Inner", h.gui.skin.button, {.expandWidth = false}) ? 1 : 0;
            innerRect = LastRect();
        });
        group += clicked ? 1 : 0;
    };
    h.Frame(draw);
    h.Frame(draw);
    auto window = *h.gui.WindowRect(1);
    // LastRect was read inside the window and is relative to it, so the window's corner is added
    // to get a point on the screen.
    Vec2 onInner = Vec2(window.x, window.y) + innerRect.Center();
    h.Tap(onInner, draw);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(group, 0);
    // 300 to the left of the inner button's edge is still in the row, because the flexible space
    // pushes that button to the right end. Only the group may take this tap.
    h.Tap(Vec2(window.x, window.y) + Vec2(innerRect.x - 300, innerRect.Center().y), draw);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(group, 1);
}

TEST(GuiWindow, TopmostWindowTakesThePointer) {
    GuiHarness h;
    int bottom = 0, top = 0;
    auto draw = [&] {
        {
            Window w(1, {100, 100, 400, 300}, h.gui.skin.window);
            // Fills the whole window, so a tap anywhere in it shows which window received the
            // pointer.
            bottom += Button({0, 0, 400, 300}, "Bottom") ? 1 : 0;
        }
        {
            Window w(2, {300, 200, 400, 300}, h.gui.skin.window);
            top += Button({0, 0, 400, 300}, "Top") ? 1 : 0;
        }
    };
    h.Frame(draw);
    // The windows overlap from 300 to 500 across and 200 to 400 down, so this point lies in both.
    // Window 2 is drawn later and wins until window 1 is brought to the front.
    h.Tap({350, 250}, draw);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    h.gui.BringToFront(1);
    h.Tap({350, 250}, draw);
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(top, 1);
    EXPECT_TRUE(h.gui.IsOverWindow({150, 150}));
    EXPECT_FALSE(h.gui.IsOverWindow({50, 50}));
}

// The inner window opens between two buttons of the outer one. When it closes, the outer layout
// must go on where it stopped, or "After" would land in the wrong place.
TEST(GuiWindow, AWindowOpenedWhileDrawingAnotherLeavesItsLayoutIntact) {
    GuiHarness h;
    int outerClicks = 0, innerClicks = 0;
    Rect before, after;
    auto draw = [&] {
        Window outer(1, {100, 100, 400, 0}, h.gui.skin.window);
        Button("Before");
        before = LastRect();
        {
            Window inner(2, {600, 130, 200, 0}, h.gui.skin.window);
            innerClicks += Button("Inner") ? 1 : 0;
        }
        outerClicks += Button("After") ? 1 : 0;
        after = LastRect();
    };
    h.Frame(draw);
    h.Frame(draw);
    EXPECT_GT(after.y, before.YMax()) << "the outer window's layout goes on below its first button";
    std::vector<std::string> names;
    for (auto& c : h.gui.Controls()) names.push_back(c.name);
    // The report follows the stacking order and not the order of the calls. The taps below rely on
    // it: index 2 is "Inner" and index 1 is "After".
    EXPECT_EQ(names, (std::vector<std::string>{"Before", "After", "Inner"})) << "the inner window is drawn on top";
    h.Tap(h.gui.Controls()[2].rect.Center(), draw);
    EXPECT_EQ(innerClicks, 1);
    h.Tap(h.gui.Controls()[1].rect.Center(), draw);
    EXPECT_EQ(outerClicks, 1);
}

// The comparisons are exact on purpose. A slider must not clamp 15 to its limit of 10, a grid must
// not correct the cell 7, and a text field must keep its blanks, or merely showing a value would
// change it. The checks sit in the draw lambda, so they also hold in the frames of the tap.
TEST(GuiControls, UntouchedControlsReturnTheirInputExactly) {
    GuiHarness h;
    float outOfRange = 15, inRange = 0.1f + 0.2f;
    bool toggle = true, check = false;
    int grid = 7;  // not even one of the cells
    std::string text = "  two  blanks ";
    std::vector<Content> cells{"a", "b", "c"};
    auto draw = [&] {
        Window w(1, {0, 0, 800, 0}, h.gui.skin.window);
        EXPECT_EQ(Slider(outOfRange, 0, 10), 15.0f);
        EXPECT_EQ(Slider(inRange, 0, 1), 0.1f + 0.2f);
        EXPECT_EQ(Toggle(toggle, "Toggle"), true);
        EXPECT_EQ(CheckBox(check, "Check"), false);
        EXPECT_EQ(SelectionGrid(grid, cells, 3), 7);
        EXPECT_EQ(TextField(text), text);
    };
    h.Frame(draw);
    h.Tap({1000, 600}, draw);  // elsewhere
}

TEST(GuiControls, ToggleGridAndSliderFollowThePointer) {
    GuiHarness h;
    bool on = false;
    int cell = 0;
    float value = 0;
    std::vector<Content> cells{"One", "Two", "Three"};
    auto draw = [&] {
        on = Toggle({0, 0, 100, 100}, on, "T");
        cell = SelectionGrid(cell, cells, 3, h.gui.skin.button, {.width = 600, .height = 80});
        value = Slider({0, 300, 500, 40}, value, 0, 10);
    };
    h.Tap({50, 50}, draw);
    EXPECT_TRUE(on);
    h.Frame(draw);
    // The slider is not listed. The toggle has index 0, so "Two" is at index 2 although it is cell
    // 1.
    ASSERT_EQ(h.gui.Controls().size(), 4u);  // the toggle and three cells
    EXPECT_EQ(h.gui.Controls()[2].name, "Two");
    h.Tap(h.gui.Controls()[2].rect.Center(), draw);
    EXPECT_EQ(cell, 1);
    // The thumb is 36 wide, so the track runs from 18 to 482.
    h.Down({482, 320}, draw);
    EXPECT_FLOAT_EQ(value, 10);
    h.Move({250, 320}, draw);
    // The middle of the track: (250 - 18) / (482 - 18) = 0.5, which is 5 on a range of 0 to 10.
    EXPECT_NEAR(value, 5, 0.01);
    h.Up({250, 320}, draw);
}

TEST(GuiScrollView, ClipsHitsAndTheWheelMovesTheCallersOffset) {
    GuiHarness h;
    Vec2 scroll{0, 0};
    std::vector<int> clicks(20, 0);
    std::vector<Rect> rows(20);
    auto draw = [&] {
        Window w(1, {100, 100, 400, 400}, h.gui.skin.window);
        ScrollView view(scroll, {}, {.height = 300});
        for (int i = 0; i < 20; i++) {
            clicks[size_t(i)] += Button("Row " + std::to_string(i)) ? 1 : 0;
            rows[size_t(i)] = LastRect();
        }
    };
    h.Frame(draw);
    h.Frame(draw);
    // Find a row that lies below the view: its rectangle is under the pointer in content
    // coordinates, but clipped away.
    Rect window = *h.gui.WindowRect(1);
    float viewBottom = window.y + 20 + 300;  // the window's padding, then the view
    int hidden = -1;
    for (int i = 0; i < 20; i++)
        if (window.y + 20 + rows[size_t(i)].y > viewBottom + 10 && window.y + 20 + rows[size_t(i)].YMax() < 700) {
            // The first row that starts more than 10 below the view and ends above 700, so the tap
            // still falls on the 720 high screen.
            hidden = i;
            break;
        }
    // Must stop the test, because -1 would otherwise be used as an index below.
    ASSERT_GE(hidden, 0);
    Vec2 onHidden(window.x + 20 + rows[size_t(hidden)].Center().x, window.y + 20 + rows[size_t(hidden)].Center().y);
    h.Tap(onHidden, draw);
    EXPECT_EQ(clicks[size_t(hidden)], 0) << "a row outside the view takes no touch";
    ASSERT_FALSE(h.gui.HiddenControls().empty());
    EXPECT_EQ(h.gui.HiddenControls().back().name, "Row 19");
    Rect viewOnScreen = *h.gui.HiddenControls().back().scrollView;
    EXPECT_EQ(viewOnScreen.height, 300) << "the report says which view to scroll";

    h.Wheel({300, 300}, -1, draw);
    // One notch towards the user moves the offset by 120. The next call asks for a hundred times
    // that, far past the end, to find where the offset stops.
    EXPECT_FLOAT_EQ(scroll.y, 120);
    h.Wheel({300, 300}, -100, draw);
    float bottom = scroll.y;
    EXPECT_GT(bottom, 120);
    h.Wheel({300, 300}, -1, draw);
    EXPECT_EQ(scroll.y, bottom) << "the offset stops at the end of the content";
    // This notch goes the other way, so it would lower the offset if it reached the view. At the
    // bottom, a further notch down would prove nothing.
    h.Wheel({1000, 300}, 1, draw);
    EXPECT_EQ(scroll.y, bottom) << "the wheel outside the view does nothing";

    // The last row, now in view, takes a tap through the offset.
    h.Frame(draw);
    const ControlInfo& last = h.gui.Controls().back();
    EXPECT_EQ(last.name, "Row 19");
    // The centre is worked out before Tap runs its frames, so the entry in the report is not
    // needed once they begin.
    h.Tap(last.rect.Center(), draw);
    EXPECT_EQ(clicks[19], 1);
}

TEST(GuiScrollView, InnerViewTakesTheWheelFirst) {
    GuiHarness h;
    Vec2 outer{0, 0}, inner{0, 0};
    auto draw = [&] {
        Window w(1, {0, 0, 600, 600}, h.gui.skin.window);
        ScrollView a(outer, {}, {.height = 500});
        {
            // The block closes the inner view before the outer labels are drawn, so those belong
            // to the outer view.
            ScrollView b(inner, {}, {.height = 200});
            for (int i = 0; i < 10; i++) Label("Inner " + std::to_string(i));
        }
        for (int i = 0; i < 20; i++) Label("Outer " + std::to_string(i));
    };
    h.Frame(draw);
    // With the window's padding of 20 the inner view covers 20 to 220 down, so this point is over
    // both views. The one at 400 below is over the outer view alone.
    h.Wheel({300, 100}, -1, draw);
    EXPECT_GT(inner.y, 0);
    EXPECT_EQ(outer.y, 0);
    h.Wheel({300, 400}, -1, draw);
    EXPECT_GT(outer.y, 0);
}

TEST(GuiScrollView, AClippedRowCutsOffWhatDoesNotFitAndKeepsWhatFollows) {
    // A bar of buttons: those that do not fit are cut off; the button after the strip stays.
    GuiHarness h;
    Vec2 fixed{0, 0};
    int overflow = 0;
    auto draw = [&] {
        Window w(1, {0, 0, 600, 0}, h.gui.skin.window);
        Row bar;
        {
            // The strip shows no indicator and ignores the wheel, so its offset stays at 0 and the
            // first buttons are the ones in view.
            ScrollView strip(fixed,
                             {.horizontal = true, .vertical = false, .indicator = false, .wheel = false, .row = true});
            for (int i = 0; i < 10; i++) Button("B" + std::to_string(i), h.gui.skin.button, {.expandWidth = false});
        }
        overflow += Button(Icon("dots-vertical"), h.gui.skin.button, {.expandWidth = false}) ? 1 : 0;
    };
    h.Frame(draw);
    h.Frame(draw);
    std::vector<std::string> names;
    for (auto& c : h.gui.Controls()) names.push_back(c.name);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "B0");
    EXPECT_EQ(names.back(), "dots-vertical");
    // Ten strip buttons and the one after them make 11, so a smaller count means at least one was
    // cut off.
    EXPECT_LT(names.size(), 11u) << "buttons past the strip's end are not on screen";
    Rect window = *h.gui.WindowRect(1);
    EXPECT_EQ(h.gui.Controls().back().rect.XMax(), window.XMax() - 20 - 6);
    EXPECT_LE(window.width, 600) << "the strip does not widen the window";
    h.Tap(h.gui.Controls().back().rect.Center(), draw);
    EXPECT_EQ(overflow, 1);
}

TEST(GuiTextField, TapsTypingAndTheClipboard) {
    GuiHarness h;
    std::string text = "hello";
    // The returned text is passed in again in the next frame, so edits add up.
    auto draw = [&] { text = TextField({0, 0, 600, 60}, text); };
    h.Tap({590, 30}, draw);  // after the end
    EXPECT_TRUE(h.gui.HasKeyboard());
    h.Frame(draw, {}, 0, " world");
    EXPECT_EQ(text, "hello world");
    // Backspaces arrive as characters in the typed text, each deleting one character before the
    // caret.
    h.Frame(draw, {}, 0, "\b\b");
    EXPECT_EQ(text, "hello wor");
    h.Frame(draw, {}, 0, "", {"Home"});
    h.Frame(draw, {}, 0, "\xc3\xa9");  // é, two bytes, at the start
    // The hex escape ends at h because h is not a hex digit. A following letter from a to f would
    // be read as part of it.
    EXPECT_EQ(text, "\xc3\xa9hello wor");
    h.Frame(draw, {}, 0, "", {"Right"});
    h.Frame(draw, {}, 0, "\b\b");  // deletes h, then é as one character
    EXPECT_EQ(text, "ello wor");
    // With control held, A selects everything and C copies "ello wor". X then replaces the
    // selection, and V puts the copy after it.
    h.Frame(draw, {}, 0, "", {"A"}, true);
    h.Frame(draw, {}, 0, "", {"C"}, true);
    h.Frame(draw, {}, 0, "X");
    EXPECT_EQ(text, "X") << "typing replaces the selection";
    h.Frame(draw, {}, 0, "", {"V"}, true);
    EXPECT_EQ(text, "Xello wor");
    h.Tap({900, 500}, draw);
    EXPECT_FALSE(h.gui.HasKeyboard()) << "a tap elsewhere takes the keyboard away";
    h.Frame(draw, {}, 0, "zzz");
    EXPECT_EQ(text, "Xello wor");
}

TEST(GuiTextField, AskedForTheKeyboardTheNextFieldTakesItWithItsTextSelected) {
    GuiHarness h;
    std::string text = "hello";
    bool ask = true, field = false;
    auto draw = [&] {
        // The exchange clears the flag as it reads it, so each request is made once even if the
        // lambda runs again.
        if (std::exchange(ask, false)) h.gui.FocusNextTextField();
        if (field) text = TextField({0, 0, 600, 60}, text);
    };
    h.Frame(draw);
    field = true;
    h.Frame(draw);
    EXPECT_FALSE(h.gui.HasKeyboard()) << "a request that no field met has lapsed";
    ask = true;
    // Here the request comes just before the field in the same frame, so the field takes it. In
    // the first two frames the field appeared one frame too late.
    h.Frame(draw);
    EXPECT_TRUE(h.gui.HasKeyboard());
    h.Frame(draw, {}, 0, "X");
    // "hello" is gone after a single letter, which shows that the whole text was selected.
    EXPECT_EQ(text, "X");
}

TEST(GuiReport, ListsLegibleTextsAndNamedControls) {
    GuiHarness h;
    Vec2 scroll{0, 0};
    auto draw = [&] {
        Window w(1, {100, 50, 500, 0}, h.gui.skin.window);
        Label("<b>Bold</b> title");
        Button(Content("  Play", Icon("play")));
        Button(Icon("dots-vertical"));
        ScrollView view(scroll, {}, {.height = 40});
        Label("Visible");
        for (int i = 0; i < 10; i++) Label("Hidden below");
    };
    h.Frame(draw);
    h.Frame(draw);
    std::vector<std::string> texts, names;
    for (auto& t : h.gui.Texts()) texts.push_back(t.text);
    for (auto& c : h.gui.Controls()) names.push_back(c.name);
    // Markup and leading blanks are stripped, the icon-only button adds no text, and labels
    // outside the 40 high view are left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"Bold title", "Play", "Visible"}));
    // A button without text is reported under the name of its icon.
    EXPECT_EQ(names, (std::vector<std::string>{"Play", "dots-vertical"}));
    Rect play = h.gui.Controls()[0].rect;
    // Beyond the window's corner at 100, 50, so the reported rectangle is in screen coordinates
    // and not relative to the window.
    EXPECT_GT(play.x, 100);
    EXPECT_GT(play.y, 50);
}

}  // namespace
}  // namespace zx::gui::testing
