/*
 * Packs folders into .lzh archives, unpacks them and .zip files, and looks up in Backup.ini and
 * Backup2.ini which files and names belong to the numbered items of an area. An area number leads
 * to a section name and a data folder, and the item lookups build on the former. For a backup job
 * the steps fit together as SubMakeWorkFolder, FncCopyFileList and FncPackAndDeliver, with a
 * WorkFolderCleanup that removes the work folder when its scope ends. Folders are read through the
 * data root's rules, so links, FIFOs and devices are reported instead of being followed. Failure
 * comes back as false, an empty string or a non-zero number, depending on the function.
 */
#include "suiteutil/backup/BackupFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/ini/Profile.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/lzh/ZipArchive.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {
namespace {

// error may be null: a caller that needs only the true or false passes none.
void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

// Files of one folder, or of its tree, by their paths relative to it; "*.lzh" files are left
// out so that an archive never takes itself (or one of a failed earlier run) in. Walked through
// the data root's rule: plain files and real folders only; a link, a FIFO, a device or a file
// that shares its bytes with a name elsewhere (a hard link) is never packed or entered, and the
// family is told of it. A folder's own files come before those of its sub-folders.
QStringList packableFiles(const QString& folder, bool tree)
{
    namespace dr = platform::dataroot;
    const QString base = platform::paths::withSlash(folder);
    QStringList out;
    for (const dr::TreeEntry& e : dr::walkTree(base)) {
        // Folders arrive with a closing slash. Without cutting it, a direct sub-folder "a/" would
        // look like something inside a folder; with it cut, just deeper paths such as "a/b" still
        // hold a slash and are skipped when no tree is wanted.
        const QString bare = e.path.endsWith(u'/') ? e.path.chopped(1) : e.path;
        if (!tree && bare.contains(u'/')) continue;
        if (e.kind == dr::Kind::Other || (e.kind == dr::Kind::File && e.links > 1)) {
            dr::refuse(base + bare);
            continue;
        }
        if (e.kind != dr::Kind::File) continue;
        if (e.path.endsWith(QStringLiteral(".lzh"), Qt::CaseInsensitive)) continue;
        out << e.path;
    }
    // Compares part by part, and at the first difference a file name goes before a folder name.
    // "b.txt" comes before "a/c.txt", because "b.txt" is the last part of its path and "a" is not;
    // "a/1" and "a/2" are then ordered by name.
    std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const QStringList x = a.split(u'/'), y = b.split(u'/');
        for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
            if (x[i] == y[i]) continue;
            const bool xFile = i == x.size() - 1, yFile = i == y.size() - 1;
            if (xFile != yFile) return xFile;
            return x[i] < y[i];
        }
        return x.size() < y.size();
    });
    return out;
}

bool packTo(const QString& folder, const QString& archivePath, bool tree, QString* error)
{
    const QString base = platform::paths::withSlash(folder);
    QList<platform::lzh::Member> members;
    // The path relative to the folder becomes the name in the archive, and the full path is where
    // its bytes are read from.
    for (const QString& rel : packableFiles(base, tree)) members.append({rel, base + rel});
    // With nothing to pack no archive is written, so an empty folder is reported as a failure and
    // not as a successful backup.
    if (members.isEmpty()) {
        setError(error, QStringLiteral("書庫に入れるファイルがありません。"));
        return false;
    }
    return platform::lzh::writeArchive(archivePath, members, error,
                                       platform::lzh::HeaderLevel::Two);
}

bool pack(const QString& folder, const QString& archiveName, bool tree, QString* error)
{
    // The archive lands in the very folder being packed. The file list is taken before writing
    // starts, and packableFiles leaves out an older archive of the same .lzh name.
    return packTo(folder, platform::paths::withSlash(folder) + archiveName, tree, error);
}

// A ZIP member's path as plain relative "/"-separated text; "" when it is absolute, climbs out
// or names a drive.
}  // namespace

// The text doubles as the section name in Backup.ini and Backup2.ini, so changing one here cuts
// the area off from its entries there.
QString SubGetAreaName(int16_t area)
{
    switch (area) {
        case AreaGifts:
            return QStringLiteral("rorov");
        case AreaDaily:
            return QStringLiteral("日課");
        case AreaBelongings:
            return QStringLiteral("持ち物リスト");
        case AreaRecords:
            return QStringLiteral("記録");
        case AreaSafe:
            return QStringLiteral("ziv");
        case AreaRecipes:
            return QStringLiteral("料理");
        case AreaLifePlan:
            return QStringLiteral("ライフプラン");
        case AreaFamily:
            return QStringLiteral("家族登録");
        case AreaAddress:
            return QStringLiteral("住所録");
        case AreaDiary:
            return QStringLiteral("日記");
        case AreaHealth:
            return QStringLiteral("健康");
        case AreaLedger:
            return QStringLiteral("家計簿");
        default:
            return {};
    }
}

// Eight areas share OrbPath, so the folder alone does not tell which area is meant.
// SubMakeWorkFolder appends to the value directly and counts on its closing slash.
QString SubGetAreaFolder(int16_t area)
{
    const UtilityState& s = utility();
    switch (area) {
        case AreaGifts:
        case AreaDaily:
        case AreaBelongings:
        case AreaRecords:
        case AreaSafe:
        case AreaAddress:
        case AreaDiary:
        case AreaHealth:
            return s.OrbPath;
        case AreaRecipes:
            return s.RyoriPath;
        case AreaLifePlan:
            return s.LifePath;
        case AreaFamily:
            return s.ComPath;
        case AreaLedger:
            return s.KakeiPath;
        default:
            return {};
    }
}

// The family area has no case of its own and gets the empty result, just like an unknown number.
QString FncOwnerDeliverable(int16_t area)
{
    switch (area) {
        case AreaGifts:
        case AreaAddress:
            return QStringLiteral("socialbook");
        case AreaDaily:
        case AreaDiary:
        case AreaHealth:
            return QStringLiteral("dailylog");
        case AreaBelongings:
        case AreaRecords:
        case AreaSafe:
            return QStringLiteral("organizer");
        case AreaRecipes:
            return QStringLiteral("recipebook");
        case AreaLifePlan:
            return QStringLiteral("lifeplanner");
        case AreaLedger:
            return QStringLiteral("homeledger");
        default:
            return {};
    }
}

// Drops one empty part at the end and keeps those in between: "a,b," gives a and b, while "a,,b"
// gives three parts. Empty text splits into a single empty part, which is dropped too, so the list
// is empty.
QStringList StringSeparate2(const QString& text)
{
    QStringList out = text.split(u',', Qt::KeepEmptyParts);
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

QString FncBackupIni() { return utility().AppPath + QStringLiteral("Backup.ini"); }
QString FncBackup2Ini() { return utility().AppPath + QStringLiteral("Backup2.ini"); }

// Gathers item n from its numbered keys: LzhFile1, SubMenuName1 and File1 for n = 1. The ini holds
// the two names without a suffix, and ".lzh" is added whatever the lookup gives, so an entry
// without a value yields ".lzh" and not an empty name.
ItemFiles SubGetItemFiles(int16_t area, int n)
{
    const QString section = SubGetAreaName(area);
    const QString ini = FncBackupIni();
    const QString num = QString::number(n);
    ItemFiles item;
    item.archiveName =
        platform::ini::getString(ini, section, QStringLiteral("LzhFile") + num) + ".lzh";
    item.backupName =
        platform::ini::getString(ini, section, QStringLiteral("SubMenuName") + num) + ".lzh";
    item.files =
        StringSeparate2(platform::ini::getString(ini, section, QStringLiteral("File") + num));
    return item;
}

QStringList SubGetItemNames(int16_t area)
{
    const QString section = SubGetAreaName(area);
    // At most 12 names are read even if the ini claims more, and a missing SubMenuNum counts as 0
    // and gives an empty list. Name n stands at position n - 1.
    const int count =
        qMin(12, platform::ini::getInt(FncBackupIni(), section, QStringLiteral("SubMenuNum"), 0));
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << platform::ini::getString(FncBackupIni(), section,
                                          QStringLiteral("SubMenuName") + QString::number(n));
    return names;
}

OldItemInfo SubGetOldItemInfo(int16_t area, int n, int csv)
{
    QString section = SubGetAreaName(area);
    // The CSV variant has a section of its own, the area's name followed by the suffix in
    // full-width letters.
    if (csv == 1) section += QStringLiteral("ＣＳＶ");
    const QString num = QString::number(n);
    OldItemInfo info;
    info.description =
        platform::ini::getString(FncBackup2Ini(), section, QStringLiteral("SubMenuName") + num);
    info.version =
        platform::ini::getString(FncBackup2Ini(), section, QStringLiteral("FileVer") + num);
    info.cvtFlg =
        platform::ini::getString(FncBackup2Ini(), section, QStringLiteral("CvtFlg") + num);
    return info;
}

// Finds the number of the item that an archive name belongs to, counting from 1; 0 means none.
// Tabs 1 and 2 search the menu names in Backup.ini, and tab 3 the archive names in Backup2.ini,
// except for the ledger, which is judged by its name alone.
int16_t FncFileItemNo(int16_t tab, int16_t area, const QString& name, int csv)
{
    if (name.isEmpty()) return 0;
    // A name fits when it equals the key, ignoring case, or begins with it and holds a "("
    // somewhere, so "料理(2)" still belongs to "料理". The first fitting key wins, so the order in the
    // ini matters when one key begins with another.
    const auto stands = [](const QString& candidate, const QString& key) {
        return candidate.compare(key, Qt::CaseInsensitive) == 0 ||
               (candidate.startsWith(key, Qt::CaseInsensitive) && candidate.contains(u'('));
    };
    if (tab == 1 || tab == 2) {
        // Cuts the last four characters, the length of ".lzh", because the menu names in the ini
        // have no suffix.
        const QString base = name.left(name.size() - 4);
        for (int n = 1; n < 1000; ++n) {
            const QString key =
                platform::ini::getString(FncBackupIni(), SubGetAreaName(area),
                                         QStringLiteral("SubMenuName") + QString::number(n));
            // The first number without an entry ends the search, so the items have to be numbered
            // without gaps.
            if (key.isEmpty()) return 0;
            if (stands(base, key)) return int16_t(n);
        }
        return 0;
    }
    if (tab == 3 && area == AreaLedger)
        return name.startsWith(QStringLiteral("家計")) && !name.startsWith(QStringLiteral("家計簿"))
                   ? 1
                   : 0;
    if (tab == 3) {
        // Unlike the branch for tabs 1 and 2, the name is compared here as it is given, with
        // nothing cut from its end.
        QString section = SubGetAreaName(area);
        if (csv == 1) section += QStringLiteral("ＣＳＶ");
        for (int n = 1; n < 1000; ++n) {
            const QString key = platform::ini::getString(
                FncBackup2Ini(), section, QStringLiteral("LzhFile") + QString::number(n));
            if (key.isEmpty()) return 0;
            if (stands(name, key)) return int16_t(n);
        }
    }
    return 0;
}

// Replaces the nine characters that Windows forbids in file names by full-width ones, so "a/b"
// becomes "a／b". The two tables are read in step, so their order and length must agree. The
// replacement comes after toNarrow, so the new characters do not pass through it.
QString FncFileNameSafe(const QString& name)
{
    QString out = platform::text::toNarrow(name);
    static const char16_t from[] = u"\\/:*?\"<>|";
    static const char16_t to[] = u"￥／：＊？＂＜＞｜";
    for (int i = 0; i < 9; ++i) out.replace(QChar(from[i]), QChar(to[i]));
    return out;
}

// Returns a new, empty folder for one job, or an empty string when it could not be made; callers
// must check for that before building paths on it. With the folder "kakeibo/" and ledger code "1"
// the result is like "Tmp/kakeibo/kakeibo1/job123-1/" under the data root.
QString SubMakeWorkFolder(int16_t area, const QString& ledgerCode)
{
    const UtilityState& s = utility();
    QString work = s.DataRoot + QStringLiteral("Tmp/") + SubGetAreaFolder(area);
    if (area == AreaLedger) work += QStringLiteral("kakeibo") + ledgerCode + u'/';
    // Each job works in a folder of its own: no job empties or reads another's, a job of an
    // earlier run that was killed included (its folder goes with the next job's cleanup of
    // Tmp/ or stays apart).
    static std::atomic<int> jobs{0};
    // The process number separates programs running side by side, and the atomic counter separates
    // jobs within one, on several threads too.
    work += QStringLiteral("job%1-%2/").arg(::getpid()).arg(++jobs);
    // A process number can come round again, so a folder left by a killed run may bear this very
    // name and is emptied first.
    basFileControl::DeleteOptions options;
    options.removeFolder = true;
    options.removeSubFolders = true;
    // A link, FIFO or device where the work folder (or a folder on its way) belongs is kept and
    // told: the job neither empties what it leads to nor works in it.
    if (!basFileControl::FncDeleteFolder(work, options)) return {};
    if (!platform::dataroot::makeFolder(work)) return {};
    // Looked at once more after making it: the job goes on only if a real folder stands there and,
    // by the next check, nothing is in it.
    if (platform::dataroot::kindOf(platform::paths::resolve(work)) !=
        platform::dataroot::Kind::Folder)
        return {};
    if (!platform::dataroot::list(platform::paths::resolve(work)).empty()) return {};
    return work;
}

QStringList SubSetAreaFiles(int16_t area, const QString& text)
{
    // The last two characters give the year in the file name: "2026" leads to nikki26.mdb or
    // kakei26.mdb. The address and health files have no year.
    const QString yy = text.right(2);
    switch (area) {
        case AreaAddress:
            return {QStringLiteral("address.mdb")};
        case AreaDiary:
            return {QStringLiteral("nikki") + yy + QStringLiteral(".mdb")};
        case AreaHealth:
            return {QStringLiteral("kenkou.mdb")};
        case AreaLedger:
            return {QStringLiteral("kakeiset.mdb"), QStringLiteral("kakei") + yy + ".mdb"};
        default:
            return {};
    }
}

// Returns 0 when the list was copied, 9 for an empty list, 53 when a listed file is missing, and
// 75 when a folder cannot be made, a source is no plain file or a copy fails. It stops at the
// first failure, and what was copied before that stays in the target.
int32_t FncCopyFileList(const QStringList& files, const QString& source, const QString& target)
{
    if (files.isEmpty()) return 9;
    namespace dr = platform::dataroot;
    const QString src = platform::paths::withSlash(source);
    const QString dst = platform::paths::withSlash(target);
    if (!dr::makeFolder(dst)) return 75;
    for (const QString& entry : files) {
        if (!entry.startsWith(u'\\')) {
            const QString from = platform::paths::resolve(src + entry);
            const dr::Kind kind = dr::kindOf(from);
            if (kind == dr::Kind::Missing) return 53;
            if (kind != dr::Kind::File) {
                dr::refuse(from);
                return 75;
            }
            if (basFileControl::FncFileCopy(from, dst + entry) != 0) return 75;
            continue;
        }
        // An entry with a leading backslash names a folder: "\Sub" becomes "Sub/". The plain files
        // directly in it are copied; folders inside it are passed over without a message.
        const QString sub = entry.mid(1) + u'/';
        if (!dr::makeFolder(dst + sub)) return 75;
        const QString from = platform::paths::resolve(src + sub);
        for (const dr::Item& item : dr::list(from)) {
            // Only plain files are copied; anything else there is kept, and told.
            if (item.kind == dr::Kind::Other) dr::refuse(from + item.name);
            if (item.kind != dr::Kind::File) continue;
            if (basFileControl::FncFileCopy(from + item.name, dst + sub + item.name) != 0)
                return 75;
        }
    }
    return 0;
}

bool FncLzhPack(const QString& folder, const QString& archiveName, QString* error)
{
    return pack(folder, archiveName, false, error);
}

bool FncLzhPackTree(const QString& folder, const QString& archiveName, uint8_t mode, QString* error)
{
    // Mode 0 takes the folder's own files and mode 1 its whole tree. Other values are turned down
    // before the folder is read.
    if (mode > 1) {
        setError(error, QStringLiteral("書庫の作り方が正しくありません。"));
        return false;
    }
    return pack(folder, archiveName, mode == 1, error);
}

bool FncLzhPackInto(const QString& folder, const QString& archivePath, bool tree, QString* error)
{
    return packTo(folder, archivePath, tree, error);
}

// Packs inside the work folder first and copies the finished archive to its destination, so a
// failed packing leaves the destination untouched. Returns 0 for success, 1 when packing failed
// and 2 when the copy failed; the archive in the work folder is left for the cleanup.
int FncPackAndDeliver(const QString& work, const QString& archiveName, const QString& backupPath,
                      bool tree)
{
    const QString archive = platform::paths::withSlash(work) + archiveName;
    if (!FncLzhPackInto(work, archive, tree)) return 1;
    return basFileControl::FncFileCopy(archive, backupPath) == 0 ? 0 : 2;
}

QString FncDefaultBackupFolder()
{
    const QString name = QStringLiteral("lumora6-backup/");
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || docs == QDir::homePath()) docs = QDir::homePath();
    QString folder = platform::paths::withSlash(docs) + name;
    const QString root = platform::paths::withSlash(utility().DataRoot);
    // A backup folder inside the data root, or one that contains it, would mix the copies with the
    // data, so the home folder is used instead. Both paths end in a slash, so "/data/" is not
    // taken for the start of "/data2/".
    if (!root.isEmpty() && (folder.startsWith(root) || root.startsWith(folder)))
        folder = platform::paths::withSlash(QDir::homePath()) + name;
    return folder;
}

WorkFolderCleanup::WorkFolderCleanup(QString folder) : m_folder(std::move(folder)) {}

WorkFolderCleanup::~WorkFolderCleanup()
{
    // SubMakeWorkFolder returns an empty string on failure, and then there is nothing to remove.
    if (m_folder.isEmpty()) return;
    // The folder has to be longer than this prefix as well as begin with it, so Tmp/ itself is
    // never deleted.
    const QString tmp = utility().DataRoot + QStringLiteral("Tmp/");
    const QString folder = platform::paths::withSlash(m_folder);
    // Only a folder under Tmp/, and never the collection of older ledger archives.
    if (!folder.startsWith(tmp) || folder.size() <= tmp.size() ||
        folder.startsWith(tmp + QStringLiteral("KakeiOld/"), Qt::CaseInsensitive))
        return;
    basFileControl::DeleteOptions options;
    options.removeFolder = true;
    options.removeSubFolders = true;
    // Never through a link: one where the work folder stands is kept (and told).
    basFileControl::FncDeleteFolder(folder, options);
    // Parents the job made for it go too when nothing else is in them.
    QString parent = QFileInfo(folder.chopped(1)).path() + u'/';
    // Climbs from "Tmp/kakeibo/kakeibo1/job123-1/" to "kakeibo1/" and then "kakeibo/". It stops at
    // the first parent that cannot be removed, for instance because another job still has a folder
    // in it, and at Tmp/ at the latest.
    while (parent.startsWith(tmp) && parent.size() > tmp.size() &&
           platform::dataroot::removeEmptyFolder(parent))
        parent = QFileInfo(parent.chopped(1)).path() + u'/';
}

bool FncLzhUnpack(const QString& archive, const QString& target, QString* error)
{
    return platform::lzh::extractArchive(archive, platform::paths::withSlash(target), error);
}

bool FncZipUnpack(const QString& archive, const QString& target, QString* error)
{
    return platform::lzh::extractZip(archive, target, error);
}

// Judges by the ending alone and ignores case, so "ADDRESS.MDB" counts; the file is not opened.
bool FncIsDatabaseName(const QString& name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QStringLiteral(".mdb")) || lower.endsWith(QStringLiteral(".dir")) ||
           lower.endsWith(QStringLiteral(".adb"));
}

}  // namespace suiteutil::backup
