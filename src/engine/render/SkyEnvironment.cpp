/*
 * Turns the scene's render settings into the sky and ambient colours in the frame uniforms, and
 * keeps one GL cube map for six-sided skies. `Apply` picks one of three colour sources: a
 * six-sided material, another sky material, or the plain ambient colours. For the first it calls
 * `MakeCube` when the material, its pictures or the GL context changed, and otherwise reuses the
 * cube and the three averages stored with it. The sky uniforms are written before the ambient mode
 * is looked at, so that mode alters only the ambient light.
 */
#include "engine/render/SkyEnvironment.h"

#include <vector>

#include "engine/render/GpuContext.h"

namespace zx::render {

namespace {

// Cube faces in GL's order: +X, -X, +Y, -Y, +Z, -Z. With +Z forward this is the left-handed
// layout GL's cube maps already use, so each picture goes in upright.
constexpr const char* kFaces[6] = {"_RightTex", "_LeftTex", "_UpTex", "_DownTex", "_FrontTex", "_BackTex"};

Vec3 Vec(Color c) {
    return {c.r, c.g, c.b};
}

// An image without pixels gives mid grey instead of a division by zero. At 1024 by 1024 the stride
// of four reads 256 by 256 pixels.
Vec3 Average(const Image& image) {
    // Averaged in linear light; every fourth pixel each way is plenty.
    Vec3 sum{0};
    int n = 0;
    for (int y = 0; y < image.Height(); y += 4)
        for (int x = 0; x < image.Width(); x += 4) {
            sum += Vec(Color::FromBytes(image.At(x, y)).Linear());
            n++;
        }
    return n ? sum / float(n) : Vec3(0.5f);
}

// Mixes each face's texture address and version, multiplying after each step so that two faces
// trading textures normally changes the result. A missing face counts as zeros.
uint64_t PictureSignature(const Material& m) {
    uint64_t h = 0;
    for (const char* face : kFaces) {
        auto t = m.GetTexture(face);
        h = (h ^ reinterpret_cast<uintptr_t>(t.get())) * 0x100000001B3ull;
        h = (h ^ (t ? t->Version() : 0)) * 0x100000001B3ull;
    }
    return h;
}

}  // namespace

SkyEnvironment::~SkyEnvironment() {
    // A texture name means something only in the context that made it; in a later one the same
    // number could belong to another texture.
    if (cube_ && epoch_ == ContextEpoch()) glDeleteTextures(1, &cube_);
}

void SkyEnvironment::MakeCube(const Material& sky) {
    // After a context change the old name is forgotten, not deleted, and a new one is generated
    // below.
    if (epoch_ != ContextEpoch()) cube_ = 0, epoch_ = ContextEpoch();
    std::shared_ptr<Texture> faces[6];
    int size = 0;
    for (int i = 0; i < 6; i++) {
        faces[i] = sky.GetTexture(kFaces[i]);
        if (faces[i] && !faces[i]->Pixels().Empty()) size = std::max(size, faces[i]->Width());
    }
    haveCube_ = size > 0;
    if (!haveCube_) return;
    size = std::min(size, 1024);
    if (!cube_) glGenTextures(1, &cube_);
    glActiveTexture(GL_TEXTURE0 + kUnitSky);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Vec3 sides{0};
    for (int i = 0; i < 6; i++) {
        // Faces must be square and alike: others are resampled to the largest.
        Image face(size, size, {128, 128, 128, 255});
        // A face without pixels stays grey and still counts in the averages.
        if (faces[i] && !faces[i]->Pixels().Empty()) {
            const Image& src = faces[i]->Pixels();
            // Nearest-pixel lookup: from 512 wide to 1024, x = 1023 reads column 511, so the
            // source index stays inside the picture.
            for (int y = 0; y < size; y++)
                for (int x = 0; x < size; x++) face.Set(x, y, src.At(x * src.Width() / size, y * src.Height() / size));
        }
        glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_SRGB8_ALPHA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, face.Pixels().data());
        // Up, the four sides together, and down, for the ambient light.
        Vec3 mean = Average(face);
        // Faces 2 and 3 are up and down; the other four add a quarter each.
        if (i == 2)
            averages_[0] = mean;
        else if (i == 3)
            averages_[2] = mean;
        else
            sides += mean * 0.25f;
    }
    averages_[1] = sides;
    // Has to follow the upload of all six faces, since the mip levels are built from them.
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

void SkyEnvironment::Apply(const RenderSettings& s, FrameUniforms& f) {
    const Material* sky = s.sky && s.sky->GetShader().IsSky() ? s.sky.get() : nullptr;
    Vec3 top, horizon, ground;
    if (sky && sky->GetShader().Kind() == ShaderKind::SkySixSided) {
        uint64_t pictures = PictureSignature(*sky);
        // Tint, exposure and rotation are left out of this test because they are applied on each
        // call, without a rebuild.
        if (sky != material_ || pictures != pictures_ || epoch_ != ContextEpoch()) {
            MakeCube(*sky);
            material_ = sky, pictures_ = pictures;
        }
        float exposure = std::max(0.0f, sky->GetFloat("_Exposure"));
        // Relative to mid grey: a tint of 0.5 with exposure 1 gives a factor of 1 and leaves the
        // pictures as they are.
        Vec3 tint = Vec(sky->GetColor("_Tint").Linear()) / Vec(Color(0.5f, 0.5f, 0.5f).Linear()) * exposure;
        top = averages_[0] * tint, horizon = averages_[1] * tint, ground = averages_[2] * tint;
        // The fourth component tells whether a cube is there to sample; the other branches set it
        // to 0.
        f.skyTop = Vec4(top, haveCube_ ? 1 : 0);
        f.skyHorizon = Vec4(horizon, 0);
        f.skyGround = Vec4(ground, 0);
        f.skyTint = Vec4(tint, sky->GetFloat("_Rotation") * kDeg2Rad);
        if (haveCube_) {
            // `MakeCube` binds only when it rebuilds, so frames that reuse the cube need this.
            glActiveTexture(GL_TEXTURE0 + kUnitSky);
            glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
        }
    } else if (sky) {
        float exposure = std::max(0.0f, sky->GetFloat("_Exposure"));
        top = Vec(sky->GetColor("_SkyTint").Linear()) * exposure;
        horizon = Vec(sky->GetColor("_HorizonColor").Linear()) * exposure;
        ground = Vec(sky->GetColor("_GroundColor").Linear()) * exposure;
        f.skyTop = Vec4(top, 0);
        f.skyHorizon = Vec4(horizon, sky->GetFloat("_SunSize"));
        f.skyGround = Vec4(ground, 0);
    } else {
        top = Vec(s.ambientSky.Linear()), horizon = Vec(s.ambientEquator.Linear()),
        ground = Vec(s.ambientGround.Linear());
        f.skyTop = Vec4(top, 0), f.skyHorizon = Vec4(horizon, 0), f.skyGround = Vec4(ground, 0);
    }
    // Sky mode without a usable sky material falls back to the gradient colours.
    if (s.ambientMode == AmbientMode::Gradient || (s.ambientMode == AmbientMode::Sky && !sky)) {
        top = Vec(s.ambientSky.Linear()), horizon = Vec(s.ambientEquator.Linear()),
        ground = Vec(s.ambientGround.Linear());
    } else if (s.ambientMode == AmbientMode::Flat) {
        top = horizon = ground = Vec(s.ambientSky.Linear());
    } else {
        // Light from the sky is softer and paler than the sky looks straight up: the haze and the
        // ground return some of it white. Otherwise shade turns as blue as the zenith.
        top = glm::mix(top, horizon, 0.5f);
        // Keeps 60% of the colour and takes the rest from its luminance: (0.2, 0.4, 0.8) has
        // luminance 0.386 and becomes about (0.27, 0.39, 0.63), equally bright.
        top = glm::mix(Vec3(glm::dot(top, Vec3(0.2126f, 0.7152f, 0.0722f))), top, 0.6f);
    }
    float k = std::max(0.0f, s.ambientIntensity);
    f.ambSky = Vec4(top * k, std::max(0.0f, s.reflectionIntensity));
    f.ambEquator = Vec4(horizon * k, 0);
    f.ambGround = Vec4(ground * k, 0);
}

}  // namespace zx::render
