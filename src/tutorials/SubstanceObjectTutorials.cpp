// The substance and object tutorials: a moving platform built as a substance with two Move
// behaviors, conditions and a Pulse sensor; a ball that follows the player and hurts it.
#include "editor/VoxelArrayEditor.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/TouchSensor.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/TargetGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "tutorials/PageFactories.h"
#include "tutorials/Tutorials.h"
#include "world/store/Substance.h"
#include "world/voxels/Voxel.h"

namespace zx::Tutorials {

namespace {

using Condition = EntityBehavior::Condition;

// An empty list without an editor, so the checks below simply find nothing.
std::vector<std::shared_ptr<Entity>> Selected(const TutorialContext& c) {
    return c.voxelArray ? c.voxelArray->GetSelectedEntities() : std::vector<std::shared_ptr<Entity>>{};
}

/// The selected entities of one class, in selection order.
template <class T>
std::vector<T*> SelectedOf(const TutorialContext& c) {
    // The pointers are borrowed. The shared pointers that Selected returned are gone when this
    // function ends, so use the result within the same check and don't store it.
    std::vector<T*> found;
    for (const auto& e : Selected(c))
        if (auto* t = dynamic_cast<T*>(e.get())) found.push_back(t);
    return found;
}

/// Whether any behavior of that class on the entities passes the test.
template <class B, class Entities, class Test>
bool AnyBehavior(const Entities& entities, Test test) {
    // Stops at the first behavior that has the class and passes the test, on whichever entity it
    // sits. An empty list gives false.
    for (Entity* e : entities)
        for (const auto& behavior : e->behaviors)
            if (auto* b = dynamic_cast<B*>(behavior.get()); b && test(*b)) return true;
    return false;
}

template <class B, class Entities>
bool HasBehavior(const Entities& entities) {
    return AnyBehavior<B>(entities, [](const B&) { return true; });
}

template <class S, class Entities, class Test>
bool AnySensor(const Entities& entities, Test test) {
    // An entity has a single sensor, possibly none; the cast turns a missing one into null, which
    // is skipped.
    for (Entity* e : entities)
        if (auto* s = dynamic_cast<S*>(e->sensor.get()); s && test(*s)) return true;
    return false;
}

// False for null too, so an unset reference can be passed straight in.
bool IsPlayer(const Entity* e) {
    return dynamic_cast<const PlayerObject*>(e) != nullptr;
}

}  // namespace

TutorialAction TutorialSubstanceObjectCreatePanel::Update(const TutorialContext& c) {
    return PanelOpen<TypePickerGUI>(c) ? TutorialAction::NEXT : TutorialAction::NONE;
}

TutorialAction TutorialSubstanceCreate1::Update(const TutorialContext& c) {
    // The next panel is tested first. If the type picker closes as that panel opens, testing the
    // picker first would turn the user back at the moment of success.
    if (PanelOpen<CreateSubstanceGUI>(c)) return TutorialAction::NEXT;
    if (!PanelOpen<TypePickerGUI>(c)) return TutorialAction::BACK;
    return TutorialAction::NONE;
}

std::string TutorialSubstanceCreate1::GetText() {
    return std::string(StringSet().TutorialSubstanceSolid());
}

bool TutorialSubstanceCreate2::SubstanceSelected(const VoxelArrayEditor& voxelArray) {
    for (const auto& e : voxelArray.GetSelectedEntities())
        if (dynamic_cast<Substance*>(e.get())) return true;
    return false;
}

void TutorialSubstanceCreate2::Start(const TutorialContext& c) {
    // A substance that is already selected would pass for the new one and end the page at once.
    if (c.voxelArray && SubstanceSelected(*c.voxelArray)) ClearSelection(*c.voxelArray);
}

TutorialAction TutorialSubstanceCreate2::Update(const TutorialContext& c) {
    // Success is tested before the panel, so a finished substance counts even if the create panel
    // has closed by then. With the panel closed and no substance selected, the page turns back.
    if (c.voxelArray && SubstanceSelected(*c.voxelArray)) return TutorialAction::NEXT;
    if (!PanelOpen<CreateSubstanceGUI>(c)) return TutorialAction::BACK;
    return TutorialAction::NONE;
}

std::string TutorialSubstanceCreate2::GetText() {
    return std::string(StringSet().TutorialSubstancePull());
}

TutorialAction TutorialSubstancePage::Update(const TutorialContext& c) {
    // An open entity picker counts as a selection, so the text doesn't ask to reselect while the
    // user is picking an entity in it. The result only steers GetText; the page doesn't advance by
    // itself.
    substanceSelected =
        (c.voxelArray && TutorialSubstanceCreate2::SubstanceSelected(*c.voxelArray)) || PanelOpen<EntityPickerGUI>(c);
    return TutorialAction::NONE;
}

std::string TutorialSubstancePage::GetText() {
    return substanceSelected ? SimpleTutorialPage::GetText() : std::string(StringSet().TutorialSubstanceReselect());
}

bool TutorialSubstanceAddBehavior::Done(const TutorialContext& c) {
    return HasBehavior<MoveBehavior>(SelectedOf<Substance>(c));
}

bool TutorialSubstanceEditDirection::Done(const TutorialContext& c) {
    // Done as soon as the target panel opens; the next page then waits for it to close.
    return PanelOpen<TargetGUI>(c);
}

void TutorialSubstanceSetDirection::Start(const TutorialContext& c) {
    // Taken once, since Update must tell a panel that has been closed from one that was never
    // open.
    panelWasOpen = PanelOpen<TargetGUI>(c);
}

TutorialAction TutorialSubstanceSetDirection::Update(const TutorialContext& c) {
    // Called for its side effect of refreshing substanceSelected, which the text depends on; its
    // result is dropped.
    TutorialSubstancePage::Update(c);
    // Three cases: closed at the start turns back on the first update, still open waits, and open
    // at the start but closed now moves on.
    if (!panelWasOpen) return TutorialAction::BACK;
    return PanelOpen<TargetGUI>(c) ? TutorialAction::NONE : TutorialAction::NEXT;
}

int TutorialSubstanceAddOppositeBehavior::GetMoveBehaviorDirection(const Entity& entity, size_t behaviorIndex) {
    // The index must be within the behavior list, as at() throws otherwise. A behavior of another
    // class gives NO_DIRECTION.
    auto* move = dynamic_cast<const MoveBehavior*>(entity.behaviors.at(behaviorIndex).get());
    return move ? move->target.direction : Target::NO_DIRECTION;
}

// Compares the first two Move behaviors of a substance, skipping other behaviors between them.
// With the first set to face 2, a second set to face 3 passes and one set to face 5 fails. A
// substance with fewer than two is passed over, unless its only Move has no direction.
bool TutorialSubstanceAddOppositeBehavior::Done(const TutorialContext& c) {
    for (Substance* substance : SelectedOf<Substance>(c)) {
        int first = -1, moves = 0;
        for (size_t i = 0; i < substance->behaviors.size(); i++) {
            if (!dynamic_cast<MoveBehavior*>(substance->behaviors[i].get())) continue;
            int direction = GetMoveBehaviorDirection(*substance, i);
            if (++moves == 1) {
                // Without a direction on the first Move there is no opposite to compare the second
                // with.
                if (direction == -1) return false;
                first = direction;
            } else {
                // The second Move decides the answer, so a third one, or a further substance,
                // isn't looked at.
                return direction == Voxel::OppositeFaceI(first);
            }
        }
    }
    return false;
}

bool TutorialSubstanceBehaviorConditions::Done(const TutorialContext& c) {
    auto substances = SelectedOf<Substance>(c);
    auto withCondition = [](Condition condition) {
        return [condition](const MoveBehavior& b) { return b.condition == condition; };
    };
    // One behavior holds one condition, so this takes at least two Move behaviors, one for off and
    // one for on, in whatever order they were added.
    return AnyBehavior<MoveBehavior>(substances, withCondition(Condition::OFF)) &&
           AnyBehavior<MoveBehavior>(substances, withCondition(Condition::ON));
}

bool TutorialSubstanceAddSensor::Done(const TutorialContext& c) {
    return AnySensor<PulseSensor>(SelectedOf<Substance>(c), [](const PulseSensor&) { return true; });
}

bool TutorialSubstancePulseTime::Done(const TutorialContext& c) {
    auto substances = SelectedOf<Substance>(c);
    // Both times must be above 1; exactly 1 doesn't count. They are tested apart, so the user can
    // change them in either order.
    bool offLong = AnySensor<PulseSensor>(substances, [](const PulseSensor& s) { return s.offTime > 1; });
    bool onLong = AnySensor<PulseSensor>(substances, [](const PulseSensor& s) { return s.onTime > 1; });
    return offLong && onLong;
}

// Only a ball counts as the object here, since the later pages look for balls as well.
bool TutorialObjectCreate::ObjectSelected(const VoxelArrayEditor& voxelArray) {
    for (const auto& e : voxelArray.GetSelectedEntities())
        if (dynamic_cast<BallObject*>(e.get())) return true;
    return false;
}

void TutorialObjectCreate::Start(const TutorialContext& c) {
    // A ball selected beforehand would otherwise be taken for the one the user is asked to create.
    if (c.voxelArray && ObjectSelected(*c.voxelArray)) ClearSelection(*c.voxelArray);
}

TutorialAction TutorialObjectCreate::Update(const TutorialContext& c) {
    // Unlike the substance page, this one doesn't turn back when a panel closes; it just waits for
    // a ball.
    return c.voxelArray && ObjectSelected(*c.voxelArray) ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialObjectCreate::GetText() {
    return std::string(StringSet().TutorialObjectCreate());
}

TutorialAction TutorialObjectPage::Update(const TutorialContext& c) {
    // As on the substance pages, the open entity picker stands in for a selection, so the reselect
    // text stays away while the user picks.
    objectSelected =
        (c.voxelArray && TutorialObjectCreate::ObjectSelected(*c.voxelArray)) || PanelOpen<EntityPickerGUI>(c);
    return TutorialAction::NONE;
}

std::string TutorialObjectPage::GetText() {
    return objectSelected ? SimpleTutorialPage::GetText() : std::string(StringSet().TutorialObjectReselect());
}

bool TutorialObjectPaint::Done(const TutorialContext& c) {
    for (BallObject* ball : SelectedOf<BallObject>(c)) {
        const MaterialRef& m = ball->paint.material;
        // The first ball seen sets the material to compare with, and that call can't finish on it.
        // With one ball selected, a later call returns true once its material differs from the
        // stored one.
        if (!prevMat) {
            prevMat = m;
        } else if (m != prevMat) {
            return true;
        }
    }
    return false;
}

bool TutorialObjectAddBehavior::Done(const TutorialContext& c) {
    return HasBehavior<MoveBehavior>(SelectedOf<BallObject>(c));
}

bool TutorialObjectFollowPlayer::Done(const TutorialContext& c) {
    // A Move that targets a direction or nothing has no player to find, and so fails the test.
    return AnyBehavior<MoveBehavior>(SelectedOf<BallObject>(c),
                                     [](const MoveBehavior& b) { return IsPlayer(b.target.entityRef.GetEntity()); });
}

bool TutorialObjectAddSensor::Done(const TutorialContext& c) {
    return AnySensor<TouchSensor>(SelectedOf<BallObject>(c), [](const TouchSensor&) { return true; });
}

bool TutorialObjectTouchPlayer::Done(const TutorialContext& c) {
    return AnySensor<TouchSensor>(SelectedOf<BallObject>(c), [](const TouchSensor& s) {
        // Only a filter that names a single entity can point at the player; the cast gives null
        // for other kinds and for a sensor with no filter.
        auto* filter = dynamic_cast<const ActivatedSensor::EntityFilter*>(s.filter.get());
        return filter && IsPlayer(filter->entityRef.GetEntity());
    });
}

bool TutorialObjectAddTargetedBehavior::Done(const TutorialContext& c) {
    // Cleared on each check, so the warning text goes away as soon as the target is put right.
    incorrectTarget = false;
    bool found = false;
    for (BallObject* ball : SelectedOf<BallObject>(c))
        for (const auto& behavior : ball->behaviors)
            if (dynamic_cast<HurtHealBehavior*>(behavior.get())) {
                found = true;
                // An unset target counts as incorrect too. One wrong behavior is enough: with one
                // Hurt/Heal aimed at the player and another at the ball, the page shows the
                // warning and isn't done.
                if (!IsPlayer(behavior->targetEntity.GetEntity())) incorrectTarget = true;
            }
    return found && !incorrectTarget;
}

std::string TutorialObjectAddTargetedBehavior::GetText() {
    // The wrong-target text takes precedence over the base page's text, including its request to
    // reselect.
    return incorrectTarget ? std::string(StringSet().TutorialObjectIncorrectTarget()) : TutorialObjectPage::GetText();
}

bool TutorialObjectBehaviorCondition::Done(const TutorialContext& c) {
    return AnyBehavior<HurtHealBehavior>(SelectedOf<BallObject>(c),
                                         [](const HurtHealBehavior& b) { return b.condition == Condition::ON; });
}

bool TutorialObjectHurtRate::Done(const TutorialContext& c) {
    return AnyBehavior<HurtHealBehavior>(SelectedOf<BallObject>(c),
                                         [](const HurtHealBehavior& b) { return b.rate != 0; });
}

bool TutorialObjectAddPhysicsBehavior::Done(const TutorialContext& c) {
    return HasBehavior<CharacterBehavior>(SelectedOf<BallObject>(c));
}

namespace {

template <auto Text>
TutorialPageFactory CreatePanel() {
    // Makes the page from its text alone, where Page_ would pass a highlight as well.
    return [] { return std::make_unique<TutorialSubstanceObjectCreatePanel>(Text_<Text>()); };
}

}  // namespace

// Several pages lean on the one before. Setting the direction needs the target panel that the page
// before waited for, and the opposite Move needs the first one's direction. The conditions page
// then looks for two Move behaviors, and the pulse times can only be read once the sensor is
// there.
const Tutorial SUBSTANCE_TUTORIAL = {
    Simple<&GUIStringSet::TutorialSubstanceIntro>(),
    Simple<&GUIStringSet::TutorialSubstancePit>(),
    CreatePanel<&GUIStringSet::TutorialSubstanceCreateButton>(),
    Make<TutorialSubstanceCreate1>(),
    Make<TutorialSubstanceCreate2>(),
    Page_<TutorialSubstancePage, &GUIStringSet::TutorialSubstanceBehaviors>("behaviors"),
    Page_<TutorialSubstanceAddBehavior, &GUIStringSet::TutorialSubstanceMoveBehavior>("add behavior"),
    Page_<TutorialSubstanceEditDirection, &GUIStringSet::TutorialSubstanceEditDirection>(),
    Page_<TutorialSubstanceSetDirection, &GUIStringSet::TutorialSubstanceSetDirection>(),
    Simple<&GUIStringSet::TutorialSubstancePlayTest>(),
    Page_<TutorialSubstancePage, &GUIStringSet::TutorialSubstanceOnOff>("behavior condition"),
    Page_<TutorialSubstanceAddOppositeBehavior, &GUIStringSet::TutorialSubstanceMoveOpposite>(),
    Page_<TutorialSubstanceBehaviorConditions, &GUIStringSet::TutorialSubstanceBehaviorConditions>(
        "behavior condition"),
    Page_<TutorialSubstanceAddSensor, &GUIStringSet::TutorialSubstanceSensor>("change sensor"),
    Page_<TutorialSubstancePulseTime, &GUIStringSet::TutorialSubstanceTime>(),
    Simple<&GUIStringSet::TutorialSubstancePlayFinal>(),
    Simple<&GUIStringSet::TutorialSubstanceNext>(),
};

// The same shape for the ball: create it, then add and check one part at a time. The touch filter
// needs the sensor of the page before it, and the condition and rate pages look for the Hurt/Heal
// behavior added earlier. The plain pages for the play tests ask for no selection.
const Tutorial OBJECT_TUTORIAL = {
    CreatePanel<&GUIStringSet::TutorialObjectSelect>(),
    Make<TutorialObjectCreate>(),
    Page_<TutorialObjectPage, &GUIStringSet::TutorialObjectExplain>(),
    Page_<TutorialObjectPaint, &GUIStringSet::TutorialObjectPaint>("paint"),
    Page_<TutorialObjectAddBehavior, &GUIStringSet::TutorialObjectAddMove>("add behavior"),
    Page_<TutorialObjectFollowPlayer, &GUIStringSet::TutorialObjectFollowPlayer>(),
    Simple<&GUIStringSet::TutorialObjectPlayTest>(),
    Page_<TutorialObjectAddSensor, &GUIStringSet::TutorialObjectSensor>("change sensor"),
    Page_<TutorialObjectTouchPlayer, &GUIStringSet::TutorialObjectTouchPlayer>(),
    Page_<TutorialObjectAddTargetedBehavior, &GUIStringSet::TutorialObjectAddTargetedBehavior>("behavior target"),
    Page_<TutorialObjectPage, &GUIStringSet::TutorialObjectTargetExplain>(),
    Page_<TutorialObjectBehaviorCondition, &GUIStringSet::TutorialObjectHurtOn>(),
    Page_<TutorialObjectHurtRate, &GUIStringSet::TutorialObjectHurtRate>(),
    Simple<&GUIStringSet::TutorialObjectPlayFinal>(),
    Page_<TutorialObjectAddPhysicsBehavior, &GUIStringSet::TutorialObjectCharacterBehavior>(),
    Simple<&GUIStringSet::TutorialObjectNext>(),
};

}  // namespace zx::Tutorials
