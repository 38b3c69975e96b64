/*
 * Turns a close request into one ULoadForm per load: FrmUnload goes through close() to closeEvent,
 * which clears m_loaded before it emits.
 */
#include "socialbook/app/OtukiaiWindow.h"

#include <QCloseEvent>

#include "common/ui/basModalShow.h"

namespace socialbook {

OtukiaiWindow::OtukiaiWindow(QWidget* parent) : QWidget(parent) {}

void OtukiaiWindow::FrmUnload(int16_t& pCancel)
{
    pCancel = 0;
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    if (m_loaded) pCancel = 1;
}

void OtukiaiWindow::closeEvent(QCloseEvent* event)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_loaded || m_unloading) return;
    // Stops a close made from a ULoadForm slot, even when that slot has marked the window loaded
    // again.
    m_unloading = true;
    m_loaded = false;
    hide();
    emit ULoadForm();
    m_unloading = false;
}

}  // namespace socialbook
