#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "homeledger/ecobook/KankyoTotals.h"

namespace common {
class clsPrint;
}

// The five printed reports of the environmental totals on A4 portrait: a page header, line
// graphs of the months in framed boxes with captions and legends, and the table of the months
// in two parts with the year total. Draws through clsPrint in millimetres from the origin
// (10, 10) and knows no window: the print dialog hands over what the totals window shows.
namespace homeledger::eco {

struct ReportInput
{
    int kind = 0;
    // Kind 0: item i (1..count) by months 0..m-1 and the year total at m; row 0 unused.
    std::vector<std::vector<int32_t>> table;
    QStringList names;  // kind 0: 1..count; element 0 unused
    std::vector<int16_t> gRow;
    std::vector<std::pair<QString, QString>> tani;
    TextTable month;     // kinds 1-4: the month table of the view (4: the grand totals)
    TextTable total;     // and its year totals
    QString listText;    // kinds 1 and 3: the chosen list entry
    int startMonth = 4;  // of the accounting year
    int monthCount = 12;
    int32_t from = 0, to = 0;
    QString ledgerName;
};

struct LineStyle
{
    int colour = 0;  // index into the 16-colour palette
    float width = 1;
    int marker = 0;  // 0 none, 1 circle, 2 cross
};

class KankyoReport
{
public:
    // cancelled is polled once per graph, after pending events ran.
    KankyoReport(common::clsPrint& print, ReportInput input, std::function<bool()> cancelled);

    // False when the user cancelled (the job is to be discarded).
    bool SubPrintMain();

    // The scale's rounding: the first digit of the maximum up (1,234 → 2,000), capped at
    // 2,000,000,000; a negative minimum likewise by its size, then onto a whole multiple of
    // a tenth of the maximum (300 and −40 give −60).
    static void SubRoundScale(float& max, float& min);

    // Graph state after the last graph (for tests).
    float max() const { return m_max; }
    float min() const { return m_min; }
    float scale() const { return m_scale; }

private:
    void header(const QString& title);
    void graphFrame(float gx, float gy, const QString& caption, int taniRow);
    bool drawGraph(const std::vector<std::vector<float>>& series, float x, float y,
                   const std::vector<LineStyle>& styles);
    void drawAxis(float x, float y);
    void drawLine(float x, float y, const std::vector<float>& v, float y0, const LineStyle& st);
    void mark(int kind, float x, float y, int colour, float r);
    void legend(const LineStyle& st, const QString& text, float x, float y);
    void legend2(const LineStyle& a, const LineStyle& b, const QString& text, float x, float y);
    void table(const QStringList& titles, const std::vector<QStringList>& values,
               const std::vector<float>& rowsAt);
    std::vector<float> seriesOfRow(int row) const;

    common::clsPrint& m_p;
    ReportInput m_in;
    std::function<bool()> m_cancelled;
    QStringList m_labels;
    float m_max = 0, m_min = 0, m_scale = 1;
    float m_h = 40, m_w = 65;
    bool m_stopped = false;
};

}  // namespace homeledger::eco
