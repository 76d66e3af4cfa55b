// The scenery behind the main menu: a small floating island of voxels under an evening sky.
#pragma once

namespace zx {
class Scene;
}

namespace zx::screens {

void BuildMenuBackdrop(Scene& scene);

}  // namespace zx::screens
