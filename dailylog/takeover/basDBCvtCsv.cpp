/*
 * Imports one CP932 CSV file into the calendar or the health database. FncCovCsvFile finds the
 * reader by file name, opens its database and hands the lines after the title one by one to that
 * reader's line function, inside a single transaction. The line functions fill the shared records
 * of nikka() and call the basMDB functions that store them, so a record has to be filled
 * completely before its store call. A false result or a ConversionError from a line ends the loop
 * and rolls the import back. Health lines of another person are passed over as successes, while
 * calendar lines carry no person.
 */
#include "dailylog/takeover/basDBCvtCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <functional>

#include "common/cards/basDBCvtCsv.h"
#include "common/text/basMoji.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::basDBCvtCsv {
namespace {

using basDBCovNikka::ConversionError;
using basDBCovNikka::strictInt16;
using basDBCovNikka::toInt16;

using common::cards::basDBCvtCsv::CsvLine;

// The whole line into at most capacity fields; false when it does not split.
bool splitLine(const QString& text, QStringList& fields, int capacity)
{
    CsvLine line;
    line.gCsvLine = text;
    line.SubRedim(capacity);
    if (!line.SubSplitCsvLine()) return false;
    // Short lines are padded with null strings, so callers can index every field up to capacity -
    // 1 without a size check.
    fields = line.gCsvItem;
    while (fields.size() < capacity) fields.append(QString());
    return true;
}

// The next count fields of the line, the rest kept for the next part.
bool splitPart(CsvLine& line, QStringList& fields, int count)
{
    line.SubRedim(count);
    if (!line.SubSplitCsvFields(int16_t(count))) return false;
    fields = line.gCsvItem;
    while (fields.size() < count) fields.append(QString());
    return true;
}

// The lenient counterpart of strictInt16: a blank or non-numeric field becomes 0 and halves round
// to even (2.5 gives 2), but a number beyond 16 bits, such as 40000, still throws ConversionError.
int16_t whole(const QString& t) { return toInt16(platform::vb::Val(t)); }
float decimal(const QString& t) { return float(platform::vb::Val(t)); }

// Builds the RecDate key, e.g. 2024, 3, 5 gives 20240305; three zeros stay 0.
int32_t ymd(int y, int m, int d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return y * 10000 + m * 100 + d;
}

// Counts the days from the 1st to the 1st of the next month. DateSerial rolls month 13 over into
// January of the next year, so December needs no special case.
int daysOf(int y, int m)
{
    return int(platform::vb::DateSerial(y, m, 1).daysTo(platform::vb::DateSerial(y, m + 1, 1)));
}

// Used unchecked by the line functions; FncCovCsvFile runs them only after it has found the
// database pointer non-null.
common::clsDBIO* health() { return nikka().DbKenkou.get(); }

// One line of a day file: writes every day of the month, updating a stored row.
bool writeDays(int y, int m, const std::function<void(KenkouRecord&, int)>& set)
{
    // The callback runs for real days of the month only, so in February the columns for days 30
    // and 31 are never stored. Days whose column is blank still get a row, with the value 0.
    const int n = daysOf(y, m);
    for (int d = 1; d <= n; ++d) {
        const int32_t date = ymd(y, m, d);
        const int16_t h =
            health()->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日単位"),
                             QStringLiteral("WHERE RecDate=") + QString::number(date));
        // A negative handle is a failure, a positive one means the row exists and must be closed,
        // and 0 is taken as no row for that date.
        if (h < 0) return false;
        KenkouRecord& r = nikka().KenkouDayRec;
        if (h > 0) {
            // The stored row is loaded into the shared record before the callback changes it, so
            // the day's other measurements survive: importing temperatures keeps weights imported
            // earlier.
            basMDBKenkou::SubGetDayData(*health(), h);
            health()->RcClose(h);
            set(r, d);
            if (!basMDBKenkou::FncUpdateDayData(QStringLiteral("RecDate=") + QString::number(date),
                                                1))
                return false;
        } else {
            // The shared record still holds the previous day here; without clearing it, those
            // values would be written into the new row.
            basMDBKenkou::FncClearKenkouRec(r);
            r.Year = int16_t(y);
            r.Month = int16_t(m);
            r.Day = int16_t(d);
            set(r, d);
            if (!basMDBKenkou::FncInsertDayData()) return false;
        }
    }
    return true;
}

enum class DayFile { Ketuatu, Taijyu, Taion };

bool dayLine(const QString& line, const QString& person, DayFile kind)
{
    // The line is split in stages from one buffer: three head fields (person, year, month), then
    // the day columns in portions. All values are converted before writeDays starts, so an
    // out-of-range number throws before any row of this line is written.
    CsvLine buffer;
    buffer.gCsvLine = line;
    QStringList head;
    if (!splitPart(buffer, head, 3)) return false;
    // Returning true skips the line and lets the import go on; false would roll back the whole
    // file.
    if (head.value(0).isEmpty() || head.value(0) != person) return true;
    const int y = strictInt16(head.value(1));
    const int m = strictInt16(head.value(2));
    QStringList all = head;
    // The portions add up to 31 days: 20 + 20 + 22 = 62 fields for the high and low pairs, 15 + 16
    // = 31 for single values.
    const QList<int> portions =
        kind == DayFile::Ketuatu ? QList<int>{20, 20, 22} : QList<int>{15, 16};
    for (int size : portions) {
        QStringList part;
        if (!splitPart(buffer, part, size)) return false;
        all += part;
    }
    if (kind == DayFile::Ketuatu) {
        // Sized 32 so that the day number is the index; element 0 stays unused. After the three
        // head fields, day 1 is at 3 and 4 and day 31 at 63 and 64.
        std::array<int16_t, 32> high{}, low{};
        for (int d = 1; d <= 31; ++d) {
            high[size_t(d)] = whole(all.value(2 * d + 1));
            low[size_t(d)] = whole(all.value(2 * d + 2));
        }
        return writeDays(y, m, [&](KenkouRecord& r, int d) {
            r.KetuatuH = high[size_t(d)];
            r.KetuatuL = low[size_t(d)];
        });
    }
    std::array<float, 32> v{};
    // Day 1 is field 3 and day 31 is field 33.
    for (int d = 1; d <= 31; ++d) v[size_t(d)] = decimal(all.value(d + 2));
    return writeDays(y, m, [&](KenkouRecord& r, int d) {
        if (kind == DayFile::Taijyu)
            r.Taijyu = v[size_t(d)];
        else
            r.Taion = v[size_t(d)];
    });
}

// One line holds a person, a year and twelve monthly values: January in f[2], December in f[13].
// Each month is updated or inserted on its own under a key such as 202403.
bool monthLine(const QString& line, const QString& person, bool height)
{
    QStringList f;
    if (!splitLine(line, f, 15)) return false;
    if (f[0].isEmpty() || f[0] != person) return true;
    const int y = strictInt16(f[1]);
    for (int m = 1; m <= 12; ++m) {
        const float value = decimal(f[m + 1]);
        const int32_t key = y * 100 + m;
        const int16_t h =
            health()->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 月単位"),
                             QStringLiteral("WHERE RecMonth=") + QString::number(key));
        if (h < 0) return false;
        KenkouRecord& r = nikka().KenkouMonthRec;
        // Touches just one value and its flag, so a row that already has the other measurement
        // keeps it. The flag is set to 1 even when the field was blank and the value is 0.
        auto set = [&] {
            if (height) {
                r.Sintyo = value;
                r.SintyoFlg = 1;
            } else {
                r.Taijyu = value;
                r.TaijyuFlg = 1;
            }
        };
        if (h > 0) {
            basMDBKenkou::SubReadKenkouRow(*health(), h);
            health()->RcClose(h);
            set();
            if (!basMDBKenkou::FncKenkouUpdate(QStringLiteral("RecMonth=") + QString::number(key),
                                               1))
                return false;
        } else {
            basMDBKenkou::FncClearKenkouRec(r);
            r.Year = int16_t(y);
            r.Month = int16_t(m);
            set();
            if (!basMDBKenkou::FncInsertMonthData()) return false;
        }
    }
    return true;
}

// One line is one year. The row is loaded or cleared first, then both values are overwritten
// whichever way it came, unlike the month files, which bring one measurement each.
bool yearLine(const QString& line, const QString& person)
{
    QStringList f;
    if (!splitLine(line, f, 5)) return false;
    if (f[0].isEmpty() || f[0] != person) return true;
    const int16_t y = strictInt16(f[1]);
    const int16_t h = health()->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 年単位"),
                                       QStringLiteral("WHERE RecYear=") + QString::number(y));
    if (h < 0) return false;
    KenkouRecord& r = nikka().KenkouYearRec;
    if (h > 0) {
        basMDBKenkou::SubGetYearData(*health(), h);
        health()->RcClose(h);
    } else {
        basMDBKenkou::FncClearKenkouRec(r);
        r.Year = y;
    }
    r.Sintyo = decimal(f[2]);
    r.Taijyu = decimal(f[3]);
    r.SintyoFlg = 1;
    r.TaijyuFlg = 1;
    // The handle is closed by now; its value only tells that a stored row was found and has to be
    // updated rather than inserted.
    if (h > 0)
        return basMDBKenkou::FncUpdateYearData(QStringLiteral("RecYear=") + QString::number(y), 1);
    return basMDBKenkou::FncKenkouYearInsert();
}

// Compares the whole field exactly, so anything but the three marks, including a blank field,
// gives 3.
uint8_t urineMark(const QString& t)
{
    if (t == QStringLiteral("-")) return 0;
    if (t == QStringLiteral("±")) return 1;
    if (t == QStringLiteral("+")) return 2;
    return 3;
}

// seq is the next record number and moves on only after a successful insert, so skipped lines of
// other persons leave no gaps. The table was emptied beforehand, which lets the numbers start at
// 1.
bool kirokuLine(const QString& line, const QString& person, int& seq)
{
    QStringList f;
    if (!splitLine(line, f, 6)) return false;
    if (f[0].isEmpty() || f[0] != person) return true;
    KenkouRekiRecord& r = nikka().KenkouRekiRec;
    r = KenkouRekiRecord{};
    r.RecSeqCd = toInt16(seq);
    int y = whole(f[1]);
    int m = whole(f[2]);
    int d = whole(f[3]);
    // A full date is normalised by rolling over: 30 February 2023 becomes 2 March 2023. A date
    // with a zero part is kept as given, since rolling would turn the missing part into a
    // different date.
    if (y > 0 && m != 0 && d != 0) {
        const QDate rolled = platform::vb::DateSerial(y, m, d);
        y = rolled.year();
        m = rolled.month();
        d = rolled.day();
    }
    r.Year = int16_t(y);
    r.Month = int16_t(m);
    r.Day = int16_t(d);
    r.RecRekiFlg = 0;
    r.Age = strictInt16(f[4]);
    r.KirokuMemo = f[5];
    if (!basMDBKenkou::FncKenkouHistoryInsert()) return false;
    ++seq;
    return true;
}

// Numbers are read leniently here, so a blank measurement is stored as 0 instead of stopping the
// import. Numbering works as in kirokuLine.
bool sindanLine(const QString& line, const QString& person, int& seq)
{
    QStringList f;
    if (!splitLine(line, f, 25)) return false;
    if (f[0].isEmpty() || f[0] != person) return true;
    KenkouSindanRecord& r = nikka().KenkouSindanRec;
    r = KenkouSindanRecord{};
    r.RecSeqCd = toInt16(seq);
    r.Year = whole(f[1]);
    r.Month = whole(f[2]);
    r.Day = whole(f[3]);
    r.Age = whole(f[4]);
    r.Sintyo = decimal(f[5]);
    r.Taijyu = decimal(f[6]);
    r.EyeRight = decimal(f[7]);
    r.EyeLeft = decimal(f[8]);
    r.EyeRightC = decimal(f[9]);
    r.EyeLeftC = decimal(f[10]);
    r.PeePHFlg = urineMark(f[11]);
    r.PeeSGFlg = urineMark(f[12]);
    r.PeePRFlg = urineMark(f[13]);
    r.PeeOCFlg = urineMark(f[14]);
    r.RBC = whole(f[15]);
    r.WBC = whole(f[16]);
    r.AllCL = whole(f[17]);
    r.HDLCL = whole(f[18]);
    r.BP = float(whole(f[19]));
    r.GOT = whole(f[20]);
    r.GPT = whole(f[21]);
    r.BPHigh = whole(f[22]);
    r.BPLow = whole(f[23]);
    r.SindanMemo = f[24];
    if (!basMDBKenkou::FncKenkouCheckInsert()) return false;
    ++seq;
    return true;
}

// One line is one day with up to four entries: texts in f[3] to f[6], one code digit per entry in
// f[7], and numbers in f[8] to f[11]. Rows are only inserted, which relies on the table having
// been emptied first.
bool calLine(const QString& line)
{
    QStringList f;
    if (!splitLine(line, f, 12)) return false;
    CalenderRecord& r = nikka().CalenderRec;
    // Zeros in front let a blank part pass the strict conversion as 0: "5" becomes "005" and then
    // "05", while text that is no number still throws.
    r.Year = strictInt16(common::basMoji::FncRightB(QStringLiteral("0000") + f[0], 4));
    r.Month = strictInt16(common::basMoji::FncRightB(QStringLiteral("00") + f[1], 2));
    r.Day = strictInt16(common::basMoji::FncRightB(QStringLiteral("00") + f[2], 2));
    r.PlanFlg = 0;
    // The padding gives missing digits the code 0: "12" becomes "120000", so entries 3 and 4 fall
    // to the continue below and are not stored.
    const QString kinds = f[7] + QStringLiteral("0000");
    for (int i = 1; i <= 4; ++i) {
        r.CalMemo = f[i + 2];
        r.CalCd = strictInt16(common::basMoji::FncMidB(kinds, i, 1));
        const int16_t v = whole(f[i + 7]);
        if (r.CalCd == 1)
            r.SealNo = (v >= 0 && v <= 6) ? v : 0;
        else if (r.CalCd >= 2 && r.CalCd <= 4)
            r.SealNo = v;
        else
            continue;
        // An entry with neither a number nor visible text is left out.
        if (r.SealNo > 0 || !r.CalMemo.trimmed().isEmpty()) {
            if (!basMDBCalender::FncInsertCalender()) return false;
        }
    }
    return true;
}

struct Reader
{
    const char* name;
    // Names the database to open and close and also selects the line function. Files sharing a
    // kind are told apart by their name.
    int16_t kind;
    const char* clearTable;  // emptied first, or null
};

// Names are in capitals because they are compared with the upper-cased file name. Tables are
// emptied for the readers that only insert; the day, month and year readers update rows in place,
// so periods the file does not mention stay.
const Reader kReaders[] = {
    {"KIROKU.CSV", 211, "健康暦"}, {"SINDAN.CSV", 212, "健康診断"}, {"TAIJYU.CSV", 208, nullptr},
    {"TAION.CSV", 208, nullptr},   {"KETUATU.CSV", 208, nullptr},   {"SINTYO.CSV", 209, nullptr},
    {"TAIJYU2.CSV", 209, nullptr}, {"NEN.CSV", 210, nullptr},       {"CAL.CSV", 201, "カレンダー"},
};

bool readLines(const QString& path, QStringList& lines)
{
    // A bounded read of a plain file; a link, FIFO or device at the name is refused unopened.
    QByteArray bytes;
    if (!platform::dataroot::readFile(platform::dataroot::chosenPath(path), &bytes,
                                      qint64(256) << 20))
        return false;
    const QString text = platform::text::fromCp932(bytes);
    // Accepts both line endings. The piece after a final line break is dropped, otherwise it would
    // reach the line functions as an empty line.
    lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return !lines.isEmpty();  // an empty file has no title line
}

}  // namespace

// Returns false for an unknown file name, a folder that is not absolute or a file without lines
// before any database is opened. healthCode selects the health folder; for CAL.CSV it and person
// have no effect.
bool FncCovCsvFile(const QString& folderIn, const QString& fileNameIn, int32_t healthCode,
                   const QString& person)
{
    const QString folder = platform::paths::fromWindows(folderIn.trimmed());
    const QString upper = fileNameIn.trimmed().toUpper();
    const Reader* reader = nullptr;
    for (const Reader& r : kReaders)
        if (upper == QLatin1String(r.name)) reader = &r;
    if (!reader) return false;
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) ||
        !platform::paths::isInside(folder, QStringLiteral("/")))
        return false;
    // The file is found whatever its letter case; the folder is used as it was given.
    const QString path =
        platform::paths::resolve(platform::paths::withSlash(folder) + fileNameIn.trimmed());
    QStringList lines;
    if (!readLines(path, lines)) return false;

    NikkaState& s = nikka();
    const bool calendar = reader->kind == 201;
    QString dbPath;
    if (calendar) {
        dbPath = s.DataFolder() + QStringLiteral("Calender.mdb");
    } else {
        s.KenkouFolder = basMDBFamily::FncKenkouFolder(1, healthCode);
        dbPath = s.DataFolder() + s.KenkouFolder + QStringLiteral("Kenkou.mdb");
    }
    // Has to be asked before SubDBOpen, since the clean-up at the end depends on whether the
    // database was there before this import.
    const bool existed = platform::paths::fileExists(dbPath);
    basMDBIoOrb::SubDBOpen(reader->kind);
    common::clsDBIO* db = calendar ? s.DbCalender.get() : s.DbKenkou.get();
    bool ok = db != nullptr;
    if (ok) {
        // Emptying the table belongs to the same transaction as the inserts, so a failing line
        // brings the old rows back.
        common::TransactionGuard tx(*db);
        ok = tx.ok();
        try {
            if (ok && reader->clearTable)
                ok = db->DbDelete(QString::fromUtf8(reader->clearTable), QString());
            int seq = 1;
            for (int i = 1; ok && i < lines.size(); ++i) {
                const QString& line = lines[i];
                switch (reader->kind) {
                    case 211:
                        ok = kirokuLine(line, person, seq);
                        break;
                    case 212:
                        ok = sindanLine(line, person, seq);
                        break;
                    case 208:
                        ok = dayLine(line, person,
                                     upper == QStringLiteral("KETUATU.CSV")  ? DayFile::Ketuatu
                                     : upper == QStringLiteral("TAIJYU.CSV") ? DayFile::Taijyu
                                                                             : DayFile::Taion);
                        break;
                    case 209:
                        ok = monthLine(line, person, upper == QStringLiteral("SINTYO.CSV"));
                        break;
                    case 210:
                        ok = yearLine(line, person);
                        break;
                    case 201:
                        ok = calLine(line);
                        break;
                    default:
                        ok = false;
                }
            }
        } catch (const ConversionError&) {
            // Caught inside the guard's scope, so a bad number takes the same rollback path as a
            // failed write.
            ok = false;
        }
        if (ok)
            ok = tx.commit();
        else
            tx.rollback();
    }
    // Closed after the transaction has ended and before the files may be removed.
    basMDBIoOrb::FncDBClose(reader->kind);
    if (!ok && !existed) {
        // The import made this database: nothing of it is kept.
        platform::dataroot::removeFile(dbPath);
        platform::dataroot::removeFile(basMDBIoOrb::markerOf(dbPath));
    }
    return ok;
}

}  // namespace dailylog::basDBCvtCsv
