/*
 * Reads and saves the subject patterns of database 404 and reads one golf card's graph values from
 * database 401. The reading functions open a row set, copy the values out and close it again.
 * Saving and deleting touch both the pattern and its lines, so they run under a transaction guard
 * and return early, without a commit, on the first failure. Patterns pass through the shared
 * KamokuPattern record, both when listed and when saved.
 */
#include "organizer/records/KirokuData.h"

#include <QVariant>

#include "common/db/clsDBIO.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSeiseki.h"

namespace organizer::records::data {

namespace {

common::clsDBIO* grades() { return basMDBIoOrb::FncGetDBIO(404); }

}  // namespace

std::vector<KamokuPattern> FncKamokuPatterns()
{
    std::vector<KamokuPattern> out;
    common::clsDBIO* db = grades();
    if (!db) return out;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 科目パターン"),
                                 QStringLiteral("ORDER BY KmkPtnCd"));
    if (h <= 0) return out;
    do {
        // The row is read into the shared record and copied from there, so after the call that
        // record holds the last pattern listed.
        basMDBSeiseki::SubKamokuRead(*db, h);
        out.push_back({seiri().KamokuPattern.KmkPtnCd, seiri().KamokuPattern.KmkPtnNm});
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

std::vector<QString> FncKamokuLines(int32_t code)
{
    std::vector<QString> out;
    common::clsDBIO* db = grades();
    if (!db) return out;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT SubjectNm"), QStringLiteral("FROM 科目パターン明細"),
                   QStringLiteral("WHERE KmkPtnCd=%1 ORDER BY KmkPtnCdSub").arg(code));
    if (h <= 0) return out;
    // An opened row set already stands on its first row, so the row is read before moving on. The
    // count is tested first, so the set is not advanced after the 23rd line.
    do {
        out.push_back(db->GetData(h, QStringLiteral("SubjectNm"), QString()).toString());
    } while (out.size() < 23 && db->RCNext(h));
    db->RcClose(h);
    return out;
}

int32_t FncKamokuSave(int32_t code, const QString& name, const std::array<QString, 24>& subjects)
{
    common::clsDBIO* db = grades();
    if (!db) return 0;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return 0;
    KamokuPatternRecord& rec = seiri().KamokuPattern;
    const bool isNew = code == 0;
    if (isNew) {
        // The new code is taken inside the transaction: a largest code of 7 gives 8, and a result
        // without a number converts to 0 and gives 1. A negative result stores nothing.
        const QVariant max =
            db->GetRcMax(QStringLiteral("科目パターン"), QStringLiteral("KmkPtnCd"), QString());
        if (max.toLongLong() < 0) return 0;
        code = int32_t(max.toLongLong()) + 1;
    }
    // The record has to be complete before the statements below, since the line insert is given
    // only a line number.
    rec.KmkPtnCd = code;
    rec.KmkPtnNm = name;
    rec.SubjectNm = subjects;
    const QString condition = QStringLiteral("KmkPtnCd=%1").arg(code);
    if (isNew) {
        if (!basMDBSeiseki::FncKamokuInsert()) return 0;
    } else {
        if (!basMDBSeiseki::FncKamokuUpdate(condition)) return 0;
        // The old lines are deleted and written anew, so a saved pattern does not end up with two
        // sets of lines.
        if (!basMDBSeiseki::FncKamokuMeisaiDelete(condition)) return 0;
    }
    // Lines count from 1 to 23, so element 0 of the 24 subjects is not written as a line.
    for (int i = 1; i <= 23; ++i)
        if (!basMDBSeiseki::FncKamokuMeisaiInsert(i)) return 0;
    return tx.commit() ? code : 0;
}

bool FncKamokuDelete(int32_t code)
{
    common::clsDBIO* db = grades();
    // Code 0 stands for a new pattern in FncKamokuSave, so it names nothing that could be deleted.
    if (!db || code <= 0) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const QString condition = QStringLiteral("KmkPtnCd=%1").arg(code);
    if (!basMDBSeiseki::FncKamokuDelete(condition)) return false;
    if (!basMDBSeiseki::FncKamokuMeisaiDelete(condition)) return false;
    return tx.commit();
}

GolfGraphRow FncGolfGraphRow(int32_t code)
{
    GolfGraphRow out;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(401);
    if (!db) return out;
    const int16_t h = db->RcOpen(
        QStringLiteral("SELECT PlayRekiFlg, PlayDate, ScoreIn, ScoreOut, ScorePutt"),
        QStringLiteral("FROM ゴルフメイン"), QStringLiteral("WHERE RecSeqCd=%1").arg(code));
    if (h <= 0) return out;
    // Set as soon as a row is there, so a card whose scores are 0 differs from one that could not
    // be read.
    out.found = true;
    out.rekiFlg = uint8_t(db->GetData(h, QStringLiteral("PlayRekiFlg"), 0).toInt());
    out.playDate = int32_t(db->GetData(h, QStringLiteral("PlayDate"), 0).toLongLong());
    out.scoreIn = int16_t(db->GetData(h, QStringLiteral("ScoreIn"), 0).toInt());
    out.scoreOut = int16_t(db->GetData(h, QStringLiteral("ScoreOut"), 0).toInt());
    out.scorePutt = int16_t(db->GetData(h, QStringLiteral("ScorePutt"), 0).toInt());
    db->RcClose(h);
    return out;
}

}  // namespace organizer::records::data
