// Property values from anywhere must read as their type or fail with a ValueFormatError, within
// bounded time and memory; a value that reads must write text that reads and writes the same.
// The input is one value's XML; it is read as every stored type whose root element it names.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "files/ValueXml.h"
#include "files/WorldTypes.h"

namespace {

using namespace zx;

/// The stored types of every property of every type in the catalogue, by root element name.
std::multimap<std::string, const ValueCodec*> CatalogueCodecs() {
    SetLogSink([](LogLevel, std::string_view) {});
    const ValueCodecs& codecs = ValueCodecs::Get();
    WorldTypes catalogue = WorldTypes::FromCatalogue();
    std::vector<const PropertiesObjectType*> types = catalogue.objects;
    types.insert(types.end(), catalogue.sensors.begin(), catalogue.sensors.end());
    types.insert(types.end(), catalogue.behaviors.begin(), catalogue.behaviors.end());
    std::multimap<std::string, const ValueCodec*> byElement;
    auto add = [&](const ValueCodec* codec) {
        if (!codec) return;
        for (auto [it, end] = byElement.equal_range(codec->elementName); it != end; ++it)
            if (it->second == codec) return;
        byElement.emplace(codec->elementName, codec);
    };
    for (const PropertiesObjectType* type : types) {
        std::shared_ptr<PropertiesObject> object = type->Create();
        if (!object) continue;
        for (const Property& property : object->Properties()) add(codecs.ForValue(property.Value()));
    }
    // The filters a sensor may hold besides the one it starts with.
    for (const char* name : {"ActivatedSensor+EntityFilter", "ActivatedSensor+TagFilter",
                             "ActivatedSensor+MultipleTagFilter", "ActivatedSensor+EntityTypeFilter"})
        add(codecs.ForFullName(name));
    return byElement;
}

std::string_view RootName(std::string_view text) {
    size_t start = text.find('<');
    if (start == std::string_view::npos) return {};
    size_t end = text.find_first_of(" \t\r\n/>", start + 1);
    return text.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::multimap<std::string, const ValueCodec*> codecs = CatalogueCodecs();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ParseXml(text);
    } catch (const ValueFormatError&) {
        return 0;
    }
    for (auto [it, end] = codecs.equal_range(std::string(RootName(text))); it != end; ++it) {
        std::string written;
        try {
            written = WriteValueXml(ReadValueXml(*it->second, text));
        } catch (const ValueFormatError&) {
            continue;
        }
        if (WriteValueXml(ReadValueXml(*it->second, written)) != written) std::abort();
    }
    return 0;
}
