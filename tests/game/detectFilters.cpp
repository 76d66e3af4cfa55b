// The filters of Touch and In Range: what passes and what the editor shows.
#include <gtest/gtest.h>

#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "physicsPlay.h"
#include "ui/texts/GUIStringSet.h"
#include "world/store/Substance.h"

namespace zx::test {
namespace {

using Filter = ActivatedSensor;

TEST(DetectFilters, TagFiltersMatchAndName) {
    Play play;
    Thing a = play.Ball({0, 0, 0}, 0);
    Thing d = play.Ball({2, 0, 0}, 3);
    GUIStringSet english;
    // Each bit admits the tag of its own number: 0b1001 has bits 0 and 3 set and passes both
    // balls, while 0b1000 passes just the one with tag 3.
    struct Case {
        uint8_t bits;
        bool passesTag0, passesTag3;
        std::string text;
    } cases[] = {
        {0xFF, true, true, "Anything"},
        {0, false, false, "Nothing"},
        {0b1001, true, true, "Tags ■★"},
        {0b1000, false, true, "With tag ★"},
    };
    for (const Case& c : cases) {
        Filter::MultipleTagFilter f(c.bits);
        EXPECT_EQ(f.EntityMatches(a.component), c.passesTag0) << c.text;
        EXPECT_EQ(f.EntityMatches(d.component), c.passesTag3) << c.text;
        // The wording depends on how many bits are set: all, none, several or exactly one each
        // have their own form.
        EXPECT_EQ(f.ToString(english), c.text);
        // Null is refused whatever the mask, even by the one that admits all tags.
        EXPECT_FALSE(f.EntityMatches(nullptr));
    }
    Filter::TagFilter three(3);
    EXPECT_TRUE(three.EntityMatches(d.component));
    EXPECT_FALSE(three.EntityMatches(a.component));
    // The same text as for a mask with just bit 3 set, so the editor shows both kinds of filter
    // alike.
    EXPECT_EQ(three.ToString(english), "With tag ★");
}

TEST(DetectFilters, DefaultPassesEveryLiveEntityAndADeadOneFailsEveryFilter) {
    Play play;
    Thing a = play.Ball({0, 0, 0});
    TouchSensor touch;
    // The sensor was never attached to an entity, so the filter must come from its construction.
    ASSERT_TRUE(touch.filter);
    EXPECT_EQ(touch.filter->ToString(GUIStringSet()), "Anything");
    // The stored name joins the outer and the nested class with a plus sign and takes no notice of
    // the alias used in this test.
    EXPECT_EQ(touch.filter->StoredTypeName(), "ActivatedSensor+EntityTypeFilter");
    EXPECT_TRUE(touch.filter->EntityMatches(a.component));
    Filter::EntityFilter only(a.entity.get());
    EXPECT_TRUE(only.EntityMatches(a.component));
    a.component->Die();
    EXPECT_FALSE(touch.filter->EntityMatches(a.component));
    // Being the very entity the filter names doesn't help once it is dead.
    EXPECT_FALSE(only.EntityMatches(a.component));
    EXPECT_EQ(Filter::EntityFilter().ToString(GUIStringSet()), "None");
}

TEST(DetectFilters, ABehaviorTypeFilterFollowsTheBehaviorsCondition) {
    Play play;
    // Builds a ball whose on state the test sets by hand through its switch, with one solid
    // behavior bound to that state.
    auto make = [&](EntityBehavior::Condition condition) {
        Thing t = play.Ball({0, 0, 0});
        t.Sense<SwitchSensor>();
        t.Behave<SolidBehavior>(condition);
        return t;
    };
    Thing on = make(EntityBehavior::Condition::ON), off = make(EntityBehavior::Condition::OFF),
          both = make(EntityBehavior::Condition::BOTH);
    Filter::EntityTypeFilter solid(SolidBehavior::objectType);
    Filter::EntityTypeFilter physics(PhysicsBehavior::objectType);
    play.Frame();
    // The switches start off, so the behavior with condition OFF is the active one, ON is idle and
    // BOTH is active in either state.
    EXPECT_FALSE(solid.EntityMatches(on.component));
    EXPECT_TRUE(solid.EntityMatches(off.component));
    EXPECT_TRUE(solid.EntityMatches(both.component));
    EXPECT_FALSE(physics.EntityMatches(both.component));
    // Turning all three on swaps the first two answers and leaves the third as it was. The frame
    // that follows lets the behaviors take up the new state.
    for (Thing* t : {&on, &off, &both}) t->Switch().Set(true);
    play.Frame();
    EXPECT_TRUE(solid.EntityMatches(on.component));
    EXPECT_FALSE(solid.EntityMatches(off.component));
    EXPECT_TRUE(solid.EntityMatches(both.component));
    EXPECT_EQ(solid.ToString(GUIStringSet()), "Solid");
}

TEST(DetectFilters, ATypeReadBackByAnUnknownNameMatchesEverything) {
    Play play;
    Thing a = play.Ball({0, 0, 0});
    Filter::EntityTypeFilter lost;
    lost.SetStoredName("Teapot");
    EXPECT_TRUE(lost.EntityMatches(a.component));
    // An unknown name falls back to the type that matches anything, so the filter is never left
    // without a type.
    EXPECT_EQ(lost.EntityType()->fullName, "Anything");
    Filter::EntityTypeFilter found;
    found.SetStoredName("Solid");  // a behavior type, found in the catalogue
    // The name was found, and this ball carries no solid behavior.
    EXPECT_FALSE(found.EntityMatches(a.component));
    EXPECT_EQ(found.ToString(GUIStringSet()), "Solid");
    Filter::EntityTypeFilter substance;
    substance.SetStoredName("Substance");
    EXPECT_FALSE(substance.EntityMatches(a.component));
    EXPECT_TRUE(substance.EntityType()->type == ObjectClass::Of<Substance>());
}

}  // namespace
}  // namespace zx::test
