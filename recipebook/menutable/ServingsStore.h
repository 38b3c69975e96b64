#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// Who eats which meal, as the servings dialog keeps it in K_献立食数 of "Kondt.mdb": the
// standard numbers (KoDate 0) and the day numbers of one date. No widgets: failures come back
// as the text of the box the dialog shows.
namespace recipebook::menutable {

struct ServingsSet
{
    std::vector<int32_t> members;           // KazokuCd per member row
    std::vector<std::array<bool, 6>> eats;  // per member, meals 1-5
    std::array<int32_t, 6> others{};        // outsiders per meal 1-5
    bool dayNumbers = false;                // the day's own rows were found
};

class ServingsStore
{
public:
    explicit ServingsStore(common::clsDBIO& db) : m_db(db) {}

    // Mode 0: the date's rows, else the standard rows, else breakfast, lunch and dinner, per
    // member; mode 1 the standard rows only. The outsiders come from the date when the date
    // has an outsiders row or any member has day rows. A failed read counts as no rows.
    void FncNinLoad(int32_t date, int mode, ServingsSet& set);
    // Writes a complete set for every date given (0 the standard numbers), all in one
    // transaction: rows of the date are deleted first. false with errorText after a failure,
    // nothing written.
    bool FncNinSave(const std::vector<int32_t>& dates, const ServingsSet& set, QString& errorText,
                    const QString& caption);
    // Deletes the day numbers of the date; false with errorText after a failure.
    bool FncNinDeleteDay(int32_t date, QString& errorText, const QString& caption);

private:
    int readMarks(int32_t code, int32_t date, std::array<bool, 6>& eats);
    common::clsDBIO& m_db;
};

}  // namespace recipebook::menutable
