// The platform the app runs on, or null where there is none (tests of panels alone).
#pragma once

#include <stdexcept>

#include "platform/Platform.h"

namespace zx {

inline platform::Platform* CurrentPlatformOrNull() {
    try {
        return &platform::Platform::Current();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

}  // namespace zx
