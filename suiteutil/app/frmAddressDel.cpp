#include "suiteutil/app/frmAddressDel.h"

#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace suiteutil {

frmAddressDel::frmAddressDel(QWidget* parent)
    : frmBookDel({QStringLiteral("frmAddressDel"),
                  QStringLiteral("住所録"),
                  3000,
                  QStringLiteral("grdAddressNm"),
                  QStringLiteral("件数"),
                  3000,
                  1500,
                  {}},
                 parent)
{
}

void frmAddressDel::addRows()
{
    m_del.FncLoad();
    // A link, a FIFO or a device where the list of books belongs is named to the family.
    common::basModalShow::FncTellRefused();
    for (const AddressBookEntry& e : m_del.entries()) {
        const int r = grid()->Rows();
        grid()->setRows(r + 1);
        grid()->setTextMatrix(r, 1, e.AddressNm);
        grid()->setTextMatrix(r, 2, QString::number(e.count) + QStringLiteral("件"));
    }
}

}  // namespace suiteutil
