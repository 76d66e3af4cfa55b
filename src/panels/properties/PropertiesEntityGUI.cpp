// What the panel shows for entities: their section, the entity buttons, the sensor and the
// behaviors, and what those buttons do.
#include <set>

#include "editor/VoxelArrayEditor.h"
#include "editor/markers/EntityPreviewManager.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "game/GameScripts.h"
#include "game/objects/PlayerObject.h"
#include "panels/bars/FacePickerGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/NewBehaviorGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertiesGUI.h"
#include "panels/properties/StoredPropertiesObject.h"
#include "ui/GUIUtils.h"
#include "ui/TutorialHighlight.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/ObjectEntity.h"
#include "world/entities/Sensor.h"
#include "world/store/Substance.h"

namespace zx {

namespace {

using Registry = EntityReferencePropertyManager;

// Tells the player apart by its dynamic type, so a class derived from `PlayerObject` counts too.
// The buttons and the delete loop use it to keep the player from being cloned or deleted here.
bool IsPlayer(const Entity& e) {
    return dynamic_cast<const PlayerObject*>(&e) != nullptr;
}

}  // namespace

// The pointers do not own anything: they hold good only while `selectedEntities` keeps the same
// entities, so use them at once and do not store them.
std::vector<Entity*> PropertiesGUI::SelectedPointers() const {
    std::vector<Entity*> out;
    out.reserve(selectedEntities.size());
    for (const auto& e : selectedEntities) out.push_back(e.get());
    return out;
}

// Asks for the previews of the selected entities to be redrawn, once for each type among the given
// behaviors. Types are compared by address, so three behaviors of which two share a type object
// lead to two calls. Null entries are skipped.
void PropertiesGUI::BehaviorsUpdated(const std::vector<std::shared_ptr<EntityBehavior>>& behaviors) const {
    // A box of mixed types stands for several kinds of preview: each is redrawn once.
    std::vector<const PropertiesObjectType*> types;
    for (const auto& b : behaviors) {
        if (!b) continue;
        const PropertiesObjectType* t = &b->ObjectType();
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    }
    std::vector<Entity*> entities = SelectedPointers();
    for (const PropertiesObjectType* t : types) EntityPreviewManager::BehaviorUpdated(entities, *t);
}

void PropertiesGUI::MarkChanged() {
    if (VoxelArrayEditor* editor = voxelArray.Get()) editor->unsavedChanges = true;
}

// `Reset` has to run before the boxes, since it starts the draw in which their editors register
// the entities they name. With several entities selected there is no single edited entity, so it
// gets null.
void PropertiesGUI::EntityPropertiesGUI() {
    gui::Gui& g = gui::Gui::Current();
    const GUIStringSet& s = StringSet();
    Registry::Reset(selectedEntities.size() == 1 ? selectedEntities.front().get() : nullptr);
    {
        gui::Column box(g.skin.box);
        PropertiesObjectGUI(editEntity.get(), int(selectedEntities.size()), nullptr, {}, nullptr);
    }
    EntityButtonsGUI();
    ChangeSensorButton();
    {
        gui::Column box(g.skin.box);
        PropertiesObjectGUI(
            editSensor.get(), 1, [&s](std::string_view name) { return s.SensorName(name); }, std::string(s.NoSensor()),
            nullptr);
    }
    AddBehaviorButton();
    BehaviorsGUI();
    // Only the behavior positions that all selected entities have were drawn above; this box tells
    // the user that some entities have more.
    if (mismatchedSelectedBehaviorCounts) {
        gui::Column box(g.skin.box);
        gui::Label(s.OtherBehaviorsPlaceholder(), StyleSet().labelTitle);
    }
}

// A lone player gets no buttons at all. Cloning is offered for one entity only, while a group may
// be deleted even if it contains the player, because `DeleteButton` skips it.
void PropertiesGUI::EntityButtonsGUI() {
    const GUIStringSet& s = StringSet();
    const gui::Style& small = StyleSet().buttonSmall;
    auto deleteButton = [&] {
        if (gui::Button(GUIUtils::PadContent(s.DeleteEntity(), IconSet().del), small)) DeleteButton();
    };
    if (selectedEntities.size() == 1) {
        std::shared_ptr<Entity> entity = selectedEntities.front();
        if (IsPlayer(*entity)) return;
        gui::Row row;
        if (gui::Button(GUIUtils::PadContent(s.CloneEntity(), IconSet().copy), small)) CloneButton(entity);
        deleteButton();
    } else if (selectedEntities.size() > 1) {
        deleteButton();
    }
}

// Makes the copy at once but does not put it in the world here. An object waits for the user to
// pick a face; a substance is handed to the editor as `substanceToCreate` while the creation bar
// is opened. A copy of any other kind is simply dropped.
void PropertiesGUI::CloneButton(const std::shared_ptr<Entity>& entity) {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    std::shared_ptr<Entity> copy = entity->Clone();
    if (!copy) return;
    if (auto obj = std::dynamic_pointer_cast<ObjectEntity>(entity)) {
        auto objCopy = std::dynamic_pointer_cast<ObjectEntity>(copy);
        if (!objCopy) return;
        objCopy->paint = obj->paint;
        auto& picker = Object().AddComponent<FacePickerGUI>();
        picker.voxelArray = voxelArray;
        picker.message = std::string(StringSet().CloneInstruction());
        Handle<VoxelArrayEditor> world = voxelArray;
        // The closure shares ownership of the copy, so it lives until the pick, and it reaches the
        // world through a handle, so a pick that comes after the editor is gone does nothing.
        picker.pickAction = [world, objCopy] {
            if (VoxelArrayEditor* e = world.Get()) e->PlaceObject(objCopy);
        };
    } else if (auto substanceCopy = std::dynamic_pointer_cast<Substance>(copy)) {
        substanceCopy->defaultPaint = editor->GetSelectedPaint();
        editor->substanceToCreate = substanceCopy;
        auto& bar = Object().AddComponent<CreateSubstanceGUI>();
        bar.voxelArray = voxelArray;
    }
}

// Both selections are cleared before the first entity is deleted, so the editor does not still
// have them selected while they go. An entity that is neither an object nor a substance is left
// alone.
void PropertiesGUI::DeleteButton() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    editor->ClearSelection();
    editor->ClearStoredSelection();
    // Loops over a copy of the list, which keeps each entity alive and the iteration valid even if
    // a deletion leads to `selectedEntities` being replaced.
    for (const auto& e : std::vector(selectedEntities)) {
        if (IsPlayer(*e)) continue;
        if (auto obj = std::dynamic_pointer_cast<ObjectEntity>(e))
            editor->DeleteObject(obj);
        else if (auto substance = std::dynamic_pointer_cast<Substance>(e))
            editor->DeleteSubstance(substance);
    }
}

void PropertiesGUI::ChangeSensorButton() {
    const GUIStringSet& s = StringSet();
    bool pressed = false;
    {
        TutorialHighlightScope highlight("change sensor");
        pressed = gui::Button(GUIUtils::PadContent(s.ChangeSensor(), IconSet().sensor));
    }
    if (!pressed) return;
    auto& picker = Object().AddComponent<TypePickerGUI>();
    picker.title = s.ChangeSensor();
    picker.categoryNames = GameScripts::SensorTabNames(s);
    for (const auto& tab : GameScripts::SensorTabs()) picker.categories.push_back(tab);
    Handle<PropertiesGUI> self(this);
    // The entities are those selected when the button was pressed, so a later change of selection
    // does not redirect the choice. The panel is held by handle because it may be gone by then.
    picker.handler = [self, entities = selectedEntities](const PropertiesObjectType& type) {
        // Creates a sensor for each entity so that they do not share one. If the type creates
        // nothing, the entity ends up without a sensor.
        for (const auto& e : entities) e->sensor = type.CreateAs<Sensor>();
        if (PropertiesGUI* panel = self.Get()) {
            panel->MarkChanged();
            // The views still wrap the old sensors, so they have to be rebuilt before the next
            // draw.
            panel->UpdateEditEntity();
        }
    };
}

void PropertiesGUI::AddBehaviorButton() {
    bool pressed = false;
    {
        TutorialHighlightScope highlight("add behavior");
        pressed = gui::Button(GUIUtils::PadContent(StringSet().AddBehavior(), IconSet().newItem));
    }
    if (!pressed) return;
    auto& picker = Object().AddComponent<NewBehaviorGUI>();
    picker.self = selectedEntities.size() == 1 ? selectedEntities.front() : nullptr;
    picker.voxelArray = voxelArray;
    Handle<PropertiesGUI> self(this);
    picker.handler = [self, entities = selectedEntities](const PropertiesObjectType& type) {
        std::vector<std::shared_ptr<EntityBehavior>> added;
        for (const auto& e : entities) {
            std::shared_ptr<EntityBehavior> behavior = type.CreateAs<EntityBehavior>();
            if (!behavior) continue;
            // The rule is the behavior's own: the type handed in may be a plain copy without one.
            bool targeted = behavior->targetEntity.GetEntity() || behavior->targetEntityIsActivator;
            if (!targeted && !behavior->BehaviorObjectType().rule(*e)) continue;
            e->behaviors.push_back(behavior);
            added.push_back(behavior);
        }
        PropertiesGUI* panel = self.Get();
        if (!panel) return;
        panel->BehaviorsUpdated(added);
        panel->MarkChanged();
        panel->UpdateEditEntity();
        // Read after `UpdateEditEntity`, so the count takes in a behavior just added to a single
        // entity. The speed grows with the list: four boxes give four times `SLIDE_SPEED`, as the
        // new one is further down.
        panel->scrollVelocity = Vec2(0, SLIDE_SPEED * float(panel->editBehaviors.size()));
    };
}

// Draws a box for each behavior view. A removal is only noted during the loop and done after it,
// because `RemoveBehavior` rebuilds `editBehaviors`, which would break the iteration.
void PropertiesGUI::BehaviorsGUI() {
    gui::Gui& g = gui::Gui::Current();
    const GUIStringSet& s = StringSet();
    gui::Color remembered = g.backgroundColor;
    std::shared_ptr<StoredEntityBehavior> toRemove;
    Handle<PropertiesGUI> self(this);
    for (const auto& view : editBehaviors) {
        TutorialHighlight("behaviors");
        Entity* target = view->SharedTargetEntity();
        // A target that is no longer in the editor is treated as none: the box keeps the plain
        // background and nothing is registered.
        if (target && !target->AliveInEditor()) target = nullptr;
        if (target) {
            Registry::Next(target);
            Color c = Registry::GetColor();
            g.backgroundColor = remembered * gui::Color(c.r, c.g, c.b, c.a);
        }
        // Set for the time this box is drawn and cleared after it, so that the next box's editors
        // do not take over this target.
        Registry::SetBehaviorTarget(target);
        {
            gui::Column box(g.skin.box);
            // The tint is meant for the box alone, so the old background returns before any
            // control inside is drawn.
            g.backgroundColor = remembered;
            // Holds its own copy of the behavior list, since a setter may run from a dialog after
            // the views have been rebuilt.
            auto changed = [self, behaviors = view->allBehaviors] {
                if (PropertiesGUI* panel = self.Get()) panel->BehaviorsUpdated(behaviors);
            };
            PropertiesObjectGUI(
                view.get(), 1, [&s](std::string_view name) { return s.BehaviorName(name); }, {}, changed);
            if (gui::Button(GUIUtils::PadContent(s.RemoveBehavior(), IconSet().del), StyleSet().buttonSmall))
                toRemove = view;
        }
        Registry::SetBehaviorTarget(nullptr);
    }
    g.backgroundColor = remembered;
    // `toRemove` shares ownership of the view, which keeps the reference good after
    // `editBehaviors` has been cleared.
    if (toRemove) RemoveBehavior(*toRemove);
}

// Takes at most one behavior from each selected entity. If a view holds B1 of the first entity and
// B2 of the second, the first loses B1 and the second B2, and the rest keep their order. The
// previews are updated last, when the entities no longer carry the removed behaviors.
void PropertiesGUI::RemoveBehavior(const StoredEntityBehavior& view) {
    for (const auto& e : selectedEntities) {
        for (const auto& b : view.allBehaviors) {
            auto it = std::find(e->behaviors.begin(), e->behaviors.end(), b);
            if (it == e->behaviors.end()) continue;
            e->behaviors.erase(it);
            break;
        }
    }
    MarkChanged();
    UpdateEditEntity();
    BehaviorsUpdated(view.allBehaviors);
}

}  // namespace zx
