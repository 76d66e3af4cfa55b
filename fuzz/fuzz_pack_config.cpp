// Any text in the pack config language either parses or fails with a ConfigException.
#include <cstdint>
#include <string>

#include "world/pack/ConfigParser.h"
#include "world/pack/PackConfigs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        zx::pack::ReadMaterialConfigs([&](std::string_view) { return text; });
    } catch (const zx::pack::ConfigException&) {
    }
    try {
        zx::pack::ReadModelConfig(text);
    } catch (const zx::pack::ConfigException&) {
    }
    try {
        zx::pack::ReadMaterialSoundConfig(text);
    } catch (const zx::pack::ConfigException&) {
    }
    return 0;
}
