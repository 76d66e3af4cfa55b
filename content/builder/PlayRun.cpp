#include "PlayRun.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/MapReadException.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/ScoreCounter.h"
#include "game/objects/PlayerComponent.h"
#include "game/play/GameLoad.h"
#include "game/play/PlayScene.h"
#include "game/player/GameInput.h"
#include "world/store/VoxelArray.h"

namespace zx {

PlayRun::PlayRun(const WorldBuilder& world, float fps) : fps_(fps) {
    engine_ = std::make_unique<Engine>();
    engine_->resources = Resources(ZUMBRIX_BUILDER_RESOURCES);
    file_ = world.WriteBytes();
    Load();
}

PlayRun::PlayRun(Bytes file, float fps) : file_(std::move(file)), fps_(fps) {
    engine_ = std::make_unique<Engine>();
    engine_->resources = Resources(ZUMBRIX_BUILDER_RESOURCES);
    Load();
}

void PlayRun::Load() {
    // Nothing is drawn: there is no screen, and visibility still runs.
    render::RenderSystem::SetDrawing(false);
    engine_->RegisterScene("playScene", [this](Scene& scene) {
        BuildPlayScene(scene);
        scene.FindComponent<GameLoad>()->read = [this](VoxelArray& store) -> std::optional<GameLoad::ReadFailure> {
            static const WorldTypes types = WorldTypes::FromCatalogue();
            WorldFileContext context{WorldAssetsOfPack::Current(), types, ZUMBRIX_BUILDER_VERSION};
            try {
                ReadWorldFile::Read(file_, nullptr, store, false, context);
            } catch (const MapReadException& e) {
                readError_ = e.Message() + (e.Inner() ? ": " + e.InnerText() : "");
                return GameLoad::ReadFailure{e.FullMessage(), e.InnerText()};
            }
            return std::nullopt;
        };
    });
    // Where the pause menu leads; nothing needs to be there.
    for (const char* other : {"menuScene", "editScene", "fileReceiveScene"})
        engine_->RegisterScene(other, [](Scene&) {});
    engine_->LoadSceneNow("playScene");
    Frames(1);
    if (readError_) {
        render::RenderSystem::SetDrawing(true);
        throw std::runtime_error("the world cannot be played: " + *readError_);
    }
}

PlayRun::~PlayRun() {
    GameInput::Reset();
    engine_.reset();
    render::RenderSystem::SetDrawing(true);
}

PlayRun& PlayRun::For(std::chrono::duration<float> time) {
    return Frames(int(std::lround(time.count() * fps_)));
}

PlayRun& PlayRun::Frames(int count) {
    for (int i = 0; i < count; i++) engine_->RunFrame(1.0f / fps_);
    return *this;
}

PlayRun& PlayRun::Key(const std::string& name, bool down) {
    engine_->input.FeedKey(name, down);
    return *this;
}

PlayRun& PlayRun::Tap(std::chrono::duration<float> hold) {
    auto* eye = PlayerComponent::instance ? PlayerComponent::instance->Object().GetComponentInChildren<render::Camera>()
                                          : nullptr;
    const Vec2 middle = eye ? eye->PixelSize() * 0.5f : Vec2(0);
    Input& input = engine_->input;
    auto finger = [&](TouchPhase phase) {
        Touch t;
        t.fingerId = 7, t.position = middle, t.phase = phase;
        input.FeedTouch(t);
    };
    if (input.touchSupported) {
        finger(TouchPhase::Began);
        For(hold);
        finger(TouchPhase::Ended);
    } else {
        input.FeedMouseMove(middle, Vec2(0));
        input.FeedMouseButton(MouseButton::Left, true);
        For(hold);
        input.FeedMouseButton(MouseButton::Left, false);
    }
    return Frames(1);
}

Scene& PlayRun::GetScene() const {
    return *engine_->CurrentScene();
}

int PlayRun::Score() const {
    ScoreCounter* counter = ScoreCounter::Find(GetScene());
    return counter ? counter->score : 0;
}

std::optional<float> PlayRun::Health() const {
    if (!PlayerComponent::instance) return std::nullopt;
    return PlayerComponent::instance->health;
}

std::optional<Vec3> PlayRun::PlayerPosition() const {
    if (!PlayerComponent::instance) return std::nullopt;
    return PlayerComponent::instance->Object().Position();
}

std::vector<PlayRun::EntityState> PlayRun::Entities() const {
    std::vector<EntityState> states;
    for (EntityComponent* c : GetScene().FindComponents<EntityComponent>()) {
        if (!c->entity) continue;
        EntityState s;
        s.type = c->entity->ObjectType().fullName;
        s.position = c->Object().Position();
        s.rotation = c->Object().Rotation();
        s.on = c->IsOn();
        if (auto* d = dynamic_cast<DynamicEntityComponent*>(c)) s.health = d->health;
        states.push_back(std::move(s));
    }
    return states;
}

std::vector<PlayRun::EntityState> PlayRun::Entities(const std::string& type) const {
    std::vector<EntityState> all = Entities(), some;
    for (EntityState& s : all)
        if (s.type == type) some.push_back(std::move(s));
    return some;
}

size_t PlayRun::VoxelCount() const {
    VoxelArray* store = GetScene().FindComponent<VoxelArray>();
    return store ? store->VoxelCount() : 0;
}

}  // namespace zx
