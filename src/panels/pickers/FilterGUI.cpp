/*
 * Offers four kinds of activator filter as buttons and hands the handler an
 * ActivatedSensor::Filter built from the choice. The anything button answers on the spot. The
 * other three add a follow-up picker to the same scene object, give it a callback that builds the
 * filter, and destroy this dialog. That callback carries its own copy of the handler, so the later
 * answer needs nothing from the dialog.
 */
#include "panels/pickers/FilterGUI.h"

#include "engine/gui/Controls.h"
#include "engine/scene/SceneObject.h"
#include "game/GameScripts.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/PanelPlacement.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "ui/GUIUtils.h"
#include "ui/OverflowMenuGUI.h"
#include "world/entities/Entity.h"

namespace zx {

Rect FilterGUI::GetRect(Rect safeRect, Rect) {
    Vec2 corner = BesideDockedBars(safeRect);
    return {corner.x, corner.y, 500, 0};
}

void FilterGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    const gui::Style& style = OverflowMenuGUI::ButtonStyle();
    SceneObject& object = Object();
    // The follow-up pickers answer after this dialog has gone: they keep the handler itself.
    auto chosen = handler;
    auto answer = [chosen](std::shared_ptr<ActivatedSensor::Filter> filter) {
        if (chosen) chosen(std::move(filter));
    };

    if (gui::Button(GUIUtils::MenuContent(strings.FilterSpecificObject(), icons.singleObject), style)) {
        auto& picker = object.AddComponent<EntityPickerGUI>();
        picker.voxelArray = voxelArray;
        picker.allowNone = false;
        picker.allowMultiple = false;
        // An empty pick does not reach the handler; otherwise the first entity becomes the filter.
        picker.handler = [answer](const std::vector<std::shared_ptr<Entity>>& entities) {
            if (!entities.empty()) answer(std::make_shared<ActivatedSensor::EntityFilter>(entities[0].get()));
        };
        Destroy();
        return;
    }
    if (gui::Button(GUIUtils::MenuContent(strings.FilterTags(), icons.entityTag), style)) {
        auto& picker = object.AddComponent<TagPickerGUI>();
        picker.title = strings.FilterTagsTitle();
        picker.multiple = true;
        // In multiple mode the tag picker reports its set when it closes, so it starts from the
        // current filter's tags and closing it untouched reports the same set. A single-tag filter
        // becomes one bit: tag 3 gives 1 << 3 = 8 and comes back as a MultipleTagFilter of 8. With
        // another kind of filter, or none, both casts give null and the set stays at its default.
        if (auto* tags = dynamic_cast<const ActivatedSensor::MultipleTagFilter*>(current.get()))
            picker.multiSelection = tags->tagBits;
        else if (auto* tag = dynamic_cast<const ActivatedSensor::TagFilter*>(current.get()))
            picker.multiSelection = uint8_t(1u << tag->tag);
        picker.handler = [answer](uint8_t bits) { answer(std::make_shared<ActivatedSensor::MultipleTagFilter>(bits)); };
        Destroy();
        return;
    }
    if (gui::Button(GUIUtils::MenuContent(strings.FilterActiveBehavior(), icons.behavior), style)) {
        auto& picker = object.AddComponent<TypePickerGUI>();
        picker.title = strings.FilterActiveBehaviorTitle();
        picker.categoryNames = GameScripts::BehaviorTabNames(strings);
        // Built from a range because the element type changes: each behavior pointer converts to
        // the PropertiesObjectType pointer that the picker's tabs hold.
        for (const GameScripts::Behaviors& tab : GameScripts::BehaviorTabs())
            picker.categories.emplace_back(tab.begin(), tab.end());
        picker.handler = [answer](const PropertiesObjectType& type) {
            answer(std::make_shared<ActivatedSensor::EntityTypeFilter>(type));
        };
        Destroy();
        return;
    }
    if (gui::Button(GUIUtils::MenuContent(strings.AnythingName(), icons.objectType), style)) {
        // The base entity type, which every entity is.
        answer(std::make_shared<ActivatedSensor::EntityTypeFilter>(Entity::objectType));
        Destroy();
    }
}

}  // namespace zx
