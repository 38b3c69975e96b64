/*
 * Maintains the household items of the table 費目 and finds them by typed text. Row access runs
 * through the shared record kakei().HimokuRec: a mode tells SubHimokuRead which column list the
 * query delivered, and a selector tells FncHimokuUpdate which columns to write. FncHimokuWhere
 * builds conditions from that record and JokenOpe, so both must be set first. FncHimokuSearch
 * works apart from this, with its own query and a result list, and leaves the record and the
 * module cursor alone.
 */
#include "homeledger/data/basIOHimoku.h"

#include <QStringList>

#include "common/db/SqlText.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "platform/text/Cp932.h"

namespace homeledger {

namespace basIOHimoku {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Himoku; }
using namespace ledgersql;
}  // namespace

void SubHimokuFirst(int16_t handle, uint8_t mode)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubHimokuRead(mode);
}

void SubHimokuRead(uint8_t mode)
{
    if (!moduleCursor().valid()) return;
    HimokuRecord& r = kakei().HimokuRec;
    const Cursor& c = moduleCursor();
    // Each mode stands for one SELECT list, read by position, so mode and query must be changed
    // together. Fields a mode does not name keep their earlier values: after mode 1 only NoDelFlg
    // belongs to the current row. An unknown mode changes nothing.
    switch (mode) {
        case 0:
            r.HmkType = c.u8(0);
            r.HmkSeqCd = c.i32(1);
            r.HmkCd1 = c.i32(2);
            r.HmkCd2 = c.i32(3);
            r.HmkLevel = c.u8(4);
            r.HmkNm = c.str(5);
            r.HmkYomi = c.str(6);
            r.HmkTaniNm = c.str(7);
            r.PackCd = c.i16(8);
            r.PullDays = c.i16(9);
            r.NoDelFlg = c.i16(10);
            r.DispNo = c.i16(11);
            // A NULL in HideFlg counts as 0, so such an item is treated as visible.
            r.HideFlg = c.isNull(12) ? 0 : c.u8(12);
            break;
        case 1:
            r.NoDelFlg = c.i16(0);
            break;
        case 2:
            r.HmkSeqCd = c.i32(0);
            break;
        case 3:
            r.HmkNm = c.str(0);
            r.HmkType = c.u8(1);
            r.HmkLevel = c.u8(2);
            r.HmkSeqCd = c.i32(3);
            r.HmkTaniNm = c.str(4);
            r.PackCd = c.i16(5);
            r.PullDays = c.i16(6);
            break;
        case 4:
            r.HmkCd1 = c.i32(0);
            break;
        case 5:
            r.HmkYomi = c.str(0);
            break;
        default:
            break;
    }
}

bool FncHimokuNext(int16_t handle, uint8_t mode)
{
    // True means that the step succeeded, even if the mode is unknown and no field was filled. The
    // same mode as in SubHimokuFirst should be passed for each row of a query.
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubHimokuRead(mode);
    return true;
}

void SubHimokuClear() { kakei().HimokuRec = HimokuRecord{}; }

bool FncHimokuUpdate(const QString& condition, uint8_t selector)
{
    const HimokuRecord& r = kakei().HimokuRec;
    // All assignments are prepared up front so that each selector below merely picks its columns.
    const common::SqlAssignment type = assign("HmkType", bnum(r.HmkType));
    const common::SqlAssignment seq = assign("HmkSeqCd", bnum(r.HmkSeqCd));
    const common::SqlAssignment cd1 = assign("HmkCd1", bnum(r.HmkCd1));
    const common::SqlAssignment cd2 = assign("HmkCd2", bnum(r.HmkCd2));
    const common::SqlAssignment level = assign("HmkLevel", bnum(r.HmkLevel));
    const common::SqlAssignment name = assign("HmkNm", btext(r.HmkNm));
    const common::SqlAssignment yomi = assign("HmkYomi", btext(r.HmkYomi));
    const common::SqlAssignment tani = assign("HmkTaniNm", btext(r.HmkTaniNm));
    const common::SqlAssignment pack = assign("PackCd", bnum(r.PackCd));
    const common::SqlAssignment pull = assign("PullDays", bnum(r.PullDays));
    const common::SqlAssignment nodel = assign("NoDelFlg", bnum(r.NoDelFlg));
    const common::SqlAssignment disp = assign("DispNo", bnum(r.DispNo));
    const common::SqlAssignment hide = assign("HideFlg", bnum(r.HideFlg));
    QList<common::SqlAssignment> set;
    switch (selector) {
        case 0:
            // Every column but HmkSeqCd is written; selector 7 is the one that changes that code.
            set << type << cd1 << cd2 << level << name << yomi << tani << pack << pull << nodel
                << disp << hide;
            break;
        case 1:
            set << disp;
            break;
        case 2:
            set << name << yomi << tani << pack << pull;
            break;
        case 3:
            set << level << cd1 << cd2;
            break;
        case 4:
            set << level << cd1 << cd2 << disp;
            break;
        case 5:
            set << name;
            break;
        case 6:
            set << cd1;
            break;
        case 7:
            set << seq << cd1;
            break;
        case 8:
            set << name << yomi;
            break;
        case 9:
            set << hide;
            break;
        default:
            // Returning here keeps an unknown selector from sending an update with no columns.
            return false;
    }
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncHimokuInsert()
{
    const HimokuRecord& r = kakei().HimokuRec;
    // The thirteen values stand in table order, the same order mode 0 reads, because no column
    // names are passed.
    const QVariantList values = QVariantList{
        bnum(r.HmkType),  bnum(r.HmkSeqCd), bnum(r.HmkCd1),     bnum(r.HmkCd2), bnum(r.HmkLevel),
        btext(r.HmkNm),   btext(r.HmkYomi), btext(r.HmkTaniNm), bnum(r.PackCd), bnum(r.PullDays),
        bnum(r.NoDelFlg), bnum(r.DispNo),   bnum(r.HideFlg)};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncInsertBound(kTable, {}, values);
}

QString FncHimokuWhere(int16_t selector)
{
    const HimokuRecord& r = kakei().HimokuRec;
    const QString& op = kakei().JokenOpe;
    // The pieces build on each other: with "=", HmkType 1, HmkLevel 2 and HmkCd1 4, s2 is
    // "HmkType=1 AND HmkLevel=2 AND HmkCd1=4". The operator is repeated for each column, so ">="
    // compares them one by one and not as a combined key.
    const QString s0 = "HmkType" + op + num(r.HmkType);
    const QString s1 = s0 + " AND HmkLevel" + op + num(r.HmkLevel);
    const QString s2 = s1 + " AND HmkCd1" + op + num(r.HmkCd1);
    // Leaves out HmkLevel, so selectors 14 and 15 match items of any level under the given codes.
    const QString s14 = s0 + " AND HmkCd1" + op + num(r.HmkCd1);
    switch (selector) {
        case 0:
            return s0;
        case 1:
            return s1;
        case 2:
            return s2;
        case 3:
            return s2 + " AND HmkCd2" + op + num(r.HmkCd2);
        case 5:
            return "HmkNm " + op + text(r.HmkNm);
        case 6:
            return s2 + " AND HmkNm" + op + text(r.HmkNm);
        case 7:
            return s1 + " AND HmkNm" + op + text(r.HmkNm);
        case 8:
            return s0 + " AND HmkSeqCd" + op + num(r.HmkSeqCd) + " AND HmkLevel" + op +
                   num(r.HmkLevel);
        case 9:
            return s0 + " AND HmkSeqCd" + op + num(r.HmkSeqCd);
        case 10:
            return "HmkSeqCd" + op + num(r.HmkSeqCd);
        case 11:
            return "HmkCd1" + op + num(r.HmkCd1);
        case 12:
            return s1;
        case 13:
            return s1 + " AND HmkCd2" + op + num(r.HmkCd2);
        case 14:
            return s14;
        case 15:
            return s14 + " AND HmkCd2" + op + num(r.HmkCd2);
        default:
            return unknownSelector("basIOHimoku", selector);
    }
}

int32_t FncNewHmkSeqCd(uint8_t kind)
{
    // Codes are numbered per kind. Kind 0 keeps 1-2 and kind 2 keeps 1-10 out of the numbering, so
    // those rows are excluded from the lookup.
    QString condition = " WHERE HmkType=" + num(kind);
    if (kind == 0) condition += " AND HmkSeqCd>2";
    if (kind == 2) condition += " AND HmkSeqCd>10";
    int32_t code = basFileIO::FncNewCode("HmkSeqCd", kTable, condition);
    // The failure value must be tested before the floors below, which could otherwise turn it into
    // a usable-looking code.
    if (code == basFileIO::kNewCodeFailed) return code;
    // If no row lies above the reserved codes, the result may fall among them and is raised to the
    // first free one: a 1 becomes 3 for kind 0 and 11 for kind 2. Other kinds have no floor.
    if (kind == 0 && code <= 2) code = 3;
    if (kind == 2 && code <= 10) code = 11;
    return code;
}

std::vector<HimokuHit> FncHimokuSearch(const QString& text, bool withTransfers)
{
    std::vector<HimokuHit> hits;
    const QString t = text.trimmed();
    // Blank input gives an empty list, not every item.
    if (t.isEmpty() || !kakei().DbKakeiset) return hits;
    // The reading is kept in hiragana; what is typed may be in either kana and either width.
    const QString a = platform::text::toHiragana(platform::text::toWide(t));
    // Typing がす, ガス or ｶﾞｽ leads to the same three forms: a is がす, b is ガス and c is ｶﾞｽ. Katakana
    // is derived from a and the narrow form from b, so the order of these steps matters.
    const QString b = platform::text::toKatakana(a);
    const QString c = platform::text::toNarrow(b);
    // Text without kana can give equal forms; the comparisons keep duplicates out of the
    // condition.
    QStringList forms{a};
    if (b != a) forms << b;
    if (c != a && !forms.contains(c)) forms << c;
    QStringList ors;
    for (const QString& f : forms) {
        const QString e = common::FncLikeEscape(f);
        // The * is added after the escaping so that it stays a wildcard; name and reading are thus
        // matched from their beginning. Three forms give six such terms.
        ors << "HmkNm LIKE '" + e + "*'"
            << "HmkYomi LIKE '" + e + "*'";
    }
    // The text as typed is compared too, since a name mixing scripts or widths, such as ガスBill,
    // may equal none of the converted forms.
    ors << "HmkNm=" + common::FncSqlText(t);
    // Items that can be entered: income and expense items, and the account movements the
    // cash book holds (the passbook's transfers 5 and 6 only when asked for).
    QString where = withTransfers ? QStringLiteral("WHERE HideFlg=0 AND (")
                                  : QStringLiteral(
                                        "WHERE HideFlg=0 AND NOT (HmkType=2 AND "
                                        "(HmkSeqCd=5 OR HmkSeqCd=6)) AND (");
    where += ors.join(QStringLiteral(" OR ")) + ")";
    // While FelicaFlg is 0, items with a NoDelFlg other than 0 stay out of the results.
    if (kakei().FelicaFlg == 0) where += QStringLiteral(" AND NoDelFlg=0");
    common::clsDBIO& db = *kakei().DbKakeiset;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT HmkType, HmkSeqCd, HmkNm, HmkTaniNm, PackCd, PullDays"),
                  QStringLiteral("FROM 費目"), where + " ORDER BY HmkType, DispNo, HmkSeqCd");
    if (h <= 0) return hits;
    // The handle already stands on the first row after opening, so the body runs before the first
    // RCNext.
    do {
        HimokuHit hit;
        hit.HmkType = uint8_t(db.GetData(h, "HmkType", 0).toInt());
        hit.HmkSeqCd = db.GetData(h, "HmkSeqCd", 0).toInt();
        hit.HmkNm = db.GetData(h, "HmkNm", QString()).toString();
        hit.HmkTaniNm = db.GetData(h, "HmkTaniNm", QString()).toString();
        hit.PackCd = int16_t(db.GetData(h, "PackCd", 0).toInt());
        hit.PullDays = int16_t(db.GetData(h, "PullDays", 0).toInt());
        bool seen = false;
        // Type and code are compared together, because codes are numbered within a type and may
        // repeat across types.
        for (const HimokuHit& o : hits)
            seen = seen || (o.HmkType == hit.HmkType && o.HmkSeqCd == hit.HmkSeqCd);
        // In a do-while loop, continue jumps to the condition, so RCNext still moves on.
        if (seen) continue;
        // A name equal to the typed text goes to the front, ahead of the type and DispNo order
        // that the other hits keep. The comparison uses the unconverted text: がす does not move an
        // item named ガス forward.
        if (hit.HmkNm.trimmed() == t)
            hits.insert(hits.begin(), hit);
        else
            hits.push_back(hit);
    } while (db.RCNext(h));
    db.RcClose(h);
    return hits;
}

// No type is passed, so the number is taken across the items of all types.
int32_t FncMaxDispNo() { return basFileIO::FncMaxCode(kakei().DbKakeiset.get(), "DispNo", kTable); }

// Takes no condition from the caller or the record, and nothing here keeps a copy of the rows.
// Returns false without a connection.
bool FncHimokuDeleteAll()
{
    return kakei().DbKakeiset && kakei().DbKakeiset->DbDelete(kTable, QString());
}

}  // namespace basIOHimoku
}  // namespace homeledger
