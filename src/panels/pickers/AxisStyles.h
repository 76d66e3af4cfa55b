// The look of the buttons that name directions and sides: one colour per axis, as the move
// handles have them (x red, y green, z blue), so that "North" reads as the blue handle's way.
// Dark tints of the axis colour at rest, the colour itself when on; the text stays white.
#pragma once

#include "engine/gui/Style.h"

namespace zx {

enum class AxisColor { X, Y, Z };

/// The skin's small button, coloured for one axis.
const gui::Style& AxisButtonStyle(AxisColor axis);

}  // namespace zx
