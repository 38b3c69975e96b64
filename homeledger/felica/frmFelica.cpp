/*
 * Runs the card window: reads a card, lists its history and posts the new entries. The first show
 * starts a timer that loads the accounts and calls SubCardRead; a matched card selects its
 * account, and cboCardNm_Click fills the grid through SubFillGrid. Choosing another account goes
 * the same way, with a new read when no records are held for it. The grid only displays: m_rows
 * holds what SubFelicaTenki posts, so the two are cleared and filled together.
 */
#include "homeledger/felica/frmFelica.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/felica/FelicaMessages.h"
#include "homeledger/felica/FelicaSound.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {
const QColor kToPost(0xFF, 0xFF, 0xC0);  // &H00C0FFFF&
}

frmFelica::frmFelica(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFelica"));
    setWindowTitle(QStringLiteral("Felica読込み"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xDD, 0xFE, 0xE9));  // &H00E9FEDD&
    setPalette(pal);
    setAutoFillBackground(true);

    cboCardNm = new QComboBox(this);
    cboCardNm->setObjectName(QStringLiteral("cboCardNm"));
    const QString captions[3] = {QStringLiteral("家計簿へ転記"), QStringLiteral("ｷｬﾝｾﾙ"),
                                 QStringLiteral("再読込み")};
    // Index 0 posts, 1 cancels and 2 reads again; the layout and the connections below rely on
    // this order.
    for (int i = 0; i < 3; ++i) {
        cmdEdit[i] = new QPushButton(captions[i], this);
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        // Push buttons in a dialog are auto-default; without this, Enter could press one, even the
        // one that posts.
        cmdEdit[i]->setAutoDefault(false);
    }
    grdData = new platform::flexgrid::FlexGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setCols(8);
    grdData->setRows(1);
    grdData->setFixedRows(1);
    grdData->setFixedCols(0);
    const QString titles[6] = {QStringLiteral("転記"), QStringLiteral("日付"),
                               QStringLiteral("費目"), QStringLiteral("金額"),
                               QStringLiteral("残高"), QStringLiteral("備考")};
    for (int c = 0; c < 6; ++c) grdData->setTextMatrix(0, c, titles[c]);
    grdData->setColWidth(1, 1000);
    grdData->setColWidth(2, 2000);
    grdData->setColWidth(5, 3500);
    grdData->setColAlignment(0, Qt::AlignCenter);
    grdData->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grdData->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    grdData->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    grdData->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    grdData->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    // Columns 6 and 7 carry the history number and the posting row index without showing them.
    grdData->setColHidden(6, true);
    grdData->setColHidden(7, true);
    grdData->setRowHeightMin(300);
    // Every column shows whole, also when a long history brings the upright scroll bar.
    grdData->setMinimumWidth(grdData->WidthForColumns());

    auto* layout = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(cboCardNm, 1);
    top->addWidget(cmdEdit[2]);
    top->addStretch(1);
    layout->addLayout(top, 0, 0);
    layout->addWidget(grdData, 1, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdEdit[0]);
    bottom->addWidget(cmdEdit[1]);
    layout->addLayout(bottom, 2, 0);
    // At 15 twips to the pixel, 9630 / 15 = 642 and 4410 / 15 = 294.
    resize(std::max(642, sizeHint().width()), 294);  // 9630 × 4410 twips, or the grid's width

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmFelica::Timer1_Timer);
    // activated comes from the user only, also when the same entry is picked again.
    // setCurrentIndex does not raise it, which is why SubCardRead calls cboCardNm_Click itself.
    connect(cboCardNm, qOverload<int>(&QComboBox::activated), this, [this] { cboCardNm_Click(); });
    connect(cmdEdit[0], &QPushButton::clicked, this, &frmFelica::SubFelicaTenki);
    connect(cmdEdit[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdEdit[2], &QPushButton::clicked, this, &frmFelica::reread);
    kakeibo::SubFormCenter(this, 0);
}

void frmFelica::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first read waits until the window is on the screen.
    if (!m_started) {
        m_started = true;
        Timer1->start();
    }
}

// Accepting, cancelling and the title bar's close button all end here, so ULoadForm goes out once
// however the window is closed, and before it is hidden.
void frmFelica::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Q_EMIT ULoadForm();
    }
    QDialog::done(result);
}

// Override cursors stack: every call with true needs one with false, or the wait cursor stays on
// the whole application.
void frmFelica::setBusy(bool busy)
{
    for (QPushButton* b : cmdEdit) b->setEnabled(!busy);
    cboCardNm->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmFelica::Timer1_Timer()
{
    Timer1->stop();
    m_tenki.SubSetKouzaTbl();
    cboCardNm->clear();
    // The position in the box equals the index in FelicaKouzaTbl, and currentIndex() is used as
    // that index throughout, so the box must not be sorted.
    for (size_t i = 0; i < m_tenki.FelicaKouzaTbl.size(); ++i)
        cboCardNm->addItem(m_tenki.FelicaKouzaTbl[i].BankNm, int(i));
    // Adding to an empty box selects its first entry; no account should look chosen before a card
    // is matched.
    cboCardNm->setCurrentIndex(-1);
    if (m_tenki.FelicaKouzaTbl.empty()) {
        FncMsgBox(felicamsg::noAccount());
        return;
    }
    SubCardRead(0);
}

void frmFelica::SubCardRead(uint8_t kind)
{
    // One row is the heading alone. m_rows is emptied with it, so a read that matches nothing
    // leaves no old entries to post.
    grdData->setRows(1);
    m_rows.clear();
    int selected = -1;
    QString cardNo;
    setBusy(true);
    const FelicaTenki::ReadOutcome outcome = m_tenki.FncCardRead(kind, selected, cardNo);
    setBusy(false);
    switch (outcome) {
        case FelicaTenki::ReadOutcome::UnknownCard:
            FncMsgBox(felicamsg::unknownCard(cardNo));
            return;
        case FelicaTenki::ReadOutcome::Nothing:
            return;
        case FelicaTenki::ReadOutcome::Matched:
            break;
    }
    if (cboCardNm->currentIndex() != selected) {
        const QSignalBlocker block(cboCardNm);
        cboCardNm->setCurrentIndex(selected);
    }
    cboCardNm_Click();
}

void frmFelica::cboCardNm_Click()
{
    if (m_inClick) return;
    m_inClick = true;
    grdData->setRows(1);
    m_rows.clear();
    const int index = cboCardNm->currentIndex();
    if (index >= 0) {
        if (m_tenki.FncKeepRecordsFor(index)) {
            SubFillGrid();
        } else {
            // After a match SubCardRead calls this method again; with the flag still set that call
            // would return at once and the grid would stay empty.
            m_inClick = false;
            SubCardRead(m_tenki.FelicaKouzaTbl[size_t(index)].Kind);
            return;
        }
    }
    m_inClick = false;
}

void frmFelica::SubFillGrid()
{
    bool gap = false;
    m_rows = m_tenki.FncFillRows(cboCardNm->currentIndex(), &gap);
    grdData->setRows(int(m_rows.size()) + 1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const FelicaGridRow& g = m_rows[i];
        // Row 0 holds the titles, so three entries need four rows and fill rows 1 to 3.
        const int r = int(i) + 1;
        const QString cells[8] = {g.Mark,
                                  g.Date,
                                  g.Item,
                                  g.Amount,
                                  g.Balance,
                                  g.Memo,
                                  QString::number(g.HistoryNo),
                                  QString::number(g.Index)};
        for (int c = 0; c < 8; ++c) grdData->setTextMatrix(r, c, cells[c]);
        // An empty Mark means the entry is still to be posted; only the six visible columns are
        // coloured.
        if (g.Mark.isEmpty())
            for (int c = 0; c <= 5; ++c) grdData->setCellBackColor(r, c, kToPost);
        grdData->setRowHeight(r, 300);
    }
    if (gap) FncMsgBox(felicamsg::deletedBefore());
    FelicaSound::SubPlaySound();
}

void frmFelica::SubFelicaTenki()
{
    setBusy(true);
    const bool ok = m_tenki.FncFelicaTenki(cboCardNm->currentIndex(), m_rows);
    setBusy(false);
    if (!ok) {
        // Nothing was posted; the list stays for another try.
        FncMsgBox(felicamsg::postFailed());
        return;
    }
    // Sent only after a successful posting and before accept(), so it comes ahead of ULoadForm.
    Q_EMIT TenkiClick();
    accept();
}

// Kind 0 takes a card of any kind, unlike a choice in the box, which asks for the account's own
// kind.
void frmFelica::reread() { SubCardRead(0); }

}  // namespace homeledger
