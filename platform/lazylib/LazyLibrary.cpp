/*
 * Opens a library once through dlopen and looks names up in it. symbol() goes through load(),
 * whose once-flag makes threads that arrive together wait for the first one's result, a failure
 * included.
 */
#include "platform/lazylib/LazyLibrary.h"

#include <dlfcn.h>

namespace platform::lazylib {

bool LazyLibrary::load()
{
    std::call_once(m_once, [this] {
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            // Reading dlerror() clears it, so the text is fetched once, straight after the failed
            // call.
            const char* why = ::dlerror();
            const std::lock_guard<std::mutex> lock(m_errorLock);
            m_error = why ? QString::fromLocal8Bit(why)
                          : QStringLiteral("%1: cannot be opened").arg(QLatin1String(m_soname));
        }
    });
    return m_handle != nullptr;
}

QString LazyLibrary::error() const
{
    const std::lock_guard<std::mutex> lock(m_errorLock);
    return m_error;
}

void* LazyLibrary::symbol(const char* name)
{
    if (!load()) return nullptr;
    void* found = ::dlsym(m_handle, name);
    if (!found) {
        const std::lock_guard<std::mutex> lock(m_errorLock);
        m_error =
            QStringLiteral("%1: %2 is missing").arg(QLatin1String(m_soname), QLatin1String(name));
    }
    return found;
}

}  // namespace platform::lazylib
