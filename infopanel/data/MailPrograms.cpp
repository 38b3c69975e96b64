/*
 * Finds the installed programs that can handle mailto links, and the command that starts each.
 * list() first collects desktop entries by id, then applies the added, removed and default
 * associations of the mimeapps.list files to the ids that declared the type, and finally turns the
 * remaining ids into programs with distinct names. commandOf() searches that result by name.
 * Nothing is cached, so each call reads the files again.
 */
#include "infopanel/data/MailPrograms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

namespace infopanel::MailPrograms {
namespace {

const QString kMailto = QStringLiteral("x-scheme-handler/mailto");

using Group = QHash<QString, QString>;

// The keys of one group of a desktop entry or mimeapps.list file.
Group readGroup(const QString& file, const QString& wanted)
{
    Group keys;
    QFile f(file);
    // Files of this kind are small; anything far larger is no desktop file.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (1 << 20)) return keys;
    bool inGroup = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // A header for another group switches reading off again, so "[Desktop Action new]"
            // ends "[Desktop Entry]" and its own Name and Exec are not picked up.
            inGroup = line == u'[' + wanted + u']';
            continue;
        }
        if (!inGroup) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        // The first value of a repeated key wins.
        if (!keys.contains(key)) keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

QString unescape(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as it is. Before a
        // character not listed below, the backslash is dropped and the character stays, so two
        // backslashes become one.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        out += n == u's'   ? QChar(u' ')
               : n == u'n' ? QChar(u'\n')
               : n == u't' ? QChar(u'\t')
               : n == u'r' ? QChar(u'\r')
                           : n;
    }
    return out;
}

// The command line with the field codes taken out: the panel starts the program with no file
// or address.
QString withoutFieldCodes(const QString& exec)
{
    QString out;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'%' || i + 1 == exec.size()) {
            out += exec[i];
            continue;
        }
        const QChar code = exec[++i];
        // Only "%%" leaves something behind, a single percent sign; "mailer --to %u" becomes
        // "mailer --to " and simplified() then trims the trailing space.
        if (code == u'%') out += u'%';
    }
    return out.simplified();
}

QString localised(const Group& g, const QString& key)
{
    const QString locale = QLocale().name();  // "ja_JP"
    // With the locale "ja_JP" and the key "Name" this tries "Name[ja_JP]", then "Name[ja]", and
    // falls back to plain "Name" below.
    for (const QString& k :
         {key + u'[' + locale + u']', key + u'[' + locale.section(u'_', 0, 0) + u']'}) {
        if (g.contains(k)) return unescape(g.value(k));
    }
    return unescape(g.value(key));
}

QStringList split(const QString& list)
{
    QStringList out;
    for (const QString& s : list.split(u';', Qt::SkipEmptyParts)) out << s.trimmed();
    return out;
}

// The mimeapps.list files in the order the desktop reads them, most important first.
QStringList mimeappsFiles()
{
    QStringList names;
    // With "ubuntu:GNOME" the names are "ubuntu-mimeapps.list", "gnome-mimeapps.list" and last the
    // plain one, and each folder is searched for all of them before the next folder.
    for (const QString& d :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts))
        names << d + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    QStringList files;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        for (const QString& n : names) files << dir + u'/' + n;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        for (const QString& n : names) files << dir + u'/' + n;
    return files;
}

}  // namespace

QList<Program> list()
{
    // Every desktop entry by its id; an entry of the account's folder hides the system's.
    QHash<QString, Program> handlers;
    QStringList order;
    QSet<QString> seen;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) files << it.next();
        // The directory iterator promises no order, so sorting keeps the resulting list the same
        // from run to run.
        files.sort();
        for (const QString& file : files) {
            // The id is the path below the applications folder with slashes turned to dashes:
            // "kde/mail.desktop" becomes "kde-mail.desktop", the form mimeapps.list uses.
            const QString id = file.mid(dir.size() + 1).replace(u'/', u'-');
            if (seen.contains(id)) continue;
            // Marked before the checks below, so an entry that is hidden or unusable in an earlier
            // folder still masks the one with the same id in a later folder.
            seen.insert(id);
            const Group g = readGroup(file, QStringLiteral("Desktop Entry"));
            if (g.value(QStringLiteral("Type")) != QStringLiteral("Application")) continue;
            if (g.value(QStringLiteral("Hidden")) == QStringLiteral("true")) continue;
            const QString exec = withoutFieldCodes(unescape(g.value(QStringLiteral("Exec"))));
            const QString name = localised(g, QStringLiteral("Name"));
            if (exec.isEmpty() || name.isEmpty()) continue;
            // Applications that do not declare mailto are kept too, because an added association
            // or a default may name them later; only the declaring ones enter the order now.
            handlers.insert(id, {id, name, exec});
            if (split(g.value(QStringLiteral("MimeType"))).contains(kMailto)) order << id;
        }
    }
    // The associations the account and the system added or removed, and the default.
    QStringList defaults;
    QSet<QString> removed;
    for (const QString& file : mimeappsFiles()) {
        defaults << split(readGroup(file, QStringLiteral("Default Applications")).value(kMailto));
        for (const QString& id :
             split(readGroup(file, QStringLiteral("Added Associations")).value(kMailto)))
            if (!order.contains(id)) order << id;
        for (const QString& id :
             split(readGroup(file, QStringLiteral("Removed Associations")).value(kMailto)))
            removed.insert(id);
    }
    // The first default that is actually installed moves to the front, and a removal recorded for
    // it is cancelled; later defaults are ignored. Uninstalled ids are passed over, so a stale
    // default does not block the next.
    for (const QString& id : defaults) {
        if (!handlers.contains(id)) continue;
        order.removeAll(id);
        order.prepend(id);
        removed.remove(id);
        break;
    }
    QList<Program> out;
    QSet<QString> names;
    for (const QString& id : order) {
        if (!handlers.contains(id) || removed.contains(id)) continue;
        const Program& p = handlers.value(id);
        // commandOf() finds a program by its name alone, so a second entry with the same name
        // could not be reached; the one earlier in the order is kept.
        if (names.contains(p.name)) continue;
        names.insert(p.name);
        out << p;
    }
    return out;
}

QString commandOf(const QString& name)
{
    // A name that is no longer in the list, for example after the program was uninstalled, also
    // gives an empty command.
    if (name.isEmpty()) return QString();
    for (const Program& p : list())
        if (p.name == name) return p.exec;
    return QString();
}

}  // namespace infopanel::MailPrograms
