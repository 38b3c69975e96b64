#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "common/db/clsDBIO.h"

namespace common::cards {
struct KazokuMember;
}

// The standard values window's work on "KJNKo.mdb" without widgets: the list of members and
// their alternative sets, one set's name, activity and values, and the registration,
// overwrite and delete of sets, each in one transaction that is rolled back on a failure.
// A failure is answered with the table and the kind of statement for the database error box.
namespace recipebook::nutrition {

struct KijunLine
{
    int16_t memberIndex = 0;
    int32_t kazokuCd = 0;
    int16_t idNo3 = 0;  // 0: the member's own set
    QString text;       // the member's name, or "　" + the set's name
};

struct KijunSetData
{
    bool exists = false;  // a header row of the set is stored
    QString name;         // KkNm of an alternative set
    uint8_t activ = 3;
    // (nutrient, value) of the stored value rows of kind 3 that the list asks for, in the
    // list's order; -9 where no row is stored.
    std::vector<std::pair<int16_t, float>> values;
};

struct KijunFailure
{
    QString table;
    uint8_t op = 0;  // 0 INSERT, 1 UPDATE, 3 DELETE, 255 a query
    QString detail;  // the table with what failed, for the error box
};

class KijunStore
{
public:
    // Opens "KJNKo.mdb" of the recipe data folder writable; false when it does not open (every
    // later call then fails with its first statement).
    bool open();
    void close();
    bool isOpen() const { return m_db.isOpen(); }

    // Reads the family registry again and lists each member followed by its alternative sets.
    std::vector<KijunLine> FncSetKojinList();
    KijunSetData FncKijunLoad(int32_t kazokuCd, int16_t idNo3, const std::vector<int16_t>& list);
    // A new alternative set numbered one above the largest stored (1 for none): KK_個人 named
    // "基準パターン" + n, the header with the activity, and the given value rows. The new
    // number, or -1 with the failure (nothing stored).
    int16_t FncKijunEntry(const common::cards::KazokuMember& member, uint8_t activ,
                          const std::vector<std::pair<int16_t, float>>& values,
                          KijunFailure* failure);
    // Name, activity and every value row of one set.
    bool FncKijunUpdate(int32_t kazokuCd, int16_t idNo3, const QString& name, uint8_t activ,
                        const std::vector<std::pair<int16_t, float>>& values,
                        KijunFailure* failure);
    // An alternative set with its rows in all three tables.
    bool FncKijunDelete(int32_t kazokuCd, int16_t idNo3, KijunFailure* failure);

    common::clsDBIO& db() { return m_db; }

private:
    bool insertValues(int32_t kazokuCd, int16_t idNo3,
                      const std::vector<std::pair<int16_t, float>>& values, KijunFailure* failure);
    common::clsDBIO m_db;
};

}  // namespace recipebook::nutrition
