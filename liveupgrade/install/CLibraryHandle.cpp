/*
 * Wraps one QLibrary so that it is held only once loading has succeeded, and is unloaded before
 * the wrapper object goes.
 */
#include "liveupgrade/install/CLibraryHandle.h"

#include <QLibrary>

namespace liveupgrade {

CLibraryHandle::CLibraryHandle() = default;

CLibraryHandle::~CLibraryHandle() { Free(); }

int CLibraryHandle::Load(const QString& file)
{
    if (IsLoaded()) return 0;
    // Kept local until load() succeeds, so a failure leaves m_Library and m_Name as they were.
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) return -2;
    m_Library = std::move(library);
    m_Name = file;
    return 0;
}

bool CLibraryHandle::IsLoaded() const { return m_Library && m_Library->isLoaded(); }

void* CLibraryHandle::GetProc(const char* name) const
{
    if (!IsLoaded()) return nullptr;
    return reinterpret_cast<void*>(m_Library->resolve(name));
}

int CLibraryHandle::Free()
{
    if (m_Library) {
        m_Library->unload();
        m_Library.reset();
    }
    m_Name.clear();
    return 0;
}

}  // namespace liveupgrade
