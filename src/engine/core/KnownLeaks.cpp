// Tells the leak checker of the libraries that keep what they have allocated until the process ends.
#if __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
