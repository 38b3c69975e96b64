#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/db/clsDBIO.h"

// Read-only access of the household accounts to the organizer's safe-keeper register (ziv):
// deposits, cards and stocks, and the password that locks the whole register. Nothing here
// writes to the organizer's databases.
namespace common {

struct KinkoCardRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    QString CardNm;
    QString CardNo;
    QString CardPassWord;
    uint8_t LimitRekiFlg = 0;
    int16_t LimitYear = 0;
    int16_t LimitMonth = 0;
    int16_t LimitDay = 0;
    QString PersonNm;
    QString BankNm;
    QString SitenNm;
    QString KouzaNo;
    int16_t SimeDay = 0;
    QString HikiMonth;
    int16_t HikiDay = 0;
    QString Contact;
    QString UseTime;
    QString Tokutyo;
    QString PlaceNm;
    QString HPaddress;
};

struct KinkoYokinRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    uint8_t StartRekiFlg = 0;
    int16_t StartYear = 0;
    int16_t StartMonth = 0;
    int16_t StartDay = 0;
    QString Span;
    int32_t Balance = 0;
    uint8_t BalanceTani = 0;
    QString PersonNm;
    QString BankNm;
    QString SitenNm;
    QString SitenTel;
    QString KouzaNo;
    QString Rate;
    QString UseMemo;
    QString PlaceNm;
    QString HPaddress;
};

struct KinkoKabukenRecord
{
    int32_t RecSeqCd = 0;
    QString CompanyNm;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0;
    int16_t BuyMonth = 0;
    int16_t BuyDay = 0;
    int32_t Gakumen = 0;
    int32_t KabuNum = 0;
    int32_t Tanka = 0;
    QString PersonNm;
    QString BankNm;
    QString SitenNm;
    QString KouzaNo;
    QString DairiNm;
    uint8_t KakikaeFlg = 0;
    QString PlaceNm;
    QString HPaddress;
};

// A record of the totals window's sort: a 32-bit key, an unused 16-bit field, a 16-bit tag.
struct SortRecord
{
    int32_t key = 0;
    int16_t unused = 0;
    int16_t tag = 0;
};

namespace basOrb {

// Kinds: 1 "ZozUravi.dir" (パスワード), 2 "Kabuken.mdb" (株券メイン), 3 "Yokin.mdb" (預金メイン),
// 4 "Card.mdb" (カードメイン), all in the organizer's data folder.
inline KinkoCardRecord KinkoCardRec;
inline KinkoYokinRecord KinkoYokinRec;
inline KinkoKabukenRecord KinkoKabukenRec;
inline QString KinkoPassWord;
inline uint8_t KinkoPassWordFlg = 0;

// The organizer's data folder (data root + the organizer's sub-folder, ending in "/"), set by
// the application's start routine. It also tells the engine which of its files the box's own
// key protects (common::OrbBox).
void SubSetOrbFolder(const QString& folder);
QString FncOrbFolder();

// The kind's own connection, created on first use and kept for the life of the process.
// Kinds outside 1-4 have none (nullptr).
clsDBIO* FncOrbDb(int16_t kind);

// Opens the kind's database read-only; a failed open shows later as RcOpen returning -1.
void FncOrbDbOpen(int16_t kind);
void FncOrbDbClose(int16_t kind);

// Fill the module records from the handle's current row (texts default to "", numbers to 0);
// they do not move the handle.
void SubReadCardRow(clsDBIO& db, int16_t handle);
void SubReadYokinRow(clsDBIO& db, int16_t handle);
void SubReadKabukenRow(clsDBIO& db, int16_t handle);
void SubReadPassRow(clsDBIO& db, int16_t handle);

// The register's lock flag (1 locked) and the stored password. A blank password means
// unlocked.
uint8_t FncGetOrbPass(QString& password);

// 0 when the caller may go on (no password, or the user passed the password dialog), 1 when
// the user did not pass it. A password that passed unlocks the box's files for this process:
// its key is derived from the typed text and given to the engine (never stored).
int16_t FncOrbPassCheck();

// The password dialog of the application: shown modally with the prompt name and the stored
// password, it gives its pass state (0 passed, anything else cancelled) and, when passed, the
// text the user typed. The modal-flag setter is called with 1 before and 0 after the dialog.
using PasswordDialog =
    std::function<int(const QString& promptName, const QString& stored, QString& typed)>;
void SubSetPasswordDialog(PasswordDialog dialog);
void SubSetModalFlagSetter(std::function<void(int)> setter);

// Selection sort of records[first..last] ascending by key; only keys and tags move, and the
// sort is not stable.
void SubSelSortRec(std::vector<SortRecord>& records, int16_t first, int16_t last);

}  // namespace basOrb
}  // namespace common
