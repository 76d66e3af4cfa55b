// The edit scene ("editScene"): the editor's world with its chunks, the orbiting camera and its
// touch listener, the move and rotate handles, a sun, the editor's panels, and the editor file
// that reads the chosen world and only then wakes the rest.
#pragma once

namespace zx {
class Scene;
}

namespace zx::screens {

/// Fills a new scene with everything the editor needs.
void BuildEditScene(Scene& scene);

}  // namespace zx::screens
