/*
 * Combines a target button with an embedded type picker to choose a behavior together with its
 * target. Start adds the type picker as a disabled component, and WindowGUI draws its content by
 * calling it directly. A new target comes back from the entity picker through OpenTargetPicker's
 * callback, which refills the tabs with the behaviors that suit it. A picked type is wrapped in a
 * descriptor whose constructor also sets the target, and then goes to the handler. The pickers'
 * callbacks hold handles to this panel, because it may close before they run.
 */
#include "panels/pickers/NewBehaviorGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "game/GameScripts.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/PropertyEditors.h"
#include "ui/GUIUtils.h"
#include "ui/TutorialHighlight.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"

namespace zx {

namespace {

/// The title in the row of the target button, as tall as that button.
const gui::Style& TitleStyle() {
    // Built from the skin on the first call and kept from then on, so the skin has to be set up
    // before that.
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        const gui::Style& button = GUIPanel::guiSkin.button;
        s.alignment = gui::Anchor::MiddleCenter;
        s.fontSize = GUIPanel::StyleSet().labelTitle.fontSize;
        s.bold = true;
        // Icon plus the top padding counted twice: an icon size of 40 with a top padding of 10
        // would give 60.
        s.fixedHeight = button.IconSize() + 2 * button.padding.top;
        return s;
    }();
    return style;
}

}  // namespace

void NewBehaviorGUI::Start() {
    auto& picker = Object().AddComponent<TypePickerGUI>();
    typePicker = &picker;
    picker.categoryNames = GameScripts::BehaviorTabNames(StringSet());
    // Needs typePicker to be set already: without it the refill returns at once and the tabs stay
    // empty.
    UpdateBehaviorList();
    picker.handler = [self = Handle<NewBehaviorGUI>(this)](const PropertiesObjectType& type) {
        NewBehaviorGUI* panel = self.Get();
        if (!panel) return;
        // The target as it is now: the behavior is made with it.
        PropertiesObjectType wrapped(type,
                                     [make = type.constructor, activators = panel->targetEntityIsActivator,
                                      target = panel->targetEntity]() -> std::shared_ptr<PropertiesObject> {
                                         // Runs when the behavior is made, not when it is picked.
                                         // A type without a constructor yields null, the cast
                                         // below then fails, and null is returned.
                                         std::shared_ptr<PropertiesObject> made = make ? make() : nullptr;
                                         if (auto behavior = std::dynamic_pointer_cast<EntityBehavior>(made)) {
                                             // The activators take precedence over a target
                                             // entity. With neither, or when the entity has gone
                                             // by the time the behavior is made, the behavior
                                             // keeps its own default target.
                                             if (activators)
                                                 behavior->targetEntityIsActivator = true;
                                             else if (target)
                                                 behavior->targetEntity = EntityReference(target.Get());
                                         }
                                         return made;
                                     });
        // The handler may destroy this panel, so it runs from a copy and the handle is asked again
        // before Destroy.
        auto chosen = panel->handler;
        if (chosen) chosen(wrapped);
        if (NewBehaviorGUI* stillOpen = self.Get()) stillOpen->Destroy();
    };
    // Drawn inside this panel only.
    picker.SetEnabled(false);
}

void NewBehaviorGUI::OnDestroy() {
    // The type picker is a component of its own on the scene object, so it has to be destroyed
    // along with the panel that draws it.
    if (TypePickerGUI* picker = typePicker.Get()) picker->Destroy();
}

void NewBehaviorGUI::UpdateBehaviorList() {
    TypePickerGUI* picker = typePicker.Get();
    if (!picker) return;
    // The rules are tested on the entity that would carry the behavior: the chosen target, else
    // the edited entity. With several entities selected and no target there is none to test, and
    // the whole tab is offered.
    const Entity* test = targetEntity ? targetEntity.Get() : self.get();
    picker->categories.clear();
    for (const GameScripts::Behaviors& tab : GameScripts::BehaviorTabs()) {
        std::vector<const PropertiesObjectType*>& offered = picker->categories.emplace_back();
        // The activators may be anything, so every behavior may suit them.
        for (const BehaviorType* type : tab)
            if (targetEntityIsActivator || !test || type->rule(*test)) offered.push_back(type);
    }
}

void NewBehaviorGUI::OpenTargetPicker() {
    auto answer = [panelHandle = Handle<NewBehaviorGUI>(this)](const EntityBehavior::BehaviorTargetProperty& target) {
        NewBehaviorGUI* panel = panelHandle.Get();
        if (!panel) return;
        // Both fields are replaced together, so an earlier choice of activators cannot outlast a
        // new choice of entity. The refill comes last because it reads them.
        panel->targetEntityIsActivator = target.targetEntityIsActivator;
        panel->targetEntity = target.targetEntity.GetEntity();
        panel->UpdateBehaviorList();
    };
    // GetRect and WindowGUI watch this handle to tell whether the target is still being picked.
    entityPicker = &PropertyEditors::BehaviorTargetPicker(Object(), voxelArray, self.get(), answer);
}

Rect NewBehaviorGUI::GetRect(Rect safeRect, Rect screenRect) {
    TypePickerGUI* picker = typePicker.Get();
    // Out of sight beyond the screen's corner while the target is being picked in the view.
    if (entityPicker || !picker) return {screenRect.width, screenRect.height, 960, safeRect.height * 0.8f};
    // The embedded picker's own placement, reachable here because TypePickerGUI names this class a
    // friend.
    return picker->GetRect(safeRect, screenRect);
}

void NewBehaviorGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    // Same precedence as in the wrapped constructor: activators, then a chosen entity, then the
    // edited entity itself.
    std::string targetName = targetEntityIsActivator ? std::string(strings.EntityActivators())
                             : targetEntity          ? targetEntity->ToString(strings)
                                                     : std::string(strings.EntityRefSelf());
    {
        gui::Row row;
        gui::Label(strings.AddBehavior(), TitleStyle());
        TutorialHighlightScope highlight("behavior target");
        if (GUIUtils::HighlightedButton(GUIUtils::PadContent(strings.TargetEntity(targetName), IconSet().target),
                                        gui::CurrentSkin().button, targetEntity || targetEntityIsActivator,
                                        {.expandWidth = false}))
            OpenTargetPicker();
    }
    if (TypePickerGUI* picker = typePicker.Get()) {
        // The scroll position passes through the embedded picker and back, so its reset on a
        // change of tab reaches this panel too.
        picker->scroll = scroll;
        picker->WindowGUI();
        scroll = picker->scroll;
    }
    // Set anew on each call, so it drops back to false once the entity picker's handle is empty.
    holdOpen = bool(entityPicker);
}

}  // namespace zx
