// The materials every pack has: plain paints and their overlay variants, the stand-ins for
// missing materials, water, the invisible material and the sky paint.
#include "Content.h"
#include "Noise.h"

namespace zx::content {

namespace {

// Overlays are drawn with the transparent things, after everything opaque they cover.
constexpr const char* kOverlayQueue = "queue 3000\n";

struct Plain {
    const char* name;
    const char* sound;
    std::string material, overlay;  // the two material files
};

// A magenta and black checker that nobody takes for a real surface.
Image MissingChecker(bool overlay) {
    Image image(32, 32);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            Color32 c = on ? Color32{230, 0, 200, 255} : Color32{20, 0, 20, 255};
            if (overlay && !on) c.a = 0;
            image.Set(x, y, c);
        }
    return image;
}

}  // namespace

void AddPlainMaterials(PackWriter& pack, std::vector<ConfigEntry>& hidden, std::vector<ConfigEntry>& materials,
                       std::vector<ConfigEntry>& overlays) {
    const Plain plains[] = {
        {"MATTE", "GENERIC", "shader Standard\ncolor _Color 0.8 0.8 0.8\nfloat _Roughness 0.9\n",
         "shader Overlay\ncolor _Color 1 1 1 1\nfloat _Roughness 0.9\n"},
        {"GLOSSY", "GENERIC", "shader Standard\ncolor _Color 0.8 0.8 0.8\nfloat _Roughness 0.15\n",
         "shader Overlay\ncolor _Color 1 1 1 1\nfloat _Roughness 0.15\n"},
        {"METAL", "METAL", "shader Metal\ncolor _Color 0.78 0.78 0.8\nfloat _Roughness 0.3\n",
         "shader Overlay\ncolor _Color 0.78 0.78 0.8 1\nfloat _Metallic 1\nfloat _Roughness 0.3\n"},
        {"GLASS", "GLASS", "shader Transparent\ncolor _Color 0.75 0.88 0.95 0.3\nfloat _Roughness 0.05\n",
         "shader Transparent\ncolor _Color 0.75 0.88 0.95 0.3\nfloat _Roughness 0.05\n"},
        {"UNLIT", "GENERIC", "shader Unlit\ncolor _Color 1 1 1 1\n", "shader Unlit\ncolor _Color 1 1 1 1\n"},
    };
    for (const Plain& p : plains) {
        pack.AddText(std::string("Materials/") + p.name, p.material);
        pack.AddText(std::string("Materials/") + p.name + "_overlay", p.overlay + kOverlayQueue);
        // In no category, so that the pickers offer them first, beside the category buttons.
        // Without a texture there is nothing to choose between tinting and painting.
        materials.push_back({p.name, "", p.sound, {"nopaint"}});
        overlays.push_back({std::string(p.name) + "_overlay", "", p.sound, {"nopaint"}});
    }

    pack.Add("Textures/missing.png", Png(MissingChecker(false)));
    pack.Add("Textures/missing_overlay.png", Png(MissingChecker(true)));
    pack.AddText("Materials/MISSING",
                 "shader Standard\ntexture _MainTex Textures/missing.png\nscale _MainTex 1 1\nfloat _Roughness 0.9\n");
    pack.AddText("Materials/MISSING_overlay",
                 std::string("shader Overlay\ntexture _MainTex Textures/missing_overlay.png\n") +
                     "scale _MainTex 1 1\n" + kOverlayQueue);
    hidden.push_back({"MISSING", "", "GENERIC", {}});
    hidden.push_back({"MISSING_overlay", "", "GENERIC", {}});

    // Water moves by itself; its ripples come from the shader.
    pack.AddText("Materials/WaterBasicDaytime",
                 "shader Water\ncolor _Color 0.18 0.45 0.62 0.75\nfloat _WaveScale 0.35\nfloat _WaveSpeed 1\n");
    materials.push_back({"WaterBasicDaytime", "", "WATER", {"nopaint"}});

    // Seen as a pale glassy block while editing and not at all in play: every pixel is cut out.
    pack.AddText("Materials/Invisible", "shader Transparent\ncolor _Color 0.6 0.85 1 0.25\nfloat _Roughness 0.5\n");
    pack.AddText("Materials/Invisible_play", "shader Overlay\ncolor _Color 1 1 1 0\nfloat _Cutoff 0.5\n");
    materials.push_back({"Invisible", "", "GENERIC", {"ingame Invisible_play", "nopaint"}});

    // Faces painted with it show the world's sky through them.
    pack.AddText("Materials/Sky", "shader SkyFace\n");
    materials.push_back({"Sky", "", "GENERIC", {"nopaint"}});
}

}  // namespace zx::content
