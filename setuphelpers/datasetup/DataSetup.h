#pragma once

#include <QString>

// The data root's set-up for the run command (scripts/prepare-data.sh), done through the data
// root's layer (platform::dataroot): whatever stands in a data root the household shares is
// outside input, so no link is followed, and nothing but a plain file is read or written there.
namespace setuphelpers::DataSetup {

// Lays out the data root: its folders (a folder the family already has is used whatever its
// letter case), the install's template tree ("Def/" of installShare, the install's
// share/lumora6) copied into the data root's "Def/", the recipe book's seven databases into
// "ryori/" and the family registry into "com/", each from the install's own tree and only where
// the family has no file of that name yet. False with the reason in why.
bool layOut(const QString& installShare, const QString& root, QString* why);

enum class Move {
    Moved,    // copied whole, every file checked, the old folder removed
    Nothing,  // the old folder holds no file: nothing to move
    Kept,     // the new folder already holds files: both are left as they are
    Failed,   // nothing removed; why says what stopped it
};
// Moves the data root from (a member's private one) into to (the household's, already made):
// every folder and file is copied, each copy is checked against its original (size and SHA-256),
// and only then is from removed. A link, FIFO, socket or device in from, or a program that still
// holds a file of from open, stops the move before anything is copied.
Move moveRoot(const QString& from, const QString& to, QString* why);

// Whether a folder (looked at through the layer) holds any file, at any depth.
bool holdsFiles(const QString& folder);

// Records the install folder (ending "/") and the data root in the account's registry store:
// the ones this run prepared, whatever the store named before.
bool record(const QString& installShare, const QString& root);

}  // namespace setuphelpers::DataSetup
