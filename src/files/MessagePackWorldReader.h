// The reader of world files: the byte "m", then one MessagePack map. It parses the map, checks
// the versions, and then builds the world, or lists the file's embedded data or custom textures
// without building. Worlds from older writers are adjusted while they are built.
//
// The voxel list, most of a large world's bytes, is checked while the map is parsed but read in
// place while the world is built, so that it is never held as a tree of values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/MsgPack.h"
#include "files/PropertyMaps.h"
#include "files/WorldFileContext.h"
#include "files/WorldFileReader.h"

namespace zx {

class Entity;
class EntityBehavior;
class ObjectEntity;
class Substance;
class Voxel;

class MessagePackWorldReader : public WorldFileReader {
public:
    /// The highest minimum reader version ("r") accepted.
    static constexpr int VERSION = 13;

    explicit MessagePackWorldReader(WorldFileContext context) : context_(std::move(context)) {}

    /// Takes everything after the first byte as the world map. A body that is not a map, that ends
    /// where a value should begin or holds the byte 0xC1 is no world (InvalidMapFileException);
    /// one that ends inside a value throws the parse error itself.
    void ReadStream(std::istream& stream) override;
    /// Takes an already built world map instead of a stream.
    void UseMessagePackObject(MpValue worldObject);

    std::vector<std::string> BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray, bool editor) override;
    std::vector<EmbeddedDataEntry> FindEmbeddedData(EmbeddedDataType type) override;
    std::vector<MaterialRef> FindCustomTextures(bool overlay) override;

    /// Parses bytes after the marker, and keeps them; what ReadStream does with the stream's rest.
    void ReadBody(MpBytes body);
    int FileWriterVersion() const { return fileWriterVersion_; }

private:
    void CheckWorldValid();
    void ReadWorld(SceneObject* cameraPivot, VoxelArray& voxelArray);
    MaterialRef ReadCustomTexture(const MpValue& map, MaterialNames& names, bool overlay);
    void ReadEntity(const MpValue& map, Entity& entity);
    void MigrateLightHalo(Entity& entity, EntityBehavior& light);
    void ReadObjectEntity(const MpValue& map, ObjectEntity& object);
    /// A face entry's paint from an entry of `count` elements, whose index has been read:
    /// `next(min, max)` reads the next element, an integer within [min, max].
    template <class NextInt>
    VoxelFace ReadFace(uint64_t count, NextInt next) const;
    void ReadVoxels(VoxelArray& voxelArray);
    void ReadVoxel(MpReader& in, VoxelArray& voxelArray);

    WorldFileContext context_;
    /// The world map, without its voxel list.
    MpValue worldObject_;
    /// The bytes of the voxel list ("v"), unparsed: a part of `body_`.
    MpBytes body_;
    std::span<const uint8_t> voxelList_;
    int fileWriterVersion_ = 0;
    std::vector<std::string> warnings_;
    bool editor_ = false;
    // One build's tables, in file order.
    std::vector<MaterialRef> materials_, overlays_;
    std::vector<std::shared_ptr<Substance>> substances_;
};

}  // namespace zx
