/*
 * Checks how an object's properties become Mp maps and come back, and how materials and textures
 * are stored. Small test classes, a sensor holding a filter and an object holding a texture, stand
 * beside the shared Mover, and the fixture supplies the fake assets, the type list and the reading
 * context. Most tests write an object, look at the entries under "p", then read those or hand-made
 * entries into an object. Problems that reading tolerates gather in one warnings list, while the
 * others must throw. The fixture also swaps the type name lookup of the shared codecs and puts it
 * back after each test.
 */
#include <gtest/gtest.h>

#include "files/FakeAssets.h"
#include "files/MpBuild.h"
#include "files/PropertyMaps.h"
#include "files/ValueXml.h"
#include "world/entity_fixtures.h"

namespace zx {
namespace {

using test::A;

using test::FakeAssets;

/// A sensor whose one property holds any of two filter classes, stored with its type's name.
struct Filter {
    // Makes the class polymorphic, which the dynamic_cast checks below need.
    virtual ~Filter() = default;
    bool operator==(const Filter&) const = default;
};
struct TagFilter : Filter {
    uint8_t tag = 0;
};
struct TypeFilter : Filter {
    // Null in a filter built directly; only XmlContent's Read gives it the Entity type to start
    // from.
    const PropertiesObjectType* type = nullptr;
};
using FilterPtr = std::shared_ptr<Filter>;

class Picky : public Sensor {
public:
    static const PropertiesObjectType objectType;
    // The class held here decides how an entry without a type name is read, so a new Picky takes
    // such an entry as a TypeFilter.
    FilterPtr filter = std::make_shared<TypeFilter>();
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    // With the closing true, a written entry has a third element, the registered name of the
    // value's class.
    PropertyList Properties() override { return {Field("fil", {}, &Picky::filter, PropertyGUIs::Filter, true)}; }
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<Component>(); }
};
const PropertiesObjectType Picky::objectType("Picky", ObjectClass::Of<Picky>());

}  // namespace

// Both specialisations must stand in zx itself, where the template lives, so the unnamed namespace
// is closed before them and opened again after.
template <>
struct XmlContent<TagFilter> {
    static void Write(const TagFilter& f, XmlElement& e) { WriteMember(e, "tag", f.tag); }
    static std::shared_ptr<TagFilter> Read(const XmlElement& e) {
        auto f = std::make_shared<TagFilter>();
        ReadMember(e, "tag", f->tag);
        return f;
    }
};
template <>
struct XmlContent<TypeFilter> {
    static void Write(const TypeFilter& f, XmlElement& e) { WriteMember(e, "_entityType", f.type); }
    static std::shared_ptr<TypeFilter> Read(const XmlElement& e) {
        auto f = std::make_shared<TypeFilter>();
        // Set before the two reads, because a member that is absent leaves the value as it is: an
        // empty TypeFilter element ends up with the Entity type.
        f->type = &Entity::objectType;
        ReadMember(e, "entityType", f->type);
        // Read second, so this name wins if an element has both. It is also the only one that
        // Write produces.
        ReadMember(e, "_entityType", f->type);
        return f;
    }
};

namespace {

class PropertyMaps : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Runs before each test and is not undone in TearDown, so registering the same names again
        // has to be accepted.
        ValueCodecs::Get().RegisterExplicit<Filter, TagFilter>("Sensor+TagFilter", "TagFilter");
        ValueCodecs::Get().RegisterExplicit<Filter, TypeFilter>("Sensor+TypeFilter", "TypeFilter");
        // Must be taken before the next line replaces the lookup, or TearDown would put the
        // fixture's own one back.
        savedNames = ValueCodecs::Get().typeNames;
        // Captures the fixture, so it must not stay in the shared codecs after the test ends. It
        // looks into types only when called, which is why the list may be filled on the line
        // after.
        ValueCodecs::Get().typeNames = [this](std::string_view n) { return types.FindAny(n); };
        types.objects = {&test::Crate::objectType};
    }
    void TearDown() override {
        ValueCodecs::Get().typeNames = savedNames;
        EntityTest::TearDown();
    }
    // Puts the entries under "p" as a written map would have them, without a class name. Warnings
    // add up over several calls within a test.
    MpValue Read(PropertiesObject& obj, MpArray entries) {
        MpValue map = MpMap{};
        map.Set("p", std::move(entries));
        ReadPropertiesObject(map, obj, context, true, warnings);
        return map;
    }

    FakeAssets assets;
    WorldTypes types;
    // Built from assets and types, so it has to be declared after them.
    WorldFileContext context{assets, types, "1.0"};
    std::vector<std::string> warnings;
    TypeNameLookup savedNames;
};

TEST_F(PropertyMaps, WritesEveryPropertyInListOrderAndReadsItBack) {
    test::Mover mover;
    mover.speed = 3;
    mover.condition = EntityBehavior::Condition::ON;
    MpValue map = WritePropertiesObject(mover, true, context);
    EXPECT_EQ(map.Find("n")->AsString(), "Mover");
    // A reference into map, which must therefore outlive it.
    const MpArray& p = map.Find("p")->AsArray();
    ASSERT_EQ(p.size(), 5u);
    std::vector<std::string> ids;
    for (const MpValue& e : p) ids.push_back(e.AsArray()[0].AsString());
    EXPECT_EQ(ids, (std::vector<std::string>{"tar", "con", "vel", "dir", "oth"}));
    EXPECT_EQ(p[1].AsArray()[1].AsString(), "<Condition>ON</Condition>");
    EXPECT_EQ(p[2].AsArray()[1].AsString(), "<float>3</float>");
    // An id and a value only: a property of a fixed type carries no type name.
    EXPECT_EQ(p[2].AsArray().size(), 2u);
    EXPECT_EQ(WritePropertiesObject(mover, false, context).Find("n"), nullptr);

    test::Mover copy;
    ReadPropertiesObject(map, copy, context, true, warnings);
    EXPECT_EQ(copy.speed, 3);
    EXPECT_EQ(copy.condition, EntityBehavior::Condition::ON);
    EXPECT_EQ(copy.toward, mover.toward);
    EXPECT_TRUE(warnings.empty());
}

// An unknown id costs one warning and reading goes on with the entries after it. The deprecated
// "old" still fills oldScale but is not written again.
TEST_F(PropertyMaps, UnknownIdsWarnDeprecatedOnesReadAndWrongTypesFail) {
    test::Mover mover;
    Read(mover, {A("zzz", "<float>1</float>"), A("old", "<float>4</float>"), A("vel", "<float>2</float>")});
    EXPECT_EQ(warnings, std::vector<std::string>{"Unrecognized property: zzz"});
    EXPECT_EQ(mover.oldScale, 4);
    EXPECT_EQ(mover.speed, 2);
    MpValue written = WritePropertiesObject(mover, false, context);
    for (const auto& s : written.Find("p")->AsArray()) EXPECT_NE(s.AsArray()[0].AsString(), "old");

    // In order: an element of another type, a value that is no text, no value at all, a registered
    // class that does not fit a float, a name nobody registered, and an id that is no string.
    const std::vector<MpArray> bad = {
        {"vel", "<int>3</int>"},
        {"vel", 3},
        {"vel"},
        {"vel", "<float>1</float>", "Sensor+TagFilter"},
        {"vel", "<float>1</float>", "NoSuchType"},
        {7, "<float>1</float>"},
    };
    for (const MpArray& entry : bad) {
        test::Mover m;
        // The packed size printed on failure helps to tell which entry was accepted.
        EXPECT_ANY_THROW(Read(m, {MpValue(entry)})) << PackMessage(entry).size();
    }
}

TEST_F(PropertyMaps, ExplicitTypesWriteTheirNameAndReadWhateverTheDefault) {
    Picky picky;
    auto tag = std::make_shared<TagFilter>();
    tag->tag = 2;
    picky.filter = tag;
    MpValue written = WritePropertiesObject(picky, true, context);
    const MpArray& entry = written.Find("p")->AsArray()[0].AsArray();
    EXPECT_EQ(entry[1].AsString(), "<TagFilter xmlns=\"\"><tag>2</tag></TagFilter>");
    // The third element is the full registered name, while the XML element uses the short one.
    EXPECT_EQ(entry[2].AsString(), "Sensor+TagFilter");

    Picky back;
    // back starts with a TypeFilter, so finding a TagFilter afterwards shows that the stored name
    // chose the class.
    Read(back, {MpValue(entry)});
    auto* read = dynamic_cast<TagFilter*>(back.filter.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tag, 2);

    // A type filter writes its type by name; either member name reads, and a missing one is
    // "Anything".
    Picky typed;
    Read(typed, {A("fil", "<TypeFilter><entityType><fullName>Crate</fullName></entityType></TypeFilter>",
                   "Sensor+TypeFilter")});
    EXPECT_EQ(dynamic_cast<TypeFilter&>(*typed.filter).type, &test::Crate::objectType);
    EXPECT_EQ(WritePropertiesObject(typed, false, context).Find("p")->AsArray()[0].AsArray()[1].AsString(),
              "<TypeFilter xmlns=\"\"><_entityType><fullName>Crate</fullName></_entityType></TypeFilter>");
    // typed still holds Crate from the read above. Getting Entity shows that a new filter is built
    // and nothing is carried over from the old one.
    Read(typed, {A("fil", "<TypeFilter />", "Sensor+TypeFilter")});
    EXPECT_EQ(dynamic_cast<TypeFilter&>(*typed.filter).type, &Entity::objectType);

    // Without a type name the value reads as the class the property holds now.
    Read(typed, {A("fil", "<TypeFilter><_entityType><fullName>Crate</fullName></_entityType></TypeFilter>")});
    EXPECT_EQ(dynamic_cast<TypeFilter&>(*typed.filter).type, &test::Crate::objectType);
    // With no type name the held TypeFilter sets the expected element, so a TagFilter element is
    // refused.
    EXPECT_ANY_THROW(Read(typed, {A("fil", "<TagFilter><tag>1</tag></TagFilter>")}));
}

TEST_F(PropertyMaps, MaterialMapsNameColourAndStyle) {
    auto matte = assets.Pack("MATTE");
    EXPECT_EQ(WriteMaterial(*assets.Pack("GLASS"), assets), MpValue(MpMap{{"n", "GLASS"}}));
    EXPECT_EQ(WriteMaterial(*matte, assets), MpValue(MpMap{{"n", "MATTE"}, {"c", A(1.0f, 1.0f, 1.0f)}, {"s", "TINT"}}));
    auto custom = assets.Loose("Custom:MATTE:1234", "_Color");
    EXPECT_EQ(WriteMaterial(*custom, assets), MpValue(MpMap{{"n", "Custom:MATTE:1234"}}));
    FakeAssets::Of(matte).color = Color(1, 1, 1, 0.5f);
    // Alpha is stored only when the colour is not opaque: four numbers at 0.5, three at 1.
    EXPECT_EQ(WriteMaterial(*matte, assets).Find("c")->AsArray().size(), 4u);
    // The fake pack material is shared, and the reads below compare against its own opaque white.
    FakeAssets::Of(matte).color = Color(1, 1, 1, 1);

    auto read = [&](MpMap map, bool overlay = false) {
        return ReadMaterial(MpValue(std::move(map)), overlay, nullptr, context, true, warnings);
    };
    // The pack's own colour shares the pack material; another colour or PAINT makes a copy.
    EXPECT_EQ(read({{"n", "MATTE"}, {"c", A(1, 1, 1)}, {"s", "TINT"}}), matte);
    auto tinted = read({{"n", "MATTE"}, {"c", A(0.5f, 1, 1)}, {"s", "TINT"}});
    EXPECT_NE(tinted, matte);
    EXPECT_EQ(FakeAssets::Of(tinted).name, "MATTE");
    EXPECT_EQ(FakeAssets::Of(tinted).color, Color(0.5f, 1, 1, 1));
    // Tinting must colour the copy alone, or everything else using MATTE would change too.
    EXPECT_EQ(FakeAssets::Of(matte).color, Color(1, 1, 1, 1));
    auto painted = read({{"n", "MATTE"}, {"c", A(1, 1, 1)}, {"s", "PAINT"}});
    EXPECT_EQ(FakeAssets::Of(painted).style, ColorStyle::PAINT);
    // An unknown style counts as no change and gives no warning.
    EXPECT_EQ(read({{"n", "MATTE"}, {"c", A(1, 1, 1)}, {"s", "ODD"}}), matte);
    EXPECT_TRUE(warnings.empty());

    // The older form: a see-through colour or the overlay table marks an overlay name.
    EXPECT_EQ(FakeAssets::Of(read({{"m", "DOTS"}, {"c", A(1, 1, 1, 0.5f)}})).name, "DOTS_overlay");
    EXPECT_EQ(read({{"m", "MATTE"}}), matte);
    // The half-transparent colour turns the name into NOPE_overlay before the lookup, so the
    // warning names that and the overlay form of the missing material comes back.
    EXPECT_EQ(read({{"m", "NOPE"}, {"c", A(1, 1, 1, 0.5f)}}), assets.MissingMaterial(true));
    EXPECT_EQ(read({{"n", "NOPE"}}), assets.MissingMaterial(false));
    // With neither "n" nor "m" there is no name to judge by, so the overlay argument picks the
    // missing material.
    EXPECT_EQ(read({{"x", 1}}, true), assets.MissingMaterial(true));
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unrecognized material: NOPE_overlay", "Unrecognized material: NOPE",
                                                  "Error reading material"}));
    EXPECT_EQ(assets.MissingMaterial(false), assets.MissingMaterial(false));
    EXPECT_NE(assets.MissingMaterial(false), assets.Pack("MISSING"));
    // A value of the wrong type throws, unlike an unknown name, which only warns.
    EXPECT_THROW(read({{"n", 5}}), MpTypeError);
    EXPECT_ANY_THROW(read({{"n", "MATTE"}, {"c", A(1, 1)}}));
}

}  // namespace
}  // namespace zx

#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture.h"

namespace zx {
namespace {

class Picture : public PropertiesObject {
public:
    static const PropertiesObjectType objectType;
    std::shared_ptr<render::Texture> texture = std::make_shared<render::Texture>(1, 1);
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override { return {Field("tex", {}, &Picture::texture, PropertyGUIs::Texture)}; }
};
const PropertiesObjectType Picture::objectType("Picture", ObjectClass::Of<Picture>());

TEST_F(PropertyMaps, TexturesArePngAndAnUnreadablePictureIsAWarning) {
    Picture picture;
    // Differs in size from the 1 by 1 texture a Picture starts with, so the comparison after
    // reading cannot pass by chance.
    Image image(3, 2, {10, 20, 30, 255});
    picture.texture->SetPixels(image);
    MpValue map = WritePropertiesObject(picture, false, context);
    const MpArray& entry = map.Find("p")->AsArray()[0].AsArray();
    EXPECT_EQ(SniffImageFormat(entry[1].AsBinary()), ImageFormat::Png);

    Picture back;
    ReadPropertiesObject(map, back, context, true, warnings);
    EXPECT_EQ(back.texture->Pixels(), image);
    EXPECT_TRUE(warnings.empty());

    // A picture claiming more than 8192 pixels a side is refused from its header alone.
    MpBytes huge = EncodePng(Image(1, 1));
    // The width is big-endian in bytes 16 to 19. The first two are already 0 for a width of 1, so
    // these give 0x4000.
    huge[18] = 0x40, huge[19] = 0x00;  // IHDR width 16384
    // The header's CRC-32 is worked out again so that the picture is refused for its size and not
    // for a wrong checksum.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 12; i < 29; i++) {  // the chunk's type and data
        crc ^= huge[i];
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied only then.
        for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc ^= 0xFFFFFFFF;
    // Stored high byte first: k = 0 shifts by 24 into byte 29, k = 3 by 0 into byte 32.
    for (int k = 0; k < 4; k++) huge[29 + size_t(k)] = uint8_t(crc >> (24 - 8 * k));
    for (const MpBytes& bad : {MpBytes{1, 2, 3}, huge}) {
        Picture p;
        warnings.clear();
        Read(p, {A("tex", bad)});
        EXPECT_EQ(warnings, std::vector<std::string>{"Error reading texture data"});
        // Neither the starting width of 1 nor the claimed 16384: an unreadable picture still
        // replaces the texture, with one 2 pixels wide.
        EXPECT_EQ(p.texture->Width(), 2);
    }
}

}  // namespace
}  // namespace zx
