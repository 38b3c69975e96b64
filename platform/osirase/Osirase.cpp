/*
 * Collects names from the family and ledger databases for the eight days starting today, then
 * writes them to the panel's ini file as dated sections. Two collectors add to maps keyed by date,
 * and a database or query that fails just adds nothing. ProGetAllData runs both collectors before
 * it deletes the old dated sections and writes the new ones. The span of eight days is counted
 * separately in both collectors and in the writing loop, so the three must change together.
 */
#include "platform/osirase/Osirase.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"

namespace platform::osirase {

namespace {

using Notices = QMap<QDate, QStringList>;

// The slash is added last because callers append a file or folder name straight to the result.
QString folderOf(const QString& folder)
{
    return paths::withSlash(paths::resolve(paths::fromWindows(folder)));
}

// The day a yearly date falls on in the given year: 29 February on the 28th in other years.
QDate inYear(int year, int month, int day)
{
    const QDate d(year, month, day);
    if (d.isValid()) return d;
    // The first of the month, plus a month, less a day: for 29 February 2027 that is 1 March less
    // a day, 28 February. The month must be 1 to 12, or this date is invalid too.
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

void addBirthdays(const QString& comFolder, const QDate& today, Notices& out)
{
    jet::Error err;
    auto db = jet::Database::open(comFolder + QStringLiteral("Family.mdb"), true, &err);
    if (!db) return;
    auto rs = db->openRecordset(
        QStringLiteral("SELECT KazokuNm, BirthDate FROM 家族メンバー WHERE KazokuCd<>0 AND "
                       "DispNo<>-1 ORDER BY DispNo"),
        &err);
    if (!rs) return;
    for (; !rs->eof(); rs->moveNext()) {
        const QString name = rs->value(0).toString();
        // The number reads as yyyymmdd: 19800105 / 100 % 100 gives month 1 and 19800105 % 100
        // gives day 5. A value of 0 gives month 0 and is skipped below.
        const int birth = rs->value(1).toInt();
        const int month = birth / 100 % 100;
        const int day = birth % 100;
        if (name.isEmpty() || month < 1 || month > 12 || day < 1 || day > 31) continue;
        for (int i = 0; i < 8; ++i) {
            const QDate d = today.addDays(i);
            // The year comes from d, not from today, so a week starting on 28 December still finds
            // a birthday on 2 January.
            if (inYear(d.year(), month, day) == d) out[d] << name;
        }
    }
}

void addDebitDays(const QString& kakeiFolder, const QDate& today, Notices& out)
{
    jet::Error err;
    auto list = jet::Database::open(kakeiFolder + QStringLiteral("Kakeibo.mdb"), true, &err);
    if (!list) return;
    auto ledgers = list->openRecordset(
        QStringLiteral("SELECT KakeiCd FROM 家計簿設定 WHERE PasswordFlg=0 ORDER BY KakeiCd"),
        &err);
    if (!ledgers) return;
    for (; !ledgers->eof(); ledgers->moveNext()) {
        const QString folder =
            kakeiFolder + QStringLiteral("kakeibo%1/").arg(ledgers->value(0).toInt());
        auto set = jet::Database::open(folder + QStringLiteral("kakeiset.mdb"), true, &err);
        // A ledger whose database does not open is passed over, and the remaining ledgers are
        // still read.
        if (!set) continue;
        auto cards = set->openRecordset(
            QStringLiteral("SELECT CreditNm, HikiDay FROM クレジットカード WHERE CancelFlg=0 "
                           "ORDER BY DispNo, CreditCd"),
            &err);
        if (!cards) continue;
        for (; !cards->eof(); cards->moveNext()) {
            const QString name = cards->value(0).toString();
            const int day = cards->value(1).toInt();
            if (name.isEmpty() || day < 1 || day > 31) continue;
            for (int i = 0; i < 8; ++i) {
                const QDate d = today.addDays(i);
                // A debit day past the month's end falls on its last day.
                if (inYear(d.year(), d.month(), day) == d) out[d] << name;
            }
        }
    }
}

}  // namespace

bool clsOsirase::ProGetAllData(const QDate& today)
{
    const QString panel = folderOf(m_folders.panelFolder);
    if (!QDir().mkpath(panel)) return false;
    const QString file = panel + QStringLiteral("Osirase.ini");
    Notices birthdays, debits;
    addBirthdays(folderOf(m_folders.comFolder), today, birthdays);
    addDebitDays(folderOf(m_folders.kakeiFolder), today, debits);
    static const QRegularExpression dated(QStringLiteral("^\\d{8}$"));
    bool ok = true;
    // The names are listed once, before the first deletion. A failed deletion clears ok but does
    // not stop the later deletions and writes.
    for (const QString& section : ini::sectionNames(file))
        if (dated.match(section).hasMatch()) ok &= ini::deleteSection(file, section);
    const auto write = [&](const QString& section, const QString& kind, const QStringList& items) {
        // Without this return a day with no names would get a section holding a count of 0.
        if (items.isEmpty()) return;
        ok &= ini::writeString(file, section, kind + QStringLiteral("Num"),
                               QString::number(items.size()));
        for (int j = 0; j < items.size(); ++j)
            ok &= ini::writeString(file, section, kind + QString::number(j + 1), items[j]);
    };
    for (int i = 0; i < 8; ++i) {
        const QDate d = today.addDays(i);
        const QString section = d.toString(QStringLiteral("yyyyMMdd"));
        write(section, QStringLiteral("Birthday"), birthdays.value(d));
        write(section, QStringLiteral("Credit"), debits.value(d));
    }
    return ok;
}

}  // namespace platform::osirase
