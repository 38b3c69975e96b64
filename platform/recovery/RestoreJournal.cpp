#include "platform/recovery/RestoreJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/JournalFiles.h"
#include "platform/recovery/RecoveryRecord.h"

Q_LOGGING_CATEGORY(lcRestoreJournal, "suite.platform.recovery.restore")

namespace platform::recovery::restore {
namespace {

namespace rec = platform::recovery;
using platform::dataroot::renameDurable;
using platform::dataroot::step;

const QString& kNew = kNewSuffix;
const QString& kOld = kOldSuffix;

const std::vector<rec::Shape>& restoreShapes()
{
    // "file" names a file of the item, the identity of its staged copy as the job wrote it and
    // the identity of the file it replaces ("-" for an added one): recovery moves or removes a
    // file only when it is still that very file.
    static const std::vector<rec::Shape> shapes = {{QStringLiteral("item"), 2},
                                                   {QStringLiteral("state"), 1},
                                                   {QStringLiteral("file"), 3},
                                                   {QStringLiteral("added"), 1}};
    return shapes;
}

using rec::journal::isFile;
using rec::journal::isMissing;
using rec::journal::removeFile;
using rec::journal::removeJournal;

bool writeJournal(const QString& path, const rec::Record& record)
{
    QString why;
    if (rec::journal::writeJournal(path, record, &why)) return true;
    qCWarning(lcRestoreJournal) << "cannot write" << path << why;
    return false;
}

struct RestorePlan
{
    Item item;
    QStringList files;
    QSet<QString> added;
    QHash<QString, QString> newId, oldId;  // name -> identity ("-": none)
};

QString identity(const QString& path) { return platform::dataroot::identityOf(path); }

// The staged copy, the set-aside old file, or the live file: the one the job recorded.
bool isNew(const QString& folder, const QString& name, const RestorePlan& plan)
{
    return identity(folder + name + kNew) == plan.newId.value(name);
}
bool isOld(const QString& folder, const QString& name, const RestorePlan& plan)
{
    return identity(folder + name + kOld) == plan.oldId.value(name);
}
bool liveIsOld(const QString& folder, const QString& name, const RestorePlan& plan)
{
    return identity(folder + name) == plan.oldId.value(name);
}
bool liveIsNew(const QString& folder, const QString& name, const RestorePlan& plan)
{
    return identity(folder + name) == plan.newId.value(name);
}

// A file by a name of the record that the job did not write, or a record whose files are
// none of the job's: nothing is moved.
bool foreignFiles(const QString& folder, const RestorePlan& plan, bool forward, QString* which)
{
    for (const QString& name : plan.files) {
        // Every file stands where the job left it: going forward, its staged copy or the copy
        // already in place; going back, the old file (aside or in place) or, for an added one,
        // nothing or the job's copy.
        const bool known = forward
                               ? (isFile(folder, name + kNew) && isNew(folder, name, plan)) ||
                                     liveIsNew(folder, name, plan)
                               : (isFile(folder, name + kOld) && isOld(folder, name, plan)) ||
                                     liveIsOld(folder, name, plan) ||
                                     (plan.added.contains(name) &&
                                      (isMissing(folder, name) || liveIsNew(folder, name, plan)));
        if (!known) {
            *which = name;
            return true;
        }
        const bool newBad = isFile(folder, name + kNew) && !isNew(folder, name, plan);
        const bool oldBad = isFile(folder, name + kOld) && !isOld(folder, name, plan);
        if (newBad || oldBad) {
            *which = name + (newBad ? kNew : kOld);
            return true;
        }
        // An added file is taken out only when it is the copy the job put there.
        if (plan.added.contains(name) && isFile(folder, name) && !isFile(folder, name + kNew) &&
            !liveIsNew(folder, name, plan)) {
            *which = name;
            return true;
        }
    }
    return false;
}

// Forward: every staged copy goes into place (the old file aside first), then the old ones go.
bool runForward(const QString& folder, const RestorePlan& plan)
{
    bool ok = true;
    for (const QString& name : plan.files) {
        if (!isFile(folder, name + kNew)) continue;  // already in place
        if (isFile(folder, name) && isMissing(folder, name + kOld)) {
            if (!liveIsOld(folder, name, plan)) return false;  // not the file the job found
            ok = renameDurable(folder + name, folder + name + kOld) && ok;
        }
        if (rec::kindOf(folder, name) == rec::Kind::Other) return false;
        ok = renameDurable(folder + name + kNew, folder + name) && ok;
    }
    for (const QString& name : plan.files) {
        if (isFile(folder, name + kOld)) ok = removeFile(folder + name + kOld) && ok;
    }
    return ok;
}

// Back: every old file returns to its place, added files and staged copies go.
bool runBack(const QString& folder, const RestorePlan& plan)
{
    bool ok = true;
    for (const QString& name : plan.files) {
        if (isFile(folder, name + kOld)) {
            if (rec::kindOf(folder, name) == rec::Kind::Other) return false;
            ok = renameDurable(folder + name + kOld, folder + name) && ok;
        } else if (plan.added.contains(name) && isFile(folder, name) &&
                   liveIsNew(folder, name, plan)) {
            ok = removeFile(folder + name) && ok;
        }
        if (isFile(folder, name + kNew)) ok = removeFile(folder + name + kNew) && ok;
    }
    return ok;
}

rec::Record restoreRecord(const QString& state, const RestorePlan& plan)
{
    rec::Record r{{QStringLiteral("item"), {QString::number(plan.item.area), plan.item.code}},
                  {QStringLiteral("state"), {state}}};
    for (const QString& name : plan.files)
        r.push_back({QStringLiteral("file"),
                     {name, plan.newId.value(name), plan.oldId.value(name, QStringLiteral("-"))}});
    for (const QString& name : plan.files)
        if (plan.added.contains(name)) r.push_back({QStringLiteral("added"), {name}});
    return r;
}

// Staged copies and set-aside files that no journal names: a kill during the staging, before
// the journal was written (the item is still wholly old), or an earlier version's leftovers.
bool removeOrphans(const QString& folder)
{
    bool ok = removeWriterLeftovers(folder, {kRestoreJournal});
    const QStringList entries = platform::dataroot::names(folder, platform::dataroot::Kind::File);
    for (const QString& entry : entries) {
        if (entry.endsWith(kNew) && isFile(folder, entry)) {
            ok = removeFile(folder + entry) && ok;
        } else if (entry.endsWith(kOld) && isFile(folder, entry)) {
            const QString base = entry.chopped(kOld.size());
            ok = (isMissing(folder, base) ? renameDurable(folder + entry, folder + base)
                                          : removeFile(folder + entry)) &&
                 ok;
        }
    }
    return ok;
}

// A whole number as the utility writes it (no sign, no leading zero), at most nine digits.
bool isNumber(const QString& code, bool zero)
{
    if (code.isEmpty() || code.size() > 9) return false;
    if (!std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return code == QStringLiteral("0") ? zero : !code.startsWith(u'0');
}

// The real folder at rel below the root, each level matched as it is spelled or else whatever
// its letter case (the suite finds "kakeibo1/" as "Kakeibo1/"); "" when there is none.
QString findBelowRoot(const QString& root, const QString& rel)
{
    QString at = root;
    for (const QString& level : rel.split(u'/', Qt::SkipEmptyParts)) {
        const QStringList subs = platform::dataroot::names(at, platform::dataroot::Kind::Folder);
        QString found = subs.contains(level) ? level : QString();
        for (const QString& sub : subs) {
            if (!found.isEmpty()) break;
            if (sub.compare(level, Qt::CaseInsensitive) == 0) found = sub;
        }
        if (found.isEmpty()) return {};
        at += found + u'/';
    }
    return at;
}

bool sameFolder(const QString& a, const QString& b)
{
    struct stat sa
    {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && S_ISDIR(sa.st_mode) &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The item whose restore serves folder, found from the folder alone: one of the fixed folders
// of the areas 0-7, or a ledger's, an address book's, a diary's or a health record's own folder
// (its code read from the folder's name). What a journal of the previous version, which named
// no item, is checked against.
bool itemOfFolder(const QString& folder, const DataFolders& folders, Item* item)
{
    for (const int area : {0, 5, 6, 7}) {
        if (serves({area, QStringLiteral("0")}, folder, folders)) {
            *item = {area, QStringLiteral("0")};
            return true;
        }
    }
    QString name = folder;
    while (name.endsWith(u'/')) name.chop(1);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    const struct
    {
        int area;
        QString head;
    } owned[] = {{11, QStringLiteral("Address")},
                 {12, QStringLiteral("Nikk")},
                 {13, QStringLiteral("Kenk")},
                 {14, QStringLiteral("kakeibo")}};
    for (const auto& o : owned) {
        if (!name.startsWith(o.head, Qt::CaseInsensitive)) continue;
        const Item found{o.area, name.mid(o.head.size())};
        if (serves(found, folder, folders)) {
            *item = found;
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList foldersOf(const Item& item, const DataFolders& f)
{
    const QString& code = item.code;
    const auto diaryCode = [&code] {
        // The flag digit (1 family member, 0 other person), then the code in three digits or
        // more.
        return code.size() >= 4 && code.size() <= 10 && (code[0] == u'0' || code[0] == u'1') &&
               std::all_of(code.begin(), code.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    switch (item.area) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return isNumber(code, true) ? QStringList{f.orb} : QStringList{};
        case 5:
            return isNumber(code, true) ? QStringList{f.ryori} : QStringList{};
        case 6:
            return isNumber(code, true) ? QStringList{f.life} : QStringList{};
        case 7:
            return isNumber(code, true) ? QStringList{f.com} : QStringList{};
        case 11:
            return isNumber(code, false)
                       ? QStringList{f.orb + QStringLiteral("Address") + code + u'/'}
                       : QStringList{};
        case 12:
            return diaryCode() ? QStringList{f.orb + QStringLiteral("Nikk") + code + u'/'}
                               : QStringList{};
        case 13:
            return diaryCode() ? QStringList{f.orb + QStringLiteral("Kenk") + code + u'/'}
                               : QStringList{};
        case 14:
            return isNumber(code, false)
                       ? QStringList{f.kakei + QStringLiteral("kakeibo") + code + u'/'}
                       : QStringList{};
        default:
            return {};
    }
}

bool serves(const Item& item, const QString& folderIn, const DataFolders& folders)
{
    const QString root = platform::dataroot::root();
    const QString folder = platform::paths::withSlash(folderIn);
    // Below the root and reached without a link at any level: a folder a link leads to, inside
    // the data root or out of it, is no folder of any item.
    if (root.isEmpty() || !platform::dataroot::isBelowRoot(folder) ||
        platform::dataroot::kindOf(folder) != platform::dataroot::Kind::Folder)
        return false;
    for (const QString& rel : foldersOf(item, folders)) {
        const QString place = findBelowRoot(root, rel);
        if (!place.isEmpty() && sameFolder(place, folder)) return true;
    }
    return false;
}

bool removeWriterLeftovers(const QString& folder, const QStringList& journals)
{
    bool ok = true;
    for (const QString& entry : platform::dataroot::names(folder, platform::dataroot::Kind::File)) {
        for (const QString& journal : journals) {
            const QString head = journal + QStringLiteral(".new-");
            if (!entry.startsWith(head) || entry.size() != head.size() + 6) continue;
            const QString tail = entry.mid(head.size());
            const bool pattern = std::all_of(tail.begin(), tail.end(), [](QChar c) {
                return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9');
            });
            if (pattern) ok = platform::dataroot::removeFile(folder + entry) && ok;
        }
    }
    return ok;
}

namespace {

void refuse(const QString& path, const QString& why)
{
    rec::noteRefused(path, why);
    qCWarning(lcRestoreJournal) << "journal left as found:" << path << why;
}

// A journal of the previous version's form (no item named) in a folder that no item's restore
// serves: nothing of this version can tell what it was for, so it is left, with the files, for
// the family, who are told what to look at.
void refuseEarlier(const QString& journal)
{
    qCWarning(lcRestoreJournal) << "journal of the previous version left as found:" << journal;
    rec::noteAct(
        QStringLiteral(
            "フォルダ「%1」に、以前の版のユーティリティが書いた復元の記録"
            "「%2」があります。このフォルダはどのデータの復元先でもないため、"
            "記録にもファイルにも手を付けず、そのまま残しました。"
            "このフォルダに名前が「%3」「%4」で終わるファイルがあれば、"
            "中身をご家族で確かめてから、それらのファイルと記録を消してください。"
            "データが足りないときは、ユーティリティでバックアップから復元し直してください。")
            .arg(QDir::toNativeSeparators(QFileInfo(journal).path() + u'/'), kRestoreJournal, kNew,
                 kOld));
}

}  // namespace

bool replaceInFolder(const QStringList& sources, const QString& folderIn, const QStringList& names,
                     const Item& item, const DataFolders& folders, QString* error)
{
    const QString folder = platform::paths::withSlash(folderIn);
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (!rec::isRealFolder(folder)) return fail(QStringLiteral("フォルダがありません: ") + folder);
    // The journal will be honoured only in the item's own folder: a restore never writes one
    // anywhere else.
    if (!serves(item, folder, folders))
        return fail(QStringLiteral("ファイルを置き換えられません: ") + folder);
    if (sources.size() != names.size() ||
        QSet<QString>(names.begin(), names.end()).size() != names.size())
        return fail(QStringLiteral("ファイルを置き換えられません: ") + folder);
    for (const QString& name : names) {
        if (!rec::isPlainName(name))
            return fail(QStringLiteral("ファイルを置き換えられません: ") + folder + name);
        for (const QString& n : {name, name + kNew, name + kOld}) {
            // A link, FIFO, device, folder or a file with another name elsewhere where the
            // item's file (or the job's own copy of it) belongs: kept as it is, and told.
            if (rec::kindOf(folder, n) == rec::Kind::Other) {
                platform::dataroot::refuse(folder + n);
                return fail(QStringLiteral("ファイルを置き換えられません: ") + folder + n);
            }
        }
    }
    // An earlier restore of this folder that a kill interrupted is finished first.
    if (!finishRestore(folder, folders))
        return fail(kUnfinishedEarlier +
                    QStringLiteral("（フォルダ「%1」）").arg(QDir::toNativeSeparators(folder)));

    RestorePlan plan;
    plan.item = item;
    plan.files = names;
    for (const QString& name : plan.files) {
        if (isMissing(folder, name)) plan.added.insert(name);
        plan.oldId.insert(name,
                          isMissing(folder, name) ? QStringLiteral("-") : identity(folder + name));
    }
    const auto dropStaged = [&] {
        for (const QString& name : plan.files)
            if (isFile(folder, name + kNew)) platform::dataroot::removeFile(folder + name + kNew);
    };
    for (int i = 0; i < plan.files.size(); ++i) {
        const QString& name = plan.files.at(i);
        const QString staged = folder + name + kNew;
        platform::dataroot::removeFile(staged);
        if (!platform::dataroot::copyDurable(sources.at(i), staged)) {
            dropStaged();
            return fail(QStringLiteral("ファイルをコピーできません: ") + folder + name);
        }
        rec::giveRightsOf(staged, folder + name);
        plan.newId.insert(name, identity(staged));
    }
    const QString journal = folder + kRestoreJournal;
    if (!platform::recovery::syncFolder(folder) ||
        !writeJournal(journal, restoreRecord(QStringLiteral("forward"), plan))) {
        dropStaged();
        return fail(QStringLiteral("ファイルを置き換えられません: ") + folder);
    }
    // Each old file aside, the new one in its place.
    bool ok = true;
    for (const QString& name : plan.files) {
        if (!ok) break;
        if (isFile(folder, name)) ok = renameDurable(folder + name, folder + name + kOld);
        ok = ok && renameDurable(folder + name + kNew, folder + name);
    }
    if (!ok) {
        // Undone as the journal says, so that a kill during the undo is finished next start.
        if (writeJournal(journal, restoreRecord(QStringLiteral("back"), plan)) &&
            runBack(folder, plan))
            removeJournal(folder, kRestoreJournal);
        return fail(QStringLiteral("ファイルを置き換えられません: ") + folder);
    }
    for (const QString& name : plan.files)
        if (isFile(folder, name + kOld)) removeFile(folder + name + kOld);
    platform::recovery::syncFolder(folder);
    removeJournal(folder, kRestoreJournal);
    return true;
}

bool finishRestore(const QString& folderIn, const DataFolders& folders)
{
    const QString folder = platform::paths::withSlash(folderIn);
    if (!rec::isRealFolder(folder)) {
        // A link (or anything else) where the folder belongs is never looked through.
        if (platform::dataroot::kindOf(folder) == platform::dataroot::Kind::Missing) return true;
        platform::dataroot::refuse(folder);
        return false;
    }
    const QString journal = folder + kRestoreJournal;
    const rec::ReadResult read = rec::read(journal, restoreShapes());
    if (read.status == rec::Status::Missing) return removeOrphans(folder);
    if (!read.ok()) {
        refuse(journal, read.why);
        return false;
    }
    QString state;
    RestorePlan plan;
    int items = 0;
    for (const rec::Entry& e : read.record) {
        if (e.kind == QStringLiteral("item")) {
            ++items;
            bool number = false;
            plan.item.area = e.names.value(0).toInt(&number);
            if (!number) plan.item.area = -1;
            plan.item.code = e.names.value(1);
        }
        if (e.kind == QStringLiteral("state")) state = e.names.value(0);
        if (e.kind == QStringLiteral("file")) {
            plan.files << e.names.value(0);
            plan.newId.insert(e.names.value(0), e.names.value(1));
            plan.oldId.insert(e.names.value(0), e.names.value(2));
        }
        if (e.kind == QStringLiteral("added")) plan.added.insert(e.names.value(0));
    }
    // The previous version wrote its journals without the item line; it restored only into
    // the items' folders, and its journals name plain files of their own folder. Such a
    // journal is honoured as one of the item whose folder it lies in, and only there: the
    // same checks of every file's identity follow. Anywhere else it is left for the family.
    if (items == 0) {
        if (!itemOfFolder(folder, folders, &plan.item)) {
            refuseEarlier(journal);
            return false;
        }
        items = 1;
        qCInfo(lcRestoreJournal) << "a journal of the previous version, taken as item"
                                 << plan.item.area << plan.item.code << "of" << folder;
    }
    // Honoured only in a folder its item serves, as that item's code gives them: a journal of
    // another item's folder, or of a folder a link leads to, moves nothing.
    if (items != 1 || !serves(plan.item, folder, folders)) {
        refuse(journal, items != 1 ? QStringLiteral("no single item named")
                                   : QStringLiteral("a folder the item named does not serve"));
        return false;
    }
    // Names of our own suffixes would let the journal move its own copies about.
    for (const QString& name : plan.files) {
        if (name.endsWith(kNew) || name.endsWith(kOld) || name == kRestoreJournal) {
            refuse(journal, QStringLiteral("a name of the job's own"));
            return false;
        }
        // A link or a folder by any of the names is never moved or removed.
        for (const QString& n : {name, name + kNew, name + kOld}) {
            if (rec::kindOf(folder, n) == rec::Kind::Other) {
                refuse(journal, QStringLiteral("not a plain file: ") + n);
                return false;
            }
        }
    }
    for (const QString& name : plan.added) {
        if (!plan.files.contains(name) || plan.oldId.value(name) != QStringLiteral("-")) {
            refuse(journal, QStringLiteral("an added file the job did not stage: ") + name);
            return false;
        }
    }
    QString which;
    if (foreignFiles(folder, plan, state == QStringLiteral("forward"), &which)) {
        refuse(journal, QStringLiteral("a file the job did not write: ") + which);
        return false;
    }
    bool ok = false;
    if (state == QStringLiteral("forward")) {
        ok = runForward(folder, plan);
    } else if (state == QStringLiteral("back")) {
        ok = runBack(folder, plan);
    } else {
        refuse(journal, QStringLiteral("unknown state"));
        return false;
    }
    qCInfo(lcRestoreJournal) << "interrupted restore finished" << state << folder << ok;
    const QString item = QDir::toNativeSeparators(folder) + QStringLiteral("（") +
                         plan.files.join(QStringLiteral("、")) + QStringLiteral("）");
    rec::noteAct(
        !ok ? QStringLiteral("前回中断した復元を済ませられませんでした: %1。"
                             "ユーティリティをもう一度起動してください。")
                  .arg(item)
        : state == QStringLiteral("forward")
            ? QStringLiteral("前回中断した復元を最後まで済ませました: %1").arg(item)
            : QStringLiteral("前回中断した復元を取り消し、元のファイルに戻しました: %1").arg(item));
    return ok && removeJournal(folder, kRestoreJournal) && removeOrphans(folder);
}

namespace {

struct LockState
{
    QMutex mutex;
    int depth = 0;
    int fd = -1;
};

LockState& lockState()
{
    static LockState s;
    return s;
}

}  // namespace

RestoreLock::RestoreLock(int waitMs)
{
    LockState& s = lockState();
    QMutexLocker lock(&s.mutex);
    if (s.depth > 0) {
        ++s.depth;
        m_held = true;
        return;
    }
    const QString root = platform::dataroot::root();
    if (root.isEmpty()) return;
    // Read-only: the lock's file is never written, so one with another name elsewhere does no
    // harm; a link, a FIFO or a device by its name is refused (and noted) without blocking.
    const int fd = platform::dataroot::openFile(root + kRestoreLock, O_RDONLY | O_CREAT);
    if (fd < 0) return;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return;
        }
        if (errno == EWOULDBLOCK && waited.elapsed() >= waitMs) {
            ::close(fd);
            m_busy = true;
            return;
        }
        QThread::msleep(20);
    }
    s.fd = fd;
    s.depth = 1;
    m_held = true;
}

RestoreLock::~RestoreLock()
{
    if (!m_held) return;
    LockState& s = lockState();
    QMutexLocker lock(&s.mutex);
    if (--s.depth > 0) return;
    ::close(s.fd);  // lets the lock go
    s.fd = -1;
}

QString lockBusyMessage()
{
    return QStringLiteral(
        "ユーティリティがデータを復元しています。途中の復元には手を付けずに"
        "おきました。ユーティリティの復元が終わってから、もう一度起動してください。");
}

bool finishAtStart(const QStringList& places, const DataFolders& folders)
{
    std::optional<RestoreLock> lock;
    for (const QString& place : places) {
        if (!hasUnfinished(place)) continue;
        // The utility may be in the middle of this very restore: its lock says so.
        if (!lock) lock.emplace();
        if (lock->busy()) {
            qCInfo(lcRestoreJournal) << "the utility is restoring: nothing finished in" << place;
            rec::noteAct(lockBusyMessage());
            return false;
        }
        if (!lock->held()) {
            rec::noteAct(QStringLiteral("フォルダ「%1」に、途中で止まったデータの復元があります。"
                                        "ユーティリティを起動して、復元を済ませてください。")
                             .arg(QDir::toNativeSeparators(platform::paths::withSlash(place))));
            return false;
        }
        if (!finishRestore(place, folders)) {
            rec::noteAct(QStringLiteral("フォルダ「%1」に、途中で止まったデータの復元があります。"
                                        "ユーティリティを起動して、復元を済ませてください。")
                             .arg(QDir::toNativeSeparators(platform::paths::withSlash(place))));
            return false;
        }
    }
    return true;
}

bool finishAtProgramStart(const QString& dataRoot, const QStringList& places,
                          const DataFolders& folders, QString* notice)
{
    const QString root = platform::dataroot::setRoot(dataRoot);
    bool ok = true;
    if (!root.isEmpty()) {
        QStringList found;
        for (const QString& place : places)
            found << platform::paths::withSlash(platform::paths::resolve(root + place));
        ok = finishAtStart(found, folders);
    }
    const QString told = rec::takeRefusedNotice();
    if (notice) *notice = told;
    return ok;
}

bool hasUnfinished(const QString& folderIn)
{
    const QString folder = platform::paths::withSlash(folderIn);
    // A journal by its name, whatever stands there (anything but a plain file is refused and
    // told by finishRestore()); staged copies only as plain files.
    for (const platform::dataroot::Item& item : platform::dataroot::list(folder)) {
        if (item.name == kRestoreJournal) return true;
        if (item.kind == platform::dataroot::Kind::File &&
            (item.name.endsWith(kNew) || item.name.endsWith(kOld)))
            return true;
    }
    return false;
}

}  // namespace platform::recovery::restore
