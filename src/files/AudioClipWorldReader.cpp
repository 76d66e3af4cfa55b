/*
 * Turns a sound file into a world in two steps. ReadStream decodes and packs the file into `data`;
 * BuildWorld then reads the template world and hangs that sound on a player. `data` is the only
 * link between the two, so ReadStream has to succeed first for the world to carry the sound. Read,
 * decode and packing errors leave ReadStream as MapReadException.
 */
#include "files/AudioClipWorldReader.h"

#include <chrono>

#include "base/File.h"
#include "base/Log.h"
#include "engine/audio/AudioDecoder.h"
#include "files/FileStream.h"
#include "files/MapReadException.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/objects/PlayerObject.h"
#include "world/sound/AudioCompression.h"
#include "world/store/VoxelArray.h"

namespace zx {

AudioClipWorldReader::AudioClipWorldReader(const WorldFileContext& context, AudioFileType audioType,
                                           TemplateBytes indoorTemplate)
    : audioType(audioType), context_(context), indoorTemplate_(std::move(indoorTemplate)) {}

void AudioClipWorldReader::Install(const TemplateBytes& indoorTemplate) {
    // The lambda keeps its own copy of the template function, so the factory stays usable after
    // the argument is gone.
    ReadWorldFile::audioReaderFactory = [indoorTemplate](const WorldFileContext& context, AudioFileType type) {
        return std::make_unique<AudioClipWorldReader>(context, type, indoorTemplate);
    };
}

void AudioClipWorldReader::ReadStream(std::istream& stream) {
    auto* file = dynamic_cast<FileStream*>(&stream);
    if (!file) throw MapReadException("Can't read audio from this location");
    std::filesystem::path path = file->Path();
    // The file is read anew by its path below, so the stream's position has no effect, and the
    // caller gets the stream back closed.
    file->close();
    LogMessage("Loading audio from {}", path.string());
    auto start = std::chrono::steady_clock::now();
    std::shared_ptr<AudioClip> clip;
    try {
        Bytes bytes = ReadFile(path);
        clip = DecodeAudio(bytes, path.stem().string());
    } catch (const AudioDecodeError& e) {
        throw MapReadException(e.what());
    } catch (const IoError& e) {
        throw MapReadException(e.what());
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    LogMessage("Loading audio took {}", ms.count());
    if (!clip || clip->Frames() == 0) throw MapReadException("Unable to read audio (unsupported format?)");
    std::vector<uint8_t> packed;
    try {
        packed = AudioCompression::Compress(*clip);
    } catch (const AudioCompressionError& e) {
        throw MapReadException(e.what());
    }
    // Set last, so a read that throws leaves `data` as it was.
    data = std::make_shared<EmbeddedData>(path.stem().string(), std::move(packed), EmbeddedDataType::Audio);
}

std::vector<std::string> AudioClipWorldReader::BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray,
                                                          bool editor) {
    Bytes world = indoorTemplate_ ? indoorTemplate_() : Bytes{};
    std::vector<std::string> warnings = ReadWorldFile::Read(world, cameraPivot, voxelArray, editor, context_);
    for (const auto& [key, object] : voxelArray.IterateObjects()) {
        // The sound goes to the first player met and the loop then stops; a template without a
        // player yields a world without the behavior, and no warning.
        if (!dynamic_cast<PlayerObject*>(object.get())) continue;
        auto sound = std::make_shared<SoundBehavior>();
        sound->soundData = data;
        object->behaviors.push_back(sound);
        break;
    }
    return warnings;
}

std::vector<EmbeddedDataEntry> AudioClipWorldReader::FindEmbeddedData(EmbeddedDataType type) {
    if (type != EmbeddedDataType::Audio) return {};
    return {{data->name, data->bytes, data->type}};
}

}  // namespace zx
