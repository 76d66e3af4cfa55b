/*
 * Hands out one process-wide current clock, which is never null: passing null selects a static
 * default.
 */
#include "engine/scene/Time.h"

namespace zx {

static Time*& CurrentTime() {
    static Time fallback;
    static Time* current = &fallback;
    return current;
}

Time& Time::Current() {
    return *CurrentTime();
}
void Time::SetCurrent(Time* t) {
    static Time fallback;
    CurrentTime() = t ? t : &fallback;
}

}  // namespace zx
