/*
 * Supplies the table modules with what surrounds their SQL: lists of bound values, a marker text
 * for unknown condition selectors, and typed reading of a result row by column position. Cursor
 * holds just a connection pointer and a handle, neither of which it closes. Its integer readers
 * pass at() through toInteger and then narrow, so a Null, a missing column and the end of the rows
 * all read as 0.
 */
#include "homeledger/data/LedgerSql.h"

#include <QLoggingCategory>
#include <cmath>

#include "platform/jet/Jet.h"
#include "platform/vb/Vb.h"

Q_LOGGING_CATEGORY(lcLedgerSql, "suite.homeledger")

namespace homeledger::ledgersql {

QVariantList valuesOf(const QList<common::SqlAssignment>& row)
{
    QVariantList values;
    values.reserve(row.size());
    for (const common::SqlAssignment& a : row) values << a.value;
    return values;
}

namespace {
const QString kUnknownMark = QStringLiteral("<未定義の条件 ");
}

QString unknownSelector(const char* module, int selector)
{
    qCWarning(lcLedgerSql) << module << "has no condition selector" << selector;
    return kUnknownMark + QString::fromLatin1(module) + QLatin1Char(' ') +
           QString::number(selector) + QLatin1Char('>');
}

// Looks for the mark anywhere in the text, since a builder's result may already be joined into a
// longer condition.
bool isUnknownSelector(const QString& condition) { return condition.contains(kUnknownMark); }

int64_t toInteger(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return 0;
    switch (value.typeId()) {
        case QMetaType::Int:
            // What the database hands for nearly every number: read as it is, without a
            // conversion lookup.
            return *static_cast<const int*>(value.constData());
        case QMetaType::Double:
        case QMetaType::Float: {
            // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
            const double d = value.toDouble();
            // Half to even, as the runtime's conversion of a fraction to a whole number.
            return static_cast<int64_t>(std::nearbyint(d));
        }
        case QMetaType::QString:
            // Text goes through the plain cast, so a fraction is cut off here, not rounded as
            // above.
            return static_cast<int64_t>(platform::vb::Val(value.toString()));
        case QMetaType::Bool:
            // True is -1, as in Visual Basic, not 1.
            return value.toBool() ? -1 : 0;
        default:
            return value.toLongLong();
    }
}

void Cursor::take(common::clsDBIO* db, int16_t handle)
{
    m_db = db;
    m_handle = handle;
}

QVariant Cursor::at(int position) const
{
    if (!valid()) return {};
    // The recordset is looked up on each read, so the cursor follows the handle's current row
    // without a copy of its own.
    platform::jet::Recordset* rs = m_db->GetRecordSet(m_handle);
    if (rs == nullptr || rs->eof() || position >= rs->fieldCount()) return {};
    return rs->value(position);
}

bool Cursor::isNull(int position) const
{
    const QVariant v = at(position);
    return !v.isValid() || v.isNull();
}

// The cast keeps the low bits and does not clamp: a stored 300 reads as 44 through u8.
uint8_t Cursor::u8(int position) const { return static_cast<uint8_t>(toInteger(at(position))); }
int16_t Cursor::i16(int position) const { return static_cast<int16_t>(toInteger(at(position))); }
int32_t Cursor::i32(int position) const { return static_cast<int32_t>(toInteger(at(position))); }

float Cursor::f32(int position) const
{
    const QVariant v = at(position);
    return (!v.isValid() || v.isNull()) ? 0.0f : static_cast<float>(v.toDouble());
}

QString Cursor::str(int position) const
{
    const QVariant v = at(position);
    return (!v.isValid() || v.isNull()) ? QString() : v.toString();
}

}  // namespace homeledger::ledgersql
