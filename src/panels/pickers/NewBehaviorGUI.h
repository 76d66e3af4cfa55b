// Picks a behavior to add to the selected entities: the behaviors that suit them, with a target
// (the entity itself, another entity, or the sensor's activators) chosen first.
#pragma once

#include <functional>
#include <memory>

#include "base/Handle.h"
#include "ui/GUIPanel.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class Entity;
class EntityPickerGUI;
class TypePickerGUI;
class VoxelArrayEditor;

class NewBehaviorGUI final : public GUIPanel {
public:
    /// Receives the picked behavior type, wrapped so that it makes the behavior with its target.
    std::function<void(const PropertiesObjectType&)> handler;
    /// The edited entity when exactly one is selected; none for several.
    std::shared_ptr<Entity> self;
    Handle<VoxelArrayEditor> voxelArray;
    Handle<TypePickerGUI> typePicker;
    Handle<EntityPickerGUI> entityPicker;
    /// The chosen target, none for the edited entity itself.
    Handle<Entity> targetEntity;
    bool targetEntityIsActivator = false;

    /// Refills the embedded picker's tabs with the behaviors that the target may carry.
    void UpdateBehaviorList();

protected:
    void Start() override;
    void OnDestroy() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    void OpenTargetPicker();
};

}  // namespace zx
