/*
 * Stores the fixture family's cards through the organizer's own record modules, one card at a
 * time. For each card the kind's database is opened, a new number is drawn, the shared records in
 * seiri() are filled, and the main row and its extra rows are written in one transaction. The fill
 * has to come before the insert, because the insert is handed nothing but the kind. The first card
 * that fails ends the run.
 */
#include "organizer/testsupport/FamilyBoxes.h"

#include <QDate>

#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/db/clsDBIO.h"
#include "organizer/belongings/SeiriRecords.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/records/KirokuRecords.h"
#include "organizer/safekeeper/KinkoRecords.h"
#include "tests/fixtures/family/FamilyCards.h"

namespace organizer::orbtest {

namespace {

// The record module of the box a kind belongs to.
struct Box
{
    void (*setText)(int16_t, const QString&, const QString&);
    void (*setNumber)(int16_t, const QString&, int64_t);
    void (*setDate)(int16_t, const QString&, int16_t, int16_t, int16_t);
    bool (*insert)(int16_t);
};

// Integer division picks the module by the hundreds: 301 / 100 is 3 and goes to belongings, 404 /
// 100 is 4 and goes to records. A kind outside 300 to 499 falls through to the safekeeper's
// module, with no check that it belongs there.
Box boxOf(int16_t kind)
{
    if (kind / 100 == 3)
        return {&belongings::records::SubSetText, &belongings::records::SubSetNumber,
                &belongings::records::SubSetDate, &belongings::records::FncInsert};
    if (kind / 100 == 4)
        return {&records::rows::SubSetText, &records::rows::SubSetNumber,
                &records::rows::SubSetDate, &records::rows::FncInsert};
    return {&safekeeper::records::SubSetText, &safekeeper::records::SubSetNumber,
            &safekeeper::records::SubSetDate, &safekeeper::records::FncInsert};
}

// The card's fields in the kind's record, as the window reads them off its boxes.
void fillRecord(int16_t kind, const familyfixture::OrganizerCard& card, int32_t code)
{
    // The added lists share one record; a list's card starts from an empty one.
    if (basMDBIoOrb::FncIsTuika(kind)) seiri().TuikaRec = TuikaRecord{};
    const Box box = boxOf(kind);
    box.setNumber(kind, QStringLiteral("RecSeqCd"), code);
    for (const familyfixture::CardValue& v : card.values) {
        // The type held in the variant picks the setter. A date is split into year, month and day,
        // and an exact int goes in as a number; anything else, a double or a 64-bit number
        // included, is stored as its text.
        if (v.value.metaType().id() == QMetaType::QDate) {
            const QDate d = v.value.toDate();
            box.setDate(kind, v.column, int16_t(d.year()), int16_t(d.month()), int16_t(d.day()));
        } else if (v.value.metaType().id() == QMetaType::Int) {
            box.setNumber(kind, v.column, v.value.toInt());
        } else {
            box.setText(kind, v.column, v.value.toString());
        }
    }
    SeiriState& s = seiri();
    // The rows are shared state, so they are emptied first, or the lines of an earlier card would
    // stay behind this one's. Row 0 is left unused: grades[0] goes to row 1, and lines beyond the
    // last row are dropped.
    s.SeisekiHyoRow = {};
    for (qsizetype i = 0; i < card.grades.size() && i + 1 < qsizetype(s.SeisekiHyoRow.size());
         ++i) {
        const familyfixture::GradeLine& g = card.grades[i];
        SeisekiHyoRowRecord& r = s.SeisekiHyoRow[size_t(i + 1)];
        r.SubjectNm = g.subject;
        r.Score = int16_t(g.score);
        r.AverageScore = float(g.average);
        r.ClassCurve = float(g.deviation);
        r.Ranking = g.note;
    }
    s.GolfScoreRow = {};
    for (qsizetype i = 0; i < card.golf.size() && i + 1 < qsizetype(s.GolfScoreRow.size()); ++i) {
        const familyfixture::GolfLine& g = card.golf[i];
        GolfScoreRowRecord& r = s.GolfScoreRow[size_t(i + 1)];
        r.PlayerNm = g.player;
        r.Handicap = int16_t(g.handicap);
        // Holes are also counted from 1, so strokes[0] lands in Score[1]. The shorter list sets
        // the end: with 18 strokes and 9 putts only holes 1 to 9 are filled.
        for (qsizetype h = 0; h < 18 && h < g.strokes.size() && h < g.putts.size(); ++h) {
            r.Score[size_t(h + 1)] = int16_t(g.strokes[h]);
            r.ScorePutt[size_t(h + 1)] = int16_t(g.putts[h]);
        }
    }
}

bool addCard(const familyfixture::OrganizerCard& card, int32_t& code, QString* error)
{
    const int16_t kind = int16_t(card.kind);
    basMDBIoOrb::SubDBOpen(kind);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db || !db->isOpen()) {
        if (error) *error = QStringLiteral("kind %1 does not open").arg(kind);
        return false;
    }
    // Drawn before the transaction begins. The main row, the grades or golf lines and the memo all
    // get this one number, which ties them together.
    code = common::cards::basMDBIoOrb::FncNextCode(*db, basMDBIoOrb::FncMainTableName(kind),
                                                   QString(), QString());
    fillRecord(kind, card, code);
    // As the window stores a card: every row of it or none.
    common::TransactionGuard tx(*db);
    // Each step runs only while ok still holds, so after a failure nothing more is written and the
    // commit is not reached. Grades lines are written for kind 404 only and golf lines for kind
    // 401 only, though fillRecord prepares both for every card.
    bool ok = tx.ok() && boxOf(kind).insert(kind);
    if (ok && kind == 404) ok = records::rows::FncSeisekiHyoWrite(code, false);
    if (ok && kind == 401) ok = records::rows::FncGolfScoreWrite(code, false);
    ok = ok && common::cards::basMDBOrbCom::FncMemoPhotoSave(*db, code, card.memo, QString());
    ok = ok && tx.commit();
    // The message is read here because db belongs to the connection that is closed next.
    if (!ok && error) *error = QStringLiteral("kind %1: %2").arg(kind).arg(db->DBErrMsg());
    basMDBIoOrb::FncDBClose(kind);
    return ok;
}

}  // namespace

// On failure codes holds the cards stored before the failing one, and those stay in their
// databases. Two cards of the same kind would leave only the later number in the map.
bool FncAddFamilyCards(QMap<int16_t, int32_t>& codes, QString* error)
{
    codes.clear();
    for (const familyfixture::OrganizerCard& card : familyfixture::organizerCards()) {
        int32_t code = 0;
        if (!addCard(card, code, error)) return false;
        codes.insert(int16_t(card.kind), code);
    }
    return true;
}

}  // namespace organizer::orbtest
