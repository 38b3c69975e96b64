#include "suiteutil/data/JobJournal.h"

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
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

Q_LOGGING_CATEGORY(lcJobJournal, "suite.suiteutil.journal")

namespace suiteutil::JobJournal {
namespace {

namespace rec = platform::recovery;
using platform::dataroot::renameDurable;
using platform::dataroot::step;

const QString kNew = QStringLiteral(".restore-new");
const QString kOld = QStringLiteral(".restore-old");
const QString kDeleting = QStringLiteral(".deleting-");

const std::vector<rec::Shape>& restoreShapes()
{
    // "file" names a file of the item, the identity of its staged copy as the job wrote it and
    // the identity of the file it replaces ("-" for an added one): recovery moves or removes a
    // file only when it is still that very file.
    static const std::vector<rec::Shape> shapes = {
        {QStringLiteral("state"), 1}, {QStringLiteral("file"), 3}, {QStringLiteral("added"), 1}};
    return shapes;
}

const std::vector<rec::Shape>& deleteShapes()
{
    static const std::vector<rec::Shape> shapes = {{QStringLiteral("ledger"), 3},
                                                   {QStringLiteral("address"), 3},
                                                   {QStringLiteral("ledger-new"), 2},
                                                   {QStringLiteral("address-new"), 2}};
    return shapes;
}

bool isFile(const QString& folder, const QString& name)
{
    return rec::kindOf(folder, name) == rec::Kind::File;
}

bool isMissing(const QString& folder, const QString& name)
{
    return rec::kindOf(folder, name) == rec::Kind::Missing;
}

bool removeFile(const QString& path)
{
    step("remove");
    return QFile::remove(path);
}

bool removeJournal(const QString& folder, const QString& journal)
{
    if (isMissing(folder, journal)) return true;
    if (!removeFile(folder + journal)) return false;
    return platform::recovery::syncFolder(folder);
}

bool writeJournal(const QString& path, const rec::Record& record)
{
    step("write");
    QString why;
    if (rec::write(path, record, &why)) return true;
    qCWarning(lcJobJournal) << "cannot write" << path << why;
    return false;
}

struct RestorePlan
{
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
    rec::Record r{{QStringLiteral("state"), {state}}};
    for (const QString& name : plan.files)
        r.push_back({QStringLiteral("file"),
                     {name, plan.newId.value(name), plan.oldId.value(name, QStringLiteral("-"))}});
    for (const QString& name : plan.files)
        if (plan.added.contains(name)) r.push_back({QStringLiteral("added"), {name}});
    return r;
}

bool removeWriterLeftovers(const QString& folder);

// Staged copies and set-aside files that no journal names: a kill during the staging, before
// the journal was written (the item is still wholly old), or an earlier version's leftovers.
bool removeOrphans(const QString& folder)
{
    bool ok = removeWriterLeftovers(folder);
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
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

// A journal's writer (platform::recovery::write) makes "<journal>.new-XXXXXX" beside it; a
// kill inside the writer leaves one. Only names of exactly that pattern, plain files, go.
bool removeWriterLeftovers(const QString& folder)
{
    bool ok = true;
    for (const QString& entry : platform::dataroot::names(folder, platform::dataroot::Kind::File)) {
        for (const QString& journal : {kRestoreJournal, kDeleteJournal}) {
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

void refuse(const QString& path, const QString& why)
{
    rec::noteRefused(path, why);
    qCWarning(lcJobJournal) << "journal left as found:" << path << why;
}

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
    if (!number || n <= 0 || QString::number(n) != code) return false;
    const QString base = kind == QStringLiteral("ledger")    ? QStringLiteral("Kakeibo")
                         : kind == QStringLiteral("address") ? QStringLiteral("Address")
                                                             : QString();
    return !base.isEmpty() && name.compare(base + code, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool FncReplaceInFolder(const QStringList& sources, const QString& folderIn,
                        const QStringList& names, QString* error)
{
    const QString folder = platform::paths::withSlash(folderIn);
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (!rec::isRealFolder(folder)) return fail(QStringLiteral("フォルダがありません: ") + folder);
    if (sources.size() != names.size() ||
        QSet<QString>(names.begin(), names.end()).size() != names.size())
        return fail(QStringLiteral("ファイルを置き換えられません: ") + folder);
    for (const QString& name : names) {
        if (!rec::isPlainName(name) || rec::kindOf(folder, name) == rec::Kind::Other)
            return fail(QStringLiteral("ファイルを置き換えられません: ") + folder + name);
    }
    // An earlier restore of this folder that a kill interrupted is finished first.
    if (!FncFinishRestore(folder))
        return fail(QStringLiteral("前回のリカバリを完了できません: ") + folder);

    RestorePlan plan;
    plan.files = names;
    for (const QString& name : plan.files) {
        if (isMissing(folder, name)) plan.added.insert(name);
        plan.oldId.insert(name,
                          isMissing(folder, name) ? QStringLiteral("-") : identity(folder + name));
    }
    const auto dropStaged = [&] {
        for (const QString& name : plan.files)
            if (isFile(folder, name + kNew)) QFile::remove(folder + name + kNew);
    };
    for (int i = 0; i < plan.files.size(); ++i) {
        const QString& name = plan.files.at(i);
        const QString staged = folder + name + kNew;
        QFile::remove(staged);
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

bool FncFinishRestore(const QString& folderIn)
{
    const QString folder = platform::paths::withSlash(folderIn);
    if (!rec::isRealFolder(folder)) return true;
    const QString journal = folder + kRestoreJournal;
    const rec::ReadResult read = rec::read(journal, restoreShapes());
    if (read.status == rec::Status::Missing) return removeOrphans(folder);
    if (!read.ok()) {
        refuse(journal, read.why);
        return false;
    }
    QString state;
    RestorePlan plan;
    for (const rec::Entry& e : read.record) {
        if (e.kind == QStringLiteral("state")) state = e.names.value(0);
        if (e.kind == QStringLiteral("file")) {
            plan.files << e.names.value(0);
            plan.newId.insert(e.names.value(0), e.names.value(1));
            plan.oldId.insert(e.names.value(0), e.names.value(2));
        }
        if (e.kind == QStringLiteral("added")) plan.added.insert(e.names.value(0));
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
    qCInfo(lcJobJournal) << "interrupted restore finished" << state << folder << ok;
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

QString FncDeleteBegin(const QString& parentIn, const QString& kind, const QString& name,
                       const QString& code)
{
    const QString parent = platform::paths::withSlash(parentIn);
    const QString aside =
        name + kDeleting +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const QString journal = parent + kDeleteJournal;
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    if (read.status != rec::Status::Missing && !read.ok()) {
        refuse(journal, read.why);
        return {};
    }
    rec::Record record = read.record;
    record.push_back({kind, {name, aside, code}});
    if (!writeJournal(journal, record)) return {};
    if (!renameDurable(parent + name, parent + aside)) {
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
    record.push_back({kind + QStringLiteral("-new"), {name, code}});
    return writeJournal(journal, record);
}

bool FncCreateEnd(const QString& parentIn, const QString& name)
{
    const QString parent = platform::paths::withSlash(parentIn);
    return dropEntry(parent, [&name](const rec::Entry& e) {
        return e.kind.endsWith(QStringLiteral("-new")) && e.names.value(0) == name;
    });
}

bool FncDeleteUndo(const QString& parentIn, const QString& name, const QString& aside)
{
    const QString parent = platform::paths::withSlash(parentIn);
    if (!renameDurable(parent + aside, parent + name)) return false;
    return dropEntry(parent, aside);
}

bool FncDeleteFinish(const QString& parentIn, const QString& aside)
{
    const QString parent = platform::paths::withSlash(parentIn);
    if (!removeTree(parent + aside)) return false;
    platform::recovery::syncFolder(parent);
    return dropEntry(parent, aside);
}

bool FncFinishDeletions(const QString& parentIn, const QString& kind,
                        const std::function<bool(const QString& code)>& listed)
{
    const QString parent = platform::paths::withSlash(parentIn);
    if (!rec::isRealFolder(parent)) return true;
    const QString journal = parent + kDeleteJournal;
    const rec::ReadResult read = rec::read(journal, deleteShapes());
    if (read.status == rec::Status::Missing) return true;
    if (!read.ok()) {
        refuse(journal, read.why);
        return false;
    }
    removeWriterLeftovers(parent);
    // Every entry of the kind must be a folder set aside by the deletion of that very folder,
    // and the folder the one the item's code gives: never a folder the record chose.
    const QString created = kind + QStringLiteral("-new");
    for (const rec::Entry& e : read.record) {
        if (e.kind != kind && e.kind != created) continue;
        const QString name = e.names.value(0);
        const QString code = e.names.value(e.kind == kind ? 2 : 1);
        if (!isFolderOf(kind, name, code)) {
            refuse(journal, QStringLiteral("a folder that is not the item's: ") + name);
            return false;
        }
        if (e.kind != kind) continue;
        const QString aside = e.names.value(1);
        if (!aside.startsWith(name + kDeleting) || aside.size() == name.size() + kDeleting.size()) {
            refuse(journal, QStringLiteral("a set-aside name of another folder"));
            return false;
        }
    }
    bool ok = true;
    rec::Record left;
    const auto told = [&parent](const QString& text, const QString& name) {
        rec::noteAct(text.arg(QDir::toNativeSeparators(parent + name)));
    };
    for (const rec::Entry& e : read.record) {
        if (e.kind == created) {
            // A new item's folder whose row never came is removed; one with its row stays.
            const QString name = e.names.value(0);
            bool done = true;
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
        if (e.kind != kind) {
            left.push_back(e);
            continue;
        }
        const QString name = e.names.value(0);
        const QString aside = e.names.value(1);
        bool done = true;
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
    return writeJournal(journal, left) && ok;
}

bool FncFinishDeletionsOf(const QString& parentIn, const QString& kind, const QString& listFile,
                          const QString& table, const QString& column)
{
    const QString parent = platform::paths::withSlash(parentIn);
    if (isMissing(parent, kDeleteJournal)) return true;
    QSet<QString> codes;
    bool read = false;
    {
        common::clsDBIO db;
        if (db.DbOpen(parent, listFile)) {
            const int16_t h =
                db.RcOpen(QStringLiteral("SELECT ") + column, QStringLiteral("FROM ") + table, {});
            read = h >= 0;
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
        return !number || codes.contains(QString::number(n));
    });
}

void FncFinishRestores(const QString& dataRootIn)
{
    // A data root reached through a link is resolved once; below it nothing is followed.
    const QString root = platform::dataroot::setRoot(platform::paths::withSlash(dataRootIn));
    if (root.isEmpty() || !rec::isRealFolder(root)) return;
    QStringList folders{root};
    QStringList level{root};
    for (int depth = 0; depth < 3; ++depth) {
        QStringList next;
        for (const QString& folder : level) {
            for (const QString& sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot |
                                                             QDir::Hidden | QDir::NoSymLinks)) {
                if (depth == 0 && (sub.compare(QStringLiteral("Tmp"), Qt::CaseInsensitive) == 0 ||
                                   sub.compare(QStringLiteral("backup"), Qt::CaseInsensitive) == 0))
                    continue;
                next << folder + sub + u'/';
            }
        }
        folders += next;
        level = next;
    }
    for (const QString& folder : folders) {
        const QStringList here =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        const bool touched = here.contains(kRestoreJournal) ||
                             std::any_of(here.begin(), here.end(), [](const QString& n) {
                                 return n.endsWith(kNew) || n.endsWith(kOld);
                             });
        if (touched) FncFinishRestore(folder);
    }
}

}  // namespace suiteutil::JobJournal
