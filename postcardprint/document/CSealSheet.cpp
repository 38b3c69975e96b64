#include "postcardprint/document/CSealSheet.h"

#include "postcardprint/base/Archive.h"

namespace postcardprint {

QSize CSealSheet::GetLabelSize() const
{
    if (Col == 0 || Row == 0) return QSize(0, 0);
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
        const int w = ar.readLong();
        const int h = ar.readLong();
        PaperSize = QSize(w, h);
        maker = ar.readString();
        product = ar.readString();
    }
}

}  // namespace postcardprint
