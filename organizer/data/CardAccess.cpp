#include "organizer/data/CardAccess.h"

#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOperateCheckOrb.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::CardAccess {

namespace {

using namespace organizer::cardcolumns;

// Calls f(record, columns) for the kind's card record; false for a kind without one.
template <class F>
bool withKind(int16_t kind, F&& f)
{
    SeiriState& s = seiri();
    if (basMDBIoOrb::FncIsTuika(kind)) return f(s.TuikaRec, basMDBTuika::TuikaColumns()), true;
    switch (kind) {
        case 301:
            return f(s.BookRec, basMDBBook::BookColumns()), true;
        case 302:
            return f(s.OngakuRec, basMDBOngaku::OngakuColumns()), true;
        case 303:
            return f(s.EizouRec, basMDBEizou::EizouColumns()), true;
        case 304:
            return f(s.SoftRec, basMDBSoft::SoftColumns()), true;
        case 305:
            return f(s.IruiRec, basMDBIrui::IruiColumns()), true;
        case 306:
            return f(s.KomonoRec, basMDBKomono::KomonoColumns()), true;
        case 401:
            return f(s.GolfRec, basMDBGolf::GolfColumns()), true;
        case 402:
            return f(s.RejyaRec, basMDBRejya::RejyaColumns()), true;
        case 403:
            return f(s.GurumeRec, basMDBGurume::GurumeColumns()), true;
        case 404:
            return f(s.SeisekiRec, basMDBSeiseki::SeisekiColumns()), true;
        case 405:
            return f(s.HomePageRec, basMDBHomePage::HomePageColumns()), true;
        case 406:
            return f(s.FreeRec, basMDBFree::FreeColumns()), true;
        case 501:
            return f(s.YokinRec, basMDBKinkoban::YokinColumns()), true;
        case 502:
            return f(s.CardRec, basMDBKinkoban::CardColumns()), true;
        case 503:
            return f(s.KabukenRec, basMDBKinkoban::KabukenColumns()), true;
        case 504:
            return f(s.HokenRec, basMDBKinkoban::HokenColumns()), true;
        case 505:
            return f(s.KenhoRec, basMDBKinkoban::KenhoColumns()), true;
        case 506:
            return f(s.NenkinRec, basMDBKinkoban::NenkinColumns()), true;
        case 507:
            return f(s.BuppinRec, basMDBKinkoban::BuppinColumns()), true;
        default:
            return false;
    }
}

QString where(int32_t code) { return QStringLiteral("WHERE RecSeqCd = ") + QString::number(code); }

void readLines(common::clsDBIO& db, int32_t code, int count, const QString& table,
               void (*read)(common::clsDBIO&, int16_t, int))
{
    for (int i = 1; i <= count; ++i) {
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                      where(code) + QStringLiteral(" AND RecSeqCdSub = ") + QString::number(i));
        if (h <= 0) continue;
        read(db, h, i);
        db.RcClose(h);
    }
}

}  // namespace

bool FncReadCard(int16_t kind, int32_t code)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBIoOrb::FncMainTableName(kind);
    if (!db || table.isEmpty()) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, where(code));
    if (h <= 0) return false;
    withKind(kind, [&](auto& rec, const auto& cols) { read(*db, h, rec, cols); });
    db->RcClose(h);
    if (kind == 401) {
        for (int i = 1; i <= 5; ++i) seiri().GolfScoreRow[size_t(i)] = {};
        readLines(*db, code, 5, QStringLiteral("ゴルフスコア"), basMDBGolf::SubGolfScoreRead);
    } else if (kind == 404) {
        for (int i = 1; i <= 23; ++i) seiri().SeisekiHyoRow[size_t(i)] = {};
        readLines(*db, code, 23, QStringLiteral("成績表"), basMDBSeiseki::SubSeisekiHyoRead);
    }
    return true;
}

QVariant FncSeisekiLineField(const QString& name)
{
    const int at = name.indexOf(QLatin1Char('#'));
    if (at < 0) return {};
    const int line = name.mid(at + 1).toInt();
    if (line < 1 || line > 23) return {};
    const SeisekiHyoRowRecord& r = seiri().SeisekiHyoRow[size_t(line)];
    const QString column = name.left(at);
    auto is = [&column](const char* c) {
        return column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0;
    };
    if (is("SubjectNm")) return r.SubjectNm;
    if (is("Score")) return int(r.Score);
    if (is("AverageScore")) return double(r.AverageScore);
    if (is("ClassCurve")) return double(r.ClassCurve);
    if (is("Ranking")) return r.Ranking;
    return {};
}

QVariant FncCardField(int16_t kind, const QString& column)
{
    if (kind == 404 && column.contains(QLatin1Char('#'))) return FncSeisekiLineField(column);
    QVariant out;
    withKind(kind, [&](auto& rec, const auto& cols) {
        for (const auto& c : cols) {
            if (c.name.compare(column, Qt::CaseInsensitive) != 0) continue;
            out = valueOf(rec, c);
            if (out.typeId() == QMetaType::Float) out = QVariant(double(out.toFloat()));
            return;
        }
    });
    return out;
}

void SubReadMemoPhoto(int16_t kind, int32_t code, QString& memo, QString& photo)
{
    memo.clear();
    photo.clear();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return;
    if (kind != 406) common::cards::basMDBOrbCom::FncMemoRead(*db, code, memo);
    common::cards::basMDBOrbCom::FncPhotoRead(*db, code, photo);
}

void SubInstallCardData()
{
    common::cards::CardData& d = common::cards::cards().Data;
    d.ReadCard = FncReadCard;
    d.ReadMemoPhoto = SubReadMemoPhoto;
    d.Field = FncCardField;
    d.Connection = basMDBIoOrb::FncGetDBIO;
    d.CloseDb = [](int16_t kind) { basMDBIoOrb::FncDBClose(kind); };
    d.OperateEnd = common::cards::basOperateCheckOrb::FncOperateEnd;
}

}  // namespace organizer::CardAccess
