#pragma once

#include <QString>

namespace liveupgrade {

// The version of a program file as four numbers. Only the updater's own version is known on
// this system (it is compiled in); other files have no version block.
class CFileVersion
{
public:
    int Load(const QString& fileName);
    int GetVersion(int& major, int& minor, int& build, int& revision) const;

    // The updater's own version text "%02d%d%d%02d" (1.0.9.0 gives "010900").
    static QString OwnVersionText(int major, int minor, int build, int revision);

private:
    bool m_Loaded = false;
    int m_V[4] = {0, 0, 0, 0};
};

}  // namespace liveupgrade
