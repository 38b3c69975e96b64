#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The persons of the health view and the periods of the current person's measurements. The
// person list and the current person live in the daily log's state (KenkouList,
// CurKenkouSeqCd); the period tables belong to the tabs that show them and are filled whole.
namespace dailylog::basNikkaKenkou {

// Cells are Singles, 0 = no value; index 0 of both dimensions is unused.
// Day measures: 1 Taijyu, 2 Taion, 3 KetuatuH, 4 KetuatuL, 5 SibouRate, 6 Myaku, 7 Kcal.
using DayTableT = std::array<std::array<float, 8>, 32>;
// Month and year measures: 1 Taijyu, 2 Sintyo, 3 KetuatuH, 4 KetuatuL, 5 SibouRate, 6 Myaku.
using MonthTableT = std::array<std::array<float, 7>, 13>;
using YearTableT = std::array<std::array<float, 7>, 101>;

// Builds the person list from the family registry (shown members in registry order), giving
// every member without a 健康設定 row a new one (the highest code + 1, DNaviUseFlg 1, UseFlg
// 0). CurKenkouSeqCd follows the row marked UseFlg 1. Without force nothing happens once the
// list holds an entry. A registry that cannot be read gives an empty list.
void SubGetKenkouList(uint8_t force);
// Makes the person current: UseFlg on that row alone, CurKenkouSeqCd, the folder, and the
// person's "Kenkou.mdb" opened (made from its template when missing).
void SubKenkouChange(uint8_t kazokuFlg, int32_t kenkouCd, int32_t kenkouSeqCd);
bool FncSetUseFlg(int32_t kenkouSeqCd);
bool FncClearUseFlg();

// The period reads: the table emptied, then every stored row of the period copied in. A read
// that fails leaves the table empty; ok (when given) tells the failure apart.
void SubGetDayTable(DayTableT& table, int16_t year, int16_t month, bool* ok = nullptr);
void SubGetMonthTable(MonthTableT& table, int16_t year, bool* ok = nullptr);
void SubGetYearTable(YearTableT& table, int16_t firstYear, int16_t lastYear, bool* ok = nullptr);

// StartYearTani of the person, the current year when there is no row or it is 0.
int16_t FncGetStartYear(int32_t kenkouSeqCd);
// The navigator's weight class (55 when none is stored) and its switch (1 without a row).
int16_t FncGetDnaviSet(int32_t kenkouSeqCd, uint8_t& useFlg);
// The sex of the person's family member (1 female, 2 male), 0 when unknown.
uint8_t FncKenkouSex(int32_t kenkouSeqCd);
// Index of the person in KenkouList, -1 when absent.
int FncKenkouIndex(int32_t kenkouSeqCd);

}  // namespace dailylog::basNikkaKenkou
