// The web addresses the menus open; the build may set each (see the root CMakeLists.txt).
#pragma once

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
