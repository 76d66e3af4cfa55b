// The interface of every world reader. A reader serves one stream: ReadStream once, then one of
// BuildWorld, FindEmbeddedData or FindCustomTextures. Problems a reader recognises leave it as
// MapReadException; ReadWorldFile turns anything else into one.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "world/properties/PropertyGUI.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class SceneObject;
class VoxelArray;

/// A named block of bytes a world carries, as a file lists it without building the world.
struct EmbeddedDataEntry {
    std::string name;
    std::vector<uint8_t> bytes;
    EmbeddedDataType type;
};

/// The stored names of the kinds of embedded data, by value.
inline constexpr const char* EMBEDDED_DATA_TYPE_NAMES[] = {"None", "Audio"};

class WorldFileReader {
public:
    virtual ~WorldFileReader() = default;

    /// Reads and parses the whole stream, building nothing.
    virtual void ReadStream(std::istream& stream) = 0;
    /// Builds the parsed world into `voxelArray` and poses `cameraPivot` (may be null) in the
    /// editor. Returns the warnings, in the order they arose.
    virtual std::vector<std::string> BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray, bool editor) = 0;
    virtual std::vector<EmbeddedDataEntry> FindEmbeddedData(EmbeddedDataType type) = 0;
    /// The file's custom textures (or overlays), each a new material.
    virtual std::vector<MaterialRef> FindCustomTextures(bool overlay) = 0;
};

}  // namespace zx
