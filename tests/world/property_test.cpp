/*
 * Checks how properties read, write and describe themselves on the fixture's Mover, Crate and
 * Marker entities. A property list is taken from an object, and its properties then go through
 * getters and setters, with counters such as speedSets showing whether a setter ran.
 * Property::SetValue compares with the current value first, whereas
 * PropertiesObjectType::SetProperty looks the id up and goes straight to the setter. The later
 * tests cover the type descriptors, which create objects and supply names, and the combinable
 * rules that accept or refuse an entity.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "entity_fixtures.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx::test {
namespace {

// Returns a reference into the list, so the list has to outlive it. An unknown id throws, which
// fails the test at once.
const Property& Find(const PropertyList& list, std::string_view id) {
    for (const Property& p : list)
        if (p.id == id) return p;
    throw std::runtime_error("no property " + std::string(id));
}

std::vector<std::string> Ids(const PropertyList& list) {
    std::vector<std::string> ids;
    for (const Property& p : list) ids.push_back(p.id);
    return ids;
}

TEST_F(EntityTest, SetValueCallsTheSetterOnlyOnAChange) {
    Mover mover;
    PropertyList props = mover.Properties();
    const Property& speed = Find(props, "vel");

    speed.SetValue(1.0f);  // the default
    EXPECT_EQ(mover.speedSets, 0);
    speed.SetValue(2.0f);
    speed.SetValue(2.0f);
    EXPECT_EQ(mover.speedSets, 1);
    EXPECT_EQ(speed.Value(), PropertyValue(2.0f));

    // A new reference that resolves to the same entity is no change either.
    Crate crate;
    mover.other = EntityReference(&crate);
    // Registers the crate under its GUID, so a reference holding only the GUID resolves to it. The
    // field was assigned directly above, not through the property, so otherSets is still 0.
    EntityReference::AddExistingEntityId(crate, crate.guid);
    const Property& other = Find(props, "oth");
    other.SetValue(EntityReference(crate.guid));
    EXPECT_EQ(mover.otherSets, 0);
    other.SetValue(EntityReference());
    EXPECT_EQ(mover.otherSets, 1);
}

TEST(Property, AValueOverNoneIsAChange) {
    int sets = 0;
    Property p;
    p.getter = [] { return PropertyValue(); };
    p.setter = [&](const PropertyValue&) { sets++; };
    p.SetValue(PropertyValue());
    p.SetValue(3.0f);
    // With no current value there is nothing to compare against, so even writing none over none
    // reaches the setter: two calls, two sets.
    EXPECT_EQ(sets, 2);
}

TEST_F(EntityTest, ListsThatOutliveTheirObjectReadNoneAndWriteNothing) {
    PropertyList props;
    {
        Mover mover;
        props = mover.Properties();
    }
    // The mover is gone here, but the list still holds its properties, so the getter has to yield
    // none instead of reading the dead object.
    EXPECT_TRUE(Find(props, "vel").Value().IsNone());
    Find(props, "vel").SetValue(5.0f);  // must not touch freed memory
}

TEST_F(EntityTest, ASetterIgnoresAValueOfAnotherType) {
    Mover mover;
    LogSink old = SetLogSink([](LogLevel, std::string_view) {});
    // True says only that the id was found; the speed stays 1 because the int is dropped.
    EXPECT_TRUE(PropertiesObjectType::SetProperty(mover, "vel", 5));  // an int, not a float
    SetLogSink(old);
    EXPECT_EQ(mover.speed, 1.0f);
    EXPECT_EQ(mover.speedSets, 0);
}

TEST_F(EntityTest, GetAndSetPropertyFindOnlyCurrentIds) {
    Mover mover;
    EXPECT_EQ(PropertiesObjectType::GetProperty(mover, "vel"), PropertyValue(1.0f));
    EXPECT_TRUE(PropertiesObjectType::GetProperty(mover, "xyz").IsNone());
    EXPECT_TRUE(PropertiesObjectType::GetProperty(mover, "old").IsNone());

    // SetProperty skips the equality test: even the current value reaches the setter.
    EXPECT_TRUE(PropertiesObjectType::SetProperty(mover, "vel", 1.0f));
    EXPECT_EQ(mover.speedSets, 1);

    // False means that no current property has the id. The deprecated "old" counts as unknown
    // here, so oldScale keeps its 0.
    EXPECT_FALSE(PropertiesObjectType::SetProperty(mover, "old", 2.0f));
    EXPECT_FALSE(PropertiesObjectType::SetProperty(mover, "xyz", 2.0f));
    EXPECT_EQ(mover.oldScale, 0.0f);
    EXPECT_EQ(Ids(mover.DeprecatedProperties()), std::vector<std::string>{"old"});
}

TEST_F(EntityTest, ABehaviorListStartsWithTargetAndCondition) {
    Mover mover;
    EXPECT_EQ(Ids(mover.Properties()), (std::vector<std::string>{"tar", "con", "vel", "dir", "oth"}));
}

TEST_F(EntityTest, TheConditionEditorFollowsTheTarget) {
    Mover mover;
    PropertyList props = mover.Properties();
    const Property& condition = Find(props, "con");
    // The editor is chosen when Resolve is called, from the mover's state at that moment, so the
    // same list gives another answer once the flag changes.
    EXPECT_EQ(condition.gui.Resolve(condition).kind, PropertyGUIKind::BehaviorCondition);
    mover.targetEntityIsActivator = true;
    EXPECT_EQ(condition.gui.Resolve(condition).kind, PropertyGUIKind::ActivatorBehaviorCondition);
    // Editors that take no choice resolve to themselves.
    const Property& speed = Find(props, "vel");
    EXPECT_EQ(speed.gui.Resolve(speed).kind, PropertyGUIKind::Float);
}

TEST_F(EntityTest, ReplacingAnEntityTouchesOnlyTopLevelReferencesToIt) {
    Crate a, b;
    EntityReference toA(&a), toB(&b);
    auto replace = [&](const PropertyValue& v, const Entity* find) {
        return PropertiesObjectType::PropertyValueReplaceEntity(v, find, &b);
    };

    EXPECT_EQ(replace(toA, &a).Get<EntityReference>().GetEntity(), &b);
    EXPECT_EQ(replace(Target(&a), &a).Get<Target>(), Target(&b));
    EXPECT_EQ(replace(Target(&a), &a).Get<Target>().direction, Target::NO_DIRECTION);
    EXPECT_EQ(replace(toB, &a).Get<EntityReference>().GetEntity(), &b);
    EXPECT_EQ(replace(Target(Target::UP), &a).Get<Target>(), Target(Target::UP));
    // A record that holds a reference is not searched.
    auto tar = EntityBehavior::BehaviorTargetProperty{toA, false};
    EXPECT_EQ(replace(tar, &a).Get<EntityBehavior::BehaviorTargetProperty>().targetEntity.GetEntity(), &a);

    // Nothing to find: the value comes back as it is, even a reference to nothing.
    EntityReference unknown(Guid::New(guids));
    // Nothing is registered under this fresh GUID, so the reference resolves to no entity. A plain
    // comparison with the null find would count that as a match and lose the GUID.
    EXPECT_EQ(replace(unknown, nullptr).Get<EntityReference>().GetGuid(), unknown.GetGuid());
}

// Replaces one string and inherits the rest, so a test can tell a name looked up in the string set
// from a name stored in the type.
struct Translated : GUIStringSet {
    std::string_view NoneName() const override { return "Nenhum"; }
};

TEST(PropertiesObjectType, DescriptorsMakeObjectsAndNameThemselves) {
    EXPECT_EQ(PropertiesObjectType::NONE.Create(), nullptr);
    EXPECT_EQ(PropertiesObjectType::NONE.DisplayName(Translated()), "Nenhum");
    EXPECT_EQ(PropertiesObjectType::NONE.iconName, "cancel");

    // An abstract class makes nothing; a concrete one makes its default object.
    EXPECT_EQ(Entity::objectType.Create(), nullptr);
    auto mover = Mover::objectType.CreateAs<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 1.0f);

    // Without a display name of its own a type shows its stored name in every language.
    EXPECT_EQ(Marker::objectType.DisplayName(GUIStringSet()), "Marker");
    EXPECT_EQ(Marker::objectType.DisplayName(Translated()), "Marker");
    EXPECT_EQ(Marker::objectType.Description(Translated()), "");
}

TEST(PropertiesObjectType, ACopyMakesItsObjectsThroughItsOwnConstructor) {
    BehaviorType fast("Mover", ObjectClass::Of<Mover>());
    fast.iconName = "rocket";
    fast.rule = [](const Entity&) { return false; };
    // Takes name, icon and class from the original but brings its own factory. Speed 9 instead of
    // the default 1 shows which factory made the object.
    PropertiesObjectType copy(fast, [] {
        auto m = std::make_shared<Mover>();
        m->speed = 9;
        return m;
    });
    EXPECT_EQ(copy.fullName, "Mover");
    EXPECT_EQ(copy.iconName, "rocket");
    EXPECT_TRUE(copy.type == ObjectClass::Of<Mover>());
    EXPECT_EQ(copy.CreateAs<Mover>()->speed, 9.0f);
}

TEST(BehaviorType, RulesCombine) {
    Crate crate;
    Marker marker;
    EntityRule dynamic = BehaviorType::BaseTypeRule(ObjectClass::Of<DynamicEntity>());
    EntityRule notCrate = BehaviorType::NotBaseTypeRule(ObjectClass::Of<Crate>());
    EXPECT_TRUE(BehaviorType::DefaultRule(marker));
    EXPECT_TRUE(dynamic(crate));
    EXPECT_FALSE(dynamic(marker));
    EXPECT_FALSE(notCrate(crate));
    EXPECT_TRUE(notCrate(marker));

    int asked = 0;
    EntityRule counted = [&](const Entity&) { return ++asked, true; };
    EntityRule both = BehaviorType::AndRule(dynamic, counted);
    EXPECT_FALSE(both(marker));
    // The first rule already refused the marker, so the second was not asked.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(both(crate));
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace zx::test
