/*
 * Chooses the key segments of an older card file by its name and leaves the writing to
 * writeOldFile.
 */
#include "organizer/testsupport/OldDataWriter.h"

namespace organizer::orbtest {

bool writeCardFile(const QString& folder, const QString& name, int recordLength,
                   const std::vector<OldRecord>& records)
{
    std::vector<OldKey> keys;
    // The six-byte code sits at offset 89 in "seiseki" and at the start of the record in the
    // others.
    if (name == "seiseki")
        keys.push_back({89, 6});
    else
        keys.push_back({0, 6, name == "golf2" || name == "seiseki2" || name == "kamoku"});
    if (name == "on" || name == "irui") keys.push_back({6, 1, true});
    return writeOldFile(folder, name, recordLength, keys, records);
}

}  // namespace organizer::orbtest
