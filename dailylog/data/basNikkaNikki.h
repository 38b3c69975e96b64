#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The diary module: the diary list, opening a diary and its year, passwords, fonts, and the
// page and picture rows of a date. The settings connection (kind 205) is opened on first use
// and stays open; the diary connection reaches one diary and one year (kinds 204/206).
// Nothing here shows a message.
namespace dailylog::basNikkaNikki {

struct NikkiPass
{
    int32_t NikkiSeqCd = 0;
    uint8_t PassWordFlg = 0;
    QString PassWord;
    QString Name;
};

// Mode 1 by NikkiSeqCd, 2 the row in use (UseFlg 1), 3 the family member's diary (NikkiCd);
// an empty result when there is none. A row found is also copied into NikkiSetRec.
NikkiPass SubGetNikkiPass(int16_t mode, int32_t key);
// Whether 日記設定 holds any row.
bool FncNikkiSetExists();
bool FncClearUseFlg();
// Marks the diary in use; CurNikkiSeqCd becomes the key whatever the result.
bool FncSetUseFlg(int32_t nikkiSeqCd);
void SubClearUseFlg();
void SubSetUseFlg(int32_t nikkiSeqCd);
// The NikkiSeqCd of the family member's diary, 0 when none.
int32_t FncMemberDiary(int32_t kazokuCd);
// The days of the month that have diary text, through the diary connection open at that
// moment (none when no diary is open; nothing is opened here).
QList<int> FncDiaryDays(int year, int month);

// Builds the diary list: family members first in the registry's order (their missing rows
// created), then other persons by NikkiCd. With force 0 a non-empty list is kept.
void SubMakeNikkiList(uint8_t force);
// The name of the diary in the list ("" when not listed); builds the list when empty.
QString FncGetNikkiNm(int32_t nikkiSeqCd);
// The list position of the diary, -1 when not listed.
int FncNikkiIndex(int32_t nikkiSeqCd);

// Marks the diary in use and opens its database for the year of the day number (day 0 is 30
// December 1899; 0 or less: this year).
void FncOpenNikki(uint8_t kazokuFlg, int32_t nikkiCd, int32_t nikkiSeqCd, int32_t dayNumber);
// Reopens the open diary's database for another year (nothing when it is that year already).
void FncChgNikkiYear(int year);

// The page text of the date in the open diary ("" when none); fills NikkiPageRec.
QString FncGetNikki(int year, int month, int day);
// The schedule text of the date in the open diary (the first entry found, "" when none);
// fills YoteiRec.
QString FncGetYotei(int year, int month, int day);
// The picture files of the date's page by slot (index 0 = slot 1; "" empty).
QList<QString> FncGetNikkiPhotos(int year, int month, int day);
// Saves a page: its text row and picture rows (slots 1-5, empty ones left out) replace the
// date's rows, all in one transaction. False (and the database as it was) on any failure.
bool FncSaveNikkiPage(int year, int month, int day, const QString& text,
                      const QList<QString>& photos);
// Pages with text between two yyyymmdd dates in the open year's database, in date order.
QList<QPair<int32_t, QString>> FncNikkiPages(int32_t from, int32_t to);

// Whether the typed password opens the diary. A stored value of four characters or fewer is
// a plain password from older data: after a right entry it is replaced by its hash.
bool FncCheckNikkiPass(int32_t nikkiSeqCd, const QString& typed);
// After a right entry in the password window: an older plain password is replaced by its hash.
bool SubUpgradeNikkiPass(int32_t nikkiSeqCd);
// Stores a new password (hashed) and its flag; an empty one with flag 0 removes it.
bool FncSetNikkiPass(int32_t nikkiSeqCd, const QString& password, uint8_t flag);

struct NikkiFont
{
    QString Face;
    int16_t Size = 12;
    bool Bold = false;
    bool Italic = false;
    int32_t BackColor = 0xFFFFFF;  // red in the lowest byte
};
// Font and background of a diary with their defaults ("ＭＳ ゴシック", 12, white); a stored
// background 1 is the black that was chosen.
NikkiFont SubGetNikkiFont(int32_t nikkiSeqCd);
// Stores font and background: the point size rounded to a whole number as the stored column
// holds it (half to even), black stored as 1 so that it is not read back as white.
bool FncSaveNikkiFont(int32_t nikkiSeqCd, const QString& face, double pointSize, bool bold,
                      bool italic, int32_t backColor);

// Other persons' diaries. Names are trimmed, cut to 20 bytes of the double-byte code page and
// must be non-empty and differ from every listed diary's name. The new diary's key, or 0
// with the Japanese message in error.
int32_t FncAddOtherNikki(const QString& name, QString* error);
bool FncRenameOtherNikki(int32_t nikkiSeqCd, const QString& name, QString* error);
// Removes the diary's row and the files of its folder (all its years).
bool FncDeleteOtherNikki(int32_t nikkiSeqCd);
// Deletes every file of the diary's folder (the folder stays).
bool SubDelNikkiData(uint8_t kazokuFlg, int32_t nikkiCd);

}  // namespace dailylog::basNikkaNikki
