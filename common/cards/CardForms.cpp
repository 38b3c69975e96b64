/*
 * Holds the one CardForms object of the program and gives its three replaceable functions their Qt
 * defaults. Callers reach it through cardForms, which installs the defaults on first use, while
 * resetCardForms clears the collections and window pointers and installs them again.
 */
#include "common/cards/CardForms.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>

namespace common::cards {

namespace {
CardForms& holder()
{
    static CardForms forms;
    return forms;
}
void setDefaults(CardForms& forms)
{
    forms.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    forms.ChooseFile = [](QWidget* parent, bool save, const QString& filter, QString& selected) {
        return save ? QFileDialog::getSaveFileName(parent, QString(), QString(), filter, &selected)
                    : QFileDialog::getOpenFileName(parent, QString(), QString(), filter, &selected);
    };
    forms.ChooseSource = [](QWidget* parent, const QStringList& devices) {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(parent, QStringLiteral("TWAIN設定"), QString(),
                                                     devices, 0, false, &ok);
        // The dialog can return the preselected entry even when cancelled, so ok decides, not the
        // text.
        return ok ? chosen : QString();
    };
}
}  // namespace

CardForms& cardForms()
{
    CardForms& forms = holder();
    // OpenUrl alone marks whether the defaults are in place: with it empty, the next call replaces
    // ChooseFile and ChooseSource too.
    if (!forms.OpenUrl) setDefaults(forms);
    return forms;
}

void resetCardForms()
{
    CardForms& forms = holder();
    forms.Forms = CtrForms();
    forms.Dialogs = CtrForms();
    forms.MainForm = nullptr;
    forms.ListForm = nullptr;
    forms.CardForm = nullptr;
    forms.ScanSource.clear();
    setDefaults(forms);
}

// The cast goes sideways from QWidget to the interface; a window that is unset, destroyed or does
// not implement CardListWindow gives null.
CardListWindow* listWindow() { return dynamic_cast<CardListWindow*>(cardForms().ListForm.data()); }

}  // namespace common::cards
