#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its globals. Were it unloaded, the leak checker would take that for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
