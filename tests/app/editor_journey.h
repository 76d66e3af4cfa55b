// A user in the editor of the real app, through the driver: commands as a script would give
// them, and the mouse held and moved frame by frame where a gesture must be exact.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "app_journey.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace zx {

class EditorJourney : public AppJourney {
protected:
    /// Runs frames until the edit scene has read its world.
    void WaitForEditor() {
        for (int i = 0; i < 300; i++) {
            if (EditorFile* file = EditorFile::instance.Get(); file && file->LoadEnded()) break;
            Do("frames 1");
        }
        ASSERT_TRUE(EditorFile::instance && EditorFile::instance->Loaded());
        Do("frames 2");
    }
    /// A new world from the indoor template, open in the editor.
    void NewIndoorWorld(const std::string& name) {
        Do("frames 1");
        Do("tap \"New World\"");
        Do("tap Indoor");
        Do("type " + name);
        Do("press Return");
        WaitForEditor();
    }

    VoxelArrayEditor& Editor() { return *EditorFile::instance->voxelArray; }
    TouchListener& Listener() { return *EditorFile::instance->GetScene().FindComponent<TouchListener>(); }
    render::Camera& Camera() { return *Listener().cam; }
    /// Where a point of the world is on screen.
    Vec2 Screen(Vec3 world) { return Vec2(Camera().WorldToScreenPoint(world)); }
    std::string Pixel(Vec3 world) {
        Vec2 p = Screen(world);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    // The mouse, held across frames.
    void Press(Vec2 at, MouseButton button = MouseButton::Left) {
        Engine& e = driver->GetApp().GetEngine();
        e.input.FeedMouseMove(at, Vec2(0));
        driver->GetApp().Mouse().Press(button, at, false, e.time.unscaledTime);
        e.input.FeedMouseButton(button, true);
        mouse_ = at;
        driver->RunFrames(1);
    }
    void MoveTo(Vec2 at) {
        Engine& e = driver->GetApp().GetEngine();
        e.input.FeedMouseMove(at, at - mouse_);
        driver->GetApp().Mouse().Move(at);
        mouse_ = at;
        driver->RunFrames(1);
    }
    void Release(MouseButton button = MouseButton::Left) {
        Engine& e = driver->GetApp().GetEngine();
        driver->GetApp().Mouse().Release(button, mouse_, e.time.unscaledTime);
        e.input.FeedMouseButton(button, false);
        driver->RunFrames(2);
    }
    Vec2 Mouse() const { return mouse_; }

private:
    Vec2 mouse_{0};
};

}  // namespace zx
