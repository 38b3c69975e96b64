// Fuzz target of the update list reader: any bytes as "updatelist.xml". The reader is lenient
// by design (the list is signed, and the downloader refuses a process whose digests are not 16
// and 32 bytes); what must hold is that no list, however damaged, crashes or overruns it, and
// that reading the same list twice gives the same processes.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "liveupgrade/CUpdateList.h"
#include "platform/testing/FuzzSupport.h"

namespace {

// Every process of the list, depth first, as a line of what the downloader acts on.
void describe(const liveupgrade::CUpdateProcess& p, QStringList& out)
{
    out << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(p.number)
               .arg(p.DownloadURL, p.LocalFilePath,
                    QString::fromLatin1(p.DownloadFileSha256.toHex()))
               .arg(p.DownloadSize);
    for (const auto& child : p.processes) describe(*child, out);
}

QStringList read(const QString& path)
{
    liveupgrade::CUpdateList list;
    list.SetPath(path);
    QStringList out;
    auto items = list.Load();
    if (!items) return {QStringLiteral("refused")};
    for (const auto& item : *items)
        for (const auto& p : item->processes) describe(*p, out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        platform::testing::scratchFolder("updatelist-fuzz") + QStringLiteral("updatelist.xml");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    if (read(path) != read(path))
        platform::testing::failProperty("the same list read twice gave other processes");
    return 0;
}
