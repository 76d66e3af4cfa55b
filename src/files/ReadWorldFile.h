// The one way into every world that is read: saved worlds, built-in worlds, received files. It
// picks a reader by the stream's first bytes, lets it parse the whole stream, and then builds the
// world or only lists what the file holds. Nothing but MapReadException leaves these operations.
//
// First bytes and readers: "m" a world file; "{" an older JSON world; "RIFF", "FORM", "OggS",
// "ID3", "IMPM", "Extended"'s "Exte" and an MPEG frame header (0xFF, then 0xE0 or more) audio
// files. Anything else is not a recognized file format.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "files/WorldFileContext.h"
#include "files/WorldFileReader.h"

namespace zx {

/// The kinds of audio file that open as worlds.
enum class AudioFileType { XM, AIFF, IT, MPEG, OGGVORBIS, WAV };

class ReadWorldFile {
public:
    /// Makes the reader of audio files; until it is set, they are not recognized.
    static inline std::function<std::unique_ptr<WorldFileReader>(const WorldFileContext&, AudioFileType)>
        audioReaderFactory;

    /// Parses the stream, closes it (also on failure), then builds the world. The warnings are the
    /// reader's.
    static std::vector<std::string> Read(std::unique_ptr<std::istream> stream, SceneObject* cameraPivot,
                                         VoxelArray& voxelArray, bool editor, const WorldFileContext& context);
    /// The same over bytes in memory, such as a built-in world.
    static std::vector<std::string> Read(std::span<const uint8_t> bytes, SceneObject* cameraPivot,
                                         VoxelArray& voxelArray, bool editor, const WorldFileContext& context);

    /// Opens, parses and closes the file, then lists its embedded data of that type. A failure to
    /// open or parse is "Error opening file".
    static std::vector<EmbeddedDataEntry> ReadEmbeddedData(const std::filesystem::path& path, EmbeddedDataType type,
                                                           const WorldFileContext& context);
    /// The same on a stream the caller owns and closes.
    static std::vector<EmbeddedDataEntry> ReadEmbeddedData(std::istream& stream, EmbeddedDataType type,
                                                           const WorldFileContext& context);
    static std::vector<MaterialRef> ReadCustomTextures(const std::filesystem::path& path, bool overlay,
                                                       const WorldFileContext& context);

    /// Picks the reader and lets it parse the stream.
    static std::unique_ptr<WorldFileReader> ReadStream(std::istream& stream, const WorldFileContext& context);
    static std::vector<std::string> BuildWorld(WorldFileReader& reader, SceneObject* cameraPivot,
                                               VoxelArray& voxelArray, bool editor);
    /// The reader for the first bytes; the stream is left at its start.
    static std::unique_ptr<WorldFileReader> GetReaderForStream(std::istream& stream, const WorldFileContext& context);
};

}  // namespace zx
