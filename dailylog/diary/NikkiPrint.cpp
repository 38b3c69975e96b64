#include "dailylog/diary/NikkiPrint.h"

#include "common/text/basMoji.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basNikkaNikki.h"

namespace dailylog::diary {
namespace {

int packed(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// The first bytes of the text that fit in limit, never splitting a double-byte character.
QString headBytes(const QString& text, int limit)
{
    QString out;
    int bytes = 0;
    for (const QChar c : text) {
        const int b = common::basMoji::FncLenB(QString(c));
        if (bytes + b > limit) break;
        out += c;
        bytes += b;
    }
    return out;
}

}  // namespace

QList<PrintDay> FncPrintDays(const QDate& first, const QDate& last)
{
    QList<PrintDay> days;
    const int keepYear = nikka().NikkiYear;
    for (int y = first.year(); y <= last.year(); ++y) {
        basNikkaNikki::FncChgNikkiYear(y);
        for (const auto& page : basNikkaNikki::FncNikkiPages(packed(first), packed(last))) {
            const QDate d(page.first / 10000, page.first / 100 % 100, page.first % 100);
            PrintDay day{d, page.second, {}};
            for (const QString& p : basNikkaNikki::FncGetNikkiPhotos(d.year(), d.month(), d.day()))
                if (!p.isEmpty()) day.photos.append(p);
            days.append(day);
        }
    }
    basNikkaNikki::FncChgNikkiYear(keepYear);
    return days;
}

QStringList FncPrintLines1(const QString& text, int lineBytes)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        const int br = rest.indexOf(QStringLiteral("\r\n")) >= 0
                           ? rest.indexOf(QStringLiteral("\r\n"))
                           : rest.indexOf(QLatin1Char('\n'));
        const QString head = headBytes(rest, lineBytes);
        if (br >= 0 && br <= head.size() && common::basMoji::FncLenB(rest.left(br)) < lineBytes) {
            lines.append(rest.left(br).trimmed());
            rest = rest.mid(br + (rest.mid(br, 2) == QStringLiteral("\r\n") ? 2 : 1));
            continue;
        }
        lines.append(head.trimmed());
        rest = rest.mid(head.size());
    }
    return lines;
}

QStringList FncPrintLines2(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("\r\n"));
    rest.remove(QLatin1Char('\n'));
    QStringList lines;
    while (!rest.isEmpty() && lines.size() < 31) {
        const QString head = headBytes(rest, 80);
        lines.append(head.trimmed());
        rest = rest.mid(head.size());
    }
    return lines;
}

QList<QRectF> FncPhotoRects1(int count, double bandTop)
{
    double w = 58, h = 43.5, y = bandTop + 12;
    if (count == 4) {
        w = 40;
        h = 30;
        y = bandTop + 19;
    } else if (count >= 5) {
        w = 35;
        h = 26.25;
        y = bandTop + 21;
    }
    QList<QRectF> rects;
    for (int i = 0; i < count && i < 5; ++i) rects.append(QRectF(10 + i * (w + 1), y, w, h));
    return rects;
}

}  // namespace dailylog::diary
