/*
 * Feeds world files to the MessagePack reader and checks what is built, warned about or refused.
 * Some files come from Write, others are packed by hand so that they can hold old versions, odd
 * encodings or damage. The fixture supplies the world, camera pivot, settings, assets and context,
 * and gathers the warnings of a read. Fatal problems arrive as MapReadException, lesser ones as
 * warnings beside a world that still loads. The audio reader factory is static and outlives a
 * test, so tests that set it also clear it.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/File.h"
#include "files/MapReadException.h"
#include "files/MessagePackWorldReader.h"
#include "files/MpBuild.h"
#include "files/WorldFixture.h"

namespace zx {
namespace {

using test::A;

using test::Ball;
using test::FakeAssets;
using test::Mover;
using test::PlayerObject;
using test::Watcher;
using test::WorldTest;

// Puts the marker byte 'm' in front of the packed map. The reader is picked by the first bytes of
// a file, so without the marker the body would not be recognized.
MpBytes File(const MpValue& world) {
    MpBytes bytes{'m'};
    PackInto(bytes, world);
    return bytes;
}

// Builds the smallest map that reads without complaint and appends the extra entries behind the
// three fixed ones. The order is kept, so the last extra entry also ends the file, which the
// truncation cases rely on.
MpValue Minimal(MpMap extra = {}) {
    MpMap m{{"w", 13}, {"r", 12}, {"a", "1.0"}};
    for (auto& kv : extra) m.push_back(std::move(kv));
    return m;
}

class WorldReader : public WorldTest {
protected:
    /// The message a read of `bytes` fails with; empty when it succeeds.
    std::string Failure(const MpBytes& bytes, bool editor = true) {
        // Only MapReadException is turned into a message. Another kind of exception passes through
        // and fails the test, so a damaged file cannot count as handled by throwing just anything.
        try {
            Read(bytes, editor);
        } catch (const MapReadException& e) {
            return e.Message();
        }
        return {};
    }
};

// Fills a world with one of nearly everything the format stores, then writes, reads and writes it
// again. Equal bytes show that nothing was lost or reordered between the two writes, and the
// checks after that show that the values also landed in the right places.
TEST_F(WorldReader, AWorldReadsBackEqualAndRewritesToTheSameBytes) {
    MaterialRef matte = assets.Pack("MATTE");
    auto tinted = assets.InstantiateMaterial(*assets.Pack("MATTE"));
    FakeAssets::Of(tinted).color = Color(0.5f, 0.25f, 1, 0.5f);
    auto custom = assets.Loose("Custom:MATTE:abcd");
    // The custom material is listed in the world as well as painted on a face, so that the test
    // can check later that both still name one material after reading.
    world->customMaterials.push_back(custom);
    world->type = VoxelArray::WorldType::FLOATING;
    Paint(*world, {-3, 4, 5}, 0, matte).faces[0].orientation = 6;
    Paint(*world, {-3, 4, 5}, 5, tinted, assets.Pack("DOTS_overlay"));
    // Edge 11 is the highest valid index; the damaged files below show 12 being refused.
    Paint(*world, {0, 0, 0}, 2, custom).edges[11] =
        VoxelEdge(VoxelEdge::BevelType::STAIR_4, VoxelEdge::BevelSize::FULL);
    auto substance = std::make_shared<Substance>();
    substance->pivot = {Pivot::Pos::Max, Pivot::Pos::Min, Pivot::Pos::Center};
    substance->tag = 5;
    auto mover = std::make_shared<Mover>();
    mover->speed = 0.1f;
    substance->behaviors.push_back(mover);
    world->SetSubstance({1, 1, 1}, substance);
    Paint(*world, {1, 1, 1}, 1, matte);
    auto ball = std::make_shared<Ball>();
    ball->position = {2.5f, 0, -1};
    ball->rotation = 90;
    ball->paint = {matte, nullptr, 1};
    auto watcher = std::make_shared<Watcher>();
    watcher->watched = EntityReference(substance.get());  // gives the substance its GUID
    watcher->threshold = 3;
    ball->sensor = watcher;
    world->AddObject(ball);
    pivot->SetPosition({1, 2, 3});
    pivot->SetRotation(EulerToQuat({30, 45, 0}));
    pivot->SetLocalScale(Vec3(2));
    settings.ambient = 0.75f;

    MpBytes first = Write(*world);
    // The pivot and the settings live outside the voxel array, so they still hold the written
    // values. Clearing them first makes the later checks prove that Read restored them.
    pivot->SetPosition({0, 0, 0});
    pivot->SetRotation(Quat(1, 0, 0, 0));
    settings.ambient = 0;
    VoxelArray& back = Read(first);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Write(back), first);

    EXPECT_EQ(back.type, VoxelArray::WorldType::FLOATING);
    EXPECT_EQ(pivot->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pivot->LocalScale(), Vec3(2));
    // Turning angles into a quaternion and back rounds, so the angles are compared within a
    // thousandth instead of exactly.
    EXPECT_LT(glm::length(QuatToEuler(pivot->Rotation()) - Vec3(30, 45, 0)), 1e-3f);
    EXPECT_EQ(settings.ambient, 0.75f);
    ASSERT_EQ(back.customMaterials.size(), 1u);
    EXPECT_EQ(FakeAssets::Of(back.customMaterials[0]).name, "Custom:MATTE:abcd");
    const Voxel* v = back.FindVoxel({-3, 4, 5});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->faces[0], (VoxelFace{matte, nullptr, 6}));
    // A tinted instance has no name of its own to be found by, so it is checked by the color it
    // carries.
    EXPECT_EQ(FakeAssets::Of(*v->faces[5].material).color, Color(0.5f, 0.25f, 1, 0.5f));
    // Compares the materials themselves, not their names: the face and the world's list must share
    // one custom material.
    EXPECT_EQ(back.FindVoxel({0, 0, 0})->faces[2].material, back.customMaterials[0]);
    Substance* s = back.SubstanceAt({1, 1, 1});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pivot, substance->pivot);
    EXPECT_EQ(s->tag, 5);
    ASSERT_EQ(s->behaviors.size(), 1u);
    // The cast is unchecked and relies on the size check above, a Mover being the only behavior
    // that was added.
    EXPECT_EQ(static_cast<Mover&>(*s->behaviors[0]).speed, 0.1f);
    ObjectEntity* b = back.ObjectAt({2.5f, 0, -1});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rotation, 90);
    EXPECT_EQ(b->paint, (VoxelFace{matte, nullptr, 1}));
    // References resolve once the whole world is in, to the entity that now carries the GUID.
    EXPECT_EQ(static_cast<Watcher&>(*b->sensor).watched.GetEntity(), s);
    // This read is for the editor, so no play object may have been made; the next test reads with
    // false and expects one.
    EXPECT_EQ(Ball::playObjects, 0);
}

// The file stores the pivot at (5, 5, 5) and the pivot is moved to the origin before reading.
// Staying at the origin shows that a read for play ignores the stored camera.
TEST_F(WorldReader, PlayBuildsPlayObjectsAndLeavesTheCameraAlone) {
    auto ball = std::make_shared<Ball>();
    ball->position = {1, 0, 1};
    world->AddObject(ball);
    pivot->SetPosition({5, 5, 5});
    MpBytes bytes = Write(*world);
    pivot->SetPosition({0, 0, 0});
    Read(bytes, false);
    EXPECT_EQ(Ball::playObjects, 1);
    EXPECT_EQ(pivot->Position(), Vec3(0));
}

// Pins the message for each kind of damage. A missing marker, a broken structure or an absent
// writer version is not a world file; text or a number that is cut short, or a version of the
// wrong type, is a reading error; a well-formed file with impossible content is a world error.
// Lengths of four billion with nothing behind them must fail without the reader first making room
// for them.
TEST_F(WorldReader, DamagedFilesFailWithTheirMessageInBoundedTime) {
    const std::string notWorld = "Not a recognized file format";
    const std::string readError = "An error occurred while reading the file";
    const std::string worldError = "Error reading world file";
    auto voxels = [](MpArray v) { return File(Minimal({{"v", std::move(v)}})); };
    auto cell = [](int x) { return A(x, 0, 0); };
    auto object = [](MpValue position) {
        return File(Minimal({{"o", A(MpMap{{"n", "Ball"}, {"a", std::move(position)}})}}));
    };
    struct Case {
        const char* name;
        MpBytes bytes;
        std::string message;
    };
    MpBytes hugeMap{'m', 0xDF, 0xFF, 0xFF, 0xFF, 0xFF};
    MpBytes hugeText{'m', 0x81, 0xA1, 'w', 0xDB, 0xFF, 0xFF, 0xFF, 0xFF};
    MpBytes cut = File(Minimal({{"v", A(A(cell(1)))}}));
    // The last byte is the cell's third coordinate, a whole value in itself, so the input ends
    // exactly where another value should begin.
    cut.resize(cut.size() - 1);
    MpBytes cutFloat = File(Minimal({{"c", MpMap{{"s", 1.0f}}}}));
    // Taking two bytes ends the input inside the float's own bytes, which gives a different
    // message from ending between two values.
    cutFloat.resize(cutFloat.size() - 2);
    // Many entries stand one step past a limit. Faces run from 0 to 5 and edges from 0 to 11, a
    // bevel must fit a byte, and a cell may not lie beyond 2^22, so 4194305 is refused. Face index
    // -2 is an error, whereas -1 is accepted and passed over in the next test. Material 0 and
    // substance 5 fail because these files have no such tables.
    const std::vector<Case> cases = {
        {"empty", {}, notWorld},
        {"marker only", {'m'}, notWorld},
        {"unknown first byte", {'x', 0x80}, notWorld},
        {"blank before JSON", {' ', '{'}, notWorld},
        {"array body", File(A(1)), notWorld},
        {"no writer version", File(MpMap{{"r", 12}}), notWorld},
        {"never used byte", {'m', 0x81, 0xA1, 'w', 0xC1}, notWorld},
        {"map of four billion", hugeMap, notWorld},
        {"ends before a nested value", cut, notWorld},
        {"text of four gigabytes", hugeText, readError},
        {"ends inside a float", cutFloat, readError},
        {"newer reader needed", File(MpMap{{"w", 13}, {"r", 14}, {"a", "2.5"}}),
         "This world file requires a newer version of the app (v2.5)"},
        {"newer reader needed, no app", File(MpMap{{"w", 13}, {"r", 14}}),
         "This world file requires a newer version of the app"},
        {"version not a number", File(MpMap{{"w", "13"}, {"r", 12}}), readError},
        {"face index 6", voxels({A(cell(0), A(A(6)))}), worldError},
        {"face index -2", voxels({A(cell(0), A(A(-2)))}), worldError},
        {"edge index 12", voxels({A(cell(0), A(), -1, A(A(12, 1)))}), worldError},
        {"edge entry not an array", voxels({A(cell(0), A(), -1, A(5))}), worldError},
        {"face entry not an array", voxels({A(cell(0), A(5))}), worldError},
        {"voxel list not an array", File(Minimal({{"v", 5}})), worldError},
        {"voxel list of four billion", {'m', 0x81, 0xA1, 'v', 0xDD, 0xFF, 0xFF, 0xFF, 0xFF}, notWorld},
        {"cell beyond 64 bits", voxels({A(A(MpValue::HugeUnsigned(), 0, 0))}), worldError},
        {"bevel byte 256", voxels({A(cell(0), A(), -1, A(A(0, 256)))}), worldError},
        {"material index out of range", voxels({A(cell(0), A(A(0, 0)))}), worldError},
        {"orientation 8", voxels({A(cell(0), A(A(0, -1, -1, 8)))}), worldError},
        {"substance 5 of none", voxels({A(cell(0), A(), 5)}), worldError},
        {"cell beyond 2^22", voxels({A(cell((1 << 22) + 1))}), worldError},
        {"cell of two numbers", voxels({A(A(1, 2))}), worldError},
        {"cell of floats", voxels({A(A(1.5f, 2, 3))}), worldError},
        {"voxel entry not an array", voxels({5}), worldError},
        {"world type 3", File(Minimal({{"t", 3}})), worldError},
        {"object at NaN", object(A(NAN, 0.0f, 0.0f)), worldError},
        {"object beyond 2^22", object(A(0.0f, 1e7f, 0.0f)), worldError},
        {"object without type", File(Minimal({{"o", A(MpMap{})}})), worldError},
        {"behavior without type", File(Minimal({{"s", A(MpMap{{"b", A(MpMap{})}})}})), worldError},
        {"tag 8", File(Minimal({{"s", A(MpMap{{"p", A(A("tag", "<unsignedByte>8</unsignedByte>"))}})}})), worldError},
        {"bad GUID", File(Minimal({{"s", A(MpMap{{"i", "not-a-guid"}})}})), worldError},
        {"wrong property type", File(Minimal({{"s", A(MpMap{{"p", A(A("hea", "<boolean>true</boolean>"))}})}})),
         worldError},
        {"material table not maps", File(Minimal({{"m", A(1)}})), worldError},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure(c.bytes), c.message) << c.name;
    // The full message adds the plea for a report.
    try {
        Read({});
    } catch (const MapReadException& e) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning of the message and leaves the rest open.
        EXPECT_EQ(e.FullMessage().rfind("Not a recognized file format\n\nPlease email me about this!\n", 0), 0u);
    }
}

TEST_F(WorldReader, SoftProblemsBecomeWarningsAndTheRestLoads) {
    // Both materials are unusable, one for its unknown name and one for having none, yet they keep
    // their places in the table so that face indices still line up. The face entry -1 and the
    // empty voxel entry are passed over without a warning, as is the sensor named None.
    MpValue world = Minimal({
        {"m", A(MpMap{{"n", "NOPE"}}, MpMap{})},
        {"s", A(MpMap{{"s", MpMap{{"n", "Sonar"}}}, {"b", A(MpMap{{"n", "Fly"}}, MpMap{{"n", "Mover"}})}},
                MpMap{{"s", MpMap{{"n", "None"}}}})},
        {"v", A(A(A(0, 0, 0), A(A(0, 0), A(1, 1), A(-1), A(3)), 0), A())},
        {"o", A(MpMap{{"n", "Kite"}}, MpMap{{"n", "Ball"}, {"p", A(A("zzz", "<int>1</int>"))}})},
    });
    VoxelArray& w = Read(File(world));
    // The order is part of the check: warnings about materials come first, then those about
    // substances, then those about objects.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unrecognized material: NOPE", "Error reading material",
                                                  "Unrecognized sensor: Sonar", "Unrecognized behavior: Fly",
                                                  "Unrecognized object type: Kite", "Unrecognized property: zzz"}));
    const Voxel* v = w.FindVoxel({0, 0, 0});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->faces[0].material, assets.MissingMaterial(false));
    EXPECT_EQ(v->faces[1].material, assets.MissingMaterial(false));
    EXPECT_TRUE(v->faces[3].IsEmpty());
    ASSERT_TRUE(v->substance);
    // Only the unknown behavior is dropped; the Mover listed after it is still read.
    EXPECT_EQ(v->substance->behaviors.size(), 1u);
    EXPECT_EQ(v->substance->sensor, nullptr);
    // The Kite is left out, but the Ball stays although one of its properties is unknown.
    EXPECT_EQ(w.IterateObjects().Size(), 1u);
}

TEST_F(WorldReader, RepeatedCellsMergeAndTrailingBytesAreIgnored) {
    // Cell (2, 2, 2) comes twice. The first entry paints faces 0 and 1 with MATTE, the second
    // paints face 1 with GLASS and bevels edge 3. The later entry wins where both speak, and face
    // 0 keeps its MATTE because the second does not mention it.
    MpValue world = Minimal({
        {"m", A(MpMap{{"n", "MATTE"}}, MpMap{{"n", "GLASS"}})},
        {"v", A(A(A(2, 2, 2), A(A(0, 0), A(1, 0))), A(A(2, 2, 2), A(A(1, 1)), -1, A(A(3, 0x21), A(4))))},
        {"unknown", MpMap{{"x", 1}}},
    });
    MpBytes bytes = File(world);
    // Reading stops once the map is complete, so even a byte that is refused inside the body does
    // no harm after it.
    for (uint8_t junk : {0xC1, 0x00, 0xFF}) bytes.push_back(junk);
    VoxelArray& w = Read(bytes);
    const Voxel* v = w.FindVoxel({2, 2, 2});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->faces[0].material, assets.Pack("MATTE"));
    EXPECT_EQ(v->faces[1].material, assets.Pack("GLASS"));
    EXPECT_EQ(v->edges[3].bevel, 0x21);
    EXPECT_EQ(w.VoxelCount(), 1u);
    EXPECT_TRUE(warnings.empty());
}

// The list is written byte by byte because packing through MpValue would not give these mixed
// integer widths. It also holds surplus elements at several levels, which must be stepped over
// exactly, or the entries behind them would be read from the wrong place.
TEST_F(WorldReader, VoxelEntriesTakeEveryIntegerWidthAndPassOverWhatTheyDoNotUse) {
    MpBytes voxels = {
        0x93,  // three entries
        0x95,  // [cell, faces, substance, edges, more]
        0x94, 0xCC, 200,  0xD1, 0xFE, 0xD4, 0xD3, 0,    0, 0,    0, 0,    0,   0, 7,  // 200, -300, 7 and
        0xCA, 0x3F, 0xC0, 0,    0,                                                    // a fourth number
        0x91, 0x95, 0xCC, 3,    0xD2, 0,    0,    0,    0, 0xFF, 5, 0xA1, 'x',        // [3, 0, -1, 5, "x"]
        0xD0, 0xFF,                                                                   // no substance, as int 8
        0x93, 0x93, 2,    0x21, 0xC0, 0x91, 5,    0x90,                               // [2, 0x21, nil], [5], []
        0x81, 0xA1, 'x',  0x92, 1,    2,                                              // {"x": [1, 2]}
        0x90,                                                                         // an empty entry
        0x92, 0x93, 1,    1,    1,    0x91, 0x92, 0,    0,                            // [[1, 1, 1], [[0, 0]]]
    };
    MpBytes bytes = File(Minimal({{"m", A(MpMap{{"n", "MATTE"}})}}));
    // A small MessagePack map keeps its entry count in the low bits of its first byte, here right
    // after the marker. The four entries become six, to cover the two raw "v" entries that the
    // loop appends.
    bytes[1] += 2;  // "v" twice: the first counts
    for (const MpBytes& list : {voxels, PackMessage(A(A(A(9, 9, 9))))}) {
        bytes.insert(bytes.end(), {0xA1, 'v'});
        bytes.insert(bytes.end(), list.begin(), list.end());
    }
    VoxelArray& w = Read(bytes);
    // The two cells come from the first list. Its empty entry adds none, and (9, 9, 9) from the
    // second list must not appear.
    EXPECT_EQ(w.VoxelCount(), 2u);
    const Voxel* v = w.FindVoxel({200, -300, 7});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->faces[3], (VoxelFace{assets.Pack("MATTE"), nullptr, 5}));
    EXPECT_EQ(v->edges[2].bevel, 0x21);
    // An edge entry that holds only its index leaves the edge without a bevel.
    EXPECT_FALSE(v->edges[5].HasBevel());
    EXPECT_EQ(v->substance, nullptr);
    ASSERT_TRUE(w.FindVoxel({1, 1, 1}));
    EXPECT_EQ(w.FindVoxel({1, 1, 1})->faces[0].material, assets.Pack("MATTE"));
    EXPECT_TRUE(warnings.empty());
}

// Reads the same content as writer versions 10, 11 and 12. Up to 11 the Ball moves by half a cell
// on all three axes, from (3, 0, 5) to (3.5, 0.5, 5.5), while the Player moves only sideways and
// keeps its height of 0. Version 12 leaves both in place.
TEST_F(WorldReader, OlderWritersObjectsMoveAndOneSkyDims) {
    auto objects = [](int version) {
        return File(
            MpMap{{"w", version},
                  {"r", 12},
                  {"g", MpMap{{"p", A(A("sky", MpMap{{"n", "sky5X3"}}), A("amb", "<float>1</float>"))}}},
                  {"o", A(MpMap{{"n", "Ball"}, {"a", A(3, 0, 5)}}, MpMap{{"n", "Player"}, {"a", A(1, 0, 1)}})}});
    };
    // The sky has to exist among the assets for the file's reference to it to resolve.
    assets.Add("sky5X3", "");
    VoxelArray& old = Read(objects(10));
    EXPECT_TRUE(old.ObjectAt({3.5f, 0.5f, 5.5f}));
    EXPECT_TRUE(old.ObjectAt({1.5f, 0, 1.5f}));
    // Only version 10 dims the light under this sky, from the stored 1 to 0.67; version 11 still
    // moves objects but keeps the 1.
    EXPECT_FLOAT_EQ(settings.ambient, 0.67f);
    VoxelArray& eleven = Read(objects(11));
    EXPECT_TRUE(eleven.ObjectAt({3.5f, 0.5f, 5.5f}));
    EXPECT_TRUE(eleven.ObjectAt({1.5f, 0, 1.5f}));
    EXPECT_FLOAT_EQ(settings.ambient, 1);
    VoxelArray& newer = Read(objects(12));
    EXPECT_TRUE(newer.ObjectAt({3, 0, 5}));
    EXPECT_TRUE(newer.ObjectAt({1, 0, 1}));
    EXPECT_FLOAT_EQ(settings.ambient, 1);
}

TEST_F(WorldReader, TheFirstOfTwoEqualGuidsWins) {
    const char* guid = "0123abcd-0000-4000-8000-00000000beef";
    // Both substances carry one GUID and each gets a voxel of its own, so the cell tells which of
    // them the reference reached. The Ball has no position entry and therefore stands at the
    // origin.
    MpValue world = Minimal({
        {"s", A(MpMap{{"i", guid}}, MpMap{{"i", guid}})},
        {"v", A(A(A(0, 0, 0), A(), 0), A(A(1, 0, 0), A(), 1))},
        {"o", A(MpMap{{"n", "Ball"},
                      {"s", MpMap{{"n", "Watcher"},
                                  {"p", A(A("ent", std::string("<EntityReference><guid>") + guid +
                                                       "</guid></EntityReference>"))}}}})},
    });
    VoxelArray& w = Read(File(world));
    ObjectEntity* ball = w.ObjectAt({0, 0, 0});
    ASSERT_TRUE(ball);
    EXPECT_EQ(static_cast<Watcher&>(*ball->sensor).watched.GetEntity(), w.SubstanceAt({0, 0, 0}));
    // The clash is reported in the log, not as an exception, and the world still loads. Only the
    // start of the line is compared.
    EXPECT_NE(std::find_if(log.lines.begin(), log.lines.end(),
                           [](const std::string& l) { return l.starts_with("ERROR: 2 entities have the same GUID!"); }),
              log.lines.end());
}

// Neither the object type nor the behavior type is registered, and the sound is found all the
// same: the search goes by the shape of the data and does not need to build the entities around
// it.
TEST_F(WorldReader, ListsEmbeddedDataByShapeAndCustomTexturesWithoutBuilding) {
    MpValue sound = A("dat", A("song", "Audio", MpBytes{1, 2, 3}));
    MpValue world = Minimal({
        {"o", A(MpMap{{"n", "Unknown"}, {"b", A(MpMap{{"n", "FutureSound"}, {"p", A(sound)}})}})},
        {"M", A(MpMap{{"p", A(A("dim", "<ValueTupleOfSingleSingle><Item1>2</Item1></ValueTupleOfSingleSingle>"))},
                      {"N", "Custom:MATTE:1"}})},
    });
    // The two calls of File make separate temporaries with equal bytes. Both live until the end of
    // this statement, by which time the string has copied the data.
    std::istringstream stream(std::string(reinterpret_cast<const char*>(File(world).data()), File(world).size()));
    std::vector<EmbeddedDataEntry> found = ReadWorldFile::ReadEmbeddedData(stream, EmbeddedDataType(1), context);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "song");
    EXPECT_EQ(found[0].bytes, (MpBytes{1, 2, 3}));
    // The first search has used up its stream, so the second gets a fresh one over the same bytes.
    // Asking for another data type must find nothing.
    std::istringstream again(stream.str());
    EXPECT_TRUE(ReadWorldFile::ReadEmbeddedData(again, EmbeddedDataType(0), context).empty());

    // The process number in the name keeps test processes that run at the same time out of each
    // other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zx-files-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    WriteFile(dir / "w.zumbrix", File(world));
    auto textures = ReadWorldFile::ReadCustomTextures(dir / "w.zumbrix", false, context);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(FakeAssets::Of(textures[0]).name, "Custom:MATTE:1");
    // The flag chooses between two kinds of custom texture; the one in this file belongs to the
    // false kind alone.
    EXPECT_TRUE(ReadWorldFile::ReadCustomTextures(dir / "w.zumbrix", true, context).empty());

    // A damaged or missing file opened by path fails to open, whatever its reader would say.
    WriteFile(dir / "bad.zumbrix", MpBytes{'m', 0x91});
    for (const char* name : {"bad.zumbrix", "none.zumbrix"}) {
        try {
            ReadWorldFile::ReadEmbeddedData(dir / name, EmbeddedDataType(1), context);
            // Reached only when the read did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << name;
        } catch (const MapReadException& e) {
            EXPECT_EQ(e.Message(), "Error opening file") << name;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(ReadWorldFile, PicksTheReaderByTheFirstBytes) {
    test::LogCapture log;
    test::FakeAssets assets;
    WorldTypes types;
    WorldFileContext context{assets, types, "1"};
    std::vector<AudioFileType> asked;
    // Notes which audio type was asked for and returns a real reader, so that recognized audio
    // bytes do not fail for lack of one.
    ReadWorldFile::audioReaderFactory = [&](const WorldFileContext& c, AudioFileType t) {
        asked.push_back(t);
        return std::make_unique<MessagePackWorldReader>(c);
    };
    struct Case {
        std::string bytes;
        bool recognized;
    };
    // Near misses stand beside the real markers: "IDX" lacks the 3 of "ID3", and "RIF" is one byte
    // short. After 0xFF the next byte needs its top three bits set, as in 0xE0 and 0xFB; 0xDF has
    // only two of them and is refused.
    const std::vector<Case> cases = {
        {"Exte", true},     {"FORM", true},      {"IMPM", true}, {"ID3x", true}, {"IDX", false},
        {"OggS", true},     {"RIFF", true},      {"m", true},    {"{", true},    {"\xFF\xE0", true},
        {"\xFF\xFB", true}, {"\xFF\xDF", false}, {"", false},    {"RIF", false},
    };
    for (const Case& c : cases) {
        std::istringstream s(c.bytes);
        bool ok = true;
        try {
            ReadWorldFile::GetReaderForStream(s, context);
        } catch (const InvalidMapFileException&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.recognized) << c.bytes;
        // Looking at the first bytes must leave the stream at its start for the reader. A stream
        // in a failed state reports -1 here, so the short and empty inputs also show that running
        // into the end was cleared.
        EXPECT_EQ(s.tellg(), 0) << c.bytes;
    }
    // The marker 'm' and the brace do not appear because they are not audio, and both the "ID3"
    // tag and the 0xFF forms lead to MPEG.
    EXPECT_EQ(asked, (std::vector<AudioFileType>{AudioFileType::XM, AudioFileType::AIFF, AudioFileType::IT,
                                                 AudioFileType::MPEG, AudioFileType::OGGVORBIS, AudioFileType::WAV,
                                                 AudioFileType::MPEG, AudioFileType::MPEG}));
    // The factory refers to a local list, so it must not outlast this test.
    ReadWorldFile::audioReaderFactory = nullptr;
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

/// A light as older files stored it, with a halo flag of its own.
class Light : public EntityBehavior {
public:
    // One shared object stands for the type, and its address is what ReadLight registers. It is
    // defined after the class because ObjectClass::Of is given the finished type.
    static const BehaviorType objectType;
    float size = 1, intensity = 1;
    Color color;
    bool halo = false;
    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    // Adds its own properties to the inherited ones. The short names must match those in the file
    // that ReadLight packs.
    PropertyList Properties() override {
        return Property::JoinProperties(
            EntityBehavior::Properties(),
            {Field("siz", {}, &Light::size, PropertyGUIs::Float), Field("col", {}, &Light::color, PropertyGUIs::Color),
             Field("int", {}, &Light::intensity, PropertyGUIs::Float)});
    }
    // The halo flag is kept apart from the current properties, so an old file can still set it
    // although it is no longer one of them.
    PropertyList DeprecatedProperties() override { return {Field("hal", {}, &Light::halo, PropertyGUIs::Toggle)}; }
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<Component>(); }
};
const BehaviorType Light::objectType("Light", ObjectClass::Of<Light>());

class Halo : public EntityBehavior {
public:
    static const BehaviorType objectType;
    float size = 1;
    Color color;
    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    // Uses the same names for size and color as the light, the two values that the test expects to
    // find carried over.
    PropertyList Properties() override {
        return Property::JoinProperties(
            EntityBehavior::Properties(),
            {Field("siz", {}, &Halo::size, PropertyGUIs::Float), Field("col", {}, &Halo::color, PropertyGUIs::Color)});
    }
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<Component>(); }
};
const BehaviorType Halo::objectType("Halo", ObjectClass::Of<Halo>());

class LightMigration : public test::WorldTest {
protected:
    /// The behaviors of a substance read with a light of that intensity and halo flag.
    std::vector<std::shared_ptr<EntityBehavior>> ReadLight(const char* intensity, bool halo) {
        // Both types are registered here, although the file itself names only the light.
        types.behaviors = {&Light::objectType, &Halo::objectType};
        MpArray props{A("con", "<Condition>ON</Condition>"), A("siz", "<float>2</float>"),
                      A("col", "<Color><r>1</r><g>0.5</g><b>0</b><a>1</a></Color>"),
                      A("int", std::string("<float>") + intensity + "</float>")};
        if (halo) props.push_back(A("hal", "<boolean>true</boolean>"));
        // Writer version 9 marks the file as old enough for the halo flag. The single voxel ties
        // substance 0 to the origin, where the return line looks it up.
        MpValue file = MpMap{{"w", 9},
                             {"r", 9},
                             {"s", A(MpMap{{"b", A(MpMap{{"n", "Light"}, {"p", props}})}})},
                             {"v", A(A(A(0, 0, 0), A(), 0))}};
        MpBytes bytes{'m'};
        PackInto(bytes, file);
        // Returns a copy of the list, whose shared pointers keep the behaviors alive for the
        // caller.
        return Read(bytes).SubstanceAt({0, 0, 0})->behaviors;
    }
};

// The halo takes over size and condition unchanged, and its color is the light's scaled by
// intensity. At 1.4 the color (1, 0.5, 0, 1) stays as it is; at 0.7 it is halved to (0.5, 0.25, 0,
// 0.5), alpha included.
TEST_F(LightMigration, AHaloFlagBecomesAHaloBehaviorAfterTheLight) {
    auto behaviors = ReadLight("1.4", true);
    ASSERT_EQ(behaviors.size(), 2u);
    auto& light = static_cast<Light&>(*behaviors[0]);
    // The checked cast proves the type of the added behavior and throws if it is something else.
    auto& halo = dynamic_cast<Halo&>(*behaviors[1]);
    // The flag is cleared once the halo exists as a behavior of its own.
    EXPECT_FALSE(light.halo);
    EXPECT_EQ(halo.size, 2);
    EXPECT_EQ(halo.condition, EntityBehavior::Condition::ON);
    EXPECT_NEAR(halo.color.r, 1, 1e-6);
    EXPECT_NEAR(halo.color.g, 0.5, 1e-6);
    EXPECT_NEAR(halo.color.a, 1, 1e-6);

    behaviors = ReadLight("0.7", true);
    const Color& dim = static_cast<Halo&>(*behaviors[1]).color;
    EXPECT_NEAR(dim.r, 0.5, 1e-6);
    EXPECT_NEAR(dim.g, 0.25, 1e-6);
    EXPECT_NEAR(dim.a, 0.5, 1e-6);

    // Without the flag the light stays the only behavior.
    EXPECT_EQ(ReadLight("1", false).size(), 1u);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

/// A stream that notes when it is closed (destroyed).
struct NotedStream : std::istringstream {
    NotedStream(std::string text, bool& closed) : std::istringstream(std::move(text)), closed(closed) {}
    // Runs when the owner of the stream lets go of it, so the flag shows the moment of closing.
    // The flag is held by reference and must outlive the stream.
    ~NotedStream() override { closed = true; }
    bool& closed;
};

TEST_F(WorldReader, ReadClosesTheStreamBeforeBuildingAndOnFailure) {
    // The three texts fail at different points: the first matches no reader, the second holds an
    // array cut off after its header, and the third is a complete but empty map without a writer
    // version. The stream must be gone in each case.
    for (std::string text : {std::string("xyz"), std::string("m\x91"), std::string("m\x80")}) {
        bool closed = false;
        VoxelArray* w = NewWorld();
        EXPECT_THROW(ReadWorldFile::Read(std::make_unique<NotedStream>(text, closed), pivot, *w, true, context),
                     MapReadException);
        EXPECT_TRUE(closed) << text;
    }
    // A stream that parses is closed before the build begins.
    bool closed = false, closedAtBuild = false;
    // A reader that does nothing but note, when the build starts, whether the stream is already
    // closed. It holds pointers because a local struct cannot use the test's local variables
    // directly.
    struct Probe : WorldFileReader {
        bool* closed = nullptr;
        bool* closedAtBuild = nullptr;
        void ReadStream(std::istream&) override {}
        std::vector<std::string> BuildWorld(SceneObject*, VoxelArray&, bool) override {
            *closedAtBuild = *closed;
            // This text must come out of Read unchanged, which shows that the result of the build
            // is passed on to the caller.
            return {"built"};
        }
        std::vector<EmbeddedDataEntry> FindEmbeddedData(EmbeddedDataType) override { return {}; }
        std::vector<MaterialRef> FindCustomTextures(bool) override { return {}; }
    };
    ReadWorldFile::audioReaderFactory = [&](const WorldFileContext&, AudioFileType) {
        auto p = std::make_unique<Probe>();
        p->closed = &closed;
        p->closedAtBuild = &closedAtBuild;
        return p;
    };
    // The "RIFF" start sends the stream to the audio factory, and so to the probe.
    std::vector<std::string> built =
        ReadWorldFile::Read(std::make_unique<NotedStream>("RIFF....", closed), pivot, *NewWorld(), true, context);
    // Cleared before the checks, since the factory refers to local variables of this test.
    ReadWorldFile::audioReaderFactory = nullptr;
    EXPECT_EQ(built, std::vector<std::string>{"built"});
    EXPECT_TRUE(closedAtBuild);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST_F(WorldReader, TheStoresOwnWorldPropertiesReadBackToTheSameBytes) {
    // With no properties given through the context, the ones that the world itself holds are
    // written and read.
    context.worldProperties = nullptr;
    ASSERT_TRUE(world->world);
    Paint(*world, {0, 0, 0}, 0, assets.Pack("MATTE"));
    MpBytes first = Write(*world);
    // The first byte is the file marker, not part of the packed map, and has to be skipped before
    // unpacking.
    MpValue map = UnpackMessage(std::span<const uint8_t>(first).subspan(1));
    // Makes sure that properties were written at all; two files without them would be equal too
    // and prove nothing.
    EXPECT_FALSE(map.Find("g")->Find("p")->AsArray().empty());
    VoxelArray& back = Read(first);
    EXPECT_EQ(Write(back), first);
}

}  // namespace
}  // namespace zx
