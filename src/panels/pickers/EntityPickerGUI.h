// Picks entities in the 3D view: the user's selection is put aside while it is open and given
// back when it closes; Done hands the picked entities to the handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/VoxelArrayEditor.h"
#include "panels/bars/ActionBarGUI.h"

namespace zx {

class Entity;

class EntityPickerGUI final : public ActionBarGUI {
public:
    /// Receives the picked entities; a null entry is the "None" choice.
    std::function<void(const std::vector<std::shared_ptr<Entity>>&)> handler;
    bool allowNone = true;
    bool allowMultiple = true;
    bool allowNull = false;
    /// Caption of the null button; the "None" text when empty.
    std::string nullName;
    VoxelArrayEditor::SelectionState selectionState;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void WindowGUI() override;
};

/// Guides the first block of a new substance: the next push or pull builds it.
class CreateSubstanceGUI final : public ActionBarGUI {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void WindowGUI() override;
};

}  // namespace zx
