/*
 * Manages diaries over two connections: the settings rows of 日記設定, reached through withSettings,
 * and the pages, pictures and schedule of one diary year, reached through DbNikki. FncOpenNikki
 * picks the diary and year and must come before the page functions, which give empty results or
 * false while DbNikki is closed. Rows travel through the shared records of the state, so a caller
 * fills a record just before the write that takes its values from there. NikkiList is a cache that
 * adding, renaming and deleting a diary rebuild.
 */
#include "dailylog/data/basNikkaNikki.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "common/db/PasswordHash.h"
#include "common/text/basMoji.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBNikki.h"
#include "dailylog/data/basMDBNikkiSet.h"
#include "platform/dataroot/DataRoot.h"

namespace dailylog::basNikkaNikki {
namespace {

// Opens kind 205 when it is closed and closes it again afterwards.
template <class F>
auto withSettings(F work)
{
    NikkaState& s = nikka();
    // Only the call that found the connection closed closes it again. Once FncOpenNikki has opened
    // it, later calls therefore leave it open.
    const bool opened = !s.DbSetNikki;
    if (opened) basMDBIoOrb::SubDBOpen(205);
    // The pointer is null when the opening failed, so each callback has to test it before use.
    auto result = work(s.DbSetNikki.get());
    if (opened) basMDBIoOrb::FncDBClose(205);
    return result;
}

}  // namespace

// Reads the first matching row. With no row, an unknown mode or no connection the result keeps its
// defaults, and NikkiSetRec keeps whatever it held before, so callers must look at NikkiSeqCd
// before they rely on that record.
NikkiPass SubGetNikkiPass(int16_t mode, int32_t key)
{
    return withSettings([&](common::clsDBIO* db) {
        NikkiPass pass;
        if (!db) return pass;
        QString where;
        if (mode == 1)
            where = QStringLiteral("WHERE NikkiSeqCd=") + QString::number(key);
        else if (mode == 2)
            where = QStringLiteral("WHERE UseFlg=1");
        else if (mode == 3)
            where = QStringLiteral("WHERE KazokuFlg=1 AND NikkiCd=") + QString::number(key);
        else
            return pass;
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"), where);
        if (h > 0) {
            // The whole row goes into NikkiSetRec, beyond the four fields returned;
            // FncDeleteOtherNikki takes KazokuFlg and NikkiCd from there.
            basMDBNikkiSet::SubGetNikkiSetData(*db, h);
            pass.NikkiSeqCd = db->GetData(h, QStringLiteral("NikkiSeqCd"), 0).toInt();
            pass.PassWordFlg =
                uint8_t(db->GetData(h, QStringLiteral("NikkiPassWordFlg"), 0).toInt());
            pass.PassWord = db->GetData(h, QStringLiteral("NikkiPassWord"), QString()).toString();
            pass.Name = db->GetData(h, QStringLiteral("NikkiNm"), QString()).toString();
            db->RcClose(h);
        }
        return pass;
    });
}

bool FncNikkiSetExists()
{
    return withSettings([](common::clsDBIO* db) {
        return db && basMDBIoOrb::FncRecExist(*db, QStringLiteral("日記設定"), QString());
    });
}

bool FncClearUseFlg()
{
    return withSettings([](common::clsDBIO* db) {
        return db && db->FncUpdateBound(QStringLiteral("日記設定"), {{QStringLiteral("UseFlg"), 0}},
                                        QStringLiteral("UseFlg=1"));
    });
}

bool FncSetUseFlg(int32_t nikkiSeqCd)
{
    const bool ok = withSettings([&](common::clsDBIO* db) {
        return db && db->FncUpdateBound(QStringLiteral("日記設定"), {{QStringLiteral("UseFlg"), 1}},
                                        QStringLiteral("NikkiSeqCd=?"), {nikkiSeqCd});
    });
    nikka().CurNikkiSeqCd = nikkiSeqCd;
    return ok;
}

void SubClearUseFlg() { FncClearUseFlg(); }

void SubSetUseFlg(int32_t nikkiSeqCd) { FncSetUseFlg(nikkiSeqCd); }

int32_t FncMemberDiary(int32_t kazokuCd) { return SubGetNikkiPass(3, kazokuCd).NikkiSeqCd; }

// The query has no ORDER BY, so a caller that needs the days in order must sort them.
QList<int> FncDiaryDays(int year, int month)
{
    QList<int> days;
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return days;
    // The zero padding keeps the number eight digits long: year 2024 and month 3 give 202403, and
    // the range becomes 20240301 to 20240331. The fixed 31 suits short months too, as the dates
    // are compared as plain numbers.
    const QString ym = QStringLiteral("%1%2")
                           .arg(year, 4, 10, QLatin1Char('0'))
                           .arg(month, 2, 10, QLatin1Char('0'));
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT DISTINCT NikkiDate "), QStringLiteral("FROM 日記"),
                   QStringLiteral("WHERE NikkiDate BETWEEN ") + ym + QStringLiteral("01 AND ") +
                       ym + QStringLiteral("31 AND Nikki<>''"));
    if (h > 0) {
        do {
            const int32_t date = db->GetData(h, QStringLiteral("NikkiDate"), 0).toInt();
            // The last two digits are the day: 20240305 gives 5.
            if (date != 0) days.append(date % 100);
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    return days;
}

void SubMakeNikkiList(uint8_t force)
{
    NikkaState& s = nikka();
    if (force != 1 && !s.NikkiList.isEmpty()) return;
    s.NikkiList.clear();
    QList<KazokuMember> members;
    // A missing hook or a negative result counts as no members; clearing also drops entries a
    // failed read may have left. The other persons' diaries are still listed.
    if (!nikkaHooks().familyRead || nikkaHooks().familyRead(s.ComFolder(), members) < 0)
        members.clear();
    withSettings([&](common::clsDBIO* db) {
        if (!db) return false;
        for (const KazokuMember& m : members) {
            int32_t seq = 0;
            int useFlg = 0;
            const int16_t h = db->RcOpen(
                QStringLiteral("SELECT NikkiSeqCd, UseFlg"), QStringLiteral("FROM 日記設定"),
                QStringLiteral("WHERE KazokuFlg=1 AND NikkiCd=") + QString::number(m.KazokuCd));
            if (h > 0) {
                seq = db->GetData(h, QStringLiteral("NikkiSeqCd"), 0).toInt();
                useFlg = db->GetData(h, QStringLiteral("UseFlg"), 0).toInt();
                db->RcClose(h);
            } else {
                const QVariant max = db->GetRcMax(QStringLiteral("日記設定"),
                                                  QStringLiteral("NikkiSeqCd"), QString());
                // The next key is one above the highest in the table: 7 gives 8, and an empty
                // table gives 1.
                seq = std::max(0, max.toInt()) + 1;
                // The key may be set before the clearing because SubClearNikkiSet leaves it alone;
                // NikkiCd and KazokuFlg would be reset to 0 and so come after it.
                s.NikkiSetRec.NikkiSeqCd = seq;
                basMDBNikki::SubClearNikkiSet();
                s.NikkiSetRec.NikkiCd = m.KazokuCd;
                s.NikkiSetRec.KazokuFlg = 1;
                basMDBNikki::FncInsertNikkiSet();
            }
            // The flag in the table decides the current diary; when no row carries it,
            // CurNikkiSeqCd stays as it was.
            if (useFlg == 1) s.CurNikkiSeqCd = seq;
            // A member's name and icon come from the registry, not from the settings row, whose
            // NikkiNm is left empty when the row is created above.
            s.NikkiList.append({seq, 1, m.KazokuCd, m.KazokuNm, m.IconCd});
        }
        const int16_t h = db->RcOpen(QStringLiteral("SELECT NikkiNm, NikkiCd, NikkiSeqCd, UseFlg"),
                                     QStringLiteral("FROM 日記設定"),
                                     QStringLiteral("WHERE KazokuFlg=0 ORDER BY NikkiCd"));
        if (h > 0) {
            do {
                const int32_t seq = db->GetData(h, QStringLiteral("NikkiSeqCd"), 0).toInt();
                if (db->GetData(h, QStringLiteral("UseFlg"), 0).toInt() == 1) s.CurNikkiSeqCd = seq;
                s.NikkiList.append({seq, 0, db->GetData(h, QStringLiteral("NikkiCd"), 0).toInt(),
                                    db->GetData(h, QStringLiteral("NikkiNm"), QString()).toString(),
                                    0});
            } while (db->RCNext(h));
            db->RcClose(h);
        }
        return true;
    });
}

int FncNikkiIndex(int32_t nikkiSeqCd)
{
    const auto& list = nikka().NikkiList;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].NikkiSeqCd == nikkiSeqCd) return i;
    return -1;
}

QString FncGetNikkiNm(int32_t nikkiSeqCd)
{
    SubMakeNikkiList(0);
    const int i = FncNikkiIndex(nikkiSeqCd);
    return i < 0 ? QString() : nikka().NikkiList[i].Name;
}

// The order matters. The settings connection is opened first, so that the two flag updates share
// it, and the old flag is cleared before the new one is set, which leaves one diary in use. The
// old diary is closed before folder and year change, and both must be in the state before kind 204
// is opened, because SubDBOpen receives nothing but the kind.
void FncOpenNikki(uint8_t kazokuFlg, int32_t nikkiCd, int32_t nikkiSeqCd, int32_t dayNumber)
{
    NikkaState& s = nikka();
    if (!s.DbSetNikki) basMDBIoOrb::SubDBOpen(205);
    FncClearUseFlg();
    FncSetUseFlg(nikkiSeqCd);
    basMDBIoOrb::FncDBClose(204);
    s.NikkiFolder = basMDBFamily::FncNikkiFolder(kazokuFlg, nikkiCd);
    // Day 45000 is 15 March 2023, for example, and gives the year 2023.
    s.NikkiYear = int16_t(dayNumber <= 0 ? QDate::currentDate().year()
                                         : QDate(1899, 12, 30).addDays(dayNumber).year());
    basMDBIoOrb::SubDBOpen(204);
}

void FncChgNikkiYear(int year)
{
    NikkaState& s = nikka();
    // The same year is still opened when the connection is closed. NikkiFolder is not changed, so
    // the diary remains the same one.
    if (year == s.NikkiYear && s.DbNikki) return;
    basMDBIoOrb::FncDBClose(204);
    s.NikkiYear = int16_t(year);
    basMDBIoOrb::SubDBOpen(204);
}

QString FncGetNikki(int year, int month, int day)
{
    NikkaState& s = nikka();
    // Clearing the text first makes a missing page or a closed diary return "" instead of the text
    // of the page read before. The date fields of the record are not reset.
    s.NikkiPageRec.Nikki.clear();
    common::clsDBIO* db = s.DbNikki.get();
    if (!db) return QString();
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記"),
                                 QStringLiteral("WHERE NikkiDate=") +
                                     QString::number(basMDBNikki::FncPackDate(year, month, day)));
    if (h > 0) {
        basMDBNikki::SubGetNikkiData(*db, h);
        db->RcClose(h);
    }
    return s.NikkiPageRec.Nikki;
}

QString FncGetYotei(int year, int month, int day)
{
    NikkaState& s = nikka();
    // As with the page text, an old entry must not show up for a date without one.
    s.YoteiRec.Yotei.clear();
    common::clsDBIO* db = s.DbNikki.get();
    if (!db) return QString();
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 予定"),
                                 QStringLiteral("WHERE YoteiDate=") +
                                     QString::number(basMDBNikki::FncPackDate(year, month, day)));
    if (h > 0) {
        basMDBNikki::SubReadYoteiRow(*db, h);
        db->RcClose(h);
    }
    return s.YoteiRec.Yotei;
}

QList<QString> FncGetNikkiPhotos(int year, int month, int day)
{
    // Five empty names from the start, so the caller can index all the slots even when no diary is
    // open.
    QList<QString> slots(5);
    NikkaState& s = nikka();
    common::clsDBIO* db = s.DbNikki.get();
    if (!db) return slots;
    const QString date = QString::number(basMDBNikki::FncPackDate(year, month, day));
    // One query for each slot, so a gap stays a gap: a picture in slot 3 lands at index 2 whether
    // or not slots 1 and 2 are filled.
    for (int i = 1; i <= 5; ++i) {
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記画像"),
                                     QStringLiteral("WHERE NikkiDate=") + date +
                                         QStringLiteral(" AND PhotoCd=") + QString::number(i));
        if (h > 0) {
            basMDBNikki::SubGetNikkiPhotoData(*db, h);
            db->RcClose(h);
            slots[i - 1] = s.NikkiPhotoRec.PhotoName;
        }
    }
    return slots;
}

// Deletes the rows of the date and inserts the new ones, so saving a page again makes no
// duplicates. Every return before the commit leaves the transaction uncommitted, and the guard
// then takes the deletions back.
bool FncSaveNikkiPage(int year, int month, int day, const QString& text,
                      const QList<QString>& photos)
{
    NikkaState& s = nikka();
    if (!s.DbNikki) return false;
    common::TransactionGuard tx(*s.DbNikki);
    if (!tx.ok()) return false;
    const QString cond =
        QStringLiteral("NikkiDate=") + QString::number(basMDBNikki::FncPackDate(year, month, day));
    if (!basMDBNikki::FncDeleteNikki(cond) || !basMDBNikki::FncDeleteNikkiPhoto(cond)) return false;
    // FncInsertNikki takes no arguments, so the record must be complete before the call. An empty
    // text is stored as a row too; FncDiaryDays and FncNikkiPages leave such rows out by their
    // condition.
    s.NikkiPageRec = {int16_t(year), int16_t(month), int16_t(day), text};
    if (!basMDBNikki::FncInsertNikki()) return false;
    for (int i = 0; i < 5 && i < photos.size(); ++i) {
        // Skipping an empty name does not shift the later ones: with an empty first entry and a
        // second one filled, the single row gets slot 2. Entries after the fifth are ignored.
        if (photos[i].isEmpty()) continue;
        s.NikkiPhotoRec = {int16_t(year), int16_t(month), int16_t(day), int16_t(i + 1), photos[i]};
        if (!basMDBNikki::FncInsertNikkiPhoto()) return false;
    }
    return tx.commit();
}

// Both ends of the range are included. Sorting by the yyyymmdd number is the same as sorting by
// date.
QList<QPair<int32_t, QString>> FncNikkiPages(int32_t from, int32_t to)
{
    QList<QPair<int32_t, QString>> out;
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return out;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記"),
                   QStringLiteral("WHERE NikkiDate BETWEEN ") + QString::number(from) +
                       QStringLiteral(" AND ") + QString::number(to) +
                       QStringLiteral(" AND Nikki<>'' ORDER BY NikkiDate"));
    if (h > 0) {
        do {
            out.append({db->GetData(h, QStringLiteral("NikkiDate"), 0).toInt(),
                        db->GetData(h, QStringLiteral("Nikki"), QString()).toString()});
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    return out;
}

bool FncCheckNikkiPass(int32_t nikkiSeqCd, const QString& typed)
{
    const NikkiPass pass = SubGetNikkiPass(1, nikkiSeqCd);
    if (!common::PasswordHash::FncVerifyPassword(typed, pass.PassWord)) return false;
    // The stored value is passed on, not the typed one. The result of this write does not affect
    // the answer: if it fails, the plain value remains and the next right entry tries again.
    if (!common::PasswordHash::FncIsHashed(pass.PassWord))
        FncSetNikkiPass(nikkiSeqCd, pass.PassWord, 1);
    return true;
}

// The password itself is not checked here, so the caller must have verified it already. True also
// means there was nothing to do: no password, a hash already, or no such diary.
bool SubUpgradeNikkiPass(int32_t nikkiSeqCd)
{
    const NikkiPass pass = SubGetNikkiPass(1, nikkiSeqCd);
    if (pass.PassWord.isEmpty() || common::PasswordHash::FncIsHashed(pass.PassWord)) return true;
    return FncSetNikkiPass(nikkiSeqCd, pass.PassWord, 1);
}

bool FncSetNikkiPass(int32_t nikkiSeqCd, const QString& password, uint8_t flag)
{
    return withSettings([&](common::clsDBIO* db) {
        if (!db) return false;
        auto& r = nikka().NikkiSetRec;
        // Outer spaces are dropped before storing, and any flag other than 1 removes the password.
        // The stored flag follows from the result: two blanks with flag 1 end as an empty password
        // with flag 0. FncUpdateNikkiSet does the hashing in mode 3.
        r.NikkiPassWord = flag == 1 ? password.trimmed() : QString();
        r.NikkiPassWordFlg = r.NikkiPassWord.isEmpty() ? 0 : 1;
        return basMDBNikkiSet::FncUpdateNikkiSet(
            QStringLiteral("NikkiSeqCd=") + QString::number(nikkiSeqCd), 3);
    });
}

// Starts from the defaults and replaces those for which the row holds a value, so a missing row or
// a failed opening still gives a usable font.
NikkiFont SubGetNikkiFont(int32_t nikkiSeqCd)
{
    NikkiFont f;
    f.Face = QStringLiteral("ＭＳ ゴシック");
    withSettings([&](common::clsDBIO* db) {
        if (!db) return false;
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"),
                       QStringLiteral("WHERE NikkiSeqCd=") + QString::number(nikkiSeqCd));
        if (h <= 0) return false;
        basMDBNikkiSet::SubGetNikkiSetData(*db, h);
        db->RcClose(h);
        const auto& r = nikka().NikkiSetRec;
        if (!r.FontNm.isEmpty()) f.Face = r.FontNm;
        // A size of 0 means that none was stored, so the default 12 stays.
        if (r.FontSize != 0) f.Size = r.FontSize;
        f.Bold = r.FontBold != 0;
        f.Italic = r.FontItalic != 0;
        // A stored 0 means no colour was chosen and keeps white, so black needs a value of its
        // own: 1 is turned back into 0 here, the counterpart of the change in FncSaveNikkiFont.
        if (r.BackColor == 1)
            f.BackColor = 0;
        else if (r.BackColor != 0)
            f.BackColor = r.BackColor;
        return true;
    });
    return f;
}

bool FncSaveNikkiFont(int32_t nikkiSeqCd, const QString& face, double pointSize, bool bold,
                      bool italic, int32_t backColor)
{
    return withSettings([&](common::clsDBIO* db) {
        if (!db) return false;
        auto& r = nikka().NikkiSetRec;
        r.FontNm = face;
        // Under the default rounding mode 10.5 becomes 10 and 11.5 becomes 12.
        r.FontSize = int16_t(std::nearbyint(pointSize));
        r.FontBold = bold ? 1 : 0;
        r.FontItalic = italic ? 1 : 0;
        r.BackColor = backColor == 0 ? 1 : backColor;
        return basMDBNikkiSet::FncUpdateNikkiSet(
            QStringLiteral("NikkiSeqCd=") + QString::number(nikkiSeqCd), 1);
    });
}

namespace {

// Prepares the name and tests it for both adding and renaming. The prepared form is handed back in
// name, and that form must be stored, since it is the one compared with the list. error may be
// null.
bool checkName(const QString& raw, int32_t selfSeq, QString& name, QString* error)
{
    // The second trim is needed because the cut can end on a space: 19 one-byte letters, a space
    // and more text are cut right after the space.
    name = common::basMoji::FncCutByte(raw.trimmed(), 20).trimmed();
    if (name.isEmpty()) {
        if (error) *error = QStringLiteral("日記名を入力してください。");
        return false;
    }
    // Rebuilt by force, so the comparison runs against the current rows and not an older cached
    // list.
    SubMakeNikkiList(1);
    for (const NikkiListEntry& e : nikka().NikkiList) {
        // A diary is not compared with itself, so renaming it to its present name passes.
        // FncAddOtherNikki gives 0 as selfSeq, which no generated key equals, as those start at 1.
        if (e.NikkiSeqCd != selfSeq && e.Name == name) {
            if (error)
                *error = QStringLiteral(
                    "同じ名前の日記が既に登録されています。別の名前にしてください。");
            return false;
        }
    }
    return true;
}

}  // namespace

int32_t FncAddOtherNikki(const QString& raw, QString* error)
{
    QString name;
    if (!checkName(raw, 0, name, error)) return 0;
    const int32_t seq = withSettings([&](common::clsDBIO* db) -> int32_t {
        if (!db) return 0;
        // Two numbers are drawn: the key is unique over the whole table, while NikkiCd counts
        // among the other persons' diaries alone. With a highest key of 7 and a highest such
        // NikkiCd of 2, the new row gets 8 and 3.
        const int32_t key = std::max(0, db->GetRcMax(QStringLiteral("日記設定"),
                                                     QStringLiteral("NikkiSeqCd"), QString())
                                            .toInt()) +
                            1;
        const int32_t cd =
            std::max(0, db->GetRcMax(QStringLiteral("日記設定"), QStringLiteral("NikkiCd"),
                                     QStringLiteral("KazokuFlg=0"))
                            .toInt()) +
            1;
        auto& r = nikka().NikkiSetRec;
        // Set before the clearing, which spares the key; the fields below would be lost if they
        // were set earlier.
        r.NikkiSeqCd = key;
        basMDBNikki::SubClearNikkiSet();
        r.KazokuFlg = 0;
        r.NikkiCd = cd;
        r.NikkiNm = name;
        return basMDBNikki::FncInsertNikkiSet() ? key : 0;
    });
    if (seq == 0 && error) *error = QStringLiteral("日記を登録できませんでした。");
    SubMakeNikkiList(1);
    return seq;
}

bool FncRenameOtherNikki(int32_t nikkiSeqCd, const QString& raw, QString* error)
{
    QString name;
    if (!checkName(raw, nikkiSeqCd, name, error)) return false;
    const bool ok = withSettings([&](common::clsDBIO* db) {
        if (!db) return false;
        // Mode 4 writes the name alone, so the other fields of the record need not belong to this
        // diary.
        nikka().NikkiSetRec.NikkiNm = name;
        return basMDBNikkiSet::FncUpdateNikkiSet(
            QStringLiteral("NikkiSeqCd=") + QString::number(nikkiSeqCd), 4);
    });
    if (!ok && error) *error = QStringLiteral("日記名を変更できませんでした。");
    SubMakeNikkiList(1);
    return ok;
}

// The settings row goes first and the files after it, so a failed row deletion leaves the diary's
// files untouched.
bool FncDeleteOtherNikki(int32_t nikkiSeqCd)
{
    const NikkiPass pass = SubGetNikkiPass(1, nikkiSeqCd);
    // When no row was found, NikkiSetRec still describes another diary, and its KazokuFlg and
    // NikkiCd would lead to that diary's folder.
    if (pass.NikkiSeqCd != nikkiSeqCd) return false;
    // The folder is derived from these two values, so they are copied before later calls can
    // overwrite the shared record.
    const uint8_t flg = nikka().NikkiSetRec.KazokuFlg;
    const int32_t cd = nikka().NikkiSetRec.NikkiCd;
    const bool ok = withSettings([&](common::clsDBIO* db) {
        return db && db->DbDelete(QStringLiteral("日記設定"),
                                  QStringLiteral("NikkiSeqCd=") + QString::number(nikkiSeqCd));
    });
    if (!ok) return false;
    SubDelNikkiData(flg, cd);
    SubMakeNikkiList(1);
    return true;
}

bool SubDelNikkiData(uint8_t kazokuFlg, int32_t nikkiCd)
{
    NikkaState& s = nikka();
    const QString folder = s.DataFolder() + basMDBFamily::FncNikkiFolder(kazokuFlg, nikkiCd);
    namespace dr = platform::dataroot;
    // A folder that does not exist, as for a diary that was never written to, counts as done.
    if (dr::kindOf(folder) == dr::Kind::Missing) return true;
    // Closed before the deletion so that the diary connection holds no file of the folder open. It
    // is not reopened here; page functions need FncOpenNikki or FncChgNikkiYear first.
    basMDBIoOrb::FncDBClose(206);
    // The plain files of the diary's folder; a link, FIFO or device there is kept and told,
    // a folder link is never followed.
    return dr::emptyFolder(folder, false, {});
}
}  // namespace dailylog::basNikkaNikki
