/*
 * Refills a list box or combo box from the remark table, taking the text and code of each row out
 * of the shared record kakei().BikouRec before stepping to the next.
 */
#include "homeledger/entryaids/basBikou.h"

#include <QComboBox>
#include <QListWidget>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOBikou.h"

namespace homeledger::basBikou {

void SubSetBikouCombo(QWidget* control)
{
    auto* list = qobject_cast<QListWidget*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!list && !combo) return;
    if (list) list->clear();
    if (combo) combo->clear();
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOBikou::kTable,
                                 basIOBikou::FncBikouWhere(2));
    if (h <= 0) return;
    basIOBikou::SubBikouFirst(h);
    do {
        const BikouRecord& r = kakei().BikouRec;
        if (list) {
            auto* item = new QListWidgetItem(r.Bikou, list);
            item->setData(Qt::UserRole, int(r.BikouCd));
        } else {
            // addItem keeps its second argument under Qt::UserRole by default, so the code is
            // found under the same role in both kinds of control.
            combo->addItem(r.Bikou, int(r.BikouCd));
        }
    } while (basIOBikou::FncBikouNext(h));
    db->RcClose(h);
}

}  // namespace homeledger::basBikou
