#include "files/WorldAssets.h"

namespace zx {

MaterialRef WorldAssets::MissingMaterial(bool overlay) {
    // A reference, so filling the member below also fills what is returned.
    MaterialRef& slot = overlay ? missingOverlay_ : missingMaterial_;
    if (!slot) {
        if (auto m = FindMaterial("MISSING", true)) missingMaterial_ = InstantiateMaterial(*m);
        if (auto m = FindMaterial("MISSING_overlay", true)) missingOverlay_ = InstantiateMaterial(*m);
    }
    return slot;
}

bool IsCustomTextureName(std::string_view name) {
    return name.starts_with("Custom:");
}

}  // namespace zx
