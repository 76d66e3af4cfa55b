/*
 * Loads a world map from a stream or takes a ready one, checks its versions, and lists embedded
 * data and custom textures without building. The bytes are parsed into worldObject_, except for
 * the voxel list, which stays raw in body_ with voxelList_ pointing at it. Loading must come
 * first, since the other methods work on worldObject_. The two searches start with the version
 * check and turn unexpected errors after it into a MapReadException that keeps the cause.
 */
#include "files/MessagePackWorldReader.h"

#include <iterator>

#include "base/Log.h"
#include "files/MapReadException.h"

namespace zx {

namespace {

/// Streams are read whole; a world larger than this is refused rather than held in memory.
constexpr std::streamsize kMaxWorldBytes = std::streamsize(1) << 30;

std::vector<uint8_t> ReadRest(std::istream& stream) {
    std::vector<uint8_t> out;
    char buffer[1 << 16];
    while (stream) {
        stream.read(buffer, sizeof buffer);
        // The last block usually ends the stream and sets its fail state, so the count tells
        // whether there are bytes to keep, not the state.
        std::streamsize n = stream.gcount();
        if (n <= 0) break;
        // Tested before the block is added, so `out` does not grow past the limit of 1 GiB.
        if (std::streamsize(out.size()) + n > kMaxWorldBytes) throw std::runtime_error("world file too large");
        out.insert(out.end(), buffer, buffer + n);
    }
    // The end of the stream also sets eof and fail; bad alone tells a real read error from it.
    if (stream.bad()) throw std::runtime_error("the stream could not be read");
    return out;
}

}  // namespace

void MessagePackWorldReader::ReadStream(std::istream& stream) {
    char marker = 0;
    stream.read(&marker, 1);  // the "m" that chose this reader
    // An empty stream gives an empty body, which ReadBody refuses as no world.
    ReadBody(ReadRest(stream));
}

void MessagePackWorldReader::ReadBody(MpBytes body) {
    // Stored before the parsing, because voxelList_ will point into these bytes; changing body_
    // later would leave it dangling.
    body_ = std::move(body);
    MpReader reader(body_);
    try {
        if (!reader.AtMap()) {
            // Read whole all the same, so that a body cut short fails as a damaged file would.
            reader.Value();
            throw InvalidMapFileException();
        }
        MpMap map;
        bool haveVoxels = false;
        for (uint64_t i = 0, n = reader.MapCount(); i < n; i++) {
            MpValue key = reader.Value(1);
            if (key.IsString() && key.AsString() == "v") {
                // Checked now as the rest is, and read at the build; of repeated keys the first counts.
                size_t start = reader.Position();
                reader.Skip(1);
                if (!haveVoxels) voxelList_ = std::span<const uint8_t>(body_).subspan(start, reader.Position() - start);
                haveVoxels = true;
                continue;
            }
            MpValue value = reader.Value(1);
            map.emplace_back(std::move(key), std::move(value));
        }
        worldObject_ = MpValue(std::move(map));
    } catch (const MpParseError& e) {
        if (e.cause == MpParseError::Cause::EndBeforeValue || e.cause == MpParseError::Cause::NeverUsedByte)
            throw InvalidMapFileException(std::current_exception());
        throw;
    }
}

// The build reads voxels from bytes, so "v" is packed again. voxelList_ is set after that, since
// body_ may move its storage while it grows. Without "v" both stay empty.
void MessagePackWorldReader::UseMessagePackObject(MpValue worldObject) {
    worldObject_ = std::move(worldObject);
    body_.clear();
    if (const MpValue* v = worldObject_.Find("v")) PackInto(body_, *v);
    voxelList_ = body_;
}

void MessagePackWorldReader::CheckWorldValid() {
    const MpValue* w = worldObject_.Find("w");
    const MpValue* r = worldObject_.Find("r");
    if (!w || !r) throw InvalidMapFileException();
    // The minimum reader version decides, not the writer's: a file with "w" 15 and "r" 13 opens,
    // one with "r" 14 does not. The 64-bit read lets a very large "r" reach this message too.
    if (r->AsInt64() > VERSION) {
        std::string message = "This world file requires a newer version of the app";
        if (const MpValue* a = worldObject_.Find("a")) message += " (v" + a->AsString() + ")";
        throw MapReadException(message);
    }
    fileWriterVersion_ = w->AsInt();
    LogMessage("Saved with writer version {}", fileWriterVersion_);
}

std::vector<EmbeddedDataEntry> MessagePackWorldReader::FindEmbeddedData(EmbeddedDataType type) {
    CheckWorldValid();
    std::vector<EmbeddedDataEntry> found;
    try {
        // A type outside the table falls back to the first name instead of reading past the end.
        const char* typeName =
            EMBEDDED_DATA_TYPE_NAMES[size_t(type) < std::size(EMBEDDED_DATA_TYPE_NAMES) ? size_t(type) : 0];
        auto search = [&](const MpValue& propertiesMap) {
            const MpValue* p = propertiesMap.Find("p");
            if (!p) return;
            for (const MpValue& entry : p->AsArray()) {
                const MpArray& e = entry.AsArray();
                // Properties of another shape are passed over without an error. Once the type name
                // matches, the first element must be the name as text and the third the bytes.
                if (e.size() < 2 || !e[1].IsArray()) continue;
                const MpArray& value = e[1].AsArray();
                // Found by its shape, not by the property's id, so that the sounds of behavior
                // types this version does not know are found too.
                if (value.size() > 2 && value[1].IsString() && value[1].AsString() == typeName)
                    found.push_back({value[0].AsString(), value[2].AsBinary(), type});
            }
        };
        auto searchEntities = [&](const MpValue* list) {
            if (!list) return;
            for (const MpValue& entity : list->AsArray()) {
                search(entity);
                if (const MpValue* s = entity.Find("s")) search(*s);
                if (const MpValue* b = entity.Find("b"))
                    for (const MpValue& behavior : b->AsArray()) search(behavior);
            }
        };
        if (const MpValue* g = worldObject_.Find("g")) search(*g);
        searchEntities(worldObject_.Find("s"));
        searchEntities(worldObject_.Find("o"));
        // Custom textures have neither sensor nor behaviors, so their own properties are enough to
        // search.
        for (const char* key : {"M", "N"})
            if (const MpValue* list = worldObject_.Find(key))
                for (const MpValue& map : list->AsArray()) search(map);
    } catch (const MapReadException&) {
        throw;
    } catch (...) {
        throw MapReadException("Error reading world file", std::current_exception());
    }
    return found;
}

MaterialRef MessagePackWorldReader::ReadCustomTexture(const MpValue& map, MaterialNames& names, bool overlay) {
    MaterialRef material = context_.assets.NewCustomTextureMaterial(overlay);
    if (!material) throw MapReadException("Error reading world file");
    std::shared_ptr<PropertiesObject> texture = context_.assets.CustomTextureOf(material, overlay);
    if (texture) ReadPropertiesObject(map, *texture, context_, editor_, warnings_);
    // The name goes both to the material and into `names`, through which materials read later can
    // find it. Of two textures with the same name, the later one stays in the table.
    if (const MpValue* n = map.Find("N")) {
        const std::string& name = n->AsString();
        context_.assets.RenameMaterial(*material, name);
        names[name] = material;
    }
    return material;
}

std::vector<MaterialRef> MessagePackWorldReader::FindCustomTextures(bool overlay) {
    CheckWorldValid();
    std::vector<MaterialRef> found;
    try {
        // Needed by ReadCustomTexture and then discarded, since no materials are read here. Each
        // call creates new materials, in file order.
        MaterialNames names;
        if (const MpValue* list = worldObject_.Find(overlay ? "N" : "M"))
            for (const MpValue& map : list->AsArray()) found.push_back(ReadCustomTexture(map, names, overlay));
    } catch (const MapReadException&) {
        throw;
    } catch (...) {
        throw MapReadException("Error reading world file", std::current_exception());
    }
    return found;
}

}  // namespace zx
