// The pages' own conditions, checked against an editor world the way a user would change it:
// select a face, drag an arrow, select boxes, add behaviors, pick targets.
#include <gtest/gtest.h>

#include "editor/editor_world.h"
#include "editor/input/TouchListener.h"
#include "editor/input/TransformAxis.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "tutorials/Tutorials.h"

namespace zx::test {
namespace {

using namespace Tutorials;
using Element = VoxelArrayEditor::VoxelElement;
using Op = TouchListener::TouchOperation;

/// An editor world with a touch listener, its pivot and the three move arrows.
struct TutorialWorld : EditorScene {
    TutorialWorld() {
        SceneObject& pivot = scene().CreateObject("Pivot");
        SceneObject& camera = scene().CreateObject("Camera");
        // The camera hangs from the pivot, so turning the pivot, as the orbit test does, swings
        // the camera around it.
        camera.SetParent(&pivot);
        touch = &camera.AddComponent<TouchListener>();
        touch->pivot = Handle<SceneObject>(pivot);
        for (int axis = 0; axis < 3; axis++) {
            arrows[axis] = &scene().CreateObject("Arrow").AddComponent<MoveAxis>();
            // Each arrow gets the unit vector of its index, so arrows[1] points along (0, 1, 0).
            // The tests rely on index and axis being the same.
            arrows[axis]->forwardDirection = Vec3(0);
            arrows[axis]->forwardDirection[axis] = 1;
        }
        gui = &scene().CreateObject("GUI");
        // The faces and boxes the tests touch at height 0 lie between -2 and 2, well inside this
        // floor.
        Floor({-3, 0, -3}, {3, 0, 3});
        // References resolve once a world is loaded; this one is made in place.
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
    }

    /// An object with its editor marker, added to the world.
    template <class T>
    std::shared_ptr<T> Put(Vec3 position) {
        auto object = std::make_shared<T>();
        object->position = position;
        // The marker is what a test selects in the object's place, so an object put here needs
        // one.
        editor().initObjectMarker(editor(), object);
        editor().AddObject(object);
        return object;
    }

    // The context points into this world, so it must not outlive it.
    TutorialContext Context() { return {&editor(), gui, touch}; }
    /// A finger holding the arrow of that axis, dragged `count` cells.
    void DragArrow(int axis, float count) {
        // Writes the state a drag would leave, without any touch events. It stays until the next
        // call, so several updates can see the same drag. A positive count runs along the arrow's
        // direction, a negative one against it.
        touch->currentTouchOperation = Op::MOVE;
        touch->movingAxis = Handle<TransformAxis>(*arrows[axis]);
        arrows[axis]->moveCount = count;
    }
    void TapFace(Vec3i position, int face) {
        // Faces come in pairs, two to an axis: 0 and 1 for x, 2 and 3 for y, 4 and 5 for z. The
        // odd one looks along the positive axis, so 3 is the top of a cell.
        editor().TouchDown(position, face, Element::FACES);
        editor().TouchUp();
    }

    TouchListener* touch = nullptr;
    MoveAxis* arrows[3] = {};
    SceneObject* gui = nullptr;
};

TEST(TutorialRegistry, EveryTutorialHasItsPages) {
    // The counts are fixed on purpose: adding or removing a page means changing the number here
    // too.
    EXPECT_EQ(INTRO_TUTORIAL.size(), 14u);
    EXPECT_EQ(PAINT_TUTORIAL.size(), 6u);
    EXPECT_EQ(BEVEL_TUTORIAL.size(), 6u);
    EXPECT_EQ(SUBSTANCE_TUTORIAL.size(), 17u);
    EXPECT_EQ(OBJECT_TUTORIAL.size(), 16u);
    EXPECT_EQ(ADVANCED_GAME_LOGIC_TUTORIAL_1.size(), 24u);
    EXPECT_EQ(ADVANCED_GAME_LOGIC_TUTORIAL_2.size(), 9u);
    // Pointers, because an initializer list would copy the tutorials. Each page is made and asked
    // for its text without being started, so GetText has to work on a page that is new.
    for (const Tutorial* t : {&INTRO_TUTORIAL, &PAINT_TUTORIAL, &BEVEL_TUTORIAL, &SUBSTANCE_TUTORIAL, &OBJECT_TUTORIAL,
                              &ADVANCED_GAME_LOGIC_TUTORIAL_1, &ADVANCED_GAME_LOGIC_TUTORIAL_2})
        for (const TutorialPageFactory& make : *t) EXPECT_FALSE(make()->GetText().empty());
}

TEST(IntroTutorial, TheArrowOfTheFacesAxisCountsWhicheverSide) {
    TutorialWorld w;
    struct Case {
        int axis, face;
        bool matches;
    } cases[] = {{0, 0, true}, {0, 1, true},  {1, 2, true},  {1, 3, true},
                 {2, 5, true}, {0, 3, false}, {2, 1, false}, {0, -1, false}};
    // A face belongs to axis face / 2, so 5 goes with axis 2, and 3 goes with axis 1 and not 0.
    // The row with -1 matters because -1 / 2 is 0 in C++: without a check of its own, no face
    // would match the x arrow.
    for (const Case& c : cases)
        EXPECT_EQ(TutorialIntroPull::AxisMatchesFace(w.arrows[c.axis], c.face), c.matches) << c.axis << " " << c.face;
    EXPECT_FALSE(TutorialIntroPull::AxisMatchesFace(nullptr, 3));
    EXPECT_EQ(TutorialIntroPull::AxisNameForFaceNormal(3), "Green");
    EXPECT_EQ(TutorialIntroPull::AxisNameForFaceNormal(-1), "");
}

TEST(IntroTutorial, PullWantsAWholeCellOutwardAndGoesBackWithoutAFace) {
    TutorialWorld w;
    TutorialIntroPull pull;
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::BACK) << "no face selected";

    w.TapFace({0, 0, 0}, 3);  // the floor's top: an odd face, outward is +Y
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::NONE);
    EXPECT_NE(pull.GetText().find("Green"), std::string::npos);
    // Two cells would be far enough, so only the axis can be what holds the page back. Each later
    // drag likewise has one thing wrong: the direction, then the distance.
    w.DragArrow(0, 2);
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::NONE) << "another axis";
    w.DragArrow(1, -1);
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::NONE) << "the wrong way";
    w.DragArrow(1, 0.5f);
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::NONE) << "less than a cell";
    // Exactly one cell is enough; the limit itself counts.
    w.DragArrow(1, 1);
    EXPECT_EQ(pull.Update(w.Context()), TutorialAction::NEXT);
}

TEST(IntroTutorial, PushCountsOnlyOnceAnotherFaceIsSelected) {
    TutorialWorld w;
    // Selected before Start, so that the page begins with this face as the old one.
    w.TapFace({0, 0, 0}, 3);
    TutorialIntroPush push;
    push.Start(w.Context());
    // One cell against +Y pushes the top face inward. The drag itself is good enough, and the same
    // drag is accepted below once the face has changed.
    w.DragArrow(1, -1);
    EXPECT_EQ(push.Update(w.Context()), TutorialAction::NONE) << "still the face of the pull page";
    EXPECT_EQ(push.GetText().find("hint"), std::string::npos);

    // The side is the same and only the cell differs, which already makes it another face. The
    // drag from above is still held.
    w.TapFace({1, 0, 0}, 3);
    EXPECT_EQ(push.Update(w.Context()), TutorialAction::NEXT);
    EXPECT_NE(push.GetText().find("Green"), std::string::npos);
}

TEST(IntroTutorial, ThreeDistinctBoxesAdvance) {
    TutorialWorld w;
    TutorialIntroSelectBox page;
    page.Start(w.Context());
    auto box = [&](Vec3i from, Vec3i to) {
        // Cleared first so that nothing of the previous box is left in the new selection.
        w.editor().ClearSelection();
        w.editor().TouchDown(from, 3, Element::FACES);
        w.editor().TouchDrag(to, 3, Element::FACES);
        w.editor().TouchUp();
    };
    box({0, 0, 0}, {0, 0, 0});  // a single face is no box
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NONE);
    EXPECT_EQ(page.numBoxes, 0);
    // The three boxes all contain the cell (0, 0, 0) and differ in their other corners: boxes may
    // overlap and still be distinct.
    box({-2, 0, -2}, {0, 0, 0});
    page.Update(w.Context());
    page.Update(w.Context());
    EXPECT_EQ(page.numBoxes, 1) << "a box held up counts once";
    // A change of box takes two updates, one to notice that the old box has gone and one to count
    // the new one. The third box below is counted by the update that returns NEXT.
    box({0, 0, 0}, {2, 0, 2});
    page.Update(w.Context());  // the old box is gone
    page.Update(w.Context());  // the new one counts
    box({-2, 0, 0}, {0, 0, 2});
    page.Update(w.Context());
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NEXT);
}

TEST(IntroTutorial, OrbitAdvancesAfterThreeSecondsOnceTurned) {
    TutorialWorld w;
    TutorialIntroOrbit page;
    page.Start(w.Context());
    w.touch->pivot->SetRotation(EulerToQuat({0, 90, 0}));
    // This update is also what lets the page see the turn, before the pivot is set back to no
    // rotation.
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NONE) << "turned, but the page is new";
    w.touch->pivot->SetRotation(Quat(1, 0, 0, 0));
    // The frames must add up to more than three seconds; at a sixtieth of a second each, 200 make
    // about 3.3.
    for (int i = 0; i < 200; i++) w.Frame();
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NEXT) << "turning back does not undo it";
}

TEST(SubstanceTutorial, OppositeMovesOfTheFirstTwoMoveBehaviors) {
    struct Case {
        std::vector<int> directions;  // -2: a Move towards an entity
        bool advances;
    } cases[] = {{{Target::NORTH, Target::SOUTH}, true},
                 {{Target::NORTH, Target::EAST}, false},
                 {{Target::NORTH, Target::EAST, Target::SOUTH}, false},
                 {{-2, Target::SOUTH}, false},
                 {{Target::UP}, false}};
    // The third row has an opposite pair, north and south, but they are first and third, and just
    // the first two moves are compared. The fourth row's first move has no direction to be
    // opposite to, and the last row has no second move.
    for (const Case& c : cases) {
        TutorialWorld w;
        auto substance = std::make_shared<Substance>();
        // The cell stands on the floor, so the tap on its top below selects the substance and not
        // the floor.
        w.Cells({{0, 1, 0}}, substance);
        for (int d : c.directions) {
            auto move = std::make_shared<MoveBehavior>();
            // The -2 is a mark of this table and is never passed on as a direction.
            move->target = d == -2 ? Target(static_cast<Entity*>(substance.get())) : Target(d);
            substance->behaviors.push_back(move);
        }
        w.TapFace({0, 1, 0}, 3);
        TutorialSubstanceAddOppositeBehavior page(std::string("Opposite"), std::string());
        // Rows that should not advance check just that the action is not NEXT; which other action
        // comes back is left open.
        EXPECT_EQ(page.Update(w.Context()) == TutorialAction::NEXT, c.advances) << c.directions.size();
    }
}

TEST(ObjectTutorial, AHurtWithoutThePlayerAsTargetIsIncorrect) {
    TutorialWorld w;
    auto player = w.Put<PlayerObject>({2, 1, 2});
    auto ball = w.Put<BallObject>({0, 1, 0});
    w.editor().SelectThing(EditorSelectable::Marker(ball));

    TutorialObjectAddTargetedBehavior page(std::string("Target the player"), std::string("behavior target"));
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NONE) << "no Hurt/Heal yet";
    auto good = std::make_shared<HurtHealBehavior>();
    good->targetEntity = EntityReference(player.get());
    // Its target is left as constructed and so is not the player. One such behavior holds the page
    // back even beside a correct one.
    auto bad = std::make_shared<HurtHealBehavior>();
    ball->behaviors = {good, bad};
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NONE);
    EXPECT_EQ(page.GetText(), StringSet().TutorialObjectIncorrectTarget());
    ball->behaviors = {good};
    EXPECT_EQ(page.Update(w.Context()), TutorialAction::NEXT);

    w.editor().ClearSelection();
    // The page works out its text during Update, so the cleared selection shows up in GetText
    // after this call.
    page.Update(w.Context());
    EXPECT_EQ(page.GetText(), StringSet().TutorialObjectReselect()) << "asks for the ball again";
}

}  // namespace
}  // namespace zx::test
