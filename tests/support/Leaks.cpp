/// Read by the leak checker: the graphics driver keeps memory to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\n";
}
