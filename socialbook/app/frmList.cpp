/*
 * Fills a grid with the cards of the kind held in the shared card state and keeps its counter in
 * step with the card window. ShowList loads the book names, registers the window as the list form
 * and as subscriber of a new list notifier, and then reads the cards; later refreshes come in
 * through ListNotify. Grid row 0 is the heading, so the card at position i stands in grid row i +
 * 1. ListRow and ListLastRow in the shared state hold the positions, not the grid rows.
 */
#include "socialbook/app/frmList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"

namespace socialbook {

namespace cc = common::cards;

frmList::frmList(QWidget* parent) : OtukiaiWindow(parent)
{
    setObjectName(QStringLiteral("frmList"));
    auto* layout = new QVBoxLayout(this);
    m_cboBook = new QComboBox(this);
    m_cboBook->setObjectName(QStringLiteral("cboAddress"));
    layout->addWidget(m_cboBook);
    lblSearchKey = new QLabel(this);
    lblSearchKey->setObjectName(QStringLiteral("lblSearchKey"));
    layout->addWidget(lblSearchKey);
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setRows(1);
    m_grid->setCols(2);
    m_grid->setFixedRows(1);
    m_grid->setTextMatrix(0, 1, QStringLiteral("カード"));
    layout->addWidget(m_grid, 1);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblCount"));
    layout->addWidget(m_count);
    resize(640, 480);
}

frmList::~frmList() = default;

void frmList::ShowList()
{
    basAddress::SubAddressListLoad(1);
    const OtukiaiState& s = otukiai();
    m_cboBook->clear();
    for (const auto& e : s.AddressBookList) {
        m_cboBook->addItem(e.AddressNm, e.AddressCd);
        if (e.AddressCd == s.ActiveAddressCd) m_cboBook->setCurrentIndex(m_cboBook->count() - 1);
    }
    cc::cards().ListNotifier = std::make_shared<cc::cList>();
    cc::cards().ListNotifier->Add(this);
    cc::cardForms().ListForm = this;
    setWindowTitle(msg::kAppTitle);
    markLoaded();
    SubReadList();
    show();
}

// Reads each card into the shared data records to get its cell text, so afterwards those records
// hold the last card listed and not the card in hand. ListRow stays -1 when the card in hand has
// number 0 or is not in the list.
void frmList::SubReadList()
{
    cc::CardState& card = cc::cardState();
    const int16_t kind = card.CardType;
    const QList<int32_t> codes = OtukiaiCardRules::FncCardCodes(kind, otukiai().ListTab);
    m_grid->setRows(1 + int(codes.size()));
    card.ListRow = -1;
    for (int i = 0; i < codes.size(); ++i) {
        m_grid->setRowData(i + 1, codes[i]);
        OtukiaiCards::FncCardRead(kind, codes[i]);
        m_grid->setTextMatrix(i + 1, 1, OtukiaiCards::FncCellText(kind, 1));
        if (codes[i] == card.RecSeqCd && card.RecSeqCd != 0) card.ListRow = int16_t(i);
    }
    card.ListLastRow = int16_t(codes.size() - 1);
}

// A shori of 1 reads the cards again before the counter is written, 2 writes the counter alone.
// Both positions count from 0: with ListLastRow 4 and ListRow 1 the label shows "5件中 2", and with
// no row chosen it ends in 0.
void frmList::ListNotify(int16_t& shori, QString& no)
{
    Q_UNUSED(no);
    if (shori == 1) SubReadList();
    if (shori == 1 || shori == 2) {
        const cc::CardState& card = cc::cardState();
        m_count->setText(QString::number(card.ListLastRow + 1) + QStringLiteral("件中 ") +
                         QString::number(card.ListRow + 1));
    }
}

void frmList::ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow)
{
    // Row 0 is refused because it is the heading, and a row past the end because the list may have
    // become shorter.
    if (flag != 1 || selNo != 1 || gridRow < 1 || gridRow >= m_grid->Rows()) return;
    m_grid->setHighLight(1);
    m_grid->Select(gridRow, 0, gridRow, m_grid->Cols() - 1);
    m_grid->setTopRow(gridRow);
}

int16_t frmList::VisibleMode() const { return isVisible() ? 1 : 0; }

void frmList::SetHighLight(int16_t mode) { m_grid->setHighLight(mode); }

void frmList::SubClearSearchKeys() { lblSearchKey->clear(); }

void frmList::closeEvent(QCloseEvent* event)
{
    // Closing the list while the card window is the working window only hides the list; else
    // the card window goes with it.
    QWidget* cardForm = cc::cardForms().CardForm;
    if (isLoaded() && cardForm && cardForm != this && cardForm->isVisible()) {
        hide();
        event->ignore();
        return;
    }
    if (isLoaded()) {
        hide();
        // The list is hidden first, so the card window finds no visible list and closes fully
        // where it would otherwise only hide. If it is visible afterwards, its close was refused
        // and the list comes back too.
        if (cardForm && cardForm != this) cardForm->close();
        if (cardForm && cardForm->isVisible()) {
            show();
            event->ignore();
            return;
        }
    }
    cc::cards().ListNotifier->Remove(objectName());
    OtukiaiWindow::closeEvent(event);
}

}  // namespace socialbook
