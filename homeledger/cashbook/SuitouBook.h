#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "homeledger/app/basKikan.h"
#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/suitou/SuitouTypes.h"

// The rows of the cash book's shown period and everything the window does with them that
// needs no widget: reading a period (with the payment plans of card purchases), writing the
// whole period back in one transaction, the cash sums and the cash in hand of the footer, and
// the check of a value typed into a cell. The window frmSuitouG owns one and shows it.
namespace homeledger {

// The payment plan of one card purchase (Count instalments; Prices and Dates from 0):
// instalment i is stored as the クレジット分割 row with BunkatuSeqNo i + 1.
using BunkatuPlan = basRevo::BunkatuPlan;

// A count below what its column takes (a quantity below 0, a number of containers below 1).
namespace SuitouCountMsg {
inline const QString kBunryoBelow = QStringLiteral("購入量は0以上の数値で入力してください。");
inline const QString kPackBunryoBelow = QStringLiteral("容器数は1以上の数値で入力してください。");
}  // namespace SuitouCountMsg

class SuitouBook
{
public:
    // --- Window state (index 0 of the two tables is never used) -------------------------
    std::vector<SuitouRecord> SuitouTbl{1};
    int16_t SuitouCnt = 0;
    std::vector<BunkatuPlan> BunkatuTbl{1};
    int16_t BunkatuCnt = 0;
    int16_t BunkatuNow = 0;
    int16_t DispMode = 0;  // 0 one accounting month, 1 one day
    int32_t KikanFrDate = 0;
    int32_t KikanToDate = 0;
    int32_t ZenInSum = 0;
    int32_t ZenOutSum = 0;
    int16_t ChgFlg = 0;
    std::array<int16_t, 3> ZanOverFlg{};
    int16_t CreditSkipFlg = 0;
    // True when the last load could not read the period: the list does not hold what is
    // stored, so it must never replace it.
    bool LoadFailed = false;

    // The change mark the ledger shell keeps for the cash book (element 0 of its change
    // marks); set and cleared with ChgFlg. Points at a mark of the book's own until the
    // shell gives its own.
    int16_t* SharedChgFlg = &m_ownChgFlg;

    // DispNo of a record on save: the first grid row showing it. The window sets this; the
    // default is the record's position among the rows that would be shown.
    std::function<int32_t(int16_t index)> GridRowOf;
    // Shows a message (OK only, the application's title). Defaults to FncMsgBox.
    std::function<void(const QString&)> ShowMessage;

    SuitouBook();

    // Marks a change of the shown rows.
    void SetChanged();
    void ClearChanged();

    // --- Loading and saving --------------------------------------------------------------
    // Empties the list, reads from..to and the cash sums before it. False when the period
    // could not be read (told to the user; LoadFailed stays set until the next good load).
    bool SubKikanLoad(int32_t from, int32_t to);
    // Reads the rows of from..to into the list; false when the query failed.
    bool SubSuitouLoad(int32_t from, int32_t to);
    void Bunkatu_Read(int32_t purchaseDate, int16_t index);
    // Writes the list over the stored rows of from..to in one transaction (a guard: inside a
    // transaction begun elsewhere it joins that one and leaves the rollback to its owner). On
    // failure the database and the list stay exactly as before, the user is told, and false
    // is returned.
    bool SubSuitouWrite(int32_t from, int32_t to);
    bool FncBunkatuWrite(const SuitouRecord& record);
    bool FncCreditRead(int16_t creditCd);
    void SubRevoLoad(int32_t from, int32_t to);
    void SubRevoSetRows(int16_t currentIndex = 0);
    void SubRevoRecalc(int16_t currentIndex = 0);
    void SubRevoFrDateSet();

    static void SubRowInit(SuitouRecord& record);
    // A new empty record at the end of the list; its index.
    int16_t SubRowAdd(int32_t workDate);
    void SubCopyRowsUnlink(std::vector<SuitouRecord>& copies) const;
    void SubBunkatuAddOne(const SuitouRecord& record, int16_t& count);

    // Whether every live row has a date.
    bool FncDateCheck() const;
    // Whether a record is shown and stored: it has an item and is not deleted.
    static bool isLive(const SuitouRecord& r) { return r.HmkSeqCd != 0 && r.EditFlg != 3; }

    // --- Balances ------------------------------------------------------------------------
    void Zandaka_Kei(int32_t& w_insum, int32_t& w_outsum);
    struct ZandakaTexts
    {
        QString InSum, OutSum, Zandaka;
    };
    ZandakaTexts SubZandakaDisp(int32_t w_insum, int32_t w_outsum);
    // 1 income side, 2 expense side, 0 counts nowhere (Zandaka_Kei's rule for one record).
    static int16_t FncCashSide(const SuitouRecord& r);
    // The amount column of a record: 0 income, 1 expense (the grid's rule).
    static int16_t FncPriceSide(const SuitouRecord& r);

    // --- Typed values --------------------------------------------------------------------
    // Checks and stores the value typed into a cell of record index; returns the cell text
    // (text is set to it too). monthCell/dayCell are the row's 月 and 日付 cells; for a day
    // that moves into another month, monthCell is set to the new month. period is the
    // accounting month (1-12) of the period list and periodText its caption.
    QString FncInputCheck(SuitouCol col, int16_t index, QString& text, QString& monthCell,
                          const QString& dayCell, int16_t period, const QString& periodText);
    // The amount with tax added (the 外税 button).
    static int32_t FncAddTax(int32_t amount);

private:
    void message(const QString& text) const;
    void rebuildCardPurchase(int16_t index, bool dateChanged);
    int16_t m_ownChgFlg = 0;
};

}  // namespace homeledger
