// Opens a plain sound file (WAV, MP3, Ogg Vorbis, AIFF, IT, XM) as a world: the sound is decoded,
// packed into a packed Opus clip and, when a world is built, handed to a Sound behavior on the
// player of the indoor template world. The first save turns it into an ordinary world file.
//
// Only a stream on a file of the device is read (a FileStream): the sound is named after the
// file, without its extension. The template's bytes come from the function given, so that this
// reader need not know where the built-in worlds are kept.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/File.h"
#include "files/ReadWorldFile.h"
#include "files/WorldFileReader.h"
#include "world/properties/EmbeddedData.h"

namespace zx {

class AudioClipWorldReader final : public WorldFileReader {
public:
    using TemplateBytes = std::function<Bytes()>;

    AudioClipWorldReader(const WorldFileContext& context, AudioFileType audioType, TemplateBytes indoorTemplate);

    /// Makes ReadWorldFile open sound files with this reader, building on `indoorTemplate`.
    static void Install(const TemplateBytes& indoorTemplate);

    void ReadStream(std::istream& stream) override;
    std::vector<std::string> BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray, bool editor) override;
    std::vector<EmbeddedDataEntry> FindEmbeddedData(EmbeddedDataType type) override;
    std::vector<MaterialRef> FindCustomTextures(bool) override { return {}; }

    AudioFileType audioType;
    /// Empty until a read succeeds; then the packed sound.
    EmbeddedDataPtr data = std::make_shared<EmbeddedData>();

private:
    WorldFileContext context_;
    TemplateBytes indoorTemplate_;
};

}  // namespace zx
