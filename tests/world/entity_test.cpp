/*
 * Exercises entities and their behaviors the way an editor panel uses them: defaults, names, edits
 * through the property list, cloning, and changing the entity a behavior acts on. Edits go through
 * Property::SetValue where side effects matter, because the setter is what refreshes markers and
 * repoints references. EditedEntity is shared state that says which entity the panel shows; a
 * behavior with an empty target is then taken to act on that entity. Tests that depend on this set
 * it before they edit or clone.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "entity_fixtures.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx::test {
namespace {

PropertyValue ValueOf(PropertiesObject& o, std::string_view id) {
    return PropertiesObjectType::GetProperty(o, id);
}

TEST_F(EntityTest, AFreshEntityHasTheDefaults) {
    Crate crate;
    EXPECT_EQ(crate.tag, 0);
    EXPECT_EQ(Entity::TagToString(crate.tag), "■");
    EXPECT_EQ(crate.health, 100.0f);
    EXPECT_FALSE(crate.xRay);
    // This holds only because no EntityReference to the crate exists yet; making one would give it
    // a GUID.
    EXPECT_TRUE(crate.guid.IsEmpty());
    EXPECT_EQ(crate.sensor, nullptr);
    EXPECT_FALSE(crate.component);

    std::vector<std::string> ids;
    for (const Property& p : crate.Properties()) ids.push_back(p.id);
    // The order matters as well as the set: tests below reach the x-ray property as index 1.
    EXPECT_EQ(ids, (std::vector<std::string>{"tag", "xra", "hea"}));
    EXPECT_EQ(crate.Properties()[1].Label(GUIStringSet()), "X-Ray?");

    Mover mover;
    EXPECT_EQ(mover.condition, EntityBehavior::Condition::BOTH);
    EXPECT_FALSE(mover.targetEntityIsActivator);
    EXPECT_EQ(&mover.ObjectType(), &Mover::objectType);
}

TEST_F(EntityTest, AnEntityIsNamedByItsTagAndType) {
    Crate crate;
    crate.tag = 3;
    EXPECT_EQ(crate.ToString(GUIStringSet()), "★ Wooden crate");
    EXPECT_EQ(crate.ToString(), "★ Crate");
    EXPECT_EQ(Entity::TagToString(7), "♣");
    // Tags run from 0 to 7; one past the end gives an empty string instead of reading beyond the
    // symbols.
    EXPECT_EQ(Entity::TagToString(8), "");
}

TEST_F(EntityTest, SettingXRayRefreshesTheEditor) {
    Crate crate;
    PropertyList props = crate.Properties();
    props[1].SetValue(true);
    // The second call changes nothing, so the editor is refreshed once and not twice.
    props[1].SetValue(true);
    EXPECT_TRUE(crate.xRay);
    EXPECT_EQ(crate.editorUpdates, 1);
}

TEST_F(EntityTest, AnObjectLivesInTheEditorAsLongAsItsMarker) {
    Engine engine;
    Scene scene(engine, "edit");
    Pebble pebble;
    EXPECT_EQ(pebble.highlight, Vec4(0));
    EXPECT_EQ(pebble.ObjectType().DisplayName(GUIStringSet()), "Object");
    EXPECT_FALSE(pebble.AliveInEditor());
    auto& marker = scene.CreateObject("marker").AddComponent<CountingMarker>();
    pebble.marker = &marker;
    EntityReference ref(&pebble);

    pebble.Properties()[1].SetValue(true);  // x-ray
    EXPECT_EQ(marker.updates, 1);
    pebble.SetHighlight({1, 1, 0, 1});
    pebble.SetHighlight({1, 1, 0, 1});
    // One update came from the x-ray change and one from the first highlight; repeating the same
    // highlight adds none.
    EXPECT_EQ(marker.updates, 2);

    EXPECT_EQ(ref.GetEntity(), &pebble);
    // The pebble itself still exists, but its life in the editor is that of the marker, so the
    // reference stops resolving at once.
    marker.Object().Destroy();
    EXPECT_FALSE(pebble.AliveInEditor());
    EXPECT_EQ(ref.GetEntity(), nullptr);
    pebble.SetHighlight({0, 0, 0, 0});  // with no marker left to redraw
    EXPECT_EQ(marker.updates, 2);
}

TEST_F(EntityTest, ACloneCopiesValuesAndPointsReferencesToItselfAtTheClone) {
    Crate source, other;
    source.tag = 5;
    source.health = 40;
    auto watcher = std::make_shared<Watcher>();
    watcher->watched = EntityReference(&source);
    watcher->threshold = 7;
    source.sensor = watcher;
    auto mover = std::make_shared<Mover>();
    mover->toward = Target(&source);  // moves toward its own entity
    mover->other = EntityReference(&other);
    mover->speed = 3;
    mover->condition = EntityBehavior::Condition::OFF;
    source.behaviors.push_back(mover);
    auto follower = std::make_shared<Mover>();
    // Set by id through the property, as the panel would do it; the clone must carry this target
    // over too.
    PropertiesObjectType::SetProperty(*follower, "tar",
                                      EntityBehavior::BehaviorTargetProperty{EntityReference(&other), false});
    source.behaviors.push_back(follower);

    // With an edited entity set, changing a behavior's target can repoint its other references, as
    // RetargetTest shows. Cloning under that condition checks that copying the targets does not
    // disturb the references copied with them.
    EditedEntity::Set(&source);  // the panel's Clone button clones the entity it shows
    std::shared_ptr<Entity> cloneEntity = source.Clone();
    auto clone = std::dynamic_pointer_cast<Crate>(cloneEntity);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->tag, 5);
    EXPECT_EQ(clone->health, 40.0f);
    // A shared GUID would make the two entities indistinguishable to stored references.
    EXPECT_NE(clone->guid, source.guid);
    EXPECT_FALSE(clone->component);

    auto clonedWatcher = std::dynamic_pointer_cast<Watcher>(clone->sensor);
    ASSERT_NE(clonedWatcher, nullptr);
    // The sensor must be a copy of its own; a shared pointer to the same one would let edits of
    // the clone change the source.
    EXPECT_NE(clonedWatcher, watcher);
    EXPECT_EQ(clonedWatcher->watched.GetEntity(), clone.get());
    EXPECT_EQ(clonedWatcher->threshold, 7);

    ASSERT_EQ(clone->behaviors.size(), 2u);
    auto clonedMover = std::dynamic_pointer_cast<Mover>(clone->behaviors[0]);
    ASSERT_NE(clonedMover, nullptr);
    EXPECT_NE(clonedMover, mover);
    EXPECT_EQ(clonedMover->toward.entityRef.GetEntity(), clone.get());
    // Just the references to the source move to the clone; one to a third entity stays as it was.
    EXPECT_EQ(clonedMover->other.GetEntity(), &other);
    EXPECT_EQ(clonedMover->speed, 3.0f);
    EXPECT_EQ(clonedMover->condition, EntityBehavior::Condition::OFF);
    EXPECT_EQ(clone->behaviors[1]->targetEntity.GetEntity(), &other);

    // The source is untouched.
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), &source);
    EXPECT_EQ(watcher->watched.GetEntity(), &source);
}

TEST_F(EntityTest, ACloneOfAnEntityWithoutSensorHasNone) {
    Crate source;
    source.behaviors.push_back(std::make_shared<Mover>());
    auto clone = source.Clone();
    EXPECT_EQ(clone->sensor, nullptr);
    EXPECT_EQ(clone->behaviors.size(), 1u);
}

/// A behavior of entity A, shown in A's panel, whose direction and second entity both point at A.
class RetargetTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        mover->toward = Target(&a);
        mover->other = EntityReference(&a);
        a.behaviors.push_back(mover);
        // From here an empty target means a, which is why the first change of target finds toward
        // and other to be references to the old target.
        EditedEntity::Set(&a);
    }
    // Uses the property instead of writing the field, since the repointing happens when the
    // property is set.
    void SetTarget(Entity* entity, bool activators) {
        PropertyList props = mover->Properties();
        props[0].SetValue(EntityBehavior::BehaviorTargetProperty{EntityReference(entity), activators});
    }

    Crate a, b;
    std::shared_ptr<Mover> mover = std::make_shared<Mover>();
};

TEST_F(RetargetTest, ChangingTheTargetRepointsTheBehaviorsReferences) {
    // The old target is empty and so stands for a; both references to a move to b. The next call
    // goes the other way, from b back to a.
    SetTarget(&b, false);
    EXPECT_EQ(mover->targetEntity.GetEntity(), &b);
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), &b);
    EXPECT_EQ(mover->other.GetEntity(), &b);

    SetTarget(nullptr, false);  // back to its own entity
    EXPECT_EQ(mover->targetEntity.GetEntity(), nullptr);
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), &a);
    EXPECT_EQ(mover->other.GetEntity(), &a);

    SetTarget(nullptr, true);  // the activators: references to the old target point at nothing
    EXPECT_TRUE(mover->targetEntityIsActivator);
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), nullptr);
    // The direction does not stay an entity target with nothing in it but turns into a plain code
    // that gives no direction.
    EXPECT_EQ(mover->toward.direction, Target::NO_DIRECTION);
    EXPECT_EQ(mover->other.GetEntity(), nullptr);
}

TEST_F(RetargetTest, OnlyChangedValuesReachTheirSetters) {
    mover->other = EntityReference(&b);
    SetTarget(&b, false);
    // Writing the field above does not count as a set, so 0 means that the change of target left
    // this property alone, while toward still moved from a to b.
    EXPECT_EQ(mover->otherSets, 0);  // already pointed at the new target
    EXPECT_EQ(mover->speedSets, 0);
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), &b);
}

TEST_F(RetargetTest, OutsideThePanelAnEmptyTargetRepointsNothing) {
    // With no entity in the panel the old empty target names nobody, so references to a are not
    // recognised as references to the old target.
    EditedEntity::Set(nullptr);
    SetTarget(&b, false);
    EXPECT_EQ(mover->targetEntity.GetEntity(), &b);
    EXPECT_EQ(mover->toward.entityRef.GetEntity(), &a);
    EXPECT_EQ(ValueOf(*mover, "oth"), PropertyValue(EntityReference(&a)));
}

}  // namespace
}  // namespace zx::test
