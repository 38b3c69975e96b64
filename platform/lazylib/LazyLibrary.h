#pragma once

// A system library that only a few rarely used features need (card readers, scanners), opened
// the first time one of those features asks for it instead of by the dynamic loader at every
// start: each library the loader maps costs the start its relocations and page faults, though
// most starts never touch the device behind it.
#include <QString>
#include <mutex>

namespace platform::lazylib {

class LazyLibrary
{
public:
    // soname: the versioned file name the linker would have recorded ("libsane.so.1").
    explicit LazyLibrary(const char* soname) : m_soname(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens the library on the first call; every later call gives the same answer. The library
    // stays loaded for the life of the process.
    bool load();
    // Why the library or a function of it could not be had; empty when nothing failed.
    QString error() const;

    // The address of one of the library's functions or data, or nullptr (the library cannot be
    // opened or does not have it; error() says which).
    void* symbol(const char* name);
    template <typename T>
    bool resolve(const char* name, T*& out)
    {
        out = reinterpret_cast<T*>(symbol(name));
        return out != nullptr;
    }

private:
    const char* m_soname;
    std::once_flag m_once;
    void* m_handle = nullptr;
    mutable std::mutex m_errorLock;
    QString m_error;
};

}  // namespace platform::lazylib
