/*
 * Moves calendar entries and seal pictures between the calendar database and the records held in
 * nikka(). The read functions copy the current row into CalenderRec or CalSealRec; the insert and
 * update functions take their values from those same records, so a caller fills the record first
 * and then calls. The functions that use nikka().DbCalender check it first and give false, 0 or
 * empty results when it is not open. The palette functions combine the seal table with the picture
 * files really present in the folder.
 */
#include "dailylog/data/basMDBCalender.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"

namespace dailylog::basMDBCalender {

// Packs a date into the number stored in CalDate: 2024, 3, 5 becomes 20240305. Packed dates sort
// in calendar order, and SubReadCalenderRow takes them apart again.
static int32_t ymd(int16_t y, int16_t m, int16_t d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return int32_t(y) * 10000 + m * 100 + d;
}

// Expects the packed date, as in "CalDate=20240305 AND CalCd=1". The text carries no WHERE, which
// is the form the update and delete functions here are given.
QString FncCalJouken(int32_t date, int16_t calCd)
{
    return QStringLiteral("CalDate=%1 AND CalCd=%2").arg(date).arg(calCd);
}

void SubReadCalenderRow(common::clsDBIO& db, int16_t handle)
{
    auto& r = nikka().CalenderRec;
    // Undoes ymd: 20240305 / 10000 is 2024, 20240305 / 100 % 100 is 3 and 20240305 % 100 is 5. A
    // stored 0 gives 0 for all three parts.
    const int32_t date = db.GetData(handle, QStringLiteral("CalDate"), 0).toInt();
    r.Year = int16_t(date / 10000);
    r.Month = int16_t(date / 100 % 100);
    r.Day = int16_t(date % 100);
    r.CalCd = int16_t(db.GetData(handle, QStringLiteral("CalCd"), 0).toInt());
    r.SealNo = int16_t(db.GetData(handle, QStringLiteral("SealNo"), 0).toInt());
    r.PlanFlg = uint8_t(db.GetData(handle, QStringLiteral("PlanFlg"), 0).toInt());
    r.CalMemo = db.GetData(handle, QStringLiteral("CalMemo"), QString()).toString();
}

// Mode 0 reads the whole row. Mode 1 reads only SealNm, so the other fields keep what an earlier
// row or caller left in them; other modes change nothing.
void SubReadCalSealRow(common::clsDBIO& db, int16_t handle, uint8_t mode)
{
    auto& r = nikka().CalSealRec;
    if (mode == 1) {
        r.SealNm = db.GetData(handle, QStringLiteral("SealNm"), QString()).toString();
        return;
    }
    if (mode != 0) return;
    r.SealFlg = uint8_t(db.GetData(handle, QStringLiteral("SealFlg"), 0).toInt());
    r.SealCd = int16_t(db.GetData(handle, QStringLiteral("SealCd"), 0).toInt());
    r.SealNm = db.GetData(handle, QStringLiteral("SealNm"), QString()).toString();
    r.DefaltFlg = uint8_t(db.GetData(handle, QStringLiteral("DefaltFlg"), 0).toInt());
    r.DispNo = int16_t(db.GetData(handle, QStringLiteral("DispNo"), 0).toInt());
}

// The mode chooses which columns are written, so the rest of the row survives even if CalenderRec
// holds old values for it. An unknown mode gives false before the database is touched.
bool FncUpdateCalender(const QString& condition, uint8_t mode)
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalenderRec;
    QList<common::SqlAssignment> set;
    switch (mode) {
        // This mode also rewrites CalDate and CalCd, so it can move an entry to another day; the
        // condition must then name the old date and code, not those in the record.
        case 0:
            set = {{QStringLiteral("CalDate"), ymd(r.Year, r.Month, r.Day)},
                   {QStringLiteral("CalCd"), r.CalCd},
                   {QStringLiteral("SealNo"), r.SealNo},
                   {QStringLiteral("PlanFlg"), int(r.PlanFlg)},
                   {QStringLiteral("CalMemo"), r.CalMemo}};
            break;
        case 1:
            set = {{QStringLiteral("PlanFlg"), int(r.PlanFlg)},
                   {QStringLiteral("CalMemo"), r.CalMemo}};
            break;
        case 2:
            set = {{QStringLiteral("SealNo"), r.SealNo}};
            break;
        case 3:
            set = {{QStringLiteral("PlanFlg"), int(r.PlanFlg)}};
            break;
        default:
            return false;
    }
    return s.DbCalender->FncUpdateBound(QStringLiteral("カレンダー"), set, condition);
}

bool FncUpdateCalSeal(const QString& condition, uint8_t mode)
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalSealRec;
    QList<common::SqlAssignment> set;
    if (mode == 0)
        set = {{QStringLiteral("SealFlg"), int(r.SealFlg)},
               {QStringLiteral("SealCd"), r.SealCd},
               {QStringLiteral("SealNm"), r.SealNm},
               {QStringLiteral("DispNo"), r.DispNo},
               {QStringLiteral("DefaltFlg"), int(r.DefaltFlg)}};
    else if (mode == 1)
        set = {{QStringLiteral("DispNo"), r.DispNo}};
    else
        return false;
    return s.DbCalender->FncUpdateBound(QStringLiteral("カレンダーシール"), set, condition);
}

// Fills codes and paths in step, so that the same index in both means the same picture, in DispNo
// order. Rows with a negative DispNo are left out, as are rows whose file is missing. CalSealRec
// serves as the row buffer and is overwritten, so values prepared there for saving are lost. The
// folder must end with a separator, since names are appended directly.
int16_t FncReadSealList(uint8_t sealFlg, QList<int16_t>& codes, QStringList& paths,
                        const QString& folder)
{
    codes.clear();
    paths.clear();
    auto& s = nikka();
    if (!s.DbCalender) return 0;
    auto& db = *s.DbCalender;
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM カレンダーシール"),
        QStringLiteral("WHERE SealFlg=%1 AND DispNo>=0 ORDER BY DispNo ASC").arg(int(sealFlg)));
    if (h <= 0) return 0;
    // File names of the folder by lower case: names are not case-sensitive. Only plain files:
    // a link, FIFO or device at a picture's name is never shown (nor opened).
    QHash<QString, QString> present;
    for (const QString& name : platform::dataroot::names(folder, platform::dataroot::Kind::File))
        present.insert(name.toLower(), name);
    // The first row is read before RCNext is called, so the handle has to stand on a row already.
    // A continue in this form of loop jumps to the condition, so a skipped row still moves on to
    // the next one.
    do {
        SubReadCalSealRow(db, h, 0);
        const QString name = s.CalSealRec.SealNm;
        // A name with a slash would point outside the folder's own list of files, so it is passed
        // over.
        if (name.isEmpty() || name.contains(QLatin1Char('/'))) continue;
        const auto it = present.constFind(name.toLower());
        if (it == present.constEnd()) continue;
        codes << s.CalSealRec.SealCd;
        // Uses the spelling found on disk, not the one in the table: a row with SEAL01.BMP and a
        // file seal01.bmp give a path ending in seal01.bmp, which also opens where file names are
        // case-sensitive.
        paths << folder + it.value();
    } while (db.RCNext(h));
    db.RcClose(h);
    return int16_t(codes.size());
}

// Returns the full path from the palette, not the bare SealNm. The first match counts, and the
// result is empty for a code that FncReadSealList left out, for instance because its file is
// missing.
QString FncGetSealNm(const QList<int16_t>& codes, const QStringList& paths, int16_t code)
{
    for (qsizetype i = 0; i < codes.size() && i < paths.size(); ++i)
        if (codes[i] == code) return paths[i];
    return {};
}

QString FncSealFolder()
{
    return platform::paths::resolve(nikka().DataFolder() + QStringLiteral("CalBmp/"));
}

// SealFlg 1 goes to index 0 of SealListCount and SealFlg 2 to index 1. Both reads pass through
// CalSealRec, so its earlier content does not survive a reload.
void SubLoadPalettes()
{
    auto& s = nikka();
    s.SealListCount[0] = FncReadSealList(1, s.SealCdList, s.SealPathList, FncSealFolder());
    s.SealListCount[1] = FncReadSealList(2, s.TenkiCdList, s.TenkiPathList, FncSealFolder());
}

bool FncInsertCalender()
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalenderRec;
    // The column list is empty, so the values must stand in the order of the CREATE TABLE text in
    // NikkaTemplates.cpp.
    return s.DbCalender->FncInsertBound(
        QStringLiteral("カレンダー"), {},
        {ymd(r.Year, r.Month, r.Day), r.CalCd, r.SealNo, int(r.PlanFlg), r.CalMemo});
}

bool FncDeleteCalender(const QString& condition)
{
    auto& s = nikka();
    return s.DbCalender && s.DbCalender->DbDelete(QStringLiteral("カレンダー"), condition);
}

bool FncInsertCalSeal()
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalSealRec;
    return s.DbCalender->FncInsertBound(
        QStringLiteral("カレンダーシール"), {},
        {int(r.SealFlg), r.SealCd, r.SealNm, r.DispNo, int(r.DefaltFlg)});
}

bool FncDeleteCalSeal(const QString& condition)
{
    auto& s = nikka();
    return s.DbCalender && s.DbCalender->DbDelete(QStringLiteral("カレンダーシール"), condition);
}

// Proposes a code and display number for a picture the user adds. Only rows with DefaltFlg 0 are
// searched, so the standard pictures do not count; both results stay 0 when the database is not
// open.
void SubNextSealCd(uint8_t sealFlg, int16_t& code, int16_t& dispNo)
{
    auto& s = nikka();
    code = 0;
    dispNo = 0;
    if (!s.DbCalender) return;
    const QString where = QStringLiteral("WHERE SealFlg=%1 AND DefaltFlg=0").arg(int(sealFlg));
    code = int16_t(basMDBIoOrb::FncNextCode(*s.DbCalender, QStringLiteral("カレンダーシール"),
                                            where, QStringLiteral("SealCd")));
    // The standard pictures occupy 1 to 36 and 1 to 6. A proposal below the limit is raised to it,
    // while 40 for a sticker stays 40.
    const int16_t least = sealFlg == 1 ? 37 : 7;
    if (code < least) code = least;
    dispNo = int16_t(basMDBIoOrb::FncNextCode(*s.DbCalender, QStringLiteral("カレンダーシール"),
                                              where, QStringLiteral("DispNo")));
    // Standard rows have display numbers of at most 36, so starting at 1001 places the user's own
    // pictures after them in FncReadSealList's order.
    if (dispNo < 1001) dispNo = 1001;
}

}  // namespace dailylog::basMDBCalender
