#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "common/cards/basDBCovOrb.h"
#include "common/db/clsDBIO.h"
#include "organizer/takeover/OldFile.h"

// The take-over of the older versions' record files into the organizer's card databases, kind
// by kind, and the shared choice lists of "ComCard.mdb". The older files are only read.
//
// The whole job is all or nothing. A kind is rebuilt only when its older main file is there
// and opens: it is built anew from its template beside the live databases (KindStage); when
// every selected file was converted, every rebuilt kind is swapped in at once and the shared
// lists are committed after the swap. Any failure (a file that does not open, a card, memo,
// picture or list that cannot be written, a field that cannot be converted, a kind held open,
// a swap or commit that fails) leaves every database of the organizer as it was, byte for
// byte, and its set-aside ".old" files untouched. A kind whose older main file is missing
// stays as it is.
namespace organizer::takeover::basDBCovOrb {

// The whole take-over: folder (an absolute folder of the older data; blanks around it are
// removed), version (the older version's number, shown in the failure message and deciding
// the stocks' name-transfer flag), mask (16 characters, "1" takes the file of that position;
// empty means all). false, with the message "データの引継ぎに失敗しました。(version)" shown
// through seiri().ShowMessage, when the folder is empty, relative or missing, when the mask
// selects files of which none is there, when a kind is held open, or on any failure; nothing
// is touched in the first three cases. A mask that selects nothing does nothing: true.
bool FncCovOldData(const QString& folder, int16_t version, const QString& field3,
                   const QString& mask, const QString& field5);

// The memo, picture and choice-list carry-overs are the card services' shared ones.
using common::cards::basDBCovOrb::FncCovMemo;
using common::cards::basDBCovOrb::FncCovPhoto;
using common::cards::basDBCovOrb::FncCovSyurui;
// The shared lists of "ComCard.mdb" (banks 2 from "syuruiBA", branches 3 from "syuruiSI",
// storage places 1 from "syuruiHO"), each only when its flag is 1; in one transaction.
bool FncCovKubun(const QString& folder, uint8_t bank, uint8_t branch, uint8_t storage);

}  // namespace organizer::takeover::basDBCovOrb
