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
        std::streamsize n = stream.gcount();
        if (n <= 0) break;
        if (std::streamsize(out.size()) + n > kMaxWorldBytes) throw std::runtime_error("world file too large");
        out.insert(out.end(), buffer, buffer + n);
    }
    if (stream.bad()) throw std::runtime_error("the stream could not be read");
    return out;
}

}  // namespace

void MessagePackWorldReader::ReadStream(std::istream& stream) {
    char marker = 0;
    stream.read(&marker, 1);  // the "m" that chose this reader
    ReadBody(ReadRest(stream));
}

void MessagePackWorldReader::ReadBody(std::span<const uint8_t> body) {
    MpValue value;
    try {
        value = UnpackMessage(body);
    } catch (const MpParseError& e) {
        if (e.cause == MpParseError::Cause::EndBeforeValue || e.cause == MpParseError::Cause::NeverUsedByte)
            throw InvalidMapFileException(std::current_exception());
        throw;
    }
    if (!value.IsMap()) throw InvalidMapFileException();
    worldObject_ = std::move(value);
}

void MessagePackWorldReader::CheckWorldValid() {
    const MpValue* w = worldObject_.Find("w");
    const MpValue* r = worldObject_.Find("r");
    if (!w || !r) throw InvalidMapFileException();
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
        const char* typeName =
            EMBEDDED_DATA_TYPE_NAMES[size_t(type) < std::size(EMBEDDED_DATA_TYPE_NAMES) ? size_t(type) : 0];
        auto search = [&](const MpValue& propertiesMap) {
            const MpValue* p = propertiesMap.Find("p");
            if (!p) return;
            for (const MpValue& entry : p->AsArray()) {
                const MpArray& e = entry.AsArray();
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
