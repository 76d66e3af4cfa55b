// Health, score and copies as small stories: coins that pay and vanish, a door that counts,
// and a Clone that would fill the world within a frame if copies started at once.
#include <limits>

#include <gtest/gtest.h>

#include "game/behaviors/CloneBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/ScoreCounter.h"
#include "game/sensors/CheckScoreSensor.h"
#include "logicStory.h"

namespace zx::test {
namespace {

using Condition = EntityBehavior::Condition;

ScoreCounter& Player(Story& story) {
    return story.Box({0, -30, 0}, Body::None).Object().AddComponent<ScoreCounter>();
}

TEST(LifeCoins, ThreeCoinsOpenADoorAtThirtyOnTheThirdNotTheSecond) {
    Story story;
    ScoreCounter& score = Player(story);
    std::vector<StoryEntity*> coins;
    for (int i = 0; i < 3; i++) {
        StoryEntity& coin = story.Box({float(i) * 2, 0, 0});
        coin.Sense<HandSensor>();  // stands in for a touch by the player
        coin.Behave<ScoreBehavior>(Condition::ON);
        coin.Behave<HurtHealBehavior>(Condition::ON)->amount = -100;
        coins.push_back(&coin);
    }
    StoryEntity& door = story.Box({10, 0, 0});
    door.Sense<CheckScoreSensor>()->threshold = 30;
    story.Frame();
    EXPECT_TRUE(score.hasScore) << "the counter shows before anything is scored";

    for (int i = 0; i < 3; i++) {
        Handle<SceneObject> coin(coins[size_t(i)]->Object());
        coins[size_t(i)]->Hand().AddActivator(kEmptyActivator);
        story.Run(0.2);
        EXPECT_EQ(score.score, 10 * (i + 1));
        EXPECT_FALSE(coin.Alive()) << "coin " << i << " is gone";
        EXPECT_EQ(door.Play().IsOn(), i == 2) << "after coin " << i;
    }
}

TEST(LifeHurtHeal, StepsTheHealthWithinItsRangeAndKillsAtZero) {
    Story story;
    StoryEntity& e = story.Box({0, 0, 0});
    e.Sense<HandSensor>();
    e.Behave<HurtHealBehavior>(Condition::ON);  // -30, once per switch-on, within 0 to 200
    Handle<SceneObject> object(e.Object());
    story.Frame();
    for (float expected : {70.0f, 40.0f, 10.0f}) {
        e.Hand().AddActivator(kEmptyActivator);
        story.Run(0.1);
        EXPECT_FLOAT_EQ(e.Play().health, expected);
        e.Hand().ClearActivators();
        story.Run(0.1);
    }
    e.Hand().AddActivator(kEmptyActivator);
    story.Frame();  // the sensor commits
    story.Frame();  // the behavior switches on and hurts
    EXPECT_FLOAT_EQ(e.Play().health, 0);
    EXPECT_TRUE(e.Play().Dying());
    story.Frame();
    EXPECT_FALSE(object.Alive());

    struct Case {
        float health, amount, rate, lo, hi;
        double seconds;
        float expected;
    } cases[] = {
        {250, 10, 0, 0, 200, 0.1, 250},         // outside the range: nothing
        {20, -30, 0, 20, 200, 0.1, 20},         // at the minimum already
        {100, 40, 0, 0, 120, 0.1, 120},         // healing stops at the maximum
        {100, -1, 0.5f, 0, 200, 1.9, 96},       // at 0, 0.5, 1 and 1.5 s
        {100, -1, -1, 0, 200, 0.25, 100 - 16},  // a negative rate: once every frame (1 + 15)
    };
    for (const Case& c : cases) {
        Story s;
        StoryEntity& x = s.Box({0, 0, 0});
        auto hurt = x.Behave<HurtHealBehavior>();
        hurt->amount = c.amount, hurt->rate = c.rate, hurt->healthRange = {c.lo, c.hi};
        x.Play().health = c.health;
        s.Run(c.seconds);
        EXPECT_NEAR(x.Play().health, c.expected, 1.01f) << c.health << " " << c.amount << " " << c.rate;
    }
}

TEST(LifeScore, AddsPerSwitchOnAndSaturates) {
    Story story;
    ScoreCounter& score = Player(story);
    StoryEntity& e = story.Box({0, 0, 0});
    e.Sense<HandSensor>();
    e.Behave<ScoreBehavior>(Condition::ON)->amount = std::numeric_limits<int32_t>::max();
    story.Frame();
    for (int i = 0; i < 2; i++) {
        e.Hand().AddActivator(kEmptyActivator);
        story.Run(0.1);
        e.Hand().ClearActivators();
        story.Run(0.1);
    }
    EXPECT_EQ(score.score, std::numeric_limits<int32_t>::max());
    score.Add(std::numeric_limits<int32_t>::min());
    score.Add(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(score.score, std::numeric_limits<int32_t>::min());
}

TEST(LifeClone, CopiesStartInTheNextFrameAndStopAtTheLimit) {
    Story story;
    StoryEntity& target = story.Box({0, 10, 0}, Body::None);
    StoryEntity& e = story.Box({3, 0, 0}, Body::None);
    e.Behave<CloneBehavior>()->target = EntityReference(&target);  // always on
    int before = CloneComponent::LivingCopies();
    story.Frame();
    EXPECT_EQ(CloneComponent::LivingCopies() - before, 1) << "one copy, asleep";
    auto copies = story.GetScene().FindComponents<DynamicEntityComponent>();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies.back()->Object().Position(), Vec3(0, 10, 0));  // moved as Teleport moves
    EXPECT_EQ(e.Object().Position(), Vec3(3, 0, 0));
    EXPECT_EQ(e.component.Get(), &e.Play()) << "the entity keeps naming its first play object";
    story.Frame();
    EXPECT_EQ(CloneComponent::LivingCopies() - before, 2) << "the copy cloned itself once on waking";

    // Each chain grows by one copy a frame; a hundred chains reach the limit and stop there.
    for (int i = 0; i < 100; i++) story.Box({0, 0, float(i)}, Body::None).Behave<CloneBehavior>();
    for (int i = 0; i < 50; i++) story.Frame();
    EXPECT_EQ(CloneComponent::LivingCopies(), CloneComponent::kMaxCopies);
    story.Frame();
    EXPECT_EQ(CloneComponent::LivingCopies(), CloneComponent::kMaxCopies);
}

}  // namespace
}  // namespace zx::test
