/*
 * Checks the base utilities against something simpler than themselves: the ordered set against a
 * plain vector, two random generators against each other, ids and rotations against their own
 * round trip, a handle against the life of its target, and the file functions against a scratch
 * folder. Each test builds the objects it needs, so tests share no state and may run alone or in
 * another order.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/File.h"
#include "base/Guid.h"
#include "base/Handle.h"
#include "base/Math.h"
#include "base/OrderedSet.h"
#include "base/Random.h"

namespace zx {
namespace {

// Of 0 to 99, 34 values are multiples of 3, so 66 stay in their old order. The erased 0 counts as
// new when it returns: it goes to the end, not to its first place, and makes 67.
TEST(OrderedSet, IteratesInInsertionOrderThroughErasesAndCompaction) {
    OrderedSet<int> s;
    for (int i = 0; i < 100; i++) s.Insert(i);
    EXPECT_FALSE(s.Insert(5));
    for (int i = 0; i < 100; i += 3) s.Erase(i);
    s.Insert(0);
    std::vector<int> expected;
    for (int i = 0; i < 100; i++)
        if (i % 3) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(s.ToVector(), expected);
    EXPECT_EQ(s.Size(), expected.size());
    EXPECT_TRUE(s.Contains(0));
    EXPECT_FALSE(s.Contains(3));
}

TEST(OrderedSet, AgreesWithAPlainListThroughRandomChangesAndRefills) {
    // Sizes on both sides of the ordered search of small sets, indexes grown many times over,
    // compactions, and sets emptied and filled again over the storage they kept.
    OrderedSet<Vec3i> s;
    std::vector<Vec3i> expected;  // in order
    uint32_t seed = 777;
    // The seed is fixed and unsigned arithmetic wraps, so running the test again meets a failing
    // step again.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 6; round++) {
        int range = round % 2 ? 3 : 30;  // at most 18 positions, or 1,800
        for (int step = 0; step < 20000; step++) {
            Vec3i p(int(next() % uint32_t(range)) - range / 2, int(next() % 2), int(next() % uint32_t(range)));
            auto at = std::find(expected.begin(), expected.end(), p);
            // About one step in three erases and the rest insert. The lookup in the list has to
            // come before the change, since it tells what Erase or Insert must return.
            if (next() % 3 == 0) {
                ASSERT_EQ(s.Erase(p), at != expected.end());
                if (at != expected.end()) expected.erase(at);
            } else {
                ASSERT_EQ(s.Insert(p), at == expected.end());
                if (at == expected.end()) expected.push_back(p);
            }
            ASSERT_EQ(s.Contains(p), std::find(expected.begin(), expected.end(), p) != expected.end());
        }
        ASSERT_EQ(s.ToVector(), expected) << "round " << round;
        ASSERT_EQ(s.Size(), expected.size());
        s.Clear();
        expected.clear();
        EXPECT_FALSE(s.Contains(Vec3i(0)));
    }
}

struct Thing : HandleTarget {};

TEST(Handle, IsNoneOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto a = std::make_unique<Thing>();
    Handle<Thing> h(*a);
    EXPECT_EQ(h.Get(), a.get());
    // The target has to be gone before b is made, or b could not take over its slot.
    a.reset();
    auto b = std::make_unique<Thing>();  // likely takes the same slot
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_NE(h, Handle<Thing>(*b));
    EXPECT_TRUE(Handle<Thing>().IsNull());
}

TEST(Guid, RoundTripsItsTextFormAndRejectsOthers) {
    Random r(1);
    Guid g = Guid::New(r);
    std::string s = g.ToString();
    EXPECT_EQ(s.size(), 36u);
    EXPECT_EQ(Guid::Parse(s), g);
    // Index 14 follows 8 digits, a hyphen, 4 digits and a hyphen: it starts the third group, where
    // a UUID carries its version.
    EXPECT_EQ(s[14], '4');
    EXPECT_EQ(Guid::Parse("00000000-0000-0000-0000-000000000000")->IsEmpty(), true);
    for (const char* bad : {"", "xyz", "0000000000000000000000000000000g", "00000000-0000-0000-0000_000000000000"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
}

TEST(Random, IsRepeatableAndStaysInItsRanges) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; i++) {
        float f = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(f, b.Range(-2.0f, 3.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        int n = a.RangeInt(0, 6);
        // The result is unused, but b must draw whenever a does, or the next comparison of Range
        // would be out of step.
        b.RangeInt(0, 6);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 6);
    }
    // Int may return its upper bound, which RangeInt excludes. At this bound, adding one would
    // overflow an int.
    EXPECT_EQ(a.Int(INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(Math, EulerAnglesRoundTripInTheirOrder) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 200, 5), Vec3(0, 90, 0), Vec3(350, 0, 0)}) {
        // Rotations are compared rather than angles, because different angles can describe the
        // same turn.
        Vec3 back = QuatToEuler(EulerToQuat(e));
        EXPECT_TRUE(ApproxEqual(EulerToQuat(back), EulerToQuat(e))) << e.x << " " << e.y << " " << e.z;
    }
    EXPECT_TRUE(IsFinite(LookRotation(Vec3(0), kUp)));
    EXPECT_TRUE(IsFinite(LookRotation(kUp, kUp)));  // straight up stays finite
    EXPECT_EQ(SafeNormalize(Vec3(0)), Vec3(0));
}

TEST(File, WritesAtomicallyAndReportsFailures) {
    auto dir = std::filesystem::temp_directory_path() / ("zx-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / "a.bin";
    Bytes data{1, 2, 3};
    WriteFileAtomically(path, data);
    EXPECT_EQ(ReadFile(path), data);
    EXPECT_THROW(ReadFile(dir / "missing"), IoError);
    // Three bytes exceed the limit of 2, which must throw and not return the first two.
    EXPECT_THROW(ReadFile(path, 2), IoError);
    EXPECT_THROW(WriteFile(dir / "no/such/folder/x", data), IoError);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
