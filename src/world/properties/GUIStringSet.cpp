/*
 * Keeps the destructor out of line, so the vtable can live here.
 */
#include "world/properties/GUIStringSet.h"

namespace zx {

GUIStringSet::~GUIStringSet() = default;

}  // namespace zx
