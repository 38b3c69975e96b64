#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// Placing a window by its top and left only, in twips, from a section of an INI file: the card
// windows and the organizer's frame keep their place this way (their size is their own).
namespace common::cards::basFixed {

// Reads "Top" and "Left" of the section (defaults when missing); a top beyond the screen's
// height or a left beyond its width is replaced by its default. Errors are ignored.
void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile);
// Brings a minimised or maximised window back to normal, then writes its "Top" and "Left".
void SubSaveFormTopLeft(QWidget* form, const QString& section, const QString& iniFile);

}  // namespace common::cards::basFixed
