#include "homeledger/app/KakeiCalledWindow.h"

#include <QDialog>
#include <QPointer>

#include "common/ui/WindowRegistry.h"

namespace homeledger {

bool FncOpenCalledWindow(const QString& formName, int16_t kakeiCd, QWidget* caller)
{
    KakeiCalledWindow* window = common::WindowRegistry::CreateAs<KakeiCalledWindow>(formName);
    if (!window) return false;
    if (!window->SubCallStart(kakeiCd, caller)) delete window;
    return true;
}

bool FncShowModalWindow(const QString& formName, QWidget* caller)
{
    QWidget* window = common::WindowRegistry::Create(formName, caller);
    auto* dialog = qobject_cast<QDialog*>(window);
    auto* modal = dynamic_cast<KakeiModalWindow*>(window);
    if (!dialog || !modal) {
        delete window;
        return false;
    }
    // A dialog that deletes itself on close must not be deleted twice.
    QPointer<QDialog> guard(dialog);
    modal->SetForm(caller);
    dialog->exec();
    delete guard.data();
    return true;
}

}  // namespace homeledger
