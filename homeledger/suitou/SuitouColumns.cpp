/*
 * Maps a check box to the captions of its column group and switches that group in the ledger's
 * column settings. The store works in three passes over one array indexed by item number: read the
 * entries, flip the marks of the matching ones, write them back.
 */
#include "homeledger/suitou/SuitouColumns.h"

#include <vector>

#include "common/text/basApi.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger::suitou {

QStringList FncKoumokuGroup(int16_t k)
{
    switch (k) {
        case 0:
            return {QStringLiteral("購入量"), QStringLiteral("単位")};
        case 1:
            return {QStringLiteral("容器包装"), QStringLiteral("容器数")};
        case 2:
            return {QStringLiteral("済み/消費期限日")};
        default:
            return {};
    }
}

int16_t SubKoumokuGroupStore(int16_t kind, const QString& section, const QStringList& group)
{
    QStringList titles;
    std::vector<int16_t> widths;
    int16_t n = 0;
    basNarab::SubDefaultColumns(kind, titles, widths, n);
    // Slot 0 stays unused, so that entries can be indexed by the item number k, which runs from 1
    // to n.
    std::vector<QString> entries(size_t(n) + 1);
    int16_t last = -1;
    for (int p = 1; p <= n; ++p) {
        const int k = common::basApi::FncGetIniInt(section, "順番" + QString::number(p), p,
                                                   kakei().SuitouIniPath);
        // An order value outside 1..n would index past entries; its position is passed over, and
        // an item no position names stays empty and is neither flipped nor written.
        if (k < 1 || k > n) continue;
        entries[size_t(k)] = common::basApi::FncGetIniStr(
            section, "項目" + QString::number(k),
            titles[p] + "," + QString::number(widths[size_t(p)]) + ":1", 127,
            kakei().SuitouIniPath);
    }
    for (int k = 1; k <= n; ++k) {
        QString& e = entries[size_t(k)];
        if (e.isEmpty()) continue;
        bool member = false;
        for (const QString& t : group) member = member || e.contains(t);
        if (!member) continue;
        // Only the last character changes: "単位,40:1" becomes "単位,40:0". Each member flips from its
        // own mark, so a group with mixed marks stays mixed, and last reports the member with the
        // highest item number.
        e = e.left(e.size() - 1) +
            (e.endsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
        last = e.endsWith(QLatin1Char('1')) ? 1 : 0;
    }
    for (int k = 1; k <= n; ++k)
        if (!entries[size_t(k)].isEmpty())
            common::basApi::SubWriteIni(section, "項目" + QString::number(k), entries[size_t(k)],
                                        kakei().SuitouIniPath);
    return last;
}

}  // namespace homeledger::suitou
