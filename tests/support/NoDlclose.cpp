// The GL driver's libraries are never unloaded in tests: with them gone, the leak checker cannot
// symbolise what they allocated at start-up and reports noise.
extern "C" int dlclose(void*) {
    return 0;
}
