/*
 * Turns painted layers into the pictures and config text that go into a pack. The image functions
 * read the layers' row-by-row arrays and write each pixel through ToBytes; Png then encodes the
 * result. MaterialConfig writes entries in the order given, so that order decides how they group.
 * Nothing here keeps state between calls.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Content.h"
#include "engine/image/ImageCodecs.h"

namespace zx::content {

static uint8_t Byte(float f) {
    // Clamping comes first, as converting an out-of-range float to an integer is undefined. Adding
    // 0.5 rounds to nearest: 0.5 gives 128.
    return uint8_t(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f);
}

Color32 ToBytes(Vec3 c, float a) {
    return {Byte(c.x), Byte(c.y), Byte(c.z), Byte(a)};
}

Image ColorImage(const Layers& l) {
    Image image(l.size, l.size);
    for (int y = 0; y < l.size; y++)
        for (int x = 0; x < l.size; x++) {
            size_t i = size_t(y * l.size + x);
            image.Set(x, y, ToBytes(l.color[i], l.alpha[i]));
        }
    return image;
}

Image NormalImage(const Layers& l, float strength) {
    Image image(l.size, l.size);
    int n = l.size;
    // Neighbours wrap round the edges, so the normals tile as the heights do. Adding n keeps the
    // index from going negative: x = -1 reads column n - 1.
    auto h = [&](int x, int y) { return l.height[size_t(((y + n) % n) * n + (x + n) % n)]; };
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            // Texture u grows along the columns and v up the picture, against the rows.
            float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
            float dy = (h(x, y - 1) - h(x, y + 1)) * 0.5f * strength;
            Vec3 normal = glm::normalize(Vec3(-dx, -dy, 1));
            image.Set(x, y, ToBytes(normal * 0.5f + 0.5f));
        }
    return image;
}

Image RoughnessImage(const Layers& l) {
    Image image(l.size, l.size);
    for (int y = 0; y < l.size; y++)
        for (int x = 0; x < l.size; x++) {
            float r = l.rough[size_t(y * l.size + x)];
            image.Set(x, y, ToBytes(Vec3(r)));
        }
    return image;
}

Vec3 MeanColor(const Layers& l) {
    Vec3 sum(0);
    float weight = 0;
    for (size_t i = 0; i < l.color.size(); i++) {
        sum += l.color[i] * l.alpha[i];
        weight += l.alpha[i];
    }
    // Weighting by alpha keeps transparent pixels out of the mean; wholly transparent layers give
    // white.
    Vec3 mean = weight > 0 ? sum / weight : Vec3(1);
    return glm::max(mean, Vec3(0.02f));
}

std::vector<uint8_t> Png(const Image& image) {
    return EncodePng(image, PngRows::Unfiltered);
}

std::string Number(float f) {
    // 2.000 becomes "2", 0.250 becomes "0.25", and -0.0001 passes through "-0.000" to "0".
    std::string s = fmt::format("{:.3f}", f);
    while (s.ends_with('0')) s.pop_back();
    if (s.ends_with('.')) s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string MaterialConfig(const std::string& heading, const std::vector<ConfigEntry>& entries) {
    std::string text = "# " + heading + "\n";
    std::string category, sound = "GENERIC";
    // A run of entries with one footstep kind shares a block, so the kind ends with the block.
    auto closeSound = [&] {
        if (sound != "GENERIC") text += "}\n";
        sound = "GENERIC";
    };
    for (const ConfigEntry& e : entries) {
        if (e.category != category) {
            // Closing also resets the kind, so a same-sounding entry in the next category opens
            // its own block after the heading.
            closeSound();
            text += "\ncat " + e.category + "\n";
            category = e.category;
        }
        if (e.sound != sound) {
            closeSound();
            if (e.sound != "GENERIC") text += "{\nsound " + e.sound + "\n";
            sound = e.sound;
        }
        text += "mat " + e.name + "\n";
        for (const std::string& line : e.extra) text += line + "\n";
    }
    closeSound();
    return text;
}

}  // namespace zx::content
