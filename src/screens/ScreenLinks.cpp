/*
 * Hands web addresses to the platform; without an opener, nothing happens.
 */
#include "screens/ScreenLinks.h"

#include "platform/Platform.h"

namespace zx {

void OpenUrl(const char* url) {
    if (platform::Platform* p = platform::Platform::CurrentOrNull(); p && p->openUrl) p->openUrl(url);
}

}  // namespace zx
