// Builds the default asset pack: `zumbrix-make-pack OUTPUT`. Everything is made here from code,
// the same way every time, so that the same sources give the same archive.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "Content.h"

using namespace zx::content;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // Archive times are local times: fix the zone so the bytes do not depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    try {
        PackWriter pack;
        std::vector<ConfigEntry> hidden, materials, overlays, skies;
        AddPlainMaterials(pack, hidden, materials, overlays);
        AddTexturedMaterials(pack, materials);
        AddOverlays(pack, overlays);
        AddSkies(pack, skies);
        AddModels(pack);
        AddFootsteps(pack);
        pack.AddText("Config/hiddenmat", MaterialConfig("Materials that no picker offers", hidden));
        pack.AddText("Config/materials", MaterialConfig("Paints, by category", materials));
        pack.AddText("Config/overlays", MaterialConfig("Overlays, drawn over a face's paint", overlays));
        pack.AddText("Config/skies", MaterialConfig("Skies", skies));
        pack.AddText("Config/info",
                     "Zumbrix default pack, version 1: its paints, overlays, skies, models and footsteps are "
                     "all generated when the app is built.\r\n");
        pack.Write(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix-make-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
