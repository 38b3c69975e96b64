/*
 * Stores sets of standard values for the family members in three tables: KK_個人 holds the name,
 * KK_個人累積 a header with the activity, and KK_個人累積値 one row per nutrient. The member's code and a
 * set number tie them together, 0 being the member's own set. All work goes through one
 * connection, so open() has to succeed first. Registration, overwrite and delete each run under a
 * transaction guard and commit as their last step, so an early return leaves the tables as they
 * were.
 */
#include "recipebook/nutrition/KijunStore.h"

#include "common/cards/CardsData.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/nutrition/NutritionMessages.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::nutrition {
namespace {

// Doubles apostrophes, since a set name given by the caller may hold one that would end the SQL
// literal: A'B becomes 'A''B'.
QString kijunQuoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Selects a set whatever its date. That suits KK_個人, which is queried without a date here; on
// KK_個人累積 it finds the headers of all dates.
QString setCondition(int32_t code, int16_t idNo3)
{
    return QStringLiteral("KkGroupCd =  1") + QStringLiteral(" AND KkIdNo1 = 1") +
           QStringLiteral(" AND KkIdNo2 = ") + QString::number(code) +
           QStringLiteral(" AND KkIdNo3 = ") + QString::number(idNo3);
}

// Narrows the set to date 0, the only date whose headers and values this class reads, changes or
// deletes.
QString datedCondition(int32_t code, int16_t idNo3)
{
    return setCondition(code, idNo3) + QStringLiteral(" AND KkSindanDate = 0");
}

// The result is always false, so a caller can report and leave in one statement. A null failure is
// allowed and simply drops the details.
bool failed(KijunFailure* failure, const QString& table, uint8_t op, const QString& what = {})
{
    if (failure) {
        failure->table = table;
        failure->op = op;
        failure->detail = table + what;
    }
    return false;
}

}  // namespace

bool KijunStore::open() { return m_db.DbOpenWt(RyoriDataFolder(), QStringLiteral("KJNKo.mdb")); }

void KijunStore::close()
{
    // The test allows close() without an earlier open(), or twice in a row.
    if (m_db.isOpen()) m_db.DbClose();
}

std::vector<KijunLine> KijunStore::FncSetKojinList()
{
    std::vector<KijunLine> lines;
    // Refills the shared family data that the next line refers to, so it must run before the count
    // is taken.
    basKazoku::FncFamilyRead();
    const auto& family = common::cards::cardsData();
    // The stored count is limited to the size of the array, which keeps the index below in range.
    const int count = std::min<int>(family.gKazokuCount, int(family.gKazoku.size()));
    for (int i = 0; i < count; ++i) {
        const auto& m = family.gKazoku[size_t(i)];
        // Added before the query, so a member without alternative sets is still listed. Set number
        // 0 marks the member's own set.
        lines.push_back({int16_t(i), m.KazokuCd, 0, m.KazokuNm});
        const int16_t h =
            m_db.RcOpen(QStringLiteral("SELECT KkIdno3,KkNm"), QStringLiteral("FROM KK_個人"),
                        QStringLiteral("WHERE ") + QStringLiteral("KkGroupCd =  1") +
                            QStringLiteral(" AND KkIdNo1 = 1") + QStringLiteral(" AND KkIdNo2 = ") +
                            QString::number(m.KazokuCd) + QStringLiteral(" AND KkIdNo3 > 0 "));
        // Without a valid handle there is nothing to read or close, and the list goes on with the
        // next member.
        if (h <= 0) continue;
        do {
            lines.push_back(
                {int16_t(i), m.KazokuCd,
                 int16_t(m_db.GetData(h, QStringLiteral("KkIdno3"), 0).toInt()),
                 QStringLiteral("　") +
                     m_db.GetData(h, QStringLiteral("KkNm"), QStringLiteral(" ")).toString()});
        } while (m_db.RCNext(h));
        m_db.RcClose(h);
    }
    return lines;
}

KijunSetData KijunStore::FncKijunLoad(int32_t kazokuCd, int16_t idNo3,
                                      const std::vector<int16_t>& list)
{
    KijunSetData d;
    // Without a header the result keeps its defaults: exists is false and values is empty, not a
    // list of -9.
    if (m_db.GetRcCount(QStringLiteral("KK_個人累積"), datedCondition(kazokuCd, idNo3)) <= 0)
        return d;
    d.exists = true;
    // Only alternative sets have their name read; for the member's own set it stays empty.
    if (idNo3 > 0) {
        const int16_t h = m_db.RcOpen(QStringLiteral("SELECT KkNm"), QStringLiteral("FROM KK_個人"),
                                      QStringLiteral("WHERE ") + setCondition(kazokuCd, idNo3));
        d.name = QStringLiteral(" ");
        if (h > 0) {
            d.name = m_db.GetData(h, QStringLiteral("KkNm"), QStringLiteral(" ")).toString();
            m_db.RcClose(h);
        }
    }
    const int16_t h =
        m_db.RcOpen(QStringLiteral("SELECT KkActiv"), QStringLiteral("FROM KK_個人累積"),
                    QStringLiteral("WHERE ") + datedCondition(kazokuCd, idNo3));
    if (h > 0) {
        const int a = m_db.GetData(h, QStringLiteral("KkActiv"), 3).toInt();
        // Keeps the activity within 1 to 4: a stored 0 becomes 1 and a 9 becomes 4.
        d.activ = uint8_t(a == 0 ? 1 : std::clamp(a, 1, 4));
        m_db.RcClose(h);
    }
    // Starts at 1 because element 0 of the list is not used; an empty list gives no values.
    for (size_t i = 1; i < list.size(); ++i) {
        float v = -9;
        // Nutrients with an upper goal are stored under kind 4, the others under kind 3.
        // insertValues() makes the same choice, and the two must agree or saved values would not
        // be found again.
        const int16_t r =
            m_db.RcOpen(QStringLiteral("SELECT KkNum"), QStringLiteral("FROM KK_個人累積値"),
                        QStringLiteral("WHERE ") + datedCondition(kazokuCd, idNo3) +
                            QStringLiteral(" AND KkKubun = %1 AND KkNo1 = ")
                                .arg(basSeibun::FncIsUpperGoal(list[i]) ? 4 : 3) +
                            QString::number(list[i]));
        if (r > 0) {
            v = m_db.GetData(r, QStringLiteral("KkNum"), -9).toFloat();
            m_db.RcClose(r);
        }
        // A nutrient without a stored row is added too, so values[0] belongs to list[1], values[1]
        // to list[2] and so on.
        d.values.emplace_back(list[i], v);
    }
    return d;
}

// Opens no transaction of its own: the caller must hold one, so that a failure halfway also undoes
// the rows already inserted.
bool KijunStore::insertValues(int32_t kazokuCd, int16_t idNo3,
                              const std::vector<std::pair<int16_t, float>>& values,
                              KijunFailure* failure)
{
    for (const auto& [n, v] : values) {
        if (!m_db.DbInsert(QStringLiteral("KK_個人累積値"),
                           QStringLiteral("1,1,%1,%2,0,%3,%4,0,%5,0")
                               .arg(kazokuCd)
                               .arg(idNo3)
                               .arg(basSeibun::FncIsUpperGoal(n) ? 4 : 3)
                               .arg(n)
                               .arg(platform::vb::SingleToString(v))))
            return failed(failure, QStringLiteral("KK_個人累積値"), 0);
    }
    return true;
}

int16_t KijunStore::FncKijunEntry(const common::cards::KazokuMember& m, uint8_t activ,
                                  const std::vector<std::pair<int16_t, float>>& values,
                                  KijunFailure* failure)
{
    const QVariant max =
        m_db.GetRcMax(QStringLiteral("KK_個人"), QStringLiteral("KkIdno3"),
                      QStringLiteral("KkGroupCd = 1 AND KkIdno1 = 1 AND KkIdno2 = ") +
                          QString::number(m.KazokuCd));
    // A failed query must not pass for "no sets yet", as the new number could then collide with a
    // stored one.
    if (!max.isValid() || max.toInt() < 0) {
        failed(failure, QStringLiteral("KK_個人"), 255, msg::kCountError);
        return -1;
    }
    // With 3 as the largest number the new set is 4, named "基準パターン4". Gaps below the largest are
    // not filled, but the number of a deleted last set is used again.
    const int16_t n = int16_t(max.toInt() + 1);
    common::TransactionGuard tx(m_db);
    if (!m_db.DbInsert(QStringLiteral("KK_個人"),
                       QStringLiteral("1,1,%1,%2,%3,' ',%4,%5,0,%6,0,0,0")
                           .arg(m.KazokuCd)
                           .arg(n)
                           .arg(kijunQuoted(QStringLiteral("基準パターン") + QString::number(n)))
                           .arg(m.BirthRekiFlg)
                           .arg(m.BirthDate)
                           .arg(m.SexFlg))) {
        failed(failure, QStringLiteral("KK_個人"), 0);
        return -1;
    }
    if (!m_db.DbInsert(QStringLiteral("KK_個人累積"),
                       QStringLiteral("1,1,%1,%2,0,%3,0,0").arg(m.KazokuCd).arg(n).arg(activ))) {
        failed(failure, QStringLiteral("KK_個人累積"), 0);
        return -1;
    }
    // insertValues() has already filled in the failure, so only the result is returned.
    if (!insertValues(m.KazokuCd, n, values, failure)) return -1;
    if (!tx.commit()) {
        failed(failure, QStringLiteral("KK_個人累積値"), 0);
        return -1;
    }
    return n;
}

bool KijunStore::FncKijunUpdate(int32_t kazokuCd, int16_t idNo3, const QString& name, uint8_t activ,
                                const std::vector<std::pair<int16_t, float>>& values,
                                KijunFailure* failure)
{
    common::TransactionGuard tx(m_db);
    if (!m_db.DbUpdate(QStringLiteral("KK_個人"), QStringLiteral("KkNm = ") + kijunQuoted(name),
                       setCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人"), 1);
    if (!m_db.DbUpdate(QStringLiteral("KK_個人累積"),
                       QStringLiteral("KkActiv = ") + QString::number(activ),
                       datedCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人累積"), 1);
    // The old value rows are removed before the new ones go in. A nutrient that is not in values
    // therefore has no row afterwards, so callers must pass the complete set.
    if (!m_db.DbDelete(QStringLiteral("KK_個人累積値"), datedCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人累積値"), 3);
    if (!insertValues(kazokuCd, idNo3, values, failure)) return false;
    if (!tx.commit()) return failed(failure, QStringLiteral("KK_個人累積値"), 0);
    return true;
}

bool KijunStore::FncKijunDelete(int32_t kazokuCd, int16_t idNo3, KijunFailure* failure)
{
    // Refuses the member's own set, whose KK_個人 row must not be deleted from here.
    if (idNo3 <= 0) return failed(failure, QStringLiteral("KK_個人"), 3);
    common::TransactionGuard tx(m_db);
    // Counts the headers of all dates, because they share one KK_個人 row. With exactly one header
    // that row goes too; with two it stays for the other date, and only the rows of date 0 are
    // deleted.
    const int32_t headers =
        m_db.GetRcCount(QStringLiteral("KK_個人累積"), setCondition(kazokuCd, idNo3));
    if (headers < 0) return failed(failure, QStringLiteral("KK_個人累積"), 255, msg::kCountError);
    if (headers == 1 && !m_db.DbDelete(QStringLiteral("KK_個人"), setCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人"), 3);
    if (!m_db.DbDelete(QStringLiteral("KK_個人累積"), datedCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人累積"), 3);
    if (!m_db.DbDelete(QStringLiteral("KK_個人累積値"), datedCondition(kazokuCd, idNo3)))
        return failed(failure, QStringLiteral("KK_個人累積値"), 3);
    // Until this succeeds none of the three deletions is final.
    if (!tx.commit()) return failed(failure, QStringLiteral("KK_個人累積値"), 3);
    return true;
}

}  // namespace recipebook::nutrition
