/*
 * Keeps the address book's settings in one ini file and the places of its windows in a table held
 * for the run. ReadProfileSettings fills the shared state that abk() returns, and
 * WriteProfileSettings writes that state back and then flushes the window places through
 * SavePlacements. A place is looked up in the table first and in the profile second, so a window
 * closed and opened again in one run gets its latest place before anything is written. The rest
 * turns paths, font values and help topics into the text that menus, lists and the help viewer
 * need.
 */
#include "addressbook/app/AddressbookStart.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>
#include <vector>

#include "addressbook/data/AddressbookState.h"
#include "common/text/basApiOld.h"
#include "common/text/basRegist.h"
#include "platform/ini/Profile.h"
#include "platform/ui/WindowPlace.h"

namespace addressbook {

QString ProfilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/lumora6/");
    // Qt's mkpath also succeeds when the folder is already there, so each caller can ask for the
    // path without checking; a first start gets its folder here, before the first write.
    QDir().mkpath(folder);
    return folder + QStringLiteral("lane65.ini");
}

namespace {
const QString kSection = QStringLiteral("DIZUDI");
const QString kRecentSection = QStringLiteral("ADDRESSBOOK Recent Files");
}  // namespace

void ReadProfileSettings()
{
    using namespace platform::ini;
    // The file is read once for all its entries.
    const ReadBatch batch;
    AddressbookState& s = abk();
    const QString f = ProfilePath();
    s.confirmDelete = getInt(f, kSection, QStringLiteral("DelMessage"), 1);
    s.confirmOverwrite = getInt(f, kSection, QStringLiteral("OverWriteMessage"), 1);
    s.loadBook = getInt(f, kSection, QStringLiteral("LoadBook"), 0);
    s.phoneFile = getString(f, kSection, QStringLiteral("PhoneFile"), {}, 1024);
    s.masterFile = getString(f, kSection, QStringLiteral("MasterFile"), {}, 1024);
    s.labelX = getInt(f, kSection, QStringLiteral("labelX"), 0);
    s.labelY = getInt(f, kSection, QStringLiteral("labelY"), 0);
    s.printFont = getString(f, kSection, QStringLiteral("PrintFont"));
    s.printFontSize = getInt(f, kSection, QStringLiteral("PrintFontSize"), 0);
    s.orbwideAddress = getInt(f, kSection, QStringLiteral("OrbwideAddress"), 0);
    // The state outlives one read, so the list is emptied first; reading twice would otherwise
    // append the same files again.
    s.recentFiles.clear();
    for (int i = 1; i <= 4; ++i) {
        const QString path =
            getString(f, kRecentSection, QStringLiteral("File%1").arg(i), {}, 1024);
        // Empty entries are skipped, which closes gaps: with File1 and File3 filled the list holds
        // two paths, and the next write stores them as File1 and File2.
        if (!path.isEmpty()) s.recentFiles << path;
    }
}

void WriteProfileSettings()
{
    using namespace platform::ini;
    const AddressbookState& s = abk();
    const QString f = ProfilePath();
    auto num = [](int v) { return QString::number(v); };
    writeString(f, kSection, QStringLiteral("DelMessage"), num(s.confirmDelete));
    writeString(f, kSection, QStringLiteral("OverWriteMessage"), num(s.confirmOverwrite));
    writeString(f, kSection, QStringLiteral("LoadBook"), num(s.loadBook));
    writeString(f, kSection, QStringLiteral("labelX"), num(s.labelX));
    writeString(f, kSection, QStringLiteral("labelY"), num(s.labelY));
    writeString(f, kSection, QStringLiteral("PhoneFile"), s.phoneFile);
    writeString(f, kSection, QStringLiteral("MasterFile"), s.masterFile);
    writeString(f, kSection, QStringLiteral("PrintFont"), s.printFont);
    writeString(f, kSection, QStringLiteral("PrintFontSize"), num(s.printFontSize));
    writeString(f, kSection, QStringLiteral("OrbwideAddress"), num(s.orbwideAddress));
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("File%1").arg(i + 1);
        // Keys past the end of the list are deleted, not left alone. With two recent files, File3
        // and File4 go, or paths from a longer list would come back at the next read.
        if (i < s.recentFiles.size())
            writeString(f, kRecentSection, key, s.recentFiles[i]);
        else
            deleteKey(f, kRecentSection, key);
    }
    SavePlacements();
}

void WriteHandedOverFile(const QString& path)
{
    platform::ini::writeString(ProfilePath(), QStringLiteral("ORBWIDE"), QStringLiteral("File"),
                               path);
}

QString ReadHandedOverFile()
{
    return platform::ini::getString(ProfilePath(), QStringLiteral("ORBWIDE"),
                                    QStringLiteral("File"), {}, 4096);
}

void AddRecentFile(const QString& path)
{
    QStringList& list = abk().recentFiles;
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a file that is already listed to the front instead of
    // listing it twice. The absolute path makes a relative and a full spelling of one file compare
    // equal; the comparison respects case.
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > 4) list.removeLast();
}

QString RecentFileMenuText(int index, const QString& path)
{
    QString shown = path;
    if (shown.size() > 30) {
        // The file name stays whole; the folders before it give way.
        const QString name = QFileInfo(path).fileName();
        // The 4 is the length of ".../". A name of 10 characters leaves 30 - 10 - 4 = 16 for the
        // folders, 30 in all. From 26 characters on there is no room for folders, and the last 30
        // characters of the name are shown alone.
        const int room = 30 - int(name.size()) - 4;
        shown = room > 0 ? path.left(room) + QStringLiteral(".../") + name : name.right(30);
    }
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

namespace {

struct PlacementEntry
{
    int kind, number;
    Placement placement;
    bool changed;
};

struct PlacementTable
{
    // Searched from front to back, with one entry for each pair of kind and number. An entry's
    // changed flag picks what SavePlacements writes, while dirty tells whether it has to write at
    // all.
    std::vector<PlacementEntry> entries;
    bool dirty = false;
};

PlacementTable& placements()
{
    static PlacementTable table;
    return table;
}

QString placementKey(int kind, int number)
{
    return QStringLiteral("WS%1_%2").arg(kind).arg(number);
}

}  // namespace

void RememberPlacement(int kind, int number, const QWidget* window)
{
    if (!window) return;
    // The whole window, its frame included: the rectangle RestorePlacement puts the frame at.
    Placement p;
    p.rect = platform::ui::normalFrameGeometry(window);
    p.maximised = window->isMaximized();
    PlacementTable& t = placements();
    for (PlacementEntry& e : t.entries) {
        if (e.kind != kind || e.number != number) continue;
        // An unchanged place returns before the flags are touched, so opening and closing a window
        // without moving it causes no write.
        if (e.placement.rect == p.rect && e.placement.maximised == p.maximised) return;
        e.placement = p;
        e.changed = true;
        t.dirty = true;
        return;
    }
    t.entries.push_back({kind, number, p, true});
    t.dirty = true;
}

int GetPlacement(int kind, int number, Placement* placement)
{
    PlacementTable& t = placements();
    for (const PlacementEntry& e : t.entries) {
        if (e.kind != kind || e.number != number) continue;
        *placement = e.placement;
        return 0;
    }
    const QStringList f =
        platform::ini::getString(ProfilePath(), QStringLiteral("WINSZ"), placementKey(kind, number))
            .split(QLatin1Char(','));
    // A missing or empty value splits into one field, so this also covers a window that has no
    // place in the profile yet.
    if (f.size() < 4) return -1;
    const int left = f[0].trimmed().toInt(), top = f[1].trimmed().toInt();
    const int right = f[2].trimmed().toInt(), bottom = f[3].trimmed().toInt();
    Placement p;
    // Right and bottom are exclusive, hence a size made from differences: "10,20,810,527" gives
    // 800 by 507. QRect built from two corner points would count both edges and come out one
    // larger each way.
    p.rect = QRect(QPoint(left, top), QSize(right - left, bottom - top));
    // The fifth field may be absent; a value of four fields reads as not maximised.
    p.maximised = f.size() > 4 && f[4].trimmed().toInt() != 0;
    t.entries.push_back({kind, number, p, true});
    *placement = p;
    return 0;
}

int RestorePlacement(int kind, int number, QWidget* window)
{
    Placement p;
    if (!window || GetPlacement(kind, number, &p) != 0) return -1;
    // A stored size that cannot be a window leaves the window as it is.
    if (p.rect.width() <= 0 || p.rect.height() <= 0) return -1;
    platform::ui::placeFrameAt(window, p.rect);
    // The normal rectangle is set before the maximised state, so it is there to return to when the
    // user restores the window. Or-ing the flag in keeps the window's other state bits.
    if (p.maximised) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return 0;
}

int SavePlacements()
{
    PlacementTable& t = placements();
    if (!t.dirty) return 0;
    for (PlacementEntry& e : t.entries) {
        if (!e.changed) continue;
        // Right and bottom are written as left + width and top + height. QRect::right() is one
        // less than that, and using it would shrink the window by a pixel with each save and
        // restore.
        const QRect& r = e.placement.rect;
        platform::ini::writeString(ProfilePath(), QStringLiteral("WINSZ"),
                                   placementKey(e.kind, e.number),
                                   QStringLiteral("%1,%2,%3,%4,%5")
                                       .arg(r.left())
                                       .arg(r.top())
                                       .arg(r.left() + r.width())
                                       .arg(r.top() + r.height())
                                       .arg(e.placement.maximised ? 1 : 0));
    }
    t.dirty = false;
    return 0;
}

void ResetPlacements() { placements() = PlacementTable(); }

void GetFontSetting(int number, QString* face, int* size)
{
    const QString v = platform::ini::getString(ProfilePath(), QStringLiteral("ETC"),
                                               QStringLiteral("FONT%1").arg(number),
                                               QStringLiteral("16;ＭＳ 明朝"));
    // "16;face" gives size 16 and the text after the semicolon. Without a semicolon the whole
    // value is taken as the size and the face is empty; text that is no number converts to 0 and
    // so falls back to size 8.
    const int semi = int(v.indexOf(QLatin1Char(';')));
    const int n = (semi < 0 ? v : v.left(semi)).trimmed().toInt();
    *size = n < 4 || n > 100 ? 8 : n;
    *face = semi < 0 ? QString() : v.mid(semi + 1);
}

QString HelpTopicPath(int context)
{
    return common::basRegist::FncGetPath() +
           (context > 0 ? QStringLiteral("help/addressbook-%1.html").arg(context)
                        : QStringLiteral("help/addressbook.html"));
}

void ShowHelp(QWidget* parent, int context)
{
    common::basApiOld::SubShowHelpFirst(parent, {HelpTopicPath(context)});
}

void AddHelp(QDialog* dialog, QDialogButtonBox* buttons, int context)
{
    QPushButton* help = buttons->addButton(QStringLiteral("ヘルプ"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    // Push buttons in a QDialog are auto-default, so Enter could press this one and open the help;
    // switching that off leaves Enter to the dialog's own buttons.
    help->setAutoDefault(false);
    QObject::connect(help, &QPushButton::clicked, dialog,
                     [dialog, context] { ShowHelp(dialog, context); });
    // The dialog is the shortcut's parent and the context of both connections, so they end with it
    // and no lambda can run with a deleted dialog.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    QObject::connect(f1, &QShortcut::activated, dialog,
                     [dialog, context] { ShowHelp(dialog, context); });
}

}  // namespace addressbook
