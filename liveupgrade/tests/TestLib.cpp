// A library for the library-call function of the updater's tests.
extern "C" __attribute__((visibility("default"))) int ReturnsZero() { return 0; }

extern "C" __attribute__((visibility("default"))) int ReturnsSeven() { return 7; }

// Registration entry of the setup tests: LU6_REGISTER_LOG names a file that records the
// loading and the call; LU6_REGISTER_RESULT is the result (0 when unset).
#include <cstdio>
#include <cstdlib>

namespace {
void note(const char* what)
{
    if (const char* file = std::getenv("LU6_REGISTER_LOG")) {
        if (FILE* f = std::fopen(file, "a")) {
            std::fputs(what, f);
            std::fclose(f);
        }
    }
}

__attribute__((constructor)) void loaded() { note("loaded\n"); }
}  // namespace

extern "C" __attribute__((visibility("default"))) long DllRegisterServer()
{
    note("registered\n");
    const char* result = std::getenv("LU6_REGISTER_RESULT");
    return result ? std::atol(result) : 0;
}
