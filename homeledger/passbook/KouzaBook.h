#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/suitou/SuitouTypes.h"

// The rows of the passbook's shown accounting month and everything done with them that needs
// no widget: the month's rows of every account with each account's balance before the month,
// the running balance of every row, the save of the whole month in one transaction, the checks
// of typed values and chosen items, transfers between accounts and card withdrawals. The window
// frmSuitouK owns one and shows it.
namespace homeledger {

namespace KouzaMsg {
inline const QString kNoDate = QStringLiteral("日付が記入されていないデータがあります");
inline const QString kSaveAsk =
    QStringLiteral("出納帳が変更されています。変更内容を保存しますか？");
inline const QString kTransferItem = QStringLiteral("口座振替は書き換えはできません。") +
                                     QChar(13) + QStringLiteral("削除して書き換えてください。");
inline const QString kNotHere =
    QStringLiteral("口座・通帳") + QStringLiteral("では使用できない費目です");
inline const QString kCreditHead = QStringLiteral("[クレジット支払]は入力できない費目です。") +
                                   QChar(13) + QStringLiteral("内訳を記入してください。");
inline const QString kCreditDelete =
    QStringLiteral("クレジット支払のデータは削除できません。") + QStringLiteral("\r\n\r\n") +
    QStringLiteral("支出欄をクリックし、[クレジット支払い明細]で支払い項目を削除してください。");
inline const QString kNoPayDay =
    QStringLiteral("支払日が銀行休業日のため今月は支払日がありません。") + QChar(13) +
    QStringLiteral("今月分のクレジットの支払いの記入は翌月でおこなってください｡ ");
inline const QString kSalaryRow =
    QStringLiteral("給与明細票で転記したデータは変更できません") + QChar(13) + QChar(13) +
    QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください");
inline const QString kCreditPayCell =
    QStringLiteral("[") + QStringLiteral("口座・通帳") +
    QStringLiteral("]では変更できない内容です。") + QStringLiteral("\r\n\r\n") +
    QStringLiteral("金額欄をクリックすると[クレジット支払い明細]を表示します。");
inline const QString kCreditTwice = QStringLiteral("すでに記入されているクレジットです");
// A count below what its column takes (a quantity below 0, a number of containers below 1).
inline const QString kBunryoBelow = QStringLiteral("購入量は0以上の数値で入力してください。");
inline const QString kPackBunryoBelow = QStringLiteral("容器数は1以上の数値で入力してください。");
QString assetAccount(const QString& name);
QString ordinaryAccount(const QString& name);
QString wrongAccount(const QString& payItem);
QString twoPayDays();
}  // namespace KouzaMsg

class KouzaBook
{
public:
    // --- Window state (entry 0 of Suitou is the empty record blank rows point at) ----------
    std::vector<SuitouRecord> Suitou{1};
    int16_t SuitouCnt = 0;
    int16_t Period = 0;  // the accounting month (1-12) loaded
    int32_t FrDate = 0;
    int32_t ToDate = 0;
    std::vector<int32_t> Zandaka;  // per account of KouzaTbl: the balance before FrDate
    std::vector<KouzaInOutSum> KouzaInOut;
    int16_t ChgFlg = 0;
    // True when the last load could not read the month: the rows must never replace it.
    bool LoadFailed = false;

    // Messages (OK only) and questions (buttons as FncMsgBox takes them; the button pressed).
    // Both default to the application's message box.
    std::function<void(const QString&)> ShowMessage;
    std::function<int16_t(const QString&, int16_t)> Ask;
    // The first grid row showing record i, 0 when none shows it (for DispNo on save).
    std::function<int32_t(int16_t)> GridRowOf;

    void SetChanged();
    void ClearChanged();

    // --- Loading and saving --------------------------------------------------------------
    // Loads accounting month `period`: the balances before it, its rows of every account with
    // the card withdrawals due in it, and the running balances. False when the month could not
    // be read (told to the user; saving stays blocked until a good load).
    bool SubKouzaRead(int16_t period);
    // Recomputes every account's sums and every row's running balance.
    void SubSums();
    // Before anything drops the rows: 0 go on (saved, declined or nothing to save), 1 stop
    // (cancelled, a row without a date, or the save failed and the rows are kept).
    int16_t SuitoHozon();
    // Replaces the month's passbook rows in one transaction; false (told to the user, rows and
    // flags kept) when it failed.
    bool SubSuitouWrite();
    bool FncDateCheck() const;

    // --- Rows ------------------------------------------------------------------------------
    // A new blank record (row state 2); its index.
    int16_t SubRowAdd();
    // The largest TenkiCd of the rows, whatever they are (a transfer's link, a FeliCa entry's
    // history number, an automatic entry's number); 0 when none is above 0.
    int16_t FncMaxTenkiCd() const;
    // A link number for a new transfer pair: one above FncMaxTenkiCd, so no row of the period
    // carries it; once that is past 32767 (a FeliCa history number of 32767 in the period),
    // the smallest number that no transfer row of the period holds as its link (deleted rows
    // included until the save drops them). 0 when all 32767 are taken.
    int16_t FncNewTenkiCd() const;
    // The other row of transfer i (same OrgFlg and link number), 0 when none.
    int16_t FncFurikaePair(int16_t i) const;
    static bool FncIsTransfer(const SuitouRecord& r)
    {
        return r.HmkType == 2 && (r.HmkSeqCd == 5 || r.HmkSeqCd == 6);
    }
    static bool FncIsCreditPay(const SuitouRecord& r);
    static bool FncCopyCheck(const SuitouRecord& r) { return !FncIsCreditPay(r) && r.OrgFlg != 2; }
    // Marks the records deleted, each transfer with its partner (whether the grid shows it or
    // not, so no transfer leaves half of itself behind). False, and nothing deleted, when one
    // is a card payment with an amount (the user is told). The indexes deleted go to `gone`.
    bool SubRowsDelete(const std::vector<int16_t>& rows, std::vector<int16_t>& gone);
    // 1 income column (収入), 2 expense column (支出) for a record's amount.
    static int16_t FncAmountSide(const SuitouRecord& r);

    // --- Values typed into cells -----------------------------------------------------------
    // Checks and stores a value typed into the 月, 日付, 収入, 支出, 購入量 or 容器数 cell of
    // record i; returns the text the cell shows. monthCell is rewritten when a day moves the
    // row into the other calendar month of the accounting month.
    QString FncInputCheck(SuitouCol col, int16_t i, QString& text, QString& monthCell,
                          const QString& dayCell, const QString& periodText);
    // The amount with the ledger's tax added (the 外税 button).
    static int32_t FncAddTax(int32_t amount);

    // --- Items -----------------------------------------------------------------------------
    enum class ItemCheck { Accept, Refuse, RefuseClear, CreditPay, Keep };
    // The passbook's rules for an item chosen for record i while account `shown` (0 all) is
    // shown; a refusal has shown its message. A new row gets its default date first.
    ItemCheck FncItemCheck(int16_t i, uint8_t type, int32_t code0, int32_t code1, int32_t code2,
                           int16_t shown, const QString& shownName);
    // The default date of a new row: today's day in the shown accounting month.
    int32_t FncDefaultDate() const;
    // Stores an accepted item in record i (and the shown account, unless a transfer).
    void SubItemSet(int16_t i, uint8_t type, int32_t code, const QString& name, int16_t shown,
                    const QString& shownName);

    // --- Card withdrawals --------------------------------------------------------------------
    // The card of a payment item: its card, withdrawal account and withdrawal date in the shown
    // month; -1 refused (told to the user), 0 accepted.
    int16_t FncCreditChk(int32_t code0, const QString& itemName, int16_t shown, int16_t& credit,
                         int16_t& kouza, int32_t& hikiDate);
    // Stores an accepted card payment item in record i.
    void SubCreditSet(int16_t i, int32_t code0, const QString& name, int16_t credit, int16_t kouza,
                      int32_t hikiDate);

    // --- Transfers -------------------------------------------------------------------------
    // The transfer dialog's answer for transfer row i while `shown` (0 all) is shown. Sets the
    // row's account and moves its partner, or makes the partner; returns the new partner's
    // index (0 when none was made). Both codes -1 (cancelled) change nothing.
    int16_t Kouza2Notify(int16_t i, const QString& fromNm, const QString& toNm, int16_t from,
                         int16_t to, int16_t shown);

private:
    void message(const QString& text) const;
    int16_t ask(const QString& text, int16_t buttons) const;
};

}  // namespace homeledger
