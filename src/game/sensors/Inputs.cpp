/*
 * Supplies the sensors' clock by reading the current Time object.
 */
#include "game/sensors/Inputs.h"

#include "engine/scene/Time.h"

namespace zx {

double GameTime() {
    return Time::Current().time;
}

}  // namespace zx
