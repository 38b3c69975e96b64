/*
 * Keeps a journal in a parent folder so that removing an item's folder, or making a new one, can
 * be settled after an interruption. The Begin functions add an entry before the folder changes,
 * and the Undo, Finish and End functions drop it once the change is settled. At a later start
 * FncFinishDeletionsOf reads which items still have a row, and FncFinishDeletions goes back or
 * forward by that answer. Restores are handed to platform::recovery with the utility's folder
 * names. The remaining functions take the restore lock and word the refusal shown while another
 * program runs.
 */
#include "suiteutil/data/JobJournal.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/dataroot/Presence.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/JournalFiles.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

Q_LOGGING_CATEGORY(lcJobJournal, "suite.suiteutil.journal")

namespace suiteutil::JobJournal {
namespace {

namespace rec = platform::recovery;
using platform::dataroot::renameDurable;
using platform::dataroot::step;

// Stands between an item's folder name and the time stamp. FncFinishDeletions checks for the same
// text, so entries written with another one would be refused.
const QString kDeleting = QStringLiteral(".deleting-");

// The number is how many names an entry of that kind carries: 3 for folder name, aside name and
// code, 2 for folder name and code. Entries pushed by the Begin functions must keep to this table,
// because every read of the journal here is checked against it.
const std::vector<rec::Shape>& deleteShapes()
{
    static const std::vector<rec::Shape> shapes = {{QStringLiteral("ledger"), 3},
                                                   {QStringLiteral("address"), 3},
                                                   {QStringLiteral("ledger-new"), 2},
                                                   {QStringLiteral("address-new"), 2}};
    return shapes;
}

using rec::journal::isFile;
using rec::journal::isMissing;
using rec::journal::removeFile;
using rec::journal::removeJournal;

// The reason for a failure goes to the log only; callers learn no more than false.
bool writeJournal(const QString& path, const rec::Record& record)
{
    QString why;
    if (rec::journal::writeJournal(path, record, &why)) return true;
    qCWarning(lcJobJournal) << "cannot write" << path << why;
    return false;
}

// Records the refusal both for the user's notice and in the log. The journal itself is not
// changed, so it will be met again at the next start.
void refuse(const QString& path, const QString& why)
{
    rec::noteRefused(path, why);
    qCWarning(lcJobJournal) << "journal left as found:" << path << why;
}

// A missing folder counts as removed, which lets a removal that was interrupted near its end be
// repeated. Anything that exists but is no real folder is refused and stays.
bool removeTree(const QString& path)
{
    step("remove");
    if (!rec::isRealFolder(path)) {
        if (platform::dataroot::kindOf(path) == platform::dataroot::Kind::Missing) return true;
        platform::dataroot::refuse(path);
        return false;
    }
    // Through the data root's layer: nothing outside the folder is followed or removed.
    return platform::dataroot::removeTree(path);
}

// The folder an item's code gives: "Kakeibo<code>" for a ledger, "Address<code>" for an
// address book (any letter case, as the folders are found).
bool isFolderOf(const QString& kind, const QString& name, const QString& code)
{
    bool number = false;
    const int n = code.toInt(&number);
    // Turning the number back into text admits one spelling per code: "12" passes, while "012",
    // "+12", "0" and "-3" do not.
    if (!number || n <= 0 || QString::number(n) != code) return false;
    // A kind other than these two leaves the base empty and so matches no folder. For "address"
    // and code "3", both "Address3" and "address3" are accepted.
    const QString base = kind == QStringLiteral("ledger")    ? QStringLiteral("Kakeibo")
                         : kind == QStringLiteral("address") ? QStringLiteral("Address")
                                                             : QString();
    return !base.isEmpty() && name.compare(base + code, Qt::CaseInsensitive) == 0;
}

}  // namespace

platform::recovery::restore::DataFolders FncDataFolders()
{
    const UtilityState& s = utility();
    platform::recovery::restore::DataFolders folders;
    folders.orb = s.OrbPath;
    folders.com = s.ComPath;
    folders.kakei = s.KakeiPath;
    folders.ryori = s.RyoriPath;
    folders.life = s.LifePath;
    return folders;
}

bool FncReplaceInFolder(const QStringList& sources, const QString& folder, const QStringList& names,
                        const platform::recovery::restore::Item& item, QString* error)
{
    return platform::recovery::restore::replaceInFolder(sources, folder, names, item,
                                                        FncDataFolders(), error);
}

bool FncFinishRestore(const QString& folder)
{
    return platform::recovery::restore::finishRestore(folder, FncDataFolders());
}

QString FncDeleteBegin(const QString& parentIn, const QString& kind, const QString& name,
                       const QString& code)
{
    const QString parent = platform::paths::withSlash(parentIn);
    // The stamp runs down to milliseconds, which keeps the aside names of repeated deletions of
    // the same item apart. The result has the form "Address3.deleting-" plus 17 digits.
    const QString aside =
        name + kDeleting +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const QString journal = parent + kDeleteJournal;
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    // A missing journal is the usual case and starts a new record. One that exists but cannot be
    // read stops the deletion here, before any folder has moved.
    if (read.status != rec::Status::Missing && !read.ok()) {
        refuse(journal, read.why);
        return {};
    }
    rec::Record record = read.record;
    // Added after the entries already there, so an earlier deletion that is still unfinished keeps
    // its record.
    record.push_back({kind, {name, aside, code}});
    // Written before the rename. A kill between the two leaves an entry whose aside folder does
    // not exist, which FncFinishDeletions drops without touching the item's folder; the other
    // order could leave a moved folder that nothing records.
    if (!writeJournal(journal, record)) return {};
    if (!renameDurable(parent + name, parent + aside)) {
        // The folder kept its name, so the entry just added is taken out again. Earlier entries
        // are written back, and the file is removed only if there were none.
        record.pop_back();
        if (record.empty())
            removeJournal(parent, kDeleteJournal);
        else
            writeJournal(journal, record);
        return {};
    }
    return aside;
}

namespace {

// The journal without the entry that match() picks; the file goes when no entry is left.
bool dropEntry(const QString& parent, const std::function<bool(const rec::Entry&)>& match)
{
    const QString journal = parent + kDeleteJournal;
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    // No journal means there is nothing to drop, which is success. An unreadable one is a failure
    // and is not rewritten.
    if (read.status == rec::Status::Missing) return true;
    if (!read.ok()) return false;
    rec::Record left;
    for (const rec::Entry& e : read.record)
        if (!match(e)) left.push_back(e);
    return left.empty() ? removeJournal(parent, kDeleteJournal) : writeJournal(journal, left);
}

bool dropEntry(const QString& parent, const QString& aside)
{
    return dropEntry(parent, [&aside](const rec::Entry& e) {
        // In a "-new" entry the second name is the code, not an aside name, so those entries are
        // left out of the comparison.
        return !e.kind.endsWith(QStringLiteral("-new")) && e.names.value(1) == aside;
    });
}

}  // namespace

bool FncCreateBegin(const QString& parentIn, const QString& kind, const QString& name,
                    const QString& code)
{
    const QString parent = platform::paths::withSlash(parentIn);
    const QString journal = parent + kDeleteJournal;
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    if (read.status != rec::Status::Missing && !read.ok()) {
        refuse(journal, read.why);
        return false;
    }
    rec::Record record = read.record;
    // Kind "address" is stored as "address-new" with two names. The suffix is what tells a folder
    // being made from one being deleted in the shared journal.
    record.push_back({kind + QStringLiteral("-new"), {name, code}});
    return writeJournal(journal, record);
}

bool FncCreateEnd(const QString& parentIn, const QString& name)
{
    const QString parent = platform::paths::withSlash(parentIn);
    return dropEntry(parent, [&name](const rec::Entry& e) {
        // Here the folder name picks the entry, as a new item has no aside name. A deletion entry
        // for the same folder name stays.
        return e.kind.endsWith(QStringLiteral("-new")) && e.names.value(0) == name;
    });
}

bool FncDeleteUndo(const QString& parentIn, const QString& name, const QString& aside)
{
    const QString parent = platform::paths::withSlash(parentIn);
    // The rename comes before the entry is dropped. If it fails the entry stays, so the folder set
    // aside can still be found by a later run.
    if (!renameDurable(parent + aside, parent + name)) return false;
    return dropEntry(parent, aside);
}

bool FncDeleteFinish(const QString& parentIn, const QString& aside)
{
    const QString parent = platform::paths::withSlash(parentIn);
    if (!removeTree(parent + aside)) return false;
    // The removal is synced before the entry goes; otherwise a crash could bring back the aside
    // folder with no record of it.
    platform::recovery::syncFolder(parent);
    return dropEntry(parent, aside);
}

bool FncFinishDeletions(const QString& parentIn, const QString& kind,
                        const std::function<bool(const QString& code)>& listed)
{
    const QString parent = platform::paths::withSlash(parentIn);
    // Without a real parent folder there can be no journal to act on, so this counts as finished.
    if (!rec::isRealFolder(parent)) return true;
    const QString journal = parent + kDeleteJournal;
    // What a kill inside the journal's writer left ("<journal>.new-XXXXXX", a plain file of the
    // writer's pattern) goes first, also when the journal itself was never put in place.
    platform::recovery::restore::removeWriterLeftovers(parent, {kDeleteJournal});
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    if (read.status == rec::Status::Missing) return true;
    if (!read.ok()) {
        refuse(journal, read.why);
        return false;
    }
    // Every entry of the kind must be a folder set aside by the deletion of that very folder,
    // and the folder the one the item's code gives: never a folder the record chose.
    const QString created = kind + QStringLiteral("-new");
    // This first pass only checks. One bad entry of this kind ends the call before a folder is
    // moved or removed, even if the entries before it were good.
    for (const rec::Entry& e : read.record) {
        if (e.kind != kind && e.kind != created) continue;
        const QString name = e.names.value(0);
        // The code is the third name in a deletion entry and the second in a "-new" entry.
        const QString code = e.names.value(e.kind == kind ? 2 : 1);
        if (!isFolderOf(kind, name, code)) {
            refuse(journal, QStringLiteral("a folder that is not the item's: ") + name);
            return false;
        }
        if (e.kind != kind) continue;
        const QString aside = e.names.value(1);
        // For "Address3" the aside name must begin with "Address3.deleting-" and go on after it;
        // the size test turns away the bare prefix.
        if (!aside.startsWith(name + kDeleting) || aside.size() == name.size() + kDeleting.size()) {
            refuse(journal, QStringLiteral("a set-aside name of another folder"));
            return false;
        }
    }
    bool ok = true;
    // Collects the entries that must stay in the journal: those of other kinds and those that
    // could not be settled this time.
    rec::Record left;
    const auto told = [&parent](const QString& text, const QString& name) {
        rec::noteAct(text.arg(QDir::toNativeSeparators(parent + name)));
    };
    for (const rec::Entry& e : read.record) {
        if (e.kind == created) {
            // A new item's folder whose row never came is removed; one with its row stays.
            const QString name = e.names.value(0);
            bool done = true;
            // Removal needs both conditions: no row and a folder that exists. If the row is there,
            // or the folder was not made yet, the entry is simply dropped.
            if (!listed(e.names.value(1)) && rec::kindOf(parent, name) != rec::Kind::Missing) {
                done = removeTree(parent + name);
                if (done)
                    told(QStringLiteral(
                             "前回中断した復元で作りかけたフォルダ「%1」を取り除きました。"),
                         name);
            }
            qCInfo(lcJobJournal) << "interrupted new item finished" << parent + name << done;
            if (!done) left.push_back(e);
            ok = ok && done;
            continue;
        }
        // Entries of another kind wait for a call with their own kind and do not affect the
        // result.
        if (e.kind != kind) {
            left.push_back(e);
            continue;
        }
        const QString name = e.names.value(0);
        const QString aside = e.names.value(1);
        bool done = true;
        // With the row present and the aside folder missing, the rename never took place or was
        // already undone, so done stays true and the entry goes.
        if (listed(e.names.value(2))) {
            // The row is still there: the deletion had not reached its point of no return.
            if (rec::isRealFolder(parent + aside) && isMissing(parent, name)) {
                done = renameDurable(parent + aside, parent + name);
                if (done)
                    told(QStringLiteral(
                             "前回中断した削除を取り消し、フォルダ「%1」を元に戻しました。"),
                         name);
            } else if (rec::kindOf(parent, aside) != rec::Kind::Missing) {
                done = false;  // both there, or aside is no folder: left for the family
            }
        } else if (rec::kindOf(parent, aside) != rec::Kind::Missing) {
            done = removeTree(parent + aside);
            if (done)
                told(QStringLiteral(
                         "前回中断した削除を最後まで済ませ、フォルダ「%1」を取り除きました。"),
                     name);
        }
        qCInfo(lcJobJournal) << "interrupted deletion finished" << parent + name << done;
        if (!done) left.push_back(e);
        ok = ok && done;
    }
    if (left.empty()) return removeJournal(parent, kDeleteJournal) && ok;
    // The write stands first in the condition so that it runs even when ok is false; the unsettled
    // entries have to be saved for the next start.
    return writeJournal(journal, left) && ok;
}

bool FncFinishDeletionsOf(const QString& parentIn, const QString& kind, const QString& listFile,
                          const QString& table, const QString& column)
{
    const QString parent = platform::paths::withSlash(parentIn);
    // A writer killed before its journal was in place left only its new file: it goes too.
    if (rec::isRealFolder(parent))
        platform::recovery::restore::removeWriterLeftovers(parent, {kDeleteJournal});
    // The usual start ends here, without opening the list database.
    if (isMissing(parent, kDeleteJournal)) return true;
    // A journal that is none of ours (a link, a FIFO, a device, a record of another's) is told
    // at once, whether or not the list can be read.
    const rec::ReadResult first = rec::read(parent + kDeleteJournal, deleteShapes());
    if (!first.ok()) {
        refuse(parent + kDeleteJournal, first.why);
        return false;
    }
    QSet<QString> codes;
    bool read = false;
    {
        common::clsDBIO db;
        if (db.DbOpen(parent, listFile)) {
            const int16_t h =
                db.RcOpen(QStringLiteral("SELECT ") + column, QStringLiteral("FROM ") + table, {});
            // Zero is a list that was read and has no rows; a negative handle is a failed query.
            // The difference matters, because an empty list sends the deletions forward and
            // removes folders, while a failed one must change nothing.
            read = h >= 0;
            // Codes pass through int to text, so they compare equal to the plain form the journal
            // holds, such as "3".
            for (bool more = h > 0; more; more = db.RCNext(h))
                codes.insert(QString::number(db.GetData(h, column, 0).toInt()));
            if (h > 0) db.RcClose(h);
        }
        db.DbClose();
    }
    // Without a readable list nothing tells which way a deletion went: it waits.
    if (!read) return false;
    return FncFinishDeletions(parent, kind, [&codes](const QString& code) {
        bool number = false;
        const int n = code.toInt(&number);
        // A code that is no number counts as still listed, the answer that removes nothing.
        return !number || codes.contains(QString::number(n));
    });
}

namespace {

// Long enough for a program's start to finish an interrupted restore.
constexpr int kLockWaitMs = 10000;

}  // namespace

std::unique_ptr<platform::recovery::restore::RestoreLock> FncRestoreLock(QString* message)
{
    basFileControl::FncUseDataRoot();
    // Waits up to 10000 ms for the lock. The caller owns the returned object and has to keep it
    // for as long as the restore runs.
    auto lock = std::make_unique<platform::recovery::restore::RestoreLock>(kLockWaitMs);
    if (lock->held()) return lock;
    if (!message) return nullptr;
    // Not held and not busy means the lock failed for a reason other than another holder, so
    // waiting longer is not suggested to the user.
    if (!lock->busy()) {
        *message = QStringLiteral("復元の準備ができませんでした。");
        return nullptr;
    }
    // The lock is held by a program's start that finishes an interrupted restore, or else by
    // another restore of the utility's: the family is told which, as the presence tells.
    const QStringList owners{QStringLiteral("homeledger"), QStringLiteral("organizer"),
                             QStringLiteral("dailylog"),   QStringLiteral("socialbook"),
                             QStringLiteral("recipebook"), QStringLiteral("lifeplanner")};
    // This only chooses the wording. If none of these programs runs, the holder is taken to be
    // another restore.
    const platform::dataroot::presence::Holder starting =
        platform::dataroot::presence::firstRunning(utility().DataRoot, owners);
    *message = starting.program.isEmpty()
                   ? QStringLiteral(
                         "ほかの復元をおこなっているところです。終わってから、もう一度お"
                         "試しください。")
                   : QStringLiteral(
                         "「%1」が、途中で止まった復元を済ませているところです。しばら"
                         "くしてから、もう一度お試しください。")
                         .arg(FncProgramTitle(starting.program));
    return nullptr;
}

void FncFinishRestores(const QString& dataRootIn)
{
    // A data root reached through a link is resolved once; below it nothing is followed.
    const QString root = platform::dataroot::setRoot(platform::paths::withSlash(dataRootIn));
    if (root.isEmpty() || !rec::isRealFolder(root)) return;
    QStringList folders{root};
    QStringList level{root};
    // Each round goes one level deeper, so the list ends up with the root and three levels below
    // it. "Tmp" and "backup" are skipped directly under the root, in any letter case; deeper
    // folders of those names are searched.
    for (int depth = 0; depth < 3; ++depth) {
        QStringList next;
        for (const QString& folder : level) {
            for (const QString& sub :
                 platform::dataroot::names(folder, platform::dataroot::Kind::Folder)) {
                if (depth == 0 && (sub.compare(QStringLiteral("Tmp"), Qt::CaseInsensitive) == 0 ||
                                   sub.compare(QStringLiteral("backup"), Qt::CaseInsensitive) == 0))
                    continue;
                next << folder + sub + u'/';
            }
        }
        folders += next;
        level = next;
    }
    // Looked for before the lock is taken, so a start with nothing unfinished does not wait for
    // it.
    QStringList touched;
    for (const QString& folder : folders)
        if (platform::recovery::restore::hasUnfinished(folder)) touched << folder;
    if (touched.isEmpty()) return;
    // A program's start may be finishing one of them right now: not at the same time.
    const platform::recovery::restore::RestoreLock lock(kLockWaitMs);
    if (!lock.held()) {
        // Held too long by another, or refused (what stands by the lock's name is told).
        rec::noteAct(lock.busy() ? QStringLiteral("途中で止まった復元を、ほかのプログラムが扱って"
                                                  "いるため、今回は済ませませんでした。次に"
                                                  "ユーティリティを起動したときに済ませます。")
                                 : QStringLiteral("途中で止まった復元がありますが、今回は"
                                                  "済ませられませんでした。"));
        return;
    }
    // The results are not checked, so a folder that cannot be finished does not keep the others
    // from their turn. A folder settled by another program during the wait has nothing left to do.
    for (const QString& folder : std::as_const(touched)) FncFinishRestore(folder);
}

QString FncProgramTitle(const QString& program)
{
    static const QHash<QString, QString> titles{
        {QStringLiteral("homeledger"), QStringLiteral("家計簿")},
        {QStringLiteral("dailylog"), QStringLiteral("日課")},
        {QStringLiteral("organizer"), QStringLiteral("dez")},
        {QStringLiteral("socialbook"), QStringLiteral("rorov")},
        {QStringLiteral("recipebook"), QStringLiteral("Lumora６－料理")},
        {QStringLiteral("lifeplanner"), QStringLiteral("ライフプラン")},
        {QStringLiteral("addressbook"), QStringLiteral("はがき印刷 －住所録－")},
        {QStringLiteral("postcardprint"), QStringLiteral("はがき印刷")},
        {QStringLiteral("infopanel"), QStringLiteral("Lumora６")},
        {QStringLiteral("suiteutil"), QStringLiteral("ユーティリティ")}};
    // A program that is not in the table is shown by the name passed in, so the result is empty
    // only for an empty name.
    return titles.value(program, program);
}

QString FncRefusalWhileRunning(const QStringList& programs, const QString& job)
{
    const platform::dataroot::presence::Holder h =
        platform::dataroot::presence::firstRunning(utility().DataRoot, programs);
    if (h.program.isEmpty()) return {};
    const QString title = FncProgramTitle(h.program);
    // The account is named only when the program runs under another user id, since this user could
    // not otherwise tell whose program has to be closed.
    const QString who =
        h.uid == ::getuid()
            ? QStringLiteral("「%1」が起動しています。").arg(title)
            : QStringLiteral("「%1」が、他のユーザー（%2）によって起動されています。")
                  .arg(title, h.account);
    // arg() applies to this last text alone, not to who, so a percent sign in an account name is
    // left as it is. Giving both values in one call also keeps a "%2" inside the title from being
    // replaced.
    return who + QStringLiteral("\r\n「%1」を終了してから、もう一度%2をおこなってください。")
                     .arg(title, job);
}

}  // namespace suiteutil::JobJournal
