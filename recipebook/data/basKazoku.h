#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

#include "recipebook/data/RyoriState.h"

// The family members as the recipe book reads them from the suite's family registry, and the
// index lookup over them.
namespace recipebook::basKazoku {

// Reads the family registry "Family.mdb" of the folder into out: the visible members in their
// display order. Answers the count, 0 for none, -1 when the registry does not open.
using FamilyReader = std::function<int16_t(const QString& folder, std::vector<KazokuMember>& out)>;

// Puts the reader of the organizer's data layer in place (the program does so at start).
// Without one the family is empty and unread (count -1).
void SubSetFamilyReader(FamilyReader reader);

// Reads the registry of DataRoot + ComFolder into ryori().KazokuTbl and KazokuCount.
int16_t FncFamilyRead();

// Mode 1: the index of the first member whose name, trimmed, equals the key as text, trimmed;
// any other mode: the first member whose KazokuCd equals the key. -1 when none matches (also
// while the registry is empty or unread).
int16_t FncKazokuIndex(const QVariant& key, uint8_t mode);

}  // namespace recipebook::basKazoku
