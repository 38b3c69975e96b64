#pragma once

#include <QString>
#include <cstdint>

namespace socialbook::takeover {
class OtukiaiStage;
}

// The take-over of the older versions' social data (their record files) into the social
// book: the address step fills one book (or, for book 0, a new list of books holding book 1
// alone) with the older cards, their addresses, e-mail, family members, memos, pictures and
// choice lists; the gift step replaces both gift databases with the older gifts. Both steps
// build their files in the stage (nothing live is written); the job swaps them in together.
namespace socialbook::takeover::basDBCovOrb {

// False also when a file beside the card file (the addresses, e-mail or family members) is
// there but cannot be read; its name (e.g. "kankei.dat") is then in *damaged.
bool FncCovAddress(const QString& folder, int16_t version, int32_t addressCd, OtukiaiStage& stage,
                   QString* damaged = nullptr);
bool FncCovGift(const QString& folder, OtukiaiStage& stage);

}  // namespace socialbook::takeover::basDBCovOrb
