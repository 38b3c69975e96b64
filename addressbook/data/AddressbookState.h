#pragma once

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
    int orbwideAddress = 0;
    // Default honorific the CSV writer puts for "(既定値)".
    QString defaultHonorific = QStringLiteral("様");
    bool debugMode = false;
    bool fileGiven = false;
    bool closeRequested = false;
};

AddressbookState& abk();
void resetAddressbook();

}  // namespace addressbook
