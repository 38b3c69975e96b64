#include "dailylog/data/basMDBNikki.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBNikki {

bool FncInsertNikkiSet()
{
    auto& s = nikka();
    if (!s.DbSetNikki) return false;
    const auto& r = s.NikkiSetRec;
    return s.DbSetNikki->FncInsertBound(
        QStringLiteral("日記設定"), {},
        {int(r.UseFlg), r.NikkiSeqCd, int(r.KazokuFlg), r.NikkiCd, r.NikkiNm,
         int(r.NikkiPassWordFlg), r.NikkiPassWord, r.FontNm, r.FontSize, r.FontBold, r.FontItalic,
         r.BackColor});
}

void SubClearNikkiSet()
{
    auto& r = nikka().NikkiSetRec;
    const int32_t seq = r.NikkiSeqCd;
    r = NikkiSetRecord{};
    r.NikkiSeqCd = seq;
}

bool FncInsertNikki()
{
    auto& s = nikka();
    if (!s.DbNikki) return false;
    const auto& r = s.NikkiPageRec;
    return s.DbNikki->FncInsertBound(QStringLiteral("日記"), {},
                                     {int32_t(r.Year) * 10000 + r.Month * 100 + r.Day, r.Nikki});
}

bool FncInsertNikkiPhoto()
{
    auto& s = nikka();
    if (!s.DbNikki) return false;
    const auto& r = s.NikkiPhotoRec;
    return s.DbNikki->FncInsertBound(
        QStringLiteral("日記画像"), {},
        {int32_t(r.Year) * 10000 + r.Month * 100 + r.Day, r.PhotoCd, r.PhotoName});
}

}  // namespace dailylog::basMDBNikki
