// The cash book's openers of the entry aids: the automatic entries, the calculator settings,
// the column order, and the windows the settings hub hands over.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/entryaids/frmBikouSet.h"
#include "homeledger/entryaids/frmJidou.h"

namespace homeledger {

namespace {
// The owner of the modeless windows opened from the cash book: the main window when there is
// one (it is disabled meanwhile), else the cash book's own window.
QWidget* ownerOf(QWidget* self)
{
    return MainForm() ? static_cast<QWidget*>(MainForm().data()) : self->window();
}

void showModal(const QString& form, QObject* setForm, QWidget* parent)
{
    QWidget* w = common::WindowRegistry::Create(form, parent);
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) {
        delete w;
        return;
    }
    QPointer<QDialog> guard(dialog);
    dialog->setProperty("SetForm", QVariant::fromValue<QObject*>(setForm));
    dialog->exec();
    delete guard.data();
}
}  // namespace

void frmSuitouG::SubJidouShow()
{
    if (SuitoHozon() == 1) return;
    auto* entries =
        qobject_cast<frmJidou*>(common::WindowRegistry::Create(frmJidou::kFormName, ownerOf(this)));
    if (!entries) return;
    connect(entries, &frmJidou::ULoadForm, this, [this](int changed) {
        // The window posted or removed rows of the shown year.
        if (changed == 1) SubSuitouRedraw();
        if (MainForm()) MainForm()->setEnabled(true);
    });
    entries->show();
    SubOwnerWait(entries);
}

void frmSuitouG::SubOwnerWait(QWidget* window)
{
    if (!MainForm()) return;
    MainForm()->setEnabled(false);
    // Disabling the main window disables the windows it owns; the one it waits for stays
    // usable.
    window->setEnabled(true);
}

void frmSuitouG::SubNumpadSetShow()
{
    if (SuitoHozon() == 1) return;
    showModal(QStringLiteral("frmNumpadSet"), this, this);
}

void frmSuitouG::SubListSetShow()
{
    if (SuitoHozon() == 1) return;
    // PosNotify rebuilds the grid from the stored layout; typed rows are settled first.
    showModal(QStringLiteral("frmListSet"), this, this);
}

void frmSuitouG::setJidouForm(QObject* form)
{
    if (m_jidouForm) disconnect(m_jidouForm, nullptr, this, nullptr);
    m_jidouForm = form;
    if (auto* entries = qobject_cast<frmJidou*>(form)) {
        connect(entries, &frmJidou::ULoadForm, this, [this](int changed) {
            if (changed == 1) SubSuitouRedraw();
        });
    }
}

void frmSuitouG::setBikouSetForm(QObject* form)
{
    if (m_bikouSetForm) disconnect(m_bikouSetForm, nullptr, this, nullptr);
    m_bikouSetForm = form;
    if (auto* editor = qobject_cast<frmBikouSet*>(form)) {
        // Every stored change reaches the lists the grid and the card dialog offer at once.
        connect(editor, &frmBikouSet::BikouEdit, this, [this] { loadEntryLists(); });
    }
}

}  // namespace homeledger
