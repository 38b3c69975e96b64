/*
 * Opens windows by form name through the window registry and checks that the result has the type
 * the opener needs. FncOpenCalledWindow starts a window and leaves it to run on its own; the two
 * modal openers block in exec() and delete the dialog afterwards.
 */
#include "homeledger/app/KakeiCalledWindow.h"

#include <QDialog>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "common/ui/WindowRegistry.h"

namespace homeledger {

bool FncOpenCalledWindow(const QString& formName, int16_t kakeiCd, QWidget* caller)
{
    KakeiCalledWindow* window = common::WindowRegistry::CreateAs<KakeiCalledWindow>(formName);
    if (!window) return false;
    // A refused start still returns true, because the form name was found; only the surplus window
    // goes.
    if (!window->SubCallStart(kakeiCd, caller)) delete window;
    return true;
}

bool FncShowModalWindow(const QString& formName, QWidget* caller)
{
    QWidget* window = common::WindowRegistry::Create(formName, caller);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) {
        // Reached with null, where delete does nothing, or with a window that is no QDialog.
        delete window;
        return false;
    }
    // Dialogs that report back to the caller take it first; the others only need their parent.
    if (auto* modal = dynamic_cast<KakeiModalWindow*>(window)) modal->SetForm(caller);
    // A dialog that deletes itself on close must not be deleted twice.
    QPointer<QDialog> guard(dialog);
    dialog->exec();
    delete guard.data();
    return true;
}

bool FncShowKouzaHurikae(QWidget* caller, const std::function<void(QDialog*)>& setMode)
{
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKouzaHurikae"), caller);
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) {
        delete w;
        return false;
    }
    setMode(dialog);
    QMetaObject::invokeMethod(dialog, "SetForm", Q_ARG(QObject*, caller));
    // Signal and slot are matched by their text at run time, so the dialog and the caller must
    // declare exactly these parameter types. The connection must exist before exec(), which
    // returns only once the dialog has closed.
    QObject::connect(dialog, SIGNAL(Kouza2Notify(QString, QString, int, int)), caller,
                     SLOT(Kouza2Notify(QString, QString, int, int)));
    const QPointer<QDialog> guard(dialog);
    dialog->exec();
    delete guard.data();
    return true;
}

}  // namespace homeledger
