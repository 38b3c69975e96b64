#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"

// What every table module of the ledger shares: the short names under which it writes values
// into condition texts (the suite's helpers of common/db/SqlText.h), the values it binds into
// its inserts and updates, and how the current row of a result is read by position.
namespace homeledger::ledgersql {

// Condition texts: common::FncSqlNum, FncSqlSingle, FncSqlText, FncSqlSetList.
inline QString num(int64_t value) { return common::FncSqlNum(value); }
inline QString single(float value) { return common::FncSqlSingle(value); }
inline QString text(const QString& value) { return common::FncSqlText(value); }
inline QString setList(const QStringList& pairs) { return common::FncSqlSetList(pairs); }

// Values bound by clsDBIO::FncInsertBound / FncUpdateBound, stored as the literals above were:
// whole numbers as integers, Singles in their shortest decimal form, texts as they are (an
// empty text stays '', never Null).
inline QVariant bnum(int64_t value) { return QVariant::fromValue<qlonglong>(value); }
inline QVariant bsingle(float value) { return QVariant::fromValue(value); }
inline QVariant btext(const QString& value) { return QVariant(value); }
// One "column=value" of an update.
inline common::SqlAssignment assign(const QString& column, const QVariant& value)
{
    return common::SqlAssignment{column, value};
}
// The values of a record's assignments in their order, for the insert of the same record.
QVariantList valuesOf(const QList<common::SqlAssignment>& row);

// Returned by a condition builder for a selector that its module does not know. It is no
// condition at all: every statement built with it is rejected by the engine, so a DELETE or
// SELECT made from it fails instead of touching every row.
QString unknownSelector(const char* module, int selector);
bool isUnknownSelector(const QString& condition);

// The current row of the result handle last given to a module's first or next operation.
class Cursor
{
public:
    void take(common::clsDBIO* db, int16_t handle);
    bool valid() const { return m_db != nullptr && m_handle > 0; }
    common::clsDBIO* db() const { return m_db; }
    int16_t handle() const { return m_handle; }

    QVariant at(int position) const;
    bool isNull(int position) const;
    uint8_t u8(int position) const;
    int16_t i16(int position) const;
    int32_t i32(int position) const;
    float f32(int position) const;
    // A NULL column reads as the empty text.
    QString str(int position) const;
    // A NULL column reads as 0.
    int32_t i32OrZero(int position) const { return isNull(position) ? 0 : i32(position); }

private:
    common::clsDBIO* m_db = nullptr;
    int16_t m_handle = 0;
};

// Converts a stored value to the width of a record field (half-even for fractions, as the
// runtime's conversions do; then cut to the width).
int64_t toInteger(const QVariant& value);

}  // namespace homeledger::ledgersql
