/*
 * Finds the reader that fits a stream's first bytes, has it parse the whole stream, and then has
 * it build the world or list what it holds. Parsing and later use are separate steps: ReadStream
 * returns a reader that has taken in the stream, and BuildWorld or a Find call then works through
 * that reader. The path and byte-span entry points only prepare a stream and join the same route.
 * The steps run under wrappers that turn foreign exceptions into MapReadException and keep the
 * cause inside.
 */
#include "files/ReadWorldFile.h"

#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "files/FileStream.h"
#include "files/JSONWorldReader.h"
#include "files/MapReadException.h"
#include "files/MessagePackWorldReader.h"

namespace zx {

namespace {

/// Runs `fn`; anything but a MapReadException becomes one under `message`.
template <class F>
auto Guarded(const char* message, F&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const MapReadException&) {
        // The bare throw passes on the same exception object, so a more specific type and its own
        // message reach the caller unchanged.
        throw;
    } catch (...) {
        // Catching everything also covers thrown values that are not std::exception;
        // current_exception keeps the cause whatever its type.
        throw MapReadException(message, std::current_exception());
    }
}

constexpr const char* kReadError = "An error occurred while reading the file";

/// Reads the whole span; what Read with bytes hands the readers.
class SpanBuffer : public std::streambuf {
public:
    // The bytes are not copied, so the span's memory must outlive the buffer. setg takes non-const
    // pointers, hence the cast; nothing in this class writes through them. With no underflow
    // override, the end of the span reads as end of file.
    explicit SpanBuffer(std::span<const uint8_t> bytes) {
        char* p = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        setg(p, p, p + bytes.size());
    }

protected:
    // The base class refuses every seek, and GetReaderForStream has to rewind after its peek. In a
    // 10-byte span, -4 from the end lands on position 6, while +1 from the end returns -1 and
    // leaves the position where it was.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* target = (dir == std::ios_base::beg ? eback() : dir == std::ios_base::cur ? gptr() : egptr()) + off;
        // The end itself is a valid target, which lets a caller seek there to learn the length.
        if (target < eback() || target > egptr()) return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    // seekg with an absolute position arrives here rather than in seekoff, so the rewind depends
    // on this override too.
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

}  // namespace

std::unique_ptr<WorldFileReader> ReadWorldFile::GetReaderForStream(std::istream& stream,
                                                                   const WorldFileContext& context) {
    // Zeros stand in for the bytes a short stream cannot fill, so a file holding only "{" still
    // matches the JSON test below.
    uint8_t b[4] = {0, 0, 0, 0};
    stream.read(reinterpret_cast<char*>(b), 4);
    // A stream of fewer than four bytes sets its fail state on the read, and seekg would then do
    // nothing. The clear must come before the rewind.
    stream.clear();
    stream.seekg(0);
    if (!stream) throw MapReadException(kReadError);
    auto is = [&](const char* magic) {
        return std::equal(magic, magic + 4, b, [](char m, uint8_t c) { return uint8_t(m) == c; });
    };
    auto audio = [&](AudioFileType type, const char* log) -> std::unique_ptr<WorldFileReader> {
        if (!audioReaderFactory) throw InvalidMapFileException();
        LogMessage("{}stream", log);
        return audioReaderFactory(context, type);
    };
    if (is("Exte")) return audio(AudioFileType::XM, "Reading XM file ");
    if (is("FORM")) return audio(AudioFileType::AIFF, "Reading AIFF file ");
    if (is("IMPM")) return audio(AudioFileType::IT, "Reading IT file ");
    // Only three bytes are compared, because the fourth is the tag's version number and varies.
    if (b[0] == 'I' && b[1] == 'D' && b[2] == '3') return audio(AudioFileType::MPEG, "Reading MP3 file ");
    if (is("OggS")) return audio(AudioFileType::OGGVORBIS, "Reading Ogg file ");
    if (is("RIFF")) return audio(AudioFileType::WAV, "Reading WAV file ");
    if (b[0] == 'm') {
        LogMessage("Reading MessagePack file stream");
        return std::make_unique<MessagePackWorldReader>(context);
    }
    if (b[0] == '{') {
        LogMessage("Reading JSON file stream");
        return std::make_unique<JSONWorldReader>(context);
    }
    // An MPEG frame starts with eleven set bits: all of the first byte and the top three of the
    // second. FF FB passes, while FF D8, the start of a JPEG, does not.
    if (b[0] == 0xFF && b[1] >= 0xE0) return audio(AudioFileType::MPEG, "Reading MP3 file ");
    throw InvalidMapFileException();
}

std::unique_ptr<WorldFileReader> ReadWorldFile::ReadStream(std::istream& stream, const WorldFileContext& context) {
    return Guarded(kReadError, [&] {
        std::unique_ptr<WorldFileReader> reader = GetReaderForStream(stream, context);
        reader->ReadStream(stream);
        return reader;
    });
}

std::vector<std::string> ReadWorldFile::BuildWorld(WorldFileReader& reader, SceneObject* cameraPivot,
                                                   VoxelArray& voxelArray, bool editor) {
    return Guarded(kReadError, [&] { return reader.BuildWorld(cameraPivot, voxelArray, editor); });
}

std::vector<std::string> ReadWorldFile::Read(std::unique_ptr<std::istream> stream, SceneObject* cameraPivot,
                                             VoxelArray& voxelArray, bool editor, const WorldFileContext& context) {
    // Declared outside the try block so that the parsed reader outlives it and can build after the
    // stream is gone.
    std::unique_ptr<WorldFileReader> reader;
    try {
        reader = ReadStream(*stream, context);
    } catch (...) {
        stream.reset();
        throw;
    }
    stream.reset();  // closed before the build starts
    return BuildWorld(*reader, cameraPivot, voxelArray, editor);
}

std::vector<std::string> ReadWorldFile::Read(std::span<const uint8_t> bytes, SceneObject* cameraPivot,
                                             VoxelArray& voxelArray, bool editor, const WorldFileContext& context) {
    auto buffer = std::make_shared<SpanBuffer>(bytes);
    // The istream base gets the raw pointer before the member takes over the shared one, so the
    // order of initialization matters. Holding the buffer here ties its life to the stream that
    // reads from it.
    struct Owning : std::istream {
        explicit Owning(std::shared_ptr<SpanBuffer> b) : std::istream(b.get()), buf(std::move(b)) {}
        std::shared_ptr<SpanBuffer> buf;
    };
    return Read(std::make_unique<Owning>(buffer), cameraPivot, voxelArray, editor, context);
}

namespace {

std::unique_ptr<WorldFileReader> OpenAndParse(const std::filesystem::path& path, const WorldFileContext& context) {
    try {
        FileStream file(path);
        if (!file) throw std::runtime_error("cannot open " + path.string());
        return ReadWorldFile::ReadStream(file, context);
    } catch (...) {
        // Unlike Guarded, this wraps a MapReadException as well, so callers see one message for
        // any failure to open or parse, with the specific cause inside. The local FileStream is
        // closed by then, and also on success.
        throw MapReadException("Error opening file", std::current_exception());
    }
}

}  // namespace

std::vector<EmbeddedDataEntry> ReadWorldFile::ReadEmbeddedData(const std::filesystem::path& path, EmbeddedDataType type,
                                                               const WorldFileContext& context) {
    std::unique_ptr<WorldFileReader> reader = OpenAndParse(path, context);
    return Guarded(kReadError, [&] { return reader->FindEmbeddedData(type); });
}

std::vector<EmbeddedDataEntry> ReadWorldFile::ReadEmbeddedData(std::istream& stream, EmbeddedDataType type,
                                                               const WorldFileContext& context) {
    // Parsing goes through ReadStream directly, so a failure keeps its own message instead of
    // becoming "Error opening file".
    std::unique_ptr<WorldFileReader> reader = ReadStream(stream, context);
    return Guarded(kReadError, [&] { return reader->FindEmbeddedData(type); });
}

std::vector<MaterialRef> ReadWorldFile::ReadCustomTextures(const std::filesystem::path& path, bool overlay,
                                                           const WorldFileContext& context) {
    std::unique_ptr<WorldFileReader> reader = OpenAndParse(path, context);
    return Guarded(kReadError, [&] { return reader->FindCustomTextures(overlay); });
}

}  // namespace zx
