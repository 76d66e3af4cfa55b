/*
 * Turns a missing platform or a PackError into a null result that callers test for; other
 * exceptions pass through.
 */
#include "game/player/PlayPack.h"

#include "platform/Platform.h"
#include "world/pack/AssetPack.h"

namespace zx {

pack::AssetPack* PlayPack() {
    if (!platform::Platform::CurrentOrNull()) return nullptr;
    try {
        return &pack::AssetPack::Current();
    } catch (const pack::PackError&) {
        return nullptr;
    }
}

}  // namespace zx
