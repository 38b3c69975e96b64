/*
 * Takes back what an install registered with the user's desktop. Initialize asks OtherInstalls
 * whether another listed install remains and, if none does, runs RestoreAssociation for both
 * extensions; after that the service files, the desktop entries and the install's line in the list
 * go. The steps share no state but the files on disk, whose paths are worked out from the
 * environment at each call, and Prefix(), which tells this install's files from another's. It has
 * to run while the install's own files still exist, since service files are recognised by
 * comparison with them.
 */
#include "setuphelpers/uninsthook/UninstHook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace setuphelpers {

namespace {
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString associationsFile()
{
    return UninstHook::DataHome() + QStringLiteral("lumora6/associations.list");
}
}  // namespace

QString UninstHook::DataHome()
{
    const QString env = qEnvironmentVariable("XDG_DATA_HOME");
    return withSlash(env.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : env);
}

QString UninstHook::ConfigHome()
{
    const QString env = qEnvironmentVariable("XDG_CONFIG_HOME");
    return withSlash(env.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : env);
}

// The first character is dropped unseen, so the extension has to come with its dot: ".QLF" gives
// "qlf", while "QLF" would give "lf".
QString UninstHook::MimeTypeOf(const QString& extension)
{
    return QStringLiteral("application/x-lumora6-") + extension.mid(1).toLower();
}

QString UninstHook::PackageFileOf(const QString& extension)
{
    return DataHome() + QStringLiteral("mime/packages/lumora6-") + extension.mid(1).toLower() +
           QStringLiteral(".xml");
}

// Returns the first match in the group. Only the first "=" splits a line, so "k=a=b" gives "a=b".
// A missing file, group or key and an empty value all come back empty, which callers take as no
// value.
QString keyFileValue(const QString& file, const QString& group, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString current;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (current == group && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return QString();
}

// Reads the whole file, edits its lines and writes it back. Each line with the key in the group is
// changed or dropped, not just the first. The file is written even when nothing matched, so
// removing a key from a missing file creates it.
bool setKeyFileValue(const QString& file, const QString& group, const QString& key,
                     const QString& value)
{
    QStringList lines;
    {
        QFile f(file);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) return false;
            lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        }
    }
    QString current;
    int groupEnd = -1;
    bool done = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            if (current == group) groupEnd = i + 1;
            continue;
        }
        if (current != group) continue;
        // Index after the last line seen of the group, where a new key goes. With [A], x=1, [B],
        // y=2 a new key for A gets 2 and lands before [B]; at the end of the list it would belong
        // to B.
        groupEnd = i + 1;
        if (line.section(QLatin1Char('='), 0, 0).trimmed() == key) {
            if (value.isEmpty()) {
                // Stepping i back lets the loop's ++i land on the line that moved up into the gap.
                lines.removeAt(i--);
                groupEnd = i + 1;
            } else {
                lines[i] = key + QLatin1Char('=') + value;
            }
            done = true;
        }
    }
    if (!done && !value.isEmpty()) {
        if (groupEnd < 0) {
            lines << QStringLiteral("[%1]").arg(group);
            groupEnd = static_cast<int>(lines.size());
        }
        lines.insert(groupEnd, key + QLatin1Char('=') + value);
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves the
    // old contents whole; commit also reports failed writes.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return out.commit();
}

void UninstHook::Show(const QString& text, const QString& title)
{
    if (message) {
        message(text, title);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok).exec();
    else
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
}

// The package file is the sign that the extension is still registered; without it the call
// succeeds at once. With a saved program the package stays, and the saved value is erased only
// after the default is written, so a failed write leaves it for another try. A further call then
// finds no saved value and unregisters the extension.
bool UninstHook::RestoreAssociation(const QString& extension)
{
    const QString package = PackageFileOf(extension);
    if (!QFile::exists(package)) return true;
    const QString mimeApps = ConfigHome() + QStringLiteral("mimeapps.list");
    const QString type = MimeTypeOf(extension);
    const QString saved = keyFileValue(associationsFile(), extension, QStringLiteral("B4LMR6"));
    bool ok = true;
    if (saved.isEmpty()) {
        // No program had these files before: the extension's registration goes.
        setKeyFileValue(mimeApps, QStringLiteral("Default Applications"), type, QString());
        setKeyFileValue(mimeApps, QStringLiteral("Added Associations"), type, QString());
        if (!QFile::remove(package)) {
            Show(QStringLiteral("削除できませんでした。"), extension);
            ok = false;
        }
    } else if (!setKeyFileValue(mimeApps, QStringLiteral("Default Applications"), type, saved)) {
        Show(QStringLiteral("書き換えに失敗しました。"), extension);
        ok = false;
    } else if (!setKeyFileValue(associationsFile(), extension, QStringLiteral("B4LMR6"),
                                QString())) {
        Show(QStringLiteral("削除できませんでした。"), extension);
        ok = false;
    }
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!tool.isEmpty()) QProcess::execute(tool, {DataHome() + QStringLiteral("mime")});
    return ok;
}

namespace {
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Removes the files of folder matching pattern that mine(file) says are this install's.
bool removeMatching(const QString& folder, const QString& pattern,
                    const std::function<bool(const QFileInfo&)>& mine)
{
    bool ok = true;
    const auto entries =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::System | QDir::Hidden);
    // The removal stands before "&& ok" so that one failure does not keep the remaining files from
    // being tried.
    for (const QFileInfo& info : entries)
        if (mine(info)) ok = QFile::remove(info.filePath()) && ok;
    return ok;
}

QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}
}  // namespace

QString UninstHook::InstallsFile() { return DataHome() + QStringLiteral("lumora6/installs.list"); }

// The member wins over the environment, and that over the program's folder. The canonical path
// resolves links and "..", so /opt/suite/bin/.. becomes /opt/suite; it is empty for a path that
// does not exist, and then cleanPath tidies the text alone.
QString UninstHook::Prefix() const
{
    QString given = prefix;
    if (given.isEmpty()) given = qEnvironmentVariable("LUMORA6_INSTALL_DIR");
    if (given.isEmpty()) given = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const QString canonical = QFileInfo(given).canonicalFilePath();
    return withoutSlash(canonical.isEmpty() ? QDir::cleanPath(given) : canonical);
}

QStringList UninstHook::OtherInstalls() const
{
    const QString own = Prefix();
    QStringList others;
    for (const QByteArray& line : contentOf(InstallsFile()).split('\n')) {
        const QString listed = withoutSlash(QString::fromUtf8(line));
        if (listed.isEmpty() || listed == own || others.contains(listed)) continue;
        // Catches this install listed under another spelling, such as a path through a symbolic
        // link; counted as another install, it would keep the extensions registered.
        if (QFileInfo(QFileInfo(listed).canonicalFilePath()) == QFileInfo(own)) continue;
        if (QFileInfo(listed + QStringLiteral("/bin/postcardprint")).isExecutable())
            others << listed;
    }
    return others;
}

namespace {
// Takes the prefix out of the list of installs; the list goes when it names none.
void forgetInstall(const QString& list, const QString& own)
{
    QFile f(list);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArrayList kept;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty() && withoutSlash(QString::fromUtf8(line)) != own) kept << line;
    f.close();
    if (kept.isEmpty()) {
        QFile::remove(list);
        return;
    }
    QSaveFile out(list);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(kept.join('\n') + '\n');
        out.commit();
    }
}
}  // namespace

// Removal comes before copying because a copy is made only where the name is free. With several
// other installs, the first listed one that has the file supplies it.
bool UninstHook::DeleteServiceFiles()
{
    const QString folder = DataHome() + QStringLiteral("dbus-1/services/");
    const QString own = Prefix() + QStringLiteral("/share/dbus-1/services/");
    const QStringList others = OtherInstalls();
    bool ok = removeMatching(folder, QStringLiteral("jp.orvanta.Lumora6.*.service"),
                             [&](const QFileInfo& info) {
                                 // Empty means this install has no readable service file of that
                                 // name; without the check, an empty or unreadable file in the
                                 // folder would compare equal and be removed.
                                 const QByteArray ours = contentOf(own + info.fileName());
                                 return !ours.isEmpty() && contentOf(info.filePath()) == ours;
                             });
    // The desktop bus starts the remaining install's programs where it started this one's.
    for (const QString& other : others) {
        const auto files =
            QDir(other + QStringLiteral("/share/dbus-1/services"))
                .entryInfoList({QStringLiteral("jp.orvanta.Lumora6.*.service")}, QDir::Files);
        for (const QFileInfo& info : files)
            if (!QFileInfo::exists(folder + info.fileName()))
                ok = QFile::copy(info.filePath(), folder + info.fileName()) && ok;
    }
    if (ok) return true;
    Show(QStringLiteral("削除できませんでした。(WIN32_NT)"), QStringLiteral("レジストリ削除ミス"));
    return false;
}

bool UninstHook::DeleteDesktopEntries()
{
    const QString folder = DataHome() + QStringLiteral("applications");
    // The entries copied for this install carry its prefix (a string value, its backslashes
    // escaped).
    QString mark = Prefix();
    mark.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // The whole line is compared, not a part of it, so the prefix /opt/suite does not take the
    // entries of /opt/suite2.
    const QByteArray line = "X-Lumora6-Prefix=" + mark.toUtf8();
    const bool ok =
        removeMatching(folder, QStringLiteral("lumora6-*.desktop"), [&](const QFileInfo& info) {
            return contentOf(info.filePath()).split('\n').contains(line);
        });
    if (!ok)
        Show(QStringLiteral("削除できませんでした。(WIN32_NT)"),
             QStringLiteral("レジストリ削除ミス"));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!tool.isEmpty() && QDir(folder).exists()) QProcess::execute(tool, {folder});
    return ok;
}

// The steps' results are not looked at: a failure in one does not keep the next from running, and
// the prefix is taken off the list after a failure too.
void UninstHook::Initialize()
{
    // While another install is there, the layouts stay its postcard program's.
    if (OtherInstalls().isEmpty()) {
        RestoreAssociation(QStringLiteral(".QLR"));
        RestoreAssociation(QStringLiteral(".QLF"));
    }
    DeleteServiceFiles();
    DeleteDesktopEntries();
    forgetInstall(InstallsFile(), Prefix());
}

}  // namespace setuphelpers

// The arguments are ignored and the result is 0 even when a step failed. The hook has no prefix
// set, so Prefix() falls back to the environment or the program's folder.
extern "C" int UninstInitialize(int, int, int)
{
    setuphelpers::UninstHook().Initialize();
    return 0;
}

extern "C" int UninstUnInitialize(int, int, int) { return 0; }
