#include <gtest/gtest.h>

#include "engine/gui/Texture.h"

namespace zx::gui::testing {
namespace {

// A deferred picture is drawn once, when first read by any means, and edits land on the drawing.
TEST(GuiTexture, DrawnOnFirstUseDrawsOnceAtTheFirstRead) {
    int draws = 0;
    auto drawing = [&draws](int width, int height, uint32_t* pixels) {
        draws++;
        for (int i = 0; i < width * height; i++) pixels[i] = uint32_t(i);
    };
    auto read = Texture::DrawnOnFirstUse(4, 2, drawing);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(read->Pixel(3, 1), 7u);
    EXPECT_EQ(read->Data()[5], 5u);
    EXPECT_EQ(draws, 1);

    auto edited = Texture::DrawnOnFirstUse(4, 2, drawing);
    edited->SetPixel(0, 0, Color::Clear());
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(edited->Pixel(0, 0), Color::Clear().Packed());
    EXPECT_EQ(edited->Pixel(1, 0), 1u);

    auto filled = Texture::DrawnOnFirstUse(4, 2, drawing);
    filled->Fill(Color::White());
    EXPECT_EQ(filled->Data()[7], Color::White().Packed());
    EXPECT_EQ(draws, 2);
}

}  // namespace
}  // namespace zx::gui::testing
