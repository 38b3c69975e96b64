/*
 * Supplies the updater's compiled-in version as four numbers and formats such numbers as text.
 */
#include "liveupgrade/config/CFileVersion.h"

#ifndef LIVEUPGRADE_VERSION
#define LIVEUPGRADE_VERSION 1, 0, 9, 0
#endif

namespace liveupgrade {

int CFileVersion::Load(const QString& fileName)
{
    m_Loaded = false;
    // An empty name stands for the updater itself. For another name the result is 0, and since
    // m_Loaded was just cleared, GetVersion() then leaves its outputs untouched.
    if (!fileName.isEmpty()) return 0;
    const int v[4] = {LIVEUPGRADE_VERSION};
    for (int i = 0; i < 4; ++i) m_V[i] = v[i];
    m_Loaded = true;
    return 1;
}

int CFileVersion::GetVersion(int& major, int& minor, int& build, int& revision) const
{
    if (!m_Loaded) return 0;
    major = m_V[0];
    minor = m_V[1];
    build = m_V[2];
    revision = m_V[3];
    return 1;
}

QString CFileVersion::OwnVersionText(int major, int minor, int build, int revision)
{
    return QString::asprintf("%02d%d%d%02d", major, minor, build, revision);
}

}  // namespace liveupgrade
