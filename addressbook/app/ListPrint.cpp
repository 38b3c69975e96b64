/*
 * Prints address records as a ruled table. The print settings in abk() give the font, whose
 * metrics on the printer decide how many lines a page holds and how many characters a column
 * takes. Each page starts with the column titles, then takes rows from the list, and the index
 * next carries the place in that list from one page to the following one. Titles and cells go
 * through the same wrapping, so a row is as tall as its longest cell.
 */
#include "addressbook/app/ListPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "common/ui/basModalShow.h"
#include "platform/text/Cp932.h"

namespace addressbook {

namespace {

// Splits a cell text into lines of at most width bytes, never inside a character.
QStringList wrapped(const QString& text, int width)
{
    // At least one line comes back, an empty one for empty text. Lengths are CP932 bytes, in which
    // a full-width character counts as two, so seven kanji at width 6 give lines of three, three
    // and one.
    QStringList lines;
    QString rest = text;
    while (platform::text::cp932Length(rest) > width) {
        const QString head = platform::text::cutCp932(rest, width);
        // When not even the first character fits, nothing could be cut off and the loop would
        // never end; the rest is then left whole as the last line.
        if (head.isEmpty()) break;
        lines << head;
        rest = rest.mid(head.size());
    }
    lines << rest;
    return lines;
}

QString cellText(const addressbookrec_c& r, int item, int ordinal)
{
    // 999 is no stored item but the running number, so it is answered before the range check.
    if (item == 999) return QString::number(ordinal);
    if (item < 0 || item >= kItemCount) return {};
    QString t = r.m_items[size_t(item)];
    // The default marker is printed in a short form.
    if (item == kItemHonorific && t == msg::kDefaultHonorific) return QStringLiteral("(既)");
    t.remove(QStringLiteral("\r\n"));
    QString clean;
    for (QChar c : t)
        if (c.unicode() >= 0x20) clean += c;
    return clean;
}

}  // namespace

// Returns the number of pages started, or -1 when no column has a width or the printer cannot be
// opened.
int PrintRecordList(QPrinter& printer, const std::vector<int>& positions,
                    const std::vector<ListColumn>& columns)
{
    recstore_c& store = abk().store;
    std::vector<int> rows = positions;
    // An empty selection stands for the whole visible list, with positions counted from 1.
    if (rows.empty())
        for (int p = 1; p <= store.VisibleCount(); ++p) rows.push_back(p);
    int widths = 0;
    for (const auto& c : columns) widths += std::max(0, c.width);
    if (widths <= 0) return -1;  // no column to print
    QPainter painter;
    if (!painter.begin(&printer)) return -1;
    // The size is in tenths of a point: 0 falls back to 12 points, and -105 is taken as 10.5.
    const int size = abk().printFontSize == 0 ? 120 : std::abs(abk().printFontSize);
    QFont font(abk().printFont.isEmpty() ? QStringLiteral("IPAGothic") : abk().printFont);
    font.setPointSizeF(size / 10.0);
    // The weight and slant are those of the font last chosen in the print font dialog.
    font.setWeight(QFont::Weight(std::clamp(abk().printFontWeight, 1, 1000)));
    font.setItalic(abk().printFontItalic);
    painter.setFont(font);
    // Measured for the printer, since its resolution differs from the screen's and the positions
    // below are in its pixels.
    const QFontMetricsF fm(font, &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double right = page.width() - 2;
    const double h = fm.height() * 1.2;
    // At least two lines, one for titles and one for a row. A height of 1004 with h 50 gives 20.
    const int linesPerPage = std::max(2, int((page.height() - 4) / h));
    const auto& cols = columns;
    int total = 0;
    for (const auto& c : cols) total += c.width;
    std::vector<double> x;
    double acc = 0;
    for (const auto& c : cols) {
        // Widths are shares of the page: 100 and 300 on 800 pixels start at 0 and 200.
        x.push_back(acc * right / total);
        acc += c.width;
    }
    // The lower limit keeps the division below from meeting zero.
    const double charWidth = std::max(1.0, fm.averageCharWidth());
    auto cellChars = [&](size_t k) { return int(cols[k].width * (right - 2) / total / charWidth); };
    painter.setPen(QPen(Qt::black, 1));
    int pages = 0;
    size_t next = 0;
    // The second condition prints one page of titles even when there are no rows.
    while (next < rows.size() || pages == 0) {
        // The painter begins on the first page, so only later ones are requested.
        if (pages > 0) printer.newPage();
        ++pages;
        double y = 1;
        painter.drawLine(QPointF(1, y), QPointF(right, y));
        // Each title wraps inside its column as the cells do: 42 columns on one page leave a
        // title a few characters a line, and a title drawn whole would run over the next.
        std::vector<QStringList> titles;
        int titleLines = 1;
        for (size_t k = 0; k < cols.size(); ++k) {
            // At least 2, so that a full-width character still fits on a line.
            titles.push_back(wrapped(ListColumnTitle(cols[k].item), std::max(2, cellChars(k))));
            titleLines = std::max(titleLines, int(titles.back().size()));
        }
        for (size_t k = 0; k < cols.size(); ++k) {
            for (int l = 0; l < titles[k].size(); ++l)
                painter.drawText(QPointF(x[k] + 4, y + l * h + fm.ascent()), titles[k][l]);
            painter.drawLine(QPointF(x[k] + 1, y), QPointF(x[k] + 1, y + h * titleLines));
        }
        painter.drawLine(QPointF(right, y), QPointF(right, y + h * titleLines));
        y += h * titleLines;
        int used = titleLines;
        while (next < rows.size()) {
            const addressbookrec_c* r = store.GetRecord(rows[next]);
            if (!r) {
                // A position without a record is passed over but still counted, so the printed
                // numbers then have a gap.
                ++next;
                continue;
            }
            std::vector<QStringList> cells;
            int height = 1;
            for (size_t k = 0; k < cols.size(); ++k) {
                // A column too narrow for two characters keeps its rules but shows no text, and
                // its text does not make the row taller.
                if (cellChars(k) < 2) {
                    // The empty entry keeps cells and cols in step by index.
                    cells.push_back({});
                    continue;
                }
                const QStringList lines =
                    wrapped(cellText(*r, cols[k].item, int(next) + 1), cellChars(k));
                height = std::max(height, int(lines.size()));
                cells.push_back(lines);
            }
            if (used > 1 && used + height > linesPerPage) break;
            if (height + 1 > linesPerPage) {
                common::basModalShow::FncMsgBox(
                    QStringLiteral("%1番目のデータは１ページに収まらないため印刷できません")
                        .arg(next + 1),
                    common::basModalShow::vbExclamation, QStringLiteral("印刷エラー"));
                ++next;
                continue;
            }
            // Draws only the rule above the row; the rule under the last row comes after the loop.
            painter.drawLine(QPointF(1, y), QPointF(right, y));
            for (size_t k = 0; k < cols.size(); ++k) {
                for (int l = 0; l < cells[k].size(); ++l)
                    painter.drawText(QPointF(x[k] + 4, y + l * h + fm.ascent()), cells[k][l]);
                painter.drawLine(QPointF(x[k] + 1, y), QPointF(x[k] + 1, y + h * height));
            }
            painter.drawLine(QPointF(right, y), QPointF(right, y + h * height));
            y += h * height;
            used += height;
            ++next;
        }
        painter.drawLine(QPointF(1, y), QPointF(right, y));
        if (next >= rows.size()) break;
    }
    painter.end();
    return pages;
}

}  // namespace addressbook
