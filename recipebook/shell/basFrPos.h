#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The recipe book's settings file "Rkankyou.ini" (ryori().KankyouIni): where a dialog stands
// relative to the window that opened it, and integer settings. Sections are the owner's form
// name (its object name) or a named section; positions are whole twips. Nothing is cached.
namespace recipebook::basFrPos {

// The screen's size in twips that placing checks against; tests set one (0, 0: the primary
// screen's).
void SetScreenSizeTwips(int32_t width, int32_t height);

// Places the dialog at the owner's place plus the stored offset (prefix + "Top"/"Left" in the
// owner's section; the defaults when missing). A top below the screen falls back to the owner's
// top plus the default, then to the owner's top; a top still off the screen (or above it)
// becomes the default itself. Left likewise against the width. Never fails.
void SubLoadFormPos(QWidget* owner, QWidget* dialog, const QString& prefix, int32_t defaultTop,
                    int32_t defaultLeft);
// As SubLoadFormPos when the owner's section holds a place for prefix; without one (the first
// opening) the dialog stands beside `field` (its current cell for a grid): right of it, else
// left of it, else below it, inside the owner's screen and clear of the other small windows
// of the program that are shown.
void SubPlaceBeside(QWidget* owner, QWidget* dialog, const QString& prefix, const QWidget* field);
// Stores the dialog's offset from the owner: from the owner's own area to the dialog's, inside
// their frames (the frames the window manager draws are alike, and a frame is not always known).
void SubSaveFormPos(QWidget* owner, QWidget* dialog, const QString& prefix);

int16_t FncGetFormInt(QWidget* form, const QString& key, int16_t defaultValue);
void SubPutFormInt(QWidget* form, const QString& key, int16_t value);
int16_t FncGetEnvInt(const QString& section, const QString& key, int16_t defaultValue);
void SubPutEnvInt(const QString& section, const QString& key, int16_t value);

// A window's place in twips, on the screen (a page inside the frame is placed where it is
// seen).
int32_t FormTop(const QWidget* form);
int32_t FormLeft(const QWidget* form);
void MoveForm(QWidget* form, int32_t top, int32_t left);

}  // namespace recipebook::basFrPos
