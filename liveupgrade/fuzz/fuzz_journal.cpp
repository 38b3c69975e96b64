// Fuzz target of the install journal's reading: any bytes as the journal a killed update left
// in its backup folder. Only the reading half runs (what a journal names lies in the
// installation). Properties: reading changes nothing in the folder; a journal taken holds no
// more notes than it has lines; a journal refused is marked damaged, never taken as empty; and a
// reading of the journal written here (its header line, then one JSON note a line, every line
// but a cut-short last one, each numbered in order, of a known kind, with a clean absolute path
// and a backup only where a file that existed was copied) takes it exactly when the reader
// does, with the same notes, field by field.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "liveupgrade/install/CInstallJournal.h"
#include "platform/testing/FuzzSupport.h"

namespace {

// The backup folder, in a folder of this run alone: a second run at once would empty and fill
// the same folder while this one reads it.
QString scratch()
{
    static const QString backup =
        platform::testing::scratchFolder("journal-fuzz") + QStringLiteral("backup/");
    return backup;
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

bool cleanPath(const QString& path)
{
    if (!path.startsWith(u'/')) return false;
    for (const QString& level : path.mid(1).split(u'/'))
        if (level.isEmpty() || level == u"." || level == u".." || level.contains(QChar(0)))
            return false;
    return true;
}

// The notes as the property reads them, in NoteText's form; none when the journal is damaged.
std::optional<QStringList> readNotes(const QByteArray& bytes, const QString& folder)
{
    const QByteArray header = "{\"journal\":2}\n";
    if (!bytes.startsWith(header)) return std::nullopt;
    QList<QByteArray> lines = bytes.mid(header.size()).split('\n');
    lines.removeLast();  // what follows the last line feed: a note cut short, or nothing
    static const char* const kinds[] = {"file", "mkdir", "rmdir", "registry"};
    QStringList out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QJsonObject o = QJsonDocument::fromJson(lines[n]).object();
        int kind = -1;
        for (int k = 0; k < 4; ++k)
            if (o.value(QStringLiteral("kind")).toString() == QLatin1String(kinds[k])) kind = k;
        const QString path = o.value(QStringLiteral("path")).toString();
        const bool existed = o.value(QStringLiteral("existed")).toBool();
        const bool link = o.value(QStringLiteral("link")).toBool();
        const QString backup = o.value(QStringLiteral("backup")).toString();
        const bool copied = kind == 0 && existed && !link;
        if (o.isEmpty() || o.value(QStringLiteral("n")).toInt(-1) != n || kind < 0 ||
            path.isEmpty() || (kind != 3 && !cleanPath(path)) ||
            (copied ? backup != folder + QString::number(n) : !backup.isEmpty()))
            return std::nullopt;
        out << QStringList{QString::number(kind),
                           path,
                           QString::number(existed),
                           backup,
                           o.value(QStringLiteral("value")).toString(),
                           QString::number(link),
                           QString::number(qint64(o.value(QStringLiteral("modified")).toDouble())),
                           QString::number(o.value(QStringLiteral("permissions")).toInt())}
                   .join(u'|');
    }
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
    const std::optional<QStringList> want =
        readNotes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                  QDir(scratch()).absolutePath() + u'/');
    if (taken != want.has_value())
        platform::testing::failProperty(
            taken ? "a journal taken that the bytes say is damaged" : "a sound journal refused",
            journal.Why());
    for (int n = 0; want && n < int(want->size()); ++n)
        if (journal.NoteText(n) != want->at(n))
            platform::testing::failProperty(
                "a note read otherwise", journal.NoteText(n) + QStringLiteral(" / ") + want->at(n));
    if (want && journal.NoteCount() != want->size())
        platform::testing::failProperty("another number of notes");
    return 0;
}
