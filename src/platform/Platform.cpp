/*
 * Keeps one process-wide platform pointer, not owned, which SetCurrent must fill before Current is
 * called; Current throws when it is null, CurrentOrNull does not.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace zx::platform {

static Platform*& CurrentPlatform() {
    static Platform* current = nullptr;
    return current;
}

Platform& Platform::Current() {
    if (!CurrentPlatform()) throw std::logic_error("no platform");
    return *CurrentPlatform();
}

Platform* Platform::CurrentOrNull() {
    return CurrentPlatform();
}

void Platform::SetCurrent(Platform* p) {
    CurrentPlatform() = p;
}

}  // namespace zx::platform
