#pragma once

#include <QImage>
#include <QString>

// The two pictures of the salary windows, drawn by our own code: "KAKEWIZARD.bmp" beside the
// wizard's pages and "KAKEWIZARD_2.bmp" on the definitions list and the settings window.
namespace homeledger::salary {

// second false: the wizard picture; true: the list and settings picture.
QImage FncDrawWizardPicture(bool second);
// Writes both pictures into the folder (created when missing); false when one is not written.
bool SubWriteWizardPictures(const QString& folder);

}  // namespace homeledger::salary
