// What the sanitizers need to know about the GL driver, which is loaded at run time and is not built with them.

extern "C" {

/// The leak checker guesses the size of a loaded library's thread-local block, and now and then crashes on its guess.
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// The driver's threads hand work over through atomics that the race detector cannot see.
[[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}

} // extern "C"
