// The GUI's batch renderer on OpenGL ES 3: one vertex and index buffer per frame, one program,
// the glyph atlas on unit 0 and the current picture on unit 1.
#include <unordered_map>

#include <GLES3/gl3.h>

#include "base/Log.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/GlyphAtlas.h"
#include "engine/gui/Painter.h"

namespace zx::gui {

namespace {

const char* kVertexShader = R"(#version 300 es
uniform vec2 uViewport;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorder;
layout(location = 6) in float aKind;
layout(location = 7) in vec4 aClip;
out vec2 vUv;
out vec2 vLocal;
out vec4 vShape;
out vec4 vColor;
out vec4 vBorder;
flat out int vKind;
flat out vec4 vClip;
void main() {
    vClip = aClip;
    vUv = aUv;
    vLocal = aLocal;
    vShape = aShape;
    vColor = aColor;
    vBorder = aBorder;
    vKind = int(aKind + 0.5);
    vec2 ndc = aPosition / uViewport * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// The kind picks the source of colour: 0 atlas coverage, 1 the picture, 2 a rounded box with an
// optional border of width vShape.w, anything else a soft shadow. For a half size of (50, 20) and
// radius 8, the point (50, 0) gives q = (8, -12) and distance 0, so a box covers it by half. In a
// shadow vShape.w is the softness and must be above 0, as smoothstep needs distinct edges; at
// distance 0 it gives 0.5, squared to 0.25.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
in vec2 vUv;
in vec2 vLocal;
in vec4 vShape;
in vec4 vColor;
in vec4 vBorder;
flat in int vKind;
flat in vec4 vClip;
uniform vec2 uViewport;
out vec4 outColor;

// Signed distance from a rounded rectangle centred on the origin; negative inside.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

void main() {
    vec2 pixel = vec2(gl_FragCoord.x, uViewport.y - gl_FragCoord.y);
    if (pixel.x < vClip.x || pixel.y < vClip.y || pixel.x > vClip.z || pixel.y > vClip.w) discard;
    // Colours leave premultiplied, so that a border blends into a clear fill without a dark seam.
    if (vKind == 0) {
        float a = vColor.a * texture(uAtlas, vUv).r;
        outColor = vec4(vColor.rgb * a, a);
    } else if (vKind == 1) {
        vec4 c = vColor * texture(uPicture, vUv);
        outColor = vec4(c.rgb * c.a, c.a);
    } else if (vKind == 2) {
        float d = RoundedBox(vLocal, vShape.xy, vShape.z);
        float aa = max(fwidth(d), 1e-4);
        float coverage = clamp(0.5 - d / aa, 0.0, 1.0);
        vec4 fill = vec4(vColor.rgb * vColor.a, vColor.a);
        vec4 c = fill;
        if (vShape.w > 0.0) {
            float inner = clamp(0.5 - (d + vShape.w) / aa, 0.0, 1.0);
            c = mix(vec4(vBorder.rgb * vBorder.a, vBorder.a), fill, inner);
        }
        outColor = c * coverage;
    } else {
        float d = RoundedBox(vLocal, vShape.xy, vShape.z);
        float a = 1.0 - smoothstep(-vShape.w, vShape.w, d);
        a *= a * vColor.a;
        outColor = vec4(vColor.rgb * a, a);
    }
}
)";

// A shader that fails to compile is logged and still returned, so the caller goes on to a link
// that fails and is logged as well.
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        LogError("GUI shader: {}", log);
    }
    return shader;
}

// Owns its GL objects, so it must be built, used and destroyed with the same GL context current.
// Textures are filled late: the atlas in UploadAtlas, a picture at the first draw command that
// needs it.
class GlPainter final : public Painter {
public:
    GlPainter() {
        GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) LogError("GUI shader program does not link");
        viewportUniform_ = glGetUniformLocation(program_, "uViewport");
        // glUniform1i writes to the program in use, so this comes first. The sampler units are
        // stored in the program and need setting only once.
        glUseProgram(program_);
        glUniform1i(glGetUniformLocation(program_, "uAtlas"), 0);
        glUniform1i(glGetUniformLocation(program_, "uPicture"), 1);

        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // glVertexAttribPointer records the buffer bound at the time of the call, so vbo_ must be
        // bound before; the offset counts bytes within a Vertex.
        auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, type, normalized, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        };
        attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
        attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, local));
        attribute(3, 4, GL_FLOAT, false, offsetof(Vertex, shape));
        attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
        attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, borderColor));
        attribute(6, 1, GL_FLOAT, false, offsetof(Vertex, kind));
        attribute(7, 4, GL_FLOAT, false, offsetof(Vertex, clip));
        glBindVertexArray(0);

        glGenTextures(1, &atlas_);
        // Commands without a picture bind this one white texel; multiplying by it leaves the
        // vertex colour as it is.
        const uint32_t white = 0xffffffff;
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        // The default minifying filter wants mipmaps, and without them the texture would be
        // incomplete, so a filter has to be set.
        SetFilter(GL_NEAREST);
    }
    ~GlPainter() override {
        // Names from ExternalName never enter pictures_, so textures owned elsewhere are not
        // deleted here.
        for (auto& [key, t] : pictures_) glDeleteTextures(1, &t.id);
        glDeleteTextures(1, &atlas_);
        glDeleteTextures(1, &white_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }

    void Paint(const DrawList& list, GlyphAtlas& atlas, Vec2i viewport) override {
        // Both steps run even for an empty list: the changed rows must be taken and dead pictures
        // released whether or not anything is drawn.
        UploadAtlas(atlas);
        ForgetPictures();
        if (list.commands.empty()) return;

        glViewport(0, 0, viewport.x, viewport.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // The source factor is GL_ONE because the fragment shader has already multiplied colour by
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glUniform2f(viewportUniform_, float(viewport.x), float(viewport.y));
        glBindVertexArray(vao_);
        // The VAO remembers the index buffer but not the GL_ARRAY_BUFFER binding, so only the
        // vertex buffer is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_);
        for (const DrawCommand& c : list.commands) {
            // Unit 1 is made active before Picture runs, since an upload in there binds to the
            // active unit and would otherwise displace the atlas on unit 0.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, c.picture ? Picture(c.picture) : white_);
            // firstIndex counts indices while GL wants bytes: index 6 starts at byte 24.
            glDrawElements(
                GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(size_t(c.firstIndex) * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
        }
        glActiveTexture(GL_TEXTURE0);
        // Unbound so that index buffer bindings made elsewhere do not alter this VAO.
        glBindVertexArray(0);
    }

private:
    struct Uploaded {
        // Weak, so the cache does not keep a picture alive; ForgetPictures sees from it when the
        // texture has died.
        std::weak_ptr<const Texture> owner;
        GLuint id = 0;
        uint64_t version = 0;
    };

    static void SetFilter(GLint filter, GLint wrap = GL_CLAMP_TO_EDGE) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    // Sends the whole atlas when its size changed, otherwise only the changed rows. With a size of
    // 1024 and rows 100 to 130 dirty, 30 rows go up, starting at byte 102400.
    void UploadAtlas(GlyphAtlas& atlas) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_);
        // Rows of one-byte texels need not be a multiple of 4 bytes long. The default is restored
        // below for other uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (atlasSize_ != atlas.Size()) {
            atlasSize_ = atlas.Size();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels());
            SetFilter(GL_LINEAR);
        } else if (atlas.DirtyBegin() < atlas.DirtyEnd()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.DirtyBegin(), atlasSize_, atlas.DirtyEnd() - atlas.DirtyBegin(),
                            GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels() + size_t(atlas.DirtyBegin()) * size_t(atlasSize_));
        }
        // Resets the dirty range in both cases, so the next frame sends only what changes from
        // here on.
        atlas.Taken();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    GLuint Picture(const TexturePtr& picture) {
        const Texture& texture = *picture;
        if (texture.ExternalName()) return texture.ExternalName();
        Uploaded& u = pictures_[&texture];
        if (!u.id) glGenTextures(1, &u.id);
        u.owner = picture;
        if (u.version != texture.Version()) {
            glBindTexture(GL_TEXTURE_2D, u.id);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture.Data());
            GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            if (texture.GetFilter() == Texture::Filter::Point) {
                SetFilter(GL_NEAREST, wrap);
            } else {
                // Pictures are often drawn smaller than they are (icons, previews): mipmaps keep
                // their edges smooth instead of skipping texels.
                glGenerateMipmap(GL_TEXTURE_2D);
                SetFilter(GL_LINEAR, wrap);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            }
            u.version = texture.Version();
        }
        return u.id;
    }

    void ForgetPictures() {
        // A texture is known by its address; one that has been freed must not be taken for a
        // later one at the same address, so entries whose owner died are dropped each frame.
        std::erase_if(pictures_, [](auto& entry) {
            if (!entry.second.owner.expired()) return false;
            glDeleteTextures(1, &entry.second.id);
            return true;
        });
    }

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, atlas_ = 0, white_ = 0;
    GLint viewportUniform_ = -1;
    // Side of the storage last given to atlas_; it starts at 0 so that the first paint allocates
    // the texture.
    int atlasSize_ = 0;
    std::unordered_map<const Texture*, Uploaded> pictures_;
};

}  // namespace

std::unique_ptr<Painter> MakeGlPainter() {
    return std::make_unique<GlPainter>();
}

}  // namespace zx::gui
