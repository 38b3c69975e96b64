#include "organizer/testsupport/OldDataWriter.h"

namespace organizer::orbtest {

bool writeCardFile(const QString& folder, const QString& name, int recordLength,
                   const std::vector<OldRecord>& records)
{
    std::vector<OldKey> keys;
    if (name == "seiseki")
        keys.push_back({89, 6});
    else
        keys.push_back({0, 6, name == "golf2" || name == "seiseki2" || name == "kamoku"});
    if (name == "on" || name == "irui") keys.push_back({6, 1, true});
    return writeOldFile(folder, name, recordLength, keys, records);
}

bool writeMemoFile(const QString& folder, const QString& kindNo,
                   const std::vector<std::pair<QString, QString>>& keyAndText, bool photo)
{
    const int width = photo ? 300 : 800;
    std::vector<OldRecord> records;
    for (const auto& [key, text] : keyAndText) {
        OldRecord r(8 + width);
        r.text(0, 8, key).text(8, width, text);
        records.push_back(r);
    }
    return writeOldFile(folder, (photo ? "photo" : "memo") + kindNo, 8 + width, {{0, 8}}, records);
}

bool writeListFile(const QString& folder, const QString& part,
                   const std::vector<std::pair<QString, QString>>& groupAndName)
{
    std::vector<OldRecord> records;
    for (const auto& [group, name] : groupAndName) {
        OldRecord r(43);
        r.text(0, 3, group).text(3, 40, name);
        records.push_back(r);
    }
    return writeOldFile(folder, "syurui" + part, 43, {{0, 3, true}}, records);
}

}  // namespace organizer::orbtest
