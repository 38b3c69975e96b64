#pragma once

#include <cstdint>

#include "organizer/takeover/OldFields.h"

// The readers of the older versions' card records: each fills every field of the target card
// record in seiri() (or the row records), from the record or with its empty value, so that
// nothing of the previous card remains. Layouts: the older belongings, records and safe-keeper
// files with their fixed offsets. A field that cannot be converted throws OldFieldError.
namespace organizer::takeover::OldReaders {

void SubCovBookRead(const OldFields& f);
// subKind 1 music (音楽メイン), 2 video (映像メイン).
void SubCovOnRead(const OldFields& f, int subKind);
void SubCovSoftRead(const OldFields& f);
// subKind 1 clothes (衣類メイン), 2 small items (小物メイン).
void SubCovIruiRead(const OldFields& f, int subKind);
void SubCovGolfRead(const OldFields& f);
// The five lines of a "golf2" record into GolfScoreRow 1-5, keyed to the card.
void SubCovGolfScoreRead(const OldFields& f, int32_t recSeqCd);
void SubCovRejyaRead(const OldFields& f);
void SubCovGurumeRead(const OldFields& f);
void SubCovSeisekiRead(const OldFields& f);
// The 23 lines of a "seiseki2" record into SeisekiHyoRow 1-23, keyed to the card.
void SubCovSeisekiHyoRead(const OldFields& f, int32_t recSeqCd);
// A "kamoku" record into KamokuPattern.
void SubCovKamokuRead(const OldFields& f);
void SubCovFreeRead(const OldFields& f);
void SubCovYokinRead(const OldFields& f);
void SubCovCardRead(const OldFields& f);
// version: the older version's number, which decides the meaning of the name-transfer flag.
void SubCovKabuRead(const OldFields& f, int version);
void SubCovHokenRead(const OldFields& f);
void SubCovKenhoRead(const OldFields& f);
void SubCovNenkinRead(const OldFields& f);
void SubCovBuppinRead(const OldFields& f);

}  // namespace organizer::takeover::OldReaders
