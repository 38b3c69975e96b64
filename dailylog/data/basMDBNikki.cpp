/*
 * Moves diary settings, diary pages, their pictures and the schedule between the records of the
 * state and their tables. A caller fills the matching record before an insert or update, and the
 * read functions fill it from the current row of a result the caller has opened. Records hold
 * year, month and day apart while the tables hold one yyyymmdd number, so writes pack the date and
 * reads split it. Settings use a connection of their own, the rest share the diary one.
 */
#include "dailylog/data/basMDBNikki.h"

#include <QVariant>

#include "common/db/PasswordHash.h"
#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBNikki {
namespace {

// Reverses FncPackDate: 20240315 becomes 2024, 3 and 15. A date read as 0 gives three zeros.
template <class Rec>
void splitDate(Rec& r, int32_t date)
{
    r.Year = int16_t(date / 10000);
    r.Month = int16_t(date / 100 % 100);
    r.Day = int16_t(date % 100);
}

}  // namespace

// Month and day take two digits each, so 2024, 3, 5 gives 20240305 and the numbers sort like the
// dates. The parts are not checked.
int32_t FncPackDate(int year, int month, int day) { return year * 10000 + month * 100 + day; }

bool FncInsertNikkiSet()
{
    auto& s = nikka();
    if (!s.DbSetNikki) return false;
    const auto& r = s.NikkiSetRec;
    // Works on a copy, so the record keeps the password as it was. An empty one stays empty, and
    // one already hashed is not hashed a second time.
    QString stored = r.NikkiPassWord;
    if (!stored.isEmpty() && !common::PasswordHash::FncIsHashed(stored))
        stored = common::PasswordHash::FncHashPassword(stored);
    return s.DbSetNikki->FncInsertBound(QStringLiteral("日記設定"), {},
                                        {int(r.UseFlg), r.NikkiSeqCd, int(r.KazokuFlg), r.NikkiCd,
                                         r.NikkiNm, int(r.NikkiPassWordFlg), stored, r.FontNm,
                                         r.FontSize, r.FontBold, r.FontItalic, r.BackColor});
}

// Resets every field but NikkiSeqCd, so the record still names the same settings row afterwards.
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
                                     {FncPackDate(r.Year, r.Month, r.Day), r.Nikki});
}

bool FncInsertNikkiPhoto()
{
    auto& s = nikka();
    if (!s.DbNikki) return false;
    const auto& r = s.NikkiPhotoRec;
    return s.DbNikki->FncInsertBound(QStringLiteral("日記画像"), {},
                                     {FncPackDate(r.Year, r.Month, r.Day), r.PhotoCd, r.PhotoName});
}

bool FncDeleteNikki(const QString& condition)
{
    auto& s = nikka();
    return s.DbNikki && s.DbNikki->DbDelete(QStringLiteral("日記"), condition);
}

bool FncDeleteNikkiPhoto(const QString& condition)
{
    auto& s = nikka();
    return s.DbNikki && s.DbNikki->DbDelete(QStringLiteral("日記画像"), condition);
}

// The date is written as well, so a page can move to another day; the condition must then name the
// old date.
bool FncUpdateNikki(const QString& condition)
{
    auto& s = nikka();
    if (!s.DbNikki) return false;
    const auto& r = s.NikkiPageRec;
    return s.DbNikki->FncUpdateBound(
        QStringLiteral("日記"),
        {{QStringLiteral("NikkiDate"), FncPackDate(r.Year, r.Month, r.Day)},
         {QStringLiteral("Nikki"), r.Nikki}},
        condition);
}

// A blank condition is refused, since the update puts the same date, number and text into whatever
// rows the condition meets.
bool FncUpdateYotei(const QString& condition)
{
    auto& s = nikka();
    if (!s.DbNikki || condition.trimmed().isEmpty()) return false;
    const auto& r = s.YoteiRec;
    return s.DbNikki->FncUpdateBound(
        QStringLiteral("予定"),
        {{QStringLiteral("YoteiDate"), FncPackDate(r.Year, r.Month, r.Day)},
         {QStringLiteral("YoteiCd"), r.YoteiCd},
         {QStringLiteral("Yotei"), r.Yotei}},
        condition);
}

bool FncInsertYotei()
{
    auto& s = nikka();
    if (!s.DbNikki) return false;
    const auto& r = s.YoteiRec;
    return s.DbNikki->FncInsertBound(QStringLiteral("予定"), {},
                                     {FncPackDate(r.Year, r.Month, r.Day), r.YoteiCd, r.Yotei});
}

void SubReadYoteiRow(common::clsDBIO& db, int16_t handle)
{
    auto& r = nikka().YoteiRec;
    r.YoteiCd = int16_t(db.GetData(handle, QStringLiteral("YoteiCd"), 0).toInt());
    r.Yotei = db.GetData(handle, QStringLiteral("Yotei"), QString()).toString();
    splitDate(r, db.GetData(handle, QStringLiteral("YoteiDate"), 0).toInt());
}

void SubGetNikkiData(common::clsDBIO& db, int16_t handle)
{
    auto& r = nikka().NikkiPageRec;
    r.Nikki = db.GetData(handle, QStringLiteral("Nikki"), QString()).toString();
    splitDate(r, db.GetData(handle, QStringLiteral("NikkiDate"), 0).toInt());
}

// The picture table names its date column NikkiDate, like the diary page it belongs to.
void SubGetNikkiPhotoData(common::clsDBIO& db, int16_t handle)
{
    auto& r = nikka().NikkiPhotoRec;
    r.PhotoCd = int16_t(db.GetData(handle, QStringLiteral("PhotoCd"), 0).toInt());
    r.PhotoName = db.GetData(handle, QStringLiteral("PhotoName"), QString()).toString();
    splitDate(r, db.GetData(handle, QStringLiteral("NikkiDate"), 0).toInt());
}

}  // namespace dailylog::basMDBNikki
