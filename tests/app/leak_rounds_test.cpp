// Rounds of menu, editor, play and menu again must leave nothing behind: after the first round,
// which fills the caches, every round ends with the same GL objects, physics bodies and
// colliders and sound voices, and the heap stays where it was. ZUMBRIX_LEAK_ROUNDS sets the
// number of rounds (20 by default).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Driver.h"
#include "app_journey.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "support/GlCensus.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ZX_HEAP_FROM_SANITIZER 1
#endif
#endif

namespace zx::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// Bytes the program has allocated and not freed.
int64_t HeapInUse() {
#ifdef ZX_HEAP_FROM_SANITIZER
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    return int64_t(mallinfo2().uordblks);
#endif
}

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Census {
    int glObjects, bodies, colliders, voices;
    int64_t heap, resident;
    bool operator==(const Census& o) const {
        return glObjects == o.glObjects && bodies == o.bodies && colliders == o.colliders && voices == o.voices;
    }
};

Census Take() {
    return {LiveGlObjects(),
            PhysicsWorld::LiveBodies(),
            PhysicsWorld::LiveColliders(),
            AudioSystem::LiveVoices(),
            HeapInUse(),
            ResidentBytes()};
}

std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << c.glObjects << " GL objects, " << c.bodies << " bodies, " << c.colliders << " colliders, " << c.voices
               << " voices, heap " << c.heap / 1024 << " KiB, resident " << c.resident / 1024 << " KiB";
}

class LeakRounds : public AppJourney {
protected:
    void SetUp() override {
        AppJourney::SetUp();
        fs::copy_file(fs::path(ZUMBRIX_RESOURCES) / "Demos" / "ball_pit.zumbrix", folder / "Pit.zumbrix");
    }

    /// One frame drawn whole, so that everything on screen has been uploaded.
    void Draw() {
        render::RenderSystem::SetDrawing(true);
        driver->RunFrames(1);
        render::RenderSystem::SetDrawing(false);
    }
    void Round() {
        Do("edit \"" + (folder / "Pit.zumbrix").string() + "\"");
        ASSERT_EQ(SceneName(), "editScene");
        Draw();
        Do("tap play");
        Do("wait 1");
        ASSERT_EQ(SceneName(), "playScene");
        Draw();
        Do("tap pause");
        Do("tap Close");
        Do("frames 5");
        ASSERT_EQ(SceneName(), "menuScene");
        Draw();
    }
};

TEST_F(LeakRounds, MenuEditorPlayAndBackLeaveNothingBehind) {
    const char* setting = std::getenv("ZUMBRIX_LEAK_ROUNDS");
    int rounds = setting ? std::max(3, std::atoi(setting)) : 20;
    Do("frames 2");
    Round();
    Census first = Take();
    Round();
    Census second = Take();
    EXPECT_EQ(second, first) << "after round 2: " << second << "; after round 1: " << first;
    Census last = second;
    int reached = 2;
    for (int round = 3; round <= rounds && !HasFatalFailure(); round++) {
        Round();
        last = Take(), reached = round;
        EXPECT_EQ(last, first) << "after round " << round << ": " << last << "; after round 1: " << first;
        if (last != first) break;
    }
    std::printf("leak rounds: %d; after round 1: %s\n", rounds, ::testing::PrintToString(first).c_str());
    std::printf("leak rounds: after round 2: %s\n", ::testing::PrintToString(second).c_str());
    std::printf("leak rounds: after round %d: %s\n", reached, ::testing::PrintToString(last).c_str());
    // The heap may settle over the first rounds (caches of what was seen once, the allocator's
    // own bins); from there on it holds, however many rounds follow. The resident size also
    // counts the GL driver's pools and the allocator's fragments: it settles higher, and may
    // fall back in between as the allocator hands pages back, so it is measured from the
    // highest point of the first two rounds.
    constexpr int64_t kHeapBound = 4 << 20;
    EXPECT_LT(last.heap - second.heap, kHeapBound)
        << "the heap grew by " << (last.heap - second.heap) / 1024 << " KiB over " << reached - 2 << " rounds";
#ifndef ZX_HEAP_FROM_SANITIZER  // the address checker keeps freed memory aside, up to a quarter gigabyte
    constexpr int64_t kResidentBound = 48 << 20;
    const int64_t settled = std::max(first.resident, second.resident);
    EXPECT_LT(last.resident - settled, kResidentBound)
        << "the resident size grew by " << (last.resident - settled) / 1024 << " KiB over " << reached - 2
        << " rounds, from the higher of rounds 1 and 2";
#endif
}

}  // namespace
}  // namespace zx::testing
