// The asset pack as play uses it: none without a platform to find it through, or when it cannot
// be opened. Play goes on without it: footsteps are silent, grounds are GENERIC, props are cubes.
#pragma once

namespace zx::pack {
class AssetPack;
}

namespace zx {

pack::AssetPack* PlayPack();

}  // namespace zx
