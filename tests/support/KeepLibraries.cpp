// Under AddressSanitizer, libraries such as the GL driver must stay loaded: once unloaded, leak
// reports lose their stacks and the driver's own leaks can no longer be suppressed by name.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZX_KEEP_LIBRARIES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZX_KEEP_LIBRARIES 1
#endif

#ifdef ZX_KEEP_LIBRARIES
extern "C" int dlclose(void*) {
    return 0;
}
#endif
