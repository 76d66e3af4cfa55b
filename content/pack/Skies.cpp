// Skies: six pictures each, one a side of a cube around the viewer, painted from the direction
// every pixel looks in so that the sides meet without a seam. Each sky's sun stands at its own
// yaw in the pictures: the world turns a sky by that yaw minus its sun light's yaw (plus a half
// turn), which brings the drawn sun to where the light comes from.
#include <algorithm>
#include <cmath>

#include "Content.h"
#include "Noise.h"

namespace zx::content {

namespace {

constexpr int kFace = 256;

struct SkyLook {
    const char* name;
    Vec3 zenith, horizon, ground;
    Vec3 sunColor;
    float sunElevation;  // degrees
    float sunSize;       // angular radius of the disc, radians
    float clouds;        // 0 clear .. 1 overcast
    Vec3 cloudLit, cloudShade;
    bool stars;
    float yaw = 0;  // degrees about Y from +Z towards +X, where the sun is drawn
};

const SkyLook kSkies[] = {
    // A clear day.
    {"sky5X1",
     {0.22f, 0.45f, 0.85f},
     {0.72f, 0.84f, 0.95f},
     {0.38f, 0.4f, 0.4f},
     {1.0f, 0.97f, 0.88f},
     55,
     0.03f,
     0.35f,
     {1, 1, 1},
     {0.7f, 0.75f, 0.82f},
     false,
     102},
    // Sunset.
    {"sky5X2",
     {0.2f, 0.25f, 0.5f},
     {0.98f, 0.55f, 0.3f},
     {0.25f, 0.2f, 0.2f},
     {1.0f, 0.72f, 0.4f},
     4,
     0.045f,
     0.4f,
     {1.0f, 0.62f, 0.42f},
     {0.42f, 0.3f, 0.4f},
     false,
     143},
    // Overcast.
    {"sky5X3",
     {0.6f, 0.63f, 0.66f},
     {0.78f, 0.79f, 0.8f},
     {0.35f, 0.36f, 0.36f},
     {0.9f, 0.9f, 0.88f},
     40,
     0.0f,
     0.95f,
     {0.82f, 0.83f, 0.85f},
     {0.55f, 0.57f, 0.6f},
     false,
     7},
    // Night, with a moon in the sun's place.
    {"sky5X4",
     {0.01f, 0.02f, 0.06f},
     {0.06f, 0.09f, 0.18f},
     {0.03f, 0.03f, 0.04f},
     {0.85f, 0.88f, 0.95f},
     35,
     0.02f,
     0.25f,
     {0.15f, 0.17f, 0.24f},
     {0.04f, 0.05f, 0.09f},
     true,
     177},
    // Hazy morning.
    {"sky5X5",
     {0.42f, 0.58f, 0.82f},
     {0.95f, 0.85f, 0.75f},
     {0.42f, 0.4f, 0.38f},
     {1.0f, 0.9f, 0.75f},
     18,
     0.035f,
     0.55f,
     {1.0f, 0.93f, 0.86f},
     {0.62f, 0.62f, 0.7f},
     false,
     196},
    // Noon: a deep clear sky, the sun high, a few fair-weather clouds.
    {"SkyNoon",
     {0.12f, 0.32f, 0.78f},
     {0.62f, 0.78f, 0.95f},
     {0.36f, 0.38f, 0.36f},
     {1.0f, 0.98f, 0.92f},
     72,
     0.028f,
     0.2f,
     {1, 1, 1},
     {0.72f, 0.78f, 0.86f},
     false,
     0},
    // Dusk: the sun just gone, the west still glowing under a violet sky.
    {"SkyDusk",
     {0.1f, 0.1f, 0.3f},
     {0.85f, 0.42f, 0.35f},
     {0.12f, 0.1f, 0.14f},
     {0.95f, 0.45f, 0.3f},
     -2,
     0.0f,
     0.25f,
     {0.55f, 0.3f, 0.35f},
     {0.18f, 0.14f, 0.25f},
     false,
     0},
    // A storm coming: heavy, dark clouds low over the ground.
    {"SkyStorm",
     {0.28f, 0.3f, 0.34f},
     {0.45f, 0.47f, 0.5f},
     {0.2f, 0.21f, 0.22f},
     {0.7f, 0.72f, 0.75f},
     30,
     0.0f,
     0.9f,
     {0.48f, 0.5f, 0.54f},
     {0.16f, 0.17f, 0.2f},
     false,
     0},
    // A clear night far from town: many stars and a bright moon.
    {"SkyStarry",
     {0.0f, 0.01f, 0.04f},
     {0.03f, 0.05f, 0.12f},
     {0.02f, 0.02f, 0.03f},
     {0.9f, 0.92f, 0.98f},
     50,
     0.025f,
     0.0f,
     {0.1f, 0.1f, 0.15f},
     {0.03f, 0.03f, 0.06f},
     true,
     0},
};

float Frac(float x) {
    return x - std::floor(x);
}

Vec3 SkyColor(const SkyLook& s, Vec3 d) {
    float e = glm::radians(s.sunElevation), yaw = glm::radians(s.yaw);
    Vec3 sun(std::sin(yaw) * std::cos(e), std::sin(e), std::cos(yaw) * std::cos(e));
    float up = d.y;
    Vec3 c;
    if (up >= 0) {
        float t = std::pow(up, 0.45f);
        c = glm::mix(s.horizon, s.zenith, t);
    } else {
        c = glm::mix(s.horizon * 0.8f, s.ground, std::min(1.0f, -up * 6));
    }
    float toSun = std::acos(std::clamp(glm::dot(d, sun), -1.0f, 1.0f));
    // A glow around the sun, warmest near the horizon.
    c += s.sunColor * 0.35f * std::exp(-toSun * 3) * (s.stars ? 0.3f : 1.0f) * (1 - s.clouds * 0.6f);
    if (s.stars && up > 0) {
        // Stars on a fine grid of directions, fewer near the haze of the horizon.
        float a = std::atan2(d.x, d.z) / 6.2831853f + 0.5f, b = std::asin(std::clamp(up, -1.0f, 1.0f)) / 1.5708f;
        Voronoi st = CellNoise(Frac(a), Frac(b), 160, 7);
        float bright = (st.id % 5 == 0) ? (1 - SmoothStep(0.02f, 0.06f, st.f1)) * SmoothStep(0.05f, 0.3f, up) : 0;
        c += Vec3(bright * (0.4f + 0.6f * float(st.id % 97) / 97.0f));
    }
    if (up > 0.01f && s.clouds > 0) {
        // Clouds on a flat layer overhead, seen ever more edge-on towards the horizon.
        float k = 0.35f / (up + 0.08f);
        float u = Frac(d.x * k * 0.25f + 0.5f), v = Frac(d.z * k * 0.25f + 0.5f);
        float n = Fbm(u, v, 4, 6, 31) * 0.5f + 0.5f;
        float cover = SmoothStep(1 - s.clouds - 0.1f, 1 - s.clouds + 0.25f, n);
        float lit = 0.5f + 0.5f * glm::dot(d, sun);
        Vec3 cloud = glm::mix(s.cloudShade, s.cloudLit, std::clamp(lit * (1.2f - n * 0.4f), 0.0f, 1.0f));
        c = glm::mix(c, cloud, cover * SmoothStep(0.01f, 0.15f, up));
    }
    if (s.sunSize > 0) {
        float disc = 1 - SmoothStep(s.sunSize * 0.85f, s.sunSize, toSun);
        c = glm::mix(c, s.sunColor * 1.2f, disc);
    }
    return glm::clamp(c, Vec3(0), Vec3(1));
}

// The direction through pixel (x, y) of a cube side, in the layout cube maps use (rows from the
// top): +X, -X, +Y, -Y, +Z, -Z.
Vec3 Direction(int face, int x, int y) {
    float sc = (float(x) + 0.5f) / kFace * 2 - 1, tc = (float(y) + 0.5f) / kFace * 2 - 1;
    switch (face) {
        case 0: return glm::normalize(Vec3(1, -tc, -sc));
        case 1: return glm::normalize(Vec3(-1, -tc, sc));
        case 2: return glm::normalize(Vec3(sc, 1, tc));
        case 3: return glm::normalize(Vec3(sc, -1, -tc));
        case 4: return glm::normalize(Vec3(sc, -tc, 1));
        default: return glm::normalize(Vec3(-sc, -tc, -1));
    }
}

// A square view of `size` pixels towards the sun's yaw, 90 degrees across, looking a little up.
Image TowardsTheSun(const SkyLook& s, int size) {
    float yaw = glm::radians(s.yaw);
    Vec3 forward(std::sin(yaw), 0, std::cos(yaw)), right(std::cos(yaw), 0, -std::sin(yaw)), up(0, 1, 0);
    Image image(size, size);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            float sx = (float(x) + 0.5f) / float(size) * 2 - 1, sy = 1 - (float(y) + 0.5f) / float(size) * 2;
            Vec3 d = glm::normalize(forward + right * sx + up * (sy + 0.6f));
            image.Set(x, y, ToBytes(SkyColor(s, d)));
        }
    return image;
}

}  // namespace

void AddSkies(PackWriter& pack, std::vector<ConfigEntry>& skies) {
    const char* slots[6] = {"_RightTex", "_LeftTex", "_UpTex", "_DownTex", "_FrontTex", "_BackTex"};
    const char* sides[6] = {"right", "left", "up", "down", "front", "back"};
    InParallel(std::size(kSkies), [&](size_t i) {
        const SkyLook& s = kSkies[i];
        std::string text = "shader Sky/SixSided\ncolor _Tint 0.5 0.5 0.5 0.5\nfloat _Exposure 1\n";
        for (int f = 0; f < 6; f++) {
            Image image(kFace, kFace);
            for (int y = 0; y < kFace; y++)
                for (int x = 0; x < kFace; x++) image.Set(x, y, ToBytes(SkyColor(s, Direction(f, x, y))));
            std::string path = std::string("Textures/") + s.name + "_" + sides[f] + ".png";
            pack.Add(path, Png(image));
            text += std::string("texture ") + slots[f] + " " + path + "\n";
        }
        pack.AddText(std::string("Materials/") + s.name, text);
        // The picker shows the view towards the sun, a little above the horizon, on a flat swatch.
        std::string preview = std::string("Textures/") + s.name + "_preview.png";
        pack.Add(preview, Png(TowardsTheSun(s, 128)));
        pack.AddText(std::string("Previews/") + s.name, "shader Unlit\ntexture _MainTex " + preview + "\n");
    });
    for (const SkyLook& s : kSkies)
        skies.push_back({s.name, "", "GENERIC", {std::string("preview ") + s.name, "nopaint"}});
}

}  // namespace zx::content
