#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace common {
class clsPrint;
}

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
// The pictures of a day in the two-days layout: a column of 33 x 25 mm at x 160.
QList<QRectF> FncPhotoRects2(int count, double bandTop);

// The text font of the printed pages: the page text box's face, size, bold and italic.
struct NikkiPrintFont
{
    QString face;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
};

// One print run of the open diary onto the current print target (the printer, or the
// preview the print dialog made): the days of the period with text, one a page (layout 1) or
// two a page (layout 2). The run walks the diary through the years of the period and puts it
// back into its own year afterwards. Cancel is asked before every day and every line.
class NikkiPrintRun
{
public:
    NikkiPrintRun();
    ~NikkiPrintRun();

    QString diaryName;
    NikkiPrintFont font;
    // The separator picture of the lower half in layout 2 (none: no picture).
    const QWidget* separator = nullptr;
    // True once the user confirmed cancelling; none: never cancelled.
    std::function<bool()> cancelled;

    // Start and end are day numbers (day 0 is 30 December 1899), pageFlg 1 or 2. retPrintFlg
    // becomes 1 when a day was drawn, 0 when the period holds no text; retPrnSuccess is set
    // only when a day was drawn: true drawn to the end, false cancelled (the document thrown
    // away).
    void EvtPrintNikki_PrintStart(int32_t& pStartDate, int32_t& pEndDate, uint8_t& pPageFlg,
                                  uint8_t& pRetPrintFlg, bool& pRetPrnSuccess);

    // What the last run drew, day by day and line by line (for those who check a layout).
    struct DrawnLine
    {
        QDate date;
        int page = 0;
        double y = 0;
        QString text;
    };
    const QList<DrawnLine>& drawnLines() const { return m_lines; }

private:
    bool isCancelled() const;
    QString title(const QDate& d) const;
    void SubPrintHead1(const QDate& d, double top);
    void SubPrintPhoto1(const QList<QString>& photos, double top);
    bool FncPrintText1(const QDate& d, const QString& text, double top);
    void SubPrintHead2(const QDate& d, double top, int state);
    void SubPrintPhoto2(const QList<QString>& photos, double top);
    bool FncPrintText2(const QDate& d, const QString& text, double top);
    void textFont(double points);
    void printLine(const QDate& d, double x, double top, double bottom, const QString& line);

    std::unique_ptr<common::clsPrint> m_pr;
    QList<DrawnLine> m_lines;
    int m_page = 1;
};

}  // namespace dailylog::diary
