/*
 * Puts a plain labelled window on a tab, and builds a two-button window for choosing the diary.
 * The tab window is given its page, joins the window list when shown, and on closing leaves the
 * list and raises ULoadForm. While the modal flag is 1, closing is refused.
 */
#include "dailylog/app/NikkaStandInTab.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basStart.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"

namespace dailylog {

NikkaStandInTab::NikkaStandInTab(const QString& formName, QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(formName);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblStandIn"));
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

void NikkaStandInTab::pMenuPage(int16_t page)
{
    m_page = page;
    if (page >= 0 && page <= 5) m_label->setText(nikka().TabTable[size_t(page)].TabNm);
}

void NikkaStandInTab::FrmUnload(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    // close() runs closeEvent before it returns, so m_closed already tells whether the window
    // really closed.
    pCancel = m_closed ? 0 : 1;
}

void NikkaStandInTab::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    // Without an earlier pMenuPage the page is still -1, and CardType keeps the value of the
    // previous view.
    if (m_page >= 0 && m_page <= 5)
        common::cards::cardState().CardType = nikka().TabTable[size_t(m_page)].KindCd;
}

void NikkaStandInTab::closeEvent(QCloseEvent* event)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    if (m_closed) return;
    // Set before the dialogs are closed, so a second close arriving from there stops at the test
    // above.
    m_closed = true;
    NikkaDialogs().AllClose(objectName());
    NikkaWindows().Remove(objectName());
    event->accept();
    // Comes last because a connected slot may dispose of this window.
    emit ULoadForm();
}

QWidget* createNikkiSelectStandIn(QWidget* parent)
{
    auto* w = new QWidget(parent, Qt::Dialog);
    w->setObjectName(QStringLiteral("frmNikkiSelect"));
    w->setWindowTitle(QStringLiteral("日記の選択"));
    auto* layout = new QVBoxLayout(w);
    auto* open = new QPushButton(QStringLiteral("日記を開く"), w);
    open->setObjectName(QStringLiteral("cmdOpen"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), w);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(open);
    layout->addWidget(close);
    // Shared by both lambdas, so the choice can still be read while the window is being destroyed.
    auto chosen = std::make_shared<bool>(false);
    QObject::connect(open, &QPushButton::clicked, w, [w, chosen] {
        *chosen = true;
        w->close();
        if (frmNikka* main = basStart::MainForm()) {
            main->SubNikkaChange(0);
            main->NikkiShow();
        }
    });
    QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
    // Hangs on destruction, not on closing: the highlight is restored once the window is deleted,
    // and merely hiding it does nothing.
    QObject::connect(w, &QObject::destroyed, [chosen] {
        if (*chosen) return;
        if (frmNikka* main = basStart::MainForm()) main->SubNikkaChange(1);
    });
    return w;
}

}  // namespace dailylog
