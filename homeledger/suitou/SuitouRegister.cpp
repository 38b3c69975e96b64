/*
 * Opens the master editors for a name typed into a book. Each function has the window registry
 * create a form by name, sets its properties and widgets by their names, then blocks in exec until
 * the editor closes. The item, account and packaging functions report only that an editor was
 * opened, not that anything was registered; the unit function reads the unit list again and looks
 * for the name.
 */
#include "homeledger/suitou/SuitouRegister.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/basSuitouInput.h"

namespace homeledger::suitou {

namespace {
// A window that is not a QDialog is deleted here, so the caller gets a dialog or null and has
// nothing else to free. Deleting null does nothing.
QDialog* dialogOf(const QString& form, QWidget* parent)
{
    QWidget* window = common::WindowRegistry::Create(form, parent);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) delete window;
    return dialog;
}
}  // namespace

bool FncItemRegister(QWidget* parent, const QString& name)
{
    QDialog* dialog = dialogOf(QStringLiteral("frmHimoku"), parent);
    if (!dialog) return false;
    dialog->setProperty("ProPrintModal", 1);
    dialog->setProperty("hensyu", 1);
    QMetaObject::invokeMethod(dialog, "SubHimokuDirectAdd", Q_ARG(QString, name));
    dialog->exec();
    return true;
}

bool FncKouzaRegister(QWidget* parent, const QString& name, int asset, int editType)
{
    QDialog* dialog = dialogOf(QStringLiteral("frmKouzaSet"), parent);
    if (!dialog) return false;
    dialog->setProperty("ProPrintModal", 1);
    dialog->setProperty("hensyu", 1);
    dialog->setProperty("ProEditText", name);
    // The flag is passed as text: "1" when asset is 1, "0" for every other value.
    dialog->setProperty("ProKouzaFlag", QString::number(asset == 1 ? 1 : 0));
    dialog->setProperty("ProEditType", editType);
    dialog->exec();
    return true;
}

bool FncPackRegister(QWidget* book, const QString& name, QObject* second)
{
    QDialog* dialog = dialogOf(QStringLiteral("frmPackSet"), book);
    if (!dialog) return false;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setProperty("hensyu", 1);
    dialog->setProperty("SetForm", QVariant::fromValue<QObject*>(book));
    if (second) dialog->setProperty("SetForm2", QVariant::fromValue<QObject*>(second));
    // The editor empties its name box as it is shown, so the typed name goes in afterwards;
    // the mode button stays off so that it cannot leave edit mode.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1")))
        box->setText(name.trimmed());
    if (auto* mode = dialog->findChild<QPushButton*>(QStringLiteral("btn1")))
        mode->setEnabled(false);
    // Waits on the dialog that is already shown. It deletes itself on closing, so it must not be
    // touched after this line.
    dialog->exec();
    return true;
}

QString FncTaniRegister(QWidget* parent, const QString& text)
{
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), parent);
    auto* dlg = qobject_cast<QDialog*>(w);
    if (!dlg) {
        delete w;
        return {};
    }
    dlg->setProperty("hensyu", 1);
    if (auto* box = dlg->findChild<QLineEdit*>(QStringLiteral("Text1"))) box->setText(text);
    if (auto* mode = dlg->findChild<QPushButton*>(QStringLiteral("btn1"))) mode->setEnabled(false);
    // The dialog can be destroyed while exec runs its event loop, for instance along with its
    // parent. The guard is then null and the delete below does nothing.
    const QPointer<QDialog> guard(dlg);
    dlg->exec();
    delete guard.data();
    // The typed text is trimmed and cut to the stored length before the comparison. A unit the
    // user stored under a different name therefore gives an empty result.
    const QString name = common::basMoji::FncCutByte(text.trimmed(), 10);
    basSuitouInput::SubLoadTaniList();
    for (const ListItemRec& e : kakei().TaniList)
        if (e.Name == name) return name;
    return {};
}

}  // namespace homeledger::suitou
