/*
 * Feeds JSON world text to the converter and holds the tree it returns against the short-keyed map
 * expected of it, then opens such text through the whole reading path and looks at the voxels and
 * objects built. Convert drives JSONWorldReader directly and Failure wraps it to turn an exception
 * into its message, while the last two tests go through the fixture's Read. Both ways report
 * through the fixture's `warnings`, so a test has to look at them before it converts or reads
 * again.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "files/JSONWorldReader.h"
#include "files/MapReadException.h"
#include "files/MpBuild.h"
#include "files/WorldFixture.h"
#include "files/WorldTypes.h"

namespace zx {
namespace {

using test::A;

using test::FakeAssets;

class JsonWorld : public test::WorldTest {
protected:
    // The warnings are fetched only after ConvertRoot has succeeded; when reading or converting
    // throws, `warnings` keeps what it held before.
    MpValue Convert(const std::string& text) {
        JSONWorldReader reader(context);
        std::istringstream s(text);
        reader.ReadStream(s);
        MpValue map = reader.ConvertRoot();
        warnings = reader.Warnings();
        return map;
    }
    // An empty result means the text converted without an error. An exception of another type is
    // not caught here and fails the test.
    std::string Failure(const std::string& text) {
        try {
            Convert(text);
        } catch (const MapReadException& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(JsonWorld, ConvertsFacesMaterialsAndVoxelsIntoTheWorldMap) {
    MpValue map = Convert(R"({"writerVersion": 7, "minReaderVersion": 7,
        "camera": {"pan": [1, 2, 3], "scale": 2},
        "world": {
          "materials": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D", "mode": "M", "color": [1, 0, 0, 0.5]},
                        {"name": "E"}, {"name": "MATTE", "alpha": 1}],
          "map": {"voxels": [
            {"at": [0, 0, 0], "f": [{"i": 2, "mat": 5}, {"i": 0, "mat": 5, "over": 5}, {"i": 1, "over": 3, "orient": 0},
                                    {"i": 4}]},
            {"at": [1, 0, 0], "e": [{"i": 3, "bevel": 18}, {}]},
            {"at": [2, 0, 0]},
            {"f": []}]},
          "substances": [{"properties": [["Speed", "<float>2</float>"], ["Wobble", "x"]], "id": "abc"}],
          "objects": [{"name": "Ball", "at": [3, 0, 5], "rotate": 90, "sensor": {"name": "S"}, "behaviors": [{"name": "B"}]}]
        }})");
    // A property with no known name is dropped with a warning and the conversion goes on; Speed,
    // in the same list, still comes out as "vel" below.
    EXPECT_EQ(warnings, std::vector<std::string>{"Unrecognized property: Wobble"});
    EXPECT_EQ(map.Find("w")->AsInt(), 7);
    EXPECT_EQ(map.Find("r")->AsInt(), 7);
    EXPECT_EQ(map.Find("a"), nullptr);
    EXPECT_EQ(*map.Find("c"), MpValue(MpMap{{"p", A(1.0f, 2.0f, 3.0f)}, {"s", 2.0f}}));
    const MpArray& v = map.Find("v")->AsArray();
    ASSERT_EQ(v.size(), 4u);
    // A face is its index, material, overlay and orientation, cut off after the last one given.
    // The face with only "over" and "orient" needs -1 to hold the material's place, and the one
    // with only "i" is just A(4).
    EXPECT_EQ(v[0], MpValue(A(A(0, 0, 0), A(A(2, 0), A(0, 0, 0), A(1, -1, 1, 0), A(4)))));
    // With edges but no faces, the empty face list and a -1 keep the edges in fourth place. An
    // edge with no fields becomes an empty array and is not left out.
    EXPECT_EQ(v[1], MpValue(A(A(1, 0, 0), A(), -1, A(A(3, 18), A()))));
    EXPECT_EQ(v[2], MpValue(A(A(2, 0, 0), A())));
    // A voxel without "at" still takes its place in the list, as an empty array.
    EXPECT_EQ(v[3], MpValue(A()));
    // Only the materials faces use are kept, numbered as the faces met them.
    EXPECT_EQ(*map.Find("m"), MpValue(A(MpMap{{"n", "MATTE"}})));
    // Overlays are numbered in a list of their own. MATTE, number 5 in the text, is 0 in both
    // lists because the second face uses it both ways; D, number 3, is only an overlay and becomes
    // 1 here.
    EXPECT_EQ(*map.Find("n"),
              MpValue(A(MpMap{{"n", "MATTE"}}, MpMap{{"n", "D"}, {"m", "M"}, {"c", A(1.0f, 0.0f, 0.0f, 0.5f)}})));
    EXPECT_EQ(*map.Find("s"), MpValue(A(MpMap{{"p", A(A("vel", "<float>2</float>"))}, {"i", "abc"}})));
    const MpValue& ball = map.Find("o")->AsArray()[0];
    EXPECT_EQ(ball.Find("n")->AsString(), "Ball");
    EXPECT_EQ(*ball.Find("a"), MpValue(A(3, 0, 5)));
    EXPECT_EQ(ball.Find("s")->Find("n")->AsString(), "S");
}

// Text that is not sound JSON, a root that is no object, and a version that is absent, null or too
// high give "Invalid world file". A value of the wrong type or out of range gives "Error
// converting world file", so a minReaderVersion of null and one of "7" end differently.
TEST_F(JsonWorld, VersionsAndDamageGiveTheirMessages) {
    struct Case {
        const char* text;
        std::string message;
    };
    // A hundred arrays inside each other: well-formed JSON, refused for its depth. The table keeps
    // only a pointer to this text, so the string has to outlive `cases`.
    std::string deep =
        R"({"writerVersion": 7, "minReaderVersion": 7, "x": )" + std::string(100, '[') + std::string(100, ']') + "}";
    // An empty message marks the case that must convert: the two versions alone, without a world,
    // are enough.
    const std::vector<Case> cases = {
        {R"({"writerVersion": 7, "minReaderVersion": 7})", ""},
        {R"({"writerVersion": 7, "minReaderVersion": 5})",
         "This file was created with an old (beta) version of the app and can no longer be read."},
        {R"({"writerVersion": 7, "minReaderVersion": 8})", "Invalid world file"},
        {R"({"minReaderVersion": 7})", "Invalid world file"},
        {R"({"writerVersion": 7, "minReaderVersion": null})", "Invalid world file"},
        {R"([1, 2])", "Invalid world file"},
        {R"({"writerVersion": 7, )", "Invalid world file"},
        {"{\"a\": \"\xFF\"}", "Invalid world file"},
        {deep.c_str(), "Invalid world file"},
        {R"({"writerVersion": 7, "minReaderVersion": "7"})", "Error converting world file"},
        {R"({"writerVersion": 7, "minReaderVersion": 7, "world": {"map": {"voxels": [{"at": [0, 0, 0], "f": [{"i": -1}]}]}}})",
         "Error converting world file"},
        {R"({"writerVersion": 7, "minReaderVersion": 7, "world": {"map": {"voxels": [{"at": [1e20, 0, 0]}]}}})",
         "Error converting world file"},
        {R"({"writerVersion": 7, "minReaderVersion": 7, "world": {"substances": [{"properties": [["Speed", 2]]}]}})",
         "Error converting world file"},
        {R"({"writerVersion": 7, "minReaderVersion": 7, "world": {"objects": 5}})", "Error converting world file"},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure(c.text), c.message) << c.text;
}

TEST_F(JsonWorld, OpensThroughTheEntryPointAndBuildsLikeAWorldFile) {
    std::string text = R"({"writerVersion": 7, "minReaderVersion": 7, "world": {
        "materials": [{"name": "MATTE"}],
        "map": {"voxels": [{"at": [0, 0, 0], "f": [{"i": 1, "mat": 0}]}]},
        "objects": [{"name": "Ball", "at": [3, 0, 5], "properties": [["Sky", {"name": "x"}], ["Nope", "1"]]}]}})";
    VoxelArray& w = Read(MpBytes(text.begin(), text.end()));
    EXPECT_EQ(w.FindVoxel({0, 0, 0})->faces[1].material, assets.Pack("MATTE"));
    EXPECT_TRUE(w.ObjectAt({3.5f, 0.5f, 5.5f}));  // an old writer: objects move to their cell's centre
    // Nope comes first although Sky stands before it in the text: the converter refuses Nope,
    // while Sky passes it under the name "sky" and is refused only when the converted map is read.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unrecognized property: Nope", "Unrecognized property: sky"}));
    // The same text in a fresh stream: asking a JSON world for embedded data gives an empty
    // result, not an error.
    std::istringstream again(text);
    EXPECT_TRUE(ReadWorldFile::ReadEmbeddedData(again, EmbeddedDataType(1), context).empty());
}

TEST_F(JsonWorld, AnOldBallsMaterialBecomesItsPaint) {
    // Older balls held one material as a property; an overlay material went over no paint.
    types = WorldTypes::FromCatalogue();
    // The overlay queue has to be set before Read, since the paint is sorted into material or
    // overlay while the world is being read.
    assets.Pack("DOTS_overlay")->SetRenderQueue(render::queue::kOverlay);
    std::string text = R"({"writerVersion": 7, "minReaderVersion": 7, "world": {"objects": [
        {"name": "Ball", "at": [0, 0, 0], "properties": [["Material", {"name": "MATTE"}]]},
        {"name": "Ball", "at": [2, 0, 0], "properties": [["Material", {"name": "DOTS_overlay"}]]}]}})";
    VoxelArray& w = Read(MpBytes(text.begin(), text.end()));
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ObjectEntity* opaque = w.ObjectAt({0.5f, 0.5f, 0.5f});
    ObjectEntity* overlay = w.ObjectAt({2.5f, 0.5f, 0.5f});
    // Stops the test here if either ball is missing, before the pointers are followed.
    ASSERT_TRUE(opaque && overlay);
    EXPECT_EQ(opaque->paint.material, assets.Pack("MATTE"));
    EXPECT_EQ(opaque->paint.overlay, nullptr);
    EXPECT_EQ(overlay->paint.material, nullptr);
    EXPECT_EQ(overlay->paint.overlay, assets.Pack("DOTS_overlay"));
    // The paint is what gets written again; the old property never is.
    MpBytes written = Write(w);
    // The search covers the whole file and minds case, so the material name MATTE does not count
    // as a match.
    EXPECT_EQ(std::string(written.begin(), written.end()).find("mat"), std::string::npos);
}

}  // namespace
}  // namespace zx
