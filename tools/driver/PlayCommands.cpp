// The driver's commands for play: opening a world in play, and what `state` tells of the world on
// screen (voxels, entities, the player's score and health).
#include <nlohmann/json.hpp>

#include "Answers.h"
#include "Driver.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/ScoreCounter.h"
#include "game/objects/PlayerComponent.h"
#include "game/play/GameLoad.h"
#include "ui/DialogGUI.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx::drive {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

/// Most frames a world may take to load before the driver gives up on it.
constexpr int kMostLoadFrames = 600;

json Vector(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

json EntityJson(const Entity& entity, Vec3 position) {
    json e{{"type", entity.ObjectType().fullName}, {"position", Vector(position)}};
    e["guid"] = entity.guid.IsEmpty() ? "" : entity.guid.ToString();
    return e;
}

/// The entities in play, clones too, each with its sensor's state and its health.
json PlayEntities(const Scene& scene) {
    json list = json::array();
    for (EntityComponent* c : scene.FindComponents<EntityComponent>()) {
        if (!c->entity) continue;
        json e = EntityJson(*c->entity, c->Object().Position());
        e["on"] = c->IsOn();
        if (auto* d = dynamic_cast<DynamicEntityComponent*>(c)) e["health"] = d->health;
        list.push_back(std::move(e));
    }
    return list;
}

/// The entities of a world that is not playing: its substances, then its objects.
json StoredEntities(const VoxelArray& store) {
    json list = json::array();
    for (Substance* s : store.IterateSubstances()) list.push_back(EntityJson(*s, s->PositionInEditor()));
    for (const auto& [key, object] : store.IterateObjects())
        list.push_back(EntityJson(*object, object->PositionInEditor()));
    return list;
}

}  // namespace

void Driver::AddPlayState(json& s) {
    Scene* scene = app_->GetEngine().CurrentScene();
    std::vector<VoxelArray*> stores = scene ? scene->FindComponents<VoxelArray>() : std::vector<VoxelArray*>{};
    size_t voxels = 0;
    for (VoxelArray* store : stores) voxels += store->VoxelCount();
    s["voxels"] = voxels;
    bool playing = scene && scene->FindComponent<GameLoad>();
    if (playing) {
        s["entities"] = PlayEntities(*scene);
    } else {
        json list = json::array();
        for (VoxelArray* store : stores)
            for (json& e : StoredEntities(*store)) list.push_back(std::move(e));
        s["entities"] = std::move(list);
    }
    ScoreCounter* counter = scene ? ScoreCounter::Find(*scene) : nullptr;
    s["score"] = counter ? json(counter->score) : json(nullptr);
    s["health"] = PlayerComponent::instance ? json(PlayerComponent::instance->health) : json(nullptr);
}

void Driver::AddPlayCommands() {
    commands_["play"] = [this](const Args& a) {
        Expect(a, 0, 1, "play [NAME|FILE]");
        if (!a.empty()) {
            fs::path file = a[0];
            // A path to a file, or else the name of a world in the world folder.
            bool isFile = (file.has_parent_path() || WorldFiles::IsWorldFile(file)) && fs::is_regular_file(file);
            SelectedWorld::SelectSavedWorld(isFile ? fs::absolute(file) : WorldFiles::GetNewWorldPath(a[0]));
        }
        Engine& engine = app_->GetEngine();
        engine.LoadScene("playScene");
        for (int frame = 0; frame < kMostLoadFrames; frame++) {
            RunFrames(1);
            Scene* scene = engine.CurrentScene();
            GameLoad* load = scene && scene->Name() == "playScene" ? scene->FindComponent<GameLoad>() : nullptr;
            if (!load || !load->Loaded()) continue;
            RunFrames(1);  // so that the screen shows the world, or why it failed
            if (auto* dialog = scene->FindComponent<DialogGUI>())
                throw CommandError("the world cannot be played: " + dialog->message);
            return Ok({{"world", SelectedWorld::WorldPath().string()}});
        }
        throw CommandError("the world did not load in " + std::to_string(kMostLoadFrames) + " frames");
    };
}

}  // namespace zx::drive
