// The driver's commands for the editor: opening a world in it, saving it, tapping a point of the
// world, and what `state` tells of the selection.
//
//   edit [NAME|FILE]      opens the named world of the folder (or that file, or the chosen world)
//                         in the editor, and runs frames until it has loaded with its notices
//                         shown, or failed; answers `world`, `loaded`, and `error` on a failure
//   save [FILE]           saves the editor's world to its own file as the editor would, changed
//                         or not; or writes it to FILE, leaving the world's own file alone
//   tap-world X Y Z [N]   taps, N times, where that point of the world is on the editor's screen
//   tap-world X Y         taps that screen pixel of the 3D view, as a finger would
//   where X Y Z           answers `pixel`, where that point of the world is on the editor's
//                         screen, and `visible`, whether it lies in front of the camera
//   state                 also answers `selected`: `count`, `faces` and `edges` ([x, y, z, index]),
//                         `objects` (type and position) and `bounds` (`min`, `max`), or null
//                         outside the editor
#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Answers.h"
#include "Driver.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/MessagePackWorldWriter.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "ui/DialogGUI.h"
#include "world/entities/ObjectEntity.h"

namespace zx::drive {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

/// Most frames a world may take to load in the editor before the driver gives up on it.
constexpr int kMostLoadFrames = 600;

float Coordinate(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw CommandError("not a number: " + s);
    return v;
}

json Vector(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

/// The open editor's file, or a refusal.
EditorFile& OpenEditor() {
    EditorFile* file = EditorFile::instance.Get();
    if (!file || !file->Loaded()) throw CommandError("no world is open in the editor");
    return *file;
}

/// Where the world point of the first three arguments is on the editor's screen, with its depth.
Vec3 EditorScreenPoint(Engine& engine, const std::vector<std::string>& a) {
    Scene* scene = engine.CurrentScene();
    TouchListener* listener = scene ? scene->FindComponent<TouchListener>() : nullptr;
    render::Camera* camera = listener ? listener->cam.Get() : nullptr;
    if (!camera) throw CommandError("no editor camera on screen");
    return camera->WorldToScreenPoint({Coordinate(a[0]), Coordinate(a[1]), Coordinate(a[2])});
}

json Selection(const VoxelArrayEditor& editor) {
    json faces = json::array(), edges = json::array(), objects = json::array();
    Bounds bounds;
    bool any = false;
    for (const EditorSelectable& thing : editor.IterateSelected()) {
        Bounds b = thing.GetBounds();
        if (!any) bounds = b;
        bounds.Encapsulate(b.min), bounds.Encapsulate(b.max);
        any = true;
        Vec3i p = thing.Position();
        if (thing.IsFace()) {
            faces.push_back({p.x, p.y, p.z, thing.FaceLoc().faceI});
        } else if (thing.IsEdge()) {
            edges.push_back({p.x, p.y, p.z, thing.EdgeLoc().edgeI});
        } else if (auto object = thing.Object()) {
            objects.push_back({{"type", object->ObjectType().fullName}, {"position", Vector(object->position)}});
        }
    }
    json s{{"count", faces.size() + edges.size() + objects.size()},
           {"faces", std::move(faces)},
           {"edges", std::move(edges)},
           {"objects", std::move(objects)}};
    s["bounds"] = any ? json{{"min", Vector(bounds.min)}, {"max", Vector(bounds.max)}} : json(nullptr);
    return s;
}

}  // namespace

void Driver::AddEditState(json& s) {
    EditorFile* file = EditorFile::instance.Get();
    VoxelArrayEditor* editor = file ? file->voxelArray.Get() : nullptr;
    s["selected"] = editor ? Selection(*editor) : json(nullptr);
}

void Driver::AddEditCommands() {
    commands_["edit"] = [this](const Args& a) {
        Expect(a, 0, 1, "edit [NAME|FILE]");
        if (!a.empty()) {
            fs::path file = a[0];
            bool isFile = file.has_parent_path() && fs::is_regular_file(file);
            SelectedWorld::SelectSavedWorld(isFile ? fs::absolute(file) : WorldFiles::GetNewWorldPath(a[0]));
        }
        Engine& engine = app_->GetEngine();
        engine.LoadScene("editScene");
        for (int frame = 0; frame < kMostLoadFrames; frame++) {
            RunFrames(1);
            Scene* scene = engine.CurrentScene();
            EditorFile* file = scene && scene->Name() == "editScene" ? EditorFile::instance.Get() : nullptr;
            if (!file || !file->LoadEnded()) continue;
            // The screen shows the dialogs of the load from the next frames on.
            RunFrames(2);
            json answer{{"world", SelectedWorld::WorldPath().string()}, {"loaded", file->Loaded()}};
            if (!file->Loaded())
                if (auto* dialog = scene->FindComponent<DialogGUI>()) answer["error"] = dialog->message;
            return Ok(answer);
        }
        throw CommandError("the world did not load in " + std::to_string(kMostLoadFrames) + " frames");
    };
    commands_["save"] = [this](const Args& a) {
        Expect(a, 0, 1, "save [FILE]");
        EditorFile& file = OpenEditor();
        VoxelArrayEditor& editor = *file.voxelArray;
        if (a.empty()) {
            editor.unsavedChanges = true;
            if (!file.Save(false)) throw CommandError("the world could not be saved; the log says why");
            RunFrames(1);
            return Ok({{"world", SelectedWorld::WorldPath().string()}, {"written", !editor.unsavedChanges}});
        }
        if (!file.cameraPivot || !file.fileContext) throw CommandError("the editor cannot write its world");
        WorldFileContext context = file.fileContext();
        MessagePackWorldWriter::Write(a[0], *file.cameraPivot, editor, context);
        return Ok({{"world", fs::absolute(a[0]).string()}});
    };
    commands_["tap-world"] = [this](const Args& a) {
        Expect(a, 2, 4, "tap-world X Y Z [COUNT] | tap-world X Y");
        if (a.size() == 2) {
            Tap({Coordinate(a[0]), Coordinate(a[1])}, 1);
            return Ok();
        }
        Vec3 screen = EditorScreenPoint(app_->GetEngine(), a);
        if (!(screen.z > 0)) throw CommandError("that point is behind the camera");
        int count = a.size() > 3 ? int(Coordinate(a[3])) : 1;
        Tap({screen.x, screen.y}, count);
        return Ok({{"pixel", json::array({screen.x, screen.y})}});
    };
    commands_["where"] = [this](const Args& a) {
        Expect(a, 3, 3, "where X Y Z");
        Vec3 screen = EditorScreenPoint(app_->GetEngine(), a);
        return Ok({{"pixel", json::array({screen.x, screen.y})}, {"visible", screen.z > 0}});
    };
}

}  // namespace zx::drive
