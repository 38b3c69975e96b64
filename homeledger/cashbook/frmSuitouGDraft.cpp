// The cash book's draft: the rows of the period shown, changed and not saved, kept at the
// session's end when the close would ask to save them (保存モード 確認); the ledger's next start
// offers them, and taken, the cash book shows them again on their period, changed.
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <limits>

#include "common/ui/Drafts.h"
#include "homeledger/cashbook/SuitouDrafts.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKikan.h"

namespace homeledger {

namespace {

// Turns the cash book's unsaved rows and split plans into a JSON draft and puts such a draft back
// into an open window. On the way out, draft() packs the book's tables with the ledger, year, view
// and period they belong to. On the way back, SubOfferSuitouDrafts registers an opener that passes
// a draft to a visible cash book, whose SubOpenDraft checks it, moves to its period and replaces
// the tables. Both tables count from 1, with slot 0 left blank, while the JSON arrays start at 0.
const QString kKind = QStringLiteral("cashbook");
// A draft lies in the household's shared folder: no more rows than a period holds.
constexpr qsizetype kMaxRows = 30000;

// Reads one number of a draft without trusting its size. A missing key, a value that is no whole
// number, or one outside T gives 0; 300 read as uint8_t becomes 0, not the 44 a plain cast would
// leave.
template <typename T>
T number(const QJsonObject& o, const char* key)
{
    const qint64 v = o.value(QLatin1String(key)).toInteger();
    if (v < qint64(std::numeric_limits<T>::min()) || v > qint64(std::numeric_limits<T>::max()))
        return T(0);
    return T(v);
}

// The keys here must stay the same as those in fromJson: a key found on one side only comes back
// as 0 or an empty text, with no error.
QJsonObject toJson(const SuitouRecord& r)
{
    return {{"HmkType", r.HmkType},
            {"HmkSeqCd", r.HmkSeqCd},
            {"SuitouDate", r.SuitouDate},
            {"CreditCd", r.CreditCd},
            {"KouzaCd", r.KouzaCd},
            {"SuitouSeqNo", r.SuitouSeqNo},
            {"HmkBunryo", r.HmkBunryo},
            {"HmkTaniNm", r.HmkTaniNm},
            {"Price", r.Price},
            {"RevoFlg", r.RevoFlg},
            {"PackCd", r.PackCd},
            {"PackBunryo", r.PackBunryo},
            {"PullDate", r.PullDate},
            {"PullChkFlg", r.PullChkFlg},
            {"SMemo", r.SMemo},
            {"SyuruiFlg", r.SyuruiFlg},
            {"OrgFlg", r.OrgFlg},
            {"TenkiCd", r.TenkiCd},
            {"DispNo", r.DispNo},
            {"EditFlg", r.EditFlg},
            {"RowZandaka", r.RowZandaka},
            {"RevoRowNo", r.RevoRowNo},
            {"DispPackNm", r.DispPackNm},
            {"DispHmkNm", r.DispHmkNm},
            {"DispKouzaNm", r.DispKouzaNm},
            {"BunkatuNo", r.BunkatuNo},
            {"BonusFlg", r.BonusFlg}};
}

// Texts are cut to 200 characters, the memo to 2000, so a damaged draft can't bring in texts of
// unbounded length.
SuitouRecord fromJson(const QJsonObject& o)
{
    SuitouRecord r;
    r.HmkType = number<uint8_t>(o, "HmkType");
    r.HmkSeqCd = number<int32_t>(o, "HmkSeqCd");
    r.SuitouDate = number<int32_t>(o, "SuitouDate");
    r.CreditCd = number<int16_t>(o, "CreditCd");
    r.KouzaCd = number<int16_t>(o, "KouzaCd");
    r.SuitouSeqNo = number<int32_t>(o, "SuitouSeqNo");
    r.HmkBunryo = number<int32_t>(o, "HmkBunryo");
    r.HmkTaniNm = o.value("HmkTaniNm").toString().left(200);
    r.Price = number<int32_t>(o, "Price");
    r.RevoFlg = number<uint8_t>(o, "RevoFlg");
    r.PackCd = number<int16_t>(o, "PackCd");
    r.PackBunryo = number<int32_t>(o, "PackBunryo");
    r.PullDate = number<int32_t>(o, "PullDate");
    r.PullChkFlg = number<uint8_t>(o, "PullChkFlg");
    r.SMemo = o.value("SMemo").toString().left(2000);
    r.SyuruiFlg = number<uint8_t>(o, "SyuruiFlg");
    r.OrgFlg = number<uint8_t>(o, "OrgFlg");
    r.TenkiCd = number<int16_t>(o, "TenkiCd");
    r.DispNo = number<int32_t>(o, "DispNo");
    r.EditFlg = number<int16_t>(o, "EditFlg");
    r.RowZandaka = number<int32_t>(o, "RowZandaka");
    r.RevoRowNo = number<int16_t>(o, "RevoRowNo");
    r.DispPackNm = o.value("DispPackNm").toString().left(200);
    r.DispHmkNm = o.value("DispHmkNm").toString().left(200);
    r.DispKouzaNm = o.value("DispKouzaNm").toString().left(200);
    r.BunkatuNo = number<int16_t>(o, "BunkatuNo");
    r.BonusFlg = number<uint8_t>(o, "BonusFlg");
    return r;
}

}  // namespace

// Writes slots 1 to count and skips slot 0. If count is larger than the table, it stops at the
// table's end.
QJsonArray SuitouRowsToJson(const std::vector<SuitouRecord>& table, int16_t count)
{
    QJsonArray rows;
    for (int16_t i = 1; i <= count && size_t(i) < table.size(); ++i)
        rows.append(toJson(table[size_t(i)]));
    return rows;
}

// Too many rows are refused before the table is touched. An element that is no object still
// becomes a row of zeros, so the table always holds rows.size() + 1 entries and the caller can
// take its count from the array.
bool SuitouRowsFromJson(const QJsonArray& rows, std::vector<SuitouRecord>& table)
{
    if (rows.size() > kMaxRows) return false;
    table.assign(1, SuitouRecord());
    for (const QJsonValue& r : rows) table.push_back(fromJson(r.toObject()));
    return true;
}

QJsonObject SuitouDraftLedger()
{
    return {{"ledger", kakei().KakeiCd}, {"year", kakei().CurDataYear}};
}

// Compares the two keys SuitouDraftLedger writes, so a draft from another ledger or another year
// of the same ledger is not taken.
bool FncIsOpenLedgersDraft(const QJsonObject& data)
{
    return number<int16_t>(data, "ledger") == kakei().KakeiCd &&
           number<int16_t>(data, "year") == kakei().CurDataYear;
}

// Splits a yyyymmdd number without padding: 20240305 gives 2024, then 202403 % 100 = 3, then 5,
// shown as 2024年3月5日.
QString FncDraftDay(int32_t ymd)
{
    return QStringLiteral("%1年%2月%3日").arg(ymd / 10000).arg(ymd / 100 % 100).arg(ymd % 100);
}

namespace {

QJsonArray numbers(const std::vector<int32_t>& values)
{
    QJsonArray out;
    for (const int32_t v : values) out.append(v);
    return out;
}

// A value outside int32_t becomes 0 rather than being dropped, so the later values keep their
// places. Anything but an array gives an empty list.
std::vector<int32_t> numbersOf(const QJsonValue& value)
{
    std::vector<int32_t> out;
    const QJsonArray a = value.toArray();
    for (qsizetype i = 0; i < a.size() && i < kMaxRows; ++i) {
        const qint64 v = a.at(i).toInteger();
        out.push_back(v < INT32_MIN || v > INT32_MAX ? 0 : int32_t(v));
    }
    return out;
}

}  // namespace

std::optional<common::drafts::Draft> frmSuitouG::draft() const
{
    // No draft is made unless the window is still loaded, the save mode is 1, the book is changed
    // and its load succeeded.
    if (m_unloaded || kakei().HozonMode != 1 || m_book.ChgFlg != 1 || m_book.LoadFailed)
        return std::nullopt;
    QJsonArray plans;
    for (int16_t i = 1; i <= m_book.BunkatuCnt && size_t(i) < m_book.BunkatuTbl.size(); ++i) {
        const BunkatuPlan& p = m_book.BunkatuTbl[size_t(i)];
        plans.append(QJsonObject{
            {"Count", p.Count}, {"Prices", numbers(p.Prices)}, {"Dates", numbers(p.Dates)}});
    }
    common::drafts::Draft d;
    d.kind = kKind;
    d.what = QStringLiteral("「%1」の出納帳（%2～%3）の変更")
                 .arg(kakei().KakeiNm.trimmed(), FncDraftDay(m_book.KikanFrDate),
                      FncDraftDay(m_book.KikanToDate));
    d.data = SuitouDraftLedger();
    d.data.insert("dispMode", m_book.DispMode);
    d.data.insert("from", m_book.KikanFrDate);
    d.data.insert("to", m_book.KikanToDate);
    d.data.insert("rows", SuitouRowsToJson(m_book.SuitouTbl, m_book.SuitouCnt));
    d.data.insert("plans", plans);
    return d;
}

// Returns false when the draft can't be taken. The book's tables are replaced only after every
// check has passed, but a refusal after the period switch can leave the window on another period.
bool frmSuitouG::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    if (draft.kind != kKind || !FncIsOpenLedgersDraft(o) || number<int16_t>(o, "dispMode") != 0)
        return false;
    const int32_t from = number<int32_t>(o, "from"), to = number<int32_t>(o, "to");
    const QJsonArray rows = o.value("rows").toArray();
    const QJsonArray plans = o.value("plans").toArray();
    // The row limit also keeps both counts within int16_t, 30000 against 32767. A book with
    // changes of its own is refused, or the draft would overwrite them.
    if (rows.size() > kMaxRows || plans.size() > kMaxRows || m_book.ChgFlg == 1) return false;
    // The month the rows were typed in, chosen as the family chooses it.
    if (m_book.DispMode != 0 || m_book.KikanFrDate != from || m_book.KikanToDate != to) {
        if (m_book.DispMode != 0) return false;
        // Periods count from 1 and the list from 0, so period 3 is index 2. A day outside the
        // listed periods is refused here.
        const int32_t period = basKikan::FncKikanNo(from);
        if (period < 1 || period > cboDate->count()) return false;
        cboDate->setCurrentIndex(int(period) - 1);
        // The switch may not have led to the draft's exact dates, for instance when the period's
        // bounds differ now; its rows must not land in another period.
        if (m_book.KikanFrDate != from || m_book.KikanToDate != to) return false;
    }
    std::vector<SuitouRecord> table;
    if (!SuitouRowsFromJson(rows, table)) return false;
    // One blank plan fills slot 0, so the first plan read lands in slot 1.
    std::vector<BunkatuPlan> planTable{1};
    for (const QJsonValue& v : plans) {
        const QJsonObject p = v.toObject();
        BunkatuPlan plan;
        plan.Count = number<int16_t>(p, "Count");
        plan.Prices = numbersOf(p.value("Prices"));
        plan.Dates = numbersOf(p.value("Dates"));
        planTable.push_back(plan);
    }
    // Each table is replaced together with its count, before the redraw and the balance refresh
    // that follow. The counts come from the JSON arrays, as the local tables have been moved away.
    m_book.SuitouTbl = std::move(table);
    m_book.SuitouCnt = int16_t(rows.size());
    m_book.BunkatuTbl = std::move(planTable);
    m_book.BunkatuCnt = int16_t(plans.size());
    SubSuitouDisp();
    SubZandakaRefresh();
    m_book.SetChanged();
    return true;
}

// The opener is registered before the offer is set up, so a draft that is accepted has somewhere
// to go.
void SubOfferSuitouDrafts()
{
    common::drafts::setProgram(QStringLiteral("homeledger"));
    // The window is looked up when a draft is opened, not when this is registered. The first
    // visible cash book decides the result; with none visible the draft is not taken.
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* book = qobject_cast<frmSuitouG*>(w); book && book->isVisible())
                return book->SubOpenDraft(draft);
        return false;
    });
    common::drafts::offerAtFirstWindow();
}

}  // namespace homeledger
