#include "organizer/program/SeiriCardData.h"

#include <QVariant>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/db/clsDBIO.h"
#include "organizer/data/CardAccess.h"
#include "organizer/data/CardColumns.h"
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

namespace organizer {

namespace {

using common::clsDBIO;

bool isTuika(int16_t kind)
{
    return (kind >= 307 && kind <= 310) || (kind >= 407 && kind <= 410) ||
           (kind >= 508 && kind <= 511);
}

// The record's field of that column (a date as yyyymmdd); an invalid value when the kind has no
// such column.
template <class Rec>
QVariant fieldOf(const Rec& record, const cardcolumns::Columns<Rec>& columns, const QString& name)
{
    for (const auto& column : columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return cardcolumns::valueOf(record, column);
    return {};
}

QVariant field(int16_t kind, const QString& name)
{
    SeiriState& s = seiri();
    if (isTuika(kind)) return fieldOf(s.TuikaRec, basMDBTuika::TuikaColumns(), name);
    switch (kind) {
        case 301:
            return fieldOf(s.BookRec, basMDBBook::BookColumns(), name);
        case 302:
            return fieldOf(s.OngakuRec, basMDBOngaku::OngakuColumns(), name);
        case 303:
            return fieldOf(s.EizouRec, basMDBEizou::EizouColumns(), name);
        case 304:
            return fieldOf(s.SoftRec, basMDBSoft::SoftColumns(), name);
        case 305:
            return fieldOf(s.IruiRec, basMDBIrui::IruiColumns(), name);
        case 306:
            return fieldOf(s.KomonoRec, basMDBKomono::KomonoColumns(), name);
        case 401:
            return fieldOf(s.GolfRec, basMDBGolf::GolfColumns(), name);
        case 402:
            return fieldOf(s.RejyaRec, basMDBRejya::RejyaColumns(), name);
        case 403:
            return fieldOf(s.GurumeRec, basMDBGurume::GurumeColumns(), name);
        case 404:
            if (name.contains(QLatin1Char('#'))) return CardAccess::FncSeisekiLineField(name);
            return fieldOf(s.SeisekiRec, basMDBSeiseki::SeisekiColumns(), name);
        case 405:
            return fieldOf(s.HomePageRec, basMDBHomePage::HomePageColumns(), name);
        case 406:
            return fieldOf(s.FreeRec, basMDBFree::FreeColumns(), name);
        case 501:
            return fieldOf(s.YokinRec, basMDBKinkoban::YokinColumns(), name);
        case 502:
            return fieldOf(s.CardRec, basMDBKinkoban::CardColumns(), name);
        case 503:
            return fieldOf(s.KabukenRec, basMDBKinkoban::KabukenColumns(), name);
        case 504:
            return fieldOf(s.HokenRec, basMDBKinkoban::HokenColumns(), name);
        case 505:
            return fieldOf(s.KenhoRec, basMDBKinkoban::KenhoColumns(), name);
        case 506:
            return fieldOf(s.NenkinRec, basMDBKinkoban::NenkinColumns(), name);
        case 507:
            return fieldOf(s.BuppinRec, basMDBKinkoban::BuppinColumns(), name);
        default:
            return {};
    }
}

// The table module's read of the current row into the kind's record; false for a kind
// without a main table.
bool readRow(int16_t kind, clsDBIO& db, int16_t handle)
{
    if (isTuika(kind)) {
        basMDBTuika::SubTuikaRead(db, handle);
        return true;
    }
    switch (kind) {
        case 301:
            basMDBBook::SubBookRead(db, handle);
            return true;
        case 302:
            basMDBOngaku::SubOngakuRead(db, handle);
            return true;
        case 303:
            basMDBEizou::SubEizouRead(db, handle);
            return true;
        case 304:
            basMDBSoft::SubSoftRead(db, handle);
            return true;
        case 305:
            basMDBIrui::SubIruiRead(db, handle);
            return true;
        case 306:
            basMDBKomono::SubKomonoRead(db, handle);
            return true;
        case 401:
            basMDBGolf::SubGolfRead(db, handle);
            return true;
        case 402:
            basMDBRejya::SubRejyaRead(db, handle);
            return true;
        case 403:
            basMDBGurume::SubGurumeRead(db, handle);
            return true;
        case 404:
            basMDBSeiseki::SubSeisekiRead(db, handle);
            return true;
        case 405:
            basMDBHomePage::SubHomePageRead(db, handle);
            return true;
        case 406:
            basMDBFree::SubFreeRead(db, handle);
            return true;
        case 501:
            basMDBKinkoban::SubYokinRead(db, handle);
            return true;
        case 502:
            basMDBKinkoban::SubCardRead(db, handle);
            return true;
        case 503:
            basMDBKinkoban::SubKabukenRead(db, handle);
            return true;
        case 504:
            basMDBKinkoban::SubHokenRead(db, handle);
            return true;
        case 505:
            basMDBKinkoban::SubKenhoRead(db, handle);
            return true;
        case 506:
            basMDBKinkoban::SubNenkinRead(db, handle);
            return true;
        case 507:
            basMDBKinkoban::SubBuppinRead(db, handle);
            return true;
        default:
            return false;
    }
}

// Lines 1..count of a card from a line table, each read by `read` when its row is there.
template <class Read>
void readLines(clsDBIO& db, const QString& table, int32_t code, int count, Read read)
{
    for (int i = 1; i <= count; ++i) {
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                      QStringLiteral("WHERE RecSeqCd = %1 AND RecSeqCdSub = %2").arg(code).arg(i));
        if (h > 0) {
            read(h, i);
            db.RcClose(h);
        }
    }
}

bool readCard(int16_t kind, int32_t code)
{
    clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBIoOrb::FncMainTableName(kind);
    if (!db || table.isEmpty()) return false;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                                 QStringLiteral("WHERE RecSeqCd = %1").arg(code));
    if (h <= 0) return false;
    const bool found = readRow(kind, *db, h);
    db->RcClose(h);
    if (!found) return false;
    SeiriState& s = seiri();
    if (kind == 401) {
        s.GolfScoreRow = {};
        readLines(*db, QStringLiteral("ゴルフスコア"), code, 5,
                  [db](int16_t handle, int i) { basMDBGolf::SubGolfScoreRead(*db, handle, i); });
    } else if (kind == 404) {
        s.SeisekiHyoRow = {};
        readLines(*db, QStringLiteral("成績表"), code, 23, [db](int16_t handle, int i) {
            basMDBSeiseki::SubSeisekiHyoRead(*db, handle, i);
        });
    }
    return true;
}

void readMemoPhoto(int16_t kind, int32_t code, QString& memo, QString& photo)
{
    memo.clear();
    photo.clear();
    clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return;
    // The free records keep their text in the main table: no memo row.
    if (kind != 406) common::cards::basMDBOrbCom::FncMemoRead(*db, code, memo);
    common::cards::basMDBOrbCom::FncPhotoRead(*db, code, photo);
}

}  // namespace

bool FncReadCardRow(int16_t kind, common::clsDBIO& db, int16_t handle)
{
    return readRow(kind, db, handle);
}

void SubConnectCardData()
{
    common::cards::CardData& data = common::cards::cards().Data;
    data.ReadCard = readCard;
    data.ReadMemoPhoto = readMemoPhoto;
    data.Field = field;
    data.Connection = [](int16_t kind) { return basMDBIoOrb::FncGetDBIO(kind); };
    data.CloseDb = [](int16_t kind) { basMDBIoOrb::FncDBClose(kind); };
}

}  // namespace organizer
