// An edit scene for the bar and picker tests: the panels' GUI (on a screen of a chosen size, fed
// made-up touches), the editor's world and a touch listener. The world is built by hand from
// painted cells, substances and objects; a touch in the 3D view is stood in for by the editor's
// own selection calls, which is what the touch listener makes of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/VoxelArrayEditor.h"
#include "editor/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "game/objects/BallObject.h"
#include "panels/bars/ActionBarGUI.h"
#include "ui/panelStage.h"
#include "world/entities/EntityReference.h"
#include "world/entities/ObjectMarkerBase.h"
#include "world/mesh_world.h"

namespace zx::testing {

/// An object's marker in the view, reduced to what selection needs.
class BarStageMarker : public ObjectMarkerBase {
public:
    void UpdateMarker() override {}
};

class BarStage : public PanelStage {
public:
    explicit BarStage(Vec2i size = {1280, 720}, bool touch = true, float dpi = 160) : PanelStage(size, touch, dpi) {
        // The world counts as read: references to the entities made here resolve.
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
        Scene& scene = *engine.CurrentScene();
        editor = &scene.CreateObject("World").AddComponent<VoxelArrayEditor>();
        listener = &scene.CreateObject("Camera").AddComponent<TouchListener>();
        listener->voxelArray = editor;
        editor->initObjectMarker = [](VoxelArrayEditor& e, const std::shared_ptr<ObjectEntity>& obj) {
            SceneObject& marker = e.GetScene().CreateObject("Marker");
            marker.SetParent(&e.Object());
            obj->marker = &marker.AddComponent<BarStageMarker>();
        };
        Frame();
    }

    VoxelArrayEditor* editor = nullptr;
    TouchListener* listener = nullptr;

    /// A bar of type T on the GUI object, working on this editor.
    template <class T = ActionBarGUI>
    T& OpenBar() {
        T& bar = Open<T>();
        bar.voxelArray = editor;
        bar.touchListener = listener;
        Frame(2);
        return bar;
    }

    /// One cell, painted on every side, of the world or of `substance`.
    void Block(Vec3i p, const std::shared_ptr<Substance>& substance = nullptr, int material = 0) {
        Voxel& v = *editor->VoxelAt(p, true);
        if (substance) editor->SetSubstance(p, substance);
        for (VoxelFace& f : v.faces) f.material = test::TestMaterial(material);
        editor->VoxelModified(p);
    }

    /// An object (a ball unless told otherwise) with its marker, in the world at `position`.
    template <class T = BallObject>
    std::shared_ptr<T> PutBall(Vec3 position) {
        auto obj = std::make_shared<T>();
        obj->position = position;
        editor->initObjectMarker(*editor, obj);
        editor->AddObject(obj);
        return obj;
    }

    /// A tap on a thing in the view, as the touch listener reports it: a fresh add-selection.
    void TapThing(const EditorSelectable& thing) {
        editor->TouchDown(thing);
        editor->TouchUp();
        Frame();
    }

    /// The names of the controls on screen, in drawing order.
    std::vector<std::string> ControlNames() const {
        std::vector<std::string> names;
        for (const auto& c : system.gui.Controls()) names.push_back(c.name);
        return names;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : system.gui.Controls()) n += c.name == name;
        return n;
    }
    /// The first control of that name, where two share an icon.
    Rect FirstControl(const std::string& name) const {
        for (const auto& c : system.gui.Controls())
            if (c.name == name) return c.rect;
        ADD_FAILURE() << "no control named " << name;
        return {};
    }
    /// The last text drawn that reads so: in a window, the lowest.
    Rect TextRect(const std::string& text) const {
        const auto& texts = system.gui.Texts();
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->text == text) return it->rect;
        ADD_FAILURE() << "no text " << text;
        return {};
    }
    void TapText(const std::string& text) { Tap(TextRect(text).Center()); }
};

/// The name a control showing this icon goes by.
inline std::string BarIcon(const gui::Image& icon) {
    return gui::Content(icon).Name();
}

}  // namespace zx::testing
