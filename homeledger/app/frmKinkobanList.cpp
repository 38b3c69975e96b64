/*
 * Lists deposits or cards read through basIOKinko and hands the clicked one to a KinkobanReceiver.
 * The kind and the receiver are set from outside, and the first show event fills the list once for
 * that kind. Each line carries its record's sequence number; a click reads the record again by
 * that number, takes the fields from the shared record in basOrb, passes them on and accepts the
 * dialog.
 */
#include "homeledger/app/frmKinkobanList.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "common/db/basOrb.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/basIOKinko.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

frmKinkobanList::frmKinkobanList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKinkobanList"));
    setWindowTitle(QStringLiteral("zivから呼び出す"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    for (int i = 0; i < 2; ++i) {
        img[i] = new QLabel(this);
        img[i]->setObjectName(QStringLiteral("img_%1").arg(i));
        img[i]->hide();
    }
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    QFont listFont = List->font();
    listFont.setFamily(QStringLiteral("ＭＳ ゴシック"));
    List->setFont(listFont);
    CmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(img[0]);
    layout->addWidget(img[1]);
    layout->addWidget(List);
    layout->addWidget(CmdClose);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(List, &QListWidget::itemClicked, this, &frmKinkobanList::onItemClicked);
    DlgForms().Add(this);
}

frmKinkobanList::~frmKinkobanList()
{
    // Removal goes by object name, so the name given in the constructor has to stay the same while
    // the dialog lives.
    DlgForms().Remove(objectName());
    m_receiver = nullptr;
}

// Call this before the first show. The list is filled only once, but onItemClicked() tests the
// current kind, so a later change would look up a deposit's number among the cards.
void frmKinkobanList::ProSyurui(int16_t kind) { m_kind = kind; }

int32_t frmKinkobanList::FncBalanceYen(int32_t balance, uint8_t unit)
{
    static const int64_t factors[6] = {1, 1000, 10000, 1000000, 10000000, 100000000};
    if (unit < 1 || unit > 5) return balance;
    // The product is formed in 64 bits so that it can be tested before narrowing. A balance of 30
    // in unit 4 gives 300000000 and is returned; 300 in unit 4 gives 3000000000, above the 32-bit
    // maximum of 2147483647, and becomes 999999999.
    const int64_t v = int64_t(balance) * factors[unit];
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) {
        return 999999999;
    }
    return int32_t(v);
}

void frmKinkobanList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again gets another show event; the flag keeps its list and
    // position from being set up twice.
    if (!m_filled) {
        m_filled = true;
        kakeibo::SubFormCenter(this, 1);
        fill();
    }
}

void frmKinkobanList::fill()
{
    List->clear();
    // The kind also indexes img[] below, which has two entries, so any other value has to stop
    // here; the list then stays empty.
    if (m_kind != 0 && m_kind != 1) return;
    lblTitle->setText(m_kind == 0 ? QStringLiteral("[預金]データ")
                                  : QStringLiteral("[カード]データ"));
    img[m_kind]->show();
    const auto add = [this](const QString& text, int32_t seq) {
        auto* item = new QListWidgetItem(text, List);
        // The sequence number, not the text, identifies the record, since two records can produce
        // the same line.
        item->setData(Qt::UserRole, seq);
    };
    if (m_kind == 0) {
        for (const auto& r : basIOKinko::FncYokinList())
            add(r.BunruiNm + " - " + r.BankNm + " - " + r.PersonNm, r.RecSeqCd);
    } else {
        for (const auto& r : basIOKinko::FncCardList())
            add(r.BunruiNm + " - " + r.CardNm + " - " + r.BankNm, r.RecSeqCd);
    }
}

void frmKinkobanList::onItemClicked()
{
    QListWidgetItem* item = List->currentItem();
    if (!item) return;
    const int32_t seq = item->data(Qt::UserRole).toInt();
    // A pick always ends the list, also when nobody takes it or the record has gone since
    // the list was read: a list left up would offer the same vanished line again.
    if (m_kind == 0 && basIOKinko::FncYokinRead(seq) && m_receiver) {
        const auto& r = common::basOrb::KinkoYokinRec;
        // The receiver takes non-const references, so it gets local copies and cannot alter the
        // shared record. An empty bank name is replaced by BunruiNm, as is an empty card name
        // below.
        QString bank = r.BankNm.isEmpty() ? r.BunruiNm : r.BankNm;
        QString siten = r.SitenNm, no = r.KouzaNo, person = r.PersonNm, memo = r.UseMemo;
        int32_t balance = FncBalanceYen(r.Balance, r.BalanceTani);
        m_receiver->YokinNotify(bank, siten, no, person, memo, balance);
    } else if (m_kind == 1 && basIOKinko::FncCardRead(seq) && m_receiver) {
        const auto& r = common::basOrb::KinkoCardRec;
        QString card = r.CardNm.isEmpty() ? r.BunruiNm : r.CardNm;
        QString bank = r.BankNm, hikiMonth = r.HikiMonth;
        int16_t sime = r.SimeDay, hikiDay = r.HikiDay;
        m_receiver->CardNotify(card, bank, sime, hikiMonth, hikiDay);
    }
    accept();
}

}  // namespace homeledger
