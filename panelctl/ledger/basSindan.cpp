/*
 * Grades a household ledger by setting the budget due so far in the current accounting month
 * against what was spent. SubSetFolders comes first, SubSindanInit then chooses the ledger and the
 * yearly database that covers today, and SubKakeiSindan adds up the figures, grades them and
 * writes the notice file. The choice passes between these steps in sindan(). The connections and
 * record buffers live in kakei(), where a buffer supplies the search values of a query and then
 * receives its rows, so it has to be filled before the condition is built.
 */
#include "panelctl/ledger/basSindan.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKikan.h"
#include "homeledger/data/kakeibo.h"
#include "panelctl/ledger/SindanState.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/DataFolders.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace panelctl::ledger::basSindan {

namespace {

Q_LOGGING_CATEGORY(lcLedgerCtl, "suite.panelctl.ledger")

using homeledger::kakei;
namespace vb = platform::vb;

constexpr int32_t kLongMax = std::numeric_limits<int32_t>::max();
// Lower bounds of the grades 1 to 5 in percent; a ratio of 80 is already grade 3.
constexpr int16_t kThresholds[5] = {0, 50, 80, 100, 140};

// The control only ever reads a ledger: every connection it makes is read-only, so the
// household-accounts application's files and change markers stay as that program left them.
bool openReadOnly(std::unique_ptr<common::clsDBIO>& conn, const QString& folder,
                  const QString& file)
{
    // An open connection is kept whichever file is asked for, so a caller that wants another file
    // must close the old one first.
    if (conn) return true;
    // A file that is not there is an ordinary case and gives false without a warning.
    if (!QFileInfo::exists(platform::paths::resolve(folder + file))) return false;
    conn = std::make_unique<common::clsDBIO>();
    if (!conn->DbOpen(folder, file)) {
        qCWarning(lcLedgerCtl) << "cannot open" << file << conn->DBErrNo();
        // Dropped on failure, so a pointer that is set stands for an open connection.
        conn.reset();
        return false;
    }
    return true;
}

void closeConn(std::unique_ptr<common::clsDBIO>& conn)
{
    if (!conn) return;
    conn->DbClose();
    conn.reset();
}

// Packs a date into one number that sorts by time: 20 April 2024 gives 20240420.
int32_t ymdOf(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// A sum that stops at the largest Long instead of wrapping.
void addSaturating(int32_t& total, int64_t amount)
{
    // Added in 64 bits so the limit can be tested: 2147483600 plus 100 ends at 2147483647.
    const int64_t sum = int64_t(total) + amount;
    total = sum > kLongMax ? kLongMax : int32_t(std::max<int64_t>(sum, INT32_MIN));
}

// An addition that would overflow is left out.
void addUnlessOverflow(int32_t& total, int64_t amount)
{
    // Where addSaturating would stop at the limit, the total here stays as it was: 2147483600 plus
    // 100 remains 2147483600.
    const int64_t sum = int64_t(total) + amount;
    if (sum <= kLongMax && sum >= INT32_MIN) total = int32_t(sum);
}

// The item test. Without the master database it cannot fail the row: the row counts, as it
// did where the test itself broke down.
bool itemExists(uint8_t hmkType, int32_t hmkSeqCd)
{
    if (!kakei().DbKakeiset) return true;
    return homeledger::basHimoku::FncHimokuGet(hmkType, hmkSeqCd);
}

int32_t number(const QVariant& v) { return int32_t(vb::Val(v.toString())); }

}  // namespace

void SubSetFolders(const QString& appPath, const QString& dataDir)
{
    SindanState& s = sindan();
    s.AppPath = platform::paths::withSlash(appPath);
    s.DataDir = platform::paths::withSlash(dataDir);
    s.KakeiDir =
        platform::ini::dataFolderName(s.AppPath + QStringLiteral("DirName.ini"),
                                      QStringLiteral("kakeiPath"), QStringLiteral("kakeibo")) +
        u'/';
}

// Finds the ledger in three attempts: the preferred code, then the one marked active, then the
// smallest code there is. Returns 0 when the ledger list cannot be opened. The record read on the
// way also tells whether the ledger has a password.
int32_t FncGetKakeiCd(int16_t preferred)
{
    SindanState& s = sindan();
    auto& k = kakei();
    if (!openReadOnly(k.DbKakeibo, s.DataDir + s.KakeiDir, homeledger::basFileIO::kKakeiboFile))
        return 0;
    namespace kankyou = homeledger::basIOKankyou;
    int32_t code = 0;
    k.JokenOpe = QStringLiteral("=");
    // The condition builder takes its search value from this record, so the code goes in first.
    k.KankyouRec.KakeiCd = preferred;
    int16_t h = k.DbKakeibo->RcOpen(QStringLiteral("SELECT *"), "FROM " + kankyou::kTable,
                                    "WHERE " + kankyou::FncKankyouWhere(1));
    if (h > 0) {
        kankyou::SubKankyouFirst(h);
        k.DbKakeibo->RcClose(h);
        code = preferred;
    } else {
        // Second attempt, now searching by the active mark. The code is then taken from the row
        // that was read.
        k.KankyouRec.ActiveFlg = 1;
        h = k.DbKakeibo->RcOpen(QStringLiteral("SELECT *"), "FROM " + kankyou::kTable,
                                "WHERE " + kankyou::FncKankyouWhere(0));
        if (h > 0) {
            kankyou::SubKankyouFirst(h);
            k.DbKakeibo->RcClose(h);
            code = k.KankyouRec.KakeiCd;
        } else {
            code = homeledger::basFileIO::FncMinKakeiCd();
            // Emptied so that nothing from the failed searches is taken for this ledger's data. If
            // no row is found either, the password flag stays at 0.
            k.KankyouRec = {};
            k.KankyouRec.KakeiCd = int16_t(code);
            h = k.DbKakeibo->RcOpen(QStringLiteral("SELECT *"), "FROM " + kankyou::kTable,
                                    "WHERE " + kankyou::FncKankyouWhere(1));
            if (h > 0) {
                kankyou::SubKankyouFirst(h);
                k.DbKakeibo->RcClose(h);
            }
        }
    }
    // A ledger its owner keeps behind a password is nobody else's to look into.
    s.PasswordLocked = code != 0 && k.KankyouRec.KakeiCd == code && k.KankyouRec.PasswordFlg != 0;
    closeConn(k.DbKakeibo);
    return code;
}

// Needs the ledger folder and the year to be set: year 2024 opens kakei24.mdb. While a yearly
// database is open, it returns true without looking at the year.
bool FncOpenKakeiData()
{
    const SindanState& s = sindan();
    return openReadOnly(kakei().DbKakeiData, s.KakeiFolder,
                        QStringLiteral("kakei") + s.NendoYearStr.right(2) + QStringLiteral(".mdb"));
}

// Chooses the ledger, then tries its years from the newest down and stops at the first whose
// twelve months contain today. On success the yearly database stays open and the number of the
// accounting month is set; otherwise SindanStatus says why not.
void SubSindanInit()
{
    SindanState& s = sindan();
    auto& k = kakei();
    // Has to come first, as connections left from an earlier load would be kept and read in place
    // of the new ledger's.
    SubCloseAll();
    s.SindanStatus.clear();
    s.PasswordLocked = false;
    const int16_t preferred =
        int16_t(platform::ini::getInt(s.DataDir + s.KakeiDir + QStringLiteral("Kakei.ini"),
                                      QStringLiteral("賞味期限"), QStringLiteral("家計簿"), 1));
    const int32_t code = FncGetKakeiCd(preferred);
    s.KakeiFolder = s.DataDir + s.KakeiDir + QStringLiteral("kakeibo") + QString::number(code) +
                    QStringLiteral("/");

    QStringList years;
    // The ledger's years by its plain files, as the data root's layer lists them: a link, a
    // FIFO or a device by a year's name is never opened.
    const QStringList names =
        code == 0 ? QStringList()
                  : platform::dataroot::names(platform::paths::resolve(s.KakeiFolder),
                                              platform::dataroot::Kind::File);
    for (const QString& original : names) {
        // Compared in lower case, so KAKEI24.MDB is found too.
        const QString name = original.toLower();
        if (!name.startsWith(QStringLiteral("kakei")) || !name.endsWith(QStringLiteral("mdb")))
            continue;
        // The two characters after "kakei". Requiring digits leaves out names such as
        // kakeiset.mdb, and the length test protects the two index accesses.
        const QString digits = name.mid(5, 2);
        if (digits.size() != 2 || !digits[0].isDigit() || !digits[1].isDigit()) continue;
        // 90 to 99 belong to the 1900s and the rest to the 2000s: 98 gives 1998 and 24 gives 2024.
        years.append(
            (digits >= QStringLiteral("90") ? QStringLiteral("19") : QStringLiteral("20")) +
            digits);
    }
    if (years.isEmpty()) {
        s.SindanStatus = QStringLiteral("7");
        return;
    }
    // Four-digit years sort as text just as they do as numbers. Two files can yield the same year,
    // so repeats are removed after sorting, when they stand next to each other.
    std::sort(years.begin(), years.end(), std::greater<QString>());
    years.erase(std::unique(years.begin(), years.end()), years.end());

    const QDate today = s.today();
    bool chosen = false;
    for (const QString& year : years) {
        // Set before the open call, which builds the file name from it.
        s.NendoYearStr = year;
        if (!FncOpenKakeiData()) continue;
        k.StartRec = {};
        k.StartRec.DataYear = int16_t(year.toInt());
        k.JokenOpe = QStringLiteral("=");
        const int16_t h = k.DbKakeiData->RcOpen(
            QStringLiteral("SELECT *"), "FROM " + homeledger::basIOStart::kTable,
            "WHERE " + homeledger::basIOStart::FncStartWhere(0));
        // A year without a start record cannot be placed in time. Its connection is closed so that
        // the next pass really opens its own file.
        if (h <= 0) {
            closeConn(k.DbKakeiData);
            continue;
        }
        homeledger::basIOStart::SubStartFirst(h);
        k.DbKakeiData->RcClose(h);
        // 0 means the stored number is no date; start and end then stay invalid and the year is
        // passed over.
        const int32_t startSerial = homeledger::basKakeiDate::FncYmdToDate(k.StartRec.StartDate);
        const QDate start = startSerial ? vb::dateFromSerial(startSerial) : QDate();
        // The same month and day a year later, rolled over as the runtime does (29 February
        // gives 1 March), less one day.
        const QDate end =
            start.isValid()
                ? vb::DateSerial(start.year() + 1, start.month(), start.day()).addDays(-1)
                : QDate();
        // Both ends count: a year starting on 1 April 2024 covers today up to and including 31
        // March 2025.
        if (start.isValid() && start <= today && today <= end) {
            chosen = true;
            break;
        }
        closeConn(k.DbKakeiData);
    }
    if (!chosen) {
        s.NendoYearStr.clear();
        s.SindanStatus = QStringLiteral("6");
        return;
    }
    // The result is ignored on purpose: without this database the item test lets rows through.
    openReadOnly(k.DbKakeiset, s.KakeiFolder, homeledger::basFileIO::kKakeisetFile);
    // The table is prepared from the start record, filled with the month limits and then published
    // in kakei(); the lookup of today's month needs all three steps done.
    homeledger::KikanTable tbl{};
    homeledger::basKikan::SubKikanFromStart(tbl);
    homeledger::basKikan::SubMakeKikan(k.StartRec.StartDate, tbl);
    homeledger::basKikan::SubSetKikanTbl(tbl);
    s.KikanNo = homeledger::basKikan::FncKikanNo(ymdOf(today));
}

// Adds up the month's budget rows of type 1 whose item exists. No database, no rows and a sum of
// nothing all give 0, which SubKakeiSindan takes as no budget.
int32_t SubGetYosan(int16_t month)
{
    auto& k = kakei();
    int32_t total = 0;
    if (!k.DbKakeiData) return 0;
    const int16_t h = k.DbKakeiData->RcOpen(
        QStringLiteral("SELECT *"), "FROM " + homeledger::basIOYosan::kTable,
        QStringLiteral("WHERE HmkType=1 AND YosanMonth=") + QString::number(month));
    if (h <= 0) return 0;
    do {
        homeledger::basIOYosan::SubYosanFirst(h);
        const auto row = k.YosanRec;
        if (itemExists(row.HmkType, row.HmkSeqCd)) addSaturating(total, row.YosanPrice);
    } while (k.DbKakeiData->RCNext(h));
    k.DbKakeiData->RcClose(h);
    return total;
}

// Spending between two dates, both included, from three sources: the entries of the book, card
// instalments by the day the bank takes them, and the expense lines of salary slips.
int32_t SubGetSisyutu(int32_t from, int32_t to)
{
    SindanState& s = sindan();
    auto& k = kakei();
    s.SuitouIniPath = s.KakeiFolder.trimmed() + QStringLiteral("suitou.ini");
    s.SyukeiOpt = int16_t(platform::ini::getInt(s.SuitouIniPath, QStringLiteral("ｵﾌﾟｼｮﾝ"),
                                                QStringLiteral("集計"), 0));
    int32_t total = 0;
    if (!k.DbKakeiData) return 0;
    auto& db = *k.DbKakeiData;
    // Entries with OrgFlg 2 come from salary slips and are left to SubKyuyoSisyutu, so they are
    // not counted twice.
    QString cond = QStringLiteral("WHERE SuitouDate >= %1 AND SuitouDate <= %2 AND OrgFlg<>2")
                       .arg(from)
                       .arg(to);
    // With option 0 a card purchase is left out here and its instalments are counted below. With
    // any other value the purchase counts on its own date and the instalments are skipped.
    if (s.SyukeiOpt == 0) cond += QStringLiteral(" AND CreditCd=0");
    int16_t h =
        db.RcOpen(QStringLiteral("SELECT HmkType,price"), QStringLiteral("FROM Q_出納帳"), cond);
    if (h > 0) {
        do {
            if (number(db.GetData(h, QStringLiteral("HmkType"), 0)) == 1)
                addSaturating(total, number(db.GetData(h, QStringLiteral("price"), 0)));
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    if (s.SyukeiOpt == 0) {
        // The bank day can differ from the stored date, so the search starts 31 days early: a
        // debit dated 31 March whose bank day is 1 April belongs to April. The exact test follows
        // for each row.
        const int32_t fromSerial = homeledger::basKakeiDate::FncYmdToDate(from);
        const int32_t before = homeledger::basKakeiDate::FncYmdFromDate(fromSerial - 31);
        h = db.RcOpen(
            QStringLiteral("SELECT HmkType,BunkatuPrice,HikiDate"), QStringLiteral("FROM Q_分割"),
            QStringLiteral("WHERE HikiDate >= %1 AND HikiDate <= %2").arg(before).arg(to));
        if (h > 0) {
            do {
                const int32_t hiki = number(db.GetData(h, QStringLiteral("HikiDate"), 0));
                const int32_t bank =
                    homeledger::kakeibo::FncBankDay(homeledger::basKakeiDate::FncGetYear(hiki),
                                                    homeledger::basKakeiDate::FncGetMonth(hiki),
                                                    homeledger::basKakeiDate::FncGetDay(hiki), 0);
                // Without a bank day this is 0, which lies before the period and drops the row.
                const int32_t d = bank ? homeledger::basKakeiDate::FncYmdFromDate(bank) : 0;
                if (d >= from && d <= to &&
                    number(db.GetData(h, QStringLiteral("HmkType"), 0)) == 1)
                    addUnlessOverflow(total,
                                      number(db.GetData(h, QStringLiteral("BunkatuPrice"), 0)));
            } while (db.RCNext(h));
            db.RcClose(h);
        }
    }
    SubKyuyoSisyutu(from, to, total);
    return total;
}

// Adds the expense lines of salary slips to total. Each salary entry in the book leads to its slip
// headers, each header to its item lines, and the slip's amounts are matched to those lines by
// sequence number.
void SubKyuyoSisyutu(int32_t from, int32_t to, int32_t& total)
{
    auto& k = kakei();
    if (!k.DbKakeiData) return;
    auto& db = *k.DbKakeiData;
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT HmkSeqCd,TenkiCd,SuitouDate"), QStringLiteral("FROM 出納帳"),
        QStringLiteral("WHERE SuitouDate >= %1 AND SuitouDate <= %2 AND OrgFlg=2 AND KouzaCd=0")
            .arg(from)
            .arg(to));
    if (h <= 0) return;
    struct SalaryRow
    {
        int32_t item, slip, date;
    };
    // The entries are collected and the record set is closed before further queries run on the
    // same connection.
    std::vector<SalaryRow> rows;
    do {
        rows.push_back({number(db.GetData(h, QStringLiteral("HmkSeqCd"), 0)),
                        number(db.GetData(h, QStringLiteral("TenkiCd"), 0)),
                        number(db.GetData(h, QStringLiteral("SuitouDate"), 0))});
    } while (db.RCNext(h));
    db.RcClose(h);

    namespace kd = homeledger::basIOKyuyoDate;
    namespace kh = homeledger::basIOKyuyoHimoku;
    namespace ka = homeledger::basIOKyuyoData;
    for (const SalaryRow& row : rows) {
        int32_t kind = 0;
        if (!k.DbKakeiset) {
            kind = 1;  // the item test cannot run: the row counts as a salary
        } else if (homeledger::basHimoku::FncHimokuGet(0, row.item)) {
            kind = k.HimokuRec.HmkCd1;
        }
        k.JokenOpe = QStringLiteral("=");
        k.KyuyoDateRec = {};
        // The slip tables count the salary type from 0, the item's code from 1, so code 1 is
        // searched as type 0.
        k.KyuyoDateRec.KyuyoType = uint8_t(kind - 1);
        k.KyuyoDateRec.KyuyoCd = int16_t(row.slip);
        k.KyuyoDateRec.KyuyoDate = row.date;
        const int16_t hd = db.RcOpen(QStringLiteral("SELECT *"), "FROM " + kd::kTable,
                                     "WHERE " + kd::FncKyuyoDateWhere(2));
        if (hd <= 0) continue;
        // A slip can have several parts; their numbers are gathered first because the loop below
        // runs queries of its own.
        std::vector<int16_t> subs;
        do {
            kd::SubKyuyoDateFirst(hd);
            subs.push_back(k.KyuyoDateRec.KyuyoCdSub);
        } while (db.RCNext(hd));
        db.RcClose(hd);
        for (const int16_t sub : subs) {
            std::vector<homeledger::KyuyoHimokuRecord> lines;
            if (k.DbKakeiset) {
                k.KyuyoHimokuRec = {};
                k.KyuyoHimokuRec.KyuyoCd = int16_t(row.slip);
                k.KyuyoHimokuRec.KyuyoCdSub = sub;
                // Restricts the lines to type 1, the same type that counts as spending in the
                // book.
                k.KyuyoHimokuRec.HmkType = 1;
                const int16_t hh =
                    k.DbKakeiset->RcOpen(QStringLiteral("SELECT *"), "FROM " + kh::kTable,
                                         "WHERE " + kh::FncKyuyoHimokuWhere(0));
                if (hh > 0) {
                    do {
                        kh::SubKyuyoHimokuFirst(hh);
                        lines.push_back(k.KyuyoHimokuRec);
                    } while (k.DbKakeiset->RCNext(hh));
                    k.DbKakeiset->RcClose(hh);
                }
            }
            k.KyuyoDataRec = {};
            k.KyuyoDataRec.KyuyoType = uint8_t(kind - 1);
            k.KyuyoDataRec.KyuyoCd = int16_t(row.slip);
            k.KyuyoDataRec.KyuyoDate = row.date;
            const int16_t ha = db.RcOpen(QStringLiteral("SELECT *"), "FROM " + ka::kTable,
                                         "WHERE " + ka::FncKyuyoDataWhere(2));
            if (ha <= 0) continue;
            std::vector<std::pair<int16_t, int32_t>> amounts;
            do {
                ka::SubKyuyoDataFirst(ha);
                amounts.emplace_back(k.KyuyoDataRec.KyuyoHmkSeqNo, k.KyuyoDataRec.KyuyoPrice);
            } while (db.RCNext(ha));
            db.RcClose(ha);
            for (const auto& amount : amounts) {
                const int16_t seqNo = amount.first;
                // An amount without a line of the same sequence number is not an expense of this
                // part and is left out.
                const auto line = std::find_if(lines.begin(), lines.end(), [seqNo](const auto& l) {
                    return l.KyuyoHmkSeqNo == seqNo;
                });
                if (line != lines.end() && itemExists(line->HmkType, line->HmkSeqCd))
                    addUnlessOverflow(total, amount.second);
            }
        }
    }
}

// The budget share due by today as a percentage of the spending. With 300000 for 30 days, day 10
// and 80000 spent, 100000 / 80000 gives 125. A result that is not finite or does not fit 16 bits
// becomes 140, the lowest value of the top grade. The caller excludes zero days and zero expenses.
int16_t FncSindanRatio(double budget, int32_t days, int32_t elapsed, double expenses)
{
    const double value = budget / days * elapsed / expenses * 100.0;
    bool ok = true;
    const int16_t ratio = std::isfinite(value) ? vb::CInt(value, &ok) : int16_t(0);
    return ok && std::isfinite(value) ? ratio : int16_t(140);
}

// Finds the band that holds the ratio: 125 lies between 100 and 140 and gives 4. From 140 upwards
// it is 5, and a negative ratio gives 0, no grade.
int16_t FncSindanGrade(int16_t ratio)
{
    for (int i = 0; i < 4; ++i) {
        if (kThresholds[i] <= ratio && ratio < kThresholds[i + 1]) return int16_t(i + 1);
    }
    return ratio >= kThresholds[4] ? int16_t(5) : int16_t(0);
}

// Writes the four figures of the notice and returns true when all of them were stored.
bool SubWriteOsirase(int16_t status, int32_t total, int32_t remaining, int32_t perDay)
{
    const QString folder = sindan().DataDir + QStringLiteral("Panel/");
    const QString existing = platform::paths::resolve(folder);
    // The panel's folder is the panel's to make: without it the notices stay unwritten.
    if (!QFileInfo(existing).isDir()) return false;
    const QString file = platform::paths::withSlash(existing) + QStringLiteral("Osirase.ini");
    const QString section = QStringLiteral("RedidaveDero");
    bool ok = platform::ini::writeString(file, section, QStringLiteral("Status"),
                                         QString::number(status));
    // The write stands before "&& ok", so it is carried out even if an earlier one failed.
    ok = platform::ini::writeString(file, section, QStringLiteral("TotalYosan"),
                                    QString::number(total)) &&
         ok;
    ok = platform::ini::writeString(file, section, QStringLiteral("Yosan"),
                                    QString::number(remaining)) &&
         ok;
    ok = platform::ini::writeString(file, section, QStringLiteral("YosanPerDay"),
                                    QString::number(perDay)) &&
         ok;
    return ok;
}

// Turns the loaded ledger into a result and a notice. The reasons for not grading are tested from
// the strongest down: a password, no ledger, no usable year or month, no budget. SubSindanInit
// must have run before.
SindanResult SubKakeiSindan()
{
    const SindanState& s = sindan();
    SindanResult r;
    // Also writes zeros over the amounts, so that figures from an earlier grading do not remain
    // beside the new status.
    const auto finish = [&r](int16_t sindanNo, int16_t status) {
        r.SindanNo = sindanNo;
        r.Status = status;
        SubWriteOsirase(status, 0, 0, 0);
        return r;
    };
    if (s.PasswordLocked) return finish(kLocked, 3);
    if (s.SindanStatus == QStringLiteral("7")) return finish(kNoLedger, 1);
    // The month number is checked here because it indexes the table of months just below.
    if (!s.SindanStatus.isEmpty() || s.KikanNo < 1 || s.KikanNo > 12) return finish(kNoBudget, 2);
    const auto& kikan = kakei().KikanTbl[size_t(s.KikanNo)];
    const int32_t start = kikan.KikanStartDate;
    const int32_t end = kikan.KikanEndDate;
    const int32_t expenses = SubGetSisyutu(start, end);
    const int32_t budget = SubGetYosan(kikan.KikanMonth);
    if (budget == 0) return finish(kNoBudget, 2);

    const int32_t startSerial = homeledger::basKakeiDate::FncYmdToDate(start);
    const int32_t endSerial = homeledger::basKakeiDate::FncYmdToDate(end);
    const int32_t todaySerial = vb::serialFromDate(s.today());
    // Both ends count: 1 to 30 April is 30 days, and on 20 April 20 of them have elapsed.
    const int32_t days = endSerial - startSerial + 1;
    const int32_t elapsed = todaySerial - startSerial + 1;
    // Without expenses there is nothing to divide by; the ratio and the grade keep their initial
    // values, while the amounts are still reported.
    if (days != 0 && expenses != 0) {
        r.Ratio = FncSindanRatio(budget, days, elapsed, expenses);
        r.SindanNo = FncSindanGrade(r.Ratio);
    }
    // Today counts among the days left: on 20 April of a month ending on the 30th it is 11.
    const int32_t left = endSerial - todaySerial + 1;
    // Subtracted in 64 bits and clamped. The remainder goes below zero when the budget is
    // overspent.
    const int32_t remaining =
        int32_t(std::clamp<int64_t>(int64_t(budget) - expenses, INT32_MIN, kLongMax));
    int32_t perDay = 0;
    if (left != 0) {
        bool ok = true;
        // 110000 left for 11 days gives 10000 a day. An overspent budget gives 0 here, although
        // the remainder is still reported as negative.
        perDay = vb::CLng(double(remaining) / left, &ok);
        if (!ok || perDay < 0) perDay = 0;
    }
    r.Status = 0;
    r.TotalYosan = budget;
    r.Yosan = remaining;
    r.YosanPerDay = perDay;
    SubWriteOsirase(0, budget, remaining, perDay);
    return r;
}

// Connections that are not open are skipped, so it can be called at any time, as SubSindanInit
// does before each load.
void SubCloseAll()
{
    auto& k = kakei();
    closeConn(k.DbKakeiData);
    closeConn(k.DbKakeiset);
    closeConn(k.DbKakeibo);
}

}  // namespace panelctl::ledger::basSindan
