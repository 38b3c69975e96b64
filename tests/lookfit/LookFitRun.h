#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/uiprobe/LookAndFit.h"

class QWidget;

// The look-and-fit check over every window one program registers: each registered form name is
// opened as the program's windows open each other (through the window registry, with the main
// window as parent unless a window needs another opener), shown offscreen at its default size
// and grown, its PNGs saved in the build folder's "look-and-fit/", and what a person would see
// wrong reported per window.
namespace lookfit {

struct ProgramRun
{
    QString program;
    QWidget* mainWindow = nullptr;  // the parent windows get; may be null
    // Windows that need more than Create(name, main): how they are opened (null: not opened).
    // A name no window is registered under is checked too: the main window a program's start
    // opens itself.
    QHash<QString, std::function<QWidget*()>> openers;
    // Windows an opener hands over that the program itself owns (opened at its start): the
    // check hides them again instead of deleting them.
    QList<QWidget*> kept;
    // What puts a window back as it was after its check, by window name (a view opened inside
    // the main window is closed again).
    QHash<QString, std::function<void()>> closers;
    // Pictures from the fixture that windows show, by window name.
    QHash<QString, QList<platform::uiprobe::PictureSpot>> pictures;
};

struct ProgramReport
{
    QList<platform::uiprobe::FitResult> results;
    QStringList notOpened;      // registered names that opened no window
    QStringList closedDialogs;  // dialogs that a window opened on its own while shown
    int faults() const;
    // One line a fault, then the totals by kind: what the test prints.
    QString text(const QString& program) const;
};

// The folder the PNGs go to (made when missing) and the exemption table beside the check.
QString pngFolder();
const QList<platform::uiprobe::FitExemption>& exemptions();

ProgramReport runProgram(const ProgramRun& run);

}  // namespace lookfit
