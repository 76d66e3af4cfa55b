/*
 * Tracks which entities the edited entity's properties refer to, gives each a colour, and draws
 * lines to them in the scene. The static functions share one registry: Reset starts a pass for the
 * edited entity, Next registers each reference, and GetColor and GetName describe the reference
 * that Next handled last. The component's Update compares its lines with the registry and rebuilds
 * them when they differ. An entity's index in targetEntities sets the colour of both its highlight
 * and its line, so the order matters.
 */
#include "panels/properties/EntityReferencePropertyManager.h"

#include <algorithm>
#include <cmath>

#include "editor/markers/EntityPreviewManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "ui/texts/GUIStringSet.h"
#include "world/entities/EditedEntity.h"
#include "world/entities/Entity.h"

namespace zx {

namespace {

// currentTargetEntityI indexes targetEntities, with -1 for none. entitiesToClear holds the
// previous pass's targets that the current pass has not registered again.
struct Registry {
    Handle<Entity> currentEntity;
    std::vector<Handle<Entity>> targetEntities;
    std::vector<Handle<Entity>> entitiesToClear;
    Handle<Entity> behaviorTarget;
    int currentTargetEntityI = -1;
};

// A single registry for the whole program, created on first use. It outlives scenes, which is why
// Awake and OnDestroy empty it.
Registry& State() {
    static Registry registry;
    return registry;
}

/// The entity while it is in the editor; null once it is gone or deleted.
Entity* Present(const Handle<Entity>& handle) {
    Entity* e = handle.Get();
    return e && e->AliveInEditor() ? e : nullptr;
}

constexpr Vec4 kClearHighlight{0, 0, 0, 0};
constexpr Vec4 kWhite{1, 1, 1, 1};

// Wraps the hue into one turn and blends within one of six sectors. For h = 0.618, s = 0.8, v = 1,
// h6 is 3.708, so the sector is 3 and f is 0.708, giving p = 0.2, q = 0.434 and the blue {0.2,
// 0.434, 1}. The % 6 catches a tiny negative hue whose wrapped value rounds up to 1.
Color HsvToRgb(float h, float s, float v) {
    float h6 = (h - std::floor(h)) * 6.0f;
    int sector = int(h6) % 6;
    float f = h6 - std::floor(h6);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace

void EntityReferencePropertyManager::Reset(Entity* entity) {
    Registry& r = State();
    Handle<Entity> edited(entity);
    // Highlights go out one pass late. If one pass registers A and B and the next registers A
    // alone, Next takes A off this list and the Reset after that darkens B. The newly edited
    // entity is skipped, since it is to be white.
    for (const Handle<Entity>& h : r.entitiesToClear)
        if (Entity* e = h.Get(); e && h != edited) e->SetHighlight(kClearHighlight);
    r.entitiesToClear = r.targetEntities;
    r.targetEntities.clear();
    r.currentTargetEntityI = -1;
    // Runs on a change of entity only; repeated passes for the same one leave its white highlight
    // and preview alone.
    if (edited != r.currentEntity) {
        if (Entity* old = r.currentEntity.Get()) old->SetHighlight(kClearHighlight);
        if (entity) {
            entity->SetHighlight(kWhite);
            EntityPreviewManager::AddEntity(*entity);
        }
    }
    r.currentEntity = edited;
    // Forgotten on each Reset, so SetBehaviorTarget has to be called after it to count in this
    // pass.
    r.behaviorTarget = nullptr;
    EditedEntity::Set(entity);
}

void EntityReferencePropertyManager::Next(Entity* entity) {
    Registry& r = State();
    // A deleted entity is registered like no reference at all, as an empty handle, and still takes
    // a place in the list.
    Handle<Entity> h(entity && entity->AliveInEditor() ? entity : nullptr);
    auto it = std::find(r.targetEntities.begin(), r.targetEntities.end(), h);
    // Repeated references to one entity share its first index, and so its colour and its line.
    if (it != r.targetEntities.end()) {
        r.currentTargetEntityI = int(it - r.targetEntities.begin());
        return;
    }
    r.targetEntities.push_back(h);
    // Still referenced, so the next Reset must not put its highlight out.
    std::erase(r.entitiesToClear, h);
    r.currentTargetEntityI = int(r.targetEntities.size()) - 1;
    // GetColor reads currentTargetEntityI, so the index has to be set first.
    if (Entity* e = h.Get()) e->SetHighlight(GetColor().ToVec4());
}

Color EntityReferencePropertyManager::GetColor() {
    Registry& r = State();
    int i = r.currentTargetEntityI;
    if (i < 0 || i >= int(r.targetEntities.size())) return Color::White();
    const Handle<Entity>& h = r.targetEntities[size_t(i)];
    // White matches the edited entity's own highlight and also marks an empty reference.
    if (!Present(h) || h == r.currentEntity) return Color::White();
    return ColorI(i);
}

std::string EntityReferencePropertyManager::GetName(const GUIStringSet& strings) {
    Registry& r = State();
    int i = r.currentTargetEntityI;
    Entity* e = i >= 0 && i < int(r.targetEntities.size()) ? Present(r.targetEntities[size_t(i)]) : nullptr;
    if (!e) return std::string(strings.EntityRefNone());
    // Self is tested before the behavior target, so an entity that is both is named as self.
    if (Handle<Entity>(e) == r.currentEntity) return std::string(strings.EntityRefSelf());
    if (Handle<Entity>(e) == r.behaviorTarget) return std::string(strings.EntityRefTarget());
    return e->ToString(strings);
}

Color EntityReferencePropertyManager::ColorI(int i) {
    // Keeps the fraction of i * 0.618, which sets neighbouring indices far apart in hue: 0, 0.618,
    // 0.236, 0.854 for i = 0 to 3. Index 0 comes out as the red {1, 0.2, 0.2}.
    float hue = float(i) * 0.618f;
    return HsvToRgb(hue - std::floor(hue), 0.8f, 1);
}

Entity* EntityReferencePropertyManager::CurrentEntity() {
    // Not filtered through Present, so it can return an entity that is deleted in the editor but
    // still exists as an object.
    return State().currentEntity.Get();
}

void EntityReferencePropertyManager::SetBehaviorTarget(Entity* entity) {
    State().behaviorTarget = Handle<Entity>(entity);
}

// entitiesToClear is kept, so a later Reset can still put out the highlights listed there.
void EntityReferencePropertyManager::Clear() {
    Registry& r = State();
    r.targetEntities.clear();
    r.currentEntity = nullptr;
    r.behaviorTarget = nullptr;
    r.currentTargetEntityI = -1;
    EditedEntity::Set(nullptr);
}

std::vector<Entity*> EntityReferencePropertyManager::TargetEntities() {
    std::vector<Entity*> out;
    // Missing entities stay in the result as null, which keeps each position equal to the index
    // used for colours.
    for (const Handle<Entity>& h : State().targetEntities) out.push_back(Present(h));
    return out;
}

void EntityReferencePropertyManager::Awake() {
    Clear();
}

void EntityReferencePropertyManager::OnDestroy() {
    // The entities of this scene go with it: nothing of them may stay registered for the next.
    Clear();
    State().entitiesToClear.clear();
    DestroyLines();
}

void EntityReferencePropertyManager::DestroyLines() {
    for (const auto& h : lines_)
        if (EntityReferenceLine* l = h.Get()) l->Object().Destroy();
    lines_.clear();
}

void EntityReferencePropertyManager::Update() {
    Registry& r = State();
    if (!r.currentEntity.Get()) {
        DestroyLines();
        return;
    }
    // Lines match when count, order, targets and source all agree. One difference, or one line
    // that has gone, rebuilds the whole set, because a line's colour comes from its position.
    bool same = lines_.size() == r.targetEntities.size();
    for (size_t i = 0; same && i < lines_.size(); i++) {
        EntityReferenceLine* l = lines_[i].Get();
        same = l && l->targetEntity == r.targetEntities[i] && l->sourceEntity == r.currentEntity;
    }
    if (same) {
        for (const auto& h : lines_) h->UpdatePositions();
        return;
    }
    DestroyLines();
    for (size_t i = 0; i < r.targetEntities.size(); i++) {
        SceneObject& o = GetScene().CreateObject("Reference line");
        o.SetParent(&Object(), false);
        auto& line = o.AddComponent<EntityReferenceLine>();
        // Start reads these fields, so they have to be filled in before it runs.
        line.i = int(i);
        line.sourceEntity = r.currentEntity;
        line.targetEntity = r.targetEntities[i];
        line.material = lineMaterial;
        lines_.emplace_back(&line);
    }
}

void EntityReferencePropertyManager::EntityReferenceLine::Start() {
    Entity* source = Present(sourceEntity);
    Entity* target = Present(targetEntity);
    // Without both ends no renderer is made, and UpdatePositions then has nothing to move.
    if (!source || !target) return;
    auto& renderer = Object().AddComponent<render::LineRenderer>();
    renderer.width = 0.1f;
    renderer.color = ColorI(i);
    if (material) {
        // A line draws in its material's own colour: each line gets a tinted copy.
        renderer.material = std::make_shared<render::Material>(*material);
        renderer.material->SetColor(renderer.color);
    }
    line = Handle<render::LineRenderer>(&renderer);
    UpdatePositions();
}

void EntityReferencePropertyManager::EntityReferenceLine::UpdatePositions() {
    render::LineRenderer* renderer = line.Get();
    Entity* source = Present(sourceEntity);
    Entity* target = Present(targetEntity);
    if (!renderer) return;
    if (!source || !target) {
        // Emptied rather than removed: if both entities are present again later, the next call
        // fills the points in.
        renderer->points.clear();
        return;
    }
    renderer->points = {source->PositionInEditor(), target->PositionInEditor()};
}

}  // namespace zx
