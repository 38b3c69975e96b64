#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/db/clsDBIO.h"

// The social book's address-book list "SetAdd.mdb" (kind 104) and the readers of an address
// book's family and event rows, for the contacts' notices of the personal calendars.
namespace dailylog::basMDBSetAdd {

// The row last read by SubSetAddGet.
struct SetAddRow
{
    uint8_t ActiveFlg = 0;
    int32_t AddressCd = 0;
    QString AddressNm;
};
SetAddRow& current();

// Loads the list when reload is 1 or the list is empty; a row with ActiveFlg 1 (the last one)
// becomes the active address book. Uses an open SetAdd.mdb as it finds it; opens and closes it
// itself otherwise.
void SubSetAddRead(uint8_t reload);
void SubSetAddGet(int16_t handle);

}  // namespace dailylog::basMDBSetAdd

namespace dailylog::basMDBAddress {

struct Event
{
    QString GyoujiNm;
    QString HyoujiFlg;
    uint8_t GyoujiRekiFlg = 0;
    int32_t GyoujiDate = 0;
    int16_t GyoujiNen = 0;
    int16_t GyoujiTuki = 0;
    int16_t GyoujiHi = 0;
};

struct AddressFamilyRecord
{
    int32_t RecSeqCd = 0;
    int32_t KzkSeqCd = 0;
    QString PersonNm;
    QString Zokugara;
    std::array<Event, 5> Events{};  // 1-4 used
    uint8_t Flg = 0;
};
AddressFamilyRecord& AddressFamilyRec();

void SubFamilyMainGet(common::clsDBIO& db, int16_t handle);
// index 1-4; the caller keeps it in range.
void SubFamilyEventGet(common::clsDBIO& db, int16_t handle, int16_t index);

}  // namespace dailylog::basMDBAddress
