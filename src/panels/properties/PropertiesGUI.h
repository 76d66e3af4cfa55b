// The sliding left panel: the properties of the selected entities (their own, their sensor's and
// each behavior's), or of a special object (the world's settings, a custom texture), with clone,
// delete, change sensor, add and remove behavior. It slides open while it has something to show,
// and one finger can push it shut to a strip at the screen's edge or pull it out again.
//
// It does not own what it shows: it polls the editor's selection, wraps the selected entities
// in views (one view for all of them, one for their sensors, one per behavior position), and
// draws each property with its editor. The views are rebuilt on a selection change and after
// the panel's own changes of structure; between those they show the live values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "ui/GUIPanel.h"

namespace zx {

class Entity;
class EntityBehavior;
class PropertiesObject;
class StoredEntityBehavior;
class StoredPropertiesObject;
class VoxelArrayEditor;

class PropertiesGUI final : public LeftPanelGUI {
public:
    static constexpr float SLIDE_HIDDEN = -486;
    static constexpr float WIDTH = 540;
    /// GUI units a second.
    static constexpr float SLIDE_SPEED = 2000;

    /// Offset of the panel's left edge from the safe area's, GUI units, within [-486, 0].
    float slide = SLIDE_HIDDEN;
    float bottomGap = 0;
    Handle<VoxelArrayEditor> voxelArray;
    /// A one-finger drag of the panel itself is in progress.
    bool slidingPanel = false;
    /// A property was written during the current touch: the touch does not drag the panel.
    bool adjustingSlider = false;
    /// Whether the panel slides open when it has something to show.
    bool normallyOpen = true;
    /// Shown instead of the selection.
    std::shared_ptr<PropertiesObject> specialSelection;
    /// While set, selection changes are ignored.
    bool freezeUpdates = false;
    std::vector<std::shared_ptr<Entity>> selectedEntities;

    /// The views of what is shown; rebuilt by UpdateEditEntity.
    std::shared_ptr<StoredPropertiesObject> editEntity;
    std::shared_ptr<StoredPropertiesObject> editSensor;
    std::vector<std::shared_ptr<StoredEntityBehavior>> editBehaviors;
    bool mismatchedSelectedBehaviorCounts = false;

    /// Rebuilds the views from `selectedEntities`.
    void UpdateEditEntity();
    /// Deletes the selected entities, sparing players, and clears the selection.
    void DeleteButton();

    /// The label style of the type icon in a section's header.
    static const gui::Style& IconStyle();

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
    void OnDestroy() override;

private:
    /// Whether the content drawn this event showed something.
    bool ShowsSomething() const;
    void PollSelection();
    void SlideGUI(bool showing);
    /// One section: a header with the type's icon and name, then a row per property.
    /// `nameFmt` decorates the type's name; `noName` heads a section of nothing.
    void PropertiesObjectGUI(PropertiesObject* obj, int count,
                             const std::function<std::string(std::string_view)>& nameFmt, const std::string& noName,
                             const std::function<void()>& changedAction);
    void EntityPropertiesGUI();
    void EntityButtonsGUI();
    void CloneButton(const std::shared_ptr<Entity>& entity);
    void ChangeSensorButton();
    void AddBehaviorButton();
    void BehaviorsGUI();
    void RemoveBehavior(const StoredEntityBehavior& view);
    /// The selected entities as plain pointers, for the preview manager.
    std::vector<Entity*> SelectedPointers() const;
    /// Redraws the previews of the selected entities for each type of behavior in `behaviors`.
    void BehaviorsUpdated(const std::vector<std::shared_ptr<EntityBehavior>>& behaviors) const;
    void MarkChanged();
};

}  // namespace zx
