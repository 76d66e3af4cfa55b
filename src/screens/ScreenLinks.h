// The web addresses the menus open; the build may set each (see the root CMakeLists.txt).
#pragma once

namespace zx {

/// Opens the address in the system's browser, where the platform can.
void OpenUrl(const char* url);

}  // namespace zx

#ifndef ZUMBRIX_WEB_URL
#define ZUMBRIX_WEB_URL "https://zumbrix.example.org"
#endif
#ifndef ZUMBRIX_FORUM_URL
#define ZUMBRIX_FORUM_URL "https://forum.zumbrix.example.org"
#endif
#ifndef ZUMBRIX_WEBPLAYER_URL
#define ZUMBRIX_WEBPLAYER_URL "https://play.zumbrix.example.org"
#endif
#ifndef ZUMBRIX_VIDEOS_URL
#define ZUMBRIX_VIDEOS_URL "https://videos.zumbrix.example.org"
#endif
