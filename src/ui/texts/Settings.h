// Addresses and notices that the build may set (see the root CMakeLists.txt). The defaults keep
// a build that sets nothing whole.
#pragma once

#ifndef ZUMBRIX_SUPPORT_EMAIL
#define ZUMBRIX_SUPPORT_EMAIL "support@zumbrix.example.org"
#endif

#ifndef ZUMBRIX_RIGHTS_NOTICE
#define ZUMBRIX_RIGHTS_NOTICE "© 2026 The Zumbrix developers"
#endif
