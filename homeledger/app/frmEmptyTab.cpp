/*
 * Shows a tab page with nothing but its caption and takes it off the shared window lists when it
 * closes. While a modal dialog is up, both FrmUnLoad and closeEvent refuse.
 */
#include "homeledger/app/frmEmptyTab.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"

namespace homeledger {

frmEmptyTab::frmEmptyTab(const QString& formName, const QString& caption, QWidget* parent)
    : KakeiTabWindow(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("lblCaption"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

// Covers a page destroyed without a close, which could otherwise stay listed.
frmEmptyTab::~frmEmptyTab() { TabForms().Remove(objectName()); }

void frmEmptyTab::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    pCancel = 0;
    close();
}

void frmEmptyTab::closeEvent(QCloseEvent* event)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    event->accept();
    // A further close event is accepted but must not repeat the clean-up or emit ULoadForm again.
    if (m_unloaded) return;
    m_unloaded = true;
    TabForms().setCancelflag(0);
    DlgForms().AllClose(objectName());
    TabForms().Remove(objectName());
    emit ULoadForm();
}

}  // namespace homeledger
