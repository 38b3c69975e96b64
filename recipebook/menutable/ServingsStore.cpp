/*
 * Loads and rewrites the rows that say, per date and meal, which members eat and how many
 * outsiders join. Member rows carry KoBunruiCd1 = 1 with the member's code, outsiders rows carry
 * 0, and date 0 holds the standard numbers that loading falls back on. The caller fills the set's
 * member list before a load; saving then takes the same structure, with eats matching members by
 * index, and replaces each date whole.
 */
#include "recipebook/menutable/ServingsStore.h"

#include <QVariant>

#include "common/db/clsDBIO.h"
#include "recipebook/data/DbErrText.h"

namespace recipebook::menutable {

namespace {
const QString kShokuNumTable = QStringLiteral("K_献立食数");
}

// Returns the number of rows found, not of meals eaten: a member saved as eating nothing still has
// rows and so doesn't fall back to the standard. When it returns 0 for a failed open, eats is left
// as it was.
int ServingsStore::readMarks(int32_t code, int32_t date, std::array<bool, 6>& eats)
{
    const int16_t h = m_db.RcOpen(
        QStringLiteral("SELECT KoShokuNum, KoKubun"), QStringLiteral("FROM ") + kShokuNumTable,
        QStringLiteral("WHERE KoGroupCd = 1 AND KoBunruiCd1 = 1 AND KoBunruiCd2 = ") +
            QString::number(code) + QStringLiteral(" AND KoDate = ") + QString::number(date) +
            QStringLiteral(" ORDER BY KoKubun ASC"));
    if (h <= 0) return 0;
    eats.fill(false);
    int rows = 0;
    do {
        ++rows;
        const int num = m_db.GetData(h, QStringLiteral("KoShokuNum"), 1).toInt();
        const int meal = m_db.GetData(h, QStringLiteral("KoKubun"), 0).toInt();
        if (num == 1 && meal >= 1 && meal <= 5) eats[size_t(meal)] = true;
    } while (m_db.RCNext(h));
    m_db.RcClose(h);
    return rows;
}

void ServingsStore::FncNinLoad(int32_t date, int mode, ServingsSet& set)
{
    set.eats.assign(set.members.size(), {});
    set.others.fill(0);
    set.dayNumbers = false;
    for (size_t i = 0; i < set.members.size(); ++i) {
        std::array<bool, 6>& eats = set.eats[i];
        if (mode == 0 && readMarks(set.members[i], date, eats) > 0) {
            set.dayNumbers = true;
            continue;
        }
        // Reached in mode 1, or in mode 0 when the member has no rows for the date. The choice is
        // made per member, so one may show day numbers while another shows the standard.
        if (readMarks(set.members[i], 0, eats) > 0) continue;
        eats.fill(false);
        eats[1] = eats[2] = eats[3] = true;
    }
    const bool dayOthers =
        m_db.GetRcCount(kShokuNumTable,
                        QStringLiteral("KoGroupCd = 1 AND KoBunruiCd1 = 0 AND KoDate = ") +
                            QString::number(date)) > 0;
    // Day rows of a single member are enough to take the outsiders from the date too. If that date
    // has no outsiders rows, the counts stay at the 0 filled in above and the standard outsiders
    // are not used.
    const int32_t from = dayOthers || set.dayNumbers ? date : 0;
    const int16_t h = m_db.RcOpen(
        QStringLiteral("SELECT KoShokuNum, KoKubun"), QStringLiteral("FROM ") + kShokuNumTable,
        QStringLiteral("WHERE KoGroupCd = 1 AND KoBunruiCd1 = 0 AND KoDate = ") +
            QString::number(from) + QStringLiteral(" ORDER BY KoKubun ASC"));
    if (h <= 0) return;
    do {
        const int num = m_db.GetData(h, QStringLiteral("KoShokuNum"), 0).toInt();
        const int meal = m_db.GetData(h, QStringLiteral("KoKubun"), 0).toInt();
        if (num > 0 && meal >= 1 && meal <= 5) set.others[size_t(meal)] = num;
    } while (m_db.RCNext(h));
    m_db.RcClose(h);
}

bool ServingsStore::FncNinSave(const std::vector<int32_t>& dates, const ServingsSet& set,
                               QString& errorText, const QString& caption)
{
    // Each failure below returns before commit, so a list of dates is written completely or not at
    // all.
    common::TransactionGuard tx(m_db);
    if (!tx.ok()) {
        errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 0);
        return false;
    }
    for (int32_t date : dates) {
        // The condition doesn't name KoBunruiCd1, so member and outsiders rows both go, and the
        // inserts below can't double them.
        if (!m_db.DbDelete(kShokuNumTable,
                           QStringLiteral("KoGroupCd = 1 AND KoDate = ") + QString::number(date))) {
            errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 3);
            return false;
        }
        for (size_t i = 0; i < set.members.size(); ++i)
            for (int m = 1; m <= 5; ++m) {
                // Values go in by column position. Member 7 eating meal 2 on date 45000 gives
                // "1,2,1,7,0,45000,1"; 3 outsiders at that meal give "1,2,0,0,0,45000,3". A 0 is
                // written as well, since loading tells "not eating" from "no rows".
                const QString values = QStringLiteral("1,%1,1,%2,0,%3,%4")
                                           .arg(m)
                                           .arg(set.members[i])
                                           .arg(date)
                                           .arg(set.eats[i][size_t(m)] ? 1 : 0);
                if (!m_db.DbInsert(kShokuNumTable, values)) {
                    errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 0);
                    return false;
                }
            }
        for (int m = 1; m <= 5; ++m) {
            const QString values =
                QStringLiteral("1,%1,0,0,0,%2,%3").arg(m).arg(date).arg(set.others[size_t(m)]);
            if (!m_db.DbInsert(kShokuNumTable, values)) {
                errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 0);
                return false;
            }
        }
    }
    if (!tx.commit()) {
        errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 0);
        return false;
    }
    return true;
}

// Once the rows are gone, a mode 0 load of the date falls back to the standard numbers. Passing 0
// would delete the standard numbers themselves.
bool ServingsStore::FncNinDeleteDay(int32_t date, QString& errorText, const QString& caption)
{
    if (m_db.DbDelete(kShokuNumTable,
                      QStringLiteral("KoGroupCd = 1 AND KoDate = ") + QString::number(date)))
        return true;
    errorText = basMsg::FncDbErrText(caption, kShokuNumTable, 3);
    return false;
}

}  // namespace recipebook::menutable
