/*
 * Turns one person's health records into a plan for a day, month or year graph. FncPlan drives the
 * work: it maps the two settings to a graph kind and a table row, has the matching loader refill
 * the shared table in kenkoG(), finds a rounded range and builds the lines. A loader must
 * therefore run before its table is read. Day and month graphs go through SubGetMaxMin and
 * SubGraphDataSet, year graphs through FncYearTable. In the tables 0 means nothing recorded; in
 * the finished lines a negative value marks a position without a point.
 */
#include "panelctl/healthgraph/basKenkoG.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/db/clsDBIO.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace panelctl::healthgraph::basKenkoG {

namespace {

namespace vb = platform::vb;

// The person's file, for reading only; nullptr when it does not exist or does not open.
std::unique_ptr<common::clsDBIO> openReadOnly(const QString& folder, const QString& file)
{
    if (!platform::paths::fileExists(folder + file)) return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpen(folder, file)) return nullptr;
    return db;
}

float single(common::clsDBIO& db, int16_t h, const char* column)
{
    // toFloat() gives 0 for a value that does not convert, which the tables already read as
    // nothing recorded.
    return db.GetData(h, QLatin1String(column), 0).toFloat();
}

// Integer columns read as the runtime converts them (nearest, halves to even).
float whole(common::clsDBIO& db, int16_t h, const char* column)
{
    bool ok = true;
    const int16_t v = vb::CInt(db.GetData(h, QLatin1String(column), 0).toDouble(), &ok);
    // A value CInt cannot convert also becomes 0, nothing recorded.
    return ok ? float(v) : 0.0f;
}

QString personFolder(int32_t person)
{
    const auto& s = kenkoG();
    return s.gDataPath + s.gOrbPath + FncKenkouFolder(person);
}

// Indexed by FncMeasure. FncPlan names measure 1 itself, since it is temperature on the day graph
// and height on the others.
const char* const kTitles[5] = {"体重", "", "血圧", "体脂肪率", "脈拍"};

}  // namespace

int16_t FncGraphKind(const QString& type1)
{
    if (type1 == QStringLiteral("2")) return 209;
    if (type1 == QStringLiteral("3")) return 210;
    return 208;
}

// Maps the setting "1" to "5" onto 0 to 4, the index into kTitles. Other text, the empty string
// included, gives 1, not 0.
int16_t FncMeasure(const QString& type2)
{
    if (type2 == QStringLiteral("1")) return 0;
    for (const char* t : {"2", "3", "4", "5"})
        if (type2 == QLatin1String(t)) return int16_t(type2.toInt() - 1);
    return 1;
}

// Measures 0 to 4 become rows 1, 2, 3, 5 and 6. Row 4, the low pressure, is skipped because
// FncPlan draws it together with row 3.
int16_t FncMeasureRow(int16_t measure)
{
    const int16_t r = int16_t(measure + 1);
    return r >= 4 ? int16_t(r + 1) : r;
}

// Pads to at least three digits: person 7 gives "Kenk1007/".
QString FncKenkouFolder(int32_t person)
{
    return QStringLiteral("Kenk1") + QStringLiteral("%1").arg(person, 3, 10, QChar(u'0')) +
           QStringLiteral("/");
}

void SubLoadDay(int32_t person, int16_t year, int16_t month)
{
    auto& s = kenkoG();
    // Cleared before the file is opened, so a missing file leaves an empty table and not the
    // previous person's values.
    s.gDayValues = {};
    auto db = openReadOnly(personFolder(person), QStringLiteral("Kenkou.mdb"));
    if (!db) return;
    const int days = QDate(year, month, 1).daysInMonth();
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日単位"),
                                 QStringLiteral("WHERE RecDate BETWEEN %1 AND %2 ORDER BY RecDate")
                                     .arg(year * 10000 + month * 100 + 1)
                                     .arg(year * 10000 + month * 100 + days));
    if (h > 0) {
        do {
            const int32_t date = db->GetData(h, QStringLiteral("RecDate"), 0).toInt();
            const int day = date % 100;
            // In a do-while loop, continue goes to the RCNext test, so a skipped record still
            // advances the cursor.
            if (day < 1 || day > days) continue;
            auto& row = s.gDayValues[size_t(day)];
            row[1] = single(*db, h, "Taijyu");
            row[2] = single(*db, h, "Taion");
            row[3] = whole(*db, h, "KetuatuH");
            row[4] = whole(*db, h, "KetuatuL");
            row[5] = whole(*db, h, "SibouRate");
            row[6] = whole(*db, h, "Myaku");
            row[7] = whole(*db, h, "Kcal");
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    db->DbClose();
}

// Works like SubLoadDay with RecMonth % 100 as the index, so 202403 fills row 3. Column 2 holds
// height here, where the day table has temperature, and there is no kcal column.
void SubLoadMonth(int32_t person, int16_t year)
{
    auto& s = kenkoG();
    s.gMonthValues = {};
    auto db = openReadOnly(personFolder(person), QStringLiteral("Kenkou.mdb"));
    if (!db) return;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 月単位"),
                                 QStringLiteral("WHERE RecMonth BETWEEN %101 AND %112 ORDER BY "
                                                "RecMonth")
                                     .arg(year));
    if (h > 0) {
        do {
            const int month = db->GetData(h, QStringLiteral("RecMonth"), 0).toInt() % 100;
            if (month < 1 || month > 12) continue;
            auto& row = s.gMonthValues[size_t(month)];
            row[1] = single(*db, h, "Taijyu");
            row[2] = single(*db, h, "Sintyo");
            row[3] = whole(*db, h, "KetuatuH");
            row[4] = whole(*db, h, "KetuatuL");
            row[5] = whole(*db, h, "SibouRate");
            row[6] = whole(*db, h, "Myaku");
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    db->DbClose();
}

void SubLoadYears(int32_t person, int16_t firstYear)
{
    auto& s = kenkoG();
    s.gYearValues = {};
    auto db = openReadOnly(personFolder(person), QStringLiteral("Kenkou.mdb"));
    if (!db) return;
    const int16_t h = db->RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM 年単位"),
        QStringLiteral("WHERE RecYear BETWEEN %1 AND %2").arg(firstYear).arg(firstYear + 99));
    if (h > 0) {
        do {
            // Index 1 is firstYear itself: with firstYear 2001, a record of 2005 goes to index 5.
            // FncYearTable must be given the same firstYear to turn indexes back into years.
            const int i = db->GetData(h, QStringLiteral("RecYear"), 0).toInt() - firstYear + 1;
            if (i < 1 || i > 100) continue;
            auto& row = s.gYearValues[size_t(i)];
            row[1] = single(*db, h, "Taijyu");
            row[2] = single(*db, h, "Sintyo");
            row[3] = whole(*db, h, "KetuatuH");
            row[4] = whole(*db, h, "KetuatuL");
            row[5] = whole(*db, h, "SibouRate");
            row[6] = whole(*db, h, "Myaku");
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    db->DbClose();
}

int16_t FncStartYear(int32_t person)
{
    const auto& s = kenkoG();
    const int16_t thisYear = int16_t(s.today().year());
    auto db = openReadOnly(s.gDataPath + s.gOrbPath, QStringLiteral("SetKenko.mdb"));
    if (!db) return thisYear;
    // The drawn member's own row: the family member's code, not a fixed owner.
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT StartYearTani"), QStringLiteral("FROM 健康設定"),
                   QStringLiteral("WHERE KazokuFlg=1 AND KenkouCd=%1").arg(person));
    int16_t year = 0;
    if (h > 0) {
        year = int16_t(db->GetData(h, QStringLiteral("StartYearTani"), 0).toInt());
        db->RcClose(h);
    }
    db->DbClose();
    // A missing file, a missing row and a stored 0 all end in the current year.
    return year != 0 ? year : thisYear;
}

// Reads a flat table whose row i starts at i * stride, so stride must be the table's row length.
// top and bottom are widened, not reset: the caller starts them at 0 and 999, and can call once
// for each pressure row to get a common range.
void SubGetMaxMin(const float* values, int stride, int16_t measure, int16_t count, float& top,
                  float& bottom)
{
    for (int i = 1; i <= count; ++i) {
        const float v = values[i * stride + measure];
        if (v == 0) continue;
        if (v > top) top = v;
        if (v < bottom) bottom = v;
    }
}

void SubRoundRange(float& top, float& bottom)
{
    // These are the callers' starting values, still in place when nothing was recorded.
    if (top == 0 || bottom == 999) return;
    // One distinct value has no span, so a range of up to 40 is put around it: 65 gives 40 to 80,
    // and 5 gives 0 to 20.
    if (top == bottom) {
        top = float(vb::Fix(double(top) / 10) * 10 + 20);
        bottom = top > 40 ? top - 40 : 0;
        return;
    }
    const float span = top - bottom;
    const float oldTop = top;
    // A narrow range becomes 3 wide, or 4 if that would cut off the top: 36.2 to 37.1 gives 35 to
    // 38, while 36.9 to 38.5 gives 35 to 39.
    if (span <= 2) {
        bottom = float(vb::Int(bottom) - 1);
        top = bottom + 3;
        if (top < oldTop) top += 1;
    } else if (span <= 10) {
        bottom = float(vb::Int(bottom));
        top = float(vb::Int(top) + 1);
    } else {
        // Wide ranges go out to tens, and a top already on a ten still moves up: 58 to 80 gives 50
        // to 90.
        bottom = float(vb::Int(double(bottom) / 10) * 10);
        top = float(vb::Int(double(top) / 10) * 10 + 10);
    }
    // Comes after top is computed, since the narrow case derives top from the unclamped bottom:
    // 0.5 to 1.5 gives -1 and 2, then 0 and 2.
    if (bottom < 0) bottom = 0;
}

// Counts scale steps of 50, 20, 10, 1 or 0.1, growing with the range. A range of 90 gives 4.5,
// which CInt rounds to the even 4. More than 30 steps are replaced by 5, so a range of 1600, with
// 32 steps, gets 5.
int16_t FncScaleCountS(float top, float bottom)
{
    const float d = top - bottom;
    double steps = 0;
    if (d > 150)
        steps = d / 50.0;
    else if (d > 80)
        steps = d / 20.0;
    else if (d > 20)
        steps = d / 10.0;
    else if (d > 2)
        steps = d;
    else
        steps = d * 10.0;
    const int16_t n = vb::CInt(steps);
    return n > 30 ? int16_t(5) : n;
}

// Like FncScaleCountS, but 10 is the largest step: a range of 90 gives 9, and one of 320 reaches
// 32 and falls back to 5.
int16_t FncScaleCountL(float top, float bottom)
{
    const float d = top - bottom;
    double steps = 0;
    if (d > 20)
        steps = d / 10.0;
    else if (d > 2)
        steps = d;
    else
        steps = d * 10.0;
    const int16_t n = vb::CInt(steps);
    return n > 30 ? int16_t(5) : n;
}

// Rewrites a 1-based series in place as heights above bottom and returns the number of points,
// filled ones included. Zeros before the first and after the last value become -50 - bottom, below
// the range. Gaps between two values are filled on a straight line: with bottom 50, the values 60,
// 0, 0, 66 become 10, 12, 14, 16 and the result is 4. A series without values returns 0.
int16_t SubGraphDataSet(std::vector<float>& series, float bottom, int16_t count)
{
    if (int(series.size()) < count + 1) series.resize(size_t(count) + 1, 0);
    int16_t points = 0;
    int first = 0;
    for (int i = 1; i <= count && i < 32 + 1; ++i) {
        if (series[size_t(i)] > 0) {
            first = i;
            break;
        }
        series[size_t(i)] = series[size_t(i)] - 50 - bottom;
    }
    if (first == 0) return 0;
    series[size_t(first)] -= bottom;
    points = 1;
    int prev = first;
    for (int k = first + 1; k <= count; ++k) {
        const float v = series[size_t(k)];
        if (v == 0) {
            series[size_t(k)] = -50 - bottom;
        } else if (v > 0) {
            series[size_t(k)] = v - bottom;
            ++points;
            const float a = series[size_t(prev)], b = series[size_t(k)];
            for (int j = 1; j < k - prev; ++j) {
                series[size_t(prev + j)] = a + j * (b - a) / float(k - prev);
                ++points;
            }
            prev = k;
        }
    }
    return points;
}

// Packs the years that have at least one value into columns 1 to count, dropping the empty ones.
// Columns are therefore not evenly spaced in time, and years[] must be used to name them. It reads
// gYearValues, so SubLoadYears has to run first.
YearTable FncYearTable(int16_t firstYear)
{
    const auto& values = kenkoG().gYearValues;
    YearTable t;
    t.firstYear = firstYear;
    for (int i = 1; i <= 100; ++i) {
        bool any = false;
        for (int m = 1; m <= 6; ++m) any = any || values[size_t(i)][size_t(m)] > 0;
        if (!any) continue;
        ++t.count;
        t.years[size_t(t.count)] = int16_t(firstYear + i - 1);
        for (int m = 1; m <= 6; ++m) {
            t.data[size_t(m)][size_t(t.count)] = values[size_t(i)][size_t(m)];
            if (values[size_t(i)][size_t(m)] > 0) ++t.valueCount[size_t(m)];
        }
    }
    for (int m = 1; m <= 6; ++m) {
        // Unlike the 999 used for days and months, bottom starts at 0, so positive records give a
        // range from 0: a highest value of 65 ends in 0 to 70.
        float top = 0, bottom = 0;
        for (int k = 1; k <= t.count; ++k) {
            const float v = t.data[size_t(m)][size_t(k)];
            if (v == 0) continue;
            top = std::max(top, v);
            bottom = std::min(bottom, v);
        }
        SubRoundRange(top, bottom);
        t.top[size_t(m)] = top;
        t.bottom[size_t(m)] = bottom;
        if (t.valueCount[size_t(m)] == 0) continue;
        auto& d = t.data[size_t(m)];
        int firstK = 0, lastK = 0;
        for (int k = 1; k <= t.count; ++k) {
            if (d[size_t(k)] > 0) {
                if (!firstK) firstK = k;
                lastK = k;
            }
        }
        // Columns outside the first and last value are marked -1, so the line is not extended
        // beyond the records.
        for (int k = 1; k <= t.count; ++k)
            if (k < firstK || k > lastK) d[size_t(k)] = -1;
        int prev = firstK;
        for (int k = firstK + 1; k <= lastK; ++k) {
            if (d[size_t(k)] <= 0) continue;
            // Fills by column distance, not by calendar years, and keeps absolute values: 60, 0,
            // 0, 66 becomes 60, 62, 64, 66.
            for (int j = 1; j < k - prev; ++j)
                d[size_t(prev + j)] =
                    d[size_t(prev)] + j * (d[size_t(k)] - d[size_t(prev)]) / float(k - prev);
            prev = k;
        }
    }
    return t;
}

namespace {

// The guide values of the drawn rows (none for height), for widening and drawing.
std::vector<float> guideValues(const Guides& guides, const std::vector<int>& rows, int16_t kind)
{
    std::vector<float> values;
    if (!guides.on) return values;
    for (int row : rows) {
        const float g = guides.value[size_t(row)];
        // Row 2 is temperature only in the day table; elsewhere it is height, which takes no
        // guide.
        if (g > 0 && !(row == 2 && kind != 208)) values.push_back(g);
    }
    return values;
}

void widen(const std::vector<float>& guides, float& top, float& bottom)
{
    for (float g : guides) {
        top = std::max(top, g);
        bottom = std::min(bottom, g);
    }
}

void keepGuidesInRange(GraphPlan& plan, const std::vector<float>& guides)
{
    for (float g : guides)
        if (g >= plan.bottom && g <= plan.top) plan.guides.push_back(g);
}

}  // namespace

// An empty person returns before the shared state is touched. Otherwise gGraphKind and the table
// of the chosen kind are overwritten, so a second call replaces what the first one loaded.
GraphPlan FncPlan(const QString& person, const QString& type1, const QString& type2,
                  const Guides& guides)
{
    auto& s = kenkoG();
    GraphPlan plan;
    if (person.isEmpty()) return plan;
    plan.kind = FncGraphKind(type1);
    s.gGraphKind = plan.kind;
    const int16_t q = FncMeasure(type2);
    const int16_t r = FncMeasureRow(q);
    const QDate today = s.today();
    const QString unit = plan.kind == 208   ? QStringLiteral("日単位")
                         : plan.kind == 209 ? QStringLiteral("月単位")
                                            : QStringLiteral("年単位");
    const QString name = r == 2
                             ? (plan.kind == 208 ? QStringLiteral("体温") : QStringLiteral("身長"))
                             : QString::fromUtf8(kTitles[q]);
    plan.title = name;
    plan.tooltip = unit + QStringLiteral("-") + name;
    const auto colorOf = [](int row) { return int16_t(row == 1 || row == 6 || row == 3 ? 9 : 2); };
    // Blood pressure draws two lines, high and low; colorOf gives them different colours.
    const std::vector<int> rows = r == 3 ? std::vector<int>{3, 4} : std::vector<int>{r};

    if (plan.kind == 210) {
        const int16_t first = FncStartYear(int32_t(platform::vb::Val(person)));
        SubLoadYears(int32_t(platform::vb::Val(person)), first);
        const YearTable t = FncYearTable(first);
        plan.count = 10;
        plan.labels.assign(11, 0);
        for (int a = 1; a <= 10 && a <= t.count; ++a) plan.labels[size_t(a)] = t.years[size_t(a)];
        plan.top = t.top[size_t(r)];
        plan.bottom = t.bottom[size_t(r)];
        const std::vector<float> guide = guideValues(guides, rows, plan.kind);
        if (!guide.empty() && t.valueCount[size_t(r)] > 0) {
            // The year range starts at 0; a guide above its values raises the top.
            float top = 0, bottom = 0;
            for (int k = 1; k <= t.count; ++k) top = std::max(top, t.data[size_t(r)][size_t(k)]);
            widen(guide, top, bottom);
            SubRoundRange(top, bottom);
            plan.top = top;
            plan.bottom = bottom;
        }
        for (int row : rows) {
            GraphPlan::Series series;
            series.color = colorOf(row);
            // Column k goes to slot k + 1, behind the -100 in slot 1, hence t.count + 2 entries.
            // Values stay absolute, while the other kinds subtract bottom.
            series.values.assign(size_t(t.count) + 2, -1);
            series.values[1] = -100;
            for (int k = 1; k <= t.count; ++k) {
                series.values[size_t(k) + 1] = t.data[size_t(row)][size_t(k)];
                if (t.data[size_t(row)][size_t(k)] >= 0) ++series.points;
            }
            if (series.points > 0) plan.series.push_back(std::move(series));
        }
        plan.empty = plan.series.empty();
        if (!plan.empty) keepGuidesInRange(plan, guide);
        return plan;
    }

    // Points into the shared table, so stride has to match its row type: 8 floats for days, 7 for
    // months.
    const float* values = nullptr;
    int stride = 0;
    if (plan.kind == 208) {
        plan.count = int16_t(today.daysInMonth());
        SubLoadDay(int32_t(platform::vb::Val(person)), int16_t(today.year()),
                   int16_t(today.month()));
        values = &s.gDayValues[0][0];
        stride = 8;
    } else {
        plan.count = 12;
        SubLoadMonth(int32_t(platform::vb::Val(person)), int16_t(today.year()));
        values = &s.gMonthValues[0][0];
        stride = 7;
    }
    float top = 0, bottom = 999;
    for (int row : rows) SubGetMaxMin(values, stride, int16_t(row), plan.count, top, bottom);
    // Tested before the guides widen the range, so a guide alone does not produce a graph.
    if (top == 0) return plan;
    const std::vector<float> guide = guideValues(guides, rows, plan.kind);
    widen(guide, top, bottom);
    SubRoundRange(top, bottom);
    plan.top = top;
    plan.bottom = bottom;
    plan.labels.assign(size_t(plan.count) + 1, 0);
    for (int k = 1; k <= plan.count; ++k) plan.labels[size_t(k)] = int16_t(k);
    for (int row : rows) {
        GraphPlan::Series series;
        series.color = colorOf(row);
        series.values.assign(size_t(plan.count) + 1, 0);
        // Copied because SubGraphDataSet rewrites the series; the shared table keeps the recorded
        // values.
        for (int j = 1; j <= plan.count; ++j) series.values[size_t(j)] = values[j * stride + row];
        series.points = SubGraphDataSet(series.values, bottom, plan.count);
        plan.series.push_back(std::move(series));
    }
    plan.empty = false;
    // Checked against the rounded range, the one the plan carries.
    keepGuidesInRange(plan, guide);
    return plan;
}

}  // namespace panelctl::healthgraph::basKenkoG
