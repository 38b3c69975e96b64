#pragma once

#include <QWidget>
#include <cstdint>

#include "common/cards/CardWindows.h"

// The contracts of the organizer's list window and card windows as the shell uses them. The
// windows themselves are other areas' work: they derive from these bases and are made by form
// name ("frmList", "frmSeiri", "frmKiroku", "frmKinko") through the window registry.
namespace organizer {

class ListWindowBase : public QWidget, public common::cards::CardListWindow
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The box tab to show: 0 belongings, 1 records, 2 safe keeper, -1 the box shown last.
    virtual void PROSlelctTab(int16_t tab) = 0;
    virtual void setVisibleMode(int16_t mode) = 0;
    // Refuses (cancel 1) while the modal-busy flag is 1; otherwise unloads the list window.
    virtual void FrmUnload(int16_t& cancel) = 0;
    // Starts the one-second timer after which the advice window comes (unless switched off).
    virtual void startAdviceTimer() = 0;

Q_SIGNALS:
    // The list window has unloaded.
    void ULoadForm();
};

class CardWindowBase : public QWidget, public common::cards::CardWindow
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the card tab of that index (a kind of the box).
    virtual void PROSelelct(int16_t tab) = 0;
    // Asks itself to close: nothing while the modal-busy flag is 1; stays when the save question
    // is cancelled; unloads otherwise (ULoadForm).
    virtual void SUBFrmUnLoad() = 0;

Q_SIGNALS:
    void ULoadForm();
};

}  // namespace organizer
