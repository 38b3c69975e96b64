/*
 * Takes over the health records of each family member from the older folder. FncCovKenkou writes a
 * settings row to database 213 for each member, then prepares that member's folder, opens database
 * 208 there and runs five passes: daily, monthly, yearly, history and check-up. The old files are
 * keyed by a 20-byte name, which ties all passes together. Records travel through the shared state
 * of nikka(), and the Btrieve slots are shared too, so a slot has to be closed before another file
 * is opened in it.
 */
#include <QDate>
#include <QSet>
#include <array>
#include <cmath>

#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::basDBCovOrb {
namespace {

using namespace basDBCovNikka;

// The first 20 bytes of a key hold the name; what follows, such as year and month, is cut off
// before comparing.
QString nameOfKey(const QString& keyText)
{
    return common::basMoji::FncLeftB(keyText, 20).trimmed();
}

// Counts from the first of the month to the first of the next. DateSerial carries month 13 into
// January, so December needs no special case; February 2024 gives 29. The result is at most 31,
// which keeps day indexes inside the arrays of 32.
int daysOf(int year, int month)
{
    const QDate first = platform::vb::DateSerial(year, month, 1);
    return int(first.daysTo(platform::vb::DateSerial(year, month + 1, 1)));
}

// Year 2024 and month 3 give "202403". The zero padding matters because the text is both the tail
// of a file key and the mark for a month already written.
QString ym(int y, int m)
{
    return QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

// Status 12, file not found, passes as well: a kind of record that was never kept is not an error.
bool openSlot(const QString& folder, const QString& base, int16_t slotNo)
{
    const int16_t st = FncBtrOpen(folder, base, slotNo);
    return st == 0 || st == 12;
}

// Scans a slot from the member's first record while the records are the member's.
template <class F>
bool scan(int16_t slotNo, const QString& key, const QString& name, const QString& zeros, F each)
{
    // The padded name plus zeros is the lowest key the member can have. Operation 9, Get Greater
    // or Equal, therefore lands on the member's first record, and Get Next follows until another
    // name appears. Finding no record is a success; only a false from each makes the scan fail.
    KeyNumber() = 0;
    slot(slotNo).keyText = key + zeros;
    for (int16_t st = FncBtrRead(9, slotNo); st == 0; st = FncBtrRead(6, slotNo)) {
        if (nameOfKey(slot(slotNo).keyText) != name) break;
        if (!each()) return false;
    }
    return true;
}

// Joins temperature, weight and blood pressure into one row per day. No single file has to contain
// every month, so each is scanned in turn: temperature leads, then weight adds the months not yet
// written, then pressure adds what is still left.
bool dailyPass(const QString& folder, const QString& key, const QString& name)
{
    BtrRecKind() = 9;
    if (!openSlot(folder, QStringLiteral("taion"), 0) ||
        !openSlot(folder, QStringLiteral("taijyu"), 2) ||
        !openSlot(folder, QStringLiteral("ketuatu"), 3))
        return false;
    QSet<QString> months;
    // Indexed by the day itself, so element 0 stays unused.
    std::array<float, 32> taion{}, taijyu{};
    std::array<int16_t, 32> high{}, low{};
    // Writes a row for every day of the month, with zeros where nothing was measured, and then
    // marks the month so that the later scans pass over it.
    auto write = [&](int y, int m, int days) {
        for (int d = 1; d <= days; ++d) {
            KenkouRecord& r = nikka().KenkouDayRec;
            r = KenkouRecord{};
            r.Year = int16_t(y);
            r.Month = int16_t(m);
            r.Day = int16_t(d);
            r.Taion = taion[size_t(d)];
            r.Taijyu = taijyu[size_t(d)];
            r.KetuatuH = high[size_t(d)];
            r.KetuatuL = low[size_t(d)];
            if (!basMDBKenkou::FncInsertDayData()) return false;
        }
        months.insert(ym(y, m));
        return true;
    };
    // If the month has no pressure record, the arrays stay as they are, so the caller must have
    // cleared them. High and low alternate in steps of two bytes: day 1 is at 26 and 28, day 31 at
    // 146 and 148.
    auto readPressure = [&](const QString& k, int days) {
        KeyNumber() = 0;
        slot(3).keyText = k;
        if (FncBtrRead(5, 3) != 0) return;
        for (int d = 1; d <= days; ++d) {
            high[size_t(d)] = int16At(3, 26 + 4 * (d - 1));
            low[size_t(d)] = int16At(3, 28 + 4 * (d - 1));
        }
    };
    bool ok = scan(0, key, name, QStringLiteral("000000"), [&] {
        const int y = strictInt16(text(0, 20, 4));
        const int m = strictInt16(text(0, 24, 2));
        const int days = daysOf(y, m);
        // The arrays are shared by all months; without clearing, a month lacking weight or
        // pressure would take over the values of the month before.
        taion.fill(0);
        taijyu.fill(0);
        high.fill(0);
        low.fill(0);
        for (int d = 1; d <= days; ++d) taion[size_t(d)] = singleAt(0, 26 + 4 * (d - 1));
        const QString k = key + ym(y, m);
        // The key number is shared by all slots and is set again before a lookup. The key is the
        // padded name plus year and month, the same form the scan walks.
        KeyNumber() = 0;
        slot(2).keyText = k;
        if (FncBtrRead(5, 2) == 0)
            for (int d = 1; d <= days; ++d) taijyu[size_t(d)] = singleAt(2, 26 + 4 * (d - 1));
        readPressure(k, days);
        return write(y, m, days);
    });
    // The months still to come have no temperature record, so the values of the last scanned month
    // must go. The same is done for weight before the third scan.
    taion.fill(0);
    ok = ok && scan(2, key, name, QStringLiteral("000000"), [&] {
             const int y = strictInt16(text(2, 20, 4));
             const int m = strictInt16(text(2, 24, 2));
             // Returning true skips the month and lets the scan go on; false would end the whole
             // pass.
             if (months.contains(ym(y, m))) return true;
             const int days = daysOf(y, m);
             taijyu.fill(0);
             high.fill(0);
             low.fill(0);
             for (int d = 1; d <= days; ++d) taijyu[size_t(d)] = singleAt(2, 26 + 4 * (d - 1));
             // The Get Equal in slot 3 moves its position only; the scan of slot 2 goes on.
             readPressure(key + ym(y, m), days);
             return write(y, m, days);
         });
    taijyu.fill(0);
    ok = ok && scan(3, key, name, QStringLiteral("000000"), [&] {
             const int y = strictInt16(text(3, 20, 4));
             const int m = strictInt16(text(3, 24, 2));
             if (months.contains(ym(y, m))) return true;
             const int days = daysOf(y, m);
             high.fill(0);
             low.fill(0);
             for (int d = 1; d <= days; ++d) {
                 high[size_t(d)] = int16At(3, 26 + 4 * (d - 1));
                 low[size_t(d)] = int16At(3, 28 + 4 * (d - 1));
             }
             return write(y, m, days);
         });
    FncBtrClose(0);
    FncBtrClose(2);
    FncBtrClose(3);
    return ok;
}

// Works like dailyPass with years in place of months: height leads, and weight adds the years that
// have no height record. Every year written gets twelve rows.
bool monthlyPass(const QString& folder, const QString& key, const QString& name)
{
    BtrRecKind() = 10;
    if (!openSlot(folder, QStringLiteral("sintyo"), 0) ||
        !openSlot(folder, QStringLiteral("taijyu2"), 2))
        return false;
    QSet<int> years;
    std::array<float, 13> height{}, weight{};
    auto write = [&](int y) {
        for (int m = 1; m <= 12; ++m) {
            KenkouRecord& r = nikka().KenkouMonthRec;
            r = KenkouRecord{};
            r.Year = int16_t(y);
            r.Month = int16_t(m);
            r.Sintyo = height[size_t(m)];
            r.Taijyu = weight[size_t(m)];
            // A flag of 0 tells that the month has no value, since an absent figure is stored as
            // 0.
            r.SintyoFlg = r.Sintyo != 0 ? 1 : 0;
            r.TaijyuFlg = r.Taijyu != 0 ? 1 : 0;
            if (!basMDBKenkou::FncInsertMonthData()) return false;
        }
        years.insert(y);
        return true;
    };
    bool ok = scan(0, key, name, QStringLiteral("0000"), [&] {
        const int y = strictInt16(text(0, 20, 4));
        height.fill(0);
        weight.fill(0);
        // Twelve four-byte values follow the year, January at offset 24 and December at 68.
        for (int m = 1; m <= 12; ++m) height[size_t(m)] = singleAt(0, 24 + 4 * (m - 1));
        KeyNumber() = 0;
        slot(2).keyText = key + QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
        if (FncBtrRead(5, 2) == 0)
            for (int m = 1; m <= 12; ++m) weight[size_t(m)] = singleAt(2, 24 + 4 * (m - 1));
        return write(y);
    });
    // Years found only in the weight file must not inherit the last height values.
    height.fill(0);
    ok = ok && scan(2, key, name, QStringLiteral("0000"), [&] {
             const int y = strictInt16(text(2, 20, 4));
             if (years.contains(y)) return true;
             weight.fill(0);
             for (int m = 1; m <= 12; ++m) weight[size_t(m)] = singleAt(2, 24 + 4 * (m - 1));
             return write(y);
         });
    FncBtrClose(0);
    FncBtrClose(2);
    return ok;
}

bool yearlyPass(const QString& folder, const QString& key, const QString& name, int32_t seqCd)
{
    BtrRecKind() = 11;
    if (!openSlot(folder, QStringLiteral("nen"), 0)) return false;
    bool ok = scan(0, key, name, QStringLiteral("0000"), [&] {
        KenkouRecord& r = nikka().KenkouYearRec;
        r = KenkouRecord{};
        // The year starts at offset 21 here, one byte later than in the daily and monthly files.
        r.Year = strictInt16(text(0, 21, 4));
        r.Sintyo = singleAt(0, 25);
        r.Taijyu = singleAt(0, 29);
        r.TaijyuFlg = r.Taijyu != 0 ? 1 : 0;
        r.SintyoFlg = r.Sintyo != 0 ? 1 : 0;
        return basMDBKenkou::FncKenkouYearInsert();
    });
    if (ok) {
        // One more record is looked up through key 1, by the name followed by "1", and its year
        // becomes StartYearTani. The update goes to the settings row with this seqCd, so that row
        // must have been inserted before this pass. Without such a record the row stays unchanged.
        KeyNumber() = 1;
        slot(0).keyText = key + QStringLiteral("1");
        if (FncBtrRead(5, 0) == 0) {
            nikka().KenkouSetRec.StartYearTani = strictInt16(text(0, 21, 4));
            ok = basMDBKenkoSet::FncUpdateKenkouSet(
                QStringLiteral("KenkouSeqCd=") + QString::number(seqCd), 2);
        }
    }
    FncBtrClose(0);
    return ok;
}

// Reads the whole file through key 1 and picks out the member's records by name, instead of
// starting at the member's first record as scan does.
bool historyPass(const QString& folder, const QString& key, const QString& name)
{
    BtrRecKind() = 12;
    if (!openSlot(folder, QStringLiteral("reki"), 0)) return false;
    KeyNumber() = 1;
    slot(0).keyText = key;
    // The memo area is zeroed before each read, so that a shorter record does not show the tail of
    // the previous memo.
    zeroFill(0, 37, 800);
    bool ok = true;
    for (int16_t st = FncBtrRead(12, 0); st == 0 && ok; st = FncBtrRead(6, 0)) {
        if (slot(0).keyText.trimmed() == name) {
            KenkouRekiRecord& r = nikka().KenkouRekiRec;
            r.RecSeqCd = int32_t(strictNumber(text(0, 0, 6)));
            r.RecRekiFlg = toByte(valueOf(text(0, 26, 1)));
            r.Year = toInt16(valueOf(text(0, 27, 4)));
            r.Month = toInt16(valueOf(text(0, 31, 2)));
            r.Day = toInt16(valueOf(text(0, 33, 2)));
            r.Age = int16At(0, 35);
            r.KirokuMemo =
                common::basMoji::FncCutNull(platform::text::fromCp932(field(0, 37, 800)).trimmed());
            ok = basMDBKenkou::FncKenkouHistoryInsert();
        }
        zeroFill(0, 37, 800);
    }
    FncBtrClose(0);
    return ok;
}

// Walks the check-up file like historyPass and joins each record with its memo, which lies in a
// separate file read through slot -1.
bool checkPass(const QString& folder, const QString& key, const QString& name)
{
    BtrRecKind() = 13;
    if (!openSlot(folder, QStringLiteral("sindan"), 0)) return false;
    FncMemoOpen(folder, QStringLiteral("18"));
    KeyNumber() = 1;
    slot(0).keyText = key;
    zeroFill(0, 79, 120);
    bool ok = true;
    for (int16_t st = FncBtrRead(12, 0); st == 0 && ok; st = FncBtrRead(6, 0)) {
        if (slot(0).keyText.trimmed() == name) {
            KenkouSindanRecord& r = nikka().KenkouSindanRec;
            // Resetting the record also empties the memo text, which is then right when no memo is
            // found.
            r = KenkouSindanRecord{};
            r.RecSeqCd = int32_t(strictNumber(text(0, 0, 6)));
            r.RecRekiFlg = toByte(valueOf(text(0, 26, 1)));
            r.Year = toInt16(valueOf(text(0, 27, 4)));
            r.Month = toInt16(valueOf(text(0, 31, 2)));
            r.Day = toInt16(valueOf(text(0, 33, 2)));
            r.Age = int16At(0, 35);
            r.Sintyo = singleAt(0, 37);
            r.Taijyu = singleAt(0, 41);
            r.EyeRight = float(valueOf(text(0, 45, 3)));
            r.EyeLeft = float(valueOf(text(0, 48, 3)));
            r.EyeRightC = float(valueOf(text(0, 51, 3)));
            r.EyeLeftC = float(valueOf(text(0, 54, 3)));
            r.PeePHFlg = toByte(strictNumber(text(0, 57, 1)));
            r.PeeSGFlg = toByte(strictNumber(text(0, 58, 1)));
            r.PeePRFlg = toByte(strictNumber(text(0, 59, 1)));
            r.PeeOCFlg = toByte(strictNumber(text(0, 60, 1)));
            r.RBC = int16At(0, 61);
            r.WBC = int16At(0, 63);
            r.AllCL = int16At(0, 65);
            r.HDLCL = int16At(0, 67);
            r.GOT = int16At(0, 69);
            r.GPT = int16At(0, 71);
            r.BPHigh = int16At(0, 73);
            r.BPLow = int16At(0, 75);
            r.BP = float(int16At(0, 77));
            r.BS = toInt16(singleAt(0, 199));
            r.UA = toInt16(singleAt(0, 203));
            r.NF = toInt16(singleAt(0, 207));
            // The whole part is a 16-bit number at offset 77 and the fraction a separate float: 5
            // and 0.5 give 5.5. A fraction of zero or below is ignored.
            const float decimals = singleAt(0, 211);
            if (decimals > 0) r.BP += decimals;
            MemoKeyNumber() = 0;
            // The memo key is "18" and the record number in six digits: number 42 gives
            // "18000042". These eight characters come first in the memo record, so its text is
            // read from offset 8.
            slot(-1).keyText = QStringLiteral("18%1").arg(r.RecSeqCd, 6, 10, QLatin1Char('0'));
            zeroFill(-1, 8, 800);
            if (FncMemoRead(5) == 0)
                r.SindanMemo = common::basMojiOld::FncCutNullB(
                    platform::text::fromCp932(field(-1, 8, 800)).trimmed());
            ok = basMDBKenkou::FncKenkouCheckInsert();
        }
        zeroFill(0, 79, 120);
    }
    FncBtrClose(0);
    FncMemoClose();
    return ok;
}

}  // namespace

// Returns false at the first failure. Rows already written are not taken back here; fail closes
// both databases and slot 0 and empties the family list.
bool FncCovKenkou(const QString& folder)
{
    NikkaState& s = nikka();
    auto fail = [&] {
        basMDBIoOrb::FncDBClose(208);
        basMDBIoOrb::FncDBClose(213);
        FncBtrClose(0);
        s.Family.clear();
        return false;
    };
    if (!basMDBIoOrb::FncClearData(1, 213, QString())) return false;
    if (!basMDBIoOrb::FncClearData(1, 208, QString())) return false;
    s.FamilyCount = nikkaHooks().familyRead(s.ComFolder(), s.Family);
    basMDBIoOrb::SubDBOpen(213);
    if (!s.DbSetKenko) return fail();
    QSet<QString> namesTaken;
    for (int p = 0; p < s.Family.size(); ++p) {
        const KazokuMember m = s.Family[p];
        // Pads the old name with spaces to exactly 20 bytes: "ABC" gets 17 of them. Year and month
        // can then simply be appended and land at offset 20, where the files have them.
        QString key =
            common::basMoji::FncLeftB(m.OLDKenkouNm.trimmed() + QString(20, QLatin1Char(' ')), 20);
        QString name = key.trimmed();
        // Old data belongs to the first member with a given name. A later one is noted and loses
        // the name, and so gets default settings and no records.
        if (!name.isEmpty() && namesTaken.contains(name)) {
            note(QStringLiteral("健康: 家族コード%1の旧データ名は先の家族と同じため引継ぎません")
                     .arg(m.KazokuCd));
            name.clear();
        }
        const int16_t h =
            s.DbSetKenko->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 健康設定"),
                                 QStringLiteral("WHERE KenkouCd=") + QString::number(m.KazokuCd));
        // An existing row of the member is removed first, so that the insert below does not add a
        // second one. The query is closed before the delete.
        if (h > 0) {
            s.DbSetKenko->RcClose(h);
            if (!basMDBKenkoSet::FncDeleteKenkouSet(QStringLiteral("KazokuFlg=1 and KenkouCd=") +
                                                    QString::number(m.KazokuCd)))
                return fail();
        }
        BtrRecKind() = 8;
        if (!openSlot(folder, QStringLiteral("health"), 0)) return fail();
        KeyNumber() = 0;
        slot(0).keyText = key;
        KenkouSetRecord& r = s.KenkouSetRec;
        // The goals come from the old file only if the member has a name and a record there;
        // otherwise the settings are cleared to their defaults.
        if (!name.isEmpty() && FncBtrRead(5, 0) == 0) {
            r = KenkouSetRecord{};
            r.GoalTaijyu = singleAt(0, 21);
            r.GoalTaion = singleAt(0, 25);
            r.GoalKetuatuH = int16At(0, 29);
            r.GoalKetuatuL = int16At(0, 31);
            r.GoalUseFlg = 1;
            r.DNaviWeight = 55;
        } else {
            basMDBKenkoSet::SubClearKenkouSet();
        }
        // The number follows the position in the family, also for members without old data: if the
        // second has none, the third still gets 3. yearlyPass is given the same p + 1 to find this
        // row.
        r.KenkouSeqCd = p + 1;
        r.KenkouCd = m.KazokuCd;
        r.KazokuFlg = 1;
        r.DNaviUseFlg = 1;
        if (!basMDBKenkoSet::FncInsertKenkouSet()) return fail();
        // Frees slot 0, which the passes below use for their own files.
        FncBtrClose(0);
        if (name.isEmpty()) continue;
        namesTaken.insert(name);
        // The member's folder is set before database 208 is opened, and the database is closed at
        // the end of each turn, so the next member starts with a new open.
        s.KenkouFolder = basMDBFamily::FncKenkouFolder(1, m.KazokuCd);
        QString dir = s.DataFolder() + s.KenkouFolder;
        // Below the data root through the layer: a link or FIFO where the folder belongs is
        // refused, never followed.
        if (!platform::dataroot::makeFolder(dir)) return fail();
        if (common::basUniChgAnsi::FncDelFolder(dir, 0) == 1) return fail();
        basMDBIoOrb::SubDBOpen(208);
        if (!s.DbKenkou) return fail();
        // The passes run in this order and stop at the first that fails.
        if (!dailyPass(folder, key, name) || !monthlyPass(folder, key, name) ||
            !yearlyPass(folder, key, name, p + 1) || !historyPass(folder, key, name) ||
            !checkPass(folder, key, name))
            return fail();
        basMDBIoOrb::FncDBClose(208);
    }
    basMDBIoOrb::FncDBClose(213);
    s.Family.clear();
    return true;
}

}  // namespace dailylog::basDBCovOrb
