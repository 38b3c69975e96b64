#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "common/cards/OldFile.h"
#include "common/db/clsDBIO.h"

// What the take-overs of older data share (the organizer, the daily log and the social book):
// the memos, picture paths and choice lists that the older versions kept in record files of
// their own beside each card file. The older files are only read.
namespace common::cards::basDBCovOrb {

// The memos of the listed cards (six-digit codes) from "memo" + suffix + ".dat", each found
// under the prefix (the suffix when empty) and the code, stored as the card's メモ row on db.
// A missing or unreadable file gives nothing; false when a write fails.
bool FncCovMemo(clsDBIO& db, const QString& suffix, const QString& folder, const QStringList& codes,
                const QString& prefix, const QByteArray& owner);
// The same for the picture paths of "photo" + suffix + ".dat" into 画像.
bool FncCovPhoto(clsDBIO& db, const QString& suffix, const QString& folder,
                 const QStringList& codes, const QString& prefix, const QByteArray& owner);
// One choice list from an open list file: when the group has items, the rows of KubunCd are
// replaced by them in file order; a group without items leaves the list as it is. false when
// a write fails.
bool FncCovSyurui(clsDBIO& db, OldFile& listFile, const QString& group, uint8_t kubun);

}  // namespace common::cards::basDBCovOrb
