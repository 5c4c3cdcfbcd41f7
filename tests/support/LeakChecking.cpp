#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its globals. Were it unloaded, the leak checker would take that for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// On a desktop SDL talks to the session bus, whose library never frees its first message.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}

/// The checker guesses where the thread-local storage of such a library lies, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
