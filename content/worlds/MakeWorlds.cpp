// zumbrix-make-worlds RESOURCES: writes the built-in worlds into the resources folder, whose asset
// pack they paint with: Templates/indoor.zumbrix and Templates/floating.zumbrix, the worlds that a
// new world starts from, and the demo and tutorial worlds that the help screen opens.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Demos.h"
#include "Templates.h"
#include "engine/scene/Engine.h"
#include "world/pack/AssetPack.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zumbrix-make-worlds RESOURCES\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        fs::path resources = argv[1];
        zx::Engine engine;
        engine.resources = zx::Resources(resources);
        // Open before any object is made: a fresh object takes its paint from the pack, as in the app.
        zx::pack::AssetPack::Current();
        fs::create_directories(resources / "Templates");
        zx::content::IndoorTemplate().Write(resources / "Templates/indoor.zumbrix");
        zx::content::FloatingTemplate().Write(resources / "Templates/floating.zumbrix");
        fs::create_directories(resources / "Demos");
        fs::create_directories(resources / "Tutorials");
        for (const auto& [name, make] : zx::content::BuiltInWorlds()) make().Write(resources / (name + ".zumbrix"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix-make-worlds: %s\n", e.what());
        return 1;
    }
    return 0;
}
