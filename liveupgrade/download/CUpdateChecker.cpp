/*
 * Decides which processes of an update list are to run by testing their download conditions
 * against local files and the registry. CountItems walks the items, CheckItem the processes of one
 * item, and TestCondition stores each answer in the process before the item's selection is derived
 * from ExecCount. The comparisons return 1 for a match, and each condition decides how the other
 * codes count.
 */
#include "liveupgrade/download/CUpdateChecker.h"

#include <QDir>
#include <QFile>

#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/CUpdaterRegistry.h"
#include "liveupgrade/config/XmlSupport.h"
#include "platform/paths/Paths.h"

namespace liveupgrade {

QString CUpdateChecker::LocalPath(const QString& path) const
{
    // Converted first, because the absolute-path test below expects this system's form of a path.
    const QString p = platform::paths::fromWindows(path);
    if (p.isEmpty() || QDir::isAbsolutePath(p) || m_Base.isEmpty()) return p;
    return platform::paths::withSlash(m_Base) + p;
}

int CUpdateChecker::CountItems(UpdateItems& list)
{
    int index = 0;
    int count = 0;
    for (auto& item : list) {
        CheckItem(*item);
        if (m_Log)
            m_Log->Trace(QStringLiteral("Check item[%1]:DlSel=%2:ExecCnt=%3")
                             .arg(index)
                             .arg(item->selected ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                             .arg(item->ExecCount()));
        count += item->selected ? 1 : 0;
        ++index;
    }
    return count;
}

void CUpdateChecker::CheckItem(CUpdateItem& item)
{
    for (auto& p : item.processes) CheckProcess(*p);
    // An item without processes keeps the selection it came with.
    if (!item.processes.empty()) item.selected = item.ExecCount() > 0;
}

bool CUpdateChecker::CheckProcess(CUpdateProcess& process)
{
    if (process.EntryType == QLatin1String("Control")) {
        process.execute = true;
        return true;
    }
    return TestCondition(process);
}

bool CUpdateChecker::TestCondition(CUpdateProcess& process)
{
    const QString& c = process.DownloadCondition;
    // A condition that matches none of the names below, an empty one included, leaves this true,
    // so the process runs.
    bool result = true;
    if (c == QLatin1String("IdenticalDigest") || c == QLatin1String("IdentialDigest")) {
        result = CompareFileDigest(process) == 1;
    } else if (c == QLatin1String("DifferentDigest")) {
        // Whatever is not a match counts as different, so a digest of the wrong size (-2) also
        // lets the process run.
        result = CompareFileDigest(process) != 1;
    } else if (c == QLatin1String("Exist") || c == QLatin1String("NoExist")) {
        QFile file(LocalPath(process.LocalFilePath));
        // An empty path is not opened and counts as unreadable, so NoExist holds for it; a file
        // that exists but cannot be opened is treated the same way.
        const bool readable = !process.LocalFilePath.isEmpty() && file.open(QIODevice::ReadOnly);
        result = c == QLatin1String("Exist") ? readable : !readable;
    } else if (c == QLatin1String("IdenticalRegistry")) {
        result = CompareRegistry(process) == 1;
    } else if (c == QLatin1String("DifferentRegistry")) {
        result = CompareRegistry(process) != 1;
    } else if (c == QLatin1String("ExistRegistry")) {
        result = CompareRegistry(process) != -1;
    } else if (c == QLatin1String("NoExistRegistry")) {
        result = CompareRegistry(process) == -1;
    }
    process.execute = result;
    if (m_Log)
        m_Log->Trace(
            QStringLiteral("Update check result=%1:No=%2").arg(result ? 1 : 0).arg(process.number));
    return result;
}

int CUpdateChecker::CompareFileDigest(const CUpdateProcess& process)
{
    if (process.LocalFileDigest.size() != 16) {
        if (m_Log)
            m_Log->Warng(QStringLiteral("Invalid digest:File=%1").arg(process.LocalFilePath));
        return -2;
    }
    return CFileDigest(m_Log).Compare(LocalPath(process.LocalFilePath), process.LocalFileDigest);
}

int CUpdateChecker::CompareRegistry(const CUpdateProcess& process)
{
    const QString key = process.GetParam(QStringLiteral("Key"));
    const QString value = process.GetParam(QStringLiteral("Value"));
    if (key.isEmpty()) return -2;
    CUpdaterRegistry reg;
    // Quotes mark a text value: "6.1" with its quotes has size 5, and mid(1, 3) leaves 6.1 for the
    // comparison. A value without them is compared as a 32-bit number.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
        value.endsWith(QLatin1Char('"'))) {
        QString text;
        const int rc = reg.GetStringAt(key, text);
        if (rc == -1) return -1;
        if (rc != 0) return -2;
        return text == value.mid(1, value.size() - 2) ? 1 : 0;
    }
    uint32_t number = 0;
    const int rc = reg.GetDwordAt(key, number);
    if (rc == -1) return -1;
    if (rc != 0) return -2;
    return number == static_cast<uint32_t>(numberOf(value)) ? 1 : 0;
}

}  // namespace liveupgrade
