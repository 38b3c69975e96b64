#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

// What printing the diary needs without a printer: the days of a period with text (walking the
// open diary through the years and putting its year back), the lines a page text is cut into
// (in bytes of the double-byte code page, never splitting a character) and where the pictures
// go.
namespace dailylog::diary {

struct PrintDay
{
    QDate date;
    QString text;
    QList<QString> photos;  // in slot order, empty slots left out
};

// The days of the open diary from first to last whose text is not empty, in date order.
QList<PrintDay> FncPrintDays(const QDate& first, const QDate& last);

// One day per page: lines of at most lineBytes bytes, a line break ending a line early.
QStringList FncPrintLines1(const QString& text, int lineBytes);
// Two days per page: line breaks removed, lines of 80 bytes (40 full-width characters), 31
// lines at most.
QStringList FncPrintLines2(const QString& text);
// The pictures of one day per page: 1-3 at 58 x 43.5, 4 at 40 x 30, 5 at 35 x 26.25 mm in a
// row from x 10 below the heading whose band starts at bandTop.
QList<QRectF> FncPhotoRects1(int count, double bandTop);

}  // namespace dailylog::diary
