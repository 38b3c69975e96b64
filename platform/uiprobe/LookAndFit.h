#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

class QWidget;

// How a window looks to a person, measured offscreen: whether its texts show whole, whether
// its controls lie clear of each other inside what their parents show, whether its main views
// grow with it, and whether the pictures it shows are the pictures Qt loads. Tests that drive
// windows by their controls' texts pass while a person may see "…" or two controls on top of
// each other; this check looks at what is drawn.
//
// A window is checked at its own default size and once grown (by at least 200×150 px and 40 %),
// and a PNG of each is saved where the caller asks. Every fault names the control by its path of
// object names below the window ("fraFlags/chkSearch1"; an unnamed widget by its class and
// place among its siblings, "QLabel#2"), so an exemption can name it.
namespace platform::uiprobe {

enum class FitKind {
    CutText,    // a text drawn shortened or clipped: label, button, check or option box, tab,
                // header section, grid cell
    Overlap,    // two visible sibling controls on top of each other
    Outside,    // a visible control outside its parent's visible area
    FixedView,  // a main view (grid, list, calendar, graph) that does not grow with the window
    Picture,    // a picture that differs from the same file loaded and scaled by Qt
    Wording,    // an English standard text, or a title empty or naming a program file
    Modal,      // a modal window that does not stand over a visible owner
    NotOpened,  // a registered window the check could not open
    StandIn,    // a picture listed as standing in for the real one
    Closed,     // a window that closed itself (was thrown away) while it was checked
    NoCaption,  // an option box, check box or push button with neither a caption nor an icon
    LineBreak,  // a line of a Japanese text that begins with a closing mark or ends with an
                // opening one, as the text is broken into lines
};

QString fitKindName(FitKind kind);
// The kind of its name ("CutText" …); false when the name is unknown.
bool fitKindFromName(const QString& name, FitKind* kind);

struct FitFault
{
    FitKind kind;
    QString control;  // path below the window
    QString detail;   // what was measured, for a person
    QString size;     // "default" or "large"
    // The text or cell the fault is about, as an exemption names it: the text cut (with its
    // grid cell's whole text, "3,4 クリスマス・イブ"), the other control of an overlap, the
    // line broken badly; empty where the fault is the control's as a whole.
    QString text;
};

// A place of a window where a known picture file is shown, for the picture comparison.
struct PictureSpot
{
    QString control;  // path below the window, or the end of the path of a visible control
    QString file;
};

// A control that shows a picture the window draws itself (a graph): its drawing code, run again
// at the control's size so the texts it paints are measured.
struct PaintHook
{
    QString control;  // path below the window, or the end of the path of a control
    std::function<void(QPainter&, const QSize&)> draw;
};

// One intended overlap or shortening: the window, the control path (wildcards * and ?; the
// window itself is "(window)"), the kind, the text or cell it covers (wildcards; "*" covers
// whatever the fault is about, for a backdrop every control stands on) and why it is meant so.
// A fault matching an entry is not reported; another text cut in the same control is.
struct FitExemption
{
    QString program;
    QString window;
    QString control;
    FitKind kind;
    QString covers;
    QString reason;
};

// Reads the exemption table: one entry a line, tab-separated "program window control kind
// covers reason", '#' starts a comment line. Lines that do not parse are returned in errors (with
// their number), and an entry without a reason or without what it covers is an error too.
QList<FitExemption> readFitExemptions(const QString& path, QStringList* errors);

struct FitResult
{
    QString window;
    QSize defaultSize;
    QSize largeSize;
    QList<FitFault> faults;  // after the exemptions
    int exempted = 0;
    // The window was thrown away while it was checked (it closed itself, or its owner closed
    // it): the check stopped there, and faults holds a Closed fault naming it.
    bool closed = false;
};

struct FitOptions
{
    QString program;
    QString pngFolder;  // empty: no pictures saved
    QList<PictureSpot> pictures;
    QList<PaintHook> paintHooks;
    const QList<FitExemption>* exemptions = nullptr;
    // The smallest screen the window must fit at its default size (empty: not looked at).
    QSize screen = QSize(800, 600);
    // Texts the window's data puts in it that must be painted whole (a holiday's name in a
    // calendar, a name in a list).
    QStringList wholeTexts;
    // The window is a view the program shows inside its main window (no title of its own, no
    // place on the screen of its own).
    bool embedded = false;
    // The program's main window: a modal window opened while it shows must stand over it.
    QWidget* main = nullptr;
    // The buttons that switch a graph between its modes (its option boxes: weight, blood
    // pressure …; bars or a pie), by path or the end of a path: each is clicked in turn, the
    // window looked at in each mode, and the mode shown first clicked again.
    QStringList modes;
};

// Shows window (offscreen), checks it at its default size and grown, saves
// "<pngFolder>/<program>-<name>-default.png" and "…-large.png", and hides it again. The window
// stays alive; the caller deletes it. A window thrown away while it is checked (events are
// processed between the steps) ends the check with a Closed fault and result.closed set.
FitResult checkWindow(QWidget* window, const QString& name, const FitOptions& options);

// The faults of a window a program shows now, at its size and place as they are, by the rules
// checkWindow applies at the default size (every page, the place on options.screen, the whole
// texts, sideways scroll bars), after the exemptions; each fault's size reads "shown". The
// window is neither resized nor hidden, and no picture is saved.
FitResult checkShownWindow(QWidget* window, const QString& name, const FitOptions& options);

// The faults of a shown window at its current size, without the growth check. Every page of
// each tab control and stack of pages is shown in turn and looked at, then the first put back.
// Each of modes (FitOptions::modes) is then clicked and the window looked at again. A window
// thrown away while its pages are turned or its modes switched gives the faults found so far.
QList<FitFault> inspectWindow(QWidget* window, const QList<PictureSpot>& pictures = {},
                              bool titled = true, const QList<PaintHook>& hooks = {},
                              const QStringList& modes = {});

// Whether fault of window of program matches an entry of table.
bool matches(const FitFault& fault, const QString& program, const QString& window,
             const QList<FitExemption>& table);

// The path of a control below its window, as faults and exemptions name it.
QString controlPath(const QWidget* control);

// The widget of window at a path (null when none).
QWidget* findByPath(QWidget* window, const QString& path);

// Whether the Japanese fonts the suite maps its fonts to are installed, so metrics are real;
// otherwise why not.
bool japaneseFontsPresent(QString* why);

}  // namespace platform::uiprobe
