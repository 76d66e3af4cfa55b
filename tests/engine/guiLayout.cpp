/*
 * Runs small GUI bodies through GuiHarness frames and compares the rectangles that automatic
 * layout gives them with sums worked out by hand. Most tests go through LayOut, which draws a body
 * twice and passes it a Recorded; the body opens a Window, adds parts and calls Take after the
 * ones it wants kept. Window sizes are read from the harness's gui instead, and the last test
 * drives its own frames because its controls change during one. A harness keeps state between
 * frames, so each table row gets a fresh one.
 */
#include <gtest/gtest.h>

#include "guiHarness.h"

namespace zx::gui::testing {
namespace {

// A window style with plain numbers: 10 units of padding, no frame.
Style Plain(float padding = 10) {
    Style s;
    s.padding = Edges::All(padding);
    return s;
}

// Keeps rectangles in the order of the Take calls. Take has to follow its part directly, because
// LastRect moves on with the next part or with a group that closes.
struct Recorded {
    std::vector<Rect> rects;
    void Take() { rects.push_back(LastRect()); }
};

// Draws twice (the first frame measures nothing yet for the window's position) and returns the
// rectangles the second frame's repaint saw.
template <class F>
std::vector<Rect> LayOut(GuiHarness& h, F&& body) {
    Recorded r;
    auto draw = [&] {
        // The body runs again for each pass of each frame, so the list is emptied first; otherwise
        // rectangles from earlier passes would pile up in front of the final ones.
        r.rects.clear();
        body(r);
    };
    h.Frame(draw);
    h.Frame(draw);
    return r.rects;
}

TEST(Layout, RowSharesItsWidthBetweenFixedNaturalAndStretchingParts) {
    struct Case {
        const char* story;
        Options middle;
        Rect expected;  // of the middle part; the first is 50 wide, the last 80
    };
    // The row has 430 - 2 * 10 = 410 units. Taking off 50 and 80 leaves 280 for a middle part that
    // stretches, and that part starts at 10 + 50 = 60 whatever its own width is.
    const Case cases[] = {
        {"a stretching part takes what is left", {.expandWidth = true}, {60, 10, 280, 20}},
        {"a natural part keeps its size", {}, {60, 10, 30, 20}},
        {"a minimum widens it", {.minWidth = 120}, {60, 10, 120, 20}},
        {"a maximum stops the stretch", {.maxWidth = 100, .expandWidth = true}, {60, 10, 100, 20}},
        {"a fixed width wins over everything", {.width = 64, .expandWidth = true}, {60, 10, 64, 20}},
    };
    for (const Case& c : cases) {
        GuiHarness h;
        auto rects = LayOut(h, [&](Recorded& r) {
            Window w(1, {0, 0, 430, 0}, Plain());
            Row row;
            GetRect({50, 20});
            r.Take();
            GetRect({30, 20}, Style::None(), c.middle);
            r.Take();
            GetRect({0, 20}, Style::None(), {.width = 80});
            r.Take();
        });
        // Stops on a wrong count, since the lines below index three entries.
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(rects[0], (Rect{10, 10, 50, 20})) << c.story;
        EXPECT_EQ(rects[1], c.expected) << c.story;
        EXPECT_EQ(rects[2].width, 80) << c.story;
    }
}

TEST(Layout, FlexibleSpacePushesTheRestToTheFarEdge) {
    GuiHarness h;
    auto rects = LayOut(h, [&](Recorded& r) {
        Window w(1, {0, 0, 600, 0}, Plain());
        Row row;
        GetRect({100, 40});
        r.Take();
        FlexibleSpace();
        GetRect({100, 40});
        r.Take();
    });
    EXPECT_EQ(rects[0].x, 10);
    // 600 less 10 of padding; without the flexible space the second part would end at 10 + 100 +
    // 100 = 210.
    EXPECT_EQ(rects[1].XMax(), 590);
}

TEST(Layout, MarginsCollapseBetweenNeighboursAndAddToPadding) {
    GuiHarness h;
    Style spaced;
    spaced.margin = Edges::All(6);
    Style wide;
    wide.margin = Edges::All(10);
    auto rects = LayOut(h, [&](Recorded& r) {
        Window w(1, {0, 0, 0, 0}, Plain(16));
        GetRect({100, 40}, spaced);
        r.Take();
        GetRect({100, 40}, wide);
        r.Take();
        Space(30);
        GetRect({100, 40}, spaced);
        r.Take();
    });
    EXPECT_EQ(rects[0].y, 16 + 6);
    EXPECT_EQ(rects[1].y, rects[0].YMax() + 10) << "the larger of the two margins, once";
    // The second part ends at 72 + 40 = 112, so this one starts at 158. The space stands between
    // the two margins, so both count in full and do not collapse.
    EXPECT_EQ(rects[2].y, rects[1].YMax() + 10 + 30 + 6);
    Rect window = *h.gui.WindowRect(1);
    EXPECT_EQ(window.height, rects[2].YMax() + 6 + 16);
    EXPECT_EQ(window.width, 16 + 10 + 100 + 10 + 16) << "fitted to the widest part";
}

TEST(Layout, WindowFitsItsContentAndGrowsPastAGivenSize) {
    // The content: a rigid 200 x 100 part over a scroll view of 200 x 200 that may shrink.
    struct Case {
        Rect given;
        bool expandHeight;
        Vec2 expected;
    };
    // Padding adds 20 each way: 200 + 20 = 220 wide and 100 + 200 + 20 = 320 high. At a given
    // height of 100 the view can give up all of its height, but the rigid part and the padding
    // still need 120.
    const Case cases[] = {
        {{40, 30, 0, 0}, false, {220, 320}},      // both fitted
        {{40, 30, 500, 0}, false, {500, 320}},    // a given width
        {{40, 30, 100, 100}, false, {220, 120}},  // the view shrinks; the rigid part does not
        {{40, 30, 100, 100}, true, {220, 320}},   // grown to show all of the content
        {{40, 30, 100, 900}, true, {220, 900}},
    };
    for (const Case& c : cases) {
        GuiHarness h;
        Vec2 scroll{0, 0};
        LayOut(h, [&](Recorded&) {
            Window w(7, c.given, Plain(), c.expandHeight);
            GetRect({200, 100});
            ScrollView view(scroll);
            GetRect({200, 200});
        });
        Rect r = *h.gui.WindowRect(7);
        EXPECT_EQ(Vec2(r.x, r.y), Vec2(40, 30));
        EXPECT_EQ(Vec2(r.width, r.height), c.expected) << c.given.width << " x " << c.given.height;
    }
}

TEST(Layout, WrappedTextTakesItsHeightFromItsWidth) {
    Style wrapped = GuiHarness().gui.skin.label;
    wrapped.wordWrap = true;
    auto heightAt = [&](float width) {
        GuiHarness h;
        auto rects = LayOut(h, [&](Recorded& r) {
            Window w(1, {0, 0, width, 0}, Plain());
            Label("A sentence long enough to need a few lines when the window is narrow", wrapped);
            r.Take();
        });
        return rects[0].height;
    };
    float wide = heightAt(2000), narrow = heightAt(300);
    // A ratio avoids naming exact heights, which depend on the font.
    EXPECT_GT(narrow, wide * 2.5f);
}

TEST(Layout, LastRectIsTheGroupJustClosedAndNestedGroupsAreInside) {
    GuiHarness h;
    Style box = Plain(8);
    auto rects = LayOut(h, [&](Recorded& r) {
        Window w(1, {0, 0, 400, 0}, Plain());
        {
            Row row(box);
            {
                // The inner braces close the column before the second Take, so that call records
                // the column and not its second leaf.
                Column column;
                GetRect({50, 50});
                r.Take();
                GetRect({50, 50});
            }
            r.Take();
        }
        r.Take();
    });
    Rect leaf = rects[0], column = rects[1], row = rects[2];
    // Height is two leaves of 50 plus 2 * 8 of box padding; the column inside is 380 - 16 = 364
    // wide.
    EXPECT_EQ(row, (Rect{10, 10, 380, 116}));
    EXPECT_EQ(column, (Rect{18, 18, 364, 100}));
    EXPECT_EQ(leaf, (Rect{18, 18, 50, 50}));
}

TEST(Layout, ControlsMayDifferBetweenPassesOfAFrame) {
    GuiHarness h;
    bool showExtra = false;
    int clicks = 0;
    auto draw = [&] {
        Window w(1, {0, 0, 400, 0}, h.gui.skin.window);
        if (Button("Delete")) showExtra = !showExtra;  // changes the controls mid-frame
        if (showExtra) {
            Row row;
            Label("Sure?");
            clicks += Button("Yes") ? 1 : 0;
        }
        Button("Last");
    };
    h.Frame(draw);
    h.Frame(draw);
    Rect del = h.gui.Controls()[0].rect;
    h.Tap(del.Center(), draw);  // the repaint of this frame has a row the layout did not see
    EXPECT_TRUE(showExtra);
    // A full frame with the row present, so that layout and repaint agree before the names are
    // read.
    h.Frame(draw);
    std::vector<std::string> names;
    for (auto& c : h.gui.Controls()) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Delete", "Yes", "Last"}));
    // The opposite case: the layout counted a row that is gone by the repaint.
    h.Tap(h.gui.Controls()[0].rect.Center(), draw);  // and now it goes again
    EXPECT_FALSE(showExtra);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace zx::gui::testing
