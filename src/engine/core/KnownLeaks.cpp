// Tells the leak checker of the libraries that keep what they have allocated until the process ends.
#if __has_feature(address_sanitizer)

#include <dlfcn.h>

namespace {

// The window library unloads the drawing libraries when its last window closes, and what a library leaks once it is
// gone can no longer be told by its name. Loaded once more, never to be unloaded, they keep their names.
[[maybe_unused]] const bool drawingLibrariesKept = [] {
    for (const char* library :
         {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
