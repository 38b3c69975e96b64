/*
 * Finds cash-book rows by item or by remark and returns them as whole records. The item search
 * first collects dates and item codes from Q_出納帳, then reads the full rows from the table for each
 * distinct pair; the remark search reads once and filters by side and account in memory. Both read
 * through the shared kakei().SuitouRec and finish in sortHits, so the direction searched decides
 * which rows qualify, not their order.
 */
#include "homeledger/entryaids/SuitouSearch.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"

namespace homeledger::SuitouSearch {

namespace {
QString n(int64_t v) { return QString::number(v); }

// Needed after either search, because the statements put the newest date first when looking back
// and do not order by DispNo.
void sortHits(std::vector<SuitouRecord>& hits)
{
    std::stable_sort(hits.begin(), hits.end(), [](const SuitouRecord& a, const SuitouRecord& b) {
        return std::pair(a.SuitouDate, a.DispNo) < std::pair(b.SuitouDate, b.DispNo);
    });
}

// Every row of 出納帳 under the condition (its "?" bound to values), read through the table
// module.
void readRows(const QString& condition, std::vector<SuitouRecord>& rows,
              const QVariantList& values = {})
{
    // The connection is used unchecked, so callers must have tested DbKakeiData. Rows are
    // appended, which lets FncByItem gather several reads in one list; a failed open adds nothing.
    common::clsDBIO* db = kakei().DbKakeiData.get();
    const int16_t h = db->RcOpenBound(QStringLiteral("SELECT *"), "FROM " + basIOSuitou::kTable,
                                      "WHERE " + condition, values);
    if (h <= 0) return;
    basIOSuitou::SubSuitouFirst(h);
    do rows.push_back(kakei().SuitouRec);
    while (basIOSuitou::FncSuitouNext(h));
    db->RcClose(h);
}
}  // namespace

std::vector<SuitouRecord> FncByItem(const Pick& pick, int32_t startYmd, bool past, const Side& side)
{
    std::vector<SuitouRecord> hits;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db || pick.seqCd == 0) return hits;
    const QString op = past ? QStringLiteral("<=") : QStringLiteral(">=");
    const QString order =
        past ? QStringLiteral(" ORDER BY SuitouDate DESC") : QStringLiteral(" ORDER BY SuitouDate");
    // SyuruiFlg 2 meets both conditions, so such a row is found from the cash book and from the
    // passbook.
    const QString sideText = side.cashBook ? QStringLiteral(" AND SyuruiFlg <= 2")
                                           : QStringLiteral(" AND SyuruiFlg >= 2");
    QString itemText;
    // With cd1 3 and cd2 12, seqCd 12 takes everything under both headings, while seqCd 15 takes
    // item 15 alone. That last form leaves out the type, which the second read below adds.
    if (pick.cd2 == 0)
        itemText = " AND HmkType = " + n(pick.type) + " AND HmkCd1=" + n(pick.cd1);
    else if (pick.seqCd == pick.cd2)
        itemText = " AND HmkType = " + n(pick.type) + " AND HmkCd1=" + n(pick.cd1) +
                   " AND HmkCd2=" + n(pick.cd2);
    else
        itemText = " AND HmkSeqCd=" + n(pick.seqCd);
    basKeisan::SubQuerySuitouSync();
    const int16_t h = db->RcOpen(
        QStringLiteral("SELECT SuitouDate,HmkSeqCd,price"), QStringLiteral("FROM Q_出納帳"),
        "WHERE SuitouDate" + op + n(startYmd) + sideText + itemText + order);
    if (h <= 0) return hits;
    std::vector<std::pair<int32_t, int32_t>> candidates;
    do
        candidates.emplace_back(db->GetData(h, QStringLiteral("SuitouDate"), 0).toInt(),
                                db->GetData(h, QStringLiteral("HmkSeqCd"), 0).toInt());
    while (db->RCNext(h));
    db->RcClose(h);
    QSet<QString> seen;
    for (const auto& [date, seq] : candidates) {
        const QString key = n(seq) + QLatin1Char(':') + n(date);
        // Three rows of item 15 on one day give three candidates, but a single read already
        // returns all three; without this test they would come back as nine hits.
        if (seen.contains(key)) continue;
        seen.insert(key);
        QString where =
            "HmkType=" + n(pick.type) + " AND HmkSeqCd=" + n(seq) + " AND SuitouDate=" + n(date);
        // The account narrows only this second read, so a candidate pair may yield no row.
        if (side.kouzaCd != 0) where += " AND KouzaCd=" + n(side.kouzaCd);
        where += sideText;
        readRows(where, hits);
    }
    sortHits(hits);
    return hits;
}

std::vector<SuitouRecord> FncByRemark(const QString& text, int32_t startYmd, bool past,
                                      const Side& side)
{
    std::vector<SuitouRecord> hits;
    // Blank text is turned away, since a pattern with nothing between its wildcards would not
    // narrow the search.
    if (!kakei().DbKakeiData || text.trimmed().isEmpty()) return hits;
    // The remark is bound, never written into the statement: whatever the family typed, it is
    // one pattern that contains the text anywhere, its own wildcards matching themselves.
    const QString condition = "SuitouDate" + QString(past ? "<=" : ">=") + n(startYmd) +
                              " AND SMemo LIKE ?" +
                              (past ? " ORDER BY SuitouDate DESC" : " ORDER BY SuitouDate");
    std::vector<SuitouRecord> rows;
    readRows(condition, rows,
             {QVariant("*" + common::FncLikeLiteral(text.trimmed()) + QStringLiteral("*"))});
    for (const SuitouRecord& r : rows) {
        const bool onSide = side.cashBook ? (r.SyuruiFlg == 1 || r.SyuruiFlg == 2)
                                          : (r.SyuruiFlg == 2 || r.SyuruiFlg == 3);
        if (!onSide) continue;
        if (side.kouzaCd != 0 && r.KouzaCd != side.kouzaCd) continue;
        hits.push_back(r);
    }
    sortHits(hits);
    return hits;
}

}  // namespace homeledger::SuitouSearch
