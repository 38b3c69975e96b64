#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/takeover/BtrAccess.h"

// The take-over of the older versions' ledgers: the driver FncDbConvert, its converters of the
// old record files and the item conversion table. A run either brings every old ledger over
// whole or leaves the ledger area as it found it (TakeoverKeep.h): the source is checked before
// anything is touched, everything it replaces is kept aside first, and a failure of any step
// puts it all back.
namespace homeledger::basDbCnvKakeibo {

using takeover::BtrAccess;

// One line of "cvtkakei.log" (without its line end); the start routine owns the file.
using LogSink = std::function<void(const QString& line)>;

// Test seam: asked after every converter with its number in the run (in modes 0 and 1: 1 the
// ledger list, 2 the first ledger's accounts, 3 its cards, …); true turns that converter's
// result into a failure.
using FailHook = std::function<bool(int converter)>;

// One entry of the item conversion table.
struct HmkCnvRec
{
    int16_t OldCd1 = 0;
    int16_t OldCd2 = 0;
    int16_t OldCd3 = 0;
    QString HmkNm;
    QString HmkYomi;
    int16_t PullDays = 0;
};

struct CnvKakeiRec
{
    int16_t KakeiCd = 0;
    QString KakeiNm;
};

struct CnvCreditRec
{
    int16_t CreditCd = 0;
    int16_t HikiMonthType = 0;
    int16_t SimeDay = 0;
};

// An old item as read from himoku.dat, with the item record it becomes.
struct OldHimoku
{
    int16_t OldCd1 = 0, OldCd2 = 0, OldCd3 = 0;
    uint8_t HmkType = 0, HmkLevel = 0;
    QString HmkNm, HmkYomi, HmkTaniNm;
    int16_t NoDelFlg = 0, DispNo = 0, PackCd = 0, PullDays = 0;
};

// The state of one run and its converters. Every converter takes the old ledger folder
// (ending with "/") and returns true or false: a missing file is an empty one (true, nothing
// written); a file that does not open, a failed delete or insert is false.
class CnvKakeibo
{
public:
    explicit CnvKakeibo(LogSink log = {});

    BtrAccess Btr;
    // Ledger lists, entries 1..CnvKakeiCount (entry 0 unused).
    int16_t CnvKakeiCount = 0;
    std::vector<CnvKakeiRec> CnvKakeiList{1};
    QStringList CnvOldFolder{QString()};
    QStringList CnvNewFolder{QString()};
    // Per item type 0-2, indexed by the new code from 1 (entry 0 unused).
    std::array<std::vector<HmkCnvRec>, 3> HmkCnvTable;
    std::vector<CnvCreditRec> CnvCreditList;
    int32_t CnvStartDate = 0;
    // Salary codes of the ledger, from FncCnvKyuyo.
    std::vector<int16_t> KyuyoCodes;

    void log(const QString& line) const;

    // Items.
    bool FncHimokuConvert(const QString& folder);
    // The new code of the first entry of the type whose old codes match; 0 for none.
    int32_t FncCnvHmkSeqCd(int type, int16_t oldCd1, int16_t oldCd2, int16_t oldCd3) const;
    void SubHmkCnvClear();
    static void SubHmkSort(std::vector<OldHimoku>& items, int low, int high);

    // Ledger list and masters.
    bool FncCnvKankyou(const QString& oldDataFolder, int16_t version, uint8_t mode);
    bool FncDelKakeiFolders(const QString& dataRoot);
    bool FncCnvKouza(const QString& folder);
    bool FncCnvCredit(const QString& folder);
    bool FncCnvBikou(const QString& folder);
    bool FncCnvTani(const QString& folder);
    bool FncCnvJidou(const QString& folder);
    bool FncCnvKyuyo(const QString& folder);
    bool FncCnvRecycle(const QString& folder);
    bool FncCnvPack(const QString& folder);

    // One data year (KakeiDataNendo = kakei().CurDataYear), year database open.
    bool FncCnvStart(const QString& folder);
    bool FncCnvZan(const QString& folder);
    bool FncCnvKyuyoData(const QString& folder);
    bool FncCnvSuitou(const QString& folder);
    bool FncCnvBunkatu(const QString& folder);
    bool FncCnvSuiRev(const QString& folder);
    bool FncCnvRevo(const QString& folder);
    bool FncCnvYosan(const QString& folder, int16_t version);
    bool FncCnvSyukei(const QString& folder);
    bool FncCnvDust1(const QString& folder);
    bool FncCnvDust2(const QString& folder);
    bool FncSuiRevRebuild(uint8_t mode, const QString& folder);

    // The first line of "<yyyy>.tmp": 1 when the file exists (name and start fields out,
    // each replaced only by a valid field), else 0 with the defaults.
    static int16_t FncReadStartTmp(const QString& path, int16_t defaultYear, QString& name,
                                   int16_t& year, int16_t& month, int16_t& day);

    // The old ledger folder of a kankyou.dat record: versions 2 and 3 name an absolute
    // Windows folder, found under the old data folder by its last name; versions 4 and 5 keep
    // it as "kakeibo<number>/" of the old data folder. Empty for other versions.
    static QString FncOldLedgerFolder(const QString& oldDataFolder, int16_t version, uint8_t number,
                                      const QString& recordFolder);

private:
    bool cnvHimokuLevel(uint8_t type, uint8_t level, int16_t oldCd1, int16_t oldCd2, int32_t newCd1,
                        int32_t newCd2);
    void SubHmkCnvSet(uint8_t type, const OldHimoku& item, int32_t index);
    bool FncKyuyoHmkSet();
    bool FncFixHmkInsert();
    void fillFromTemplate();
    void SubOldHimokuRead(OldHimoku& item);
    // A standard converter: key 0 from the first record; map and insert each.
    // A standard converter: read by the key from the first record, map and insert each (the
    // callback answers false for a failed insert). A missing file is empty; a read that ends
    // otherwise than at the end of the file fails.
    bool standard(int16_t type, const QString& folder, const QString& name, int16_t year,
                  int16_t keyNum, const std::function<bool()>& mapAndInsert);
    // Opens the main file (set 0) of the current type: 0 and 12 go on, anything else closes.
    bool openMain(const QString& folder, const QString& name, int16_t year, bool& present);
    void skipped(const QString& what) const;

    // The highest new code given per item type.
    std::array<int32_t, 3> m_count{};
    LogSink m_log;
};

// The driver. mode 0 adds the old ledgers, 1 replaces every ledger by them, 2 restores one old
// ledger's backup folder into the ledger kakeiCd. True only when every step succeeded; on
// false the ledger area is as it was before the call. Not re-entrant: the registered job
// refuses a second run while one is under way.
bool FncDbConvert(const QString& folder, int16_t version, int16_t kakeiCd, uint8_t mode,
                  const LogSink& log, const FailHook& failAt = {});

// Copies the INI keys of the mode from oldFolder's file to newFolder's (0, 1: "Kakei.ini";
// 2: "suitou.ini"); an empty old value leaves the new key as it is.
void SubIniConvert(const QString& oldFolder, const QString& newFolder, uint8_t mode);

// The data years of the files folder + prefix + "??.dat", ascending ("90".."99" are 19xx, the
// rest 20xx). False when a name's two characters are not digits.
bool SubGetNendoList(const QString& prefix, QStringList& years, int16_t& count,
                     const QString& folder);

// Registers the driver as the start routine's take-over job (one run at a time).
void SubRegisterConvertJob();

}  // namespace homeledger::basDbCnvKakeibo
