// The editors that open pickers: what they open the picker with, and what its answer writes.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/ToggleSensor.h"
#include "panels/paint/ColorPickerGUI.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/PivotGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TargetGUI.h"
#include "propertiesStage.h"
#include "world/store/WorldProperties.h"

namespace zx::testing {
namespace {

// Checks the property editors around the pickers: a tap on a row must open the right picker with
// the right settings, and its answer must reach the edited object. Entities get their sensors and
// behaviors before they are selected, because selecting runs the frames in which the panel builds
// its rows. The tests then call the picker's handler directly, so the picker stays open and can
// answer several times in one test. The lookup below searches the whole scene and takes the last
// match.
template <class T>
T* Opened() {
    std::vector<T*> all = GUIPanel::GUIObject()->GetScene().FindComponents<T>();
    return all.empty() ? nullptr : all.back();
}

TEST(PickerEditors, TheTagPickerShowsTheCurrentTagAndItsAnswerIsWritten) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    ball->tag = 3;
    stage.Select({ball});
    stage.TapControl(Entity::TagToString(3));
    TagPickerGUI* picker = Opened<TagPickerGUI>();
    ASSERT_TRUE(picker);
    // The tag picker takes its preset as a mask even in single mode, so tag 3 arrives as 8, while
    // the handler below is given the plain index.
    EXPECT_EQ(picker->multiSelection, 1 << 3);
    EXPECT_FALSE(picker->multiple);
    EXPECT_EQ(picker->title, "Change Tag");
    // Cleared so that the flag shows the effect of the next call alone.
    stage.editor->unsavedChanges = false;
    picker->handler(3);
    EXPECT_FALSE(stage.editor->unsavedChanges) << "the same tag again writes nothing";
    picker->handler(5);
    EXPECT_EQ(ball->tag, 5);
    EXPECT_TRUE(stage.editor->unsavedChanges);
}

TEST(PickerEditors, BehaviorTargetsComeBackAsOwnEntityActivatorsOrAnother) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0});
    auto player = stage.Put<PlayerObject>({4, 0, 0});
    auto move = std::make_shared<MoveBehavior>();
    move->targetEntity = EntityReference(player.get());
    ball->behaviors.push_back(move);
    stage.Select({ball});
    stage.TapControl("■ Player");
    EntityPickerGUI* picker = Opened<EntityPickerGUI>();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->allowNull);
    EXPECT_FALSE(picker->allowMultiple);
    EXPECT_EQ(picker->nullName, "Activators");

    // One null entry stands for the activators, whereas the empty list further down means that
    // nothing was picked.
    picker->handler({nullptr});
    EXPECT_TRUE(move->targetEntityIsActivator);
    picker->handler({player});
    EXPECT_FALSE(move->targetEntityIsActivator);
    EXPECT_EQ(move->targetEntity.GetEntity(), player.get());
    picker->handler({ball});
    EXPECT_EQ(move->targetEntity.GetEntity(), nullptr) << "the edited entity itself: its own entity";
    // Points the behavior at the player again, since otherwise the target would already be null
    // and the empty answer would prove nothing.
    picker->handler({player});
    picker->handler({});
    EXPECT_EQ(move->targetEntity.GetEntity(), nullptr) << "nothing picked: its own entity";
    EXPECT_FALSE(move->targetEntityIsActivator);
    stage.Frame(3);
    EXPECT_FALSE(stage.Shows("■ Player")) << "a behavior on its own entity has no target row";
}

TEST(PickerEditors, AReferenceWithoutANullChoiceCanBeRepointedButNotCleared) {
    PropertiesStage stage;
    auto ball = stage.Put({0, 0, 0}), a = stage.Put({3, 0, 0});
    auto b = stage.Put<PlayerObject>({6, 0, 0});
    auto delay = std::make_shared<DelaySensor>();
    delay->input = EntityReference(a.get());
    ball->sensor = delay;
    stage.Select({ball});
    stage.TapControl("■ Ball");
    EntityPickerGUI* picker = Opened<EntityPickerGUI>();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->allowNull);
    EXPECT_FALSE(picker->allowNone);
    picker->handler({b});
    EXPECT_EQ(delay->input.GetEntity(), b.get());
    // Calling the handler does not close the picker, so it is destroyed by hand. The frames after
    // it let the selection come back before it is counted.
    picker->Destroy();
    stage.Frame(2);
    ASSERT_EQ(stage.panel->selectedEntities.size(), 1u) << "the picker gives the selection back";

    auto toggle = std::make_shared<ToggleSensor>();
    toggle->offInput = EntityReference(a.get());
    ball->sensor = toggle;
    // Passes through an empty selection so that the panel drops the rows of the old sensor and
    // builds those of the new one.
    stage.Select({});
    stage.Select({ball});
    // Takes the topmost control with this caption, whereas TapControl would take the last one
    // drawn.
    stage.Tap(stage.FindFirstControl("■ Ball")->rect.Center());
    picker = Opened<EntityPickerGUI>();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->allowNull);
    picker->handler({nullptr});
    EXPECT_EQ(toggle->offInput.GetEntity(), nullptr);
    picker->Destroy();
    stage.Frame(20);
    EXPECT_GE(stage.TextRects("None").size(), 2u);
}

TEST(PickerEditors, TargetAndPivotPickersOpenWithTheirSettingsAndWriteTheirAnswer) {
    PropertiesStage stage;
    auto substance = stage.Block({0, 0, 0});
    auto spin = std::make_shared<SpinBehavior>();
    substance->behaviors.push_back(spin);
    stage.Select({substance});

    stage.TapControl("Center");
    PivotGUI* pivot = Opened<PivotGUI>();
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->title, "Pivot");
    // Max in x is east, Max in y is top and Min in z is south, hence the caption Top SE.
    pivot->handler({Pivot::Pos::Max, Pivot::Pos::Max, Pivot::Pos::Min});
    stage.Frame(3);
    EXPECT_TRUE(stage.ShowsText("Top SE"));

    stage.TapControl("Up");
    TargetGUI* target = Opened<TargetGUI>();
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->allowObjectTarget) << "a spin turns about an axis, never toward an object";
    EXPECT_FALSE(target->allowRandom);
    EXPECT_TRUE(target->allowVertical);
    target->handler(Target(Target::EAST | Target::LOCAL_BIT));
    // The local bit has to survive the write, so the whole value is compared and not just the
    // compass direction.
    EXPECT_EQ(spin->axis.direction, Target::EAST | Target::LOCAL_BIT);
}

TEST(PickerEditors, ColourAndMaterialPickersEditTheWorldAndTheSameMaterialIsWrittenAgain) {
    PropertiesStage stage;
    auto world = std::make_shared<WorldProperties>(stage.editor->GetScene());
    // The world is no entity in the selection, so it is handed to the panel directly.
    stage.panel->specialSelection = world;
    stage.Frame(20);
    // Asks the world for its properties anew on each call, so it returns the value as it is now.
    // An unknown id gives an empty value.
    auto value = [&](const char* id) {
        for (const Property& p : world->Properties())
            if (p.id == id) return p.Value();
        return PropertyValue();
    };

    stage.TapControl("Fog color");
    ColorPickerGUI* colour = Opened<ColorPickerGUI>();
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->title, "Fog color");
    EXPECT_EQ(colour->color, value("fco").Get<Color>());
    EXPECT_FALSE(colour->includeAlpha);
    colour->handler(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(value("fco").Get<Color>(), Color(0.2f, 0.4f, 0.6f, 1));

    // The sky's square, at the right of its row, has no caption to find it by.
    float k = GUIPanel::scaleFactor;
    // The panel's rectangle is in scaled GUI units and has to be multiplied to reach touch
    // coordinates, while the text's rectangle is already in them. With a factor of 2 and a right
    // edge at 400, x would be (400 - 100) * 2 = 600.
    stage.Tap({(stage.panel->panelRect.XMax() - 100) * k, stage.TextRects("Sky").front().Center().y});
    MaterialSelectorGUI* selector = Opened<MaterialSelectorGUI>();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->title, "Change Sky");
    auto sky = std::make_shared<render::Material>("Unlit", "Clouds");
    selector->handler(sky);
    ASSERT_TRUE(value("sky").Get<MaterialRef>());
    EXPECT_EQ(value("sky").Get<MaterialRef>()->name, "Clouds");
    stage.editor->unsavedChanges = false;
    // Hands back the very material that is already set. Unlike the tag row, which skips an equal
    // value, this one marks the world as changed.
    selector->handler(value("sky").Get<MaterialRef>());
    EXPECT_TRUE(stage.editor->unsavedChanges) << "the setter runs even for the same material";
}

}  // namespace
}  // namespace zx::testing
