/*
 * Makes a second play object of an entity at each switch-on, places it by the Teleport offset and
 * wakes it one frame later. A marker component on the copy keeps a file-wide count of living
 * copies, and that count caps how many can be made.
 */
#include "game/behaviors/CloneBehavior.h"

#include "base/Log.h"
#include "engine/scene/Routine.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/BehaviorTypes.h"
#include "world/store/VoxelArray.h"

namespace zx {

const BehaviorType CloneBehavior::objectType =
    MakeBehaviorType<CloneBehavior>("Clone", &GUIStringSet::CloneName, &GUIStringSet::CloneDesc,
                                    &GUIStringSet::CloneLongDesc, "content-copy", DynamicNotPlayerRule());

namespace {

int livingCopies = 0;
// Limits the warning to one for each time the cap is reached: the first refusal sets it, and a
// drop from 4096 living copies to 4095 clears it.
bool loggedLimit = false;

/// Marks a copy's object, to count the copies alive, and wakes it a frame after it was made.
class CloneCopy final : public Component {
public:
    void Awake() override { ++livingCopies; }
    void OnDestroy() override {
        if (--livingCopies < CloneComponent::kMaxCopies) loggedLimit = false;
    }
};

// Takes a handle rather than a reference because the copy can be destroyed during the wait; then
// nothing is activated.
Routine WakeNextFrame(Handle<SceneObject> copy) {
    co_await NextFrame();
    if (SceneObject* o = copy.Get(); o && !o->Destroyed()) o->SetActive(true);
}

}  // namespace

Component& CloneBehavior::MakeComponent(SceneObject& object) {
    CloneComponent& c = object.AddComponent<CloneComponent>();
    c.Init(std::static_pointer_cast<CloneBehavior>(shared_from_this()));
    return c;
}

int CloneComponent::LivingCopies() {
    return livingCopies;
}

void CloneComponent::BehaviorEnabled() {
    EntityComponent* e = EntityComponent::FindEntityComponent(*this);
    if (!e || !e->entity) return;
    SceneObject* root = e->Object().Parent();
    VoxelArray* world = root ? root->GetComponent<VoxelArray>() : nullptr;
    if (!world) return;
    if (livingCopies >= kMaxCopies) {
        if (!loggedLimit) LogWarning("Clone: {} copies live already; no more are made", kMaxCopies);
        loggedLimit = true;
        return;
    }
    EntityPlayComponent* copy = e->entity->InitEntitySceneObject(*world, false);
    if (!copy) return;
    SceneObject& o = copy->Object();
    // Asleep until the next frame: its behaviors, this Clone among them, start only then.
    o.SetActive(false);
    CloneCopy& mark = o.AddComponent<CloneCopy>();
    // The offset is worked out from the source's play object, not from the copy, so the copy lands
    // where Teleport would take the source.
    o.SetPosition(e->Object().Position() + behavior->Offset(e->Object()));
    mark.StartRoutine(WakeNextFrame(Handle<SceneObject>(o)));
}

}  // namespace zx
