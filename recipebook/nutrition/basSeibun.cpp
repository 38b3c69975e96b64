/*
 * Reads nutrient values and standards, and computes what a food or recipe contains. FncGetZaiList
 * turns either one into ingredient rows; SubCalcZaiSeibun reads the values per ingredient,
 * converts quantities into effective grams and sums them; SubCalcGroupAmount can then spread the
 * same grams over food groups. Row lists, nutrient arrays and group tables are used from index 1,
 * with entry 0 as a placeholder. Standards, units, groups and display digits live in the shared
 * ryori() state, so the loading functions must run before those that compare or format. In the
 * table SubGetKijun fills, -9 means "no standard".
 */
#include "recipebook/nutrition/basSeibun.h"

#include <QDate>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/text/basSujiRound.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::nutrition::basSeibun {
namespace {

// Food codes are text and end up inside SQL, so apostrophes are doubled to keep the code one
// literal.
QString sqlText(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

QString foodCondition(uint8_t kind, const QString& code, int16_t shape)
{
    return QStringLiteral("WHERE ShKubun = %1 AND ShCd = %2 AND ShKeijyoCd = %3")
        .arg(kind)
        .arg(sqlText(code))
        .arg(shape);
}

// The nutrients a list names, as flags by number.
std::array<bool, 47> wanted(const SeibunList& list)
{
    // Entry 0 is skipped, numbers outside 1 to 46 are ignored and duplicates fall together: {0, 1,
    // 1, 60} sets only flag 1.
    std::array<bool, 47> w{};
    for (size_t k = 1; k < list.size(); ++k)
        if (list[k] >= 1 && list[k] <= 46) w[size_t(list[k])] = true;
    return w;
}

float cellValue(common::clsDBIO& db, int16_t h, int column)
{
    return db.GetData(h, QStringLiteral("ShSeibun(%1)").arg(column), 0).toFloat();
}

double round2(double v, int d1, int d2) { return common::basSuji::FncRound(v, d1, d2); }

}  // namespace

// ---- Readers ----

int16_t FncGetSeibunValues(common::clsDBIO& shoku, uint8_t kind, const QString& code, int16_t shape,
                           float& waste, SeibunArray& values, SeibunArray& stored,
                           const SeibunList& list)
{
    // Both arrays are cleared first, so a food that is not found leaves zeros and not the values
    // of an earlier food. waste is not reset here; the caller must initialise it.
    values.fill(0);
    stored.fill(0);
    const int16_t h =
        shoku.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM S_栄養成分値"),
                     foodCondition(kind, code, shape) + QStringLiteral(" ORDER BY ShItemCd ASC"));
    if (h <= 0) return 0;
    const auto want = wanted(list);
    // n runs on across records, so the ORDER BY on ShItemCd is essential. Record 1 holds the waste
    // in cell 1 and nutrients 1 to 9 in cells 2 to 10; the following records hold ten each: 10 to
    // 19, 20 to 29 and so on. Nutrient 23 is therefore cell 4 of the third record.
    int n = 1;
    do {
        const int item = shoku.GetData(h, QStringLiteral("ShItemCd"), 0).toInt();
        int start = 1;
        if (item == 1) {
            waste = cellValue(shoku, h, 1);
            start = 2;
        }
        for (int c = start; c <= 10 && n <= 46; ++c, ++n) {
            // An unwanted nutrient is skipped but still advances n with the cell, which keeps the
            // later numbers aligned.
            if (!want[size_t(n)]) continue;
            const float v = cellValue(shoku, h, c);
            // stored keeps the raw cell, negative marks included; values takes only positive
            // numbers, so that a mark never lowers a sum.
            stored[size_t(n)] = v;
            if (v > 0) values[size_t(n)] = v;
        }
    } while (n <= 46 && shoku.RCNext(h));
    shoku.RcClose(h);
    // -1 stands for "found" and 0 for "not found", so test against 0 and not for a positive
    // result.
    return -1;
}

// Fills the shared lower and upper tables for one age, sex and activity. They are set to -9 before
// the database is opened, so after a false return they hold "none" and no earlier person's
// standards.
bool SubGetKijun(uint8_t years, uint8_t months, uint8_t sex, uint8_t activ)
{
    auto& s = ryori();
    s.KijunSeibunLTbl.fill(-9);
    s.KijunSeibunUTbl.fill(-9);
    s.KijunSeibunLTbl[0] = s.KijunSeibunUTbl[0] = 0;
    common::clsDBIO db;
    if (!db.DbOpen(RyoriDataFolder(), QStringLiteral("KJNEi.mdb"))) return false;
    // From one year on, the age must lie within a band. Below that the month must match exactly,
    // which is why FncKijunAge gives only 0 or 6. Both %1 marks are filled by the single arg call.
    const QString age = years >= 1 ? QStringLiteral("KjAge1 <= %1 AND KjAge2 >= %1").arg(years)
                                   : QStringLiteral("KjAge1 = 0 AND KjAgeMonth = %1").arg(months);
    for (int n = 1; n <= 46; ++n) {
        // Only nutrients 1, 5, 6 and 45 are looked up by activity; the others are looked up under
        // activity code 0.
        const int a = (n == 1 || n == 5 || n == 6 || n == 45) ? activ : 0;
        const int16_t h = db.RcOpen(
            QStringLiteral("SELECT KjSeibunL, KjSeibunU"), QStringLiteral("FROM J_栄養基準"),
            QStringLiteral("WHERE %1 AND KjSeibunNo = %2 AND KjSexCd = %3 AND KjActivCd = %4")
                .arg(age)
                .arg(n)
                .arg(sex)
                .arg(a));
        // A nutrient without a row keeps its -9.
        if (h <= 0) continue;
        s.KijunSeibunLTbl[size_t(n)] = db.GetData(h, QStringLiteral("KjSeibunL"), -9).toFloat();
        s.KijunSeibunUTbl[size_t(n)] = db.GetData(h, QStringLiteral("KjSeibunU"), -9).toFloat();
        db.RcClose(h);
    }
    db.DbClose();
    return true;
}

// Loads a stored set into the same shared tables as SubGetKijun, but a nutrient without a row is 0
// here and not -9. Kind 3 goes to the lower table and kind 4 to the upper, so a registered set has
// nutrient 8 in the upper table and 0 for it in the lower one.
void SubGetKojinKijun(common::clsDBIO& kjnko, int16_t idNo1, int32_t idNo2, int16_t idNo3,
                      int32_t sindanDate)
{
    auto& s = ryori();
    s.KijunSeibunLTbl.fill(0);
    s.KijunSeibunUTbl.fill(0);
    for (int kubun = 3; kubun <= 4; ++kubun) {
        SeibunArray& target = kubun == 3 ? s.KijunSeibunLTbl : s.KijunSeibunUTbl;
        const int16_t h = kjnko.RcOpen(
            QStringLiteral("SELECT KKNo1, KKNum"), QStringLiteral("FROM KK_個人累積値"),
            QStringLiteral("WHERE KkGroupCd = 1 AND KkIdNo1 = %1 AND KkIdNo2 = %2 AND "
                           "KkIdNo3 = %3 AND KKSindanDate = %4 AND KKKubun = %5 "
                           "ORDER BY KKNo1 ASC")
                .arg(idNo1)
                .arg(idNo2)
                .arg(idNo3)
                .arg(sindanDate)
                .arg(kubun));
        if (h <= 0) continue;
        do {
            const int n = kjnko.GetData(h, QStringLiteral("KKNo1"), 0).toInt();
            if (n >= 1 && n <= 46)
                target[size_t(n)] = kjnko.GetData(h, QStringLiteral("KKNum"), 0).toFloat();
        } while (kjnko.RCNext(h));
        kjnko.RcClose(h);
    }
}

// Gives full years plus the remaining full months. From 15 November to 10 February the month
// difference is -9, the day not yet reached makes it -10, and adding 12 gives 2. A reference date
// before the birth returns 0 and leaves both outputs unchanged.
int16_t FncGetAge(int by, int bm, int bd, int ry, int rm, int rd, uint8_t& years, uint8_t& months)
{
    if (ry * 10000 + rm * 100 + rd < by * 10000 + bm * 100 + bd) return 0;
    int y = ry - by;
    if (rm < bm || (rm == bm && rd < bd)) --y;
    int m = rm - bm;
    if (rd < bd) --m;
    if (m < 0) m += 12;
    years = uint8_t(y);
    months = uint8_t(m);
    return 1;
}

// birthDate is a number of the form year, month, day, and the shift is added to its year: 550405
// with a shift of 1925 is read as year 1980, month 4, day 5.
bool FncKijunAge(int32_t birthDate, int birthYearShift, const QDate& today, uint8_t& years,
                 uint8_t& months)
{
    const int by = birthDate / 10000 + birthYearShift;
    const int bm = (birthDate / 100) % 100;
    const int bd = birthDate % 100;
    const int ty = today.year(), tm = today.month(), td = today.day();
    years = 0;
    months = 0;
    // A birth date after today is not refused; it counts as age 0 years and 0 months.
    if (by > ty || (by == ty && (bm > tm || (bm == tm && bd > td)))) return true;
    int age = ty - by;
    if (tm < bm || (tm == bm && td < bd)) --age;
    // The years are handed back in one byte, so a larger age is refused instead of wrapping round
    // to a small one.
    if (age < 0 || age > 255) return false;
    years = uint8_t(age);
    if (age == 0) {
        uint8_t y = 0, m = 0;
        // Infants fall into two groups, the ones SubGetKijun looks up by month: 4 months gives 0,
        // 8 months gives 6.
        if (FncGetAge(by, bm, bd, ty, tm, td, y, m) == 1) months = m >= 6 ? 6 : 0;
    }
    return true;
}

// ---- Pipeline ----

namespace {
// Sizes the group vectors to count + 1 because groups are numbered from 1. A negative count is
// treated as 0, since it would otherwise become a huge size.
ZaiRow emptyRow()
{
    ZaiRow r;
    r.Group.assign(size_t(std::max(0, int(ryori().ShokuGunCnt))) + 1, 0.f);
    r.SubGroup.assign(size_t(std::max(0, int(ryori().ShokuGunSubCnt))) + 1, 0.f);
    return r;
}
}  // namespace

// Returns the number of ingredients added. A food (kind 1) replaces the whole list, a recipe (kind
// 2) appends to it, and any other kind returns 0 and leaves the list alone.
int16_t FncGetZaiList(common::clsDBIO& ryoriDb, ZaiRows& rows, int16_t kind, uint8_t foodKind,
                      int32_t recipeCd, const QString& foodCd, int16_t subCd, float quantity,
                      int16_t taniCd, uint8_t dispType)
{
    if (kind == 1) {
        ZaiRow r = emptyRow();
        r.ZaiKubun = foodKind;
        r.ZaiCd = foodCd;
        r.KeijyoCd = subCd;
        r.Bunryo = quantity;
        r.TaniCd = taniCd;
        r.DispType = dispType;
        // The empty first row fills index 0, because the functions working on the list start at 1.
        rows.assign(1, ZaiRow{});
        rows.push_back(std::move(r));
        return 1;
    }
    if (kind != 2) return 0;
    // For a recipe, foodKind and subCd serve as the recipe's own kind and sub code.
    const QString key = QStringLiteral("WHERE RyKubun = %1 AND RyCd = %2 AND RyCdSub = %3")
                            .arg(foodKind)
                            .arg(recipeCd)
                            .arg(subCd);
    int16_t h =
        ryoriDb.RcOpen(QStringLiteral("SELECT RyNum"), QStringLiteral("FROM R_料理マスタ"), key);
    if (h <= 0) return 0;
    const float ryNum = ryoriDb.GetData(h, QStringLiteral("RyNum"), 1).toFloat();
    ryoriDb.RcClose(h);
    h = ryoriDb.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM R_料理材料"),
                       key + QStringLiteral(" ORDER BY RyZaiNo ASC"));
    if (h <= 0) return 0;
    // The placeholder is added only to an empty list, so ingredients can be appended behind rows
    // already there.
    if (rows.empty()) rows.emplace_back();
    int16_t added = 0;
    do {
        const auto get = [&](const char* c, const QVariant& d) {
            return ryoriDb.GetData(h, QString::fromLatin1(c), d);
        };
        const uint8_t zaiKubun = uint8_t(get("RyZaiKubun", 0).toInt());
        // In a do-while loop, continue jumps to the condition, so RCNext still moves on to the
        // next record.
        if (zaiKubun == 0) continue;
        ZaiRow r = emptyRow();
        r.ZaiKubun = zaiKubun;
        r.ZaiCd = get("RyZaiCd", QString()).toString();
        r.KeijyoCd = int16_t(get("RyZaiKeijyoCd", 0).toInt());
        const float bunryo = get("RyBunryo", 0).toFloat();
        // Scales the recipe to the wanted quantity: 300 in a recipe with RyNum 4 and quantity 1
        // gives 75. A RyNum of 0 gives 0 instead of a division by zero.
        r.Bunryo = ryNum == 0 ? 0.f : bunryo * quantity / ryNum;
        r.TaniCd = int16_t(get("RyZaiTaniCd", 0).toInt());
        r.DispType = uint8_t(get("RyDispType", 0).toInt());
        // An empty coefficient reads as 100, which leaves the weight unchanged in SubCalcGram.
        r.Keisu = int16_t(get("RyKeisu", 100).toInt());
        r.KanetuFlg = int16_t(get("RyKanetuFlg", 0).toInt());
        r.ZaiNo = int16_t(get("RyZaiNo", 0).toInt());
        rows.push_back(std::move(r));
        ++added;
    } while (ryoriDb.RCNext(h));
    ryoriDb.RcClose(h);
    // A list holding nothing but the placeholder is emptied again, so callers can also test it
    // with empty().
    if (added == 0 && rows.size() == 1) rows.clear();
    return added;
}

// The order by ShKanzanNo decides which entry wins when a unit occurs twice, since FncTaniGram
// takes the first match. No rows and a failed query both give an empty list.
KanzanList FncGetKanzanList(common::clsDBIO& shoku, uint8_t kind, const QString& code,
                            int16_t shape)
{
    KanzanList list;
    const int16_t h = shoku.RcOpen(
        QStringLiteral("SELECT ShTaniCd, ShKanzanGram"), QStringLiteral("FROM S_換算値"),
        foodCondition(kind, code, shape) + QStringLiteral(" ORDER BY ShKanzanNo ASC"));
    if (h <= 0) return list;
    do {
        list.push_back({int16_t(shoku.GetData(h, QStringLiteral("ShTaniCd"), 0).toInt()),
                        shoku.GetData(h, QStringLiteral("ShKanzanGram"), 0).toFloat()});
    } while (shoku.RCNext(h));
    shoku.RcClose(h);
    return list;
}

// Works in three passes whose order matters: weights of the ordinary rows, then the rows whose
// weight is a share of others, then the sums. Seibun and EffGram are rewritten in the rows
// themselves.
void SubCalcZaiSeibun(common::clsDBIO& shoku, ZaiRows& rows, SeibunArray& totals,
                      const SeibunList& list)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        ZaiRow& r = rows[i];
        float waste = 0;
        FncGetSeibunValues(shoku, r.ZaiKubun, r.ZaiCd, r.KeijyoCd, waste, r.Seibun, r.Stored, list);
        SubCalcGram(FncGetKanzanList(shoku, r.ZaiKubun, r.ZaiCd, r.KeijyoCd), waste, r);
    }
    // Needs the finished weights of the Keisu 999 rows, which may stand after the rate row in the
    // list; hence a second loop.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Keisu < 0) SubCalcRateGram(rows, i);
    SubSumSeibun(rows, totals, list);
}

// Example: 2 units of 50 g make 100 g; with 10 percent waste 90 g remain, and a Keisu of 50 leaves
// 45 g as EffGram. Gram keeps the 100 g from before the deductions.
void SubCalcGram(const KanzanList& kanzan, float waste, ZaiRow& row)
{
    // A negative Keisu marks a share of other rows. EffGram must start at 0 here because
    // SubCalcRateGram adds to it.
    if (row.Keisu < 0) {
        row.EffGram = 0;
        return;
    }
    // Unit 30 counts as 1 g without a look at the table, so foods with no conversion entries can
    // still be entered in it.
    const float perUnit = row.TaniCd == 30 ? 1.f : FncTaniGram(kanzan, row.TaniCd);
    row.Gram = perUnit * row.Bunryo;
    float eff = row.Gram;
    // Waste is taken off only for units flagged 1 in the unit table; an unknown unit answers -1
    // and loses nothing.
    if (FncTaniHaikiFlg(1, row.TaniCd) == 1) eff = eff - eff * (waste / 100.f);
    // 999 is not a percentage: it keeps the full weight and marks the row as a base for
    // SubCalcRateGram.
    if (row.Keisu != 999) eff = float(double(eff) * row.Keisu / 100.0);
    row.EffGram = float(round2(eff, 2, 2));
}

// Adds a percentage of the Keisu 999 rows: with Keisu -5 and base rows of 200 g and 100 g, the row
// gets 15 g. Rate rows are not bases themselves, so their order among each other does not matter.
void SubCalcRateGram(ZaiRows& rows, size_t index)
{
    ZaiRow& p = rows[index];
    const float share = float(double(-p.Keisu) / 100.0);
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Keisu == 999) p.EffGram += share * rows[i].EffGram;
}

// Seibun comes in per 100 g and leaves as the amount in the row: 250 per 100 g at 80 g becomes
// 200. The conversion happens in place, so calling this twice without reading the values again
// would scale them twice.
void SubSumSeibun(ZaiRows& rows, SeibunArray& totals, const SeibunList& list)
{
    totals.fill(0);
    const auto want = wanted(list);
    for (size_t i = 1; i < rows.size(); ++i) {
        ZaiRow& r = rows[i];
        for (int n = 1; n <= 46; ++n) {
            if (!want[size_t(n)]) continue;
            float f = 1.f;
            // For rows with KanetuFlg 1, four nutrients count only in part: an amount of 10 of
            // nutrient 35 becomes 5. The reduced amount goes into both the row and the total.
            if (r.KanetuFlg == 1) {
                if (n == 23) f = 0.8f;
                if (n == 27) f = 0.7f;
                if (n == 28) f = 0.75f;
                if (n == 35) f = 0.5f;
            }
            const float a = f * r.Seibun[size_t(n)] * r.EffGram;
            r.Seibun[size_t(n)] = float(double(a) * 0.01);
            totals[size_t(n)] += r.Seibun[size_t(n)];
        }
    }
}

// Uses EffGram, so it must run after SubCalcZaiSeibun. groupTotals is indexed like ShokuGunTbl;
// subTotals is one flat list of the subgroups of successive groups.
void SubCalcGroupAmount(common::clsDBIO& shoku, ZaiRows& rows, std::vector<float>& groupTotals,
                        std::vector<float>& subTotals, uint8_t scheme)
{
    const auto& s = ryori();
    const int G = std::max(0, int(s.ShokuGunCnt));
    const int S = std::max(0, int(s.ShokuGunSubCnt));
    groupTotals.assign(size_t(G) + 1, 0.f);
    subTotals.assign(size_t(S) + 1, 0.f);
    for (size_t i = 1; i < rows.size(); ++i) {
        ZaiRow& r = rows[i];
        // Rows built while fewer groups were loaded are enlarged here, so the additions below stay
        // inside their vectors.
        if (r.Group.size() < size_t(G) + 1) r.Group.resize(size_t(G) + 1, 0.f);
        if (r.SubGroup.size() < size_t(S) + 1) r.SubGroup.resize(size_t(S) + 1, 0.f);
        const int16_t h =
            shoku.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM S_食品分類"),
                         foodCondition(r.ZaiKubun, r.ZaiCd, r.KeijyoCd) +
                             QStringLiteral(" AND ShGunKubun = %1 ORDER BY "
                                            "ShGroupNo ASC")
                                 .arg(scheme));
        if (h <= 0) continue;
        do {
            const int cd1 = shoku.GetData(h, QStringLiteral("ShGunBunruiCd1"), 0).toInt();
            const int cd2 = shoku.GetData(h, QStringLiteral("ShGunBunruiCd2"), 0).toInt();
            const float rate = shoku.GetData(h, QStringLiteral("ShRate"), 0).toFloat();
            const float kanzan = shoku.GetData(h, QStringLiteral("ShKanzanRate"), 1).toFloat();
            // A food can belong to several groups by percentage: a rate of 50 with a conversion of
            // 2 at 80 g adds 80 to the group.
            const float a = rate / 100.f * (kanzan * r.EffGram);
            // Counts the subgroups of the groups already passed. If the first group has 3,
            // subgroup 1 of the second group lands at index 4.
            int offset = 0;
            for (int j = 1; j <= G && size_t(j) < s.ShokuGunTbl.size(); ++j) {
                const ShokuGunRecord& g = s.ShokuGunTbl[size_t(j)];
                if (g.ShGunBunruiCd1 == cd1) {
                    r.Group[size_t(j)] += a;
                    groupTotals[size_t(j)] += a;
                    for (int k = 1; k <= g.SubCnt && size_t(k) < g.Sub.size(); ++k) {
                        if (g.Sub[size_t(k)].ShGunBunruiCd2 == cd2 && offset + k <= S) {
                            r.SubGroup[size_t(offset + k)] += a;
                            subTotals[size_t(offset + k)] += a;
                        }
                    }
                    // Only the first group with the code receives the amount. A code that is not
                    // in the table adds nothing.
                    break;
                }
                offset += g.SubCnt;
            }
        } while (shoku.RCNext(h));
        shoku.RcClose(h);
    }
}

// Clears amounts and ratios only; the standards in Kijun stay, because SubCalcGroupRatio divides
// by them.
void SubClearGroupSums()
{
    for (ShokuGunRecord& g : ryori().ShokuGunTbl) {
        g.Ryou = 0;
        g.Ritsu = 0;
        for (ShokuGunSubRecord& sub : g.Sub) {
            sub.Ryou = 0;
            sub.Ritsu = 0;
        }
    }
}

// Where Kijun is not positive, Ritsu keeps its old value, so SubClearGroupSums must have run
// before if 0 is expected. An amount of 150 against a standard of 200 gives 75.
void SubCalcGroupRatio()
{
    for (ShokuGunRecord& g : ryori().ShokuGunTbl) {
        if (g.Kijun > 0) g.Ritsu = g.Ryou / g.Kijun * 100.f;
        for (ShokuGunSubRecord& sub : g.Sub)
            if (sub.Kijun > 0) sub.Ritsu = sub.Ryou / sub.Kijun * 100.f;
    }
}

// Intake as a whole percentage of the lower standard: 1500 against 2000 gives 75. A standard of 0
// or -9 means there is nothing to compare with and gives 0.
void SubCalcJyusokuRitsu(const SeibunArray& intake, SeibunArray& ratios)
{
    const auto& lower = ryori().KijunSeibunLTbl;
    for (int n = 1; n <= 46; ++n) {
        if (lower[size_t(n)] > 0) {
            const float r = intake[size_t(n)] / lower[size_t(n)] * 100.f;
            ratios[size_t(n)] = float(round2(r, 0, 0));
        } else {
            ratios[size_t(n)] = 0;
        }
    }
}

// ---- Units and quantities ----

float FncTaniGram(const KanzanList& kanzan, int16_t taniCd)
{
    // With no entries even unit 30 gives 0, which is why SubCalcGram tests for that unit itself.
    if (kanzan.empty()) return 0;
    float g50 = 0, g220 = 0;
    for (const KanzanEntry& e : kanzan) {
        // An exact entry wins over the fallbacks below; on the way the weights of units 50 and 220
        // are remembered.
        if (e.TaniCd == taniCd) return e.Gram;
        if (e.TaniCd == 50) g50 = e.Gram;
        if (e.TaniCd == 220) g220 = e.Gram;
    }
    // Units 50 and 220 differ by a factor of 1000, so either can be derived from the other: if 50
    // weighs 1.05 g, 220 weighs 1050 g. When neither has an entry the result is 0.
    switch (taniCd) {
        case 30:
            return 1;
        case 40:
            return 1000;
        case 50:
            return g220 / 1000.f;
        case 220:
            return g50 * 1000.f;
        default:
            return 0;
    }
}

// Mode 1 searches by code, mode 2 by name with outer blanks ignored. -1 means the unit is unknown,
// which differs from a stored flag of 0.
int16_t FncTaniHaikiFlg(int16_t mode, const QVariant& codeOrName)
{
    for (const TaniRecord& t : ryori().TaniTbl) {
        if (mode == 1 && t.ShTaniCd == codeOrName.toInt()) return t.ShTaniHaikiFlg;
        if (mode == 2 &&
            platform::vb::Trim(t.ShTaniNm) == platform::vb::Trim(codeOrName.toString()))
            return t.ShTaniHaikiFlg;
    }
    return -1;
}

// Moves at most one step between the small and the large unit and changes both arguments together:
// 1500 of unit 30 becomes 1.5 of unit 40, and 0.5 of unit 40 becomes 500 of unit 30. Unit 210 goes
// up to 220 as well, but the way down always ends at 50.
void SubNormalizeTani(float& quantity, int16_t& taniCd)
{
    if (taniCd == 30 && quantity >= 1000) {
        quantity /= 1000.f;
        taniCd = 40;
    } else if (taniCd == 40 && quantity < 1) {
        quantity *= 1000.f;
        taniCd = 30;
    } else if ((taniCd == 50 || taniCd == 210) && quantity >= 1000) {
        quantity /= 1000.f;
        taniCd = 220;
    } else if (taniCd == 220 && quantity < 1) {
        quantity *= 1000.f;
        taniCd = 50;
    }
}

// Also changes the caller's quantity and unit code, since the number and the unit name have to
// match after normalising. With unit code 0 the quantity is still formatted, while unitName keeps
// what the caller passed.
void SubFormatQuantity(float& quantity, int16_t& taniCd, uint8_t dispType, QString& quantityText,
                       QString& unitName)
{
    if (taniCd != 0) {
        SubNormalizeTani(quantity, taniCd);
        bool found = false;
        for (const TaniRecord& t : ryori().TaniTbl) {
            if (t.ShTaniCd == taniCd) {
                unitName = t.ShTaniNm;
                found = true;
                break;
            }
        }
        // Without a known unit a bare number would mislead, so the quantity is left blank beside
        // "Error".
        if (!found) {
            quantityText.clear();
            unitName = QStringLiteral("Error");
            return;
        }
    }
    // These two units are shown by name alone, without a number.
    if (taniCd == 10 || taniCd == 20) {
        quantityText.clear();
    } else if (dispType != 0) {
        quantityText = FncFractionText(quantity, 10, dispType);
    } else {
        // Whole quantities show no decimals and others one or two: 2 gives "2", 1.5 gives "1.5"
        // and 1.25 gives "1.25".
        const bool whole = float(std::floor(quantity)) == quantity;
        quantityText = platform::vb::Format(double(quantity),
                                            whole ? QStringLiteral("0") : QStringLiteral("0.0#"));
    }
}

// Searches for the nearest fraction with a denominator up to the limit: 1.33 leaves 0.33 after the
// whole part, 1/3 is nearest, and the text is "1 1/3".
QString FncFractionText(float value, int16_t maxDenominator, uint8_t multiplier)
{
    if (value == 0) return QStringLiteral("0");
    const double w = std::floor(double(value));
    const float f = float(double(value) - w);
    const QString whole = QString::number(qint64(w));
    if (f == 0) return whole;
    float e = 1;
    int bj = 0, bd = 0;
    for (int d = 2; d <= maxDenominator; ++d) {
        for (int j = 1; j <= d - 1; ++j) {
            const float err = float(std::fabs(double(f) - double(j) / double(d)));
            // The strict comparison keeps the first of equal fractions, the one with the smallest
            // denominator: 0.5 stays 1/2 and does not become 2/4.
            if (err < e) {
                bj = j;
                bd = d;
                e = err;
            }
        }
    }
    // When the next whole number is nearer than any fraction it is used: 0.97 is 0.03 from 1 but
    // 0.07 from 9/10, so the text is "1".
    if (1.f - f < e) return QString::number(qint64(w) + 1);
    // The same test downwards: 2.04 becomes "2". Below 1 the plain number is shown instead, so
    // that 0.04 does not turn into "0".
    if (f < e || bd == 0) return w == 0 ? platform::vb::SingleToString(value) : whole;
    // Widens the fraction without changing its value: 1/2 with a multiplier of 4 is shown as 4/8.
    if (multiplier >= 2) {
        bj *= multiplier;
        bd *= multiplier;
    }
    const QString frac = QStringLiteral("%1/%2").arg(bj).arg(bd);
    return w >= 1 ? whole + u' ' + frac : frac;
}

// ---- Texts ----

QString FncFormatSeibun(float value, int16_t nutrient, uint8_t mode)
{
    // The digits come from the nutrient's table entry, and mode has no effect on the text. A
    // nutrient number outside the table is shown without decimals. The value is rounded by
    // FncRound first, so that rule and not Format's own decides the last digit.
    Q_UNUSED(mode);
    const auto& t = ryori().SeibunTbl;
    const int k = nutrient >= 1 && size_t(nutrient) < t.size() ? t[size_t(nutrient)].StKetaNum : 0;
    const double r = round2(value, k, k);
    switch (k) {
        case 0:
            return platform::vb::Format(r, QStringLiteral("0"));
        case 1:
            return platform::vb::Format(r, QStringLiteral("0.0"));
        case 2:
            return platform::vb::Format(r, QStringLiteral("0.00"));
        case 3:
            return platform::vb::Format(r, QStringLiteral("0.000"));
        default:
            return FncPlainNumber(r);
    }
}

QString FncFormatSeibun0(float value, int16_t nutrient)
{
    return FncFormatSeibun(value, nutrient, 0);
}

// The comparison is exact on purpose: -9 has an exact float value and is stored as a mark, not
// computed.
QString FncKijunText(float value, int16_t nutrient)
{
    return value == -9.f ? QStringLiteral("－") : FncFormatSeibun(value, nutrient);
}

// The factors are float constants widened to double. Writing them as double constants would change
// the last digits of the results. 100 kcal gives about 418.4 kJ, and 1000 mg of sodium gives about
// 2.54 g of salt.
double FncKjFromKcal(double kcal) { return kcal * double(4.184F); }
double FncKcalFromKj(double kj) { return kj / double(4.184F); }
double FncSaltFromSodium(double sodiumMg) { return sodiumMg * double(2.54F) * 0.001; }
double FncSodiumFromSalt(double saltG) { return saltG * 1000.0 / double(2.54F); }

// Decides both which table FncShownKijun reads and which kind registerMember stores, so a change
// here also affects sets written from then on.
bool FncIsUpperGoal(int16_t nutrient) { return nutrient == 8 || nutrient == 46; }

// Gives the single figure to show as the goal: the upper standard for nutrients 8 and 46, the
// lower one otherwise, and -9 for a number that is no nutrient.
float FncShownKijun(int16_t nutrient)
{
    if (nutrient < 1 || nutrient > 46) return -9.f;
    const auto& s = ryori();
    return FncIsUpperGoal(nutrient) ? s.KijunSeibunUTbl[size_t(nutrient)]
                                    : s.KijunSeibunLTbl[size_t(nutrient)];
}

// Writes up to 7 significant digits without an exponent: 0.00001 first gives 1e-05, is written
// again as 0.0000100 and ends as 0.00001.
QString FncPlainNumber(double value)
{
    QString t = QString::number(value, 'g', 7);
    if (t.contains(u'e')) t = QString::number(value, 'f', 7);
    // Zeros are cut only behind a decimal point; without this test 100 would shrink to 1.
    if (t.contains(u'.') && !t.contains(u'e')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // A tiny negative number is reduced to "-0" by the steps above.
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

}  // namespace recipebook::nutrition::basSeibun

#include "common/cards/CardsData.h"

namespace recipebook::nutrition::basSeibun {

// Lists the stored sets in family order and, within a member, by set number. A member without sets
// adds no entry. The list is emptied before the database is opened, so a false return leaves it
// empty.
bool FncReadKijunSets(std::vector<KijunChoice>& items)
{
    items.clear();
    common::clsDBIO db;
    if (!db.DbOpen(RyoriDataFolder(), QStringLiteral("KJNKo.mdb"))) return false;
    const auto& family = common::cards::cardsData();
    const int count = std::min<int>(family.gKazokuCount, int(family.gKazoku.size()));
    for (int i = 0; i < count; ++i) {
        const auto& m = family.gKazoku[size_t(i)];
        const int16_t h = db.RcOpen(
            QStringLiteral("SELECT KkNm, KkIdNo1, KkIdNo2, KkIdNo3"),
            QStringLiteral("FROM KK_個人"),
            QStringLiteral("WHERE KkGroupCd = 1 AND KkIdNo1 = 1 AND KkIdNo2 = %1 ORDER BY KkIdNo3 "
                           "ASC")
                .arg(m.KazokuCd));
        if (h <= 0) continue;
        do {
            KijunChoice c;
            c.key.KkIdNo1 = int16_t(db.GetData(h, QStringLiteral("KkIdNo1"), 0).toInt());
            c.key.KkIdNo2 = db.GetData(h, QStringLiteral("KkIdNo2"), 0).toInt();
            c.key.KkIdNo3 = int16_t(db.GetData(h, QStringLiteral("KkIdNo3"), 0).toInt());
            // Set 0 appears under the member's current name from the family list, not the name
            // stored at registration. Further sets use their stored name, with a leading blank
            // that indents them below the member.
            c.text = c.key.KkIdNo3 < 1
                         ? m.KazokuNm
                         : u' ' + db.GetData(h, QStringLiteral("KkNm"), QString()).toString();
            items.push_back(c);
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return true;
}

}  // namespace recipebook::nutrition::basSeibun
