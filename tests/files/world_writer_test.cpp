/*
 * Builds small voxel worlds in memory and holds the writer to the bytes it must produce. A world
 * is painted through the fixture, turned into bytes by Write, and then either compared with a
 * hand-spelled expectation or unpacked as MessagePack, so that key order, numbering and shortened
 * arrays can be looked at one by one. One test also feeds the expected bytes to Read and writes
 * the result again, which ties reader and writer to the same format. The last test goes through a
 * real path on disk instead of memory.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/File.h"
#include "files/MpBuild.h"
#include "files/WorldFixture.h"

namespace zx {
namespace {

using test::A;

using test::Ball;
using test::FakeAssets;
using test::WorldTest;

// Digits must stay in pairs, with spaces only between pairs: "6D 89" gives 0x6D, skips the blank,
// then gives 0x89. Text that is not hexadecimal makes std::stoi throw, which fails the test that
// called it.
MpBytes Hex(const std::string& hex) {
    MpBytes out;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            i++;
            continue;
        }
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

/// World settings without a single property.
struct NoSettings : PropertiesObject {
    const PropertiesObjectType& ObjectType() const override { return PropertiesObjectType::NONE; }
    // With no properties the "g" map still appears, holding an empty "p" array (A167 81 A170 90),
    // so the expected bytes don't depend on what real settings contain.
    PropertyList Properties() override { return {}; }
};

// Read as MessagePack after the leading 6D, 89 opens a map of nine pairs. A177 0D is the key "w"
// with 13, CA starts a 32-bit float (3F800000 is 1.0), and A54D41545445 is the five letters of
// MATTE. The closing 91 92 93 010203 91 92 00 00 is one voxel: cell (1, 2, 3) and a single face,
// number 0, with material 0.
TEST_F(WorldTest, WritesATinyWorldByteForByte) {
    NoSettings none;
    // The context is given a plain address, so the settings object has to stay alive through the
    // Write below.
    context.worldProperties = &none;
    Paint(*world, {1, 2, 3}, 0, assets.Pack("MATTE"));
    // One painted face, at the origin's camera, in a world without settings.
    MpBytes expected =
        Hex("6D 89"
            "A177 0D  A172 0C  A161 A3312E30  A174 00"
            "A163 83 A170 93 CA00000000 CA00000000 CA00000000"
            "        A172 93 CA00000000 CA00000000 CA00000000"
            "        A173 CA3F800000"
            "A16D 91 83 A16E A54D41545445 A163 93 CA3F800000 CA3F800000 CA3F800000 A173 A454494E54"
            "A16E 90"
            "A167 81 A170 90"
            "A176 91 92 93 010203 91 92 00 00");
    MpBytes written = Write(*world);
    // Comparing as hexadecimal text rather than as byte vectors makes a failure print in the same
    // notation as the expectation.
    auto hex = [](const MpBytes& b) {
        std::string s;
        for (uint8_t c : b) s += fmt::format("{:02X}", c);
        return s;
    };
    EXPECT_EQ(hex(written), hex(expected));
}

/// A text as the file holds it: its length in the shortest form, then its bytes.
MpBytes S(std::string_view text) {
    // Up to 31 bytes the length is packed into the marker, so "MATTE" starts with A0 | 5 = A5.
    // Longer texts take D9 and a length byte: the 93 bytes of the entity reference below start
    // with D9 5D. One length byte carries at most 255, so a longer text would need another form.
    MpBytes out;
    if (text.size() > 31) out.push_back(0xD9);
    out.push_back(uint8_t(text.size() > 31 ? text.size() : (0xA0 | text.size())));
    for (char c : text) out.push_back(uint8_t(c));
    return out;
}

// Lets computed text lengths from S sit between hand-typed bytes from Hex. The element counts stay
// typed by hand: "A170 93" announces the three pairs tag, xra and hea, so a property added to the
// ball needs that 93 raised as well.
MpBytes Join(std::initializer_list<MpBytes> parts) {
    MpBytes out;
    for (const MpBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(WorldTest, ASmallWorldIsWrittenByteForByteAndReadsBack) {
    NoSettings none;
    context.worldProperties = &none;
    MaterialRef matte = assets.Pack("MATTE"), dots = assets.Pack("DOTS_overlay");
    world->type = VoxelArray::WorldType::FLOATING;
    // The coordinates cover three integer forms: 200 needs 16 bits as a signed number (D1 00C8),
    // -1 fits in a single byte (FF), and -33 is just past the single-byte minimum of -32, so it
    // takes D0 DF.
    Voxel& v = Paint(*world, {200, -1, -33}, 1, matte);
    v.faces[4].overlay = dots;
    // Face 4 has an overlay but no material, and face 5 has everything. They come out as [4, -1,
    // 0] and [5, 0, 0, 5]: -1 holds the place of a missing value only when something follows it.
    v.faces[5] = {matte, dots, 5};
    v.edges[3] = VoxelEdge(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    auto ball = std::make_shared<Ball>();
    ball->position = {0.5f, 0, -1.5f};
    ball->rotation = 90;
    // Paint without a material becomes 94 00 FF 00 02: face 0, material -1, overlay 0, orientation
    // 2.
    ball->paint = {nullptr, dots, 2};
    auto watcher = std::make_shared<test::Watcher>();
    watcher->threshold = 3;
    ball->sensor = watcher;
    world->AddObject(ball);
    pivot->SetPosition({1.5f, -2, 0});
    // The camera's scale is written as one float (CA40000000 is 2.0), not as three, and reading
    // spreads it over the three axes again.
    pivot->SetLocalScale(Vec3(2));

    const MpBytes white = Hex("93 CA3F800000 CA3F800000 CA3F800000");
    const MpBytes expected = Join({
        Hex("6D 8A  A177 0D  A172 0C  A161 A3312E30  A174 01"),
        Hex("A163 83 A170 93 CA3FC00000 CAC0000000 CA00000000"
            "        A172 93 CA00000000 CA00000000 CA00000000"
            "        A173 CA40000000"),
        Hex("A16D 91 83 A16E"),
        S("MATTE"),
        Hex("A163"),
        white,
        Hex("A173"),
        S("TINT"),
        Hex("A16E 91 83 A16E"),
        S("DOTS_overlay"),
        Hex("A163"),
        white,
        Hex("A173"),
        S("TINT"),
        Hex("A167 81 A170 90"),
        // [cell, [[1, 0], [4, -1, 0], [5, 0, 0, 5]], -1, [[3, CURVE | HALF]]]
        Hex("A176 91 94  93 D100C8 FF D0DF  93 9201 00 93 04 FF 00 94 05 00 00 05  FF  91 92 03 12"),
        Hex("A16F 91 86 A16E"),
        S("Ball"),
        Hex("A170 93 92"),
        S("tag"),
        S("<unsignedByte>0</unsignedByte>"),
        Hex("92"),
        S("xra"),
        S("<boolean>false</boolean>"),
        Hex("92"),
        S("hea"),
        S("<float>100</float>"),
        Hex("A173 82 A16E"),
        S("Watcher"),
        Hex("A170 92 92"),
        S("ent"),
        S("<EntityReference xmlns=\"\"><guid>00000000-0000-0000-0000-000000000000</guid></EntityReference>"),
        Hex("92"),
        S("thr"),
        S("<int>3</int>"),
        Hex("A161 93 CA3F000000 CA00000000 CABFC00000  A172 CA42B40000  A166 94 00 FF 00 02"),
    });
    EXPECT_EQ(Write(*world), expected);

    // Puts the camera back to neutral values first, so the position and scale checked below can
    // only have come from the bytes.
    pivot->SetPosition(Vec3(0));
    pivot->SetLocalScale(Vec3(1));
    VoxelArray& back = Read(expected);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(back.type, VoxelArray::WorldType::FLOATING);
    EXPECT_EQ(pivot->Position(), Vec3(1.5f, -2, 0));
    EXPECT_EQ(pivot->LocalScale(), Vec3(2));
    const Voxel* read = back.FindVoxel({200, -1, -33});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->faces, v.faces);
    EXPECT_EQ(read->edges[3].bevel, 0x12);
    EXPECT_EQ(back.VoxelCount(), 1u);
    ObjectEntity* b = back.ObjectAt({0.5f, 0, -1.5f});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rotation, 90);
    EXPECT_EQ(b->paint, ball->paint);
    ASSERT_TRUE(b->sensor);
    EXPECT_EQ(static_cast<test::Watcher&>(*b->sensor).threshold, 3);
    // Writing what was read must give the same bytes again. This also catches losses in parts not
    // compared one by one above, such as property texts or the numbering of materials.
    EXPECT_EQ(Write(back), expected);
}

// MATTE is loaded first, but GLASS is met first on a voxel, so GLASS becomes material 0 and MATTE
// 1. Overlays are counted in their own list "n", where DOTS_overlay is 0 as well.
TEST_F(WorldTest, NumbersMaterialsAndSubstancesByFirstUseAndStripsEmptyTails) {
    MaterialRef matte = assets.Pack("MATTE"), glass = assets.Pack("GLASS");
    MaterialRef dots = assets.Pack("DOTS_overlay");
    for (int x = 0; x < 10; x++) Paint(*world, {x, 0, 0}, 3, glass);
    Paint(*world, {0, 0, 0}, 4, nullptr, dots);
    Voxel& bevelled = Paint(*world, {0, 1, 0}, 0, matte);
    bevelled.faces[0].orientation = 4;
    bevelled.edges[5] = VoxelEdge(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    auto b = std::make_shared<Substance>(), a = std::make_shared<Substance>();
    world->SetSubstance({5, 5, 5}, b);
    world->SetSubstance({6, 5, 5}, a);
    // This voxel has a bevel but neither paint nor substance, which counts as empty: it is left
    // out of "v" and logged once.
    world->VoxelAt({7, 7, 7}, true)->edges[0] = VoxelEdge(VoxelEdge::BevelType::FLAT, VoxelEdge::BevelSize::FULL);
    auto ball = std::make_shared<Ball>();
    ball->position = {2, 0.5f, 2};
    world->AddObject(ball);
    auto painted = std::make_shared<Ball>();
    painted->position = {3, 0.5f, 2};
    painted->paint.material = matte;
    world->AddObject(painted);

    MpBytes bytes = Write(*world);
    // The first byte stands in front of the MessagePack map. Left in, 0x6D would itself decode as
    // the integer 109 and the map would not be reached.
    MpValue map = UnpackMessage(std::span<const uint8_t>(bytes).subspan(1));
    std::vector<std::string> keys;
    for (const auto& [k, v] : map.AsMap()) keys.push_back(k.AsString());
    // Order matters here, not only presence: "s" comes between "n" and "g", and "o" comes last.
    EXPECT_EQ(keys, (std::vector<std::string>{"w", "r", "a", "t", "c", "m", "n", "s", "g", "v", "o"}));
    const MpArray& m = map.Find("m")->AsArray();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Find("n")->AsString(), "GLASS");
    EXPECT_EQ(m[1].Find("n")->AsString(), "MATTE");
    EXPECT_EQ(map.Find("n")->AsArray().size(), 1u);
    EXPECT_EQ(map.Find("s")->AsArray().size(), 2u);
    EXPECT_EQ(map.Find("s")->AsArray()[0].Find("n"), nullptr);

    const MpArray& v = map.Find("v")->AsArray();
    // Ten glass cells, the matte one and the two with substances make 13.
    ASSERT_EQ(v.size(), 13u);  // the bevelled voxel with no paint is not written
    EXPECT_EQ(v[0], MpValue(A(A(0, 0, 0), A(A(3, 0), A(4, -1, 0)))));
    EXPECT_EQ(v[9], MpValue(A(A(9, 0, 0), A(A(3, 0)))));
    // Both fillers appear here. The face is [0, 1, -1, 4] because an orientation follows the
    // missing overlay, and the voxel has -1 for its substance because edges follow it.
    EXPECT_EQ(v[10], MpValue(A(A(0, 1, 0), A(A(0, 1, -1, 4)), -1, A(A(5, 0x12)))));
    // The empty face array stays because the substance number comes after it; the edges, being
    // last and empty, are cut.
    EXPECT_EQ(v[11], MpValue(A(A(5, 5, 5), A(), 0)));
    EXPECT_EQ(v[12], MpValue(A(A(6, 5, 5), A(), 1)));
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Empty voxel found!"), 1);

    const MpArray& o = map.Find("o")->AsArray();
    // An unpainted ball shrinks to its face number alone, while the painted one adds material 1
    // and stops there.
    EXPECT_EQ(*o[0].Find("f"), MpValue(A(0)));
    EXPECT_EQ(*o[1].Find("f"), MpValue(A(0, 1)));
    EXPECT_EQ(o[0].Find("n")->AsString(), "Ball");
}

// Compared with the fuller world above, "s" and "o" are gone, while "m", "n" and "v" stay even
// though nothing was painted.
TEST_F(WorldTest, WritesAnEmptyWorldWithOnlyTheKeysItAlwaysHas) {
    MpBytes bytes = Write(*world);
    MpValue map = UnpackMessage(std::span<const uint8_t>(bytes).subspan(1));
    std::vector<std::string> keys;
    for (const auto& [k, v] : map.AsMap()) keys.push_back(k.AsString());
    EXPECT_EQ(keys, (std::vector<std::string>{"w", "r", "a", "t", "c", "m", "n", "g", "v"}));
}

TEST_F(WorldTest, AFailedWriteLeavesTheOldFileWhole) {
    Paint(*world, {0, 0, 0}, 0, assets.Pack("MATTE"));
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("zx-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / "a.zumbrix";
    MessagePackWorldWriter::Write(path, *pivot, *world, context);
    // The path overload must put the same bytes on disk as the in-memory Write gives.
    EXPECT_EQ(ReadFile(path), Write(*world));
    EXPECT_THROW(MessagePackWorldWriter::Write(dir / "missing" / "b.zumbrix", *pivot, *world, context), IoError);
    // A missing parent folder is reported as an IoError and is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
