#pragma once

#include <QString>
#include <QStringList>

// Compaction of one settings database with its backup copy.
namespace suiteutil::basAutoBack {

// Compacts root + folder + sub + file, copies it into root + "backup/" + folder + sub (the older
// copy replaced only by a whole new one) and deletes its change marker (base name + ".pre").
// False when the compaction fails (nothing else happens then) or the backup copy cannot be
// made (the marker then stays, so the next backup pass copies it again).
bool FncPackAndClearMarker(const QString& file, const QString& root, const QString& folder,
                           const QString& sub);

// Compacts folder + each of the first count names that exists, in order; a failed compaction
// answers false at once (the names before it stay compacted). True otherwise.
bool FncPackFiles(const QString& folder, const QStringList& names, int count);

}  // namespace suiteutil::basAutoBack
