// The entity buttons of the panel and what they do to the world: delete, clone, change sensor,
// add and remove behaviors; and how the panel slides.
#include <gtest/gtest.h>

#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "panels/bars/FacePickerGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/NewBehaviorGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "propertiesStage.h"
#include "world/store/WorldProperties.h"

namespace zx::testing {
namespace {

// Finds an open panel by its type, wherever in the scene it was opened from a button. Gives null
// when there is none, so callers assert before using it.
template <class T>
T* Opened() {
    return GUIPanel::GUIObject()->GetScene().FindComponent<T>();
}

TEST(EntityButtons, DeleteSparesThePlayerAndEmptiesThePanel) {
    PropertiesStage stage;
    auto player = stage.Put<PlayerObject>({0, 0, 0});
    stage.Select({player});
    // With nothing but the player selected, neither button is offered. In the mixed selection
    // further down Delete does appear, and it has to pass over the player.
    EXPECT_FALSE(stage.Shows("Clone"));
    EXPECT_FALSE(stage.Shows("Delete"));

    auto ball = stage.Put({3, 0, 0});
    auto substance = stage.Block({6, 0, 0});
    stage.Select({player, ball, substance});
    stage.TapControl("Delete");
    // Gives the panel time to slide fully shut, which the last check needs.
    stage.Frame(30);

    // The test's own shared pointers keep the deleted entities in memory, so they can still be
    // asked whether they are alive.
    EXPECT_TRUE(player->AliveInEditor());
    EXPECT_FALSE(ball->AliveInEditor());
    EXPECT_FALSE(substance->AliveInEditor());
    EXPECT_FALSE(stage.editor->SomethingIsSelected());
    EXPECT_EQ(stage.panel->editEntity, nullptr);
    EXPECT_EQ(stage.panel->slide, PropertiesGUI::SLIDE_HIDDEN);
}

TEST(EntityButtons, AddBehaviorFollowsTheBehaviorsOwnRuleUnlessItHasATarget) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    auto substance = stage.Block({4, 0, 0});
    stage.Select({ball, substance});
    stage.TapControl("Add Behavior");
    NewBehaviorGUI* picker = Opened<NewBehaviorGUI>();
    ASSERT_TRUE(picker);
    // Two entities are selected, so the picker is given no single entity as `self`.
    EXPECT_EQ(picker->self, nullptr);

    // The picker hands in a plain copy of the type, which has no rule of its own.
    picker->handler(PropertiesObjectType(WaterBehavior::objectType, WaterBehavior::objectType.constructor));
    EXPECT_TRUE(ball->behaviors.empty()) << "water suits substances only";
    ASSERT_EQ(substance->behaviors.size(), 1u);
    EXPECT_TRUE(stage.editor->unsavedChanges);

    auto target = stage.Put({8, 0, 0});
    // The same type with a constructor that sets a target at once, so each entity gets its own
    // water behavior aimed at `target`.
    PropertiesObjectType targeted(WaterBehavior::objectType, [&target] {
        auto water = std::make_shared<WaterBehavior>();
        water->targetEntity = EntityReference(target.get());
        return water;
    });
    picker->handler(targeted);
    // The ball goes from none to one, although the rule for substances kept the first water off
    // it.
    EXPECT_EQ(ball->behaviors.size(), 1u) << "a behavior with a target goes to every entity";
    EXPECT_EQ(substance->behaviors.size(), 2u);
    // The panel edits behaviors in pairs by position. The ball now has one and the substance two,
    // so only the first position exists in both.
    EXPECT_EQ(stage.panel->editBehaviors.size(), 1u);
    EXPECT_GT(stage.panel->scrollVelocity.y, 0) << "the list coasts down to the new behavior";
}

TEST(EntityButtons, PhysicsGoesToTheBallsAndNotToThePlayerSelectedWithThem) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    auto player = stage.Put<PlayerObject>({6, 0, 0});
    stage.Select({a, b, player});
    stage.TapControl("Add Behavior");
    NewBehaviorGUI* picker = Opened<NewBehaviorGUI>();
    ASSERT_TRUE(picker);
    picker->handler(PhysicsBehavior::objectType);
    // The rule is applied to each entity on its own: the player's refusal does not keep the balls
    // from getting theirs.
    EXPECT_EQ(a->behaviors.size(), 1u);
    EXPECT_EQ(b->behaviors.size(), 1u);
    EXPECT_TRUE(player->behaviors.empty());
    // One behavior on each ball and none on the player leaves the counts unequal, and the panel
    // has to notice this.
    EXPECT_TRUE(stage.panel->mismatchedSelectedBehaviorCounts);
}

TEST(EntityButtons, RemoveTakesThatPositionsBehaviorFromEverySelectedEntity) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    auto spinA = std::make_shared<SpinBehavior>(), spinB = std::make_shared<SpinBehavior>();
    auto moveA = std::make_shared<MoveBehavior>(), moveB = std::make_shared<MoveBehavior>();
    a->behaviors = {spinA, moveA};
    b->behaviors = {moveB, spinB};  // paired by position, whatever their types
    stage.Select({a, b});
    ASSERT_EQ(stage.panel->editBehaviors.size(), 2u);
    // Each listed behavior has a Remove button, and the first one stands for position 0. It takes
    // `spinA` from `a` and `moveB` from `b`, leaving `moveA` and `spinB`.
    stage.Tap(stage.FindFirstControl("Remove")->rect.Center());
    ASSERT_EQ(a->behaviors.size(), 1u);
    ASSERT_EQ(b->behaviors.size(), 1u);
    EXPECT_EQ(a->behaviors[0], moveA);
    EXPECT_EQ(b->behaviors[0], spinB);
    EXPECT_EQ(stage.panel->editBehaviors.size(), 1u);
}

TEST(EntityButtons, ChangeSensorGivesEveryEntityANewSensorOfTheType) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0});
    // Holding the old sensor keeps it in memory, so a new one cannot take its address and be
    // mistaken for it below.
    auto old = std::make_shared<TouchSensor>();
    a->sensor = old;
    stage.Select({a, b});
    stage.TapControl("Change Sensor");
    TypePickerGUI* picker = Opened<TypePickerGUI>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->categories.size(), 2u);
    picker->handler(TouchSensor::objectType);
    ASSERT_TRUE(std::dynamic_pointer_cast<TouchSensor>(a->sensor));
    ASSERT_TRUE(std::dynamic_pointer_cast<TouchSensor>(b->sensor));
    // The type is the same as before, yet the sensor is replaced and not kept. The next check
    // makes sure that the entities do not share one new sensor, which would tie their settings
    // together.
    EXPECT_NE(a->sensor, old);
    EXPECT_NE(a->sensor, b->sensor);
    stage.Frame(3);
    EXPECT_TRUE(stage.ShowsText("Touch Sensor (2):") || stage.ShowsText("Touch Sensor:"));
}

TEST(EntityButtons, CloneOfAnObjectIsPlacedWhereTheUserTapsWithTheSamePaintAndValues) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0.5f, 0});
    ball->health = 42;
    ball->paint.material = PropertiesStage::Paint();
    stage.Block({5, 0, 0});
    stage.Select({ball});
    stage.TapControl("Clone");
    FacePickerGUI* picker = Opened<FacePickerGUI>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->message, "Tap to place clone");
    // Counted before the tap, since the clone joins the world only once a place has been picked.
    size_t before = stage.editor->IterateObjects().Size();
    // Stands in for the user's tap: the ball is deselected, a face of the block becomes the
    // selection, and `pickAction` tells the picker that something was picked.
    stage.editor->ClearSelection();
    stage.editor->SelectFace({5, 0, 0}, 3);
    picker->pickAction();
    ASSERT_EQ(stage.editor->IterateObjects().Size(), before + 1);
    for (const auto& [key, obj] : stage.editor->IterateObjects()) {
        // The original is skipped, which leaves the clone to be compared with it.
        if (obj == ball) continue;
        EXPECT_EQ(obj->paint.material, ball->paint.material);
        EXPECT_EQ(std::dynamic_pointer_cast<BallObject>(obj)->health, 42);
    }
}

TEST(EntityButtons, CloneOfASubstanceWaitsForItsFirstBlockWithTheSelectedPaint) {
    PropertiesStage stage;
    auto substance = stage.Block({0, 0, 0});
    substance->behaviors.push_back(std::make_shared<SpinBehavior>());
    stage.Select({substance});
    stage.TapControl("Clone");
    // Nothing is added to the world yet. The copy waits in the editor until its first block is
    // made.
    ASSERT_TRUE(stage.editor->substanceToCreate);
    // It must be a separate substance, or new blocks would simply extend the original.
    EXPECT_NE(stage.editor->substanceToCreate, substance);
    EXPECT_EQ(stage.editor->substanceToCreate->behaviors.size(), 1u);
    // A substance's paint lies on the faces of its cells, and the clone has none, so the paint of
    // the selection is carried over as its default.
    EXPECT_EQ(stage.editor->substanceToCreate->defaultPaint.material, PropertiesStage::Paint());
    EXPECT_TRUE(Opened<CreateSubstanceGUI>());
}

TEST(PanelSlide, OpensForASelectionClosesWithoutOneAndStaysWhereADragLeftIt) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    EXPECT_EQ(stage.panel->slide, PropertiesGUI::SLIDE_HIDDEN);
    stage.Select({ball});
    EXPECT_EQ(stage.panel->slide, 0);

    // A drag on the header, leftwards past the middle: the panel follows, then shuts.
    Rect header = stage.TextRects("Ball:").front();
    // Distances below are in the panel's own units; the scale factor turns them into screen
    // positions, so the drags fit any screen size.
    float k = GUIPanel::scaleFactor;
    stage.Drag(header.Center(), header.Center() - Vec2(320 * k, 0));
    // The drag decides at its release whether the panel is normally open. The slide itself takes
    // further frames to get there, hence the wait before it is checked.
    EXPECT_FALSE(stage.panel->normallyOpen);
    stage.Frame(20);
    EXPECT_EQ(stage.panel->slide, PropertiesGUI::SLIDE_HIDDEN);
    stage.Select({ball});
    EXPECT_EQ(stage.panel->slide, PropertiesGUI::SLIDE_HIDDEN) << "it stays shut for later selections";

    // Pulled out again from the strip that stays on screen.
    stage.Drag(Vec2(20 * k, header.Center().y), Vec2(400 * k, header.Center().y));
    EXPECT_TRUE(stage.panel->normallyOpen);
    stage.Frame(20);
    EXPECT_EQ(stage.panel->slide, 0);
}

TEST(PanelSlide, ASliderDragMovesTheSliderAndNotThePanel) {
    PropertiesStage stage;
    auto world = std::make_shared<WorldProperties>(stage.editor->GetScene());
    stage.panel->specialSelection = world;
    stage.Frame(20);
    ASSERT_EQ(stage.panel->slide, 0);
    // Set through the property so that the slider starts half way, where the thumb can be found
    // and has room to move to either side.
    float before = 180;
    // The property is looked up by its id in a freshly made list. The setter writes to the world
    // itself, so the change lasts beyond the list.
    for (const Property& p : world->Properties())
        if (p.id == "sya") p.setter(PropertyValue(before));
    stage.Frame(2);
    Rect label = stage.TextRects("Sun yaw:").front();
    float k = GUIPanel::scaleFactor;
    // Worked out from the label, as the slider is drawn below it: 240 units to the right and 30
    // below the label's lower edge.
    Vec2 start(label.x + 240 * k, label.YMax() + 30 * k);  // the thumb, half way along
    // Leftwards, the direction that would otherwise shut the panel, so the checks below show that
    // the slider kept the drag to itself.
    stage.Drag(start, start - Vec2(200 * k, 0));
    float after = before;
    for (const Property& p : world->Properties())
        if (p.id == "sya") after = p.Value().Get<float>();
    EXPECT_NE(after, before);
    EXPECT_EQ(stage.panel->slide, 0);
    EXPECT_TRUE(stage.panel->normallyOpen);
}

TEST(PanelSlide, AVerticalDragFromRemoveScrollsAndRemovesNothing) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    // Six behaviors make the list long enough to scroll.
    for (int i = 0; i < 6; i++) ball->behaviors.push_back(std::make_shared<SpinBehavior>());
    stage.Select({ball});
    Rect remove = stage.FindControl("Remove")->rect;
    float k = GUIPanel::scaleFactor;
    // The drag begins on the button itself. Once it has become a scroll, letting go must not count
    // as a tap, and the upward movement must not slide the panel either.
    stage.Drag(remove.Center(), remove.Center() - Vec2(0, 200 * k));
    EXPECT_EQ(ball->behaviors.size(), 6u);
    EXPECT_GT(stage.panel->scroll.y, 100);
    EXPECT_EQ(stage.panel->slide, 0);
}

TEST(PanelSlide, WhileTheEntityPickerFreezesItThePanelKeepsItsEntity) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0}), other = stage.Put({3, 0, 0});
    stage.Select({ball});
    stage.panel->freezeUpdates = true;
    // The editor's selection does change here; only the panel holds on to the ball.
    stage.Select({other});
    ASSERT_EQ(stage.panel->selectedEntities.size(), 1u);
    EXPECT_EQ(stage.panel->selectedEntities[0], ball);
    stage.panel->freezeUpdates = false;
    // Nothing is selected again: once unfrozen, the panel catches up with the editor's present
    // selection by itself within these frames.
    stage.Frame(2);
    EXPECT_EQ(stage.panel->selectedEntities[0], other);
}

}  // namespace
}  // namespace zx::testing
