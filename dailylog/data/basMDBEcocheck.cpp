/*
 * Moves eco check data between the row buffers of the shared state and four database tables. A
 * caller fills a buffer and then calls an insert or update, or hands an open result to a reader,
 * which overwrites the buffer from the current row. Writers take their connection from the state
 * and return false when it holds none; readers use the connection and handle they are given.
 */
#include "dailylog/data/basMDBEcocheck.h"

#include <QVariant>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBEcocheck {
namespace {

common::clsDBIO* db() { return nikka().DbEcoCheck.get(); }

bool deleteFrom(const QString& table, const QString& condition)
{
    common::clsDBIO* c = db();
    return c && c->DbDelete(table, condition);
}

// Takes the value as 64 bits so that the limits apply before the narrowing: 40000 becomes 32767,
// where a plain cast would give -25536.
int16_t clamp16(qlonglong v) { return int16_t(std::clamp<qlonglong>(v, -32768, 32767)); }

}  // namespace

bool FncInsertEcoDay()
{
    common::clsDBIO* c = db();
    if (!c) return false;
    const auto& r = nikka().EcoDayRec;
    QVariantList values{r.EcoDate, r.EcoMemo};
    for (int16_t v : r.Ryo) values << v;
    // EcoDayRec has no amounts for Ryo10 and Ryo11, but the row includes them. The values carry no
    // column names, so these two zeros must stay last.
    values << 0 << 0;
    return c->FncInsertBound(QStringLiteral("エコチェック日単位"), {}, values);
}

bool FncUpdateEcoDay(const QString& condition, int16_t mode)
{
    common::clsDBIO* c = db();
    // An unknown mode is refused here; otherwise it would go on and set the memo alone, as mode 1
    // does.
    if (!c || (mode != 0 && mode != 1)) return false;
    const auto& r = nikka().EcoDayRec;
    QList<common::SqlAssignment> set{{QStringLiteral("EcoMemo"), r.EcoMemo}};
    if (mode == 0) {
        for (size_t i = 0; i < r.Ryo.size(); ++i)
            set.append({QStringLiteral("Ryo%1").arg(i + 1), r.Ryo[i]});
        set.append({QStringLiteral("Ryo10"), 0});
        set.append({QStringLiteral("Ryo11"), 0});
    }
    return c->FncUpdateBound(QStringLiteral("エコチェック日単位"), set, condition);
}

bool FncInsertEcoMonth()
{
    common::clsDBIO* c = db();
    if (!c) return false;
    const auto& r = nikka().EcoMonthRec;
    return c->FncInsertBound(QStringLiteral("エコチェック月単位"), {},
                             {r.EcoDate, r.Denki, r.Suido, r.Gus, r.Co2});
}

bool FncInsertEcoMemo()
{
    common::clsDBIO* c = db();
    if (!c) return false;
    const auto& grid = nikka().EcoMemoGrid;
    for (int week = 1; week <= 5; ++week) {
        for (int day = 1; day <= 7; ++day) {
            // Week 1 day 1 is 1, week 2 day 3 is 10 and week 5 day 7 is 35. The grid is indexed
            // from 1, so its row 0 and column 0 are not stored.
            const int no = (week - 1) * 7 + day;
            if (!c->FncInsertBound(QStringLiteral("エコチェックメモ"), {},
                                   {no, grid[size_t(week)][size_t(day)]}))
                return false;
        }
    }
    return true;
}

bool FncInsertMemoList()
{
    common::clsDBIO* c = db();
    if (!c) return false;
    const auto& r = nikka().EcoMemoListRec;
    return c->FncInsertBound(QStringLiteral("メモリスト"), {}, {r.MemoCd, r.EcoMemo});
}

bool FncUpdateMemoList(const QString& condition)
{
    common::clsDBIO* c = db();
    if (!c) return false;
    const auto& r = nikka().EcoMemoListRec;
    // MemoCd is itself among the columns set, so a condition on the old code can renumber an
    // entry, and one that matches several rows gives them all the same code.
    return c->FncUpdateBound(
        QStringLiteral("メモリスト"),
        {{QStringLiteral("MemoCd"), r.MemoCd}, {QStringLiteral("EcoMemo"), r.EcoMemo}}, condition);
}

bool FncDeleteEcoDay(const QString& condition)
{
    return deleteFrom(QStringLiteral("エコチェック日単位"), condition);
}

bool FncDeleteEcoMonth(const QString& condition)
{
    return deleteFrom(QStringLiteral("エコチェック月単位"), condition);
}

bool FncDeleteEcoMemo(const QString& condition)
{
    return deleteFrom(QStringLiteral("エコチェックメモ"), condition);
}

bool FncDeleteMemoList(const QString& condition)
{
    return deleteFrom(QStringLiteral("メモリスト"), condition);
}

void SubGetEcoDay(common::clsDBIO& c, int16_t h)
{
    auto& r = nikka().EcoDayRec;
    r.EcoDate = c.GetData(h, QStringLiteral("EcoDate"), 0).toInt();
    r.EcoMemo = c.GetData(h, QStringLiteral("EcoMemo"), QString()).toString();
    // Ryo[0] comes from column Ryo1; Ryo10 and Ryo11 are not read back.
    for (size_t i = 0; i < r.Ryo.size(); ++i)
        r.Ryo[i] = clamp16(c.GetData(h, QStringLiteral("Ryo%1").arg(i + 1), 0).toLongLong());
}

void SubGetEcoMonth(common::clsDBIO& c, int16_t h)
{
    auto& r = nikka().EcoMonthRec;
    r.EcoDate = c.GetData(h, QStringLiteral("EcoDate"), 0).toInt();
    r.Denki = c.GetData(h, QStringLiteral("Denki"), 0).toInt();
    r.Suido = c.GetData(h, QStringLiteral("Suido"), 0).toInt();
    r.Gus = c.GetData(h, QStringLiteral("Gus"), 0).toInt();
    r.Co2 = c.GetData(h, QStringLiteral("Co2"), 0.0).toDouble();
}

void SubGetEcoMemoCell(common::clsDBIO& c, int16_t h, int week, int weekday)
{
    // Both numbers index the grid directly, so this test keeps a bad week or weekday from writing
    // outside it.
    if (week < 1 || week > 5 || weekday < 1 || weekday > 7) return;
    nikka().EcoMemoGrid[size_t(week)][size_t(weekday)] =
        c.GetData(h, QStringLiteral("MemoCd"), 0).toInt();
}

void SubGetMemoList(common::clsDBIO& c, int16_t h)
{
    auto& r = nikka().EcoMemoListRec;
    r.MemoCd = c.GetData(h, QStringLiteral("MemoCd"), 0).toInt();
    r.EcoMemo = c.GetData(h, QStringLiteral("EcoMemo"), QString()).toString();
}

}  // namespace dailylog::basMDBEcocheck
