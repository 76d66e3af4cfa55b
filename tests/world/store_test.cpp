// The voxel store: chunks by origin, the object grid, how edits create, remove and mark, and how
// voxels move between the world and substances.
#include <algorithm>
#include <climits>
#include <span>
#include <utility>

#include <gtest/gtest.h>

#include "entity_fixtures.h"
#include "store_world.h"

namespace zx::test {
namespace {

// gtest builds a fresh fixture for each test, and the StoreScene base has the engine, the scene
// and the store ready before the test body runs.
class Store : public ::testing::Test, public StoreScene<> {
protected:
    /// Every voxel is listed once, in the chunk of its own origin, in its substance's group or
    /// the world's; every chunk holds a position and has a living scene object.
    void ExpectConsistent() {
        // Counted through the chunks and compared at the end with the store's own count, so a
        // voxel that no chunk lists, or one listed twice, shows up as a difference.
        size_t listed = 0;
        auto checkGroup = [&](const VoxelGroup& group, const Substance* substance) {
            for (auto [origin, chunk] : group.Chunks()) {
                EXPECT_FALSE(chunk->positions.empty());
                EXPECT_EQ(chunk->group, &group);
                VoxelComponent* component = chunk->component.Get();
                // A failed ASSERT inside a lambda returns from the lambda alone, so the other
                // groups are still checked and the count below still runs.
                ASSERT_TRUE(component && !component->Object().Destroyed());
                for (Vec3i p : chunk->positions) {
                    EXPECT_EQ(ChunkOrigin(p), origin);
                    const Voxel* voxel = store->FindVoxel(p);
                    ASSERT_NE(voxel, nullptr);
                    EXPECT_EQ(voxel->substance.get(), substance);
                    listed++;
                }
            }
        };
        checkGroup(store->WorldGroup(), nullptr);
        for (Substance* s : store->IterateSubstances()) checkGroup(s->voxelGroup, s);
        EXPECT_EQ(listed, store->VoxelCount());
    }
};

TEST(OrderedMap, KeepsInsertionOrderAndValueAddressesThroughErasesAndCompaction) {
    OrderedMap<int, int> map;
    for (int i = 0; i < 100; i++) map.TryEmplace(i, i * 10);
    int* kept = map.Find(95);
    // Leaves the 20 multiples of five out of 100 entries.
    for (int i = 0; i < 100; i++)
        if (i % 5 != 0) map.Erase(i);  // enough holes to compact
    map.TryEmplace(3, 30);             // back, at the end
    map.InsertOrAssign(10, 7);         // in place
    std::vector<int> keys, values;
    for (auto [k, v] : map) keys.push_back(k), values.push_back(v);
    std::vector<int> expected;
    for (int i = 0; i < 100; i += 5) expected.push_back(i);
    expected.push_back(3);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(map.Keys(), expected);
    // The walk begins 0, 5, 10, so index 2 is key 10: assigning to a present key changes its value
    // and not its place.
    EXPECT_EQ(values[2], 7);
    EXPECT_EQ(map.Find(99), nullptr);
    // The pointer was taken before 80 erases and two writes, so moving a value while compacting
    // would break this.
    EXPECT_EQ(map.Find(95), kept);
    EXPECT_EQ(*kept, 950);
    EXPECT_EQ(map.Size(), 21u);
    // Key 4 went in the loop above, and erasing an absent key reports false.
    EXPECT_FALSE(map.Erase(4));
}

TEST(OrderedMap, AgreesWithAPlainListThroughManyRandomInsertsAndErases) {
    // Enough keys to grow the index many times over and to reuse erased entries; positions as
    // the store keys its voxels, packed close together as a world's are.
    OrderedMap<Vec3i, int> map;
    // The reference model: a linear search and a plain erase keep the insertion order with no
    // index that could go wrong.
    std::vector<std::pair<Vec3i, int>> expected;  // in order
    uint32_t seed = 12345;
    // The unsigned arithmetic wraps modulo 2^32, and the fixed seed repeats the same run each
    // time, so a failure can be reproduced.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    Vec3i anchorKey{0};
    int* anchor = nullptr;  // a value held across the changes
    for (int step = 0; step < 40000; step++) {
        // x and z run from -20 to 19 and y from 0 to 7, which gives 40 * 8 * 40 = 12800 possible
        // keys. Over 40000 steps many keys therefore come up again, both while present and after
        // an erase.
        Vec3i key(int(next() % 40) - 20, int(next() % 8), int(next() % 40) - 20);
        auto at = std::find_if(expected.begin(), expected.end(), [&](auto& e) { return e.first == key; });
        if (next() % 3 == 0) {
            EXPECT_EQ(map.Erase(key), at != expected.end());
            if (at != expected.end()) {
                // An address is only promised while its entry lives, so the anchor is dropped with
                // its key and the next insert picks a new one.
                if (anchor && anchorKey == key) anchor = nullptr;
                expected.erase(at);
            }
        } else {
            // `value` refers to the entry inside the map, which is why its address can serve as
            // the anchor further down.
            auto [value, added] = map.TryEmplace(key, step);
            EXPECT_EQ(added, at == expected.end());
            if (added) expected.emplace_back(key, step);
            // A present key keeps the value of its first insert. The emplace_back above may have
            // invalidated `at`, but `at` is read here only when nothing was added.
            EXPECT_EQ(value, added ? step : at->second);
            if (!anchor) anchor = &value, anchorKey = key;
        }
        // Checked after every step, so the failure appears at the very insert or erase that moved
        // the value.
        if (anchor) {
            ASSERT_EQ(map.Find(anchorKey), anchor) << "a value keeps its address";
        }
    }
    ASSERT_EQ(map.Size(), expected.size());
    std::vector<std::pair<Vec3i, int>> walked;
    for (auto [k, v] : map) walked.emplace_back(k, v);
    EXPECT_EQ(walked, expected);
    for (auto& [k, v] : expected) ASSERT_NE(map.Find(k), nullptr);
    EXPECT_EQ(map.Find(Vec3i(100, 0, 0)), nullptr);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    // The list still holds the keys from before the clear, so this asks for one that was certainly
    // present.
    EXPECT_EQ(map.Find(expected.front().first), nullptr);
}

TEST(OrderedMap, FindsManyKeysAtOnceAsItFindsThemOneByOne) {
    // Present, erased and never-added keys, in lists longer and shorter than the distance at which
    // later keys are fetched ahead, and in an empty map.
    auto key = [](int i) { return Vec3i(i % 37, i / 37 % 9, i / 333); };
    // The key function gives each index its own position, since 37 * 9 = 333: index 3500 becomes
    // (22, 4, 10).
    OrderedMap<Vec3i, int> map;
    auto check = [&map](const std::vector<Vec3i>& asked) {
        std::vector<const int*> found(asked.size(), nullptr);
        std::vector<size_t> order;
        // as_const selects the lookup that hands out const pointers, as a reader of a const map
        // would get.
        std::as_const(map).FindEach(std::span<const Vec3i>(asked), [&](size_t i, const int* v) {
            order.push_back(i);
            found[i] = v;
        });
        // Must hold before the loop below may index `order`.
        ASSERT_EQ(order.size(), asked.size());
        for (size_t i = 0; i < asked.size(); i++) {
            EXPECT_EQ(order[i], i);
            EXPECT_EQ(found[i], map.Find(asked[i])) << "key " << i;
        }
    };
    // The map has no entries yet, so both answers must be null.
    check({key(1), key(2)});
    for (int i = 0; i < 3000; i++) map.TryEmplace(key(i), i);
    // Erases 0, 7, 14 and so on up to 2996. Asking for indices 0 to 3999 then mixes present keys,
    // erased ones and, from 3000 on, keys that were never added.
    for (int i = 0; i < 3000; i += 7) map.Erase(key(i));
    std::vector<Vec3i> asked;
    for (int i = 0; i < 4000; i++) asked.push_back(key(i));
    check(asked);
    // A short list: 3 and 2999 are not multiples of seven and so are present, while 3500 was never
    // added.
    check({key(3), key(2999), key(3500)});
    check({});
}

TEST(ChunkOrigin, ClearsTheTwoLowBitsAlsoBelowZero) {
    // Clearing bits rounds down below zero as well: -1 becomes -4 and -9 becomes -12, where a
    // division by four would round toward zero and put -1 in chunk 0. The last case shows that
    // neither end of the int range overflows, as INT_MAX only loses its two low bits, which are
    // worth 3.
    const std::pair<Vec3i, Vec3i> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{3, 3, 3}, {0, 0, 0}},
        {{4, 7, 8}, {4, 4, 8}},
        {{-1, 5, 3}, {-4, 4, 0}},
        {{-4, -5, -8}, {-4, -8, -8}},
        {{-3, -9, 1}, {-4, -12, 0}},
        {{INT_MIN, INT_MAX, -2}, {INT_MIN, INT_MAX - 3, -4}},
    };
    for (auto [position, origin] : cases) EXPECT_EQ(ChunkOrigin(position), origin) << position.x;
}

TEST(ObjectGrid, KeysAreTwiceThePositionRoundedWithHalvesToEven) {
    // Halves go to the even neighbour: 0.25 doubles to 0.5 and gives 0, 0.75 doubles to 1.5 and
    // gives 2, and 1.25 doubles to 2.5 and gives 2 again. Rounding halves away from zero would
    // give 1 and 3 for the first and last of these, and so put objects in other cells.
    const std::pair<float, int> cases[] = {
        {0.25f, 0},   {0.75f, 2}, {-0.25f, 0}, {-0.75f, -2}, {1.25f, 2},  {1.75f, 4},
        {-1.25f, -2}, {0.5f, 1},  {0.3f, 1},   {0.2f, 0},    {-0.3f, -1}, {100.25f, 200},
    };
    for (auto [x, key] : cases) {
        EXPECT_EQ(VoxelArray::ObjectPositionKey({x, x, x}), Vec3i(key)) << x;
        EXPECT_EQ(VoxelArray::SnapToObjectGrid({x, 0, x}), Vec3(key * 0.5f, 0, key * 0.5f)) << x;
    }
}

TEST_F(Store, AVoxelMadeOnDemandSitsInAnUnmarkedWorldChunkNamedAfterItsOrigin) {
    // With false the lookup must not create anything, so the store stays empty.
    EXPECT_EQ(store->VoxelAt({-1, 5, 3}, false), nullptr);
    EXPECT_TRUE(store->IsEmpty());

    Voxel* voxel = store->VoxelAt({-1, 5, 3}, true);
    ASSERT_NE(voxel, nullptr);
    EXPECT_TRUE(voxel->IsEmpty());
    // Asking again with true finds the first voxel and does not replace it.
    EXPECT_EQ(store->VoxelAt({-1, 5, 3}, true), voxel);
    EXPECT_EQ(ChunkNames(), (std::vector<std::string>{"(-4, 4, 0)"}));
    // Another position of the same chunk: -2 rounds down to -4 and 6 to 4, so it leads to the
    // chunk made for (-1, 5, 3).
    VoxelComponent* chunk = store->WorldGroup().ComponentAt({-2, 6, 0}, nullptr);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->Object().tag, "Voxel");
    EXPECT_EQ(chunk->Positions(), (std::vector<Vec3i>{{-1, 5, 3}}));
    EXPECT_EQ(store->MarkedChunkCount(), 0u);
    EXPECT_EQ(log->created, 1);

    // Not marked, so it is not drawn until something reports the position.
    Frame();
    EXPECT_TRUE(log->Take().empty());
    // UpdateVoxel only marks. VoxelModified would not do here, as it removes a voxel that is still
    // empty.
    store->UpdateVoxel({-1, 5, 3});
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{-4, 4, 0}}));
}

TEST_F(Store, FacesAndEdgesMakeAVoxelOnlyWhenTheyPaintOrBevel) {
    VoxelFace paint{TestMaterial(1), nullptr, 0};
    // Writing an empty face, or an edge without a bevel, to a cell without a voxel would change
    // nothing, so the store reports false and makes no voxel.
    EXPECT_FALSE(store->SetFace({{0, 0, 0}, 2}, VoxelFace{}));
    EXPECT_FALSE(store->SetEdge({{0, 0, 0}, 3}, VoxelEdge(VoxelEdge::BevelType::NONE, VoxelEdge::BevelSize::FULL)));
    EXPECT_FALSE(store->SetEdge({{0, 0, 0}, 3}, VoxelEdge(0x16)));  // a type without a profile is no bevel
    // The callback would paint, but the last argument forbids making a voxel, so the missing cell
    // stays missing.
    EXPECT_FALSE(store->ChangeFace(
        {{0, 0, 0}, 2}, [&](VoxelFace) { return paint; }, false));
    EXPECT_TRUE(store->IsEmpty());
    EXPECT_EQ(store->FaceAt({{0, 0, 0}, 2}), VoxelFace{});
    EXPECT_EQ(store->EdgeAt({{0, 0, 0}, 3}), VoxelEdge{});

    EXPECT_TRUE(store->SetFace({{0, 0, 0}, 2}, paint));
    EXPECT_EQ(store->FaceAt({{0, 0, 0}, 2}), paint);
    VoxelEdge bevel(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    EXPECT_TRUE(store->SetEdge({{1, 0, 0}, 3}, bevel));
    EXPECT_EQ(store->EdgeAt({{1, 0, 0}, 3}), bevel);
    // The voxel exists since the SetEdge above, so the change goes through without leave to create
    // one.
    EXPECT_TRUE(store->ChangeEdge(
        {{1, 0, 0}, 3}, [](VoxelEdge) { return VoxelEdge{}; }, false));
    EXPECT_TRUE(store->ChangeFace(
        {{2, 0, 0}, 0}, [&](VoxelFace old) { return old.IsEmpty() ? paint : old; }, true));
    EXPECT_EQ(store->FaceAt({{2, 0, 0}, 0}), paint);
    // (1, 0, 0) lost its only bevel and is empty by now, but it still counts: an empty voxel goes
    // only when VoxelModified reports it.
    EXPECT_EQ(store->VoxelCount(), 3u);
    // None of these mark anything: the caller reports what it changed.
    EXPECT_EQ(store->MarkedChunkCount(), 0u);
    ExpectConsistent();
}

TEST_F(Store, AVoxelLeftEmptyIsRemovedAndItsChunkGoesWithItsLastVoxel) {
    Block({0, 0, 0});
    Block({1, 0, 0});
    Frame();
    // Drops the rebuilds of the setup, so that later calls show only what the edits caused.
    log->Take();

    store->VoxelAt({0, 0, 0}, false)->ClearFaces();
    // Clearing the faces touches the voxel alone; this report is what makes the store notice that
    // it is empty and remove it.
    store->VoxelModified({0, 0, 0});
    EXPECT_EQ(store->VoxelAt({0, 0, 0}, false), nullptr);
    EXPECT_EQ(ChunkNames(), (std::vector<std::string>{"(0, 0, 0)"}));
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{0, 0, 0}}));

    // Fetched while the chunk still exists, since the group cannot find it after its last voxel
    // goes. Its destroyed flag must be read before the next frame, which frees the object.
    VoxelComponent* chunk = store->WorldGroup().ComponentAt({1, 0, 0}, nullptr);
    store->VoxelAt({1, 0, 0}, false)->ClearFaces();
    store->VoxelModified({1, 0, 0});
    EXPECT_TRUE(store->IsEmpty());
    EXPECT_TRUE(store->WorldGroup().Empty());
    EXPECT_TRUE(chunk->Object().Destroyed());
    Frame();
    // The removed chunk must not remain in the list of chunks to rebuild.
    EXPECT_TRUE(log->Take().empty());
    EXPECT_TRUE(ChunkNames().empty());

    // Nothing there: nothing happens.
    store->VoxelModified({7, 7, 7});
    EXPECT_EQ(store->MarkedChunkCount(), 0u);
}

TEST_F(Store, AnEditMarksOnlyItsOwnChunkAndTheCallerReportsNeighbours) {
    // Eight blocks over three chunks: -2 and -1 in the chunk at -4, 0 to 3 in the one at 0, and 4
    // and 5 in the one at 4.
    for (int x = -2; x < 6; x++) Block({x, 0, 0});
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}}));

    // A bevel at x = 3 changes the caps of x = 4, in the next chunk; the store marks only what it
    // is told.
    store->SetEdge({{3, 0, 0}, 1}, VoxelEdge(VoxelEdge::BevelType::FLAT, VoxelEdge::BevelSize::HALF));
    store->VoxelModified({3, 0, 0});
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{0, 0, 0}}));

    store->VoxelModified({-1, 0, 0});
    store->VoxelModified({0, 0, 0});
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{-4, 0, 0}, {0, 0, 0}}));
}

TEST_F(Store, EachMarkedChunkRebuildsOnceAFrameHoweverManyEdits) {
    for (int x = 0; x < 4; x++)
        for (int z = 0; z < 4; z++) Block({x, 0, z});
    Block({8, 0, 0});
    Frame();
    log->Take();

    // 48 edits of 16 voxels, all within one chunk; with the two updates of the chunk at 8 that
    // makes 50 reports for two marks.
    for (int round = 0; round < 3; round++)
        for (int x = 0; x < 4; x++)
            for (int z = 0; z < 4; z++) {
                store->VoxelAt({x, 0, z}, false)->faces[3].material = TestMaterial(round + 1);
                store->VoxelModified({x, 0, z});
            }
    store->UpdateVoxel({8, 0, 0});
    store->UpdateVoxel({8, 0, 0});
    EXPECT_EQ(store->MarkedChunkCount(), 2u);
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{0, 0, 0}, {8, 0, 0}}));
    EXPECT_EQ(store->MarkedChunkCount(), 0u);
    Frame();
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(Store, AChunkMadeAndMarkedRebuildsWhenItStartsBeforeAnyUpdate) {
    Block({0, 0, 0});
    // Starts the new components without running a frame, so the rebuild seen here cannot come from
    // the frame update.
    scene().DrainStarts();
    ASSERT_EQ(log->rebuilds.size(), 1u);
    EXPECT_FALSE(log->rebuilds[0].inEditor);
    // Six faces of four vertices each.
    EXPECT_EQ(log->rebuilds[0].chunk->mesh->Vertices().size(), 24u);
    Frame();  // and not again at the frame update
    EXPECT_EQ(log->rebuilds.size(), 1u);
}

TEST_F(Store, SetSubstanceMovesAVoxelBetweenGroupsOldGroupFirst) {
    auto s = std::make_shared<Substance>(), t = std::make_shared<Substance>();
    Block({1, 1, 1});
    Frame();
    // Taken before the move, because the world group has no chunk at this position afterwards.
    VoxelComponent* worldChunk = store->WorldGroup().ComponentAt({1, 1, 1}, nullptr);

    // The return value is the substance the voxel had before, here none, as the block belonged to
    // the world.
    EXPECT_EQ(store->SetSubstance({1, 1, 1}, s), nullptr);
    EXPECT_TRUE(worldChunk->Object().Destroyed());  // its only voxel left
    EXPECT_TRUE(store->WorldGroup().Empty());
    EXPECT_EQ(s->voxelGroup.IteratePositions(), (std::vector<Vec3i>{{1, 1, 1}}));
    EXPECT_EQ(store->SubstanceAt({1, 1, 1}), s.get());

    EXPECT_EQ(store->SetSubstance({1, 1, 1}, t), s);
    EXPECT_TRUE(s->voxelGroup.Empty());
    // A substance without voxels is no longer alive in the editor, though the test still holds a
    // pointer to it.
    EXPECT_FALSE(s->AliveInEditor());
    EXPECT_EQ(t->voxelGroup.IteratePositions(), (std::vector<Vec3i>{{1, 1, 1}}));
    EXPECT_EQ(store->IterateSubstances(), (std::vector<Substance*>{t.get()}));

    // The same substance again: out and back into the same group.
    EXPECT_EQ(store->SetSubstance({1, 1, 1}, t), t);
    // Taking out its only voxel may empty the group for a moment, but it must end with one chunk
    // and not two or none.
    EXPECT_EQ(t->voxelGroup.ChunkCount(), 1u);
    // A new voxel of a substance goes straight to its group: no world chunk on the way.
    int created = log->created;
    EXPECT_EQ(store->SetSubstance({2, 1, 1}, t), nullptr);
    // (2, 1, 1) shares a chunk with (1, 1, 1), which the substance already has, so a rise in the
    // count could only come from a detour.
    EXPECT_EQ(log->created, created);
    EXPECT_EQ(t->voxelGroup.IteratePositions(), (std::vector<Vec3i>{{1, 1, 1}, {2, 1, 1}}));
    EXPECT_TRUE(store->WorldGroup().Empty());

    // A null substance hands the voxel back to the world group, which makes a chunk for it again.
    EXPECT_EQ(store->SetSubstance({1, 1, 1}, nullptr), t);
    EXPECT_EQ(store->WorldGroup().IteratePositions(), (std::vector<Vec3i>{{1, 1, 1}}));
    // None for a cell without a voxel leaves it alone.
    EXPECT_EQ(store->SetSubstance({9, 9, 9}, nullptr), nullptr);
    EXPECT_EQ(store->VoxelAt({9, 9, 9}, false), nullptr);
    ExpectConsistent();
}

TEST_F(Store, ASubstanceVoxelIsNeverEmptySoItStaysWhenItsFacesAreCleared) {
    auto s = std::make_shared<Substance>();
    Block({0, 0, 0}, s);
    Frame();
    log->Take();
    store->VoxelAt({0, 0, 0}, false)->ClearFaces();
    store->VoxelModified({0, 0, 0});
    // Belonging to a substance is enough to keep a voxel, so the report removes nothing here,
    // unlike for a world voxel with cleared faces.
    EXPECT_NE(store->VoxelAt({0, 0, 0}, false), nullptr);
    EXPECT_TRUE(s->AliveInEditor());
    Frame();
    ASSERT_EQ(log->rebuilds.size(), 1u);
    EXPECT_TRUE(log->rebuilds[0].chunk->mesh->Vertices().empty());
}

TEST_F(Store, DeleteSubstanceRemovesItsVoxelsAndLeavesTheWorldAsItWas) {
    auto s = std::make_shared<Substance>();
    Block({0, 0, 0});
    // The first two share the origin of the world's chunk at (0, 0, 0), while (8, 0, 0) lies where
    // the world has no chunk. Deletion hands each voxel to the world before removing it, so both
    // the reuse of a world chunk and the making of a passing one are covered.
    for (Vec3i p : {Vec3i{1, 0, 0}, Vec3i{2, 0, 0}, Vec3i{8, 0, 0}}) Block(p, s);
    Frame();
    log->Take();

    store->DeleteSubstance(s);
    for (Vec3i p : {Vec3i{1, 0, 0}, Vec3i{2, 0, 0}, Vec3i{8, 0, 0}}) EXPECT_EQ(store->VoxelAt(p, false), nullptr);
    EXPECT_TRUE(s->voxelGroup.Empty());
    EXPECT_FALSE(s->AliveInEditor());
    EXPECT_EQ(store->WorldGroup().IteratePositions(), (std::vector<Vec3i>{{0, 0, 0}}));
    EXPECT_EQ(ChunkNames(), (std::vector<std::string>{"(0, 0, 0)"}));
    EXPECT_TRUE(store->IterateSubstances().empty());
    // The world chunk that the voxels passed through is redrawn; the one made on the way is gone.
    Frame();
    EXPECT_EQ(log->Take(), (std::vector<Vec3i>{{0, 0, 0}}));
    ExpectConsistent();
}

TEST_F(Store, VoxelsIterateInTheOrderTheyWereMade) {
    const Vec3i order[] = {{5, 0, 0}, {-3, 2, 1}, {0, 0, 0}, {40, -7, 2}};
    for (Vec3i p : order) Block(p);
    std::vector<Vec3i> expected(std::begin(order), std::end(order));
    EXPECT_EQ(store->IterateVoxelPositions(), expected);

    // A voxel that is removed and made again is a new one and moves to the end; it does not get
    // its old place back.
    store->VoxelAt({-3, 2, 1}, false)->ClearFaces();
    store->VoxelModified({-3, 2, 1});
    Block({-3, 2, 1});
    expected.erase(expected.begin() + 1);
    expected.push_back({-3, 2, 1});
    EXPECT_EQ(store->IterateVoxelPositions(), expected);
    std::vector<Vec3i> pairs;
    for (auto [position, voxel] : store->IterateVoxelPairs()) pairs.push_back(position);
    EXPECT_EQ(pairs, expected);
}

TEST_F(Store, ABoxScanFindsTheVoxelsOfEveryGroupInsideIt) {
    auto s = std::make_shared<Substance>();
    // Fourteen world blocks at 0, 3, 6 and so on up to 39, spread over several chunks.
    for (int x = 0; x < 40; x += 3) Block({x, 0, 0});
    Block({5, 1, 0}, s);
    Block({500, 0, 0}, s);

    auto scan = [&](Vec3i min, Vec3i max) {
        std::vector<Vec3i> found;
        store->ForEachVoxelInBox(min, max, [&](Vec3i p, Voxel&) { found.push_back(p); });
        return found;
    };
    // Both corners belong to the box: 9 is the largest x allowed and 1 the largest y. The block at
    // x = 3 is just outside.
    EXPECT_EQ(scan({4, -1, -1}, {9, 1, 1}), (std::vector<Vec3i>{{6, 0, 0}, {9, 0, 0}, {5, 1, 0}}));
    // A box far larger than the world walks the chunks, not the box.
    std::vector<Vec3i> all = scan(Vec3i(INT_MIN), Vec3i(INT_MAX));
    // The sides of this box do not fit in an int, and visiting it cell by cell would never finish
    // in practice.
    EXPECT_EQ(all.size(), store->VoxelCount());
    EXPECT_EQ(all.back(), Vec3i(500, 0, 0));
    // A box whose minimum lies above its maximum on one axis is empty, not swapped round.
    EXPECT_TRUE(scan({1, 0, 0}, {0, 0, 0}).empty());
}

/// The editor's store, as far as these tests need it: counts the hooks it sees.
class CountingStore : public VoxelArray {
public:
    // Each override counts first and then runs the base version, so the store behaves as usual and
    // calls that the store makes on itself are counted as well.
    int substanceSets = 0, modified = 0, objectsModified = 0, deleted = 0;
    std::shared_ptr<Substance> SetSubstance(Vec3i p, const std::shared_ptr<Substance>& s) override {
        substanceSets++;
        return VoxelArray::SetSubstance(p, s);
    }
    void VoxelModified(Vec3i p) override {
        modified++;
        VoxelArray::VoxelModified(p);
    }
    void ObjectModified(ObjectEntity& obj) override {
        objectsModified++;
        VoxelArray::ObjectModified(obj);
    }
    void DeleteObject(const std::shared_ptr<ObjectEntity>& obj) override {
        deleted++;
        VoxelArray::DeleteObject(obj);
    }
};

class StoreObjects : public EntityTest, public StoreScene<CountingStore> {
protected:
    // The pebble is not in the store yet. Its marker lives on a scene object of its own, so a test
    // can see whether the store disposes of it.
    std::shared_ptr<Pebble> PebbleWithMarker(Vec3 position) {
        auto pebble = std::make_shared<Pebble>();
        pebble->position = position;
        pebble->marker = &scene().CreateObject("marker").AddComponent<CountingMarker>();
        return pebble;
    }
    // As a member it is built after the scene bases, so it holds no lines logged while the scene
    // was set up, and it puts the old sink back before the scene goes.
    LogCapture logged;
};

TEST_F(StoreObjects, ObjectsAreFoundByTheirGridCell) {
    // 0.1 doubles to 0.2 and rounds to key 0. The query at 0.25 also has key 0, by the rounding to
    // even, while 0.75 has key 2.
    auto pebble = PebbleWithMarker({0.1f, 0, 0});
    store->AddObject(pebble);
    EXPECT_EQ(store->ObjectAt({0.25f, 0, 0}), pebble.get());
    EXPECT_EQ(store->ObjectAt({0.75f, 0, 0}), nullptr);
    EXPECT_EQ(store->IterateObjects().Size(), 1u);
    EXPECT_TRUE(store->IsEmpty());  // objects do not count
    EXPECT_TRUE(logged.lines.empty());
}

TEST_F(StoreObjects, AnObjectAddedOverAnotherReplacesItAndDisposesOfItsMarker) {
    // Both have the key (2, 0, 2): 1.1 doubles to 2.2 and 0.9 to 1.8, and each rounds to 2.
    auto first = PebbleWithMarker({1, 0, 1}), second = PebbleWithMarker({1.1f, 0, 0.9f});
    // Kept as a reference to the scene object, because the pebble's own marker reference is null
    // after the replacement.
    SceneObject& firstMarker = first->marker->Object();
    store->AddObject(first);
    store->AddObject(second);
    EXPECT_EQ(logged.lines, (std::vector<std::string>{"Object already at position!!"}));
    std::vector<ObjectEntity*> objects;
    for (auto [key, obj] : store->IterateObjects()) objects.push_back(obj.get());
    EXPECT_EQ(objects, (std::vector<ObjectEntity*>{second.get()}));
    // Through the hook, so the editor drops the replaced object's previews too.
    EXPECT_EQ(store->deleted, 1);
    EXPECT_TRUE(firstMarker.Destroyed());
    EXPECT_TRUE(first->marker.IsNull());
    EXPECT_FALSE(second->marker.IsNull());
}

TEST_F(StoreObjects, DeletingAnObjectAlwaysDestroysItsMarker) {
    // The stranger has the same cell as the kept object but is never added, so the store has to
    // compare the object itself; going by the key alone would delete the wrong one.
    auto kept = PebbleWithMarker({0, 0, 0}), stranger = PebbleWithMarker({0, 0, 0});
    store->AddObject(kept);
    SceneObject& strangerMarker = stranger->marker->Object();
    store->DeleteObject(stranger);
    EXPECT_EQ(logged.lines, (std::vector<std::string>{"This object wasn't in the voxel array!"}));
    EXPECT_EQ(store->ObjectAt({0, 0, 0}), kept.get());
    EXPECT_TRUE(strangerMarker.Destroyed());

    store->DeleteObject(kept);
    EXPECT_EQ(store->ObjectAt({0, 0, 0}), nullptr);
    // Still the one line from before: deleting an object that is in the store logs nothing.
    EXPECT_EQ(logged.lines.size(), 1u);
}

TEST_F(StoreObjects, MovingAnObjectRekeysItUnlessItsCellIsTakenOrUnchanged) {
    auto a = PebbleWithMarker({0, 0, 0}), b = PebbleWithMarker({2, 0, 0});
    store->AddObject(a);
    store->AddObject(b);

    // 0.2 doubles to 0.4 and rounds to 0, so the key stays the same. The move counts as a success,
    // yet the position is not written and no change is reported.
    EXPECT_TRUE(store->MoveObject(a, {0.2f, 0, 0.1f}));  // the same cell
    EXPECT_EQ(a->position, Vec3(0));
    // 2.1 doubles to 4.2, which gives b's key 4. The refusal must leave both the position and the
    // grid as they were.
    EXPECT_FALSE(store->MoveObject(a, {2.1f, 0, 0}));  // b's cell
    EXPECT_EQ(a->position, Vec3(0));
    EXPECT_EQ(store->objectsModified, 0);

    // 3.3 doubles to 6.6 and gives key 7, the cell around 3.5. The object is found there and no
    // longer under its old key, while its own position keeps the exact 3.3.
    EXPECT_TRUE(store->MoveObject(a, {3.3f, 1, 0}));
    EXPECT_EQ(a->position, Vec3(3.3f, 1, 0));  // not snapped
    EXPECT_EQ(store->ObjectAt({3.5f, 1, 0}), a.get());
    EXPECT_EQ(store->ObjectAt({0, 0, 0}), nullptr);
    EXPECT_EQ(store->objectsModified, 1);
    EXPECT_TRUE(logged.lines.empty());
}

TEST_F(StoreObjects, DeleteSubstanceGoesThroughTheHooks) {
    auto s = std::make_shared<Substance>();
    Block({0, 0, 0}, s);
    Block({1, 0, 0}, s);
    // Block itself goes through both hooks, so the counts start again before the deletion.
    store->substanceSets = store->modified = 0;
    store->DeleteSubstance(s);
    // One call for each voxel, through the virtual methods, so that a derived store sees every
    // voxel leave.
    EXPECT_EQ(store->substanceSets, 2);
    EXPECT_EQ(store->modified, 2);
    EXPECT_TRUE(store->IsEmpty());
}

}  // namespace
}  // namespace zx::test
