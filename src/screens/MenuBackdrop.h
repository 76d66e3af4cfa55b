// The scenery behind the main menu: a small floating island of voxels under an evening sky.
#pragma once

#include <filesystem>

namespace zx {
class Scene;
}

namespace zx::screens {

void BuildMenuBackdrop(Scene& scene);
/// Starts decoding the pictures of the island's pack materials, from the resources folder, so
/// that they are ready when the menu is built.
void DecodeMenuBackdropAhead(const std::filesystem::path& resources);

}  // namespace zx::screens
