#include "game/player/PlayPack.h"

#include "ui/CurrentPlatform.h"
#include "world/pack/AssetPack.h"

namespace zx {

pack::AssetPack* PlayPack() {
    if (!CurrentPlatformOrNull()) return nullptr;
    try {
        return &pack::AssetPack::Current();
    } catch (const pack::PackError&) {
        return nullptr;
    }
}

}  // namespace zx
