// Linked into every program of a sanitized build, so that the leak checker reports only leaks of ours.

// Graphics drivers keep what they allocate in their own globals, which would count as lost once they are unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL leaves a buffer of the desktop bus behind when it quits.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}
