#include <QVariant>

#include "common/print/basPrint3.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/salary/frmKyuyo.h"

namespace homeledger {

void frmKyuyo::openPrint()
{
    // Without a printer there is nothing to set up: the check says so itself.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!needDefinition()) return;
    const QPointer<QWidget> main = MainForm().data();
    if (!m_prSelect) {
        m_prSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        if (!m_prSelect) return;
        m_prSelect->setAttribute(Qt::WA_DeleteOnClose);
        m_prSelect->setProperty("TitleCap", QStringLiteral("給与明細を印刷します。"));
        m_prSelect->setProperty("ProPrintMukiFlg", 0);
        m_prSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        // The ledger stays out of reach while the print dialog is up, and comes back with it.
        // Bound to the main window, so that it comes back even when this window goes first.
        if (main)
            connect(m_prSelect, &QObject::destroyed, main.data(), [main] {
                if (main) main->setEnabled(true);
            });
    }
    m_prSelect->show();
    if (main) {
        main->setEnabled(false);
        m_prSelect->setEnabled(true);
    }
}

}  // namespace homeledger
