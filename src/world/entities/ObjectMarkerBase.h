// The editor's marker of an object, as the entity model sees it: the editor's marker derives from
// it. An object exists in the editor while its marker lives.
#pragma once

#include "engine/scene/Component.h"

namespace zx {

class ObjectMarkerBase : public Component {
public:
    /// Redraws the marker from its object: position, yaw, materials and highlight.
    virtual void UpdateMarker() = 0;
};

}  // namespace zx
