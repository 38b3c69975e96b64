#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The sound played after a card was read: "res/Felica.wav" of the install folder, or, where
// the install has none, the same sound made here and kept in the user's cache folder.
namespace homeledger::FelicaSound {

// The sound: a short rising three-note signal, 16-bit mono PCM in a RIFF/WAVE file.
QByteArray FncWaveData();

// The file that is played ("" when none can be had).
QString FncSoundFile();

// Plays it without waiting, through the desktop's sound player; errors are ignored.
void SubPlaySound();

// Tests put a player of their own here (nothing is played through the desktop then).
void SubSetPlayer(std::function<void(const QString& file)> player);

}  // namespace homeledger::FelicaSound
