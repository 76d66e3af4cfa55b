// The panel's frame: where it sits, the selection poll, what it shows, and how it slides.
#include "panels/properties/PropertiesGUI.h"

#include <algorithm>

#include "editor/VoxelArrayEditor.h"
#include "editor/markers/EntityPreviewManager.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertyEditors.h"
#include "panels/properties/StoredPropertiesObject.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"

namespace zx {

// Built on the first call and kept, so `guiSkin` must be set up by then and later changes to its
// label style do not show here.
const gui::Style& PropertiesGUI::IconStyle() {
    static const gui::Style style = [] {
        gui::Style s = guiSkin.label;
        s.padding = s.margin = gui::Edges::All(0);
        s.alignment = gui::Anchor::MiddleCenter;
        return s;
    }();
    return style;
}

// The panel starts at the top of the safe area but runs down to the bottom of the screen. With a
// safe area from 40 to 1000 on a screen ending at 1080, the height is 1040 and `bottomGap` 80;
// `WindowGUI` adds that gap below the content so the last controls can be scrolled clear of the
// edge.
Rect PropertiesGUI::GetRect(Rect safeRect, Rect screenRect) {
    bottomGap = screenRect.YMax() - safeRect.YMax();
    return {safeRect.x + slide, safeRect.y, WIDTH, screenRect.YMax() - safeRect.y};
}

const gui::Style& PropertiesGUI::GetStyle() {
    return gui::Style::None();
}

// The number keyboard and its handler are static and would outlive the panel. Ending them here
// drops the typed text without applying it.
void PropertiesGUI::OnDestroy() {
    PropertyEditors::EndNumberKeyboard();
    LeftPanelGUI::OnDestroy();
}

bool PropertiesGUI::ShowsSomething() const {
    return specialSelection || editEntity;
}

// Takes up a new selection and clears the editor's flag. While `freezeUpdates` is on the flag
// stays set, so the change is not lost but picked up by the first poll after it. A new selection
// also replaces any special one.
void PropertiesGUI::PollSelection() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor || !editor->selectionChanged || freezeUpdates) return;
    specialSelection = nullptr;
    editor->selectionChanged = false;
    scroll = scrollVelocity = Vec2(0);
    selectedEntities = editor->GetSelectedEntities();
    UpdateEditEntity();
    for (const auto& e : selectedEntities) EntityPreviewManager::UpdateEntityPosition(*e);
}

void PropertiesGUI::WindowGUI() {
    gui::Gui& g = gui::Gui::Current();
    if (slidingPanel && g.enabled) {
        // While the panel itself is dragged its controls do not respond; the alpha of 2 undoes
        // the disabled fade.
        g.enabled = false;
        g.color = gui::Color(1, 1, 1, 2);
    }
    bool showing;
    {
        gui::ScrollView view(scroll, {}, {.expandHeight = true});
        PollSelection();
        // Read after the poll, so the sliding below goes by the selection that is drawn in this
        // pass.
        showing = ShowsSomething();
        if (specialSelection) {
            {
                gui::Column box(g.skin.box);
                PropertiesObjectGUI(specialSelection.get(), 1, nullptr, {}, nullptr);
            }
            EntityReferencePropertyManager::Reset(nullptr);
        } else if (editEntity) {
            EntityPropertiesGUI();
        } else {
            // With nothing to show there are no references either; without this call the entities
            // named in the last draw would stay registered.
            EntityReferencePropertyManager::Reset(nullptr);
        }
        gui::Space(bottomGap);
    }
    SlideGUI(showing);
}

// A single finger that started inside the panel drags it; otherwise it glides open or shut on its
// own. `slide` runs from `SLIDE_HIDDEN`, fully out of view, to 0, fully open.
void PropertiesGUI::SlideGUI(bool showing) {
    const gui::Gui& g = gui::Gui::Current();
    const Input& input = Input::Current();
    auto clamp = [this] { slide = std::clamp(slide, SLIDE_HIDDEN, 0.0f); };
    if (input.TouchCount() == 1) {
        // `adjustingSlider` is set whenever a property is written, so a finger that is moving a
        // slider does not start to drag the panel as well. It stays set until the touch count is
        // no longer one.
        if (showing && horizontalSlide && !adjustingSlider && PanelContainsPoint(touchStartPos)) slidingPanel = true;
        if (slidingPanel) {
            // The GUI runs several passes in a frame, and only the repaint pass may move the
            // panel, or the same finger movement would be added more than once. Dividing by
            // `scaleFactor` turns screen pixels into GUI units.
            if (g.IsRepaint()) slide += input.GetTouch(0).deltaPosition.x / scaleFactor;
            // The half-way point decides where the panel goes on release. If `SLIDE_HIDDEN` were
            // -400, letting go at -150 would open it and at -250 close it.
            normallyOpen = slide > SLIDE_HIDDEN / 2;
            clamp();
            return;
        }
    } else {
        slidingPanel = false;
        adjustingSlider = false;
    }
    // With nothing to show the panel slides out but `normallyOpen` is left as it is, so it returns
    // with the next selection. Unscaled time keeps the speed independent of the time scale.
    if (g.IsRepaint()) slide += SLIDE_SPEED * Time::Current().unscaledDeltaTime * (showing && normallyOpen ? 1 : -1);
    clamp();
}

// Rebuilds the views that the panel draws. Call it after any change to the selection, or to a
// selected entity's sensor or list of behaviors, since the views wrap the objects found at this
// moment.
void PropertiesGUI::UpdateEditEntity() {
    editBehaviors.clear();
    mismatchedSelectedBehaviorCounts = false;
    editEntity = editSensor = nullptr;
    if (selectedEntities.empty()) return;
    if (selectedEntities.size() == 1) {
        const auto& e = selectedEntities.front();
        editEntity = std::make_shared<StoredPropertiesObject>(std::shared_ptr<PropertiesObject>(e));
        if (e->sensor)
            editSensor = std::make_shared<StoredPropertiesObject>(std::shared_ptr<PropertiesObject>(e->sensor));
        for (const auto& b : e->behaviors) editBehaviors.push_back(std::make_shared<StoredEntityBehavior>(b));
        return;
    }
    std::vector<std::shared_ptr<PropertiesObject>> entities, sensors;
    // Becomes the smallest behavior count in the selection. Counts of 3 and 2 give 2: two views
    // are made, the third behavior has none, and the mismatch flag is set. The list is not empty
    // here, so the starting value never survives.
    size_t shared = SIZE_MAX;
    for (const auto& e : selectedEntities) {
        entities.push_back(e);
        sensors.push_back(e->sensor);
        shared = std::min(shared, e->behaviors.size());
    }
    for (const auto& e : selectedEntities)
        if (e->behaviors.size() != shared) mismatchedSelectedBehaviorCounts = true;
    editEntity = std::make_shared<StoredPropertiesObject>(entities);
    editSensor = std::make_shared<StoredPropertiesObject>(sensors);
    // A view without a type is dropped, and `PropertiesObjectGUI` then shows only its text for no
    // object.
    if (!editSensor->type) editSensor = nullptr;
    for (size_t i = 0; i < shared; i++) {
        std::vector<std::shared_ptr<EntityBehavior>> atPosition;
        atPosition.reserve(selectedEntities.size());
        // Groups behaviors by position, not by type; `i` stays below the smallest count, so every
        // entity has an element there.
        for (const auto& e : selectedEntities) atPosition.push_back(e->behaviors[i]);
        editBehaviors.push_back(std::make_shared<StoredEntityBehavior>(atPosition));
    }
}

// Draws a header and then an editor for each property. The header is built in steps: the type's
// name, passed through `nameFmt` if given, then the count unless it is 1, then a colon if
// properties follow. A null object gets `noName`, or the general text for none when that is empty,
// and no rows.
void PropertiesGUI::PropertiesObjectGUI(PropertiesObject* obj, int count,
                                        const std::function<std::string(std::string_view)>& nameFmt,
                                        const std::string& noName, const std::function<void()>& changedAction) {
    const GUIStringSet& s = StringSet();
    PropertyList properties = obj ? obj->Properties() : PropertyList{};
    std::string header;
    if (obj) {
        header = obj->ObjectType().DisplayName(s);
        if (nameFmt) header = nameFmt(header);
        if (count != 1) header = s.ObjectCount(header, count);
        if (!properties.empty()) header += ":";
    } else {
        header = noName.empty() ? std::string(s.NoneName()) : noName;
    }
    {
        gui::Row row;
        if (obj && !obj->ObjectType().iconName.empty()) {
            const PropertiesObjectType& type = obj->ObjectType();
            if (gui::Button(gui::Content(IconSet().TypeIcon(type.iconName)), IconStyle(),
                            {.width = 64, .height = 64, .expandWidth = false})) {
                auto& info = Object().AddComponent<TypeInfoGUI>();
                // The dialog gets the address of the type, not a copy, so `ObjectType` has to
                // return an object that lasts at least as long as the dialog.
                info.type = &type;
            }
        }
        // A long type name breaks into lines rather than widening the panel.
        static const gui::Style title = [] {
            gui::Style wrapped = StyleSet().labelTitle;
            wrapped.wordWrap = true;
            return wrapped;
        }();
        gui::Label(header, title);
    }
    if (!obj) return;
    Handle<PropertiesGUI> self(this);
    for (const Property& p : properties) {
        Property wrapped = p;
        // Editors copy the property into dialogs and keyboard handlers that may call this setter
        // long after the draw, so it owns all it needs and reaches the panel by handle. The value
        // is written first, so `changedAction` already sees the new one.
        wrapped.setter = [self, set = p.setter, changedAction](const PropertyValue& v) {
            if (set) set(v);
            if (PropertiesGUI* panel = self.Get()) {
                if (VoxelArrayEditor* editor = panel->voxelArray.Get()) editor->unsavedChanges = true;
                panel->adjustingSlider = true;
            }
            if (changedAction) changedAction();
        };
        PropertyEditors::Draw(wrapped);
    }
}

}  // namespace zx
