// Fuzz target of the install journal's reading: any bytes as the journal a killed update left
// in its backup folder. Only the reading half runs (what a journal names lies in the
// installation). Properties: reading changes nothing in the folder; a journal taken holds no
// more notes than it has lines; a journal refused is marked damaged, never taken as empty; and a
// reading of the journal written here (its header line, then one JSON note a line, every line
// but a cut-short last one, each numbered in order, of a known kind, with a clean absolute path
// and a backup only where a file that existed was copied) takes it exactly when the reader
// does, with the same notes, field by field.
//
// An input whose first byte is 0x01 is taken instead as choices from which a journal is written
// here, as an update writes one: notes of every kind, a copy's backup where one belongs, times and
// rights near their edges (no rights, each of the owner's, user's, group's and other's bits,
// all of them, past them, negative), fields in any order or missing, now and then a note that
// breaks a rule or a last line cut short. The journal is taken exactly when every whole note
// keeps the rules, and each note read holds the values it was written with, known before they
// became text.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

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

// A note's time as NoteText gives it: the milliseconds, none past what a double holds exactly.
QString timeText(double modified)
{
    return std::fabs(modified) <= 9007199254740992.0 ? QString::number(qint64(modified))
                                                     : QString();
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
                           timeText(o.value(QStringLiteral("modified")).toDouble()),
                           QString::number(o.value(QStringLiteral("permissions")).toInt())}
                   .join(u'|');
    }
    return out;
}

using Choices = platform::testing::FuzzChoices;

// A journal written from choices: its bytes, whether the reader must take it, and each whole
// note in NoteText's form, from the values as chosen.
struct WrittenJournal
{
    QByteArray bytes;
    bool sound = true;
    QStringList notes;
};

// Rights as Qt's permission bits: the owner's 0x7000, the user's 0x0700, the group's 0x0070,
// other's 0x0007; the values near the edges of each group, all of them, and past them, up to
// beyond an int (which the reader keeps as no rights).
qint64 writtenRights(Choices& in)
{
    static const qint64 kRights[] = {
        0,      0x0001, 0x0004, 0x0007, 0x0010,  0x0040,     0x0070, 0x0100,       0x0400,
        0x0700, 0x0777, 0x0fff, 0x1000, 0x2000,  0x4000,     0x7000, 0x6644,       0x7755,
        0x6600, 0x7777, 0x8000, 0xffff, 0x10000, 0x7fffffff, -1,     -0x80000000ll};
    const qint64 base = kRights[in.pick(26)];
    switch (in.pick(4)) {
        case 0:
            return base + (in.pick(5) - 2);
        case 1:  // bits of every group as they come
            return (in.pick(8) << 12) | (in.pick(8) << 8) | (in.pick(8) << 4) | in.pick(8);
        default:
            return base;
    }
}

// Modification times in milliseconds: 0, a day of 2026, and values near the edges of 32 bits,
// of seconds held in 32 bits and of what a double holds exactly, and now and then far past it.
double writtenTime(Choices& in)
{
    static const double kFar[] = {9007199254740994.0, 1.79729e24, -1e300, 9.3e18};
    if (in.pick(16) == 0) return kFar[in.pick(4)];
    static const qint64 kTimes[] = {0,
                                    1797292800000,
                                    (qint64(1) << 31),
                                    (qint64(1) << 32),
                                    (qint64(1) << 31) * 1000,
                                    (qint64(1) << 53),
                                    -(qint64(1) << 31) * 1000,
                                    -1};
    // Within what a double holds exactly, so that the time read is the one chosen.
    const qint64 t = kTimes[in.pick(8)] + (in.pick(5) - 2);
    return double(t > (qint64(1) << 53) ? (qint64(1) << 53) : t);
}

WrittenJournal writeJournal(Choices& in, const QString& folder)
{
    static const char* const kKindNames[] = {"file", "mkdir", "rmdir", "registry"};
    static const char* const kPaths[] = {"/opt/lumora6/bin/a", "/opt/lumora6/share/x",
                                         "/opt/lumora6/share/データ/b.txt", "/a"};
    static const char* const kBadPaths[] = {"",          "opt/a",    "/opt//a",
                                            "/opt/../a", "/opt/./a", "/opt/a/"};
    WrittenJournal j;
    j.bytes = in.pick(32) == 0 ? QByteArray("{\"journal\":1}\n") : QByteArray("{\"journal\":2}\n");
    if (!j.bytes.startsWith("{\"journal\":2}")) j.sound = false;
    const int count = in.pick(6);
    for (int n = 0; n < count; ++n) {
        const int kind = in.pick(4);
        QString path = kind == 3 ? QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumora\\Ver")
                                 : QString::fromUtf8(kPaths[in.pick(4)]);
        bool sound = true;
        if (in.pick(16) == 0) {
            path = QString::fromUtf8(kBadPaths[in.pick(6)]);
            sound = kind == 3 && !path.isEmpty();
        }
        const bool existed = in.pick(2) != 0;
        const bool link = in.pick(4) == 0;
        const bool copied = kind == 0 && existed && !link;
        QString backup = copied ? folder + QString::number(n) : QString();
        if (in.pick(16) == 0) {
            backup = copied ? folder + QString::number(n + 1) : folder + QString::number(n);
            sound = false;
        }
        const QString value = kind == 3 ? QStringLiteral("6.%1").arg(in.pick(10)) : QString();
        const double modified = writtenTime(in);
        const qint64 rights = writtenRights(in);
        const qint64 rightsRead = rights >= INT32_MIN && rights <= INT32_MAX ? rights : 0;
        int number = n;
        if (in.pick(32) == 0) {
            number = n + 1;
            sound = false;
        }

        // The fields in an order of the choices; those with their default value now and then
        // left out (read as that default).
        QList<std::pair<QString, QJsonValue>> fields = {
            {QStringLiteral("n"), number},
            {QStringLiteral("kind"), QLatin1String(kKindNames[kind])},
            {QStringLiteral("path"), path},
            {QStringLiteral("existed"), existed},
            {QStringLiteral("backup"), backup},
            {QStringLiteral("value"), value},
            {QStringLiteral("link"), link},
            {QStringLiteral("modified"), modified},
            {QStringLiteral("permissions"), rights}};
        for (qsizetype k = fields.size() - 1; k > 0; --k)
            std::swap(fields[k], fields[in.pick(int(k) + 1)]);
        QByteArray line = "{";
        for (const auto& [key, v] : fields) {
            const bool byDefault = (v.isBool() && !v.toBool()) ||
                                   (v.isString() && v.toString().isEmpty()) ||
                                   (key != u"n" && v.isDouble() && v.toDouble() == 0);
            if (byDefault && in.pick(4) == 0) continue;
            if (line.size() > 1) line += ',';
            line += QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
            line += ':';
            line += QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        }
        line += "}";
        const bool last = n == count - 1;
        if (last && in.pick(8) == 0) {
            // The note the kill cut short: not read, and no fault.
            j.bytes += line.left(in.pick(int(line.size())));
            break;
        }
        j.bytes += line + '\n';
        j.sound = j.sound && sound;
        j.notes << QStringList{QString::number(kind),
                               path,
                               QString::number(existed),
                               backup,
                               value,
                               QString::number(link),
                               timeText(modified),
                               QString::number(rightsRead)}
                       .join(u'|');
    }
    return j;
}

void checkWritten(const uint8_t* data, size_t size)
{
    QDir(scratch()).removeRecursively();
    QDir().mkpath(scratch());
    Choices in(data, size);
    const WrittenJournal j = writeJournal(in, QDir(scratch()).absolutePath() + u'/');
    {
        QFile f(scratch() + QStringLiteral("journal"));
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(j.bytes);
    }
    liveupgrade::CInstallJournal journal;
    const bool taken = journal.ReadLeftJournal(scratch());
    if (taken != j.sound)
        platform::testing::failProperty(
            taken ? "a journal taken with a note that breaks a rule" : "a sound journal refused",
            journal.Why() + u'\n' + QString::fromUtf8(j.bytes));
    if (!taken) return;
    if (journal.NoteCount() != j.notes.size())
        platform::testing::failProperty("another number of notes", QString::fromUtf8(j.bytes));
    for (int n = 0; n < int(j.notes.size()); ++n)
        if (journal.NoteText(n) != j.notes.at(n))
            platform::testing::failProperty(
                "a note read otherwise than written",
                journal.NoteText(n) + QStringLiteral(" / ") + j.notes.at(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0x01) {
        checkWritten(data + 1, size - 1);
        return 0;
    }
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
