// Pictures of materials as a voxel face shows them: each material is drawn through its own
// shader, lit by a sun from behind the viewer under an open sky, onto a square whose texture axes
// follow the face's orientation. Pictures are made once and kept until the material changes (a
// colour being picked, a new base) or Forget is called; with no graphics context none are made.
#pragma once

#include <memory>

#include "base/Math.h"
#include "engine/gui/Texture.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

namespace render {
class Texture;
}

class MaterialPreview {
public:
    static constexpr int SIZE = 192;  // pixels on a side

    /// The picture of `material` with `u` and `v` the texture directions of the square's right
    /// and up edges; null for no material, or when nothing can be drawn.
    static gui::TexturePtr Get(const MaterialRef& material, Vec2 u = {1, 0}, Vec2 v = {0, 1});
    /// Drops the pictures of materials that nothing else holds any more.
    static void ForgetUnused();
    /// Drops every picture kept, and the stage they are drawn on.
    static void Forget();

    /// A renderer's picture (a thumbnail, an icon) as the GUI draws it; kept while the picture
    /// lives.
    static gui::TexturePtr Picture(const std::shared_ptr<render::Texture>& texture);
};

}  // namespace zx
