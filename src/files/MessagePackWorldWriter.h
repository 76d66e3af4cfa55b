// The writer of world files. It builds the whole world map in memory first and writes the file
// only once the map is complete, so a failure while building leaves any file at the path as it
// was; the file itself is replaced in one step, so a failed write leaves it as it was too.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "files/FileOperations.h"
#include "files/MsgPack.h"
#include "files/WorldFileContext.h"

namespace zx {

class Entity;
class ObjectEntity;
class SceneObject;
class Substance;
class Voxel;
class VoxelArray;

class MessagePackWorldWriter {
public:
    static constexpr int VERSION = 13;
    static constexpr int FILE_MIN_READER_VERSION = 12;

    /// Writes the world at `path`: the byte "m", then the world map. Throws IoError when the file
    /// cannot be written.
    static void Write(const std::filesystem::path& path, const SceneObject& cameraPivot, const VoxelArray& voxelArray,
                      WorldFileContext& context, FileOperations& files = FileOperations::System());
    /// The whole file as bytes.
    static MpBytes WriteBytes(const SceneObject& cameraPivot, const VoxelArray& voxelArray, WorldFileContext& context);
    static MpValue WriteWorld(const SceneObject& cameraPivot, const VoxelArray& voxelArray, WorldFileContext& context);
};

}  // namespace zx
