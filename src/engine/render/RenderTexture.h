// A texture that a camera draws into (Camera::target), with a depth buffer of its own. Materials
// can then show it like any other texture.
#pragma once

#include "engine/render/Texture.h"

namespace zx::render {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Changes the size; the contents are lost.
    void Resize(int width, int height);

    unsigned GlName() override;
    /// Binds the texture's framebuffer for drawing, making it first when needed.
    void BindFramebuffer();
    /// What was drawn into it, rows from the top (for thumbnails). The framebuffer bound before
    /// stays bound.
    Image Read();

private:
    void Make();

    unsigned framebuffer_ = 0, depth_ = 0;
};

}  // namespace zx::render
