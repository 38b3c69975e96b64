// Fuzz target of the install journal's reading: any bytes as the journal a killed update left
// in its backup folder. Only the reading half runs (what a journal names lies in the
// installation). Properties: reading changes nothing in the folder; a journal taken holds no
// more notes than it has lines; a journal refused is marked damaged, never taken as empty.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "liveupgrade/CInstallJournal.h"
#include "platform/testing/FuzzSupport.h"

namespace {

QString scratch()
{
    static const QString dir = [] {
        QString d = QString::fromLocal8Bit(qgetenv("FUZZ_SCRATCH"));
        if (d.isEmpty()) d = QDir::tempPath() + QStringLiteral("/journal-fuzz");
        return d + QStringLiteral("/backup/");
    }();
    return dir;
}

QStringList snapshot(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        QFile f(it.next());
        out << it.fileName() + u':' +
                   QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll().toHex() : "");
    }
    out.sort();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDir(scratch()).removeRecursively();
    QDir().mkpath(scratch());
    {
        QFile f(scratch() + QStringLiteral("journal"));
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QStringList before = snapshot(scratch());
    liveupgrade::CInstallJournal journal;
    const bool taken = journal.ReadLeftJournal(scratch());
    if (snapshot(scratch()) != before)
        platform::testing::failProperty("reading the journal changed its folder");
    const int lines =
        int(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).count('\n'));
    if (taken && journal.NoteCount() > lines)
        platform::testing::failProperty("more notes than lines");
    if (!taken && !journal.Damaged())
        platform::testing::failProperty("a journal refused without being marked damaged");
    return 0;
}
