/*
 * Checks, stores and deletes the family members of a life plan, together with the stickers that
 * depend on them. A person is addressed by KojinCd, the number of the plan, and SubKojinCd, which
 * is 1 for the main person and higher for the others. FncKazokuEntry takes the input rows, finds
 * missing numbers and stores person by person; each insert also creates default education
 * stickers, and each update adapts the stored ones to the sex. Registration and deletion each run
 * in one transaction that is committed only after the last step. FncKazokuCheck is separate and is
 * not called by the entry, so callers must run it beforehand.
 */
#include "lifeplanner/plan/basLifeKazoku.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basLifeKazoku {
namespace {

const QString kFamily = QStringLiteral("L_家族");
const QString kPlan = QStringLiteral("L_ライフプラン");
// The first index is 1 for sex 2 and otherwise 0; the second is the school stage. Codes in the
// same column stand for the same stage, which lets FncDefaultSealSet swap one for the other.
constexpr int16_t kEducationBySex[2][4] = {{13, 15, 17, 19}, {12, 14, 16, 18}};

bool filled(const QString& text) { return !text.trimmed().isEmpty(); }

// The three numbers of a "yyyy/mm/dd" text, blanks and "_" ignored, an empty part 0.
std::array<int, 3> dateParts(QString text)
{
    // Input such as "2000/_4/ 1" gives 2000, 4 and 1. Missing parts stay 0 and parts after the
    // third are ignored, so the result still needs checking as a date.
    text.remove(u'_');
    const QStringList parts = text.split(u'/');
    std::array<int, 3> out{0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        QString digits = parts[i];
        digits.remove(u' ');
        out[size_t(i)] = int(platform::vb::Val(digits));
    }
    return out;
}

// Packs the date into one number: 2000/4/1 becomes 20000401. FncDefaultSeals takes it apart again
// by digit position.
int32_t birthdayOf(const QString& text)
{
    const auto [y, m, d] = dateParts(text);
    return y * 10000 + m * 100 + d;
}

// Any text other than the one compared here, a blank one included, counts as 1.
int sexOf(const QString& text) { return text.trimmed() == QStringLiteral("男") ? 2 : 1; }

QString q(const QString& text) { return common::FncSqlQuote(text); }

bool exists(common::clsDBIO& db, int32_t kojinCd, int32_t subKojinCd)
{
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT KojinCd"), QStringLiteral(" FROM ") + kFamily,
        QStringLiteral(" WHERE KojinCd = %1 AND SubKojinCd = %2").arg(kojinCd).arg(subKojinCd));
    if (h < 1) return false;  // a row that cannot be read is inserted
    db.RcClose(h);
    return true;
}

// Stores one person: an update of a stored row (its start year stays) with its stickers moved,
// or an insert with its default stickers.
bool storePerson(common::clsDBIO& db, int32_t kojinCd, int32_t sub, const KazokuRow& row,
                 int16_t startYear, QString* error)
{
    const int32_t birthday = birthdayOf(row.birthday);
    const int sex = sexOf(row.sex);
    const int orbwide = int(platform::vb::Val(row.orbwide));
    const int32_t kazokuCd = int32_t(platform::vb::Val(row.kazokuCd));
    // The main person's relationship is fixed, whatever the input row says.
    const QString zokugara = sub == 1 ? QStringLiteral("本人") : row.zokugara;
    if (exists(db, kojinCd, sub)) {
        const QString set =
            QStringLiteral(
                "Nm = '%1', Birthday = %2, Sex = %3, Zokugara = '%4', OrbwideFlg = %5, "
                "KazokuCd = %6")
                .arg(q(row.name.trimmed()))
                .arg(birthday)
                .arg(sex)
                .arg(q(zokugara))
                .arg(orbwide)
                .arg(kazokuCd);
        if (!db.DbUpdate(
                kFamily, set,
                QStringLiteral("KojinCd = %1 AND SubKojinCd = %2").arg(kojinCd).arg(sub))) {
            if (error) *error = QStringLiteral("家族 UPDATE ERROR");
            return false;
        }
        return FncDefaultSealSet(db, 1, kojinCd, sub, birthday, sex, error);
    }
    // The insert passes no column names, so the values must keep the column order of the table.
    // That order differs from the update above: sex comes before birthday here.
    const QString values = QStringLiteral("%1, %2, '%3', %4, %5, '%6', %7, %8, %9")
                               .arg(kojinCd)
                               .arg(sub)
                               .arg(q(row.name.trimmed()))
                               .arg(sex)
                               .arg(birthday)
                               .arg(q(zokugara))
                               .arg(startYear)
                               .arg(orbwide)
                               .arg(kazokuCd);
    // A row the database skips (a key it would break) is a person lost: the registration fails.
    if (!db.DbInsert(kFamily, values) || db.DbRowsAffected() != 1) {
        if (error) *error = QStringLiteral("家族 INSERT ERROR");
        return false;
    }
    return FncDefaultSealSet(db, 0, kojinCd, sub, birthday, sex, error);
}

}  // namespace

// Returns 1 when the rows can be stored, -1 with a message when they are refused, and 0 without a
// message when a named person's birthday has year 0, as with "____/__/__", which counts as filled.
// The result 0 ends the check at that row, so later birthdays are not examined.
int16_t FncKazokuCheck(const std::vector<KazokuRow>& rows, QString* message)
{
    const auto refuse = [&](const QString& text) {
        if (message) *message = text;
        return int16_t(-1);
    };
    for (const KazokuRow& row : rows) {
        // Name, birthday and sex must be given together or not at all; a wholly blank row is
        // accepted and skipped later.
        const int given = int(filled(row.name)) + int(filled(row.birthday)) + int(filled(row.sex));
        if (given > 0 && given < 3) return refuse(kMustFill);
    }
    if (rows.empty() || !filled(rows.front().name)) return refuse(kNoMain);
    for (const KazokuRow& row : rows) {
        if (!filled(row.name)) continue;
        const auto [y, m, d] = dateParts(row.birthday);
        if (y == 0) return 0;
        // In VB, DateSerial carries surplus days over, so 2001/2/30 turns into 2 March. Comparing
        // all three parts with the input catches such dates, which are valid but not what was
        // typed.
        const QDate date = platform::vb::DateSerial(y, m, d);
        if (y < 100 || !date.isValid() || date.year() != y || date.month() != m || date.day() != d)
            return refuse(kBadBirthday);
    }
    return 1;
}

std::array<DefaultSeal, 4> FncDefaultSeals(int32_t birthday, int sex)
{
    // The slices expect eight digits, yyyymmdd. For 20000401 the ages are 6, 12, 15 and 18; one
    // day later, 20000402, they are 7, 13, 16 and 19.
    const QString text = QString::number(birthday);
    const int month = text.mid(4, 2).toInt();
    const int day = text.mid(6, 2).toInt();
    // Children born up to 1 April start school in the year they turn six.
    const int first = month >= 1 && (month <= 3 || (month == 4 && day == 1)) ? 6 : 7;
    const auto& codes = kEducationBySex[sex == 2 ? 1 : 0];
    return {DefaultSeal{int16_t(first), codes[0]}, DefaultSeal{int16_t(first + 6), codes[1]},
            DefaultSeal{int16_t(first + 9), codes[2]}, DefaultSeal{int16_t(first + 12), codes[3]}};
}

bool FncDefaultSealSet(common::clsDBIO& db, int mode, int32_t kojinCd, int32_t subKojinCd,
                       int32_t birthday, int sex, QString* error)
{
    // Mode 0 inserts the four default stickers of a new person, mode 1 adapts those of a stored
    // one, and any other mode succeeds without touching the database.
    if (mode == 0) {
        for (const DefaultSeal& s : FncDefaultSeals(birthday, sex)) {
            const QVariant budget =
                db.GetRcMax(QStringLiteral("L_シール"), QStringLiteral("SealYosan"),
                            QStringLiteral("SealNo = %1").arg(s.sealCd));
            const int32_t b = std::max(0, budget.toInt());  // a sticker without its row: 0
            // The marker %5 occurs twice, so the budget fills both of the last two columns.
            const QString values = QStringLiteral("%1, %2, 1, %3, 1, 2, %4, %5, %5")
                                       .arg(kojinCd)
                                       .arg(subKojinCd)
                                       .arg(s.age)
                                       .arg(s.sealCd)
                                       .arg(b);
            if (!db.DbInsert(kPlan, values) || db.DbRowsAffected() != 1) {
                if (error) *error = QStringLiteral("ライフプラン INSERT ERROR");
                return false;
            }
        }
        return true;
    }
    if (mode != 1) return true;
    const int own = sex == 2 ? 1 : 0;
    for (int stage = 0; stage < 4; ++stage) {
        // Matches the stage's code for either sex, so the current sticker need not be known: for
        // sex 2, a stored 13 becomes 12 and a 12 stays 12. Only SealCd is written; ages and
        // amounts stay as stored, and birthday is not used in this mode.
        const QString where =
            QStringLiteral("KojinCd = %1 AND SubKojinCd = %2 AND SealCd IN (%3, %4)")
                .arg(kojinCd)
                .arg(subKojinCd)
                .arg(kEducationBySex[0][stage])
                .arg(kEducationBySex[1][stage]);
        // A stage whose sticker is no longer in the plan is passed over, not created again.
        if (db.GetRcCount(kPlan, where) < 1) continue;
        if (!db.DbUpdate(kPlan, QStringLiteral("SealCd = %1").arg(kEducationBySex[own][stage]),
                         where)) {
            if (error) *error = QStringLiteral("ライフプラン UPDATE ERROR");
            return false;
        }
    }
    return true;
}

bool FncFamilyEmpty(common::clsDBIO& db)
{
    return db.GetRcCount(kFamily, QStringLiteral("1 = 1")) < 1;
}

int32_t FncNextKojinCd(common::clsDBIO& db)
{
    // Without a main person there is no maximum to build on, so numbering starts at 1. Otherwise
    // gaps are not filled: plans 1, 2 and 5 are followed by 6.
    if (db.GetRcCount(kFamily, QStringLiteral("SubKojinCd = 1")) < 1) return 1;
    return db.GetRcMax(kFamily, QStringLiteral("KojinCd"), QStringLiteral("SubKojinCd = 1"))
               .toInt() +
           1;
}

// The first row must be the main person, whose key is the plan number; in the other rows key is
// the SubKojinCd. A key of 0 or less asks for a new number. Failures after the guard is created
// return before the commit, and kojinCd is written only after it. An empty list returns false
// without setting an error text.
bool FncKazokuEntry(common::clsDBIO& db, const std::vector<KazokuRow>& rows, int16_t thisYear,
                    int32_t* kojinCd, QString* error)
{
    if (rows.empty()) return false;
    common::TransactionGuard tx(db);
    if (!tx.ok()) {
        if (error) *error = QStringLiteral("家族 INSERT ERROR");
        return false;
    }
    const int32_t plan = rows.front().key > 0 ? rows.front().key : FncNextKojinCd(db);
    if (!storePerson(db, plan, 1, rows.front(), thisYear, error)) return false;
    for (size_t i = 1; i < rows.size(); ++i) {
        const KazokuRow& row = rows[i];
        // A row without a name is not stored, and a person already in the database under its key
        // is neither changed nor deleted.
        if (!filled(row.name)) continue;
        int32_t sub = row.key;
        if (sub <= 0) {
            const QString members = QStringLiteral("KojinCd = %1 AND SubKojinCd > 1").arg(plan);
            // Asked anew for each row, because the previous pass may have inserted a member: two
            // new rows in a plan with only a main person get 2 and then 3.
            sub = db.GetRcCount(kFamily, members) < 1
                      ? 2
                      : db.GetRcMax(kFamily, QStringLiteral("SubKojinCd"), members).toInt() + 1;
        }
        // Only the main person is given a start year; other new members get 0.
        if (!storePerson(db, plan, sub, row, 0, error)) return false;
    }
    if (!tx.commit()) {
        if (error) *error = QStringLiteral("家族 INSERT ERROR");
        return false;
    }
    if (kojinCd) *kojinCd = plan;
    return true;
}

namespace {

// Deletes the rows of each table in turn, skipping a table that holds none of them.
bool deleteAll(common::clsDBIO& db, const std::vector<std::pair<QString, QString>>& tables,
               const QString& where, QString* error)
{
    // The pairs hold a table and its failure text. A transaction that cannot start or commit
    // reports the first table's text, so the list must not be empty. The same condition runs on
    // each table, so its columns must exist in all of them.
    common::TransactionGuard tx(db);
    if (!tx.ok()) {
        if (error) *error = tables.front().second;
        return false;
    }
    for (const auto& [table, failure] : tables) {
        if (db.GetRcCount(table, where) < 1) continue;
        if (!db.DbDelete(table, where)) {
            if (error) *error = failure;
            return false;
        }
    }
    if (!tx.commit()) {
        if (error) *error = tables.front().second;
        return false;
    }
    return true;
}

}  // namespace

bool FncPersonDelete(common::clsDBIO& db, int32_t kojinCd, int32_t subKojinCd, QString* error)
{
    return deleteAll(
        db,
        {{kFamily, QStringLiteral("家族 DELETE ERROR")},
         {kPlan, QStringLiteral("ライフプラン DELETE ERROR")},
         {QStringLiteral("L_ローン返済表"), QStringLiteral("ローン返済 DELETE ERROR")}},
        QStringLiteral("KojinCd = %1 AND SubKojinCd = %2").arg(kojinCd).arg(subKojinCd), error);
}

// Without SubKojinCd in the condition this removes all persons of the plan at once, along with
// tables that FncPersonDelete leaves alone.
bool FncPlanDelete(common::clsDBIO& db, int32_t kojinCd, QString* error)
{
    return deleteAll(
        db,
        {{kFamily, QStringLiteral("家族 DELETE ERROR")},
         {kPlan, QStringLiteral("ライフプラン DELETE ERROR")},
         {QStringLiteral("L_ローン返済表"), QStringLiteral("ローン DELETE ERROR")},
         {QStringLiteral("L_貯蓄"), QStringLiteral("貯蓄 DELETE ERROR")},
         {QStringLiteral("L_マネー"), QStringLiteral("マネー DELETE ERROR")},
         {QStringLiteral("L_マネーテーブル"), QStringLiteral("マネーテーブル DELETE ERROR")}},
        QStringLiteral("KojinCd = %1").arg(kojinCd), error);
}

}  // namespace lifeplanner::basLifeKazoku
