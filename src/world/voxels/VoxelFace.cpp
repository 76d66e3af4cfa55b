#include "world/voxels/VoxelFace.h"

namespace zx {

namespace {
uint32_t HashMaterial(const FaceMaterialRef& m) {
    // A missing material hashes to 0; a present one by its address, folded to 32 bits.
    auto bits = uint64_t(reinterpret_cast<uintptr_t>(m.get()));
    return uint32_t(bits ^ (bits >> 32));
}
}  // namespace

uint32_t VoxelFace::Hash() const {
    return (HashMaterial(material) * 37u + HashMaterial(overlay)) * 37u + orientation;
}

}  // namespace zx
