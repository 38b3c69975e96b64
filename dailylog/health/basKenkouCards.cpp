/*
 * Runs the card, goal and exercise statements, with the records in nikka() as the buffer between
 * tables and callers. Kind 211 picks the history table and any other value the check table. Reads
 * open a cursor with RcOpen: a handle above 0 stands on the first row, 0 means no row and a
 * negative one a failure. Values are copied out of the shared records or the cursor before it is
 * closed. The card functions use the health database as it is already open, while FncReadGoals
 * opens its own.
 */
#include "dailylog/health/basKenkouCards.h"

#include <QStringList>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"

namespace dailylog::health::basKenkouCards {
namespace {

// Can be null, because nothing is opened here: the current person's database must have been opened
// before, as SubKenkouChange does.
common::clsDBIO* health() { return nikka().DbKenkou.get(); }

QString tableOf(int16_t kind)
{
    return kind == 211 ? QStringLiteral("健康暦") : QStringLiteral("健康診断");
}

void readInto(int16_t kind, common::clsDBIO& db, int16_t h)
{
    if (kind == 211)
        basMDBKenkou::SubGetKirokuData(db, h);
    else
        basMDBKenkou::SubGetSindanData(db, h, 0);
}

}  // namespace

// Without a database the answer is 1, the same as for an empty table, so it does not prove that
// the database is there.
int32_t FncNextCardCode(int16_t kind)
{
    common::clsDBIO* db = health();
    return db ? basMDBIoOrb::FncNextCode(*db, tableOf(kind), QString(), QString()) : 1;
}

bool FncInsertCard(int16_t kind)
{
    common::clsDBIO* db = health();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const bool ok =
        kind == 211 ? basMDBKenkou::FncKenkouHistoryInsert() : basMDBKenkou::FncKenkouCheckInsert();
    // The short circuit keeps commit from running after a failed insert, and a failed commit also
    // counts as a failed save.
    return ok && tx.commit();
}

// The row is chosen by the code argument, not by the RecSeqCd in the record, so the caller must
// have filled the record with that card's values first.
bool FncUpdateCard(int16_t kind, int32_t code)
{
    common::clsDBIO* db = health();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const QString cond = QStringLiteral("RecSeqCd=") + QString::number(code);
    const bool ok = kind == 211 ? basMDBKenkou::FncUpdateKirokuData(cond)
                                : basMDBKenkou::FncUpdateSindanData(cond);
    return ok && tx.commit();
}

bool FncDeleteCard(int16_t kind, int32_t code)
{
    const QString cond = QStringLiteral("RecSeqCd=") + QString::number(code);
    return kind == 211 ? basMDBKenkou::FncDeleteKirokuData(cond)
                       : basMDBKenkou::FncDeleteSindanData(cond);
}

bool FncReadCard(int16_t kind, int32_t code)
{
    common::clsDBIO* db = health();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + tableOf(kind),
                   QStringLiteral("WHERE RecSeqCd=") + QString::number(code));
    // No such card and a failed read both end here as false, and the record is then not filled.
    if (h <= 0) return false;
    readInto(kind, *db, h);
    db->RcClose(h);
    return true;
}

bool FncKirokuList(QList<KenkouRekiRecord>& entries)
{
    entries.clear();
    common::clsDBIO* db = health();
    if (!db) return false;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 健康暦"),
                                 QStringLiteral("ORDER BY RecDate"));
    if (h < 0) return false;
    // An empty table is a success with an empty list; only a negative handle reports a failure.
    if (h == 0) return true;
    do {
        basMDBKenkou::SubGetKirokuData(*db, h);
        // The append copies the record, which is needed because the next row is read into the same
        // one.
        entries << nikka().KenkouRekiRec;
    } while (db->RCNext(h));
    db->RcClose(h);
    return true;
}

QList<SindanKey> FncSindanList()
{
    QList<SindanKey> out;
    common::clsDBIO* db = health();
    if (!db) return out;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 健康診断"),
                                 QStringLiteral("ORDER BY RecDate"));
    if (h <= 0) return out;
    // A reference, so it shows each row as it is read. The loop writes over KenkouSindanRec, so a
    // card held there before the call must be read again afterwards.
    const auto& r = nikka().KenkouSindanRec;
    do {
        basMDBKenkou::SubGetSindanData(*db, h, 1);
        out.append({r.RecSeqCd, r.Year, r.Month, r.Day});
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

// Steps through the checks in the order of date, then code, which takes two queries: first the
// same date with a smaller or larger code, then the other dates. With checks 3 and 7 on 20240510
// and check 5 on 20240601, going back from 7 finds 3 in the first query, and going forward from 7
// finds nothing there and gets 5 from the second.
bool FncSindanPage(int16_t direction, int32_t date, int32_t code)
{
    common::clsDBIO* db = health();
    if (!db) return false;
    const QString desc = QStringLiteral("ORDER BY RecDate DESC, RecSeqCd DESC");
    const QString asc = QStringLiteral("ORDER BY RecDate ASC, RecSeqCd ASC");
    auto open = [db](const QString& where) {
        return db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 健康診断"), where);
    };
    int16_t h = 0;
    // Code 0 means no starting check, so the date is ignored and the sort order alone decides
    // which end is taken.
    if (code == 0) {
        h = open(direction == 0 ? desc : asc);
    } else {
        const QString d = QString::number(date);
        const QString n = QString::number(code);
        if (direction == 0) {
            h = open(QStringLiteral("WHERE RecDate=") + d + QStringLiteral(" AND RecSeqCd<") + n +
                     QLatin1Char(' ') + desc);
            // Tried only when the first query found no row; a negative handle is not retried and
            // ends as false below.
            if (h == 0) h = open(QStringLiteral("WHERE RecDate<") + d + QLatin1Char(' ') + desc);
        } else {
            h = open(QStringLiteral("WHERE RecDate=") + d + QStringLiteral(" AND RecSeqCd>") + n +
                     QLatin1Char(' ') + asc);
            if (h == 0) h = open(QStringLiteral("WHERE RecDate>") + d + QLatin1Char(' ') + asc);
        }
    }
    if (h <= 0) return false;
    // One row is enough, since the sort order puts the nearest check first.
    basMDBKenkou::SubGetSindanData(*db, h, 0);
    db->RcClose(h);
    return true;
}

bool FncReadGoals(int32_t kenkouSeqCd)
{
    basMDBIoOrb::SubDBOpen(213);
    common::clsDBIO* db = nikka().DbSetKenko.get();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 健康設定"),
                   QStringLiteral("WHERE KenkouSeqCd=") + QString::number(kenkouSeqCd));
    if (h <= 0) return false;
    basMDBKenkoSet::SubReadKenkoSetRow(*db, h, 1);
    db->RcClose(h);
    return true;
}

namespace {

// Treats a database object that exists but is not open like a missing one. The exercise functions
// then return an empty name, an empty list or false.
common::clsDBIO* dnavi()
{
    common::clsDBIO* db = nikka().DbDnavi.get();
    return db && db->isOpen() ? db : nullptr;
}

}  // namespace

QString FncExerciseName(int16_t type, int16_t no)
{
    common::clsDBIO* db = dnavi();
    if (!db) return QString();
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT Dname"), QStringLiteral("FROM D_消費カロリーマスタ"),
                   QStringLiteral("WHERE Dtype=%1 AND Dno=%2").arg(type).arg(no));
    if (h <= 0) return QString();
    const QString name = db->GetData(h, QStringLiteral("Dname"), QString()).toString();
    db->RcClose(h);
    return name;
}

// The weight must equal a stored Dweight, as nothing is rounded or interpolated here. On false
// kcal10 keeps the caller's value, so the result has to be checked.
bool FncExerciseKcal(int16_t type, int16_t no, int16_t sex, int16_t weight, float& kcal10)
{
    common::clsDBIO* db = dnavi();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT Dkcal"), QStringLiteral("FROM D_消費カロリー一覧"),
                   QStringLiteral("WHERE Dtype=%1 AND Dno=%2 AND Dsex=%3 AND Dweight=%4")
                       .arg(type)
                       .arg(no)
                       .arg(sex)
                       .arg(weight));
    if (h <= 0) return false;
    kcal10 = db->GetData(h, QStringLiteral("Dkcal"), 0).toFloat();
    db->RcClose(h);
    return true;
}

// Sorted by Dno like FncExerciseKcals, so entries at the same index belong together as long as
// both queries yield the same numbers, once each.
QStringList FncExerciseNames()
{
    QStringList names;
    common::clsDBIO* db = dnavi();
    if (!db) return names;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT Dname"), QStringLiteral("FROM D_消費カロリーマスタ"),
                   QStringLiteral("ORDER BY Dno ASC"));
    if (h <= 0) return names;
    do names << db->GetData(h, QStringLiteral("Dname"), QString()).toString();
    while (db->RCNext(h));
    db->RcClose(h);
    return names;
}

QList<float> FncExerciseKcals(int16_t sex, int16_t weight)
{
    QList<float> values;
    common::clsDBIO* db = dnavi();
    if (!db) return values;
    const int16_t h = db->RcOpen(
        QStringLiteral("SELECT Dkcal"), QStringLiteral("FROM D_消費カロリー一覧"),
        QStringLiteral("WHERE Dsex=%1 AND Dweight=%2 ORDER BY Dno ASC").arg(sex).arg(weight));
    if (h <= 0) return values;
    do values << db->GetData(h, QStringLiteral("Dkcal"), 0).toFloat();
    while (db->RCNext(h));
    db->RcClose(h);
    return values;
}

}  // namespace dailylog::health::basKenkouCards
