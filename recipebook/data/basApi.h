#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The recipe book's CD-ROM roots. Linux has no drive letters: the roots are the mount points
// of mounted CD and DVD file systems (iso9660, udf), in name order, and the i-th of them
// stands where the i-th CD-ROM drive letter stood (1-26).
namespace recipebook::basApi {

constexpr int32_t kDriveCdRom = 5;

// Where the mounted file systems are listed; tests give a file of their own. Empty: the
// system's "/proc/self/mounts".
void SetMountTable(const QString& path);

// The roots of the CD-ROM file systems, each ending with "/", at most 26.
QStringList FncCdRoots();

// The root of the first drive from startIndex (1-26) whose type is driveType, with its index
// in foundIndex; "" and the index after the last one tried (27 after a full scan) when none.
// Only the CD-ROM type (5) is known; any other type finds nothing.
QString FncGetDriveByType(int16_t startIndex, int32_t driveType, int16_t& foundIndex);

// Rebuilds ryori().CdDriveList: every CD-ROM root in order, one empty entry when none.
void SubGetDriveList();

}  // namespace recipebook::basApi
