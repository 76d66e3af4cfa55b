// An edit scene for the properties panel: a GUI manager, the editor's world, the panel and the
// reference registry, with builders for the entities the tests select, and a finger and a
// keyboard to drive the panel as a user would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/VoxelArrayEditor.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertiesGUI.h"
#include "ui/GUIManager.h"
#include "ui/GUIPanel.h"
#include "world/entities/EntityReference.h"
#include "world/entities/ObjectMarkerBase.h"
#include "world/store/Substance.h"

namespace zx::testing {

/// A marker that keeps its object alive in the editor and redraws nothing.
class PropertiesMarker : public ObjectMarkerBase {
public:
    void UpdateMarker() override {}
};

class PropertiesStage {
public:
    explicit PropertiesStage(Vec2i size = {1280, 800}, bool touch = true) {
        screen.width = size.x, screen.height = size.y, screen.dpi = 160;
        screen.safeArea = {0, 0, float(size.x), float(size.y)};
        engine.input.touchSupported = touch;
        engine.RegisterScene("edit", [this](Scene& scene) {
            // As in the edit scene, the panel and the registry live on the GUI object, where the
            // pickers find the panel to freeze it and keep it shut.
            SceneObject& gui = scene.CreateObject("gui");
            manager = &gui.AddComponent<GUIManager>();
            manager->screen = [this] { return screen; };
            editor = &scene.CreateObject("World").AddComponent<VoxelArrayEditor>();
            editor->initObjectMarker = [](VoxelArrayEditor& e, const std::shared_ptr<ObjectEntity>& obj) {
                SceneObject& o = e.GetScene().CreateObject("Marker");
                o.SetParent(&e.Object());
                obj->marker = &o.AddComponent<PropertiesMarker>();
            };
            registry = &gui.AddComponent<EntityReferencePropertyManager>();
            panel = &gui.AddComponent<PropertiesGUI>();
            panel->voxelArray = Handle<VoxelArrayEditor>(editor);
        });
        engine.LoadSceneNow("edit");
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
        Frame();
    }

    Engine engine;
    gui::GuiSystem system{engine, [this] { return Vec2i(screen.width, screen.height); }};
    platform::ScreenMetrics screen;
    GUIManager* manager = nullptr;
    VoxelArrayEditor* editor = nullptr;
    EntityReferencePropertyManager* registry = nullptr;
    PropertiesGUI* panel = nullptr;

    template <class T = BallObject>
    std::shared_ptr<T> Put(Vec3 position) {
        auto obj = std::make_shared<T>();
        obj->position = position;
        editor->initObjectMarker(*editor, obj);
        editor->AddObject(obj);
        return obj;
    }
    /// A substance of one block at `position`.
    std::shared_ptr<Substance> Block(Vec3i position) {
        auto substance = std::make_shared<Substance>();
        editor->VoxelAt(position, true);
        editor->SetSubstance(position, substance);
        Voxel& v = *editor->VoxelAt(position, true);
        for (VoxelFace& f : v.faces) f.material = Paint();
        editor->VoxelModified(position);
        return substance;
    }

    /// A plain material that nothing draws.
    static MaterialRef Paint() {
        static const MaterialRef paint = std::make_shared<render::Material>("Standard", "paint");
        return paint;
    }

    /// Selects the entities as the editor's gestures would, and lets the panel open.
    void Select(const std::vector<std::shared_ptr<Entity>>& entities) {
        editor->ClearSelection();
        for (const auto& e : entities) {
            if (auto obj = std::dynamic_pointer_cast<ObjectEntity>(e))
                editor->SelectThing(EditorSelectable::Marker(obj));
            else if (auto substance = std::dynamic_pointer_cast<Substance>(e))
                editor->SubstanceSelect(*substance);
        }
        Frame(20);
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; i++) engine.RunFrame(1.0f / 60);
    }
    void Feed(Vec2 p, TouchPhase phase, int tapCount = 1) {
        Touch t;
        t.fingerId = 1;
        t.position = p;
        t.phase = phase;
        t.tapCount = tapCount;
        engine.input.FeedTouch(t);
        Frame();
    }
    void Tap(Vec2 p, int tapCount = 1) {
        Feed(p, TouchPhase::Began, tapCount);
        Feed(p, TouchPhase::Ended, tapCount);
        Frame();
    }
    void Drag(Vec2 from, Vec2 to, int steps = 12) {
        Feed(from, TouchPhase::Began);
        for (int i = 1; i <= steps; i++) Feed(glm::mix(from, to, float(i) / float(steps)), TouchPhase::Moved);
        Feed(to, TouchPhase::Ended);
        Frame();
    }
    void Type(const std::string& text) {
        engine.input.FeedText(text);
        Frame();
    }
    void Press(const std::string& key) {
        engine.input.FeedKey(key, true);
        Frame();
        engine.input.FeedKey(key, false);
        Frame();
    }

    const gui::ControlInfo* FindControl(const std::string& name) const {
        const auto& controls = system.gui.Controls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    bool Shows(const std::string& name) const { return FindControl(name) != nullptr; }
    void TapControl(const std::string& name) {
        const gui::ControlInfo* c = FindControl(name);
        ASSERT_TRUE(c) << "no control named " << name;
        Tap(c->rect.Center());
    }
    /// The rectangles of a legible text, top to bottom.
    std::vector<Rect> TextRects(const std::string& text) const {
        std::vector<Rect> out;
        for (const auto& t : system.gui.Texts())
            if (t.text == text) out.push_back(t.rect);
        return out;
    }
    bool ShowsText(const std::string& text) const { return !TextRects(text).empty(); }
    /// Every legible text, in drawing order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : system.gui.Texts()) out.push_back(t.text);
        return out;
    }

    /// The first control of that name in drawing order (the topmost of a column).
    const gui::ControlInfo* FindFirstControl(const std::string& name) const {
        for (const auto& c : system.gui.Controls())
            if (c.name == name) return &c;
        return nullptr;
    }

    /// Gives the number field that shows `shown` in the row of `label` the keyboard and selects
    /// its text, as a user does before typing a new number.
    void FocusNumber(const std::string& label, const std::string& shown) {
        std::vector<Rect> labels = TextRects(label);
        ASSERT_FALSE(labels.empty()) << "no label " << label;
        for (const Rect& r : TextRects(shown)) {
            if (r.y + r.height < labels[0].y || r.y > labels[0].y + labels[0].height) continue;
            Tap(r.Center());
            Tap(r.Center(), 2);
            return;
        }
        FAIL() << "no field showing " << shown << " beside " << label;
    }
};

}  // namespace zx::testing
