#include "editor/markers/EntityPreviewManager.h"

namespace zx::EntityPreviewManager {

// TODO(interface): not drawn yet; its group fills this in.
void AddEntity(Entity&) {}
void RemoveEntity(Entity&) {}
void BehaviorUpdated(const std::vector<Entity*>&, const PropertiesObjectType&) {}
void UpdateEntityPosition(Entity&) {}
const EditorPreviewBehaviorAttribute* GetEditorPreviewAttribute(const PropertiesObjectType&) {
    return nullptr;
}

}  // namespace zx::EntityPreviewManager
