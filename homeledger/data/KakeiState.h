#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/db/clsDBIO.h"
#include "homeledger/data/FelicaRecord.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIORecycle.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuiRev.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOSyukei.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basIoSuitouAssist.h"
#include "homeledger/data/basSyukeiSuii.h"
#include "homeledger/data/kakeibo.h"

namespace common {
class clsPrint;
}

// Everything the household-accounts application keeps between calls lives in one object:
// folders, the open ledger and its options, the four connections, the record buffers of the
// table modules, the query conditions they read, the work dates the windows set and the lookup
// tables built from the open ledger. Modules reach it through kakei(); resetKakei() gives a
// fresh object (connections closed), so a second ledger opened in the same process starts from
// nothing the first one left. Windows themselves are not held here.
namespace homeledger {

// A period table: entries 1-12 are used, entry 0 stays empty (the layout of KikanTbl).
using KikanTable = std::array<KikanType, 13>;

// What a caller hands to the month-boundary dialog and takes back after it closed.
struct KikanWorkType
{
    KikanTable Tbl{};
    int16_t DataYear = 0;
    int32_t FrDate = 0;  // first day of the accounting year, yyyymmdd
    int32_t ToDate = 0;  // last day of the accounting year, yyyymmdd
};

// One entry of the entry lists: an account, card, unit, packaging or remark code and its name.
struct ListItemRec
{
    int16_t Code = 0;
    QString Name;
};

// One column definition of the statement grids.
struct KoumokuType
{
    QString Title;
    int32_t GridCol = 0;  // 1-based position in the grid
    int16_t Width = 0;    // in width units; 0 hidden
    int16_t InputLen = 0;
};

// What the yearly trend print was handed before a print: the data year's trend table, the
// previous year's and the budget (record j of month j at index j, the year at 13), the first
// day of each accounting month (index 1..12), the comparison mode (1 budget, 0 previous year,
// 2 none) and the print object the dialog bound for the run.
struct SuiiPrintState
{
    std::vector<SuiiRec> Actual;
    std::vector<SuiiRec> Previous;
    std::vector<SuiiRec> Budget;
    std::vector<int32_t> Months;
    int16_t MonthCount = 0;
    int16_t Mode = 2;
    common::clsPrint* PrintObj = nullptr;
};

struct KakeiState
{
    // Folders fixed at start, each ending with "/".
    QString AppPath;                           // install folder
    QString ComPath = QStringLiteral("com/");  // sub-folder names of "DirName.ini"
    QString KakeiPath = QStringLiteral("kakeibo/");
    QString OrbPath = QStringLiteral("orb/");
    QString RyoriPath = QStringLiteral("ryori/");
    QString KakeiIniPath;   // data root + KakeiPath + "kakei.ini"
    QString SuitouIniPath;  // open ledger's "suitou.ini"
    QString HelpFilePath;
    QString DataRootPath;                              // the suite's data root
    QString KakeiSubDir = QStringLiteral("kakeibo/");  // the ledger area folder name
    QString KakeiFolder;                               // folder of the open ledger
    int16_t GridCharUnit = 90;  // twips per character unit of the statement grids

    // The open ledger (its row of the ledger list). The password itself is never held: only
    // whether the ledger has one.
    int16_t KakeiCd = 0;
    QString KakeiNm;
    uint8_t KakeiPassFlg = 0;
    int16_t CurDataYear = 1990;  // data year whose yearly database is open
    // The shell's name of the open data year.
    int16_t& KakeiDataYear() { return CurDataYear; }

    // Options of the open ledger's suitou.ini.
    int16_t DentakuOpt = 1;
    int16_t HozonMode = 0;
    int16_t KikanMonthOpt = 0;
    int16_t KikanDayOpt = 1;
    // Unsaved-changes flags: element 1 the cash book's, element 2 the passbook's.
    std::array<int16_t, 3> SuitouChgFlg{};
    // Set by SubGoYosan for the totals window, which opens on its budget while it is 1 and
    // clears it when it closes.
    int16_t YosanDispFlg = 0;

    // Connections: the ledger list "Kakeibo.mdb", the open ledger's "kakeiset.mdb" and
    // "himokdef.mdb", and the yearly database of CurDataYear.
    std::unique_ptr<common::clsDBIO> DbKakeibo;
    std::unique_ptr<common::clsDBIO> DbKakeiset;
    std::unique_ptr<common::clsDBIO> DbHimokdef;
    std::unique_ptr<common::clsDBIO> DbKakeiData;

    // Condition values: the caller sets them immediately before calling a condition builder,
    // which reads them and changes nothing else.
    QString JokenOpe;         // operator between a column and the buffer's value; "<==>" a range
    QString JokenOpe2;        // operator of the second column of two-column selectors
    int32_t JokenToDate = 0;  // end of a date range, yyyymmdd
    QString JokenStr;         // where callers keep the condition a builder returned

    // Record buffers of the table modules.
    BikouRecord BikouRec;
    BunkatuRecord BunkatuRec;
    CreditRecord CreditRec;
    Dust1Record Dust1Rec;
    Dust2Record Dust2Rec;
    EcoRecord EcoRec;
    HimokuRecord HimokuRec;
    JidouRecord JidouRec;
    KankyouRecord KankyouRec;
    KouzaRecord KouzaRec;
    KyuyoRecord KyuyoRec;
    KyuyoSyuruiRecord KyuyoSyuruiRec;
    KyuyoHimokuRecord KyuyoHimokuRec;
    KyuyoDateRecord KyuyoDateRec;
    KyuyoDataRecord KyuyoDataRec;
    PackRecord PackRec;
    RecycleRecord RecycleRec;
    RevoRecord RevoRec;
    StartRecord StartRec;
    SuiRevRecord SuiRevRec;
    SuitouRecord SuitouRec;
    SyukeiRecord SyukeiRec;
    TaniRecord TaniRec;
    YosanRecord YosanRec;
    AssistRecord AssistRec;
    ZanRecord ZanRec;

    // Work dates and options the shell sets and the data layer reads.
    int16_t WorkYear = 1990, WorkMonth = 1, WorkDay = 1;
    int32_t WorkDate = 19900101;
    int16_t KouzaWorkYear = 1990, KouzaWorkMonth = 1;
    int32_t KouzaWorkDate = 19900101;
    uint8_t FelicaFlg = 0;
    // The (HmkType, HmkSeqCd) of the seven FeliCa items; (0, 0) while none is linked.
    std::array<std::pair<uint8_t, int32_t>, 7> FelicaHmkSeqCd{};
    // The card reading's records and the read window's posting rows.
    FelicaState Felica;
    // Tests only: the n-th statement from now that the item tree writes to 費目 fails as a
    // refused statement would (0 none).
    int16_t HimokuWriteFault = 0;
    // Tests only: the n-th cash-book row that a salary-slip posting inserts from now fails as a
    // refused statement would (0 none).
    int16_t KyuyoPostFault = 0;
    std::array<KikanType, 13> KikanTbl{};  // entries 1-12
    int16_t ZeiRitu = 5;                   // tax rate in percent
    // The cash-book search's last item and remark, offered again while the application runs.
    uint8_t SearchPickType = 0;
    int32_t SearchPickSeqCd = 0, SearchPickCd1 = 0, SearchPickCd2 = 0;
    QString SearchPickName, SearchBikouText;
    int16_t SyukeiOpt = 0;  // 0 card purchases count at withdrawal, else at purchase
    KikanWorkType KikanWork;
    // A run of totals that holds the work table's check (basKeisan::QuerySuitouCheckOnce):
    // how many runs hold it, and the yearly connection it was found current on (none yet).
    int16_t QuerySuitouHolds = 0;
    const common::clsDBIO* QuerySuitouCheckedOn = nullptr;
    // While the check is held: the work table's level-0 codes by item key (HmkType, HmkSeqCd),
    // read once for the run's totals (QuerySuitouCodesRead).
    std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>> QuerySuitouCodes;
    bool QuerySuitouCodesRead = false;

    // The accounting year and the period of the open ledger.
    int16_t NendoYear = 0, NendoStartMonth = 1, NendoStartDay = 1;
    int32_t NendoFrDate = 0, NendoToDate = 0;
    int32_t CashStartZan = 0;
    int16_t KikanFrYear = 0, KikanFrMonth = 0, KikanFrDay = 0;
    int16_t KikanToYear = 0, KikanToMonth = 0, KikanToDay = 0;

    // Lookup tables built from the open ledger.
    std::vector<KouzaListRec> KouzaTbl;
    std::vector<CreditListRec> CreditTbl;
    // 1 for an account of KouzaTbl whose sum or balance overflowed (indexed like KouzaTbl).
    std::vector<int16_t> KouzaOverFlg;
    // The first revolving purchase date of each card of CreditTbl (same index), kept by the
    // cash book for the period it shows; 0 for none.
    std::vector<int32_t> RevoFirstDate;
    // The copy the trend graph reads (record j at index j); it erases it when it unloads.
    std::vector<SuiiRec> SuiiTbl;
    SuiiPrintState SuiiPrint;
    HimokuTbl HimokuInTbl = HimokuTbl(1), HimokuOutTbl = HimokuTbl(1);
    HimokuTbl UtiwakeInTbl = HimokuTbl(1), UtiwakeOutTbl = HimokuTbl(1);
    HimokuTbl Utiwake2InTbl = HimokuTbl(1), Utiwake2OutTbl = HimokuTbl(1);
    HimokuTbl JiyuTbl = HimokuTbl(1);  // the free item selection of the totals window

    // Column definitions of the statement grids, indexed 0.. in definition order, and the
    // widths in twips of the shown columns of the last read layout, in display order.
    std::vector<KoumokuType> SuitouKoumoku;  // kind 1, 12 columns
    std::vector<KoumokuType> KouzaKoumoku;   // kind 2, 13 columns
    std::vector<int32_t> ShownColWidths;

    // The entry lists every row-entering window offers (empty until loaded) and the one-row
    // hand-over store between a ledger window and the card-style entry dialog.
    std::vector<ListItemRec> KouzaList;   // ordinary accounts
    std::vector<ListItemRec> ShisanList;  // asset accounts
    std::vector<ListItemRec> CreditList;
    std::vector<ListItemRec> TaniList;
    std::vector<ListItemRec> PackList;
    std::vector<ListItemRec> BikouList;
    SuitouRecord SuitouInputRec;

    // The record cursor of each table module (the current row of its last read).
    struct RecordCursors
    {
        ledgersql::Cursor Bikou;
        ledgersql::Cursor Bunkatu;
        ledgersql::Cursor Credit;
        ledgersql::Cursor Dust1;
        ledgersql::Cursor Dust2;
        ledgersql::Cursor Eco;
        ledgersql::Cursor Himoku;
        ledgersql::Cursor Jidou;
        ledgersql::Cursor Kankyou;
        ledgersql::Cursor Kouza;
        ledgersql::Cursor Pack;
        ledgersql::Cursor Recycle;
        ledgersql::Cursor Revo;
        ledgersql::Cursor Start;
        ledgersql::Cursor SuiRev;
        ledgersql::Cursor Suitou;
        ledgersql::Cursor Tani;
        ledgersql::Cursor Yosan;
        ledgersql::Cursor Zan;
        ledgersql::Cursor SuitouAssist;
        ledgersql::Cursor Kyuyo;
        ledgersql::Cursor KyuyoSyurui;
        ledgersql::Cursor KyuyoHimoku;
        ledgersql::Cursor KyuyoDate;
        ledgersql::Cursor KyuyoData;
    };
    RecordCursors Cursors;
    // The last condition or value list the cash-book table module built.
    QString IoSuitouText;
};

// The application's state.
KakeiState& kakei();

// Replaces the state by a fresh one: connections close, buffers and tables empty, options at
// their defaults. Tests call it before opening a ledger; nothing else needs a list of fields.
void resetKakei();

}  // namespace homeledger
