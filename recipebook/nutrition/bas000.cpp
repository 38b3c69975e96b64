/*
 * Turns one menu row into nutrient values and writes a family member's own standard set into
 * KJNKo.mdb. The row computation borrows connections kept in the shared state, so SubSetDbRefs
 * must run before it and SubClearDbRefs once they are no longer lent. Registration opens its own
 * connection and calls registerMember inside a transaction: it looks for an existing set, works
 * out the age, loads the standards into the shared tables, fills in sodium and salt, then inserts
 * the rows. The outcome it returns decides whether the caller commits.
 */
#include "recipebook/nutrition/bas000.h"

#include <QDate>

#include "common/cards/CardsData.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/DbErrText.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/nutrition/NutritionMessages.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::nutrition::bas000 {
namespace {

// Doubles each apostrophe so that a name containing one stays a single SQL literal: O'Neil becomes
// 'O''Neil'.
QString quotedText(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// A valid NutritionToday in the shared state takes the place of the system clock, so ages can be
// computed for a fixed day.
QDate today()
{
    const QDate d = ryori().NutritionToday;
    return d.isValid() ? d : QDate::currentDate();
}

// Must name the same key as the "1,1,code,0" prefix of the inserts in registerMember; otherwise an
// existing set would not be found and would be inserted again.
QString setZeroCondition(int32_t code)
{
    return QStringLiteral("KkGroupCd =  1") + QStringLiteral(" AND KkIdNo1 = 1") +
           QStringLiteral(" AND KkIdNo2 = ") + QString::number(code) +
           QStringLiteral(" AND KkIdNo3 = 0");
}

enum class Outcome { Registered, Present, Skipped, Failed };

// Writes the own set of one member inside the caller's transaction. Failed after reporting.
Outcome registerMember(common::clsDBIO& db, const common::cards::KazokuMember& m,
                       const Notify& notify)
{
    const int32_t count =
        db.GetRcCount(QStringLiteral("KK_個人累積"), setZeroCondition(m.KazokuCd));
    // A negative count means the query failed. It must not be taken for "no set", or the inserts
    // would run against a store that cannot be read.
    if (count < 0) {
        if (notify)
            notify(msg::kAutoEntryTitle,
                   basMsg::FncDbErrText(msg::kAutoEntryTitle,
                                        QStringLiteral("KK_個人累積") + msg::kCountError, 255));
        return Outcome::Failed;
    }
    if (count > 0) return Outcome::Present;
    uint8_t years = 0, months = 0;
    // The age is worked out only for a positive birth date; an age that does not fit the byte also
    // ends as Skipped, before anything is written.
    if (m.BirthDate <= 0 ||
        !basSeibun::FncKijunAge(m.BirthDate, m.BirthRekiFlg, today(), years, months))
        return Outcome::Skipped;
    // Without the standard table every value is stored as "none" (-9), after the message.
    if (!basSeibun::SubGetKijun(years, months, m.SexFlg, 3) && notify)
        notify(msg::kAppTitle, msg::kError);
    // SubGetKijun has just refilled both shared tables, so the partners must be filled now, before
    // FncShownKijun reads them for the value rows.
    auto& lower = ryori().KijunSeibunLTbl;
    SubFillSodiumSalt(lower);
    SubFillSodiumSalt(ryori().KijunSeibunUTbl);

    auto fail = [&](const QString& table) {
        if (notify)
            notify(msg::kAutoEntryTitle, basMsg::FncDbErrText(msg::kAutoEntryTitle, table, 0));
        return Outcome::Failed;
    };
    const QString key = QStringLiteral("1,1,%1,0").arg(m.KazokuCd);
    if (!db.DbInsert(QStringLiteral("KK_個人"), key + QStringLiteral(",%1,' ',%2,%3,0,%4,0,0,0")
                                                          .arg(quotedText(m.KazokuNm))
                                                          .arg(m.BirthRekiFlg)
                                                          .arg(m.BirthDate)
                                                          .arg(m.SexFlg)))
        return fail(QStringLiteral("KK_個人"));
    if (!db.DbInsert(QStringLiteral("KK_個人累積"), key + QStringLiteral(",0,3,0,0")))
        return fail(QStringLiteral("KK_個人累積"));
    const auto& list = ryori().SeibunDispSh;
    for (size_t i = 1; i < list.size(); ++i) {
        const int n = list[i];
        // Numbers outside 1 to 46 are no nutrients; FncShownKijun would answer -9 for them and a
        // meaningless row would be stored.
        if (n < 1 || n > 46) continue;
        // A goal of "less than" is kept as the set's upper limit (kind 4).
        const bool upper = basSeibun::FncIsUpperGoal(int16_t(n));
        // Nutrient 8, for example, is written as kind 4 with its upper standard, nutrient 1 as
        // kind 3 with its lower one.
        if (!db.DbInsert(
                QStringLiteral("KK_個人累積値"),
                key + QStringLiteral(",0,%1,%2,0,%3,0")
                          .arg(upper ? 4 : 3)
                          .arg(n)
                          .arg(platform::vb::SingleToString(basSeibun::FncShownKijun(int16_t(n))))))
            return fail(QStringLiteral("KK_個人累積値"));
    }
    return Outcome::Registered;
}

bool openStore(common::clsDBIO& db, const Notify& notify)
{
    if (db.DbOpenWt(RyoriDataFolder(), QStringLiteral("KJNKo.mdb"))) return true;
    if (notify)
        notify(msg::kAppTitle, QStringLiteral("基準値") + QStringLiteral("画面で") +
                                   QStringLiteral("KJNKo.mdb") +
                                   QStringLiteral("ファイルの処理に失敗しました"));
    return false;
}

}  // namespace

QString FncGetKeijyoNm(int16_t keijyoCd, uint8_t mode)
{
    const auto& t = ryori().KeijyoTbl;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].ShKeijyoCd != keijyoCd) continue;
        if (mode == 0) return t[i].ShKeijyoNm;
        if (mode == 1) return QStringLiteral("･") + t[i].ShKeijyoNm;
        return QString();
    }
    return QString();
}

// Only the pointers are kept, so they must be cleared before the connections they point to are
// destroyed.
void SubSetDbRefs(QObject* owner, common::clsDBIO* shoku, common::clsDBIO* ryoriDb,
                  common::clsDBIO* fourth)
{
    auto& s = ryori();
    s.Bas000Owner = owner;
    s.Bas000Shoku = shoku;
    s.Bas000Ryori = ryoriDb;
    s.Bas000Ryori2 = fourth;
}

void SubClearDbRefs() { SubSetDbRefs(nullptr, nullptr, nullptr, nullptr); }

void SubCalcKondtRow(basSeibun::SeibunArray& slot, const KondtRow& row,
                     const basSeibun::SeibunList& list)
{
    if (row.NoCalcFlg != 0) return;
    auto& s = ryori();
    if (!s.Bas000Shoku || !s.Bas000Ryori) return;
    basSeibun::SeibunArray values{};
    basSeibun::ZaiRows rows;
    // Other row types keep the zeros of the fresh array, which the loop below then copies over the
    // old slot.
    if (row.KoZaiType == 1 || row.KoZaiType == 2) {
        const int16_t n = basSeibun::FncGetZaiList(
            *s.Bas000Ryori, rows, row.KoZaiType, row.KoZaiKubun, row.KoZaiRyCd, row.KoZaiShCd,
            row.KoZaiCdSub, row.KoBunryou, row.KoZaiTaniCd, row.KoDispType);
        if (n >= 1) basSeibun::SubCalcZaiSeibun(*s.Bas000Shoku, rows, values, list);
    }
    for (int n = 1; n <= 46; ++n) slot[size_t(n)] = values[size_t(n)];
}

void SubFillSodiumSalt(basSeibun::SeibunArray& v)
{
    // Zero and the "none" mark -9 both count as missing. With sodium -9 and salt 7.5, sodium
    // becomes about 2953 (7.5 * 1000 / 2.54), and the second line then changes nothing. When both
    // are missing, both stay as they are.
    if (v[8] <= 0 && v[46] > 0) v[8] = float(basSeibun::FncSodiumFromSalt(double(v[46])));
    if (v[46] <= 0 && v[8] > 0) v[46] = float(basSeibun::FncSaltFromSodium(double(v[8])));
}

bool SubKijunAutoEntry(const Notify& notify)
{
    common::clsDBIO db;
    if (!openStore(db, notify)) return false;
    const auto& family = common::cards::cardsData();
    const int count = std::min<int>(family.gKazokuCount, int(family.gKazoku.size()));
    bool ok = true;
    {
        // The guard lives in its own block so that the transaction has ended before DbClose. The
        // first Failed stops the loop and leaves out the commit; Skipped and Present let it go on.
        common::TransactionGuard tx(db);
        for (int i = 0; i < count && ok; ++i)
            ok = registerMember(db, family.gKazoku[size_t(i)], notify) != Outcome::Failed;
        if (ok) ok = tx.commit();
    }
    db.DbClose();
    return ok;
}

int16_t SubKijunEntryOne(int32_t kazokuCd, const Notify& notify, bool* registered)
{
    if (registered) *registered = false;
    const int16_t index = basKazoku::FncKazokuIndex(kazokuCd, 0);
    if (index < 0) return -1;
    common::clsDBIO db;
    if (!openStore(db, notify)) return index;
    Outcome outcome = Outcome::Failed;
    {
        common::TransactionGuard tx(db);
        outcome = registerMember(db, common::cards::cardsData().gKazoku[size_t(index)], notify);
        // Present and Skipped wrote nothing, so there is nothing to commit. A commit that fails
        // turns the outcome into Failed, and registered then stays false.
        if (outcome == Outcome::Registered && !tx.commit()) outcome = Outcome::Failed;
    }
    db.DbClose();
    if (registered) *registered = outcome == Outcome::Registered || outcome == Outcome::Present;
    return index;
}

}  // namespace recipebook::nutrition::bas000
