/*
 * Finds address cards for the people in the gift list and passes them to the list window.
 * frmOtuAddSel only asks which gift rows to use and returns a code; the search itself is
 * NotifyOtuAddSearch in frmOtuAdd, which fills the grid and m_found in the same order.
 * onToAddressBook emits those card numbers and closes the window. Both dialogs register themselves
 * in the shared card forms and are removed by object name; frmOtuAdd also disables the other
 * windows when shown, and unload undoes that once.
 */
#include "socialbook/cards/frmOtuAdd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/data/OtukiaiMessages.h"

namespace socialbook {

namespace ms = common::basModalShow;
namespace cc = common::cards;

frmOtuAddSel::frmOtuAddSel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOtuAddSel"));
    setWindowTitle(QStringLiteral("住所録検索リスト作成"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* label = new QLabel(
        QStringLiteral("住所を検索するデータを下記の　　いずれかから選択して下さい"), this);
    label->setObjectName(QStringLiteral("Label4"));
    label->setWordWrap(true);
    v->addWidget(label);
    auto* opt2 = new QRadioButton(QStringLiteral("一覧表に表示中の全データ"), this);
    opt2->setObjectName(QStringLiteral("opt_2"));
    opt2->setChecked(true);
    opt0 = new QRadioButton(QStringLiteral("一覧表で選択されているデータ"), this);
    opt0->setObjectName(QStringLiteral("opt_0"));
    v->addWidget(opt2);
    v->addWidget(opt0);
    auto* h = new QHBoxLayout;
    h->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btn_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btn_1"));
    h->addWidget(ok);
    h->addWidget(cancel);
    v->addLayout(h);
    // A fixed border: the dialog keeps the size its two choices need.
    v->setSizeConstraint(QLayout::SetFixedSize);
    // The answer is stored before accept() ends exec(), since FncShowModal reads it right after.
    // opt_2, checked at the start, gives 1 and opt_0 gives 2.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_answer = opt0->isChecked() ? 2 : 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_answer = 0;
        reject();
    });
    cc::cardForms().Dialogs.Add(this);
    // Beside the list window: 440 twips down and 4000 across, kept on the screen.
    if (QWidget* list = cc::cardForms().ListForm) {
        // The size must be settled before width() and height() are used for the limits below.
        adjustSize();
        // Integer division at 15 twips a pixel gives 266 pixels across and 29 down.
        QPoint at = list->pos() + QPoint(4000 / 15, 440 / 15);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // The outer max wins, so a dialog wider than the screen area starts at 0. With a right
            // edge of 1919 and a width of 400, x stops at 1519.
            at.setX(std::max(0, std::min(at.x(), area.right() - width())));
            at.setY(std::max(0, std::min(at.y(), area.bottom() - height())));
        }
        move(at);
    }
}

frmOtuAddSel::~frmOtuAddSel() { cc::cardForms().Dialogs.Remove(objectName()); }

int16_t frmOtuAddSel::FncShowModal(QWidget* owner)
{
    if (owner && !parentWidget()) setParent(owner, windowFlags());
    // Reset here so that closing by the title bar, which runs neither button's handler, counts as
    // cancelled.
    m_answer = 0;
    exec();
    return m_answer;
}

frmOtuAdd::frmOtuAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOtuAdd"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("住所録で名前の一致する人を検索しました"), this);
    label->setObjectName(QStringLiteral("Label1"));
    v->addWidget(label);
    Grid = new platform::flexgrid::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setRows(1);
    Grid->setCols(2);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    Grid->setTextMatrix(0, 0, QStringLiteral("名前") + QString(10, QChar(u'　')));
    Grid->setTextMatrix(0, 1, QStringLiteral("住所"));
    Grid->setColWidth(0, 2400);
    Grid->setColWidth(1, 4800);
    // Both columns show whole at the window's default size.
    Grid->setMinimumSize(Grid->WidthForColumns(), 200);
    v->addWidget(Grid, 1);
    auto* h = new QHBoxLayout;
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setMinimumWidth(100);
    h->addWidget(lblMessage, 1);
    auto* to = new QPushButton(QStringLiteral("住所録へ"), this);
    to->setObjectName(QStringLiteral("btn_0"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btn_1"));
    for (QPushButton* b : {to, close}) b->setAutoDefault(false);
    h->addWidget(to);
    h->addWidget(close);
    v->addLayout(h);
    // A fixed border; the grid scrolls when the hits outgrow it.
    v->setSizeConstraint(QLayout::SetFixedSize);
    connect(to, &QPushButton::clicked, this, &frmOtuAdd::onToAddressBook);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    ProActMainTabIdx(1);
    cc::cardForms().Dialogs.Add(this);
}

// Covers a window destroyed without a close; after a close m_unloaded makes this do nothing.
frmOtuAdd::~frmOtuAdd() { unload(); }

// The tab picks the kind of gift and CardType, read at this moment, picks the side: tab 2 with
// CardType 102 gives おくり物「誰に」の住所録. A later change of CardType does not reach the caption until the
// next call.
void frmOtuAdd::ProActMainTabIdx(int16_t pActMainTabIdx)
{
    m_tab = pActMainTabIdx;
    const bool given = cc::cardState().CardType == 102;
    setWindowTitle(
        (m_tab == 2 ? QStringLiteral("おくり物") : QStringLiteral("いただき物")) +
        (given ? QStringLiteral("「誰に」の住所録") : QStringLiteral("「誰から」の住所録")));
}

void frmOtuAdd::setVisible(bool visible)
{
    // Shown modeless so that the search can fill it, yet it holds the program like a modal
    // window: its owner, the list window, stays enabled for it and would take clicks otherwise.
    // Set at each show, as a change of the window's flags by its opener drops it.
    if (visible && !isVisible()) setWindowModality(Qt::ApplicationModal);
    QDialog::setVisible(visible);
}

void frmOtuAdd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmOtuAdd::NotifyOtuAddSearch(const QStringList& pSearchRecNo, int16_t pRxx)
{
    lblMessage->setText(QStringLiteral("検索中です..."));
    // repaint() draws the text at once; the search below blocks the event loop, so an ordinary
    // update would come too late.
    lblMessage->repaint();
    m_found.clear();
    // pRxx is the last index, not a count: 2 takes three numbers, and -1 takes none.
    const QStringList codes = pSearchRecNo.mid(0, std::max(0, pRxx + 1));
    const auto partners = OtukiaiCardRules::FncPartnerSearch(cc::cardState().CardType, codes);
    // Row 0 holds the captions, so hit i stands in row i + 1 while its card number is m_found[i].
    // Setting the row count also drops rows left from a longer earlier search.
    Grid->setRows(1 + int(partners.size()));
    for (int i = 0; i < partners.size(); ++i) {
        m_found.append(partners[i].RecSeqCd);
        Grid->setTextMatrix(i + 1, 0, partners[i].PersonNm);
        Grid->setTextMatrix(i + 1, 1, partners[i].Address);
    }
    lblMessage->setText(QString::number(m_found.size()) + QStringLiteral("件"));
}

void frmOtuAdd::NotifyOtuAddSearch(QStringList& pRecSeqCd, int32_t& pDataNum)
{
    // The index is clamped before it is narrowed: 40000 becomes 32767, where a bare cast would
    // turn it into -25536 and search nothing.
    NotifyOtuAddSearch(std::as_const(pRecSeqCd), int16_t(std::clamp<int32_t>(pDataNum, -1, 32767)));
}

void frmOtuAdd::onToAddressBook()
{
    if (m_found.isEmpty()) {
        ms::FncMsgBox(msg::kNoPartnerFound, ms::vbOKOnly);
        return;
    }
    if (ms::FncMsgBox(msg::kSwitchToAddressBook, ms::vbYesNo | ms::vbQuestion) != ms::vbYes) return;
    // The slots get a copy, as unload clears m_found if the window is closed while they run. Three
    // cards are sent with the last index 2.
    const QList<int32_t> found = m_found;
    Q_EMIT OtuToAdd(found, int32_t(found.size() - 1));
    if (QWidget* list = cc::cardForms().ListForm) list->show();
    close();
}

void frmOtuAdd::closeEvent(QCloseEvent* event)
{
    unload();
    QDialog::closeEvent(event);
}

// Shared by closeEvent and the destructor, so the flag lets the removal and the enabling run once.
// It is not lowered again, so one object serves one opening.
void frmOtuAdd::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    m_found.clear();
    cc::cardForms().Dialogs.Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

}  // namespace socialbook
