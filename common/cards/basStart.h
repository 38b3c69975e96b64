#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace common::cards {
class LeadImage;
}

// The start routine's shared steps, which every application of the card services runs before
// its own dispatcher: the folders and their names, the help file and the list names.
namespace common::cards::basStart {

// Splits at every comma, pieces in order, not trimmed, no quoting; a trailing empty piece (a
// text ending in a comma, or the empty text) is not counted.
void SubSplitComma(const QString& text, QStringList& fields, int16_t& count);
// The plain sub-folders of a folder (ending with "/"), hidden ones included; the count.
int16_t FncFolderList(const QString& folder, QStringList& names);
// The help file: the install folder followed by helpName ("organizer.hlp").
void SubSetAppInfo(const QString& helpName);
// The 22 list names of the list settings' sections.
void SubSetListName();
// Steps of the start before the dispatcher: the install folder, the help file, the data root,
// the organizer and common folder names of "DirName.ini" (defaults "orb" and "com", trimmed,
// a "/" added), the three folders created when missing (failures let the start go on) and the
// list names.
void SubStartPaths(const QString& helpName);
// Help with the desktop's viewer: the application's HTML help "help/<name>.html" of the install
// folder (<name> is its help file's name) when it is shipped, else the suite's help pages; a
// message names what is missing when neither is there.
void SubShowHelp(QWidget* form);
// Shows the control's whole picture in the rectangle (0, 0, width, height) in pixels.
void SubLeadFitRect(LeadImage* control, int width, int height);

}  // namespace common::cards::basStart
