#pragma once

#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>

class QPainter;

#include "platform/uiprobe/LookAndFit.h"

class QWidget;

// The checks of what a window paints itself and of what it says, beside the measuring of
// controls in LookAndFit.cpp.
namespace platform::uiprobe::rules {

// Whether a control paints its content itself (a class of the suite, not of Qt), or is a list
// or grid whose cells its window may draw: what it paints is measured, not what it was told.
bool paintsItself(const QWidget* w);

// The texts control paints cut by its own room or shortened with "…"; and, for the controls
// directly under it, their texts crossed by a line it paints (a separator drawn under a caption).
void checkPainted(QList<FitFault>& out, QWidget* control);

// The texts a window's own drawing code paints for control (a graph drawn into a picture the
// control then shows), drawn once more at the control's size into the recording device: each
// text cut by the picture's edge or its clip, painted over another or crossed by a line it paints
// (a leader or underline of another label). The paint hook of a graph that no paint event
// shows.
void checkDrawing(QList<FitFault>& out, QWidget* control,
                  const std::function<void(QPainter&, const QSize&)>& draw);

// The pictures the window's own code draws and keeps its drawing of (platform/probehook's
// PictureDrawing.h), drawn once more where each shows: each text cut by the picture's edge,
// painted over another or crossed by a line the picture paints.
void checkPictureDrawings(QList<FitFault>& out, QWidget* window);

// The current text of a drop-down list wider than its field.
void checkCombo(QList<FitFault>& out, QWidget* combo);

// An English standard text (Yes, OK, Cancel, Look in, File name, Print …) on a visible control,
// and a window title that is empty (the window system then shows the program file's name) or
// names a program file (titled: the window is one of its own, not a view shown inside another).
void checkWording(QList<FitFault>& out, QWidget* window, bool titled);

// A modal window that does not stand over its visible owner (or has none while the program's
// main window is shown), and a window, modal or not, larger than the screen or lying outside
// the screen's work area.
void checkPlacement(QList<FitFault>& out, QWidget* window, const QSize& screen, QWidget* main);

// A list or grid that needs a sideways scroll bar at the window's default size while its
// columns are at most a quarter wider than its room: they were meant to show whole, and a person
// must scroll to read a row.
void checkSideways(QList<FitFault>& out, QWidget* window);

// A framed button whose right or bottom edge lies on the window's own edge: on a desktop its
// border meets the window frame there, and the button looks cut.
void checkEdges(QList<FitFault>& out, QWidget* window);

// An option box, check box or push button that shows neither a caption nor an icon: a person
// cannot tell what it does. A button of the suite that paints itself counts by what it paints.
void checkCaptions(QList<FitFault>& out, QWidget* window);

// A label's Japanese text as it is broken into lines (at its line breaks, and at the label's
// width where it wraps): a line that begins with a closing mark (。、」』）・ …) or ends with an
// opening one (「（ …). A line break the text gives itself may start a line with "・": that is a
// list's bullet.
void checkLineBreaks(QList<FitFault>& out, QWidget* window);

// Each text of texts must be painted whole somewhere in the window.
void checkWholeTexts(QList<FitFault>& out, QWidget* window, const QStringList& texts);

}  // namespace platform::uiprobe::rules
