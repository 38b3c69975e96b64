#pragma once

#include "liveupgrade/config/CUpdateList.h"

namespace liveupgrade {

// Decides which processes apply. Relative local paths are taken against `baseFolder`
// (the install folder).
class CUpdateChecker
{
public:
    explicit CUpdateChecker(CUpdaterLog* log = nullptr, const QString& baseFolder = QString())
        : m_Log(log), m_Base(baseFolder)
    {
    }

    int CountItems(UpdateItems& list);
    void CheckItem(CUpdateItem& item);
    bool CheckProcess(CUpdateProcess& process);
    bool TestCondition(CUpdateProcess& process);
    int CompareFileDigest(const CUpdateProcess& process);
    int CompareRegistry(const CUpdateProcess& process);
    QString LocalPath(const QString& path) const;

private:
    CUpdaterLog* m_Log;
    QString m_Base;
};

}  // namespace liveupgrade
