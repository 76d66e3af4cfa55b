/*
 * Runs a table of value pairs through PropertyValue's equality, then checks the type information
 * that an enumeration value carries. Two values are equal only if they hold the same type and that
 * type's own comparison agrees, so numbers are not converted. Shared objects compare by pointer,
 * and entity references by the entity they resolve to.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entity_fixtures.h"
#include "world/properties/PropertyValue.h"

namespace zx::test {
namespace {

// Has field equality of its own, so the table can show that shared pointers to it are still
// compared by identity.
struct Blob {
    int bytes = 0;
    bool operator==(const Blob&) const = default;
};

struct EqualityCase {
    const char* what;
    PropertyValue a, b;
    bool equal;
};

TEST_F(EntityTest, PropertyValuesCompareByTheirTypesOwnEquality) {
    Crate crate, other;
    auto blob = std::make_shared<Blob>(Blob{7});
    auto twin = std::make_shared<Blob>(Blob{7});
    EntityReference byHandle(&crate);
    // From here a reference built from the GUID alone resolves to crate; the GUID cases below
    // depend on it.
    EntityReference::AddExistingEntityId(crate, crate.guid);
    Target targetByGuid;
    targetByGuid.entityRef = EntityReference(crate.guid);

    const std::vector<EqualityCase> cases = {
        {"same float", 1.5f, 1.5f, true},
        {"other float", 1.5f, 2.0f, false},
        {"float and int", 1.0f, 1, false},
        {"texts", "abc", std::string("abc"), true},
        {"pair field by field", std::pair(1.0f, 5.0f), std::pair(1.0f, 5.0f), true},
        {"pair differs in one field", std::pair(1.0f, 5.0f), std::pair(1.0f, 6.0f), false},
        {"enumeration", EntityBehavior::Condition::ON, EntityBehavior::Condition::ON, true},
        {"other enumeration value", EntityBehavior::Condition::ON, EntityBehavior::Condition::OFF, false},
        {"same direction", Target(Target::UP), Target(Target::UP), true},
        {"world and local direction", Target(Target::UP), Target(Target::UP | Target::LOCAL_BIT), false},
        {"shared object compared by identity", blob, blob, true},
        {"equal contents, other object", blob, twin, false},
        {"reference by handle and by GUID", byHandle, EntityReference(crate.guid), true},
        {"references to other entities", byHandle, EntityReference(&other), false},
        {"target entity by handle and by GUID", Target(&crate), targetByGuid, true},
        {"none and none", PropertyValue(), PropertyValue(), true},
        {"none and a value", PropertyValue(), 0.0f, false},
    };
    // Both orders are compared, so an equality that depends on which value is on the left would
    // show up.
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (reversed)";
    }
}

TEST(PropertyValue, EnumerationsCarryTheirStoredNames) {
    PropertyValue v = EntityBehavior::Condition::OFF;
    const PropertyEnumInfo* info = v.Type().Enumeration();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::vector<std::string_view>(info->names.begin(), info->names.end()),
              (std::vector<std::string_view>{"ON", "OFF", "BOTH"}));
    // index and make are inverse: OFF is at position 1 of the names, and position 2 makes BOTH.
    EXPECT_EQ(info->index(v), 1);
    EXPECT_EQ(info->make(2), PropertyValue(EntityBehavior::Condition::BOTH));
    // A reader decodes a stored value into the type the getter returns now.
    EXPECT_TRUE(info->make(0).Type() == v.Type());

    EXPECT_EQ(PropertyValue(1.0f).Type().Enumeration(), nullptr);
    // TryGet gives null for another type instead of converting 1.0 to 1.
    EXPECT_EQ(PropertyValue(1.0f).TryGet<int>(), nullptr);
}

}  // namespace
}  // namespace zx::test
