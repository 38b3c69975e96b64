/*
 * Keeps the passbook rows of one period in memory, from loading through editing to saving.
 * SubKouzaRead comes first: it fills Suitou, the opening balances and the date range that the
 * other methods rely on. Rows are counted from 1 to SuitouCnt, and a deleted row stays in place
 * with EditFlg 3 until the save. An item is checked before it is set: FncItemCheck leads to
 * SubItemSet, or for a card payment to FncCreditChk and then SubCreditSet, while Kouza2Notify
 * completes transfers. SuitoHozon writes the rows only when the change flag is set.
 */
#include "homeledger/passbook/KouzaBook.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "common/db/DataMessage.h"
#include "common/text/basMoji.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/suitou/SuitouInput.h"
#include "homeledger/suitou/SuitouSave.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basModalShow = common::basModalShow;
using common::basMoji::FncCutByte;

QString KouzaMsg::assetAccount(const QString& name)
{
    return name +
           QStringLiteral(" は資産口座なので「口座引出し」「口座預入れ」は入力できません。") +
           QStringLiteral("\r\n") +
           QStringLiteral("「資産口座引出し」「資産口座預入れ」で入力をおこなってください。");
}

QString KouzaMsg::ordinaryAccount(const QString& name)
{
    return name +
           QStringLiteral(
               " は通常口座なので「資産口座引出し」「資産口座預入れ」は入力できません。") +
           QStringLiteral("\r\n") +
           QStringLiteral("「口座引出し」「口座預入れ」で入力をおこなってください。");
}

QString KouzaMsg::wrongAccount(const QString& payItem)
{
    return QStringLiteral("「") + payItem + QStringLiteral("」は引落口座が違います。");
}

// The wording is tied to FncCreditChk: Yes takes the second date found (this month's payment), No
// the first (last month's), and any other answer gives up. Change both together.
QString KouzaMsg::twoPayDays()
{
    const QString cr(QChar(13));
    return QStringLiteral(
               "前月の支払日が銀行休業日のため今月は支払日が２回あります。今月分を記入しますか？") +
           cr + cr + cr + QStringLiteral("今月の支払日を記入する場合　　　 　　　　 → [はい]") +
           cr + cr + QStringLiteral("前月の支払日を記入する場合　　　　　　　　→ [いいえ]") + cr +
           cr + QStringLiteral("記入をやめる場合 　　　　　　　   　　　　→ [ｷｬﾝｾﾙ]") + cr + cr;
}

namespace {

// Packs a date as a decimal number, for example 1 May 2005 as 20050501, so that plain integer
// comparison follows the calendar.
int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// The pointer leads into the shared account table and holds only until that table is changed; null
// means no account has this code.
const KouzaListRec* accountOf(int16_t bankCd)
{
    for (const KouzaListRec& k : kakei().KouzaTbl)
        if (k.BankCd == bankCd) return &k;
    return nullptr;
}

}  // namespace

// A ShowMessage callback, when set, replaces the message box entirely; ask() does the same with
// Ask and hands its answer back.
void KouzaBook::message(const QString& text) const
{
    if (ShowMessage) {
        ShowMessage(text);
        return;
    }
    common::FncDataMessage(text, basModalShow::vbOKOnly);
}

int16_t KouzaBook::ask(const QString& text, int16_t buttons) const
{
    if (Ask) return Ask(text, buttons);
    return common::FncDataMessage(text, buttons);
}

// The book's own flag and its entry in the shared state move together here and in ClearChanged, so
// code looking at either sees the same answer.
void KouzaBook::SetChanged()
{
    ChgFlg = 1;
    kakei().SuitouChgFlg[2] = 1;
}

void KouzaBook::ClearChanged()
{
    ChgFlg = 0;
    kakei().SuitouChgFlg[2] = 0;
}

// --- Loading and saving ---------------------------------------------------------------------

bool KouzaBook::SubKouzaRead(int16_t period)
{
    ClearChanged();
    // Index 0 is a filler, which lets row numbers be used directly as indexes.
    Suitou.assign(1, SuitouRecord{});
    SuitouCnt = 0;
    Period = period;
    if (period < 1 || period > 12) {
        // Marking the load as failed makes SubSuitouWrite refuse, so the emptied book cannot be
        // written over stored rows.
        LoadFailed = true;
        return false;
    }
    const KikanType& k = kakei().KikanTbl[size_t(period)];
    // The marks of the previously shown period are wiped before the withdrawal dates of this one
    // are set.
    for (CreditListRec& card : kakei().CreditTbl) card.Mark = 0;
    kakeibo::SubSetCreditHikiDate(kakei().CreditTbl, int16_t(kakei().CreditTbl.size()),
                                  k.KikanStartDate, k.KikanEndDate);
    FrDate = k.KikanStartDate;
    ToDate = k.KikanEndDate;
    // Opening balances are those at the end of the day before the period: for a start on 20050401
    // that is 20050331.
    const int32_t before = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(FrDate) - 1);

    const int16_t accounts = int16_t(kakei().KouzaTbl.size());
    // The three calls below work on this same array in turn: account balances, then card
    // withdrawals, then revolving withdrawals counted from the start of the ledger year.
    Zandaka.assign(size_t(accounts) + 1, 0);
    basKeisan::SubKouzaZandaka(before, kakei().KouzaTbl, accounts, Zandaka);
    basKeisan::SubCreditHikiZandaka(before, kakei().KouzaTbl, accounts, Zandaka, kakei().CreditTbl,
                                    int16_t(kakei().CreditTbl.size()));
    basKeisan::SubRevoHikiZandaka(kakei().NendoFrDate, before, kakei().KouzaTbl, accounts, Zandaka,
                                  kakei().CreditTbl, int16_t(kakei().CreditTbl.size()));

    // The rows are read by the data layer, which passes a failed query over; a count of the
    // same rows tells whether the month can be read at all.
    bool ok = kakei().DbKakeiData != nullptr;
    if (ok) {
        // FncSuitouWhere takes no dates, so its conditions are passed through the shared state:
        // here the range FrDate to ToDate. The operator is put back to "=" afterwards, so that the
        // range form does not leak into a later query.
        kakei().SuitouRec.SyuruiFlg = 2;
        kakei().SuitouRec.SuitouDate = FrDate;
        kakei().JokenOpe = QStringLiteral("<==>");
        kakei().JokenToDate = ToDate;
        const QString where = basIOSuitou::FncSuitouWhere(8);
        kakei().JokenOpe = QStringLiteral("=");
        ok = kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, where) >= 0;
    }
    int16_t changed = 0;
    basSuitou::SubGetKouzaRows(period, Suitou, SuitouCnt, KouzaInOut, Zandaka, changed);
    SubSums();
    LoadFailed = !ok;
    // Reading can itself alter rows, and such a book must be offered for saving; after a failed
    // read it must not be.
    if (changed == 1 && ok) SetChanged();
    if (!ok) message(SuitouMsg::kLoadFailed);
    return ok;
}

void KouzaBook::SubSums() { basSuitou::SubKouzaInOutSum(Suitou, SuitouCnt, KouzaInOut, Zandaka); }

// Finds a row that has an item but no date. Deleted rows and rows without an item do not hold up
// the save.
bool KouzaBook::FncDateCheck() const
{
    for (int16_t i = 1; i <= SuitouCnt; ++i) {
        const SuitouRecord& r = Suitou[size_t(i)];
        if (r.EditFlg != 3 && r.SuitouDate == 0 && r.HmkSeqCd != 0) return false;
    }
    return true;
}

// Returns 0 when the caller may go on and 1 when it must stay with the current rows. With
// HozonMode 1 the user is asked first: No drops the change marks and returns 0, and anything other
// than Yes or No returns 1.
int16_t KouzaBook::SuitoHozon()
{
    if (ChgFlg != 1) {
        ClearChanged();
        return 0;
    }
    if (kakei().HozonMode == 1) {
        const int16_t a =
            ask(KouzaMsg::kSaveAsk, basModalShow::vbYesNoCancel | basModalShow::vbQuestion);
        if (a == basModalShow::vbNo) {
            ClearChanged();
            return 0;
        }
        if (a != basModalShow::vbYes) return 1;
    }
    if (!FncDateCheck()) {
        message(KouzaMsg::kNoDate);
        return 1;
    }
    // A save that rolled back keeps the rows and their marks: the caller must not drop them.
    if (!SubSuitouWrite()) return 1;
    ClearChanged();
    return 0;
}

bool KouzaBook::SubSuitouWrite()
{
    // After a failed load the rows in memory may not match the stored ones, so writing them back
    // is refused.
    if (LoadFailed) {
        message(SuitouMsg::kLoadFailed);
        return false;
    }
    suitou::PeriodSave how;
    // The same selector is used by the count query in SubKouzaRead, so saving and loading address
    // the same kind of rows.
    how.Selector = 8;
    how.OwnFlg = 3;
    how.From = FrDate;
    how.To = ToDate;
    // A row takes the line number it has in the grid; without a callback, or for a row the grid
    // does not show, it keeps its stored DispNo.
    how.DispNoOf = [this](int16_t i, const SuitouRecord& r) {
        const int32_t row = GridRowOf ? GridRowOf(i) : 0;
        return row > 0 ? row : r.DispNo;
    };
    if (!suitou::FncPeriodWrite(Suitou, SuitouCnt, how)) {
        message(SuitouMsg::kSaveFailed);
        return false;
    }
    return true;
}

// --- Rows ---------------------------------------------------------------------------------

int16_t KouzaBook::SubRowAdd()
{
    SuitouRecord r;
    basSuitou::SubRowClear(r);
    r.EditFlg = 2;
    // Cutting or padding to SuitouCnt + 1 entries first makes the new row land exactly at index
    // SuitouCnt + 1.
    Suitou.resize(size_t(SuitouCnt) + 1);
    Suitou.push_back(r);
    ++SuitouCnt;
    return SuitouCnt;
}

namespace {
bool holdsLink(const SuitouRecord& r)
{
    return r.OrgFlg == 0 && KouzaBook::FncIsTransfer(r) && r.TenkiCd > 0;
}
}  // namespace

int16_t KouzaBook::FncMaxTenkiCd() const
{
    int16_t m = 0;
    for (int16_t i = 1; i <= SuitouCnt; ++i) m = std::max(m, Suitou[size_t(i)].TenkiCd);
    return m;
}

// Normally gives the highest link number plus one. Once 32767 is in use, it searches for the
// lowest number that no transfer row holds; rows marked deleted still count as holders. 0 means
// none is left, and is also the value of a row without a link.
int16_t KouzaBook::FncNewTenkiCd() const
{
    const int16_t m = FncMaxTenkiCd();
    if (m < INT16_MAX) return int16_t(m + 1);
    std::vector<bool> taken(size_t(INT16_MAX) + 1, false);
    for (int16_t i = 1; i <= SuitouCnt; ++i)
        if (holdsLink(Suitou[size_t(i)])) taken[size_t(Suitou[size_t(i)].TenkiCd)] = true;
    for (int32_t n = 1; n <= INT16_MAX; ++n)
        if (!taken[size_t(n)]) return int16_t(n);
    return 0;
}

// The two halves of a transfer share OrgFlg and TenkiCd. Returns the index of the first other row
// that matches, or 0 when there is no link or no partner; a partner marked deleted is still found.
int16_t KouzaBook::FncFurikaePair(int16_t i) const
{
    if (i < 1 || i > SuitouCnt) return 0;
    const SuitouRecord& r = Suitou[size_t(i)];
    if (r.TenkiCd == 0) return 0;
    for (int16_t k = 1; k <= SuitouCnt; ++k) {
        if (k == i) continue;
        const SuitouRecord& o = Suitou[size_t(k)];
        if (o.OrgFlg == r.OrgFlg && o.TenkiCd == r.TenkiCd) return k;
    }
    return 0;
}

bool KouzaBook::FncIsCreditPay(const SuitouRecord& r)
{
    return r.HmkType == 2 && r.HmkSeqCd > 0 && basHimoku::FncGetHmkCd1(2, r.HmkSeqCd) == 7;
}

// The result false means that nothing was marked. gone receives each newly marked row, including
// partners the caller did not name, so that the grid can follow.
bool KouzaBook::SubRowsDelete(const std::vector<int16_t>& rows, std::vector<int16_t>& gone)
{
    gone.clear();
    // Card payments are looked for in a pass of their own, so a refusal comes before the first row
    // is marked. A card payment with amount 0 may be deleted.
    for (int16_t m : rows) {
        if (m < 1 || m > SuitouCnt) continue;
        const SuitouRecord& r = Suitou[size_t(m)];
        if (FncIsCreditPay(r) && r.Price != 0) {
            message(KouzaMsg::kCreditDelete);
            return false;
        }
    }
    for (int16_t m : rows) {
        if (m < 1 || m > SuitouCnt || Suitou[size_t(m)].EditFlg == 3) continue;
        // Deleting one half of a transfer takes the other with it. If rows 3 and 7 are a pair and
        // both were selected, 3 marks 7 as well, and 7 is then skipped as already deleted, so gone
        // holds each once.
        const int16_t p = FncIsTransfer(Suitou[size_t(m)]) ? FncFurikaePair(m) : int16_t(0);
        Suitou[size_t(m)].EditFlg = 3;
        gone.push_back(m);
        if (p > 0 && Suitou[size_t(p)].EditFlg != 3) {
            Suitou[size_t(p)].EditFlg = 3;
            gone.push_back(p);
        }
        SetChanged();
    }
    SubSums();
    return true;
}

// Tells which of the two amount columns a row uses. The halves of a transfer fall on different
// sides: item 5, the outgoing one, gives 2 and item 6 gives 1. A row without an item gives 1.
int16_t KouzaBook::FncAmountSide(const SuitouRecord& r)
{
    if (r.HmkSeqCd == 0 || r.HmkType == 0) return 1;
    if (r.HmkType == 1) return 2;
    if (FncIsCreditPay(r) || r.HmkSeqCd == 2 || r.HmkSeqCd == 4 || r.HmkSeqCd == 5 ||
        r.HmkSeqCd == 8 || r.HmkSeqCd == 10)
        return 2;
    return 1;
}

// --- Values typed into cells ----------------------------------------------------------------

int32_t KouzaBook::FncAddTax(int32_t amount)
{
    double a = amount;
    // FncZeikomi changes its argument in place, and the cast afterwards drops whatever fraction is
    // left.
    basKeisan::FncZeikomi(a);
    return int32_t(a);
}

// Checks one typed cell and stores its value in the row. text is both input and output: it comes
// back in display form, or cleared when the input is refused, in which case the returned string is
// null. An index outside 1..SuitouCnt leaves everything as it was.
QString KouzaBook::FncInputCheck(SuitouCol col, int16_t i, QString& text, QString& monthCell,
                                 const QString& dayCell, const QString& periodText)
{
    if (i < 1 || i > SuitouCnt) return text;
    SuitouRecord& r = Suitou[size_t(i)];
    const bool empty = text.trimmed().isEmpty();
    int32_t v = 0;
    auto refuse = [&](const QString& msg) {
        if (!msg.isEmpty()) message(msg);
        text.clear();
        return QString();
    };
    // A count below what its column takes is refused naming the column; the row keeps its
    // count and the cell shows it again, so that what the cell shows is what is stored.
    auto keepCount = [&](int32_t count, const QString& msg) {
        message(msg);
        text = FncCountText(count);
        return text;
    };
    // Text that is not a whole number only arrives by pasting: refused with a message.
    auto parse = [&]() {
        if (empty) {
            v = 0;
            return true;
        }
        return suitou::FncWholeNumber(text, v);
    };
    switch (col) {
        case SuitouCol::Bunryo:
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            // Blank input counts as 0 here, so only a typed negative number is turned down.
            if (!empty && v < 0) return keepCount(r.HmkBunryo, KouzaMsg::kBunryoBelow);
            r.HmkBunryo = v;
            text = FncCountText(v);
            return text;
        case SuitouCol::PackBunryo:
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            if (empty) {
                r.PackBunryo = 0;
                return text;
            }
            // Blank stores 0, but a typed number must be at least 1. Typing 0 over a stored 6
            // shows the message and puts 6 back in the cell.
            if (v < 1) return keepCount(r.PackBunryo, KouzaMsg::kPackBunryoBelow);
            r.PackBunryo = v;
            text = FncCountText(v);
            return text;
        case SuitouCol::In:
        case SuitouCol::Out:
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            // Both amount columns write the same Price; the side comes from the item, not from the
            // column typed into. The balances depend on it and are summed again at once.
            r.Price = v;
            text = FncPriceText(v);
            SubSums();
            return text;
        case SuitouCol::Month:
        case SuitouCol::Day: {
            int32_t date = 0;
            int16_t shown = 0;
            QString refusal;
            const suitou::DateCell cell = suitou::FncDateCell(
                {col, text, monthCell, dayCell, Period, periodText, 2}, date, shown, refusal);
            if (cell == suitou::DateCell::Refused) return refuse(refusal);
            // With only part of the date present, the row keeps its old date and the typed text
            // stays in the cell.
            if (cell == suitou::DateCell::Incomplete) return text;
            r.SuitouDate = date;
            // The sequence number belonged to the former date, so it is reset along with the
            // change.
            r.SuitouSeqNo = 0;
            text = QString::number(shown);
            return text;
        }
        default:
            return text;
    }
}

// --- Items ----------------------------------------------------------------------------------

int32_t KouzaBook::FncDefaultDate() const
{
    if (Period < 1 || Period > 12) return 0;
    const KikanType& k = kakei().KikanTbl[size_t(Period)];
    const int today = kakeibo::FncToday().day();
    // A day past the month's end carries into the next month, as a date built from parts does.
    const QDate first(basKakeiDate::FncGetYear(k.KikanStartDate),
                      basKakeiDate::FncGetMonth(k.KikanStartDate), 1);
    // With today the 31st and a period from 25 April to 24 May, 1 April plus 30 days is 1 May,
    // which lies inside and is taken. With today the 10th, 10 April comes before the start, and
    // FncKikanDate chooses the date instead.
    const int32_t candidate = ymd(first.addDays(today - 1));
    if (candidate >= k.KikanStartDate && candidate <= k.KikanEndDate) return candidate;
    return basKikan::FncKikanDate(Period, int16_t(today), 1);
}

// Decides what may happen to an item picked for row i. Accept leads to SubItemSet and CreditPay to
// the card check, Keep leaves the row's item alone, and the two refusals follow a message. The
// order of the tests matters, as the first that applies decides.
KouzaBook::ItemCheck KouzaBook::FncItemCheck(int16_t i, uint8_t type, int32_t code0, int32_t code1,
                                             int32_t code2, int16_t shown, const QString& shownName)
{
    if (i < 1 || i > SuitouCnt) return ItemCheck::Keep;
    SuitouRecord& r = Suitou[size_t(i)];
    // Only when a single account is shown can the item be held against its kind: items 1 and 2
    // need an ordinary account, 3 and 4 an asset account.
    if (shown != 0 && type == 2 && code2 == 0) {
        const KouzaListRec* k = accountOf(shown);
        if (k && (code0 == 1 || code0 == 2) && k->BankType == 1) {
            message(KouzaMsg::assetAccount(shownName.trimmed()));
            return ItemCheck::Refuse;
        }
        if (k && (code0 == 3 || code0 == 4) && k->BankType == 0) {
            message(KouzaMsg::ordinaryAccount(shownName.trimmed()));
            return ItemCheck::Refuse;
        }
    }
    // An undated row gets its date here, before the remaining tests, and keeps it even if the item
    // is then refused.
    if (r.SuitouDate == 0) r.SuitouDate = FncDefaultDate();
    if (FncIsCreditPay(r)) return ItemCheck::Keep;
    if (type == 2 && (code0 == 8 || code0 == 9 || code0 == 10)) {
        message(KouzaMsg::kNotHere);
        return ItemCheck::RefuseClear;
    }
    if (type == 2 && code1 == 7) {
        if (code2 == 0) {
            message(KouzaMsg::kCreditHead);
            return ItemCheck::RefuseClear;
        }
        return ItemCheck::CreditPay;
    }
    const bool holds6 = r.HmkType == 2 && r.HmkSeqCd == 6;
    const bool holds5 = r.HmkType == 2 && r.HmkSeqCd == 5;
    const bool is6 = type == 2 && code0 == 6;
    const bool is5 = type == 2 && code0 == 5;
    // A transfer item can go only into a row without an item or one already holding that same
    // item, and a transfer row cannot take another item. Changing 6 to 5 is refused too, since the
    // partner row would no longer match.
    if ((holds6 && !is6) || (holds5 && !is5) || (is6 && r.HmkSeqCd != 0 && !holds6) ||
        (is5 && r.HmkSeqCd != 0 && !holds5)) {
        message(KouzaMsg::kTransferItem);
        return ItemCheck::Refuse;
    }
    return ItemCheck::Accept;
}

// Expects a valid index, as it does not check i itself. With all accounts shown (shown is 0) the
// row's account stays as it is.
void KouzaBook::SubItemSet(int16_t i, uint8_t type, int32_t code, const QString& name,
                           int16_t shown, const QString& shownName)
{
    SuitouRecord& r = Suitou[size_t(i)];
    r.DispHmkNm = FncCutByte(name.trimmed(), 20);
    r.HmkType = type;
    r.HmkSeqCd = code;
    // A transfer row gets its account from Kouza2Notify, so the shown account is not written into
    // it here.
    if (!FncIsTransfer(r) && shown != 0) {
        r.KouzaCd = shown;
        r.DispKouzaNm = FncCutByte(shownName, 20);
    }
    SetChanged();
    SubSums();
}

// --- Card withdrawals -----------------------------------------------------------------------

int16_t KouzaBook::FncCreditChk(int32_t code0, const QString& itemName, int16_t shown,
                                int16_t& credit, int16_t& kouza, int32_t& hikiDate)
{
    credit = 0;
    kouza = 0;
    hikiDate = 0;
    const int16_t count = SuitouCnt;
    // Cards are matched by name, so this must cut the text to 20 bytes just as the item name was
    // cut; otherwise long card names would not be found.
    auto payName = [](const CreditListRec& c) {
        return common::basMoji::FncLeftB(c.CreditNm.trimmed() + QStringLiteral("支払"), 20);
    };
    if (shown != 0) {
        for (const CreditListRec& c : kakei().CreditTbl) {
            if (payName(c) != itemName) continue;
            if (c.BankCd != shown) {
                message(KouzaMsg::wrongAccount(payName(c)));
                return -1;
            }
        }
    }
    const CreditListRec* card = nullptr;
    for (const CreditListRec& c : kakei().CreditTbl) {
        if (payName(c) == itemName) {
            card = &c;
            break;
        }
    }
    // An item that names no registered card is not a card payment the passbook can place.
    if (!card) return -1;
    credit = card->CreditCd;
    kouza = card->BankCd;
    std::vector<int32_t> dates;
    int16_t n = 0;
    basSuitou::SubGetHikiDates(dates, n, FrDate, ToDate, *card);
    if (n == 0) {
        message(KouzaMsg::kNoPayDay);
        return -1;
    }
    int32_t date = dates[0];
    if (n == 2) {
        const int16_t a = ask(KouzaMsg::twoPayDays(), basModalShow::vbYesNoCancel);
        if (a == basModalShow::vbYes)
            date = dates[1];
        else if (a != basModalShow::vbNo)
            return -1;
    }
    // The move to a banking day comes before the search for duplicates, because the moved date is
    // the one stored in the rows.
    date = basKakeiDate::FncYmdFromDate(kakeibo::FncBankDay(
        int16_t(basKakeiDate::FncGetYear(date)), int16_t(basKakeiDate::FncGetMonth(date)),
        int16_t(basKakeiDate::FncGetDay(date)), 0));
    for (int16_t k = 1; k <= count; ++k) {
        const SuitouRecord& r = Suitou[size_t(k)];
        if (r.HmkType == 2 && r.HmkSeqCd == code0 && r.SuitouDate == date && r.EditFlg != 3) {
            message(KouzaMsg::kCreditTwice);
            return -1;
        }
    }
    hikiDate = date;
    return 0;
}

void KouzaBook::SubCreditSet(int16_t i, int32_t code0, const QString& name, int16_t credit,
                             int16_t kouza, int32_t hikiDate)
{
    SuitouRecord& r = Suitou[size_t(i)];
    r.DispHmkNm = FncCutByte(name.trimmed(), 20);
    r.HmkType = 2;
    r.HmkSeqCd = code0;
    r.CreditCd = credit;
    // The account is the card's own withdrawal account, whichever account is on display.
    r.KouzaCd = kouza;
    r.DispKouzaNm = kakeibo::FncGetKouzaNm(kouza, 0).trimmed();
    r.SuitouDate = hikiDate;
    r.SuitouSeqNo = 0;
    SetChanged();
    SubSums();
}

// --- Transfers ------------------------------------------------------------------------------

int16_t KouzaBook::Kouza2Notify(int16_t i, const QString& fromNm, const QString& toNm, int16_t from,
                                int16_t to, int16_t shown)
{
    if (from == -1 && to == -1) return 0;
    if (i < 1 || i > SuitouCnt) return 0;
    const bool out = Suitou[size_t(i)].HmkSeqCd == 5;
    const int16_t own = out ? from : to;
    const QString ownNm = out ? fromNm : toNm;
    const int16_t other = out ? to : from;
    const QString otherNm = out ? toNm : fromNm;
    const int32_t partnerItem = out ? 6 : 5;
    {
        SuitouRecord& r = Suitou[size_t(i)];
        if (own != 0) {
            r.KouzaCd = own;
            r.DispKouzaNm = ownNm.left(20);
        } else {
            // The row's side was left empty: it stays in the shown account (none in 全口座),
            // and its name is that account's.
            r.KouzaCd = shown;
            r.DispKouzaNm = shown != 0 ? kakeibo::FncGetKouzaNm(shown, 0).trimmed() : QString();
        }
    }
    int16_t made = 0;
    if (Suitou[size_t(i)].TenkiCd != 0) {
        const int16_t p = FncFurikaePair(i);
        // An existing partner is only moved to the other account; an empty other side leaves it
        // where it was.
        if (p > 0 && other != 0) {
            Suitou[size_t(p)].KouzaCd = other;
            Suitou[size_t(p)].DispKouzaNm = otherNm.left(20);
        }
    } else {
        // The link number is set before the copy is taken, so both halves carry it. The copy also
        // brings the date and amount across.
        Suitou[size_t(i)].TenkiCd = FncNewTenkiCd();
        SuitouRecord n = Suitou[size_t(i)];
        n.HmkSeqCd = partnerItem;
        n.DispHmkNm = kakeibo::FncGetHimokuNm(2, partnerItem);
        if (other != 0) {
            n.KouzaCd = other;
            n.DispKouzaNm = otherNm.left(20);
        } else if (shown == 0) {
            // The copy still carries the account of the first half, so with no account chosen or
            // shown it has to be cleared.
            n.KouzaCd = 0;
            n.DispKouzaNm.clear();
        }
        Suitou.resize(size_t(SuitouCnt) + 1);
        Suitou.push_back(n);
        ++SuitouCnt;
        made = SuitouCnt;
    }
    SubSums();
    SetChanged();
    return made;
}

}  // namespace homeledger
