#include "editor/input/TransformAxis.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void TransformAxis::Start() {}
void TransformAxis::Update() {
    UpdateSize();
}
void TransformAxis::UpdateSize() {}

void MoveAxis::TouchDown(const Touch&) {}
void MoveAxis::TouchUp() {}
void MoveAxis::TouchDrag(const Touch&) {}

void RotateAxis::TouchDown(const Touch&) {}
void RotateAxis::TouchUp() {}
void RotateAxis::TouchDrag(const Touch&) {}

}  // namespace zx
