// The sliding left panel: the properties of the selected entities (their own, their sensor's and
// each behavior's), or of a special object (the world's settings, a custom texture), with clone,
// delete, change sensor, add and remove behavior. It slides open while it has something to show.
#pragma once

#include <memory>
#include <vector>

#include "base/Handle.h"
#include "ui/GUIPanel.h"

namespace zx {

class Entity;
class PropertiesObject;
class StoredEntityBehavior;
class StoredPropertiesObject;
class VoxelArrayEditor;

class PropertiesGUI final : public LeftPanelGUI {
public:
    static constexpr float SLIDE_HIDDEN = -486;

    /// Offset of the panel's left edge from the safe area's, GUI units, within [-486, 0].
    float slide = SLIDE_HIDDEN;
    float bottomGap = 0;
    Handle<VoxelArrayEditor> voxelArray;
    bool slidingPanel = false;
    bool adjustingSlider = false;
    /// Whether the panel slides open when it has something to show.
    bool normallyOpen = true;
    /// Shown instead of the selection.
    std::shared_ptr<PropertiesObject> specialSelection;
    /// While set, selection changes are ignored.
    bool freezeUpdates = false;
    std::vector<std::shared_ptr<Entity>> selectedEntities;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
};

}  // namespace zx
