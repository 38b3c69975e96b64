#include "suiteutil/data/KakeiboDel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "common/db/PasswordHash.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basFileControl.h"

Q_LOGGING_CATEGORY(lcLedgerDel, "suite.suiteutil.ledgers")

namespace suiteutil {
namespace {

const QString kList = QStringLiteral("Kakeibo.mdb");
const QString kTable = QStringLiteral("家計簿設定");

QString ledgerFolder(int16_t code)
{
    return platform::paths::resolve(utility().KakeiFolder() + QStringLiteral("Kakeibo") +
                                    QString::number(code) + u'/');
}

bool openList(common::clsDBIO& db)
{
    return db.DbOpenWt(platform::paths::resolve(utility().KakeiFolder()), kList);
}

// The earliest cash-book date of a year's database, 0 when it has no entry or does not open.
int32_t firstEntry(const QString& folder, const QString& file)
{
    common::clsDBIO db;
    if (!db.DbOpen(folder, file)) return 0;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SuitouDate"), QStringLiteral("FROM 出納帳"),
                                QStringLiteral("ORDER BY SuitouDate"));
    int32_t date = 0;
    if (h > 0) {
        date = db.GetData(h, QStringLiteral("SuitouDate"), 0).toInt();
        db.RcClose(h);
    }
    db.DbClose();
    return date;
}

}  // namespace

QStringList KakeiboDel::SubGetDataName(const QString& prefix, const QString& folder)
{
    QStringList years;
    const QString resolved = platform::paths::resolve(platform::paths::withSlash(folder));
    const QStringList names = platform::dataroot::names(resolved, platform::dataroot::Kind::File);
    for (const QString& name : names) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix, Qt::CaseInsensitive) ||
            !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            continue;
        const QString two = name.mid(prefix.size(), 2);
        years << (two < QStringLiteral("90") ? QStringLiteral("20") : QStringLiteral("19")) + two;
    }
    years.sort();
    return years;
}

bool KakeiboDel::FncReadRow(int16_t code, basIOKankyou::KankyouRow& row)
{
    common::clsDBIO db;
    if (!openList(db)) return false;
    basIOKankyou::KankyouRow wanted;
    wanted.KakeiCd = code;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家計簿設定"),
                  QStringLiteral("WHERE ") + basIOKankyou::FncKankyouWhere(wanted, 1));
    const bool found = h > 0;
    if (found) {
        basIOKankyou::SubKankyouFirst(db, h, row);
        db.RcClose(h);
    }
    db.DbClose();
    return found;
}

bool KakeiboDel::FncPasswordMatches(const QString& typed, const QString& stored)
{
    if (stored.trimmed().isEmpty()) return typed.trimmed().isEmpty();
    return common::PasswordHash::FncVerifyPassword(typed, stored);
}

bool KakeiboDel::FncLoad()
{
    m_entries.clear();
    common::clsDBIO db;
    if (!db.DbOpen(platform::paths::resolve(utility().KakeiFolder()), kList)) return false;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家計簿設定"),
                                QStringLiteral("ORDER BY KakeiCd"));
    if (h > 0) {
        LedgerEntry e;
        basIOKankyou::SubKankyouFirst(db, h, e.row);
        do {
            m_entries << e;
        } while (basIOKankyou::FncKankyouNext(db, h, e.row));
        db.RcClose(h);
    }
    db.DbClose();
    for (LedgerEntry& e : m_entries) {
        const QString folder = ledgerFolder(e.row.KakeiCd);
        QStringList parts;
        for (const QString& year : SubGetDataName(QStringLiteral("Kakei"), folder)) {
            const int32_t date = firstEntry(
                folder, QStringLiteral("Kakei") + year.right(2) + QStringLiteral(".mdb"));
            if (date <= 0) continue;
            parts << year + QStringLiteral("年度(") + QString::number(date / 10000) + u'/' +
                         QString::number(date / 100 % 100) + QStringLiteral("～)　");
        }
        if (parts.isEmpty()) {
            e.years = msg::kNoLedgerEntries;
            e.lines = 1;
        } else {
            e.years = parts.join(QStringLiteral("\r\n"));
            e.lines = int16_t(parts.size());
        }
    }
    return true;
}

bool KakeiboDel::FncDeleteLedger(int index, QString* message)
{
    if (index < 0 || index >= m_entries.size()) return false;
    const int16_t code = m_entries[index].row.KakeiCd;
    // What was left alone on the way (a link, a FIFO… by a name the deletion met) is told
    // first: it is the true cause.
    auto fail = [message](const QString& text) {
        const QString refused = platform::recovery::takeRefusedNotice();
        if (message) *message = refused.isEmpty() ? text : refused + u'\n' + text;
        return false;
    };
    // Not while the ledger program runs, in any account: it may hold the ledger open.
    const QString busy =
        JobJournal::FncRefusalWhileRunning({QStringLiteral("homeledger")}, QStringLiteral("削除"));
    if (!busy.isEmpty()) return fail(busy);
    // 1. The ledger's folder goes aside under a name no program opens, after the journal that
    //    lets the next start finish or undo a deletion a kill interrupts.
    QString folder = ledgerFolder(code);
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
        if (message) *message = platform::dataroot::takeNotice() + u'\n' + msg::kLedgerDeleteFailed;
        return false;
    }
    if (kind == platform::dataroot::Kind::Folder) {
        aside = JobJournal::FncDeleteBegin(parent, QStringLiteral("ledger"), name,
                                           QString::number(code));
        if (aside.isEmpty()) return fail(msg::kLedgerDeleteFailed);
    }
    auto putBack = [&] {
        if (!aside.isEmpty() && !JobJournal::FncDeleteUndo(parent, name, aside))
            qCWarning(lcLedgerDel) << "the ledger folder stays at" << aside;
    };
    // 2. Its row, in one transaction: a failure leaves the row and brings the folder back.
    {
        common::clsDBIO db;
        if (!openList(db)) {
            putBack();
            return fail(msg::kLedgerDeleteFailed);
        }
        common::TransactionGuard tx(db);
        if (!tx.ok() || !db.DbDelete(kTable, QStringLiteral("KakeiCd=") + QString::number(code)) ||
            !tx.commit()) {
            tx.rollback();
            db.DbClose();
            putBack();
            return fail(msg::kLedgerDeleteFailed);
        }
        db.DbClose();
    }
    // 3. Only now do the files go. A folder that cannot be removed stays aside, whole or in
    // part, where nothing opens it, and the next start tries again.
    if (!aside.isEmpty() && !JobJournal::FncDeleteFinish(parent, aside))
        qCWarning(lcLedgerDel) << "could not remove" << aside;
    if (FncPackList()) {
        const QString copy = utility().BackupFolder() + utility().KakeiPath +
                             QStringLiteral("Kakeibo") + QString::number(code) + u'/';
        basFileControl::DeleteOptions all;
        all.removeFolder = all.removeSubFolders = true;
        // A link where the copy belongs is kept, never emptied; the family hears of it.
        if (!basFileControl::FncDeleteFolder(copy, all) && message)
            *message = platform::dataroot::takeNotice();
    }
    m_entries.removeAt(index);
    return true;
}

void KakeiboDel::SubEnsureActive()
{
    if (m_entries.isEmpty()) return;
    common::clsDBIO db;
    if (!openList(db)) return;
    if (db.GetRcCount(kTable, QStringLiteral("ActiveFlg=1")) == 0) {
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家計簿設定"),
                                    QStringLiteral("ORDER BY KakeiCd"));
        if (h > 0) {
            basIOKankyou::KankyouRow row;
            basIOKankyou::SubKankyouFirst(db, h, row);
            db.RcClose(h);
            row.ActiveFlg = 1;
            basIOKankyou::FncKankyouUpdate(db, row, 0, basIOKankyou::FncKankyouWhere(row, 1));
            for (LedgerEntry& e : m_entries)
                if (e.row.KakeiCd == row.KakeiCd) e.row.ActiveFlg = 1;
        }
    }
    db.DbClose();
}

bool KakeiboDel::FncFinishInterrupted()
{
    return JobJournal::FncFinishDeletionsOf(platform::paths::resolve(utility().KakeiFolder()),
                                            QStringLiteral("ledger"), kList, kTable,
                                            QStringLiteral("KakeiCd"));
}

bool KakeiboDel::FncPackList()
{
    const UtilityState& s = utility();
    return basAutoBack::FncPackAndClearMarker(kList, s.DataRoot, s.KakeiPath, QString());
}

}  // namespace suiteutil
