/*
 * Holds one day's menu in memory and moves it between the tables of the menu database and Rows.
 * Rows is indexed by person (0 the family, 1 to n the members), then meal, then row, and the same
 * row index means the same item for the family and its members in meals 1 to 5. The expected order
 * is SetMembers, SetDate, SubLoadServings, then FncLoadDayRows, which takes its defaults from the
 * eating flags. Edits set Modified, and FncSaveKondt writes the day back only while that is set.
 * Nutrient amounts lie in a separate table by meal and row.
 */
#include "recipebook/menutable/KondtDay.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/DbErrText.h"
#include "recipebook/menutable/MenuMessages.h"

namespace recipebook::menutable {

namespace {

const QString kZai = QStringLiteral("K_献立材料");
const QString kKojin = QStringLiteral("K_献立個人");
const QString kShokuNum = QStringLiteral("K_献立食数");

QString num(int64_t v) { return QString::number(v); }

// The stored form of a quantity: its shortest decimal text of at most seven digits.
QString quantityText(float v) { return nutrition::basSeibun::FncPlainNumber(double(v)); }

// -1 a failed read, 0 no row, otherwise the stored number.
int shokuNum(common::clsDBIO& db, const QString& condition, int& value)
{
    // The result of RcOpen goes back as it is when there is no record, and value is then left
    // untouched; callers must test for 1 before they use it.
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT KoShokuNum "), QStringLiteral("FROM ") + kShokuNum,
                  QStringLiteral("WHERE ") + condition);
    if (h <= 0) return h;
    value = db.GetData(h, QStringLiteral("KoShokuNum"), 0).toInt();
    db.RcClose(h);
    return 1;
}

}  // namespace

void KondtDay::SetMembers(const std::vector<int32_t>& kazokuCodes)
{
    // The codes must be in place first, because SubInitRows sizes Rows from them. Afterwards
    // nobody eats any meal until SubLoadServings has run.
    m_members = kazokuCodes;
    SubInitRows();
    m_eats.assign(m_members.size(), {});
}

int32_t KondtDay::memberCode(int person) const
{
    return person >= 1 && person <= int(m_members.size()) ? m_members[size_t(person - 1)] : 0;
}

void KondtDay::SetDate(int16_t year, int16_t month, int16_t day)
{
    DispYear = year;
    DispMonth = month;
    DispDay = day;
}

int32_t KondtDay::dayKey() const
{
    // Decimal digits of year, month and day side by side: 2024, 3, 5 gives 20240305. This is the
    // form KoDate is stored in, and 0 stays free for the standard rows.
    return int32_t(DispYear) * 10000 + int32_t(DispMonth) * 100 + DispDay;
}

void KondtDay::SubInitRows()
{
    // One entry more than there are members, since index 0 is the family. Clearing Modified here
    // means unsaved edits are dropped, so a changed day has to be saved before this runs.
    Rows.assign(m_members.size() + 1, {});
    for (auto& person : Rows)
        for (int m = 1; m <= kMeals; ++m) person[size_t(m)].assign(1, MenuRow{});
    for (int m = 1; m <= kMeals; ++m) m_nutrients[size_t(m)].assign(1, SeibunArray{});
    Modified = false;
    m_loadFailed = false;
}

// Takes a row index, not a count: row 4 makes the tables at least 5 deep. Growing can move the
// vectors, so references obtained earlier from row() or nutrients() must not be used after this
// call.
void KondtDay::SubExtendRows(int16_t row, int16_t person, int16_t all)
{
    if (row < 0) return;
    const size_t depth = size_t(row) + 1;
    auto grow = [depth](PersonRows& rows) {
        for (int m = 1; m <= kMeals; ++m)
            if (rows[size_t(m)].size() < depth) rows[size_t(m)].resize(depth);
    };
    if (all == -1) {
        for (auto& p : Rows) grow(p);
    } else {
        // An unknown person ends the call before the nutrient table is touched as well.
        if (person < 0 || person >= int(Rows.size())) return;
        grow(Rows[size_t(person)]);
    }
    // The nutrient table only grows: cutting it would drop the amounts of rows below.
    for (int m = 1; m <= kMeals; ++m)
        if (m_nutrients[size_t(m)].size() < depth) m_nutrients[size_t(m)].resize(depth);
}

int16_t KondtDay::lastRow(int person) const
{
    if (person < 0 || person >= int(Rows.size())) return -1;
    // Meal 1 can stand for all meals because SubExtendRows grows a person's six meals together.
    // Different persons may still differ in depth, as eating-out rows extend one member alone.
    return int16_t(Rows[size_t(person)][1].size()) - 1;
}

// No range check: person, meal and r must lie inside the tables, so call SubExtendRows or compare
// with lastRow first.
MenuRow& KondtDay::row(int person, int meal, int r)
{
    return Rows[size_t(person)][size_t(meal)][size_t(r)];
}

const MenuRow& KondtDay::row(int person, int meal, int r) const
{
    return Rows[size_t(person)][size_t(meal)][size_t(r)];
}

SeibunArray& KondtDay::nutrients(int meal, int r)
{
    auto& table = m_nutrients[size_t(meal)];
    // Grows on demand, unlike row(), so a negative r is the caller's to rule out. The table has no
    // person index: meal 6 rows of two members at the same r share one entry.
    if (int(table.size()) <= r) table.resize(size_t(r) + 1);
    return table[size_t(r)];
}

void KondtDay::SubClearRowNutrients(int meal, int16_t r)
{
    if (meal < 1 || meal > kMeals || r < 0) return;
    // Only the amounts change; the NutrientsSet byte of the rows at this position is left as it
    // was.
    nutrients(meal, r) = SeibunArray{};
}

void KondtDay::SubClearRow(MenuRow& row)
{
    // Starting from a fresh row also resets the meal and member columns. Saving is not affected,
    // since it takes meal, member and position from the indexes in Rows.
    MenuRow cleared;
    cleared.KoGroupCd = row.KoGroupCd;
    cleared.KoDate = row.KoDate;
    cleared.KoSeqNo = row.KoSeqNo;
    row = cleared;
}

// Works on the members and date set before. With four members, no stored member rows and an
// outsiders' row of 2, breakfast makes 4 + 2 = 6 servings, while meal 4 makes 0 + 2 = 2.
void KondtDay::SubLoadServings(common::clsDBIO& kondt)
{
    m_eats.assign(m_members.size(), {});
    // The counts are added up below, so they must start from 0 at each call.
    m_servings.fill(0);
    const QString day = num(dayKey());
    for (int m = 1; m <= kEverydayMeals; ++m) {
        for (size_t j = 0; j < m_members.size(); ++j) {
            const QString cond = QStringLiteral("KoGroupCd = 1 AND KoKubun = ") + num(m) +
                                 QStringLiteral(" AND KobunruiCd1 = 1") +
                                 QStringLiteral(" AND KobunruiCd2 = ") + num(m_members[j]);
            int value = 0;
            int found = shokuNum(kondt, cond + QStringLiteral(" AND KoDate = ") + day, value);
            // The standard row is asked for only when the day has none of its own: a day row
            // holding 0 therefore wins over a standard row holding 1.
            if (found != 1)
                found = shokuNum(kondt, cond + QStringLiteral(" AND KoDate = 0"), value);
            const bool eats = found == 1 ? value == 1 : m <= 3;
            m_eats[j][size_t(m)] = eats;
            if (eats) ++m_servings[size_t(m)];
        }
        const QString cond = QStringLiteral("KoGroupCd = 1 AND KoKubun = ") + num(m) +
                             QStringLiteral(" AND KobunruiCd1 = 0 AND KobunruiCd2 = 0");
        int value = 0;
        int found = shokuNum(kondt, cond + QStringLiteral(" AND KoDate = ") + day, value);
        if (found != 1) found = shokuNum(kondt, cond + QStringLiteral(" AND KoDate = 0"), value);
        // For a member the number means yes or no; for the outsiders it is a head count and is
        // added whole.
        if (found == 1) m_servings[size_t(m)] += value;
    }
}

bool KondtDay::eats(int member, int meal) const
{
    // Members count from 0 here but from 1 in Rows, so person i of Rows is member i - 1.
    if (member < 0 || member >= int(m_eats.size()) || meal < 1 || meal > kEverydayMeals)
        return false;
    return m_eats[size_t(member)][size_t(meal)];
}

int32_t KondtDay::servings(int meal) const
{
    return meal >= 1 && meal <= kEverydayMeals ? m_servings[size_t(meal)] : 0;
}

bool KondtDay::readRow(common::clsDBIO& db, int16_t h, MenuRow& r)
{
    auto get = [&db, h](const char* name) { return db.GetData(h, QString::fromLatin1(name), 0); };
    // Group and date are not read from the record: the queries that lead here select group 1 and
    // the shown day, so both are known.
    r.KoGroupCd = 1;
    r.KoKubun = uint8_t(get("KoKubun").toInt());
    r.KoBunruiCd1 = int16_t(get("KoBunruiCd1").toInt());
    r.KoBunruiCd2 = get("KoBunruiCd2").toInt();
    r.KoBunruiCd3 = int16_t(get("KoBunruiCd3").toInt());
    r.KoDate = dayKey();
    r.KoSeqNo = int16_t(get("KoSeqNo").toInt());
    r.KoZaiNo = int16_t(get("KoZaiNo").toInt());
    r.KoZaiType = uint8_t(get("KoZaiType").toInt());
    r.KoZaiKubun = uint8_t(get("KoZaiKubun").toInt());
    r.KoZaiRyCd = get("KoZaiRyCd").toInt();
    r.KoZaiShCd = db.GetData(h, QStringLiteral("KoZaiShCd"), QString()).toString();
    r.KoZaiCdSub = int16_t(get("KoZaiCdSub").toInt());
    r.KoDispType = uint8_t(get("KoDispType").toInt());
    r.KoBunryou = get("KoBunryou").toFloat();
    r.KoZaiTaniCd = int16_t(get("KoZaiTaniCd").toInt());
    r.KoEiFlg = uint8_t(get("KoEiFlg").toInt());
    // Freshly read rows have no calculated amounts yet.
    r.NutrientsSet = 0;
    return true;
}

bool KondtDay::FncLoadDayRows(common::clsDBIO& kondt)
{
    SubInitRows();
    bool ok = true;
    const QString day = num(dayKey());
    // Every member's own amounts of the day in one read, looked up by meal, member and stored
    // position: the first stored row of each counts, as a lookup row by row would find it.
    struct Amount
    {
        uint8_t dispType;
        float quantity;
        int16_t unit;
        uint8_t eaten;
    };
    QHash<QString, Amount> amounts;
    // Meal 2, member 7, position 0 gives "2/7/0"; the slashes keep 1 and 12 apart from 11 and 2.
    auto key = [](int meal, int32_t member, int seq) {
        return QStringLiteral("%1/%2/%3").arg(meal).arg(member).arg(seq);
    };
    const int16_t a =
        kondt.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKojin,
                     QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 1 AND KoDate=") + day);
    // A failed read only marks the load as failed and the rest is still read, so that as much as
    // possible can be shown.
    if (a < 0) ok = false;
    if (a > 0) {
        do {
            const QString k = key(kondt.GetData(a, QStringLiteral("KoKubun"), 0).toInt(),
                                  kondt.GetData(a, QStringLiteral("KoBunruiCd2"), 0).toInt(),
                                  kondt.GetData(a, QStringLiteral("KoSeqNo"), 0).toInt());
            // In a do-while, continue goes on to the RCNext test, so skipping a duplicate still
            // moves to the next record.
            if (amounts.contains(k)) continue;
            amounts.insert(
                k, Amount{uint8_t(kondt.GetData(a, QStringLiteral("KoDispType"), 0).toInt()),
                          kondt.GetData(a, QStringLiteral("KoBunryou"), 0).toFloat(),
                          int16_t(kondt.GetData(a, QStringLiteral("KoZaiTaniCd"), 0).toInt()),
                          uint8_t(kondt.GetData(a, QStringLiteral("KoEiFlg"), 0).toInt())});
        } while (kondt.RCNext(a));
        kondt.RcClose(a);
    }
    const int16_t h =
        kondt.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kZai,
                     QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 0 AND KoDate=") + day +
                         QStringLiteral(" ORDER BY KoKubun ASC, KoSeqNo ASC"));
    if (h < 0) ok = false;
    if (h > 0) {
        // Rows are packed from 0 in each meal, whatever gaps the stored positions have: 0, 2, 5
        // become rows 0, 1, 2. The stored KoSeqNo remains in the row.
        int16_t pos = 0;
        int prevMeal = 0;
        do {
            MenuRow family;
            readRow(kondt, h, family);
            family.KoEiFlg = 1;
            const int meal = family.KoKubun;
            if (meal < 1 || meal > kEverydayMeals) continue;
            // Works because the query sorts by meal first; without that order a meal coming up
            // twice would overwrite its own rows.
            if (meal != prevMeal) pos = 0;
            prevMeal = meal;
            // -1 extends every person, as the loop below writes the same position for each member.
            SubExtendRows(pos, 0, -1);
            row(0, meal, pos) = family;
            for (int i = 1; i <= memberCount(); ++i) {
                MenuRow copy = family;
                // Looked up by the stored KoSeqNo, not by pos: after a gap the two differ, and pos
                // would find another item's amounts.
                const auto found = amounts.constFind(key(meal, memberCode(i), family.KoSeqNo));
                if (found != amounts.constEnd()) {
                    copy.KoDispType = found->dispType;
                    copy.KoBunryou = found->quantity;
                    copy.KoZaiTaniCd = found->unit;
                    copy.KoEiFlg = found->eaten;
                } else {
                    // Without own amounts, a row of type 1 keeps the family's quantity and unit,
                    // while other types get quantity 1 and unit 0. A family quantity of 4 thus
                    // stays 4 for type 1 and becomes 1 for type 2.
                    if (copy.KoZaiType != 1) {
                        copy.KoBunryou = 1;
                        copy.KoZaiTaniCd = 0;
                    }
                    copy.KoEiFlg = eats(i - 1, meal) ? 1 : 0;
                }
                row(i, meal, pos) = copy;
            }
            ++pos;
        } while (kondt.RCNext(h));
        kondt.RcClose(h);
    }
    // Eating-out rows have no family row behind them; they are stored per member as complete rows
    // in K_献立材料 under meal 6.
    for (int i = 1; i <= memberCount(); ++i) {
        const int16_t g = kondt.RcOpen(
            QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kZai,
            QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 1 AND KoBunruiCd2 = ") +
                num(memberCode(i)) + QStringLiteral(" AND KoKubun = 6 AND KoDate=") + day +
                QStringLiteral(" ORDER BY KoSeqNo ASC"));
        if (g < 0) ok = false;
        if (g <= 0) continue;
        int16_t pos = 0;
        do {
            // Must come before row() in the next line, which returns a reference into the table
            // being grown.
            SubExtendRows(pos, int16_t(i), 0);
            readRow(kondt, g, row(i, 6, pos));
            ++pos;
        } while (kondt.RCNext(g));
        kondt.RcClose(g);
    }
    Modified = false;
    // Set last, since SubInitRows cleared the mark at the start; from here on it blocks
    // FncSaveKondt.
    m_loadFailed = !ok;
    return ok;
}

// Returns ok without wrote when there was nothing to write or the day is blocked. Each early
// return after the guard is created leaves without commit, which undoes the deletes and inserts
// made so far, and leaves Modified set so the save can be tried again.
SaveOutcome KondtDay::FncSaveKondt(common::clsDBIO& kondt, const QString& caption)
{
    SaveOutcome out;
    if (!Modified) return out;
    // A day that could not be read whole is never written: the delete would take its stored
    // rows with it. The window said so when the day was shown.
    if (m_loadFailed) {
        // Edits on such a day are given up: with Modified cleared, later saves end at the first
        // test.
        Modified = false;
        return out;
    }
    const QString day = num(dayKey());
    common::TransactionGuard tx(kondt);
    if (!tx.ok()) {
        out.ok = false;
        out.message = msg::kSaveFailed;
        return out;
    }
    // Covers family and member rows alike, because no person column is in the condition. The group
    // keeps rows of other groups on the same date.
    const QString cond = QStringLiteral("KoGroupCd=1 AND KoDate=") + day;
    for (const QString& table : {kZai, kKojin}) {
        if (!kondt.DbDelete(table, cond)) {
            out.ok = false;
            out.message = basMsg::FncDbErrText(caption, table, 3);
            return out;
        }
    }
    const QString sep = QStringLiteral(" , ");
    // The last ten columns of K_献立材料, shared by family and eating-out rows. Inserts name no
    // columns, so the order here must follow the table.
    auto tail = [&sep](const MenuRow& r) {
        return num(r.KoZaiNo) + sep + num(r.KoZaiType) + sep + num(r.KoZaiKubun) + sep +
               num(r.KoZaiRyCd) + QStringLiteral(" , '") + common::FncSqlQuote(r.KoZaiShCd) +
               QStringLiteral("' , ") + num(r.KoZaiCdSub) + sep + num(r.KoDispType) + sep +
               quantityText(r.KoBunryou) + sep + num(r.KoZaiTaniCd) + sep + num(r.KoEiFlg);
    };
    for (int p = 0; p < int(Rows.size()); ++p) {
        const int32_t code = memberCode(p);
        for (int m = 1; m <= kMeals; ++m) {
            const auto& meal = Rows[size_t(p)][size_t(m)];
            for (int k = 0; k < int(meal.size()); ++k) {
                const MenuRow& r = meal[size_t(k)];
                // Type 0 marks an empty row. It is skipped but still counts in k, so items in rows
                // 0 and 2 are stored at positions 0 and 2.
                if (r.KoZaiType == 0) continue;
                if (p == 0 && m == 6) continue;  // the whole family does not eat out
                QString table, values;
                const QString head = QStringLiteral("1") + sep + num(m) + sep;
                // Family lunch, first row, on 20240305 starts "1 , 2 , 0 , 0 , 0 , 20240305 , 0":
                // group, meal, three class columns, date, position.
                if (p == 0) {
                    table = kZai;
                    values = head + QStringLiteral("0 , 0 , 0") + sep + day + sep + num(k) + sep +
                             tail(r);
                } else if (m <= kEverydayMeals) {
                    // Members' everyday rows store only display type, quantity, unit and eating
                    // flag. The item itself comes from the family row at the same k, which is what
                    // the next load matches on.
                    table = kKojin;
                    values = head + QStringLiteral("1") + sep + num(code) + sep +
                             QStringLiteral("0") + sep + day + sep + num(k) + sep +
                             num(r.KoDispType) + sep + quantityText(r.KoBunryou) + sep +
                             num(r.KoZaiTaniCd) + sep + num(r.KoEiFlg);
                } else {
                    table = kZai;
                    values = head + QStringLiteral("1") + sep + num(code) + sep +
                             QStringLiteral("0") + sep + day + sep + num(k) + sep + tail(r);
                }
                if (!kondt.DbInsert(table, values)) {
                    out.ok = false;
                    out.message = basMsg::FncDbErrText(caption, table, 0);
                    return out;
                }
            }
        }
    }
    if (!tx.commit()) {
        out.ok = false;
        out.message = msg::kSaveFailed;
        return out;
    }
    // Only after the commit; cleared earlier, a failed commit would leave the edits unsaved and no
    // longer marked.
    Modified = false;
    out.wrote = true;
    return out;
}

void KondtDay::SubCalcGaisyokuRow(common::clsDBIO* shoku2, int person, int16_t r)
{
    // Person 0 is refused because the family has no eating-out rows.
    if (!shoku2 || person < 1 || person >= int(Rows.size()) || r < 0 || r > lastRow(person)) return;
    const MenuRow& eaten = row(person, 6, r);
    // Half to even: 2.5 portions count as 2, 1.5 also as 2, and 0.5 as 0.
    const double portions = platform::vb::Round(double(eaten.KoBunryou));
    const int16_t h =
        shoku2->RcOpen(QStringLiteral("SELECT * "), QStringLiteral("FROM S_外食マスタ"),
                       QStringLiteral("WHERE Skubun = ") + num(eaten.KoZaiKubun) +
                           QStringLiteral(" AND SNo = ") + num(eaten.KoZaiRyCd));
    if (h <= 0) return;
    // Position i of the dish goes to index kTargets[i]: with 2 portions, a first value of 300 puts
    // 600 into values[1], and the fifth value goes to values[8]. Other indexes keep what they
    // held, so clear the row first if it showed something else.
    static constexpr int kTargets[] = {1, 4, 5, 6, 8};
    SeibunArray& values = nutrients(6, r);
    for (int i = 0; i < 5; ++i) {
        const float v = shoku2->GetData(h, QStringLiteral("SSeibun(%1)").arg(i + 1), 0).toFloat();
        values[size_t(kTargets[i])] = float(portions * double(v));
    }
    shoku2->RcClose(h);
}

}  // namespace recipebook::menutable
