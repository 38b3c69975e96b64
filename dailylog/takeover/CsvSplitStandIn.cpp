#include "dailylog/takeover/CsvSplitStandIn.h"

namespace dailylog::csvsplit {
namespace {

// Takes up to limit fields (limit < 0: all) from the buffer; the fields taken are appended.
// Returns the number of fields found, which may exceed a positive capacity check by the caller.
void take(QString& buffer, QStringList& fields, int limit)
{
    const bool quoted = buffer.startsWith(QLatin1Char('"'));
    while (limit < 0 || fields.size() < limit) {
        if (quoted) {
            const int open = buffer.indexOf(QLatin1Char('"'));
            if (open < 0) break;
            const int close = buffer.indexOf(QLatin1Char('"'), open + 1);
            if (close < 0) break;
            fields.append(buffer.mid(open + 1, close - open - 1).trimmed());
            buffer = buffer.mid(close + 1);
            if (limit < 0 && buffer.indexOf(QLatin1Char('"')) < 0) buffer.clear();
        } else {
            if (buffer.isEmpty() && limit < 0) break;
            const int comma = buffer.indexOf(QLatin1Char(','));
            QString f = comma < 0 ? buffer : buffer.left(comma);
            buffer = comma < 0 ? QString() : buffer.mid(comma + 1);
            f = f.trimmed();
            if (f.startsWith(QLatin1Char('"'))) f = f.mid(1, f.size() - 2).trimmed();
            fields.append(f);
            if (comma < 0) break;
        }
    }
}

}  // namespace

bool SubSplitCsvLine(const QString& line, QStringList& fields, int capacity)
{
    fields.clear();
    QString buffer = line;
    take(buffer, fields, -1);
    if (fields.size() > capacity) return false;
    while (fields.size() < capacity) fields.append(QString());
    return true;
}

void SubSplitCsvFields(QString& buffer, QStringList& fields, int count)
{
    fields.clear();
    if (!buffer.isEmpty()) take(buffer, fields, count);
    if (buffer.startsWith(QLatin1Char(','))) buffer.remove(0, 1);
    while (fields.size() < count) fields.append(QString());
}

}  // namespace dailylog::csvsplit
