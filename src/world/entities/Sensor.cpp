/*
 * Defines the type descriptor that a sensor reports unless it overrides ObjectType.
 */
#include "world/entities/Sensor.h"

namespace zx {

const PropertiesObjectType Sensor::objectType("Sensor", ObjectClass::Of<Sensor>());

}  // namespace zx
