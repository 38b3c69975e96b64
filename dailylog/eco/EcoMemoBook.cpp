#include "dailylog/eco/EcoMemoBook.h"

#include <QDate>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBEcocheck.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/eco/EcoMonth.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

common::clsDBIO* db() { return nikka().DbEcoCheck.get(); }

bool writeDays(common::clsDBIO& c, int16_t year, int16_t month,
               const std::array<QString, 32>& memos, int days)
{
    auto& rec = nikka().EcoDayRec;
    for (int d = 1; d <= days; ++d) {
        const int32_t date = int32_t(year) * 10000 + month * 100 + d;
        const QString cond = QStringLiteral("EcoDate=") + QString::number(date);
        const int32_t exists = c.GetRcCount(QStringLiteral("エコチェック日単位"), cond);
        if (exists < 0) return false;
        const QString& memo = memos[size_t(d - 1)];
        rec = {};
        rec.EcoDate = date;
        rec.EcoMemo = memo;
        if (exists > 0) {
            if (!basMDBEcocheck::FncUpdateEcoDay(cond, 1)) return false;
        } else if (!memo.isEmpty()) {
            if (!basMDBEcocheck::FncInsertEcoDay()) return false;
        }
    }
    return true;
}

}  // namespace

std::array<QString, 32> EcoMemoBook::SubMakeDayMemo(const PatternTexts& cells, int days, int first)
{
    std::array<QString, 32> out;
    int d = 0;
    for (int week = 0; week <= 5 && d < days; ++week) {
        for (int wd = week == 0 ? first : 0; wd <= 6 && d < days; ++wd) {
            const int row = wd >= first ? week + 1 : week;
            if (row >= 1 && row <= 5) out[size_t(d)] = cells[size_t(row)][size_t(wd + 1)];
            ++d;
        }
    }
    return out;
}

bool EcoMemoBook::FncLoadPattern()
{
    auto& grid = nikka().EcoMemoGrid;
    grid = {};
    common::clsDBIO* c = db();
    if (!c) return false;
    bool ok = true;
    int no = 1;
    for (int week = 1; week <= 5; ++week) {
        for (int wd = 1; wd <= 7; ++wd, ++no) {
            const int16_t h =
                c->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM エコチェックメモ"),
                          QStringLiteral("WHERE MemoNo=") + QString::number(no));
            if (h < 0) ok = false;
            if (h <= 0) continue;
            basMDBEcocheck::SubGetEcoMemoCell(*c, h, week, wd);
            c->RcClose(h);
        }
    }
    return ok;
}

QString EcoMemoBook::FncMemoText(int32_t code)
{
    common::clsDBIO* c = db();
    if (!c || code == 0) return {};
    const int16_t h = c->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM メモリスト"),
                                QStringLiteral("WHERE MemoCd=") + QString::number(code));
    if (h <= 0) return {};
    basMDBEcocheck::SubGetMemoList(*c, h);
    c->RcClose(h);
    return nikka().EcoMemoListRec.EcoMemo;
}

bool EcoMemoBook::FncSaveAndFill(const PatternTexts& cells, int16_t year, int16_t month, int months)
{
    common::clsDBIO* c = db();
    if (!c) return false;
    common::TransactionGuard tx(*c);
    if (!tx.ok()) return false;
    if (!basMDBEcocheck::FncDeleteEcoMemo(QString()) || !basMDBEcocheck::FncInsertEcoMemo())
        return false;
    int16_t y = year, m = month;
    for (int i = 0; i < months; ++i) {
        const int days = EcoMonth::FncDayCount(y, m);
        const int first = platform::vb::Weekday(QDate(y, m, 1)) - 1;
        if (!writeDays(*c, y, m, SubMakeDayMemo(cells, days, first), days)) return false;
        if (++m > 12) {
            m = 1;
            if (++y > 9999) break;
        }
    }
    return tx.commit();
}

bool EcoMemoBook::FncLoadList(QList<MemoListRecord>& list)
{
    list.clear();
    common::clsDBIO* c = db();
    if (!c) return false;
    const int16_t h = c->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM メモリスト"),
                                QStringLiteral("ORDER BY MemoCd"));
    if (h < 0) return false;
    if (h == 0) return true;
    do {
        basMDBEcocheck::SubGetMemoList(*c, h);
        list.append(nikka().EcoMemoListRec);
    } while (c->RCNext(h));
    c->RcClose(h);
    return true;
}

int32_t EcoMemoBook::FncAddMemo(const QString& text)
{
    const QString t = platform::vb::Trim(text);
    common::clsDBIO* c = db();
    if (t.isEmpty() || !c) return 0;
    const int32_t code = basMDBIoOrb::FncNextCode(*c, QStringLiteral("メモリスト"), QString(),
                                                  QStringLiteral("MemoCd"));
    if (code <= 0) return 0;
    nikka().EcoMemoListRec = {code, t};
    return basMDBEcocheck::FncInsertMemoList() ? code : 0;
}

bool EcoMemoBook::FncReplaceMemo(int32_t code, const QString& text)
{
    const QString t = platform::vb::Trim(text);
    if (t.isEmpty() || code == 0) return false;
    nikka().EcoMemoListRec = {code, t};
    return basMDBEcocheck::FncUpdateMemoList(QStringLiteral("MemoCd=") + QString::number(code));
}

bool EcoMemoBook::FncDeleteMemo(int32_t code)
{
    common::clsDBIO* c = db();
    if (!c || code == 0) return false;
    common::TransactionGuard tx(*c);
    if (!tx.ok()) return false;
    const QString cond = QStringLiteral("MemoCd=") + QString::number(code);
    if (!basMDBEcocheck::FncDeleteMemoList(cond)) return false;
    if (!c->FncUpdateBound(QStringLiteral("エコチェックメモ"), {{QStringLiteral("MemoCd"), 0}},
                           cond))
        return false;
    return tx.commit();
}

}  // namespace dailylog::eco
