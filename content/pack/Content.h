// The parts of the asset pack and the small picture tools they share.
#pragma once

#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PackWriter.h"
#include "base/Math.h"
#include "engine/image/Image.h"

namespace zx::content {

/// A square picture of floats under construction: colour in sRGB 0..1, alpha, height and roughness.
struct Layers {
    explicit Layers(int size)
        : size(size),
          color(size_t(size * size), Vec3(0.5f)),
          alpha(size_t(size * size), 1.0f),
          height(size_t(size * size), 0.0f),
          rough(size_t(size * size), 0.8f) {}

    int size;
    std::vector<Vec3> color;
    std::vector<float> alpha, height, rough;

    /// Calls `f(u, v, i)` for every pixel, u and v the texture coordinates of its centre: u along
    /// the rows, v up the picture (pixels are stored top row first).
    template <class F>
    void Each(F&& f) {
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++)
                f((float(x) + 0.5f) / float(size), 1 - (float(y) + 0.5f) / float(size), size_t(y * size + x));
    }
};

/// Calls `f(i)` for every i below `count` on a few threads and returns when all are done; the
/// first exception thrown is thrown again here. `f` must not depend on the order of the calls.
template <class F>
void InParallel(size_t count, F&& f) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                f(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // A few threads only: the pack is made during builds that run beside other work.
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; t++) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

Color32 ToBytes(Vec3 c, float a = 1);
Image ColorImage(const Layers& l);
/// A tangent-space normal map from the height, wrapping at the edges; `strength` in heights per pixel.
Image NormalImage(const Layers& l, float strength);
Image RoughnessImage(const Layers& l);
/// The mean colour of the opaque pixels, for a material's white point; never a zero channel.
Vec3 MeanColor(const Layers& l);
/// A picture of the pack as PNG, its rows unfiltered: as small as filtered rows for these noisy
/// pictures, and read in half the time.
std::vector<uint8_t> Png(const Image& image);

/// One line of a material config: "mat NAME" and what follows it.
struct ConfigEntry {
    std::string name, category, sound;
    std::vector<std::string> extra;  // further lines: "white ...", "preview ...", "ingame ..."
};
/// Writes a config of entries grouped by category and sound, in the order given.
std::string MaterialConfig(const std::string& heading, const std::vector<ConfigEntry>& entries);

void AddPlainMaterials(PackWriter& pack, std::vector<ConfigEntry>& hidden, std::vector<ConfigEntry>& materials,
                       std::vector<ConfigEntry>& overlays);
void AddTexturedMaterials(PackWriter& pack, std::vector<ConfigEntry>& materials);
void AddOverlays(PackWriter& pack, std::vector<ConfigEntry>& overlays);
void AddSkies(PackWriter& pack, std::vector<ConfigEntry>& skies);
void AddModels(PackWriter& pack);
void AddFootsteps(PackWriter& pack);

std::string Number(float f);

}  // namespace zx::content
