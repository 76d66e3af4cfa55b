/*
 * Fills draw lists by hand and reads back their vertices, indices and call counts. One test
 * settles which shapes the clip drops, the other when a new draw call begins, both while a list is
 * filled and when lists are appended to each other.
 */
#include <gtest/gtest.h>

#include "engine/gui/DrawList.h"

namespace zx::gui::testing {
namespace {

const Mat4 kIdentity{1};

TEST(GuiDrawList, ShapesOutsideTheClipAreLeftOutAndTheRestKeepIt) {
    DrawList list;
    list.SetClip(Rect{0, 0, 100, 100});
    list.AddShape(kIdentity, {10, 10, 20, 20}, Color::White(), Color::Clear(), 4, 0);
    list.AddShape(kIdentity, {90, 90, 50, 50}, Color::White(), Color::Clear(), 4, 0);   // partly in
    list.AddShape(kIdentity, {120, 10, 20, 20}, Color::White(), Color::Clear(), 4, 0);  // wholly out
    list.AddShape(kIdentity, {10, 102, 20, 20}, Color::White(), Color::Clear(), 4, 0);  // below, past the margin
    // Four vertices per shape, so 8 means two shapes were kept, and index 4 is the first vertex of
    // the second.
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[4].clip, Vec4(0, 0, 100, 100)) << "the partly visible one is clipped per pixel";
}

TEST(GuiDrawList, OnlyAChangeOfPictureStartsANewCall) {
    auto a = std::make_shared<Texture>(1, 1), b = std::make_shared<Texture>(1, 1);
    DrawList list;
    list.AddShape(kIdentity, {0, 0, 10, 10}, Color::White(), Color::Clear(), 0, 0);
    list.SetClip(Rect{0, 0, 50, 50});
    list.AddPicture(kIdentity, {0, 0, 10, 10}, {0, 0, 1, 1}, a, Color::White());
    list.AddShape(kIdentity, {0, 0, 10, 10}, Color::White(), Color::Clear(), 0, 0);
    list.AddPicture(kIdentity, {0, 0, 10, 10}, {0, 0, 1, 1}, a, Color::White());
    EXPECT_EQ(list.DrawCalls(), 1u) << "shapes and one picture share a call, clips or not";
    list.AddPicture(kIdentity, {0, 0, 10, 10}, {0, 0, 1, 1}, b, Color::White());
    EXPECT_EQ(list.DrawCalls(), 2u);

    DrawList composed, plain;
    plain.AddShape(kIdentity, {0, 0, 10, 10}, Color::White(), Color::Clear(), 0, 0);
    composed.Append(list);
    composed.Append(plain);
    EXPECT_EQ(composed.DrawCalls(), 2u) << "a list without pictures joins the call before it";
    // The composed list ends with b bound. The appended list needs a and then b again, which adds
    // two calls: 2 + 2 = 4.
    composed.Append(list);
    EXPECT_EQ(composed.DrawCalls(), 4u) << "b is bound, and a comes next";
    EXPECT_EQ(composed.indices.size(), 2 * list.indices.size() + plain.indices.size());
    // Holds only if Append shifts the indices of each list by the vertices already present.
    EXPECT_EQ(composed.indices.back(), uint32_t(composed.vertices.size() - 1));
}

}  // namespace
}  // namespace zx::gui::testing
