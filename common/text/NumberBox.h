#pragma once

#include <QString>

#include "platform/text/NumberRead.h"

class QLineEdit;
class QObject;
class QWidget;

// The suite's boxes that hold a number. Every such box reads through platform::text::readNumber,
// whatever the input came by: what the user types, what the input method commits and what is
// pasted or dropped has its digits, signs and separators made ASCII as the box holds them (a
// whole amount drops its thousands separators, a decimal box takes a comma as its point), and
// an input that can no longer become a number (a blank inside it, an exponent, a second line,
// any other character) is told at once with a message naming the box. What was put in stays in
// the box as it came, for the family to correct: a dropped key would let the keys after it make
// another figure. Until then the box reads as no number (FncReadBox refuses it, naming the box;
// the edit's input is not acceptable, so it sends no editingFinished). Texts the program sets
// are left as they are and read the same way.
namespace common::numberbox {

using platform::text::NumberKind;

// Makes the line edit a number box named `name` in its messages ("基準額", "予算"). A validator
// the edit had before (a byte limit among them) still has its say after the conversion; a
// second call replaces the name and the kind. The edit's length limit (its maximum length when
// this is called) holds for the converted text, and an input that would pass it is refused
// whole, never cut: put in at once, it is told with the box's places (FncTooLongMessage). Limit
// the box (setMaxLength, basApi::SubLimitNumber) before.
void SubNumberBox(QLineEdit* edit, const QString& name, NumberKind kind);

// Sets the places a number box takes, as setMaxLength would (a year of an era takes 2, of the
// Western calendar 4), for the converted text: a paste or a commit is never cut before it is
// converted. A text already longer is cut as setMaxLength cuts it. A plain line edit takes it as
// its maximum length.
void SubNumberBoxLength(QLineEdit* edit, int maxChars);
// The places a number box takes (a plain line edit's maximum length).
int FncNumberBoxLength(const QLineEdit* edit);

// A grid's cell editor as a number box: SubNumberEditor when the edit starts (a line editor
// becomes a number box named `name`; any other editor is left), FncEditorRefused when the edit
// would end: a text that is no number is told naming the box and true is returned, for the grid
// to keep the editor open (a lone minus is left to the window, which empties it, unless the box
// takes no minus: SubNumberBoxNoMinus).
void SubNumberEditor(QWidget* editor, const QString& name, NumberKind kind);
bool FncEditorRefused(QWidget* editor);

// Makes a number box one whose figure cannot be below zero (an amount, a count): a minus put in
// is told at once naming the box (FncBelowZeroMessage) and kept for correcting, and reading the
// box refuses it, never taking the figure without its sign. The one way every such box of the
// suite refuses a minus, on a card and in a grid's cell editor alike: a minus dropped as a key
// would leave the family without a word on what became of what they typed.
void SubNumberBoxNoMinus(QLineEdit* edit);

// Sets a number box's reader aside (inUse false) or puts it back, for a box that holds a number
// on one card and a text on another: set aside, the box is a plain text box (FncIsNumberBox is
// false, nothing is converted or refused, and its owner limits it as a text); put back, it reads
// as before, with its name, kind and places, and a validator put on it meanwhile goes.
void SubNumberBoxInUse(QLineEdit* edit, bool inUse);

// Names a number box anew in its messages (a box whose caption changes with the card shown).
void SubNumberBoxName(QLineEdit* edit, const QString& name);

// The name a number box's messages give it (SubNumberBox, SubNumberBoxName).
QString FncNumberBoxName(const QObject* widget);

// Whether the widget is a number box made by SubNumberBox, and the kind it holds.
bool FncIsNumberBox(const QObject* widget);
NumberKind FncNumberBoxKind(const QObject* widget);

// The message for a text in the box that is no number.
QString FncNotANumberMessage(const QString& name);
// The message for a minus in a box that takes no figure below zero.
QString FncBelowZeroMessage(const QString& name);
// The message for a figure put in at once (a paste, a commit) longer than the box's places; the
// box keeps what it held.
QString FncTooLongMessage(const QString& name, int places);

enum class Read {
    Number,   // value holds it
    Empty,    // nothing typed
    Refused,  // no number: the message naming the box was shown
};
// Reads a number box (or any line edit, as a whole amount named by its object name). A text
// that is no number shows FncNotANumberMessage with the dialog title given and is Refused;
// value is left as it was unless a number was read.
Read FncReadBox(const QLineEdit* edit, double& value, const QString& title = QString());

// Whether the number boxes below `window` (SubNumberBox's) hold numbers or nothing. The first
// that holds text that is no number is told as FncReadBox tells it and takes the focus; false
// then. For a window's OK or save before it takes its figures, so that a box the family has not
// corrected yet is never taken as 0 or as part of what it shows.
bool FncCheckNumberBoxes(const QWidget* window, const QString& title = QString());

// The figure a number box holds, read as FncReadBox reads it but telling nothing: 0 when it is
// empty or holds no number. For a box already checked, and for figures shown as typed.
double FncBoxNumber(const QLineEdit* edit);

}  // namespace common::numberbox
