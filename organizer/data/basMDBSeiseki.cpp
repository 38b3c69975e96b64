/*
 * Stores grades cards, their grade rows and the subject patterns, which share the connection of
 * kind 404. The card itself goes through a column list and the shared helpers, while grade rows
 * and patterns are bound value by value here. Values come from seiri() and reads put them back
 * there, so the caller sets the records before a write. A pattern is a head row plus separate
 * subject rows, and each table has its own calls.
 */
#include "organizer/data/basMDBSeiseki.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBSeiseki {

using namespace organizer::cardcolumns;

const Columns<SeisekiRecord>& SeisekiColumns()
{
    static const Columns<SeisekiRecord> columns = {
        L("RecSeqCd", &SeisekiRecord::RecSeqCd),
        T("PersonNm", &SeisekiRecord::PersonNm),
        B("TestRekiFlg", &SeisekiRecord::TestRekiFlg),
        D("TestDate", &SeisekiRecord::TestYear, &SeisekiRecord::TestMonth, &SeisekiRecord::TestDay),
        T("SchoolNm", &SeisekiRecord::SchoolNm),
        T("BunruiNm", &SeisekiRecord::BunruiNm),
        T("GakkiNm", &SeisekiRecord::GakkiNm),
        T("HPaddress", &SeisekiRecord::HPaddress),
    };
    return columns;
}

bool FncSeisekiDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(404), QStringLiteral("成績メイン"), condition);
}

bool FncSeisekiUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(404), QStringLiteral("成績メイン"), condition,
                  seiri().SeisekiRec, SeisekiColumns());
}

bool FncSeisekiInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(404), QStringLiteral("成績メイン"), seiri().SeisekiRec,
                  SeisekiColumns());
}

void SubSeisekiRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().SeisekiRec, SeisekiColumns());
}

namespace {

const QString kHyo = QStringLiteral("成績表");
const QString kKamoku = QStringLiteral("科目パターン");
const QString kMeisai = QStringLiteral("科目パターン明細");

// Looked up on each use, so a closed kind shows as null at the time of the call.
common::clsDBIO* db404() { return basMDBIoOrb::FncGetDBIO(404); }

// The order matters twice: the insert passes these values without column names, and the update
// pairs them by position with its own name list. A new column has to go into the same place in
// both.
QVariantList hyoValues(const SeisekiHyoRowRecord& r)
{
    return {r.RecSeqCd,   r.RecSeqCdSub,  r.SubjectNm, int(r.Score),
            r.ClassCurve, r.AverageScore, r.Ranking};
}

}  // namespace

bool FncSeisekiHyoDelete(const QString& condition) { return remove(db404(), kHyo, condition); }

bool FncSeisekiHyoInsert(int index)
{
    common::clsDBIO* db = db404();
    // With the kind closed the test on db ends the expression before the row is touched, and the
    // answer is false.
    return db && db->FncInsertBound(kHyo, {}, hyoValues(seiri().SeisekiHyoRow.at(size_t(index))));
}

bool FncSeisekiHyoUpdate(const QString& condition, int index)
{
    common::clsDBIO* db = db404();
    if (!db) return false;
    // Parallel to hyoValues: entry 3 is Score here and r.Score there.
    static const QStringList names = {"RecSeqCd",   "RecSeqCdSub",  "SubjectNm", "Score",
                                      "ClassCurve", "AverageScore", "Ranking"};
    const QVariantList v = hyoValues(seiri().SeisekiHyoRow.at(size_t(index)));
    QList<common::SqlAssignment> set;
    // RecSeqCd and RecSeqCdSub are written as well, so the element must carry the codes of the row
    // that the condition picks; other codes would re-key that row.
    for (int i = 0; i < names.size(); ++i) set.append({names[i], v[i]});
    return db->FncUpdateBound(kHyo, set, condition);
}

void SubSeisekiHyoRead(common::clsDBIO& db, int16_t handle, int index)
{
    // The caller chooses the element; it is not derived from the RecSeqCdSub that is read.
    SeisekiHyoRowRecord& r = seiri().SeisekiHyoRow.at(size_t(index));
    r.RecSeqCd = int32_t(db.GetData(handle, QStringLiteral("RecSeqCd"), 0).toLongLong());
    r.RecSeqCdSub = int32_t(db.GetData(handle, QStringLiteral("RecSeqCdSub"), 0).toLongLong());
    r.SubjectNm = db.GetData(handle, QStringLiteral("SubjectNm"), QString()).toString();
    r.Score = int16_t(db.GetData(handle, QStringLiteral("Score"), 0).toLongLong());
    r.ClassCurve = db.GetData(handle, QStringLiteral("ClassCurve"), 0).toFloat();
    r.AverageScore = db.GetData(handle, QStringLiteral("AverageScore"), 0).toFloat();
    r.Ranking = db.GetData(handle, QStringLiteral("Ranking"), QString()).toString();
}

// Removes pattern heads only; their subject rows need FncKamokuMeisaiDelete.
bool FncKamokuDelete(const QString& condition) { return remove(db404(), kKamoku, condition); }

bool FncKamokuMeisaiDelete(const QString& condition) { return remove(db404(), kMeisai, condition); }

bool FncKamokuInsert()
{
    common::clsDBIO* db = db404();
    const KamokuPatternRecord& p = seiri().KamokuPattern;
    // Writes the head row alone. The subjects follow through one FncKamokuMeisaiInsert call per
    // index.
    return db && db->FncInsertBound(kKamoku, {}, {p.KmkPtnCd, p.KmkPtnNm});
}

bool FncKamokuUpdate(const QString& condition)
{
    common::clsDBIO* db = db404();
    const KamokuPatternRecord& p = seiri().KamokuPattern;
    // Sets the code too, so the record must hold the code the row is to keep. The statement does
    // not address the subject rows.
    return db && db->FncUpdateBound(kKamoku,
                                    {{QStringLiteral("KmkPtnCd"), p.KmkPtnCd},
                                     {QStringLiteral("KmkPtnNm"), p.KmkPtnNm}},
                                    condition);
}

bool FncKamokuMeisaiInsert(int index)
{
    common::clsDBIO* db = db404();
    const KamokuPatternRecord& p = seiri().KamokuPattern;
    // The index serves as both row number and array position: index 5 of pattern 3 writes 3, 5 and
    // SubjectNm[5].
    return db &&
           db->FncInsertBound(kMeisai, {}, {p.KmkPtnCd, index, p.SubjectNm.at(size_t(index))});
}

void SubKamokuRead(common::clsDBIO& db, int16_t handle)
{
    // SubjectNm is left as it was, so subjects of a previously held pattern stay until the caller
    // replaces them.
    KamokuPatternRecord& p = seiri().KamokuPattern;
    p.KmkPtnCd = int32_t(db.GetData(handle, QStringLiteral("KmkPtnCd"), 0).toLongLong());
    p.KmkPtnNm = db.GetData(handle, QStringLiteral("KmkPtnNm"), QString()).toString();
}

}  // namespace organizer::basMDBSeiseki
