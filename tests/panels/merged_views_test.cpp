// The panel's views of one entity and of many: what the headers say, how values that differ are
// shown and written, and that writes go through to every selected entity.
#include <gtest/gtest.h>

#include "editor/selection/Properties.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "panels/properties/StoredPropertiesObject.h"
#include "propertiesStage.h"

namespace zx::testing {
namespace {

// Tapping "different" settles the values on that of the first entity selected: with 50 and 100 in
// this order, both become 50.
TEST(MergedViews, TwoBallsOfDifferentHealthShowDifferentAndTappingItGivesBothTheFirstOnes) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    a->health = 50, b->health = 100;
    stage.Select({a, b});
    EXPECT_TRUE(stage.ShowsText("Ball (2):"));
    EXPECT_FALSE(stage.Shows("Clone")) << "a multiple selection has no Clone";
    EXPECT_TRUE(stage.Shows("Delete"));
    ASSERT_TRUE(stage.Shows("different"));

    // Cleared after the selection, so that the flag can only be raised by the tap that follows.
    stage.editor->unsavedChanges = false;
    stage.TapControl("different");

    EXPECT_EQ(a->health, 50);
    EXPECT_EQ(b->health, 50);
    EXPECT_TRUE(stage.editor->unsavedChanges);
    EXPECT_FALSE(stage.Shows("different"));
    EXPECT_TRUE(stage.ShowsText("50")) << "the normal number field, with the common value";
}

TEST(MergedViews, TypingIntoAMergedFieldWritesEveryEntity) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    stage.Select({a, b});
    // The field is found by its label and its present text. Both balls have the default health of
    // 100, so the merged view shows a normal number field and not "different".
    stage.FocusNumber("Health", "100");
    stage.Type("75");
    EXPECT_EQ(a->health, 75);
    EXPECT_EQ(b->health, 75);
}

TEST(MergedViews, HeadersNameTheTypeTheCountAndWhatIsMissing) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0}), other = stage.Put({2, 0, 0});
    auto substance = stage.Block({5, 0, 0});

    stage.Select({ball});
    EXPECT_TRUE(stage.ShowsText("Ball:"));
    EXPECT_TRUE(stage.Shows("Clone"));
    EXPECT_TRUE(stage.ShowsText("No Sensor"));

    // Entities of different types have no common property list, so Health is not offered even
    // though the ball has it. The count still covers both.
    stage.Select({ball, substance});
    EXPECT_TRUE(stage.ShowsText("(different) (2)")) << "no properties: no colon";
    EXPECT_FALSE(stage.ShowsText("Health"));
    EXPECT_TRUE(stage.Shows("Delete"));

    // Only `other` gets a sensor. Having none is treated as a difference in type, not passed over
    // in favour of the sensor that exists.
    other->sensor = std::make_shared<TouchSensor>();
    stage.Select({ball, other});
    EXPECT_TRUE(stage.ShowsText("(different) Sensor")) << "only one of them has a sensor";
}

TEST(MergedViews, BehaviorsArePairedByPositionUpToTheSmallestCount) {
    PropertiesStage stage;
    std::vector<std::shared_ptr<Entity>> balls;
    // With 2, 3 and 2 behaviors the smallest count is 2, so two merged editors appear. The third
    // behavior of the second ball has no partner and is only hinted at by the note.
    for (int n : {2, 3, 2}) {
        // The list's size before the ball is added gives its place: x is 0, 2 and 4, so the balls
        // don't share a position.
        auto ball = stage.Put({float(balls.size()) * 2, 0, 0});
        for (int i = 0; i < n; i++) ball->behaviors.push_back(std::make_shared<SpinBehavior>());
        balls.push_back(ball);
    }
    stage.Select(balls);
    EXPECT_EQ(stage.panel->editBehaviors.size(), 2u);
    EXPECT_TRUE(stage.ShowsText("(other behaviors...)"));
    EXPECT_EQ(stage.TextRects("Spin Behavior:").size(), 2u);
}

// Whether merged values count as the same depends on their type: targets are equal if they refer
// to one entity, while filters are equal only if they are the same object.
TEST(MergedViews, ValuesCompareByTheirOwnEquality) {
    PropertiesStage stage;
    auto target = stage.Put({0, 0, 0});
    auto m1 = std::make_shared<MoveBehavior>(), m2 = std::make_shared<MoveBehavior>();
    m1->target = Target(target.get());
    m2->target = Target(target.get());  // another reference object, the same entity
    StoredEntityBehavior moves({m1, m2});
    EXPECT_TRUE(moves.sharedTarget);
    PropertyValue dir;
    // A merged property returns either the common value or DifferentValues, so the type of the
    // result tells which case applies.
    for (const Property& p : moves.Properties())
        if (p.id == "dir") dir = p.Value();
    EXPECT_TRUE(dir.Is<Target>()) << "references to one entity are equal";

    auto t1 = std::make_shared<TouchSensor>(), t2 = std::make_shared<TouchSensor>();
    // Two filter objects with the same content. Had both sensors shared one object, the merged
    // view would show it as a common value.
    t1->filter = std::make_shared<ActivatedSensor::EntityFilter>(target.get());
    t2->filter = std::make_shared<ActivatedSensor::EntityFilter>(target.get());
    StoredPropertiesObject touches(std::vector<std::shared_ptr<PropertiesObject>>{t1, t2});
    EXPECT_TRUE(touches.Properties().front().Value().Is<DifferentValues>()) << "filters compare by identity";
    // DifferentValues names no entity, so the merged property yields no references. The same
    // property seen through `t1` alone yields the target.
    EXPECT_EQ(Properties::EntityReferences(touches.Properties().front()).size(), 0u);
    EXPECT_EQ(Properties::EntityReferences(StoredPropertiesObject(t1).Properties().front()).front().GetEntity(),
              target.get());

    StoredPropertiesObject sensors(std::vector<std::shared_ptr<PropertiesObject>>{nullptr, t1});
    // A missing object beside a real one gives the marker type, recognised by its address, with no
    // properties. If all are missing the type is null instead, which keeps "none has one" apart
    // from "they differ".
    EXPECT_EQ(sensors.type, &StoredPropertiesObject::DIFFERENT_OBJECT_TYPE);
    EXPECT_TRUE(sensors.Properties().empty());
    StoredPropertiesObject none(std::vector<std::shared_ptr<PropertiesObject>>{nullptr, nullptr});
    EXPECT_EQ(none.type, nullptr);
}

TEST(MergedViews, AWriteReachesEveryObjectEvenThoseThatHadTheValue) {
    auto h1 = std::make_shared<HurtHealBehavior>(), h2 = std::make_shared<HurtHealBehavior>();
    h2->amount = 5;
    StoredEntityBehavior view({h1, h2});
    for (const Property& p : view.Properties())
        if (p.id == "num") p.setter(PropertyValue(-30.0f));
    EXPECT_EQ(h1->amount, -30);
    EXPECT_EQ(h2->amount, -30);
}

TEST(MergedViews, AViewKeepsItsObjectAliveForThePropertiesItHandedOut) {
    PropertyList kept;
    std::weak_ptr<SpinBehavior> weak;
    {
        auto spin = std::make_shared<SpinBehavior>();
        weak = spin;
        // The view is a temporary that dies with this statement, and `spin` dies with the block.
        // The weak pointer owns nothing, so only the property list can still keep the behavior
        // alive.
        kept = StoredEntityBehavior(spin).Properties();
    }
    ASSERT_FALSE(weak.expired()) << "a picker that still holds a property writes to a live object";
    for (const Property& p : kept)
        if (p.id == "vel") p.setter(PropertyValue(7.0f));
    EXPECT_EQ(weak.lock()->speed, 7);
}

// Drawing a field must not call its setter, or merely selecting something would mark the world as
// changed. Single, merged and mixed selections are each drawn for several frames.
TEST(MergedViews, MerelyViewingEntitiesWritesNothing) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    auto player = stage.Put<PlayerObject>({5, 0, 0});
    // The loop runs over copies of the shared pointers, but these point to the same entities, so
    // `a` and `b` themselves are furnished.
    for (auto& e : {a, b}) {
        auto move = std::make_shared<MoveBehavior>();
        move->targetEntity = EntityReference(player.get());
        auto hurt = std::make_shared<HurtHealBehavior>();
        hurt->targetEntityIsActivator = true;
        hurt->condition = EntityBehavior::Condition::ON;
        e->behaviors = {move, hurt, std::make_shared<SpinBehavior>()};
        e->sensor = std::make_shared<TouchSensor>();
    }
    // Makes the health of the two differ, so the merged selections also draw the "different"
    // state.
    b->health = 20;
    for (const auto& selection : std::vector<std::vector<std::shared_ptr<Entity>>>{{a}, {a, b}, {a, b, player}}) {
        // Reset before the selection and not after it, so that a write made by selecting would be
        // caught too.
        stage.editor->unsavedChanges = false;
        stage.Select(selection);
        stage.Frame(10);
        EXPECT_FALSE(stage.editor->unsavedChanges) << selection.size() << " selected";
    }
    EXPECT_EQ(a->health, 100);
    EXPECT_EQ(b->health, 20);
}

}  // namespace
}  // namespace zx::testing
