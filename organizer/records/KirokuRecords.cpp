/*
 * Lets the window read and write a card's fields by kind and column name, and stores the detail
 * lines that golf and grade cards keep besides the card row. Area::withKind picks the shared
 * record, column table and write functions of a kind; the CardRecordTable built on it does the
 * work behind the short functions for texts, numbers, dates and card writes. The detail functions
 * instead take their rows from the shared score and grade arrays, and they need the card's code,
 * so a new card must have its code before they run.
 */
#include "organizer/records/KirokuRecords.h"

#include "common/cards/basMDBIoOrb.h"
#include "organizer/data/CardRecordTable.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"

namespace organizer::records::rows {

namespace {

using cardcolumns::CardWrites;

// Which record, column table and writes each kind of this window keeps.
struct Area
{
    // Calls f with the record, its columns and its writes. The records have different types, so f
    // has to accept any of them, as a generic lambda does. The record is passed by reference, so
    // what f changes is the shared record itself.
    template <class F>
    static void withKind(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 401:
                f(s.GolfRec, basMDBGolf::GolfColumns(),
                  CardWrites{basMDBGolf::FncGolfInsert, basMDBGolf::FncGolfUpdate,
                             basMDBGolf::FncGolfDelete});
                return;
            case 402:
                f(s.RejyaRec, basMDBRejya::RejyaColumns(),
                  CardWrites{basMDBRejya::FncRejyaInsert, basMDBRejya::FncRejyaUpdate,
                             basMDBRejya::FncRejyaDelete});
                return;
            case 403:
                f(s.GurumeRec, basMDBGurume::GurumeColumns(),
                  CardWrites{basMDBGurume::FncGurumeInsert, basMDBGurume::FncGurumeUpdate,
                             basMDBGurume::FncGurumeDelete});
                return;
            case 404:
                f(s.SeisekiRec, basMDBSeiseki::SeisekiColumns(),
                  CardWrites{basMDBSeiseki::FncSeisekiInsert, basMDBSeiseki::FncSeisekiUpdate,
                             basMDBSeiseki::FncSeisekiDelete});
                return;
            case 405:
                f(s.HomePageRec, basMDBHomePage::HomePageColumns(),
                  CardWrites{basMDBHomePage::FncHomePageInsert, basMDBHomePage::FncHomePageUpdate,
                             basMDBHomePage::FncHomePageDelete});
                return;
            case 406:
                f(s.FreeRec, basMDBFree::FreeColumns(),
                  CardWrites{basMDBFree::FncFreeInsert, basMDBFree::FncFreeUpdate,
                             basMDBFree::FncFreeDelete});
                return;
            default:
                // The added lists 407 to 410 are resolved elsewhere. For any other code f is not
                // called at all, so a caller needs a result set beforehand.
                if (kind >= 407 && kind <= 410) cardcolumns::withAddedList(f);
                return;
        }
    }
};

using Card = cardcolumns::CardRecordTable<Area>;

QString subCondition(int32_t code, int n)
{
    return QStringLiteral("RecSeqCd=%1 AND RecSeqCdSub = %2").arg(code).arg(n);
}

}  // namespace

QString FncText(int16_t kind, const QString& column) { return Card::text(kind, column); }

void SubSetText(int16_t kind, const QString& column, const QString& value)
{
    Card::setText(kind, column, value);
}

int64_t FncNumber(int16_t kind, const QString& column) { return Card::number(kind, column); }

void SubSetNumber(int16_t kind, const QString& column, int64_t value)
{
    Card::setNumber(kind, column, value);
}

void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day)
{
    Card::getDate(kind, column, year, month, day);
}

void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day)
{
    Card::setDate(kind, column, year, month, day);
}

bool FncInsert(int16_t kind) { return Card::insert(kind); }

bool FncUpdate(int16_t kind, const QString& condition) { return Card::update(kind, condition); }

bool FncDelete(int16_t kind, const QString& condition) { return Card::remove(kind, condition); }

bool FncGolfScoreWrite(int32_t code, bool replace)
{
    if (code <= 0) return false;
    // When a card is replaced its old rows go first, and the five rows are then inserted afresh.
    // No transaction is opened here, so undoing rows written before a failure is up to the caller.
    if (replace && !basMDBGolf::FncGolfScoreDelete(QStringLiteral("RecSeqCd=%1").arg(code)))
        return false;
    for (int n = 1; n <= 5; ++n) {
        GolfScoreRowRecord& r = seiri().GolfScoreRow[size_t(n)];
        // The rows in memory may still carry another card's code, so code and line number are
        // stamped on before the insert, which is told only the line.
        r.RecSeqCd = code;
        r.RecSeqCdSub = int16_t(n);
        if (!basMDBGolf::FncGolfScoreInsert(n)) return false;
    }
    return true;
}

// Stores the 23 grade lines. Unlike the golf scores, existing lines are updated in place instead
// of being deleted first.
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
        // With update false the lookup is skipped and the line is inserted straight away.
        const bool ok = exists ? basMDBSeiseki::FncSeisekiHyoUpdate(condition, n)
                               : basMDBSeiseki::FncSeisekiHyoInsert(n);
        if (!ok) return false;
    }
    return true;
}

bool FncDetailDelete(int16_t kind, const QString& condition)
{
    // An empty condition would not limit the delete to one card, so it is refused for every kind.
    if (condition.isEmpty()) return false;
    if (kind == 401) return basMDBGolf::FncGolfScoreDelete(condition);
    if (kind == 404) return basMDBSeiseki::FncSeisekiHyoDelete(condition);
    // The other kinds keep no detail lines here, so having nothing to delete counts as success and
    // callers need not tell the kinds apart.
    return true;
}

}  // namespace organizer::records::rows
