#pragma once

#include <QVariant>
#include <cstdint>

// The family members as the recipe book reads them from the suite's family registry (the
// reader of common/cards, into cardsData().gKazoku), and the index lookup over them.
namespace recipebook::basKazoku {

// Reads the registry "Family.mdb" of DataRoot + ComFolder again. Answers the member count,
// 0 for none, -1 when the registry does not open.
int16_t FncFamilyRead();

// Mode 1: the index of the first member whose name, trimmed, equals the key as text, trimmed;
// any other mode: the first member whose KazokuCd equals the key. -1 when none matches (also
// while the registry is empty or could not be read).
int16_t FncKazokuIndex(const QVariant& key, uint8_t mode);

}  // namespace recipebook::basKazoku
