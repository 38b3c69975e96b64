/*
 * Opens a Jet database by running a helper program and decoding what it prints, then answers
 * questions about the tables from memory. open() checks the first bytes, collects the helper's
 * output under a size and a time limit, and builds an MdbFile only once decode() has accepted the
 * whole. After that neither the file nor the helper is touched. Table names must match exactly
 * except in findTable(), whose answer can be passed to the other methods.
 */
#include "platform/mdbread/MdbFile.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/lazylib/SuiteModule.h"
#include "platform/mdbread/MdbContent.h"

namespace platform::mdbread {

namespace {

// What a helper may take and hand back: an older file of the suite is a few megabytes.
constexpr int kHelperTimeoutMs = 60000;
// 536,870,912 bytes, compared after each chunk is appended, so the buffer can briefly exceed it.
constexpr qint64 kMaxContentBytes = qint64(512) * 1024 * 1024;

}  // namespace

QString FncHelperPath()
{
    // The name is appended as it is, so the folder has to end with a separator.
    return platform::lazylib::moduleFolder() + QStringLiteral("lumora6-mdbread");
}

struct MdbFile::Impl
{
    MdbContent content;

    // Case counts, and the first of several equal names wins. The pointer leads into content and
    // is valid as long as that is not changed.
    const MdbTableContent* table(const QString& name) const
    {
        for (const MdbTableContent& t : content.tables)
            if (t.name == name) return &t;
        return nullptr;
    }
};

MdbFile::MdbFile(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
MdbFile::~MdbFile() = default;

// Blocks the calling thread: up to 60 seconds for the start, about as long again for the output,
// and up to 5 more after a kill.
std::unique_ptr<MdbFile> MdbFile::open(const QString& path, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return std::unique_ptr<MdbFile>();
    };
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
        if (!LooksLikeJetFile(f.peek(32))) return fail(QStringLiteral("not a Jet database"));
    }
    // The file is read by a helper process: a damaged file that makes the library crash ends
    // the helper, never the program that opened it.
    const QString helper = FncHelperPath();
    if (!QFileInfo(helper).isExecutable())
        return fail(QStringLiteral("the reader of older databases is not installed: ") + helper);
    QProcess process;
    process.setProgram(helper);
    process.setArguments({QFileInfo(path).absoluteFilePath()});
    // Error text must stay out of standard output, where it would break the encoded content.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(kHelperTimeoutMs))
        return fail(QStringLiteral("the reader of older databases did not start"));
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        // Waits 200 ms at most, so both limits are checked even when the helper prints nothing.
        process.waitForReadyRead(200);
        bytes += process.readAllStandardOutput();
        if (bytes.size() > kMaxContentBytes || clock.elapsed() > kHelperTimeoutMs) {
            process.kill();
            process.waitForFinished(5000);
            return fail(QStringLiteral("the Jet database is too large or takes too long"));
        }
    }
    // Fetches what arrived between the last read in the loop and the helper's end.
    bytes += process.readAllStandardOutput();
    // Checked before the exit code, which means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(QStringLiteral("the Jet database is damaged: its reader ended"));
    if (process.exitCode() != 0) {
        const QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return fail(reason.isEmpty() ? QStringLiteral("the Jet database cannot be read") : reason);
    }
    auto impl = std::make_unique<Impl>();
    if (!decode(bytes, impl->content))
        return fail(QStringLiteral("the Jet database cannot be read"));
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<MdbFile>(new MdbFile(std::move(impl)));
}

QStringList MdbFile::tables() const
{
    QStringList names;
    for (const MdbTableContent& t : d->content.tables) names << t.name;
    return names;
}

QString MdbFile::findTable(const QString& name) const
{
    for (const MdbTableContent& t : d->content.tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t.name;
    return {};
}

QStringList MdbFile::columns(const QString& table) const
{
    const MdbTableContent* t = d->table(table);
    return t && t->readable ? t->columns : QStringList();
}

qint64 MdbFile::rowCount(const QString& table) const
{
    const MdbTableContent* t = d->table(table);
    // This number comes from the table's definition and is not compared with the rows held; count
    // with forEachRow() where the difference matters.
    return t && t->readable ? t->rowCount : -1;
}

bool MdbFile::forEachRow(const QString& table, const RowCallback& callback, QString* error) const
{
    const MdbTableContent* t = d->table(table);
    if (!t || !t->readable) {
        if (error) *error = QStringLiteral("the table %1 cannot be read").arg(table);
        return false;
    }
    // A callback that stops early is no failure: the result is still true and error stays
    // untouched.
    for (const auto& row : t->rows)
        if (!callback(row)) break;
    return true;
}

}  // namespace platform::mdbread
