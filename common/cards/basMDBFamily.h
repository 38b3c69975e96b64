#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/CardsData.h"
#include "common/db/clsDBIO.h"

// The family registry reader that every application listing people carries: the family's name
// and its visible members, in display order, from "Family.mdb" of the common data folder into
// cardsData().gFamilyNm, gKazoku and gKazokuCount. A missing registry is first copied from its
// template (platform/familyctl/FamilyRegistry.h). It shows nothing and never fails loudly: a
// registry it cannot read leaves gKazokuCount at -1.
namespace common::cards::basMDBFamily {

// folder: data root + the common folder ("com/"), with or without its trailing "/".
// gKazokuCount: the members read, 0 when none is visible, -1 when the registry does not open
// or its member table cannot be read. gFamilyNm keeps an earlier value when 家族名 has no row.
void FncFamilyRead(const QString& folder);

// Copies the current 家族メンバー row of the handle into the member (Null gives 0 or "").
void SubFamilyRead(KazokuMember& member, clsDBIO& db, int16_t handle);
// Copies FamilyNm of the current 家族名 row into cardsData().gFamilyNm.
void SubFamilyNmRead(clsDBIO& db, int16_t handle);

// The writers, on a connection the caller opened writable on "Family.mdb" (and closes).
//
// Updates the rows of 家族メンバー that meet condition (Jet text the caller built from numbers,
// "KazokuCd=3"; an empty one fails and changes nothing) from the member. mode 0 writes all
// fifteen columns, 1 name, calendar, birth date, sex, icon and display position, 2 the display
// position, 3 the icon; any other mode fails. Texts are bound, so any character is stored as
// given. False on any database error (the connection keeps DBErrNo/DBErrMsg).
bool FncUpdateKazoku(clsDBIO& db, const KazokuMember& member, const QString& condition,
                     uint8_t mode);
// Inserts the member's fifteen values in column order. False on any database error.
bool FncInsertKazoku(clsDBIO& db, const KazokuMember& member);
// The code and display position a new member gets: the largest of the rows whose KazokuCd is
// not 0, plus 1 (1 in an empty table; hidden members count, so -1 is never given). False when
// the table cannot be read.
bool FncNextKazoku(clsDBIO& db, int32_t& kazokuCd, int32_t& dispNo);

}  // namespace common::cards::basMDBFamily
