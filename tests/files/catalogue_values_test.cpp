/*
 * Checks how the game's own value types are stored, first one value at a time as XML and then as
 * whole property maps. The value tests look up a codec in ValueCodecs and compare exact text, so a
 * change in the stored form fails them. The last test writes an object of each catalogue type that
 * can be created, reads the map into a second object and writes that again. It relies on the
 * WorldTest fixture for the fake pack's context and for the captured log.
 */
#include <gtest/gtest.h>

#include "files/FakeAssets.h"
#include "files/PropertyMaps.h"
#include "files/ValueXml.h"
#include "files/WorldFixture.h"
#include "game/sensors/InputThresholdSensor.h"

namespace zx {
namespace {

TEST(CatalogueValues, ThresholdInputsAreAnArrayOfInputs) {
    InputThresholdSensor::Inputs none;
    EXPECT_EQ(WriteValueXml(none), "<ArrayOfInput xmlns=\"\" />");
    InputThresholdSensor::Inputs two(2);
    // Only the second input changes, so the text shows both values of the flag and the order of
    // the list.
    two[1].negative = true;
    std::string text = WriteValueXml(two);
    EXPECT_EQ(text,
              "<ArrayOfInput xmlns=\"\"><Input><entityRef><guid>00000000-0000-0000-0000-000000000000</guid></entityRef>"
              "<negative>false</negative></Input><Input><entityRef><guid>00000000-0000-0000-0000-000000000000</guid>"
              "</entityRef><negative>true</negative></Input></ArrayOfInput>");
    PropertyValue back = ReadValueXml(*ValueCodecs::Get().ForValue(two), text);
    EXPECT_TRUE(back == PropertyValue(two));
}

TEST(CatalogueValues, FiltersStoreTheirTypeNameAndCheckTheirTags) {
    const ValueCodecs& codecs = ValueCodecs::Get();
    // The plus sign joins the outer type's name to that of the type nested in it.
    const ValueCodec* tag = codecs.ForFullName("ActivatedSensor+TagFilter");
    const ValueCodec* type = codecs.ForFullName("ActivatedSensor+EntityTypeFilter");
    ASSERT_TRUE(tag && type && codecs.ForFullName("ActivatedSensor+EntityFilter") &&
                codecs.ForFullName("ActivatedSensor+MultipleTagFilter"));
    EXPECT_EQ(WriteValueXml(ReadValueXml(*tag, "<TagFilter><tag>7</tag></TagFilter>")),
              "<TagFilter xmlns=\"\"><tag>7</tag></TagFilter>");
    // Tag 7 passes above and 8 throws, which pins the upper end of the range from both sides.
    EXPECT_THROW(ReadValueXml(*tag, "<TagFilter><tag>8</tag></TagFilter>"), ValueFormatError);
    // A type filter without its type passes anything.
    EXPECT_EQ(
        WriteValueXml(ReadValueXml(*type, "<EntityTypeFilter />")),
        "<EntityTypeFilter xmlns=\"\"><_entityType><fullName>Anything</fullName></_entityType></EntityTypeFilter>");
}

class CatalogueTypes : public test::WorldTest {};

TEST_F(CatalogueTypes, EveryPropertyOfEveryTypeIsStoredAndReadsBack) {
    // The fixture's own types hold just a few test types; this local catalogue supplies the full
    // list to walk through.
    WorldTypes catalogue = WorldTypes::FromCatalogue();
    std::vector<const PropertiesObjectType*> all = catalogue.objects;
    all.insert(all.end(), catalogue.sensors.begin(), catalogue.sensors.end());
    all.insert(all.end(), catalogue.behaviors.begin(), catalogue.behaviors.end());
    ASSERT_FALSE(catalogue.behaviors.empty());
    for (const PropertiesObjectType* type : all) {
        std::shared_ptr<PropertiesObject> obj = type->Create();
        // Some entries, such as the sensor type "None", make no object and have nothing to store.
        if (!obj) continue;
        // Lines left from the type before would otherwise be reported under this type's name.
        log.lines.clear();
        MpValue map = WritePropertiesObject(*obj, true, context);
        for (const std::string& line : log.lines)
            EXPECT_EQ(line.find("can't be serialized"), std::string::npos) << type->fullName << ": " << line;
        std::shared_ptr<PropertiesObject> back = type->Create();
        std::vector<std::string> w;
        ReadPropertiesObject(map, *back, context, true, w);
        EXPECT_TRUE(w.empty()) << type->fullName;
        MpValue again = WritePropertiesObject(*back, true, context);
        // Comparing packed bytes covers all stored values at once, with no need for each type to
        // have its own equality.
        EXPECT_EQ(PackMessage(again), PackMessage(map)) << type->fullName;
    }
}

}  // namespace
}  // namespace zx
