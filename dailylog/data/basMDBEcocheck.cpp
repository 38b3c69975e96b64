#include "dailylog/data/basMDBEcocheck.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBEcocheck {

bool FncInsertEcoDay()
{
    auto& s = nikka();
    if (!s.DbEcoCheck) return false;
    const auto& r = s.EcoDayRec;
    QVariantList values{r.EcoDate, r.EcoMemo};
    for (int16_t v : r.Ryo) values << v;
    values << 0 << 0;
    return s.DbEcoCheck->FncInsertBound(QStringLiteral("エコチェック日単位"), {}, values);
}

bool FncInsertEcoMonth()
{
    auto& s = nikka();
    if (!s.DbEcoCheck) return false;
    const auto& r = s.EcoMonthRec;
    return s.DbEcoCheck->FncInsertBound(QStringLiteral("エコチェック月単位"), {},
                                        {r.EcoDate, r.Denki, r.Suido, r.Gus, r.Co2});
}

bool FncInsertEcoMemo()
{
    auto& s = nikka();
    if (!s.DbEcoCheck) return false;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 7; ++col) {
            const int no = (row - 1) * 7 + col;
            if (!s.DbEcoCheck->FncInsertBound(QStringLiteral("エコチェックメモ"), {},
                                              {no, s.EcoMemoGrid[row][col]}))
                return false;
        }
    }
    return true;
}

bool FncInsertMemoList()
{
    auto& s = nikka();
    if (!s.DbEcoCheck) return false;
    return s.DbEcoCheck->FncInsertBound(QStringLiteral("メモリスト"), {},
                                        {s.MemoListRec.MemoCd, s.MemoListRec.EcoMemo});
}

bool FncDeleteMemoList(const QString& condition)
{
    auto& s = nikka();
    return s.DbEcoCheck && s.DbEcoCheck->DbDelete(QStringLiteral("メモリスト"), condition);
}

}  // namespace dailylog::basMDBEcocheck
