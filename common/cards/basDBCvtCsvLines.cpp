#include "common/cards/basDBCvtCsv.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/text/Cp932.h"

// The reading of older CSV files' lines, apart from the keeping of databases, so that the
// readers can be tried alone.
namespace common::cards::basDBCvtCsv {

namespace {

// The largest old CSV file read: the old versions' files are far smaller.
constexpr qint64 kMaxCsvBytes = qint64(256) << 20;

QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

}  // namespace

void CsvLine::SubRedim(int count)
{
    gCsvItem = QStringList();
    for (int i = 0; i < count; ++i) gCsvItem << QString();
}

bool CsvLine::split(int limit, bool consumeRest)
{
    if (gCsvLine.isEmpty()) return true;
    const bool quoted = gCsvLine.front() == u'"';
    int index = 0;
    while (!gCsvLine.isEmpty()) {
        QString field;
        bool last = false;
        if (quoted) {
            const qsizetype a = gCsvLine.indexOf(u'"');
            const qsizetype b = a < 0 ? -1 : gCsvLine.indexOf(u'"', a + 1);
            if (a < 0 || b < 0) {
                if (consumeRest) gCsvLine.clear();
                return true;
            }
            field = gCsvLine.mid(a + 1, b - a - 1);
            gCsvLine = gCsvLine.mid(b + 1);
        } else {
            const qsizetype c = gCsvLine.indexOf(u',');
            if (c < 0) {
                field = gCsvLine;
                gCsvLine.clear();
                last = true;
            } else {
                field = gCsvLine.left(c);
                gCsvLine = gCsvLine.mid(c + 1);
            }
            if (field.startsWith(u'"')) {
                if (field.size() < 2) return false;  // a quote alone is no field
                field = field.mid(1, field.size() - 2);
            }
        }
        if (index >= gCsvItem.size()) return false;
        gCsvItem[index] = trimBlanks(field);
        ++index;
        if (last) return true;
        if (limit > 0 && index >= limit) {
            if (consumeRest) {
                gCsvLine.clear();
            } else if (gCsvLine.startsWith(u',')) {
                gCsvLine.remove(0, 1);
            }
            return true;
        }
    }
    return true;
}

bool CsvLine::SubSplitCsvLine() { return split(26, true); }

bool CsvLine::SubSplitCsvFields(int16_t count)
{
    if (!gCsvItem.isEmpty()) gCsvItem[0].clear();
    if (count <= 0) return true;
    return split(count, false);
}

bool FncReadLines(const QString& path, QStringList& lines)
{
    // Through the data root's rule: a link, a FIFO or a device by the name is refused (and
    // told), never opened; an old version's CSV is far below the bound.
    QByteArray all;
    if (!platform::dataroot::readFile(path, &all, kMaxCsvBytes)) return false;
    if (all.isEmpty()) return false;
    QList<QByteArray> raw;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') continue;
        raw << all.mid(start, i - start);
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) raw << all.mid(start);
    lines.clear();
    for (qsizetype i = 1; i < raw.size(); ++i) lines << platform::text::fromCp932(raw[i]);
    return true;
}

}  // namespace common::cards::basDBCvtCsv
