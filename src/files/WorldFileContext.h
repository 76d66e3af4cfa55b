// What reading and writing a world file is given besides the world: the asset pack's materials,
// the catalogue of stored types and the app's version. A read also gathers its warnings here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/WorldAssets.h"
#include "files/WorldTypes.h"

namespace zx {

class ObjectEntity;
class PropertiesObject;
class Substance;

struct WorldFileContext {
    WorldAssets& assets;
    const WorldTypes& types;
    /// Written as the file's app version.
    std::string appVersion;
    /// Settings ("g") to write and read in place of the voxel array's own world properties, for
    /// a world without a scene to show them; none uses the voxel array's.
    PropertiesObject* worldProperties = nullptr;
    /// Resets those settings before a file's own are read.
    std::function<void()> initDefaultWorldProperties;
    /// The editor's hook for each object read (its marker); none in play or without an editor.
    std::function<void(ObjectEntity&)> initObjectMarker;
    /// The editor's hook for each substance once all voxels are in (its previews' positions).
    std::function<void(Substance&)> updateSubstancePreviews;
};

}  // namespace zx
