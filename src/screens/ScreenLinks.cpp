#include "screens/ScreenLinks.h"

#include "ui/CurrentPlatform.h"

namespace zx {

void OpenUrl(const char* url) {
    if (platform::Platform* p = CurrentPlatformOrNull(); p && p->openUrl) p->openUrl(url);
}

}  // namespace zx
