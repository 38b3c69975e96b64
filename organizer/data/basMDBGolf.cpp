/*
 * Stores golf cards of kind 401 in two tables of one database: ゴルフメイン for the card and ゴルフスコア for
 * its score lines. The card goes through the shared descriptor helpers, while score lines are
 * bound and read by hand because their 36 hole columns come from loops. Both sides work on records
 * in seiri(), which a caller fills before an insert.
 */
#include "organizer/data/basMDBGolf.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBGolf {

using namespace organizer::cardcolumns;

const Columns<GolfRecord>& GolfColumns()
{
    static const Columns<GolfRecord> columns = {
        L("RecSeqCd", &GolfRecord::RecSeqCd),
        T("PersonNm", &GolfRecord::PersonNm),
        B("PlayRekiFlg", &GolfRecord::PlayRekiFlg),
        D("PlayDate", &GolfRecord::PlayYear, &GolfRecord::PlayMonth, &GolfRecord::PlayDay),
        T("CourseNm", &GolfRecord::CourseNm),
        T("CourseTel", &GolfRecord::CourseTel),
        T("CompeNm", &GolfRecord::CompeNm),
        T("Player", &GolfRecord::Player),
        T("PlayTime", &GolfRecord::PlayTime),
        T("Weather", &GolfRecord::Weather),
        L("Price", &GolfRecord::Price),
        T("AwardNm", &GolfRecord::AwardNm),
        T("KanjiNm", &GolfRecord::KanjiNm),
        T("HPaddress", &GolfRecord::HPaddress),
        I("ScoreIn", &GolfRecord::ScoreIn),
        I("ScoreOut", &GolfRecord::ScoreOut),
        I("ScorePutt", &GolfRecord::ScorePutt),
        I("Handicap", &GolfRecord::Handicap),
    };
    return columns;
}

bool FncGolfDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(401), QStringLiteral("ゴルフメイン"), condition);
}

bool FncGolfUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(401), QStringLiteral("ゴルフメイン"), condition,
                  seiri().GolfRec, GolfColumns());
}

bool FncGolfInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(401), QStringLiteral("ゴルフメイン"), seiri().GolfRec,
                  GolfColumns());
}

void SubGolfRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().GolfRec, GolfColumns());
}

const QStringList& GolfScoreColumnNames()
{
    // Index 0-3 are the keys, the player and the handicap, 4-21 the strokes and 22-39 the putts,
    // which makes 4 + 18 + 18 = 40 names.
    static const QStringList names = [] {
        QStringList n = {"RecSeqCd", "RecSeqCdSub", "PlayerNm", "Handicap"};
        for (int h = 1; h <= 18; ++h) n << QStringLiteral("Score%1").arg(h);
        for (int h = 1; h <= 18; ++h) n << QStringLiteral("ScorePutt%1").arg(h);
        return n;
    }();
    return names;
}

bool FncGolfScoreDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(401), QStringLiteral("ゴルフスコア"), condition);
}

bool FncGolfScoreInsert(int index)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(401);
    if (!db) return false;
    // at() throws std::out_of_range for an index outside 0-5 instead of reading past the array.
    const GolfScoreRowRecord& r = seiri().GolfScoreRow.at(size_t(index));
    // No column names are passed to the insert below, so the values must follow
    // GolfScoreColumnNames exactly: four leading values, all strokes, then all putts.
    QVariantList v = {r.RecSeqCd, int(r.RecSeqCdSub), r.PlayerNm, int(r.Handicap)};
    for (int h = 1; h <= 18; ++h) v << int(r.Score[size_t(h)]);
    for (int h = 1; h <= 18; ++h) v << int(r.ScorePutt[size_t(h)]);
    return db->FncInsertBound(QStringLiteral("ゴルフスコア"), {}, v);
}

void SubGolfScoreRead(common::clsDBIO& db, int16_t handle, int index)
{
    GolfScoreRowRecord& r = seiri().GolfScoreRow.at(size_t(index));
    auto number = [&](const QString& column) {
        // The value is narrowed to 16 bits, which fits the SHORT columns; 0 is handed to GetData
        // as the default.
        return int16_t(db.GetData(handle, column, 0).toLongLong());
    };
    r.RecSeqCd = int32_t(db.GetData(handle, QStringLiteral("RecSeqCd"), 0).toLongLong());
    r.RecSeqCdSub = number(QStringLiteral("RecSeqCdSub"));
    r.PlayerNm = db.GetData(handle, QStringLiteral("PlayerNm"), QString()).toString();
    r.Handicap = number(QStringLiteral("Handicap"));
    // Columns are fetched by name here, so strokes and putts can share one loop, unlike in the
    // insert. Hole h sits at index h and element 0 is not filled.
    for (int h = 1; h <= 18; ++h) {
        r.Score[size_t(h)] = number(QStringLiteral("Score%1").arg(h));
        r.ScorePutt[size_t(h)] = number(QStringLiteral("ScorePutt%1").arg(h));
    }
}

}  // namespace organizer::basMDBGolf
