#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// What the main window's diary start needs of the diary settings "SetNikki.mdb" (kind 205):
// the password of the diary in use, whether any diary exists, and which diary is in use. The
// diary area extends this module; it opens and closes kind 205 itself.
namespace dailylog::basNikkaNikki {

struct NikkiPass
{
    int32_t NikkiSeqCd = 0;
    uint8_t PassWordFlg = 0;
    QString PassWord;
    QString Name;
};

// Mode 1 by NikkiSeqCd, 2 the row in use (UseFlg 1), 3 the family member's diary (NikkiCd);
// an empty result when there is none.
NikkiPass SubGetNikkiPass(int16_t mode, int32_t key);
// Whether 日記設定 holds any row.
bool FncNikkiSetExists();
void SubClearUseFlg();
void SubSetUseFlg(int32_t nikkiSeqCd);
// The NikkiSeqCd of the family member's diary, 0 when none.
int32_t FncMemberDiary(int32_t kazokuCd);
// The days of the month that have diary text, through the diary connection open at that
// moment (none when no diary is open; nothing is opened here).
QList<int> FncDiaryDays(int year, int month);

}  // namespace dailylog::basNikkaNikki
