#include "editor/input/TouchListener.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void TouchListener::Start() {}
void TouchListener::Update() {}

}  // namespace zx
