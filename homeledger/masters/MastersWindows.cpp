#include "homeledger/masters/MastersWindows.h"

#include "common/db/basOrb.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/frmKinkobanList.h"
#include "homeledger/app/frmPassword.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/masters/frmKouzaHurikae.h"
#include "homeledger/masters/frmKouzaSet.h"
#include "homeledger/masters/frmSisanList.h"

namespace homeledger {

void SubRegisterMastersWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmHimoku"),
                             [](QWidget* parent) { return new frmHimoku(parent); });
    // The main window's sixth tab.
    WindowRegistry::Register(QStringLiteral("frmSisanList"),
                             [](QWidget* parent) { return new frmSisanList(parent); });
    WindowRegistry::Register(QStringLiteral("frmKouzaHurikae"),
                             [](QWidget* parent) { return new frmKouzaHurikae(parent); });
    WindowRegistry::Register(QStringLiteral("frmKouzaSet"),
                             [](QWidget* parent) { return new frmKouzaSet(parent); });
    if (!WindowRegistry::IsRegistered(QStringLiteral("frmKinkobanList"))) {
        WindowRegistry::Register(QStringLiteral("frmKinkobanList"),
                                 [](QWidget* parent) { return new frmKinkobanList(parent); });
    }
    // The safe keeper's password is asked by the password dialog of the program (a window
    // registered as "frmPassword" when there is one, else the ledger's own), which checks the
    // typed text against the stored hash (or plain text of older data) and never shows it.
    common::basOrb::SubSetPasswordDialog(
        [](const QString& promptName, const QString& stored, QString& typed) {
            QWidget* w = WindowRegistry::Create(QStringLiteral("frmPassword"));
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog) {
                delete w;
                frmPassword own;
                own.ProKakeiNm(promptName);
                own.ProKakeiPass(stored);
                const int result = own.exec() == QDialog::Accepted ? 0 : 1;
                // The box's files open with a key derived from what was typed.
                if (result == 0) typed = own.acceptedText();
                return result;
            }
            dialog->setProperty("ProKakeiNm", promptName);
            dialog->setProperty("ProKakeiPass", stored);
            const int result = dialog->exec() == QDialog::Accepted ? 0 : 1;
            if (auto* ledger = qobject_cast<frmPassword*>(dialog); ledger && result == 0)
                typed = ledger->acceptedText();
            delete dialog;
            return result;
        });
}

}  // namespace homeledger
