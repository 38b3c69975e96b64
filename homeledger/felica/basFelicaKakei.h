#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// The FeliCa items of the ledger's item tree, their links (table フェリカ費目 of kakeiset.mdb),
// the card balances after each posted entry (フェリカ残高 of the yearly database), and the
// codes of the FeliCa items that the other windows read (kakei().FelicaHmkSeqCd, the
// FelicaHimokuTbl: slot 0 holds 10000, then 10001, 10003, 10004, 10005, 10006, 10007).
namespace homeledger::basFelicaKakei {

inline constexpr const char* kTemplateFile = "Felica.mdb";
inline const QString kHimokuTable = QStringLiteral("フェリカ費目");
inline const QString kZandakaTable = QStringLiteral("フェリカ残高");

// The FeliCa item codes.
inline constexpr int32_t kGroup = 10000;
inline constexpr int32_t kTransport = 10001;
inline constexpr int32_t kEdy = 10003;
inline constexpr int32_t kMobile = 10004;
inline constexpr int32_t kGift = 10005;
inline constexpr int32_t kAdjust = 10006;
inline constexpr int32_t kGoods = 10007;

// Whether "Felica.mdb" is in the data root's "Def/KakDef/" (hidden files count).
bool FncFelicaTemplateExists();

// 1 "SUICA/ICOCA", 3 "Edy", 4 "おサイフケータイ"; an empty text for every other kind.
QString FncFelicaKindName(int kind);

// The item code of a FeliCa item code (FelicaHimokuTbl); 0 while it is not linked.
int32_t FncFelicaHimokuTbl(int32_t felicaHmkCd);

// Makes or verifies the seven FeliCa items and their links in one transaction of the ledger's
// kakeiset.mdb; item names changed by the user are set back. True when all are there (the
// codes are then loaded), false when a write failed (nothing of this call stays), an invalid
// value when the FeliCa option is off (nothing is written).
QVariant FncFelicaHimokuMake();

// Creates a missing FeliCa table from the template: kind 0 or 1 フェリカ費目 in kakeiset.mdb,
// kind 2 フェリカ残高 in the open data year's database. True when the table is there, false when
// it could not be made, an invalid value for another kind. The ledger's connections stay open.
QVariant FncFelicaTableMake(uint8_t kind);

// Inserts one link row (code, type, item code) into フェリカ費目 / one balance row (account,
// history number, balance) into フェリカ残高.
bool FncFelicaHimokuInsert(int32_t felicaHmkCd, uint8_t hmkType, int32_t hmkSeqCd);
bool FncZandakaInsert(int16_t kouzaCd, int32_t serialNo, int32_t zandaka);

// Loads the item codes of the links there are into the FelicaHimokuTbl; a missing link leaves
// its slot as it was.
void SubLoadFelicaHmkCd();

// What opening a ledger, the data initialisation, another data year and the carry-over run
// when the FeliCa option is on: the items and both tables (ledger), or the yearly table.
void SubFelicaLedgerOpened();
void SubFelicaYearOpened();

}  // namespace homeledger::basFelicaKakei
