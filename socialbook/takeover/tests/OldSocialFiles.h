#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "common/cards/testsupport/OldRecordWriter.h"

// The older versions' social files for the take-over's tests and benchmark, written in the
// record manager's page format by the suite's own writer, field by field at the layouts'
// offsets (texts in CP932, blank-padded; numbers little-endian).
namespace socialbook::test {

// The social files' records start blank: the older program padded every field with blanks.
class OldRecord : public common::cards::test::OldRecord
{
public:
    explicit OldRecord(int length) : common::cards::test::OldRecord(length, uint8_t(' ')) {}
};

using common::cards::test::OldKey;

inline bool writeOld(const QString& folder, const QString& name, int recordLength,
                     const std::vector<OldKey>& keys, const std::vector<OldRecord>& records)
{
    return common::cards::test::writeOldFile(
        folder, name, recordLength, keys,
        std::vector<common::cards::test::OldRecord>(records.begin(), records.end()));
}

inline QString six(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

// A card of "addmain" (versions 4 and 5).
inline OldRecord addMain(int number, const QString& name, const QString& yomi)
{
    OldRecord r(902);
    r.text(0, 6, six(number)).text(6, 40, name).text(46, 60, yomi).text(106, 20, yomi);
    r.text(126, 1, QStringLiteral("0")).i16(127, 1970).i16(129, 5).i16(131, 3);
    r.text(394, 1, QStringLiteral("1")).text(403, 2, QStringLiteral("-1"));
    return r;
}

// A card of "add" (versions 1-3).
inline OldRecord addOld(int number, const QString& name, const QString& yomi)
{
    OldRecord r(521);
    r.text(0, 6, six(number))
        .text(8, 40, name)
        .text(48, 20, yomi)
        .text(68, 90, QStringLiteral("東京都"));
    r.text(158, 1, QStringLiteral("0")).i16(159, 1965).i16(161, 3).i16(163, 2);
    return r;
}

// A family member of card `number` with its first event (the others blank but dated 0).
inline OldRecord kankei(int number, int member, const QString& name, const QString& event,
                        const QString& year = QStringLiteral("1970"))
{
    OldRecord r(201);
    r.text(0, 10, six(number) + QStringLiteral("%1").arg(member, 4, 10, QLatin1Char('0')));
    r.text(10, 20, name).text(30, 20, QStringLiteral("子"));
    for (int k = 0; k < 4; ++k) {
        const int at = 50 + 30 * k;
        r.text(at, 20, k == 0 ? event : QString()).text(at + 20, 1, QStringLiteral("1"));
        r.text(at + 21, 4, k == 0 ? year : QStringLiteral("0"));
        r.text(at + 25, 2, k == 0 ? QStringLiteral("05") : QStringLiteral("0"));
        r.text(at + 27, 2, k == 0 ? QStringLiteral("03") : QStringLiteral("0"));
        r.text(at + 29, 1, QStringLiteral("0"));
    }
    r.text(170, 1, QStringLiteral("1"));
    return r;
}

// A gift of kind 1 (given) or 2 (received).
inline OldRecord otu(int number, int kind, const QString& article, int32_t price,
                     const QString& year = QStringLiteral("2001"))
{
    OldRecord r(194);
    r.text(0, 6, six(number))
        .text(6, 1, QString::number(kind))
        .text(7, 20, QStringLiteral("お中元"));
    r.text(27, 1, QStringLiteral("0")).text(28, 4, year).text(32, 2, QStringLiteral("07"));
    r.text(34, 2, QStringLiteral("15")).text(76, 40, article).i32(116, price).i32(160, 0);
    return r;
}

inline bool writeAddMain(const QString& folder, const std::vector<OldRecord>& records)
{
    return writeOld(folder, QStringLiteral("addmain"), 902, {{0, 6}}, records);
}
inline bool writeAdd(const QString& folder, const std::vector<OldRecord>& records)
{
    return writeOld(folder, QStringLiteral("add"), 521, {{0, 6}}, records);
}
inline bool writeKankei(const QString& folder, const std::vector<OldRecord>& records)
{
    return writeOld(folder, QStringLiteral("kankei"), 201, {{0, 10}, {0, 6, true}}, records);
}
inline bool writeOtu(const QString& folder, const std::vector<OldRecord>& records)
{
    return writeOld(folder, QStringLiteral("otu"), 194, {{0, 6}, {6, 1, true}}, records);
}
// Memo or picture file of a suffix: keys of 8 characters (prefix and six digits).
inline bool writeMemo(const QString& folder, const QString& suffix,
                      const std::vector<std::pair<QString, QString>>& keyAndText,
                      bool photo = false)
{
    return common::cards::test::writeMemoFile(folder, suffix, keyAndText, photo);
}
inline bool writeLists(const QString& folder, const QString& suffix,
                       const std::vector<std::pair<QString, QString>>& keyAndName)
{
    return common::cards::test::writeListFile(folder, suffix, keyAndName);
}

}  // namespace socialbook::test
