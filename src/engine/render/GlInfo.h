// Facts about the current OpenGL ES context.
#pragma once

#include <string>

namespace zx::render {

struct GlInfo {
    std::string version, renderer;
    int major = 0, minor = 0;
    bool software = false;  // a software rasteriser: no MSAA, no anisotropy

    /// Reads the current context; the version is 0.0 when there is none.
    static GlInfo Query();
};

}  // namespace zx::render
