// Reference highlighting: colours, names and lines of the entities that the edited entity's
// properties point at, as the panel draws them.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "propertiesStage.h"

namespace zx::testing {
namespace {

using Registry = EntityReferencePropertyManager;

// Entities are put on a PropertiesStage, joined by behaviours or filters that point at one
// another, and selected. The tests then read what the panel made of it: highlight vectors on the
// entities, row texts, live line renderers and the registry's target list. Colours follow the
// order in which targets are registered, so the order of an entity's behaviours matters to the
// expected values. The registry answers through static calls while its lines hang under an object
// of the stage, so state has to be cleared both when the selection changes and when the stage
// goes.
Vec4 Highlight(const ObjectEntity& e) {
    return e.highlight;
}

// Walks the direct children of the registry's object. A child already marked destroyed is passed
// over even while it is still listed, so an empty result means that no live line is left.
std::vector<render::LineRenderer*> Lines(const PropertiesStage& stage) {
    std::vector<render::LineRenderer*> lines;
    for (SceneObject* child : stage.registry->Object().Children())
        if (auto* l = child->GetComponent<render::LineRenderer>(); l && !child->Destroyed()) lines.push_back(l);
    return lines;
}

TEST(References, ABehaviorTargetGivesBoxHighlightAndLineOneColour) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    auto player = stage.Put<PlayerObject>({4, 0, 0});
    auto move = std::make_shared<MoveBehavior>();
    // The player is named twice, through targetEntity and through target, yet a single line is
    // expected below: lines are counted per entity, not per reference.
    move->targetEntity = EntityReference(player.get());
    move->target = Target(player.get());
    ball->behaviors.push_back(move);
    auto lineMaterial = std::make_shared<render::Material>("Unlit");
    stage.registry->lineMaterial = lineMaterial;
    stage.Select({ball});

    const Vec4 red = Registry::ColorI(0).ToVec4();
    // The first colour is pinned to its red and green values within 0.001. The later comparisons
    // can be exact because both sides come from the same ColorI(0).
    EXPECT_NEAR(red.x, 1, 1e-3);
    EXPECT_NEAR(red.y, 0.2, 1e-3);
    EXPECT_EQ(Highlight(*ball), Vec4(1)) << "the edited entity is white";
    EXPECT_EQ(Highlight(*player), red);
    EXPECT_TRUE(stage.ShowsText("■ Player")) << "the target row names the player";
    EXPECT_TRUE(stage.ShowsText("Target")) << "the direction that names the target reads Target";
    auto lines = Lines(stage);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->color, Registry::ColorI(0));
    ASSERT_TRUE(lines[0]->material);
    EXPECT_EQ(lines[0]->material->GetColor(), Registry::ColorI(0)) << "the scene's material, tinted";
    EXPECT_EQ(lineMaterial->GetColor(), Color::White()) << "the scene's own material is left alone";
    EXPECT_FLOAT_EQ(lines[0]->width, 0.1f);
    ASSERT_EQ(lines[0]->points.size(), 2u);
    EXPECT_EQ(lines[0]->points[1], player->position);

    stage.Select({});
    // A zero vector stands for no highlight. Clearing the selection has to reset the target as
    // well as the edited entity.
    EXPECT_EQ(Highlight(*player), Vec4(0));
    EXPECT_EQ(Highlight(*ball), Vec4(0));
    EXPECT_TRUE(Lines(stage).empty());
}

TEST(References, SelfReadsSelfInWhiteAndRowsThatNameOneEntityShareItsColour) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0}), other = stage.Put({3, 0, 0}), third = stage.Put({6, 0, 0});
    auto toSelf = std::make_shared<MoveBehavior>();
    toSelf->target = Target(ball.get());
    auto toOther = std::make_shared<MoveBehavior>(), again = std::make_shared<MoveBehavior>();
    toOther->target = Target(other.get());
    again->target = Target(other.get());
    auto toThird = std::make_shared<MoveBehavior>();
    toThird->target = Target(third.get());
    // The targets are registered in this order, which decides their colours.
    ball->behaviors = {toSelf, toOther, again, toThird};
    stage.Select({ball});

    EXPECT_TRUE(stage.ShowsText("Self"));
    std::vector<Entity*> registered = Registry::TargetEntities();
    // Four behaviours give three entries because the second reference to `other` adds none. The
    // ball takes slot 0 although it is drawn in white, so `other` gets colour 1 and `third` colour
    // 2.
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(registered[0], ball.get());
    EXPECT_EQ(registered[1], other.get());
    EXPECT_EQ(registered[2], third.get());
    EXPECT_EQ(Highlight(*other), Registry::ColorI(1).ToVec4());
    EXPECT_EQ(Highlight(*third), Registry::ColorI(2).ToVec4());
}

TEST(References, TwoSelectedEntitiesHaveNoWhiteEntityAndNoLinesButTintedButtons) {
    PropertiesStage stage;
    auto a = stage.Put({0, 0, 0}), b = stage.Put({2, 0, 0}), target = stage.Put({6, 0, 0});
    for (auto& e : {a, b}) {
        auto move = std::make_shared<MoveBehavior>();
        move->target = Target(target.get());
        e->behaviors.push_back(move);
    }
    stage.Select({a, b});
    // Without a single edited entity there is nothing to paint white, but the target that both
    // behaviours share is still registered once and takes colour 0.
    EXPECT_EQ(Registry::CurrentEntity(), nullptr);
    EXPECT_EQ(Highlight(*target), Registry::ColorI(0).ToVec4());
    EXPECT_EQ(Highlight(*a), Vec4(0));
    EXPECT_TRUE(Lines(stage).empty());
}

TEST(References, AFilterOnADeletedBallReadsNoneAndForgetsIt) {
    PropertiesStage stage;
    auto sensor = stage.Put({0, 0, 0}), ball = stage.Put({3, 0, 0});
    auto touch = std::make_shared<TouchSensor>();
    touch->filter = std::make_shared<ActivatedSensor::EntityFilter>(ball.get());
    sensor->sensor = touch;
    stage.Select({sensor});
    EXPECT_TRUE(stage.ShowsText("■ Ball"));
    ASSERT_EQ(Registry::TargetEntities().size(), 1u);

    // The test still holds its own pointer to the ball, so the row must turn to None because of
    // the deletion in the editor, not because the object left memory.
    stage.editor->DeleteObject(ball);
    stage.Frame(3);
    EXPECT_TRUE(stage.ShowsText("None"));
    EXPECT_FALSE(stage.ShowsText("■ Ball"));
    EXPECT_TRUE(Registry::TargetEntities().empty());
    EXPECT_TRUE(Lines(stage).empty());
}

TEST(References, OpeningTheWorldPropertiesDropsEveryHighlight) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0}), other = stage.Put({3, 0, 0});
    auto move = std::make_shared<MoveBehavior>();
    move->target = Target(other.get());
    ball->behaviors.push_back(move);
    stage.Select({ball});
    // Proves that there is a highlight to lose; without it the zero checks below could pass on a
    // panel that never coloured anything.
    ASSERT_NE(Highlight(*other), Vec4(0));

    // The ball is not deselected first: the special selection alone must take over the panel and
    // clear what the ball's properties had coloured.
    stage.panel->specialSelection = std::make_shared<MoveBehavior>();
    stage.Frame(3);
    EXPECT_EQ(Highlight(*other), Vec4(0));
    EXPECT_EQ(Highlight(*ball), Vec4(0));
    EXPECT_TRUE(Lines(stage).empty());
}

TEST(References, TheRegistryIsEmptiedWithItsScene) {
    Entity* leftOver = nullptr;
    {
        // The inner block ends the stage's life before the final checks. The registry's state is
        // static and outlasts it, so a pointer kept there would dangle into whatever test runs
        // next.
        PropertiesStage stage;
        auto ball = stage.Put({0, 0, 0});
        stage.Select({ball});
        leftOver = Registry::CurrentEntity();
        ASSERT_EQ(leftOver, ball.get());
    }
    EXPECT_EQ(Registry::CurrentEntity(), nullptr);
    EXPECT_TRUE(Registry::TargetEntities().empty());
}

}  // namespace
}  // namespace zx::testing
