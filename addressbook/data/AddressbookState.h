#pragma once

#include <QStringList>
#include <memory>

#include "addressbook/data/recstore.h"

// All module state of the address book in one object, with one reset for tests.
namespace addressbook {

struct AddressbookState
{
    recstore_c store;
    // Settings of section "DIZUDI" of the shared profile.
    int confirmDelete = 1;
    int confirmOverwrite = 1;
    int loadBook = 0;
    QString phoneFile;
    QString masterFile;
    int labelX = 0;
    int labelY = 0;
    QString printFont;
    int printFontSize = 0;
    // The weight and italic of the last print font chosen (not kept in the profile).
    int printFontWeight = 400;
    bool printFontItalic = false;
    // The notice after a new book was turned off for this run.
    bool newBookNoticeOff = false;
    int orbwideAddress = 0;
    // Default honorific the CSV writer puts for "(既定値)".
    QString defaultHonorific = QStringLiteral("様");
    // The open book came from the suite's hand-over file.
    bool handOverMode = false;
    // The hand-over file the open book came from, and the two paths of its first line, so
    // that the book's changes are written back where the suite reads them.
    QString handOverFile;
    QString handOverPaths[2];
    // In hand-over mode the family chose to drop the changes and end.
    bool discardOnQuit = false;
    // The recent-file list, newest first (at most four).
    QStringList recentFiles;
    bool debugMode = false;
    bool fileGiven = false;
    bool closeRequested = false;
};

AddressbookState& abk();
void resetAddressbook();

}  // namespace addressbook
