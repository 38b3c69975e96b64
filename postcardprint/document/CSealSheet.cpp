/*
 * Works out label sizes from a sheet's margins and gaps, stores sheets in an archive and builds
 * the ready-made A4 set. Lengths are in 0.1 mm throughout. The stored fields carry no names or
 * version of their own, so writing and reading must keep the same order.
 */
#include "postcardprint/document/CSealSheet.h"

#include "platform/text/Cp932.h"
#include "postcardprint/base/Archive.h"

namespace postcardprint {

QSize CSealSheet::GetLabelSize() const
{
    if (Col == 0 || Row == 0) return QSize(0, 0);
    // For the 24-label A4 sheet this gives (2100 - 70 - 70 - 2 × 25) / 3 = 636 wide and (2970 -
    // 130 - 130) / 8 = 338 high. The 64-bit arithmetic keeps large values read from a file from
    // overflowing before the division.
    const long long w = (static_cast<long long>(PaperSize.width()) - LeftMargin - RightMargin -
                         static_cast<long long>(Col - 1) * HCardMargin) /
                        Col;
    const long long h = (static_cast<long long>(PaperSize.height()) - TopMargin - BottomMargin -
                         static_cast<long long>(Row - 1) * VCardMargin) /
                        Row;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

void CSealSheet::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        for (int v : {Col, Row, TopMargin, LeftMargin, RightMargin, BottomMargin, HCardMargin,
                      VCardMargin, PaperSize.width(), PaperSize.height()})
            ar.writeLong(v);
        ar.writeString(maker);
        ar.writeString(product);
    } else {
        for (int* v : {&Col, &Row, &TopMargin, &LeftMargin, &RightMargin, &BottomMargin,
                       &HCardMargin, &VCardMargin})
            *v = ar.readLong();
        // Read into locals because C++ does not fix the order in which function arguments are
        // evaluated, and the width must come first.
        const int w = ar.readLong();
        const int h = ar.readLong();
        PaperSize = QSize(w, h);
        maker = ar.readString();
        product = ar.readString();
    }
}

std::vector<CSealSheet> CSealSheet::GenericSheets()
{
    // Columns, rows, margins (top, bottom, left and right) and gaps, in 0.1 mm, on A4 upright.
    struct Row
    {
        const char* product;
        int col, row, top, bottom, side, hgap, vgap;
    };
    static const Row rows[] = {
        {"A4 8面", 2, 4, 100, 100, 100, 0, 0},  {"A4 10面", 2, 5, 100, 100, 100, 0, 0},
        {"A4 12面", 2, 6, 215, 215, 100, 0, 0}, {"A4 18面", 3, 6, 100, 100, 70, 25, 0},
        {"A4 21面", 3, 7, 150, 150, 70, 25, 0}, {"A4 24面", 3, 8, 130, 130, 70, 25, 0},
    };
    std::vector<CSealSheet> out;
    for (const Row& r : rows) {
        CSealSheet s;
        s.Col = r.col;
        s.Row = r.row;
        s.TopMargin = r.top;
        s.BottomMargin = r.bottom;
        s.LeftMargin = s.RightMargin = r.side;
        s.HCardMargin = r.hgap;
        s.VCardMargin = r.vgap;
        s.PaperSize = QSize(2100, 2970);
        // Both texts are kept as Shift-JIS bytes, the form in which Serialize writes them.
        s.maker = platform::text::toCp932(QStringLiteral("汎用"));
        s.product = platform::text::toCp932(QString::fromUtf8(r.product));
        out.push_back(s);
    }
    return out;
}

}  // namespace postcardprint
