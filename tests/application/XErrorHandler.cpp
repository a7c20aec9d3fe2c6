// The program runs with JUCE's X error handler, which ignores non-fatal errors
// (for example properties of window manager atoms that a bare X server lacks).
// JUCE installs it only in a standalone application, so the test runner, which
// opens windows too, installs an equivalent one.
#include <dlfcn.h>

namespace
{

using ErrorHandler = int (*)(void*, void*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

int ignoreError(void*, void*)
{
    return 0;
}

const bool installed = []
{
    if (void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL))
        if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(library, "XSetErrorHandler")))
        {
            set(&ignoreError);
            return true;
        }
    return false;
}();

} // namespace
