/*
 * Lists the address books recorded in a settings database and deletes a chosen one together with
 * its folder. FncLoad fills m_entries, and both FncDeleteBook and SubEnsureActive work from that
 * list, so a load comes first. Folder moves go through JobJournal, which records them on disk so
 * that FncFinishInterrupted can settle a deletion that was cut short. The commit of the row's
 * deletion is the turning point: a failure before it puts the folder back, and after it only
 * clearing up is left.
 */
#include "suiteutil/data/AddressDel.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basFileControl.h"

Q_LOGGING_CATEGORY(lcAddressDel, "suite.suiteutil.addressbooks")

namespace suiteutil {
namespace {

const QString kSettings = QStringLiteral("SetAdd.mdb");
const QString kTable = QStringLiteral("住所録設定");

// Code 3 gives the Orb folder followed by "Address3/". The closing slash lets callers add a file
// name directly; FncDeleteBook has to cut it off.
QString bookFolder(int32_t code)
{
    return platform::paths::resolve(utility().OrbFolder() + QStringLiteral("Address") +
                                    QString::number(code) + u'/');
}

}  // namespace

bool AddressDel::FncLoad()
{
    // Cleared before the open, so a failed load leaves no entries from an earlier one.
    m_entries.clear();
    common::clsDBIO db;
    if (!db.DbOpen(platform::paths::resolve(utility().OrbFolder()), kSettings)) return false;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録設定"),
                                QStringLiteral("ORDER BY AddressCd"));
    // A positive handle already stands on the first row, hence do-while. With zero or less the
    // list stays empty and the result is still true.
    if (h > 0) {
        do {
            AddressBookEntry e;
            e.AddressCd = db.GetData(h, QStringLiteral("AddressCd"), 0).toInt();
            e.AddressNm = db.GetData(h, QStringLiteral("AddressNm"), QString()).toString();
            m_entries << e;
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    // Counting waits until the settings are closed. A book that does not open keeps count 0 but
    // stays listed, so it can still be deleted.
    for (AddressBookEntry& e : m_entries) {
        common::clsDBIO book;
        if (!book.DbOpen(bookFolder(e.AddressCd), QStringLiteral("Address.mdb"))) continue;
        e.count = std::max<int32_t>(book.GetRcCount(QStringLiteral("住所録メイン"), QString()), 0);
        book.DbClose();
    }
    return true;
}

bool AddressDel::FncDeleteBook(int index, QString* message)
{
    if (index < 0 || index >= m_entries.size()) return false;
    const int32_t code = m_entries[index].AddressCd;
    // What was left alone on the way (a link, a FIFO… by a name the deletion met) is told
    // first: it is the true cause.
    auto fail = [message] {
        const QString refused = platform::recovery::takeRefusedNotice();
        if (message)
            *message = refused.isEmpty() ? msg::kAddressDeleteFailed
                                         : refused + u'\n' + msg::kAddressDeleteFailed;
        return false;
    };
    // Not while the social book runs, in any account: it may hold the book open.
    const QString busy =
        JobJournal::FncRefusalWhileRunning({QStringLiteral("socialbook")}, QStringLiteral("削除"));
    if (!busy.isEmpty()) {
        if (message) *message = busy;
        return false;
    }
    // QFileInfo gives an empty fileName() for a path ending in a slash. Without it, ".../Address3"
    // splits into the parent folder and "Address3".
    QString folder = bookFolder(code);
    if (folder.endsWith(u'/')) folder.chop(1);
    const QString parent = QFileInfo(folder).path() + u'/';
    const QString name = QFileInfo(folder).fileName();
    QString aside;
    // A link (or anything but a real folder) where the item's folder belongs is kept and told;
    // nothing it leads to is moved or removed.
    basFileControl::FncUseDataRoot();
    const platform::dataroot::Kind kind = platform::dataroot::kindOf(folder);
    if (kind == platform::dataroot::Kind::Other || kind == platform::dataroot::Kind::File) {
        platform::dataroot::refuse(folder);
        const QString told = platform::dataroot::takeNotice();
        // Called for the text it puts in message; the notice about the link or file then goes in
        // front of that text.
        fail();
        if (message) *message = told + u'\n' + *message;
        return false;
    }
    if (kind == platform::dataroot::Kind::Folder) {
        aside = JobJournal::FncDeleteBegin(parent, QStringLiteral("address"), name,
                                           QString::number(code));
        if (aside.isEmpty()) return fail();
    }
    // Does nothing when no folder was set aside. If the rename back fails, the journal entry
    // stays, so FncFinishInterrupted can try again.
    auto putBack = [&] {
        if (!aside.isEmpty() && !JobJournal::FncDeleteUndo(parent, name, aside))
            qCWarning(lcAddressDel) << "the address book stays at" << aside;
    };
    {
        common::clsDBIO db;
        if (!db.DbOpenWt(platform::paths::resolve(utility().OrbFolder()), kSettings)) {
            putBack();
            return fail();
        }
        common::TransactionGuard tx(db);
        // The chain stops at the first step that fails. The row's fate is settled by the rollback
        // before the folder returns to its name.
        if (!tx.ok() ||
            !db.DbDelete(kTable, QStringLiteral("AddressCd=") + QString::number(code)) ||
            !tx.commit()) {
            tx.rollback();
            db.DbClose();
            putBack();
            return fail();
        }
        db.DbClose();
    }
    basFileControl::DeleteOptions all;
    all.removeFolder = all.removeSubFolders = true;
    // The row is already gone, so a failed removal is logged and the deletion still succeeds; the
    // journal entry remains for a later start.
    if (!aside.isEmpty() && !JobJournal::FncDeleteFinish(parent, aside))
        qCWarning(lcAddressDel) << "could not remove" << aside;
    // The book's backup folder is touched only after a successful compaction. message may then
    // carry a notice although the result is true.
    if (FncPackSettings()) {
        // A link where the copy belongs is kept, never emptied; the family hears of it.
        if (!basFileControl::FncDeleteFolder(utility().BackupFolder() + utility().OrbPath +
                                                 QStringLiteral("Address") + QString::number(code) +
                                                 u'/',
                                             all) &&
            message)
            *message = platform::dataroot::takeNotice();
    }
    // Later entries move down by one, so indexes a caller holds past this one are out of date.
    m_entries.removeAt(index);
    return true;
}

void AddressDel::SubEnsureActive()
{
    if (m_entries.isEmpty()) return;
    common::clsDBIO db;
    if (!db.DbOpenWt(platform::paths::resolve(utility().OrbFolder()), kSettings)) return;
    // Any count other than 0, an error value included, leaves the rows as they are.
    if (db.GetRcCount(kTable, QStringLiteral("ActiveFlg=1")) == 0) {
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録設定"),
                                    QStringLiteral("ORDER BY AddressCd"));
        // Rows come in code order, so the first has the smallest: of 2, 5 and 7, book 2 becomes
        // active.
        if (h > 0) {
            const int32_t code = db.GetData(h, QStringLiteral("AddressCd"), 0).toInt();
            const QString name = db.GetData(h, QStringLiteral("AddressNm"), QString()).toString();
            db.RcClose(h);
            db.FncUpdateBound(kTable,
                              {{QStringLiteral("ActiveFlg"), 1},
                               {QStringLiteral("AddressCd"), code},
                               {QStringLiteral("AddressNm"), name}},
                              QStringLiteral("AddressCd=") + QString::number(code));
        }
    }
    db.DbClose();
}

bool AddressDel::FncFinishInterrupted()
{
    // The kind must be the one FncDeleteBook journals with, since entries of other kinds are
    // passed over.
    return JobJournal::FncFinishDeletionsOf(platform::paths::resolve(utility().OrbFolder()),
                                            QStringLiteral("address"), kSettings, kTable,
                                            QStringLiteral("AddressCd"));
}

bool AddressDel::FncPackSettings()
{
    const UtilityState& s = utility();
    return basAutoBack::FncPackAndClearMarker(kSettings, s.DataRoot, s.OrbPath, QString());
}

}  // namespace suiteutil
