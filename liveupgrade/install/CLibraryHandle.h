#pragma once

#include <QString>
#include <memory>

class QLibrary;

namespace liveupgrade {

// One library loaded at run time; at most one per handle, freed by the destructor.
class CLibraryHandle
{
public:
    CLibraryHandle();
    ~CLibraryHandle();
    CLibraryHandle(const CLibraryHandle&) = delete;
    CLibraryHandle& operator=(const CLibraryHandle&) = delete;

    // 0 on success or when a library is already held (the old one stays); -2 on failure.
    int Load(const QString& file);
    bool IsLoaded() const;
    void* GetProc(const char* name) const;
    int Free();

private:
    std::unique_ptr<QLibrary> m_Library;
    QString m_Name;
};

}  // namespace liveupgrade
