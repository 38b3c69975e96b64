#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "common/cards/CardWindows.h"
#include "common/ui/CtrForms.h"

// The windows of an application that uses the card services: its two window collections and
// the main, list and card window in view. Kept beside the card state (CardsState.h), reset by
// tests with resetCardForms().
namespace common::cards {

struct CardForms
{
    CtrForms Forms;    // the list window and the card windows
    CtrForms Dialogs;  // dialogs and sub-windows (memo, print, password, picture, advice…)
    QPointer<QWidget> MainForm;
    QPointer<QWidget> ListForm;
    QPointer<QWidget> CardForm;  // the card window in view
    // Opens an address with the desktop; tests put a recorder here.
    std::function<bool(const QUrl&)> OpenUrl;
    // Asks for a file to open (save false) or to save under; "" when cancelled. selectedFilter
    // comes in as the filter to start with and goes out as the one chosen. Qt's file dialog
    // unless a test puts its hand here.
    std::function<QString(QWidget* parent, bool save, const QString& filter,
                          QString& selectedFilter)>
        ChooseFile;
    // Asks which of the scanners to use; "" when cancelled.
    std::function<QString(QWidget* parent, const QStringList& devices)> ChooseSource;
    // The scanner chosen last ("" = the first one found).
    QString ScanSource;
};

CardForms& cardForms();
void resetCardForms();
// The list window, when one is set and takes part in the card services.
CardListWindow* listWindow();

}  // namespace common::cards
