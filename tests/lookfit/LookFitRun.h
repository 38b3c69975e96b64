#pragma once

#include <QHash>
#include <QList>
#include <QSize>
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
    // Graphs a window draws into pictures, by window name: their drawing code, measured again.
    QHash<QString, QList<platform::uiprobe::PaintHook>> paintHooks;
    // The buttons that switch a window's graph between its modes, by window name: the check
    // looks at the window in every mode.
    QHash<QString, QStringList> modes;
    // Texts of the family's data each window must show whole, by window name.
    QHash<QString, QStringList> wholeTexts;
    // Registered names that are no window of their own (a view opened inside another and checked
    // there), with the reason; every other name that opens nothing is a fault.
    QHash<QString, QString> notWindows;
    // Views another program shows inside its own window (the panel's parts): checked with no
    // title or place on the screen of their own, as the ones a program shows in its main window.
    QStringList shownInside;
    // The smallest screen the program's windows must fit.
    QSize screen = QSize(800, 600);
    // Lists a program's template builder writes of the pictures it drew as stand-ins (one file
    // name a line); each picture listed is a fault.
    QStringList standInLists;
};

struct ProgramReport
{
    QList<platform::uiprobe::FitResult> results;
    QStringList notOpened;      // registered names that opened no window: each is a fault
    QStringList closedDialogs;  // dialogs that a window opened on its own while shown
    // Faults found that the table of faults still to mend names: printed, not counted. An entry
    // of that table for a window checked here that no fault matches any more is a fault (the
    // window was mended: the entry goes).
    QStringList known;
    QStringList mended;
    QStringList standIns;  // pictures listed as stand-ins: each is a fault
    int faults() const;
    // One line a fault, then the totals by kind: what the test prints.
    QString text(const QString& program) const;
};

// What a person sees of a shown window, one line a control in the order the window made them:
// where it stands and how large it is, its text and how wide that text is in its font, and of a
// table its column widths, row heights and cell texts. The same window looks the same in two
// runs when their lines are the same.
QStringList layoutOf(const QWidget* window);

// The folder the PNGs go to (made when missing) and the exemption table beside the check.
QString pngFolder();
const QList<platform::uiprobe::FitExemption>& exemptions();
// The faults found and not mended yet, in the same form, with what is to be mended.
const QList<platform::uiprobe::FitExemption>& knownFaults();

// A window that closes itself while it is checked is opened again by its opener and checked
// once more; closing a second time is its Closed fault. What an opener opens, a modal window
// included, is the window checked, never a dialog the guard closes.
ProgramReport runProgram(const ProgramRun& run);

// The check's lines over window of program as it is shown now (under name in the tables), as
// the check prints them: one line a fault, then the totals.
QString shownReport(QWidget* window, const QString& program, const QString& name,
                    const QList<platform::uiprobe::PaintHook>& hooks = {});

}  // namespace lookfit
