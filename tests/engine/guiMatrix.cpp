#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "guiHarness.h"

namespace zx::gui::testing {
namespace {

// A tap a quarter of a pixel inside or outside each edge of a button, at the display scales a
// desktop uses. The button's edges fall between pixels at 1.25 and 1.5.
TEST(GuiMatrix, HitsAreExactAtEveryDisplayScale) {
    const Rect button{101, 57, 203, 81};
    for (float scale : {1.0f, 1.25f, 1.5f, 2.0f}) {
        struct Probe {
            Vec2 point;  // in GUI units
            bool inside;
        };
        const float in = 0.25f / scale;
        const Probe probes[] = {
            {{button.x + in, button.y + in}, true},      {{button.XMax() - in, button.YMax() - in}, true},
            {{button.x - in, button.Center().y}, false}, {{button.XMax() + in, button.Center().y}, false},
            {{button.Center().x, button.y - in}, false}, {{button.Center().x, button.YMax() + in}, false},
        };
        for (const Probe& p : probes) {
            GuiHarness h;
            int clicks = 0;
            auto draw = [&] {
                h.gui.matrix = glm::scale(Mat4(1), Vec3(scale, scale, 1));
                clicks += Button(button, "Hit") ? 1 : 0;
            };
            h.Tap(p.point * scale, draw);
            EXPECT_EQ(clicks, p.inside ? 1 : 0) << "scale " << scale << " at " << p.point.x << ", " << p.point.y;
        }
    }
}

TEST(GuiMatrix, LaidOutWindowsHitWhereTheyAreDrawn) {
    for (float scale : {1.25f, 1.5f}) {
        GuiHarness h;
        int clicks = 0;
        auto draw = [&] {
            h.gui.matrix = glm::scale(Mat4(1), Vec3(scale, scale, 1));
            Window w(1, {33.3f, 20.7f, 400, 0}, h.gui.skin.window);
            Label("Title");
            clicks += Button("Press") ? 1 : 0;
        };
        h.Frame(draw);
        h.Frame(draw);
        // The report gives the button's rectangle in pixels, from the drawing pass.
        const ControlInfo& button = h.gui.Controls().at(0);
        EXPECT_NEAR(button.rect.width, (400 - 2 * 20 - 12) * scale, 0.01);
        h.Tap({button.rect.x + 0.3f, button.rect.y + 0.3f}, draw);
        EXPECT_EQ(clicks, 1) << scale;
        h.Tap({button.rect.x - 0.3f, button.rect.y + 0.3f}, draw);
        EXPECT_EQ(clicks, 1) << scale;
    }
}

TEST(GuiMatrix, RotatedContentIsHitThroughTheRotation) {
    GuiHarness h;
    int clicks = 0;
    // A quarter turn about (300, 300): the button at (300..400, 300..350) comes to lie at
    // (250..300, 300..400) on screen (y grows downwards).
    auto turn = glm::translate(Mat4(1), Vec3(300, 300, 0)) * glm::rotate(Mat4(1), kPi / 2, Vec3(0, 0, 1)) *
                glm::translate(Mat4(1), Vec3(-300, -300, 0));
    auto draw = [&] {
        MatrixScope rotated(turn);
        clicks += Button({300, 300, 100, 50}, "Turned") ? 1 : 0;
    };
    h.Tap({350, 325}, draw);  // where it would be unturned
    EXPECT_EQ(clicks, 0);
    h.Tap({275, 350}, draw);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zx::gui::testing
