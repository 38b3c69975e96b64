#include "socialbook/app/frmList.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"

namespace socialbook {

frmList::frmList(QWidget* parent) : OtukiaiWindow(parent)
{
    setObjectName(QStringLiteral("frmList"));
    auto* layout = new QVBoxLayout(this);
    m_cboBook = new QComboBox(this);
    m_cboBook->setObjectName(QStringLiteral("cboAddress"));
    layout->addWidget(m_cboBook);
    resize(640, 480);
}

void frmList::ShowList()
{
    basAddress::SubAddressListLoad(1);
    const OtukiaiState& s = otukiai();
    m_cboBook->clear();
    for (const auto& e : s.AddressBookList) {
        m_cboBook->addItem(e.AddressNm, e.AddressCd);
        if (e.AddressCd == s.ActiveAddressCd) m_cboBook->setCurrentIndex(m_cboBook->count() - 1);
    }
    setWindowTitle(msg::kAppTitle);
    markLoaded();
    show();
}

}  // namespace socialbook
