#include "dailylog/takeover/basDBCovOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcTakeover, "suite.dailylog.takeover")

namespace dailylog::basDBCovOrb {
namespace {

QStringList& notes()
{
    static QStringList list;
    return list;
}

// What each kind owns in the data folder: its database files and the prefixes of its
// per-person folders.
struct KindItems
{
    QStringList files;
    QStringList folderPrefixes;
    bool pictures = false;
};

KindItems itemsOf(int kind)
{
    switch (kind) {
        case 1:
            return {{QStringLiteral("Calender.mdb")}, {}, false};
        case 2:
            return {{QStringLiteral("Calender.mdb")}, {}, true};
        case 3:
            return {{QStringLiteral("Kinen.mdb")}, {}, false};
        case 4:
            return {{QStringLiteral("SetNikki.mdb")}, {QStringLiteral("Nikk")}, false};
        case 5:
            return {{QStringLiteral("EcoCheck.mdb")}, {}, false};
        case 6:
            return {{QStringLiteral("SetKenko.mdb")}, {QStringLiteral("Kenk")}, false};
        default:
            return {};
    }
}

void closeEverything()
{
    for (int16_t k : {201, 204, 207, 208, 213}) basMDBIoOrb::FncDBClose(k);
    basDBCovNikka::SubCloseAll();
}

// Through the layer: a tree is removed without leaving it, and a link, a FIFO or a device at
// the name (or inside) is kept and told, never followed.
bool removePath(const QString& path)
{
    namespace dr = platform::dataroot;
    switch (dr::kindOf(path)) {
        case dr::Kind::Folder:
            return dr::removeTree(path);
        case dr::Kind::File:
            return dr::removeFile(path);
        case dr::Kind::Missing:
            return true;
        case dr::Kind::Other:
            break;
    }
    dr::refuse(path);
    return false;
}

// Renames done so far, undone in reverse order when a later one fails.
class Moves
{
public:
    // Through the layer: a plain file or a real folder is moved; a link, a FIFO or a device
    // is kept and told, and the move fails.
    bool move(const QString& from, const QString& to)
    {
        if (platform::dataroot::kindOf(from) == platform::dataroot::Kind::Missing) return true;
        if (!platform::dataroot::rename(from, to)) return false;
        m_done.append({from, to});
        return true;
    }
    void undo()
    {
        for (auto it = m_done.rbegin(); it != m_done.rend(); ++it)
            platform::dataroot::rename(it->second, it->first);
        m_done.clear();
    }

private:
    QList<QPair<QString, QString>> m_done;
};

// The user's items of a kind in the data folder (files with their change markers, per-person
// folders), by their names on disk.
QStringList ownedItems(int kind, const QString& folder)
{
    const KindItems items = itemsOf(kind);
    QStringList names;
    for (const QString& file : items.files) {
        for (const QString& path : {folder + file, basMDBIoOrb::markerOf(folder + file)}) {
            const QString found = platform::paths::resolve(path);
            if (platform::dataroot::kindOf(found) != platform::dataroot::Kind::Missing)
                names.append(QFileInfo(found).fileName());
        }
    }
    for (const QString& prefix : items.folderPrefixes)
        for (const QString& sub :
             platform::dataroot::names(folder, platform::dataroot::Kind::Folder))
            if (sub.toUpper().startsWith(prefix.toUpper())) names.append(sub);
    return names;
}

FileCopy& fileCopy()
{
    static FileCopy copy;
    return copy;
}

bool copyFile(const QString& from, const QString& to)
{
    return fileCopy() ? fileCopy()(from, to) : platform::dataroot::copyFile(from, to, false);
}

// Where a fresh picture waits in the picture folder until the swap renames it into place:
// beside its target, so that the rename stays inside one folder.
QString pendingName(const QString& name) { return QStringLiteral(".") + name + ".takeover-new"; }

// Moves the fresh copy of a kind into the data folder, only after the kind succeeded.
// Everything that has to be copied is copied first (the fresh pictures into the picture
// folder, under names of their own); then the user's items are set aside and the fresh ones
// renamed into place, and only when every step worked is the set-aside data removed. On any
// failure every file is put back where it was, so the data folder holds either the old or
// the new data of the kind, never a mix or nothing.
bool swapIn(int kind, const QString& stage, const QString& real, const QString& aside)
{
    // 1. Copies: the fresh pictures go into the picture folder under pending names.
    QStringList pictures;
    QString pictureFolder;
    QStringList pending;
    bool madePictureFolder = false;
    auto dropPending = [&] {
        for (const QString& path : pending) platform::dataroot::removeFile(path);
        pending.clear();
        if (madePictureFolder) platform::dataroot::removeEmptyFolder(pictureFolder);
    };
    if (itemsOf(kind).pictures) {
        const QString from = stage + QStringLiteral("CalBmp/");
        pictures = platform::dataroot::names(from, platform::dataroot::Kind::File);
        pictureFolder = platform::paths::resolve(real + QStringLiteral("CalBmp/"));
        madePictureFolder =
            platform::dataroot::kindOf(pictureFolder) == platform::dataroot::Kind::Missing;
        if (!platform::dataroot::makeFolder(pictureFolder)) {
            madePictureFolder = false;
            return false;
        }
        pictureFolder = platform::paths::withSlash(pictureFolder);
        for (const QString& name : pictures) {
            const QString target = pictureFolder + pendingName(name);
            if (!removePath(target) || !copyFile(from + name, target)) {
                platform::dataroot::removeFile(target);
                dropPending();
                return false;
            }
            pending.append(target);
        }
    }

    // 2. The swap: renames only, each undone in reverse order when a later one fails.
    if (!platform::dataroot::makeFolder(aside)) {
        dropPending();
        return false;
    }
    Moves old;
    Moves fresh;
    auto undo = [&] {
        fresh.undo();
        old.undo();
        dropPending();
        platform::dataroot::removeEmptyFolder(aside + QStringLiteral("CalBmp/"));
        return false;
    };
    for (const QString& name : ownedItems(kind, real))
        if (!old.move(real + name, aside + name)) return undo();
    for (const QString& name : ownedItems(kind, stage))
        if (!fresh.move(stage + name, real + name)) return undo();
    if (!pictures.isEmpty()) {
        // The user's own pictures of other names stay; those the fresh copy brings again
        // are set aside with the rest.
        const QString asidePictures = aside + QStringLiteral("CalBmp/");
        if (!platform::dataroot::makeFolder(asidePictures)) return undo();
        for (const QString& name : pictures) {
            const QString current = platform::paths::resolve(pictureFolder + name);
            if (!old.move(current, asidePictures + QFileInfo(current).fileName())) return undo();
            if (!fresh.move(pictureFolder + pendingName(name), pictureFolder + name)) return undo();
        }
    }
    pending.clear();

    // 3. Done: the new files count as changed, so the next backup takes them, and the data
    // set aside goes.
    for (const QString& file : itemsOf(kind).files) {
        if (platform::dataroot::kindOf(real + file) != platform::dataroot::Kind::File) continue;
        QFile marker;
        if (platform::dataroot::openFile(marker, basMDBIoOrb::markerOf(real + file),
                                         QIODevice::WriteOnly))
            marker.close();
    }
    platform::dataroot::removeTree(aside);
    return true;
}

// Prepares the fresh copy of a kind: the sticker kind works on the current calendar database.
bool prepareStage(int kind, const QString& stage, const QString& real)
{
    // A stage that is a link (to a folder outside the data root) is kept and told, never
    // emptied; the take-over then stops for this kind.
    if (!platform::dataroot::removeTree(stage) || !platform::dataroot::makeFolder(stage))
        return false;
    if (kind == 2) {
        const QString db = platform::paths::resolve(real + QStringLiteral("Calender.mdb"));
        if (platform::dataroot::kindOf(db) == platform::dataroot::Kind::File &&
            !platform::dataroot::copyFile(db, stage + QStringLiteral("Calender.mdb"), false))
            return false;
    }
    return true;
}

bool runKind(int kind, const QString& folder, const QString& flag)
{
    switch (kind) {
        case 1:
            return FncCovCalender(folder);
        case 2:
            return FncCovCalBmp(folder, flag);
        case 3:
            return FncCovKinen(folder);
        case 4:
            return FncCovNikki(folder);
        case 5:
            return FncCovEcoCheck(folder);
        case 6:
            return FncCovKenkou(folder);
        default:
            return true;
    }
}

}  // namespace

const QStringList& lastRunNotes() { return notes(); }

void setFileCopy(FileCopy copy) { fileCopy() = std::move(copy); }

void note(const QString& line)
{
    notes().append(line);
    qCInfo(lcTakeover).noquote() << line;
}

QString oldPictureFolder(const QString& folder)
{
    const QString sub = platform::paths::resolve(folder + QStringLiteral("calbmp/"));
    if (QFileInfo(sub).isDir()) return platform::paths::withSlash(sub);
    return folder;
}

bool kindHasOlderFiles(int kind, const QString& folder)
{
    auto has = [&](const QStringList& bases) {
        for (const QString& b : bases)
            if (platform::paths::fileExists(folder + b + QStringLiteral(".dat"))) return true;
        return false;
    };
    switch (kind) {
        case 1:
            return has({QStringLiteral("cal")});
        case 2:
            return platform::paths::fileExists(oldPictureFolder(folder) +
                                               QStringLiteral("OrbCal.ini"));
        case 3:
            return has({QStringLiteral("kinen")});
        case 4:
            return has({QStringLiteral("nikki")});
        case 5:
            return has(
                {QStringLiteral("ecochk"), QStringLiteral("memoset"), QStringLiteral("memolst")});
        case 6:
            return has({QStringLiteral("health"), QStringLiteral("taion"), QStringLiteral("taijyu"),
                        QStringLiteral("ketuatu"), QStringLiteral("sintyo"),
                        QStringLiteral("taijyu2"), QStringLiteral("nen"), QStringLiteral("reki"),
                        QStringLiteral("sindan")});
        default:
            return false;
    }
}

bool FncCovOldNikka(const QString& folderIn, int16_t version, const QString& unused,
                    const QString& maskIn, const QString& pOverwriteFlg)
{
    Q_UNUSED(unused);
    notes().clear();
    NikkaState& s = nikka();
    const QString trimmed = platform::paths::fromWindows(folderIn.trimmed());
    // The folder comes from another program: nothing is removed unless it names an existing
    // absolute folder that holds older files of a selected kind.
    if (trimmed.isEmpty() || !QDir::isAbsolutePath(trimmed) ||
        !platform::paths::isInside(trimmed, QStringLiteral("/")) ||
        !platform::paths::folderExists(trimmed)) {
        note(QStringLiteral("引継ぎ元のフォルダが正しくありません"));
        return false;
    }
    const QString folder = platform::paths::withSlash(platform::paths::resolve(trimmed));
    s.OldVersion = version;
    const QString mask = maskIn.isEmpty() ? QStringLiteral("111111") : maskIn;
    QList<int> kinds;
    for (int i = 1; i <= 6; ++i) {
        if (mask.mid(i - 1, 1) != QStringLiteral("1")) continue;
        if (!kindHasOlderFiles(i, folder)) {
            note(QStringLiteral("種類%1: 旧データがないため変更しません").arg(i));
            continue;
        }
        kinds.append(i);
    }
    if (kinds.isEmpty()) {
        note(QStringLiteral("引継ぐ旧データがありません"));
        return false;
    }
    const QString real = s.RealDataFolder();
    if (!platform::dataroot::makeFolder(real)) return false;
    const QString stage = s.DataRoot + QStringLiteral("orb-takeover/");
    const QString aside = s.DataRoot + QStringLiteral("orb-takeover-old/");
    // Data set aside by a run that broke off is the user's: nothing goes on until it is dealt
    // with. Looked at through the layer: a link, FIFO or device planted there is refused and
    // named for what it is, never listed through.
    namespace dr = platform::dataroot;
    const dr::Kind asideKind = dr::kindOf(aside);
    if (asideKind == dr::Kind::Other) {
        dr::refuse(aside);
        return false;
    }
    if (asideKind == dr::Kind::Folder && !dr::list(aside).empty()) {
        note(QStringLiteral("前回の引継ぎで退避したデータがあります: ") + aside);
        return false;
    }
    bool ok = true;
    for (int kind : kinds) {
        closeEverything();
        if (!prepareStage(kind, stage, real)) {
            ok = false;
            break;
        }
        s.StageFolder = stage;
        // The fresh copy is written in one transaction: nobody else sees it before it is
        // moved into place, and the files are synced once instead of once per row.
        platform::jet::Error error;
        auto& workspace = platform::jet::Workspace::instance();
        const bool began = workspace.beginTrans(&error);
        bool kindOk = false;
        try {
            kindOk = runKind(kind, folder, pOverwriteFlg);
        } catch (const basDBCovNikka::ConversionError&) {
            note(QStringLiteral("種類%1: 数値でない項目があります").arg(kind));
            kindOk = false;
        }
        closeEverything();
        if (began) {
            if (kindOk) kindOk = workspace.commitTrans(&error);
            if (!kindOk) workspace.rollback(&error);
        }
        s.StageFolder.clear();
        if (!kindOk || !swapIn(kind, stage, real, aside)) {
            note(QStringLiteral("種類%1: 引継ぎに失敗しました").arg(kind));
            ok = false;
            break;
        }
    }
    s.StageFolder.clear();
    platform::dataroot::removeTree(stage);
    // Left only when a kind's data could not be put back: kept for the user, never removed.
    platform::dataroot::removeEmptyFolder(aside);
    return ok;
}

}  // namespace dailylog::basDBCovOrb
