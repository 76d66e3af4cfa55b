/*
 * Fills a GlInfo from the strings the current context reports, telling a software rasteriser by
 * its renderer name.
 */
#include "engine/render/GlInfo.h"

#include <cstdio>

#include <GLES3/gl3.h>

namespace zx::render {

GlInfo GlInfo::Query() {
    GlInfo info;
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    info.version = text(GL_VERSION);
    info.renderer = text(GL_RENDERER);
    // Text of another form leaves both numbers at 0; "OpenGL ES 3.2" gives 3 and 2.
    std::sscanf(info.version.c_str(), "OpenGL ES %d.%d", &info.major, &info.minor);
    info.software = info.renderer.find("llvmpipe") != std::string::npos ||
                    info.renderer.find("softpipe") != std::string::npos ||
                    info.renderer.find("SwiftShader") != std::string::npos;
    return info;
}

}  // namespace zx::render
