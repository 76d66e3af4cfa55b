// What reading and writing a world file is given besides the world: the asset pack's materials,
// the catalogue of stored types and the app's version. A read also gathers its warnings here.
#pragma once

#include <string>
#include <vector>

#include "files/WorldAssets.h"
#include "files/WorldTypes.h"

namespace zx {

struct WorldFileContext {
    WorldAssets& assets;
    const WorldTypes& types;
    /// Written as the file's app version.
    std::string appVersion;
};

}  // namespace zx
