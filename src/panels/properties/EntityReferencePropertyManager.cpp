#include "panels/properties/EntityReferencePropertyManager.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void EntityReferencePropertyManager::Reset(const std::shared_ptr<Entity>&) {}
void EntityReferencePropertyManager::Next(const std::shared_ptr<Entity>&) {}
Color EntityReferencePropertyManager::GetColor() {
    return {1, 1, 1, 1};
}
std::string EntityReferencePropertyManager::GetName(const GUIStringSet&) {
    return {};
}
Color EntityReferencePropertyManager::ColorI(int) {
    return {1, 1, 1, 1};
}
std::shared_ptr<Entity> EntityReferencePropertyManager::CurrentEntity() {
    return nullptr;
}
void EntityReferencePropertyManager::SetBehaviorTarget(const std::shared_ptr<Entity>&) {}
void EntityReferencePropertyManager::Clear() {}
void EntityReferencePropertyManager::Update() {}
void EntityReferencePropertyManager::OnDestroy() {}

}  // namespace zx
