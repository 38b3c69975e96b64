#include "organizer/records/KirokuRecords.h"

#include "common/cards/basMDBIoOrb.h"
#include "organizer/data/CardFieldAccess.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::records::rows {

namespace {

// Which record and which column table each kind of this window keeps.
struct Kinds
{
    template <class F>
    static void withRecord(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 401:
                f(s.GolfRec, basMDBGolf::GolfColumns());
                return;
            case 402:
                f(s.RejyaRec, basMDBRejya::RejyaColumns());
                return;
            case 403:
                f(s.GurumeRec, basMDBGurume::GurumeColumns());
                return;
            case 404:
                f(s.SeisekiRec, basMDBSeiseki::SeisekiColumns());
                return;
            case 405:
                f(s.HomePageRec, basMDBHomePage::HomePageColumns());
                return;
            case 406:
                f(s.FreeRec, basMDBFree::FreeColumns());
                return;
            default:
                if (kind >= 407 && kind <= 410) f(s.TuikaRec, basMDBTuika::TuikaColumns());
                return;
        }
    }
};

using Fields = organizer::cardcolumns::FieldAccess<Kinds>;

QString subCondition(int32_t code, int n)
{
    return QStringLiteral("RecSeqCd=%1 AND RecSeqCdSub = %2").arg(code).arg(n);
}

}  // namespace

QString FncText(int16_t kind, const QString& column) { return Fields::text(kind, column); }

void SubSetText(int16_t kind, const QString& column, const QString& value)
{
    Fields::setText(kind, column, value);
}

int64_t FncNumber(int16_t kind, const QString& column) { return Fields::number(kind, column); }

void SubSetNumber(int16_t kind, const QString& column, int64_t value)
{
    Fields::setNumber(kind, column, value);
}

void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day)
{
    Fields::getDate(kind, column, year, month, day);
}

void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day)
{
    Fields::setDate(kind, column, year, month, day);
}

bool FncInsert(int16_t kind)
{
    switch (kind) {
        case 401:
            return basMDBGolf::FncGolfInsert();
        case 402:
            return basMDBRejya::FncRejyaInsert();
        case 403:
            return basMDBGurume::FncGurumeInsert();
        case 404:
            return basMDBSeiseki::FncSeisekiInsert();
        case 405:
            return basMDBHomePage::FncHomePageInsert();
        case 406:
            return basMDBFree::FncFreeInsert();
        default:
            return kind >= 407 && kind <= 410 && basMDBTuika::FncTuikaInsert();
    }
}

bool FncUpdate(int16_t kind, const QString& condition)
{
    switch (kind) {
        case 401:
            return basMDBGolf::FncGolfUpdate(condition);
        case 402:
            return basMDBRejya::FncRejyaUpdate(condition);
        case 403:
            return basMDBGurume::FncGurumeUpdate(condition);
        case 404:
            return basMDBSeiseki::FncSeisekiUpdate(condition);
        case 405:
            return basMDBHomePage::FncHomePageUpdate(condition);
        case 406:
            return basMDBFree::FncFreeUpdate(condition);
        default:
            return kind >= 407 && kind <= 410 && basMDBTuika::FncTuikaUpdate(condition);
    }
}

bool FncDelete(int16_t kind, const QString& condition)
{
    // An empty condition would empty the table: a card without a number deletes nothing.
    if (condition.isEmpty()) return false;
    switch (kind) {
        case 401:
            return basMDBGolf::FncGolfDelete(condition);
        case 402:
            return basMDBRejya::FncRejyaDelete(condition);
        case 403:
            return basMDBGurume::FncGurumeDelete(condition);
        case 404:
            return basMDBSeiseki::FncSeisekiDelete(condition);
        case 405:
            return basMDBHomePage::FncHomePageDelete(condition);
        case 406:
            return basMDBFree::FncFreeDelete(condition);
        default:
            return kind >= 407 && kind <= 410 && basMDBTuika::FncTuikaDelete(condition);
    }
}

bool FncGolfScoreWrite(int32_t code, bool replace)
{
    if (code <= 0) return false;
    if (replace && !basMDBGolf::FncGolfScoreDelete(QStringLiteral("RecSeqCd=%1").arg(code)))
        return false;
    for (int n = 1; n <= 5; ++n) {
        GolfScoreRowRecord& r = seiri().GolfScoreRow[size_t(n)];
        r.RecSeqCd = code;
        r.RecSeqCdSub = int16_t(n);
        if (!basMDBGolf::FncGolfScoreInsert(n)) return false;
    }
    return true;
}

bool FncSeisekiHyoWrite(int32_t code, bool update)
{
    if (code <= 0) return false;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    if (!db) return false;
    for (int n = 1; n <= 23; ++n) {
        SeisekiHyoRowRecord& r = seiri().SeisekiHyoRow[size_t(n)];
        r.RecSeqCd = code;
        r.RecSeqCdSub = n;
        const QString condition = subCondition(code, n);
        // A card stored before it had all its lines gets the missing ones now.
        const bool exists = update && common::cards::basMDBIoOrb::FncRecExist(
                                          *db, QStringLiteral("成績表"), condition);
        const bool ok = exists ? basMDBSeiseki::FncSeisekiHyoUpdate(condition, n)
                               : basMDBSeiseki::FncSeisekiHyoInsert(n);
        if (!ok) return false;
    }
    return true;
}

bool FncDetailDelete(int16_t kind, const QString& condition)
{
    if (condition.isEmpty()) return false;
    if (kind == 401) return basMDBGolf::FncGolfScoreDelete(condition);
    if (kind == 404) return basMDBSeiseki::FncSeisekiHyoDelete(condition);
    return true;
}

}  // namespace organizer::records::rows
