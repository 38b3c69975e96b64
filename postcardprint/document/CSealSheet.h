#pragma once

#include <QByteArray>
#include <QSize>
#include <vector>

namespace postcardprint {

class Archive;

// A user label sheet: labels in columns and rows with margins and gaps, in 0.1 mm.
class CSealSheet
{
public:
    int Col = 0;
    int Row = 0;
    int TopMargin = 0;
    int LeftMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    int HCardMargin = 0;
    int VCardMargin = 0;
    QSize PaperSize{0, 0};
    QByteArray maker;    // Shift-JIS
    QByteArray product;  // Shift-JIS

    // One label's size; 0 × 0 when Col or Row is 0. Divisions truncate toward zero.
    QSize GetLabelSize() const;
    void Serialize(Archive& ar);
    bool operator==(const CSealSheet& o) const = default;

    // The A4 label sheets offered under the maker "汎用" until the user keeps sheets of
    // their own.
    static std::vector<CSealSheet> GenericSheets();
};

}  // namespace postcardprint
