// The reader of the worlds the first versions of the app saved: one JSON document. It converts
// the document into the world map of today's world files and builds that. JSON worlds carry no
// embedded data and no custom textures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/MsgPack.h"
#include "files/WorldFileContext.h"
#include "files/WorldFileReader.h"

namespace zx {

class JSONWorldReader : public WorldFileReader {
public:
    /// The range of "minReaderVersion" this reader accepts.
    static constexpr int MIN_INPUT_VERSION = 6;
    static constexpr int MAX_INPUT_VERSION = 7;

    explicit JSONWorldReader(WorldFileContext context);
    ~JSONWorldReader() override;

    void ReadStream(std::istream& stream) override;
    /// The conversion's warnings, then the build's.
    std::vector<std::string> BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray, bool editor) override;
    std::vector<EmbeddedDataEntry> FindEmbeddedData(EmbeddedDataType) override { return {}; }
    std::vector<MaterialRef> FindCustomTextures(bool) override { return {}; }

    /// The parsed document as a world map; what BuildWorld builds. Throws MapReadException.
    MpValue ConvertRoot();
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    struct Document;  // keeps the JSON library out of this header

    WorldFileContext context_;
    std::unique_ptr<Document> root_;
    std::vector<std::string> warnings_;
};

}  // namespace zx
