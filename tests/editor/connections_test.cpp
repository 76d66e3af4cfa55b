/*
 * Tests how the editor follows references between entities, in both directions. An entity can
 * refer to others through a behavior's target, a touch sensor's filter or a threshold sensor's
 * inputs. The outgoing search goes from the selected entities to those they name; the incoming one
 * looks for entities that name a selected one. Either way the results become the selection, which
 * the tests read back as entities, markers or faces. A last test covers the lifetime of the global
 * editor instance.
 */
#include <gtest/gtest.h>

#include "editor_world.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/TouchSensor.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/EntityReference.h"

namespace zx::test {
namespace {

/// A behavior that acts on another entity.
class Aim : public EntityBehavior {
public:
    // The tests depend on targetEntity alone, so a bare marker component is enough here.
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<TestMarker>(); }
};

class Connections : public ::testing::Test {
protected:
    // Entity ids are kept outside the scene and would carry over from the test before. This runs
    // after s has been constructed but before the test body adds its entities.
    void SetUp() override {
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
    }
    // Adds a new behavior at each call, so one entity can refer to several others, in the order of
    // the calls.
    static void Refer(Entity& from, Entity& to) {
        auto aim = std::make_shared<Aim>();
        aim->targetEntity = EntityReference(&to);
        from.behaviors.push_back(aim);
    }
    EditorScene s;
};

TEST_F(Connections, OutgoingReplacesTheAddSetByWhatTheSelectionRefersTo) {
    VoxelArrayEditor& e = s.editor();
    auto substance = std::make_shared<Substance>();
    s.Cells({{0, 0, 0}}, substance);
    auto source = s.PutBall({3, 0, 0}), other = s.PutBall({5, 0, 0}), stored = s.PutBall({7, 0, 0});
    Refer(*source, *substance);
    Refer(*source, *other);
    Refer(*source, *source);  // refers to itself: not a connection
    e.SelectThing(EditorSelectable::Marker(stored));
    e.StoreSelection();
    e.SelectThing(EditorSelectable::Marker(source));

    e.SelectOutgoingConnections();

    EXPECT_FALSE(e.IsAddSelected(EditorSelectable::Marker(source)));
    EXPECT_TRUE(e.IsAddSelected(EditorSelectable::Marker(other)));
    // A single cell has six open sides. Selecting a substance selects its faces, so the count
    // shows that all of it was taken.
    EXPECT_EQ(e.IterateSelected(EditorSelectable::Kind::Face).size(), 6u) << "the whole substance";
    EXPECT_TRUE(e.IsStoredSelected(EditorSelectable::Marker(stored)));
}

TEST_F(Connections, FiltersAndThresholdInputsConnectToo) {
    VoxelArrayEditor& e = s.editor();
    auto door = std::make_shared<Substance>();
    s.Cells({{0, 0, 0}, {1, 0, 0}}, door);
    auto button = s.PutBall({4, 0, 0}), key = s.PutBall({6, 0, 0}), lamp = s.PutBall({8, 0, 0});
    auto touch = std::make_shared<TouchSensor>();
    touch->filter = std::make_shared<ActivatedSensor::EntityFilter>(key.get());
    button->sensor = touch;
    Refer(*button, *door);
    auto gate = std::make_shared<InputThresholdSensor>();
    // The lamp names both the button and the door, while the button names the key and the door.
    // The searches below follow these links one step at a time.
    gate->inputs = {InputThresholdSensor::Input(button.get()), InputThresholdSensor::Input(door.get())};
    lamp->sensor = gate;

    e.SelectThing(EditorSelectable::Marker(button));
    e.SelectOutgoingConnections();
    auto outgoing = e.GetSelectedEntities();
    ASSERT_EQ(outgoing.size(), 2u) << "the filter's entity and the behavior's target";
    EXPECT_EQ(outgoing[0], key) << "the sensor's properties come before the behaviors'";
    EXPECT_EQ(outgoing[1], door);
    // Two cells have 12 sides, less the 2 where they touch.
    EXPECT_EQ(e.IterateSelected(EditorSelectable::Kind::Face).size(), 10u) << "the door's painted faces";

    e.ClearSelection();
    e.SelectThing(EditorSelectable::Marker(key));
    e.SelectIncomingConnections();
    EXPECT_EQ(e.GetSelectedEntities(), (std::vector<std::shared_ptr<Entity>>{button})) << "through its filter";

    e.ClearSelection();
    // One face stands for its whole substance: the search finds what refers to the door, not to
    // this cell.
    e.SelectFace({0, 0, 0}, kUp);
    e.SelectIncomingConnections();
    EXPECT_EQ(e.GetSelectedEntities(), (std::vector<std::shared_ptr<Entity>>{button, lamp}))
        << "the button aims at the door, the lamp counts it among its inputs";
}

TEST_F(Connections, IncomingSelectsObjectsFirstThenSubstances) {
    VoxelArrayEditor& e = s.editor();
    auto target = std::make_shared<Substance>(), referrer = std::make_shared<Substance>();
    s.Cells({{0, 0, 0}}, target);
    s.Cells({{4, 0, 0}}, referrer);
    auto a = s.PutBall({8, 0, 0}), b = s.PutBall({9, 0, 0}), bystander = s.PutBall({10, 0, 0});
    // The substance is given its reference before the objects, so finding it last shows that the
    // order comes from the kind of entity and not from when it was linked.
    Refer(*referrer, *target);
    Refer(*a, *target);
    Refer(*b, *target);
    // The target's reference to itself must not count, and the bystander refers to nothing, which
    // leaves three.
    Refer(*target, *target);
    e.SelectFace({0, 0, 0}, kUp);

    e.SelectIncomingConnections();

    auto selected = e.GetSelectedEntities();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], a);
    EXPECT_EQ(selected[1], b);
    EXPECT_EQ(selected[2], referrer);
}

// Stands outside the fixture, whose own scene would be a second live editor. The scene is held by
// pointer so that it can end in the middle of the test, after which the instance must read as null
// and not point to a destroyed editor.
TEST(EditorWorld, TheLiveEditorIsTheInstanceUntilItsSceneEnds) {
    auto s = std::make_unique<EditorScene>();
    EXPECT_EQ(VoxelArrayEditor::instance.Get(), &s->editor());
    EXPECT_TRUE(s->editor().InEditor());
    s->editor().ObjectModified(*s->PutBall({0, 0, 0}));
    EXPECT_TRUE(s->editor().unsavedChanges);
    s.reset();
    EXPECT_EQ(VoxelArrayEditor::instance.Get(), nullptr);
}

}  // namespace
}  // namespace zx::test
