#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The eating-out dishes of "Shoku2.mdb" (S_外食マスタ): one kind's list, one dish, and the
// add, replace and delete of the eating-out list. No widgets: a failure comes back as the
// text of the box the window shows.
namespace recipebook::menutable {

struct GaisyokuDish
{
    uint8_t kubun = 0;
    int32_t no = 0;
    QString name;
    std::array<float, 5> values{};  // one serving: energy, protein, fat, carbohydrate, sodium
};

class GaisyokuStore
{
public:
    explicit GaisyokuStore(common::clsDBIO& db) : m_db(db) {}

    // The dishes of a kind by name; empty when none or the read fails.
    std::vector<GaisyokuDish> FncList(uint8_t kubun);
    // false when the dish is not there or the read failed.
    bool FncRead(uint8_t kubun, int32_t no, GaisyokuDish& dish);
    // Dishes of that name in every kind; -1 when the count fails.
    int32_t FncNameCount(const QString& name);
    // The next free number (highest + 1, 1 for an empty table); 0 when the highest number
    // cannot be read, so that no dish is stored under a number the menu table ignores.
    int32_t FncNextNo();

    // Each in one transaction; false and errorText set (the database error box's text) after
    // a failure, rolled back.
    bool FncGaisyokuInsert(const GaisyokuDish& dish, QString& errorText);
    bool FncGaisyokuUpdate(uint8_t oldKubun, int32_t oldNo, const GaisyokuDish& dish,
                           QString& errorText);
    bool FncGaisyokuDelete(uint8_t kubun, int32_t no, QString& errorText);

private:
    common::clsDBIO& m_db;
};

}  // namespace recipebook::menutable
