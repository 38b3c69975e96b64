/*
 * Reads fixed-layout records of the older version into the person lists of utility(). Each reader
 * gives readAll a folder, a file name and a function that cuts one record into fields by byte
 * offset; text, integer and digits do the cutting and tolerate short records. The folders and the
 * owner-name buffer must be set in utility() beforehand. Readers append without clearing, so a
 * second call doubles the entries.
 */
#include "suiteutil/data/basBtrIoCvtDB.h"

#include <QtEndian>
#include <vector>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::basBtrIoCvtDB {
namespace {

using platform::oldrecords::OldRecordFile;

// Takes only the bytes the record has: offset 26 and width 20 in a 30-byte record give 4 bytes.
// The cut at the first zero byte comes before the CP932 decoding, so leftover bytes behind it
// never reach the text.
QString text(const std::vector<uint8_t>& r, size_t offset, size_t width)
{
    if (r.size() < offset) return {};
    const size_t n = std::min(width, r.size() - offset);
    QByteArray bytes(reinterpret_cast<const char*>(r.data() + offset), qsizetype(n));
    const int zero = bytes.indexOf('\0');
    if (zero >= 0) bytes.truncate(zero);
    return platform::text::fromCp932(bytes).trimmed();
}

// Signed 16-bit value, low byte first; a record that ends before both bytes gives 0.
int16_t integer(const std::vector<uint8_t>& r, size_t offset)
{
    if (r.size() < offset + 2) return 0;
    return qFromLittleEndian<int16_t>(r.data() + offset);
}

// The numeric value of a digit field, 0 when it is no number.
int32_t digits(const std::vector<uint8_t>& r, size_t offset, size_t width)
{
    // The whole trimmed field must be a number: "000012" gives 12, but "12A" gives 0, not 12.
    bool ok = false;
    const int32_t v = text(r, offset, width).toInt(&ok);
    return ok ? v : 0;
}

// Reads every record of folder + name in key order and hands each to take.
template <class Take>
void readAll(const QString& folder, const QString& name, Take take)
{
    // An empty folder means that the older version has no such part, so no path is built from it.
    if (folder.isEmpty()) return;
    const QString path = platform::paths::resolve(
        platform::paths::withSlash(platform::paths::fromWindows(folder)) + name);
    OldRecordFile file;
    if (file.open(path, utility().BtrOwnerBuf) != platform::oldrecords::Ok) return;
    // The end of the file and a read error leave the loop alike; records already handed to take
    // stay taken.
    for (auto status = file.getFirst(0); status == platform::oldrecords::Ok;
         status = file.getNext(0))
        take(file.record());
    file.close();
}

}  // namespace

void SubReadKojin()
{
    // The fields follow each other without gaps: code at 0, name at 6, sex at 26, three two-byte
    // date parts from 27 and the calendar flag at 33.
    readAll(utility().OldComPath, QStringLiteral("Kojin.dat"), [](const std::vector<uint8_t>& r) {
        OldPerson p;
        p.OldCd = digits(r, 0, 6);
        p.OldNm = text(r, 6, 20);
        p.SexFlg = uint8_t(digits(r, 26, 1));
        p.BirthY = integer(r, 27);
        p.BirthM = integer(r, 29);
        p.BirthD = integer(r, 31);
        p.BirthRekiFlg = uint8_t(digits(r, 33, 1));
        utility().OldKojinTbl << p;
    });
}

void SubReadNikki()
{
    readAll(utility().OldOrbPath, QStringLiteral("Nikki.dat"), [](const std::vector<uint8_t>& r) {
        OldPerson p;
        // The code starts at byte 1 here, not 0 as in Kojin.dat. Sex and birth date are not read
        // and stay 0.
        p.OldCd = digits(r, 1, 6);
        p.OldNm = text(r, 7, 20);
        utility().OldNikkiTbl << p;
    });
}

void SubReadSyuruiNa()
{
    readAll(utility().OldOrbPath, QStringLiteral("SyuruiNa.dat"),
            [](const std::vector<uint8_t>& r) {
                // Only the name is filled in, so OldCd stays 0 for each of these entries and
                // cannot tell them apart.
                OldPerson p;
                p.OldNm = text(r, 3, 40);
                utility().OldKenkouTbl << p;
            });
}

void SubReadKijun(const QString& version)
{
    // Any version text other than "5" or "6", an empty one included, chooses "Kijun.dat".
    const QString name = (version == QStringLiteral("5") || version == QStringLiteral("6"))
                             ? QStringLiteral("Kijun5.dat")
                             : QStringLiteral("Kijun.dat");
    readAll(utility().OldRyoriPath, name, [](const std::vector<uint8_t>& r) {
        OldPerson p;
        p.OldCd = digits(r, 1, 6);
        p.OldNm = text(r, 7, 20);
        // Leaves only this record out; readAll goes on with the next. The comparison needs the
        // exact decoded and trimmed name.
        if (p.OldNm == QStringLiteral("(ｻﾝﾌﾟﾙ)35歳女性")) return;
        p.SexFlg = uint8_t(digits(r, 27, 1));
        p.BirthY = integer(r, 28);
        p.BirthM = integer(r, 30);
        p.BirthD = integer(r, 32);
        p.BirthRekiFlg = uint8_t(digits(r, 107, 1));
        utility().OldKijunTbl << p;
    });
}

int16_t FncCountKankyou()
{
    // Counts through the reference while readAll runs, so a read error midway gives the number of
    // records before it.
    int16_t n = 0;
    readAll(utility().OldKakeiPath, QStringLiteral("Kankyou.dat"),
            [&n](const std::vector<uint8_t>&) { ++n; });
    return n;
}

}  // namespace suiteutil::basBtrIoCvtDB
