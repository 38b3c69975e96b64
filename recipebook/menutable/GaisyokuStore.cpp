/*
 * Builds the SQL for the dishes in S_外食マスタ and runs it through the clsDBIO handed to the store. A
 * dish is addressed by the pair SKubun and SNo. Reads open a record set, copy rows through one
 * shared helper and close the handle again. Writes run under a TransactionGuard and turn a failure
 * into text for the caller. A new dish takes its number from FncNextNo before it is inserted.
 */
#include "recipebook/menutable/GaisyokuStore.h"

#include <QVariant>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "recipebook/data/DbErrText.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::menutable {

namespace {

const QString kGaisyokuTable = QStringLiteral("S_外食マスタ");
const QString kGaisyokuCaption = QStringLiteral("外食リスト");

QString value(float v) { return nutrition::basSeibun::FncPlainNumber(double(v)); }

// Reads the record the handle stands on and neither moves nor closes it. The columns count from 1
// and the array from 0, so SSeibun(1) lands in values[0] and SSeibun(5) in values[4].
void readDish(common::clsDBIO& db, int16_t h, GaisyokuDish& d)
{
    d.kubun = uint8_t(db.GetData(h, QStringLiteral("SKubun"), 0).toInt());
    d.no = db.GetData(h, QStringLiteral("SNo"), 0).toInt();
    d.name = db.GetData(h, QStringLiteral("SName"), QString()).toString();
    for (int i = 0; i < 5; ++i)
        d.values[size_t(i)] = db.GetData(h, QStringLiteral("SSeibun(%1)").arg(i + 1), 0).toFloat();
}

}  // namespace

std::vector<GaisyokuDish> GaisyokuStore::FncList(uint8_t kubun)
{
    std::vector<GaisyokuDish> list;
    const int16_t h =
        m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kGaisyokuTable,
                    QStringLiteral("WHERE SKubun = ") + QString::number(kubun) +
                        QStringLiteral(" ORDER BY SName ASC"));
    if (h <= 0) return list;
    // A handle above 0 already stands on the first record, so the row is read before RCNext moves
    // on; a plain while over RCNext would skip the first dish.
    do {
        GaisyokuDish d;
        readDish(m_db, h, d);
        list.push_back(d);
    } while (m_db.RCNext(h));
    m_db.RcClose(h);
    return list;
}

bool GaisyokuStore::FncRead(uint8_t kubun, int32_t no, GaisyokuDish& dish)
{
    const int16_t h =
        m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kGaisyokuTable,
                    QStringLiteral("WHERE SKubun = ") + QString::number(kubun) +
                        QStringLiteral(" AND SNo = ") + QString::number(no));
    if (h <= 0) return false;
    readDish(m_db, h, dish);
    m_db.RcClose(h);
    return true;
}

int32_t GaisyokuStore::FncNameCount(const QString& name)
{
    // Trimmed because insert and update store the trimmed name; untrimmed input would miss its own
    // stored form.
    return m_db.GetRcCount(kGaisyokuTable,
                           QStringLiteral("SName = ") + common::FncSqlText(name.trimmed()));
}

int32_t GaisyokuStore::FncNextNo()
{
    const int16_t h = m_db.RcOpen(QStringLiteral("SELECT MAX(Sno) AS MAX_CD"),
                                  QStringLiteral("FROM ") + kGaisyokuTable, QString());
    if (h < 0) return 0;
    // MAX over an empty table still gives one record, holding Null, so an empty table normally
    // ends at the last line with 1. A highest number of 41 gives 42. The kind is not part of the
    // query, so numbers run through all kinds together.
    if (h == 0) return 1;
    const QVariant v = m_db.GetData(h, QStringLiteral("MAX_CD"), QVariant());
    m_db.RcClose(h);
    return v.isNull() || !v.isValid() ? 1 : v.toInt() + 1;
}

bool GaisyokuStore::FncGaisyokuInsert(const GaisyokuDish& d, QString& errorText)
{
    common::TransactionGuard tx(m_db);
    // The insert names no columns, so the values must stay in the table's column order: kind,
    // number, name, then the five amounts.
    QString values = QString::number(d.kubun) + QStringLiteral(",") + QString::number(d.no) +
                     QStringLiteral(",") + common::FncSqlText(d.name.trimmed());
    for (float v : d.values) values += QStringLiteral(",") + value(v);
    // The tests run left to right and stop at the first failure: nothing is inserted without an
    // open transaction, and nothing is committed after a failed insert.
    if (!tx.ok() || !m_db.DbInsert(kGaisyokuTable, values) || !tx.commit()) {
        errorText = basMsg::FncDbErrText(kGaisyokuCaption, kGaisyokuTable, 0);
        return false;
    }
    return true;
}

bool GaisyokuStore::FncGaisyokuUpdate(uint8_t oldKubun, int32_t oldNo, const GaisyokuDish& d,
                                      QString& errorText)
{
    common::TransactionGuard tx(m_db);
    // The number written is oldNo, and d.no is ignored: a dish moved to another kind keeps its
    // number.
    QString set = QStringLiteral("SKubun = ") + QString::number(d.kubun) +
                  QStringLiteral(", SNo = ") + QString::number(oldNo) +
                  QStringLiteral(", SName = ") + common::FncSqlText(d.name.trimmed());
    // The column names contain parentheses, so SQL needs the square brackets around them.
    for (int i = 0; i < 5; ++i)
        set += QStringLiteral(", [SSeibun(%1)] = ").arg(i + 1) + value(d.values[size_t(i)]);
    const QString cond = QStringLiteral("SKubun = ") + QString::number(oldKubun) +
                         QStringLiteral(" AND SNo = ") + QString::number(oldNo);
    if (!tx.ok() || !m_db.DbUpdate(kGaisyokuTable, set, cond) || !tx.commit()) {
        errorText = basMsg::FncDbErrText(kGaisyokuCaption, kGaisyokuTable, 1);
        return false;
    }
    return true;
}

bool GaisyokuStore::FncGaisyokuDelete(uint8_t kubun, int32_t no, QString& errorText)
{
    common::TransactionGuard tx(m_db);
    const QString cond = QStringLiteral("SKubun = ") + QString::number(kubun) +
                         QStringLiteral(" AND SNo = ") + QString::number(no);
    if (!tx.ok() || !m_db.DbDelete(kGaisyokuTable, cond) || !tx.commit()) {
        errorText = basMsg::FncDbErrText(kGaisyokuCaption, kGaisyokuTable, 3);
        return false;
    }
    return true;
}

}  // namespace recipebook::menutable
