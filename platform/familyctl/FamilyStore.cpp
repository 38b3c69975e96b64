/*
 * Reads and changes the family registry and checks what the member window has typed. Every access
 * goes through path(), which first sees to it that the registry exists; changes then run through
 * write(), which wraps them in a transaction and turns a database failure into one general
 * message. FncLoad fills the cached name and members, and member changes leave that cache alone,
 * so a caller loads again to see them. The era table serves both directions: FncCheckMember turns
 * an era year into a Western date, SubEraOf turns it back.
 */
#include "platform/familyctl/FamilyStore.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include "platform/familyctl/FamilyRegistry.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace platform::familyctl {
namespace {

const QString kFailed = QStringLiteral("家族の登録を保存できませんでした。");

// First day and the year before the first year of each era, newest first (index 1 令和).
struct EraSpan
{
    QDate first;
    // Added to a year of the era it gives the Western year: 令和 3 is 2018 + 3 = 2021.
    int offset;
    // The highest year number accepted for the era, such as 64 for 昭和.
    int lastYear;
};
// Entry 0 stands for the Western calendar and is only a filler, so that an era number can index
// the table directly.
const EraSpan kEraSpans[6] = {{QDate(), 0, 0},
                              {QDate(2019, 5, 1), 2018, 99},
                              {QDate(1989, 1, 8), 1988, 31},
                              {QDate(1926, 12, 25), 1925, 64},
                              {QDate(1912, 7, 30), 1911, 15},
                              {QDate(1868, 1, 1), 1867, 45}};

// Runs work in one workspace transaction on a writable connection to the registry.
template <class Work>
bool write(const QString& path, QString* error, Work work)
{
    jet::Error err;
    auto db = jet::Database::open(path, false, &err);
    if (!db) {
        if (error) *error = kFailed;
        return false;
    }
    jet::Workspace& ws = jet::Workspace::instance();
    // When a transaction is already open, the work joins it, and commit or rollback stays with
    // whoever began it.
    const bool own = !ws.inTransaction();
    if (own && !ws.beginTrans(&err)) {
        if (error) *error = kFailed;
        return false;
    }
    // Commit is reached only when the work succeeded; a failed commit is rolled back just like
    // failed work.
    if (!work(*db, &err) || (own && !ws.commitTrans(&err))) {
        if (own) ws.rollback(&err);
        if (error) *error = kFailed;
        return false;
    }
    return true;
}

int64_t maxOfRows(jet::Database& db, const QString& column, jet::Error* error)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX(") + column +
                                   QStringLiteral(") AS M FROM 家族メンバー WHERE KazokuCd<>0"),
                               error);
    if (!rs) return -1;
    // MAX over no rows is Null and counts as 0, so the first member of an empty registry gets code
    // 1.
    if (rs->eof()) return 0;
    const QVariant v = rs->value(0);
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

}  // namespace

QString FamilyStore::path() const
{
    FncEnsureRegistry(m_comFolder);
    return paths::resolve(paths::withSlash(paths::fromWindows(m_comFolder)) +
                          QStringLiteral("Family.mdb"));
}

bool FamilyStore::FncLoad(QString* error)
{
    // Cleared before anything can fail, so a failed load does not leave the members of an earlier
    // one in the list.
    m_familyName.clear();
    m_members.clear();
    jet::Error err;
    const QString file = path();
    auto db = jet::Database::open(file, true, &err);
    if (!db) {
        if (error) *error = FncDamagedText(file);
        return false;
    }
    // A missing or unreadable family name does not fail the load; the name just stays empty. The
    // member query alone decides.
    if (auto rs = db->openRecordset(QStringLiteral("SELECT FamilyNm FROM 家族名"), &err);
        rs && !rs->eof())
        m_familyName = rs->value(0).toString();
    auto rs = db->openRecordset(
        QStringLiteral("SELECT KazokuCd, KazokuNm, BirthRekiFlg, BirthDate, SexFlg, IconCd, DispNo "
                       "FROM 家族メンバー WHERE DispNo<>-1 AND KazokuCd<>0 ORDER BY DispNo"),
        &err);
    if (!rs) {
        if (error) *error = FncDamagedText(file);
        return false;
    }
    for (; !rs->eof(); rs->moveNext()) {
        RegistryMember m;
        m.KazokuCd = rs->value(0).toInt();
        m.KazokuNm = rs->value(1).toString();
        m.BirthRekiFlg = uint8_t(rs->value(2).toInt());
        m.BirthDate = rs->value(3).toInt();
        m.SexFlg = uint8_t(rs->value(4).toInt());
        m.IconCd = int16_t(rs->value(5).toInt());
        m.DispNo = rs->value(6).toInt();
        m_members << m;
    }
    return true;
}

QString FamilyStore::FncDamagedText(const QString& file)
{
    return QStringLiteral(
               "家族の登録を読み込めませんでした。\n%1\n\n"
               "ファイルが壊れているおそれがあります。次のどちらかで元に戻せます。\n"
               "・ユーティリティの「バックアップ」で保存したデータを復元する\n"
               "・家族の登録を新しく作り直す（壊れたファイルは別の名前で残します）")
        .arg(file);
}

bool FamilyStore::FncDamaged() const
{
    // path() tries to create a missing registry first, so a file that is still absent here could
    // not be made and does not count as damaged.
    const QString file = path();
    if (!paths::fileExists(file)) return false;
    jet::Error err;
    auto db = jet::Database::open(file, true, &err);
    // Opening alone does not prove that the file can be used, so the member table is queried too.
    return !db || !db->openRecordset(QStringLiteral("SELECT KazokuCd FROM 家族メンバー"), &err);
}

bool FamilyStore::FncStartOver(QString* kept, QString* error)
{
    const QString file = path();
    // The time down to the second is part of the name, so a file set aside earlier keeps its own.
    const QString aside = file + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::rename does not overwrite an existing file. If the move fails, nothing is replaced
    // and the method stops here.
    if (paths::fileExists(file) && !QFile::rename(file, aside)) {
        if (error) *error = QStringLiteral("壊れたファイルを別の名前にできませんでした。\n") + file;
        return false;
    }
    // Set before the new registry is made, so the caller has the name even when the next step
    // fails.
    if (kept) *kept = aside;
    // path() makes a new registry from the template where none is.
    if (!paths::fileExists(path()) || !FncLoad(error)) {
        if (error && error->isEmpty())
            *error = QStringLiteral("家族の登録を新しく作れませんでした。\n") + file;
        return false;
    }
    return true;
}

bool FamilyStore::FncSetFamilyName(const QString& name, QString* error)
{
    const QString nm = name.trimmed();
    // The table is emptied and gets one row. Both statements share the transaction, so a failed
    // insert brings the old name back.
    const bool ok = write(path(), error, [&nm](jet::Database& db, jet::Error* err) {
        return db.execute(QStringLiteral("DELETE FROM 家族名"), err) &&
               db.executeBound(QStringLiteral("INSERT INTO 家族名 VALUES(?)"), {nm}, err);
    });
    // The cached name follows only a stored change, because the window compares its field with it
    // to decide whether to save.
    if (ok) m_familyName = nm;
    return ok;
}

int32_t FamilyStore::FncInsertMember(RegistryMember member, QString* error)
{
    if (member.KazokuNm.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("名前を入力してください。");
        return 0;
    }
    int32_t code = 0;
    const bool ok = write(path(), error, [&](jet::Database& db, jet::Error* err) {
        const int64_t maxCd = maxOfRows(db, QStringLiteral("KazokuCd"), err);
        const int64_t maxDisp = maxOfRows(db, QStringLiteral("DispNo"), err);
        if (maxCd < 0 || maxDisp < 0) return false;
        // The maximum covers hidden members too, so the code of a member taken off the list is not
        // given out again.
        code = int32_t(maxCd + 1);
        member.KazokuCd = code;
        member.DispNo = int32_t(maxDisp + 1);
        // Fifteen values for fifteen marks, in the order of the table's columns, since the INSERT
        // names none. The last eight are four pairs of 0 and an empty text.
        const QVariantList values{code,
                                  member.KazokuNm.trimmed(),
                                  int(member.BirthRekiFlg),
                                  member.BirthDate,
                                  int(member.SexFlg),
                                  int(member.IconCd),
                                  member.DispNo,
                                  0,
                                  QString(),
                                  0,
                                  QString(),
                                  0,
                                  QString(),
                                  0,
                                  QString()};
        return db.executeBound(
            QStringLiteral("INSERT INTO 家族メンバー VALUES(?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?)"),
            values, err);
    });
    // code is set before the insert runs, so the result of write() must decide what is returned.
    return ok ? code : 0;
}

bool FamilyStore::FncUpdateMember(const RegistryMember& member, QString* error)
{
    if (member.KazokuNm.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("名前を入力してください。");
        return false;
    }
    // DispNo is left out on purpose of the statement: an edit neither moves a member nor brings a
    // hidden one back.
    return write(path(), error, [&member](jet::Database& db, jet::Error* err) {
        return db.executeBound(
            QStringLiteral("UPDATE 家族メンバー SET KazokuNm = ?, BirthRekiFlg = ?, BirthDate = ?, "
                           "SexFlg = ?, IconCd = ? WHERE KazokuCd = ?"),
            {member.KazokuNm.trimmed(), int(member.BirthRekiFlg), member.BirthDate,
             int(member.SexFlg), int(member.IconCd), member.KazokuCd},
            err);
    });
}

bool FamilyStore::FncHideMember(int32_t kazokuCd, QString* error)
{
    return write(path(), error, [kazokuCd](jet::Database& db, jet::Error* err) {
        return db.executeBound(
            QStringLiteral("UPDATE 家族メンバー SET DispNo = -1 WHERE KazokuCd = ?"), {kazokuCd},
            err);
    });
}

bool FamilyStore::FncReorder(const QList<int32_t>& codes, QString* error)
{
    return write(path(), error, [&codes](jet::Database& db, jet::Error* err) {
        // Codes 5, 2, 9 get the positions 1, 2, 3. Members not in the list keep their DispNo, so
        // hidden ones stay at -1, but a hidden code passed in would be shown again.
        for (int i = 0; i < codes.size(); ++i)
            if (!db.executeBound(
                    QStringLiteral("UPDATE 家族メンバー SET DispNo = ? WHERE KazokuCd = ?"),
                    {i + 1, codes[i]}, err))
                return false;
        return true;
    });
}

QString FncCheckMember(const QString& name, int era, int year, int month, int day,
                       int32_t* birthDate)
{
    *birthDate = 0;
    const QString nm = name.trimmed();
    if (nm.isEmpty() || nm == QStringLiteral("<<新規入力>>"))
        return QStringLiteral("名前を入力してください。");
    if (platform::text::cp932Length(nm) > 20)
        return QStringLiteral("名前は全角10文字（半角20文字）以内で入力してください。");
    // With all three fields empty there is no birth date, whatever the era. A partly filled date
    // goes on and fails below, as a month or day of 0 is no valid date.
    if (year == 0 && month == 0 && day == 0) return {};
    const QString wrongDate = QStringLiteral("生年月日を正しく入力してください。");
    if (era < 0 || era > 5 || year <= 0) return wrongDate;
    int western = year;
    if (era > 0) {
        if (year > kEraSpans[era].lastYear) return wrongDate;
        western = kEraSpans[era].offset + year;
    }
    const QDate date(western, month, day);
    if (!date.isValid() || date.year() != western) return wrongDate;
    // The date must lie within the era, not just in one of its years. 平成 31 is 2019: April 30
    // passes and gives 20190430, while May 1 already belongs to 令和 and is refused. 令和 has no later
    // era to test against, hence era > 1.
    if (era > 0 && (date < kEraSpans[era].first || (era > 1 && date >= kEraSpans[era - 1].first)))
        return wrongDate;
    // Only Western years can fail here, because the era years accepted above run from 1868 to
    // 2117.
    if (western < 1868 || western > 2200)
        return QStringLiteral("生年月日は1868年～2200年の間で指定してください。");
    *birthDate = western * 10000 + month * 100 + day;
    return {};
}

void SubEraOf(int32_t birthDate, int* era, int* eraYear)
{
    *era = 0;
    *eraYear = birthDate / 10000;
    // The digits are split by division: 19890108 gives 1989, 1 and 8.
    const QDate date(birthDate / 10000, birthDate / 100 % 100, birthDate % 100);
    if (!date.isValid()) return;
    // Newest era first, so the first start that is not after the date wins: 19890107 is 昭和 64,
    // 19890108 is 平成 1. An earlier date than 明治 keeps era 0 and its Western year.
    for (int e = 1; e <= 5; ++e) {
        if (date >= kEraSpans[e].first) {
            *era = e;
            *eraYear = date.year() - kEraSpans[e].offset;
            return;
        }
    }
}

}  // namespace platform::familyctl
