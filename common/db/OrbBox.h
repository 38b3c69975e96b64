#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The safe keeper's box of the organizer (ziv): which database files it holds and the key
// that protects them while the box has a password. That key is derived from the password
// the user types, with a salt of its own (taken from the stored password hash and set apart
// from the hash's), so the stored hash never serves as the key; the key is never stored.
// It is given to the engine (platform::jet::ownkey) for this process only.
namespace common::OrbBox {

// "Yokin.mdb", "Card.mdb", "Kabuken.mdb", "Hoken.mdb", "Kenho.mdb", "Nenkin.mdb",
// "Buppin.mdb" and the box's four added lists "TuikaKN1.mdb" … "TuikaKN4.mdb".
QStringList FncBoxFileNames();
// True for a file name of the box (letter case ignored).
bool FncIsBoxFile(const QString& fileName);

// Tells the engine which files the box key protects: the box's files in the organizer's data
// folder, in its stage folders (".stage-*") and in its backup folder (data root + "backup/"
// + the organizer's sub-folder). orbFolder ends in "/".
void SubSetBoxRule(const QString& orbFolder);
// Whether a path is one of the box's files there (see SubSetBoxRule).
bool FncInBox(const QString& orbFolder, const QString& path);
// The same with the folder asked for at each check (an application whose folder is set later).
void SubSetBoxRuleBy(std::function<QString()> orbFolder);

// The key text for the engine derived from a typed password and the stored password hash;
// empty when the stored text is no hash (no password, or older data not yet hashed), which
// leaves the box on the suite's key.
QByteArray FncDeriveKey(const QString& typed, const QString& stored);
// The user passed the box's password: its key is given to the engine (nothing when the
// stored text is no hash).
void SubUnlock(const QString& typed, const QString& stored);
// The engine forgets the key.
void SubLock();

}  // namespace common::OrbBox
