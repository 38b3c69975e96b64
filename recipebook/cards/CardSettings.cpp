/*
 * Reads one named list from the settings table and writes changed collection names back to it.
 * Both ways a row is identified by Stkubun 2, the list title and StDispNo, so the number loaded
 * into SetItem is the key for the later update.
 */
#include "recipebook/cards/CardSettings.h"

#include <QVariant>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"

namespace recipebook::cards {

std::vector<SetItem> FncLoadSetItems(common::clsDBIO& set, const QString& title)
{
    std::vector<SetItem> items;
    const int16_t h =
        set.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 項目設定"),
                   QStringLiteral("WHERE Stkubun=2 AND StTitleNm=") + common::FncSqlText(title) +
                       QStringLiteral(" ORDER BY StDispNo"));
    // Below 1 covers both a failed query and a list without rows; the caller gets an empty list
    // for either.
    if (h < 1) return items;
    do {
        SetItem it;
        it.no = set.GetData(h, QStringLiteral("StDispNo"), 0).toInt();
        it.name = set.GetData(h, QStringLiteral("StNm"), QString()).toString();
        it.memo =
            set.GetData(h, QStringLiteral("StMemo"), QStringLiteral("NO")).toString().trimmed();
        items.push_back(it);
    } while (set.RCNext(h));
    set.RcClose(h);
    return items;
}

bool FncRenameCollections(common::clsDBIO& set, const std::vector<SetItem>& items)
{
    // Returning before commit leaves the transaction uncommitted, so names updated earlier in the
    // loop are dropped too.
    common::TransactionGuard tx(set);
    for (const SetItem& it : items)
        if (!set.FncUpdateBound(QStringLiteral("項目設定"), {{QStringLiteral("StNm"), it.name}},
                                QStringLiteral("Stkubun=2 AND StTitleNm='料理集' AND StDispNo=?"),
                                {it.no}))
            return false;
    return tx.commit();
}

}  // namespace recipebook::cards
