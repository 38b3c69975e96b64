#pragma once

#include <QString>
#include <cstdint>

// The password of the safe keeper's box and the key of its files, changed together. While the
// box has a password its files (common::OrbBox) are keyed with a key derived from it; without
// one they carry the suite's key. Setting, changing or clearing the password re-keys every
// file of the box in one step that either completes or leaves the old key on all of them:
// re-keyed copies are built in a stage folder, swapped in all or nothing
// (common::cards::StagedSwap), and the new password row is committed after the swap; a
// process that dies in between is settled at the next start by FncRekeyStands(): the swap is
// completed when the new row was committed, undone otherwise.
namespace organizer::BoxRekey {

// currentTyped: the current password as the user typed it (needed when the box has one);
// newPassword: empty clears the lock. Every box connection of this program is closed first
// and the kind in view opened again after. false, with the old password and key on every
// file, when a file is held open by another program, cannot be re-keyed, or the row cannot
// be saved. On success the engine holds the new key (or none) for this process.
bool FncChangeBoxPassword(const QString& currentTyped, const QString& newPassword, uint8_t flag);

// A new box file made from its template while the box has a password (its key is given in
// this process) gets the box's key; anything else is left alone. false when the re-keying
// failed (the file is then removed, so nothing readable with the suite's key stays).
bool FncKeyNewBoxFile(const QString& path);

// Whether a stage folder left by a broken-off re-keying belongs to a password row that was
// committed (then the start completes its swap).
bool FncRekeyStands(const QString& stageFolder);

// Whether the box has a password whose key is not given in this process: jobs that would
// write new box files refuse then.
bool FncBoxLockedWithoutKey();

}  // namespace organizer::BoxRekey
