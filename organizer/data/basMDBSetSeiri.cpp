/*
 * Loads and saves the settings of the card boxes: tab order, names of the added lists and the
 * safe-keeper password. The loads and saves create a SettingsOpen, which opens the database only
 * if nobody has, and then use the row operations, which expect that connection to be there.
 * Results go to seiri() or to the caller's variables, and these are cleared before the open so
 * that a failure cannot leave another box's data behind. The password passes through seiri() on
 * both reading and writing.
 */
#include "organizer/data/basMDBSetSeiri.h"

#include "common/db/PasswordHash.h"
#include "organizer/data/basMDBIoOrb.h"
#include "platform/vb/Vb.h"

namespace organizer::basMDBSetSeiri {

namespace {

const QString kCardSet = QStringLiteral("カード設定");
const QString kKoumoku = QStringLiteral("入力項目名");
const QString kPass = QStringLiteral("パスワード");

common::clsDBIO* settings() { return basMDBIoOrb::FncSettingsDb(); }

// Opens the settings database for a load or save and closes it afterwards, unless the caller
// had it open already. "ComCard.mdb", which opens with it, stays open when a card window had
// it open before, so the window's choice lists keep their connection.
class SettingsOpen
{
public:
    // Both states are taken before the open, because opening kind 600 brings "ComCard.mdb" with it
    // and would hide whether it was open earlier.
    SettingsOpen() : m_own(settings() == nullptr), m_keepCom(basMDBIoOrb::FncComDb() != nullptr)
    {
        if (m_own) basMDBIoOrb::SubDBOpen(600);
    }
    ~SettingsOpen()
    {
        // A nested use, or a caller with its own connection, finds m_own false and leaves closing
        // to the outer owner.
        if (!m_own) return;
        if (m_keepCom)
            basMDBIoOrb::SubCloseSettings();
        else
            basMDBIoOrb::FncDBClose(600);
    }
    // Null when the open failed, so users test it before reading.
    common::clsDBIO* db() const { return settings(); }

private:
    bool m_own;
    bool m_keepCom;
};

QString text(common::clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, QString()).toString();
}
int64_t number(common::clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, 0).toLongLong();
}

}  // namespace

bool FncCardSetUpdate(const QString& condition, const CardSetRecord& rec, uint8_t mode)
{
    common::clsDBIO* db = settings();
    if (!db) return false;
    QList<common::SqlAssignment> set;
    // Modes 1 and 2 leave the other columns untouched in the table, so a record filled only in
    // part can be saved without wiping the rest.
    if (mode == 0 || mode == 1) set.append({QStringLiteral("TitleNm"), rec.TitleNm});
    if (mode == 0 || mode == 2) {
        set.append({QStringLiteral("DispFlg"), int(rec.DispFlg)});
        set.append({QStringLiteral("DispTurnNo"), int(rec.DispTurnNo)});
    }
    return db->FncUpdateBound(kCardSet, set, condition);
}

bool FncKoumokuNmUpdate(const QString& condition, const KoumokuNmRecord& rec)
{
    common::clsDBIO* db = settings();
    if (!db) return false;
    QList<common::SqlAssignment> set;
    // The array is used from entry 1, so entry 3 goes to KoumokuNm3. The nine names are set
    // together; the record must be complete.
    for (int n = 1; n <= 9; ++n)
        set.append({QStringLiteral("KoumokuNm%1").arg(n), rec.KoumokuNm[size_t(n)]});
    return db->FncUpdateBound(kKoumoku, set, condition);
}

bool FncPassWordInsert()
{
    common::clsDBIO* db = settings();
    const SeiriState& s = seiri();
    // Values are matched by position: the flag first, then the stored form.
    return db && db->FncInsertBound(kPass, {}, {int(s.gKinkoPassWordFlg), s.gKinkoPassWord});
}

bool FncPassWordDelete(const QString& condition)
{
    common::clsDBIO* db = settings();
    return db && db->DbDelete(kPass, condition);
}

void SubCardSetRead(common::clsDBIO& db, int16_t h, CardSetRecord& rec, uint8_t mode)
{
    rec.TitleNm = text(db, h, QStringLiteral("TitleNm"));
    // Mode 1 serves results that select TitleNm alone, as in SubKoumokuNmLoad, where the other
    // columns do not exist.
    if (mode != 0) return;
    rec.MenuFlg = int32_t(number(db, h, QStringLiteral("MenuFlg")));
    rec.KoumokuCd = int16_t(number(db, h, QStringLiteral("KoumokuCd")));
    rec.DispFlg = uint8_t(number(db, h, QStringLiteral("DispFlg")));
    rec.DispTurnNo = uint8_t(number(db, h, QStringLiteral("DispTurnNo")));
}

void SubKoumokuNmRead(common::clsDBIO& db, int16_t h, KoumokuNmRecord& rec)
{
    rec.MenuFlg = uint8_t(number(db, h, QStringLiteral("MenuFlg")));
    rec.KoumokuCd = int16_t(number(db, h, QStringLiteral("KoumokuCd")));
    for (int n = 1; n <= 9; ++n)
        rec.KoumokuNm[size_t(n)] = text(db, h, QStringLiteral("KoumokuNm%1").arg(n));
}

void SubPassWordRead(common::clsDBIO& db, int16_t h)
{
    SeiriState& s = seiri();
    s.gKinkoPassWord = text(db, h, QStringLiteral("KinkoPassWord"));
    s.gKinkoPassWordFlg = uint8_t(number(db, h, QStringLiteral("KinkoPassWordFlg")));
}

void SubKoumokuNmLoad(int32_t box)
{
    SeiriState& s = seiri();
    s.gTuikaTitle = {};
    s.gTuikaKoumokuNm = {};
    SettingsOpen open;
    common::clsDBIO* db = open.db();
    if (!db) return;
    for (int n = 1; n <= 4; ++n) {
        // The four added lists have the codes 11 to 14: box 2 with n = 3 asks for MenuFlg=2 AND
        // KoumokuCd=13.
        const QString where =
            QStringLiteral("WHERE MenuFlg=%1 AND KoumokuCd=%2").arg(box).arg(10 + n);
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT TitleNm"), QStringLiteral("FROM ") + kCardSet, where);
        // A positive handle already stands on the first row, so the row is read without RCNext.
        // Only such a handle is closed.
        if (h > 0) {
            CardSetRecord r;
            SubCardSetRead(*db, h, r, 1);
            s.gTuikaTitle[size_t(n)] = r.TitleNm;
            db->RcClose(h);
        }
    }
    for (int n = 1; n <= 4; ++n) {
        const QString where =
            QStringLiteral("WHERE MenuFlg=%1 AND KoumokuCd=%2").arg(box).arg(10 + n);
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKoumoku, where);
        if (h > 0) {
            SubKoumokuNmRead(*db, h, s.gTuikaKoumokuNm[size_t(n)]);
            db->RcClose(h);
        }
    }
}

void SubCardTabLoad(int32_t box)
{
    SeiriState& s = seiri();
    s.gCardSetTab = {};
    s.gCardSetCount = 0;
    SettingsOpen open;
    common::clsDBIO* db = open.db();
    if (!db) return;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kCardSet,
                   QStringLiteral("WHERE MenuFlg=%1 AND DispFlg=1 ORDER BY DispTurnNo").arg(box));
    if (h <= 0) return;
    // Entries start at 0 here, unlike in SubCardSetLoadAll. With nine shown rows, entries 0 to 6
    // are filled; the count then reaches 7 and the loop stops before asking for another row.
    do {
        SubCardSetRead(*db, h, s.gCardSetTab[size_t(s.gCardSetCount)], 0);
        ++s.gCardSetCount;
    } while (s.gCardSetCount < 7 && db->RCNext(h));
    db->RcClose(h);
}

void SubCardSetLoadAll(std::vector<CardSetRecord>& rows, int16_t& count, int32_t box)
{
    // An empty entry takes index 0, so rows read from the table start at 1: three rows give a size
    // of 4 and a count of 3.
    rows.assign(1, CardSetRecord{});
    count = 0;
    SettingsOpen open;
    common::clsDBIO* db = open.db();
    if (!db) return;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kCardSet,
                                 QStringLiteral("WHERE MenuFlg=%1 ORDER BY DispTurnNo").arg(box));
    if (h <= 0) return;
    do {
        CardSetRecord r;
        SubCardSetRead(*db, h, r, 0);
        rows.push_back(r);
        ++count;
    } while (db->RCNext(h));
    db->RcClose(h);
}

void SubCardSetSave(const std::vector<CardSetRecord>& rows, int16_t count, int32_t box)
{
    // Keeps the connection open across the loop, since FncCardSetUpdate does not open one itself.
    SettingsOpen open;
    // Bounded by both the count and the vector: a count of 5 with a size of 4 writes entries 1 to
    // 3.
    for (int i = 1; i <= count && i < int(rows.size()); ++i) {
        FncCardSetUpdate(
            QStringLiteral("MenuFlg=%1 AND KoumokuCd=%2").arg(box).arg(rows[size_t(i)].KoumokuCd),
            rows[size_t(i)], 2);
    }
}

uint8_t FncPassWordRead(QString& stored)
{
    SeiriState& s = seiri();
    uint8_t flag = 0;
    stored.clear();
    SettingsOpen open;
    common::clsDBIO* db = open.db();
    if (!db) return 0;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kPass, {});
    if (h > 0) {
        // Also overwrites the password and flag in seiri(). Without a row they keep their earlier
        // values, though the caller gets 0 and an empty string.
        SubPassWordRead(*db, h);
        db->RcClose(h);
        stored = s.gKinkoPassWord;
        flag = s.gKinkoPassWordFlg;
        // Only the returned flag drops to 0; seiri() keeps the flag as it was read.
        if (platform::vb::Trim(stored).isEmpty()) flag = 0;
    }
    return flag;
}

bool SubPassWordSave(const QString& newPassword, uint8_t flag)
{
    const QString hashed = common::PasswordHash::FncHashPassword(newPassword);
    // An empty hash is accepted only for a blank password. For any other it means hashing failed,
    // and stopping here keeps the old row from being replaced by an empty value.
    if (!newPassword.trimmed().isEmpty() && hashed.isEmpty()) return false;
    return SubPassWordSaveStored(hashed, flag);
}

bool SubPassWordSaveStored(const QString& storedForm, uint8_t flag)
{
    SeiriState& s = seiri();
    SettingsOpen open;
    common::clsDBIO* db = open.db();
    if (!db) return false;
    // Declared after the SettingsOpen, so it is destroyed first and ends the transaction while the
    // connection is still open.
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    // FncPassWordInsert takes its values from seiri(), so the new ones must be placed there first.
    // The old ones are kept to put memory back in step with the table if a step fails.
    const QString keepPassword = s.gKinkoPassWord;
    const uint8_t keepFlag = s.gKinkoPassWordFlg;
    s.gKinkoPassWordFlg = flag;
    s.gKinkoPassWord = storedForm;
    // The empty condition clears the table, so one row remains after the insert. A failing step
    // skips the later ones, and without the commit the deletion does not last.
    if (!FncPassWordDelete(QString()) || !FncPassWordInsert() || !tx.commit()) {
        s.gKinkoPassWord = keepPassword;
        s.gKinkoPassWordFlg = keepFlag;
        return false;
    }
    return true;
}

bool FncPassWordMatch(const QString& typed, const QString& stored)
{
    // With nothing stored no input matches, not even an empty one.
    if (stored.isEmpty()) return false;
    return common::PasswordHash::FncVerifyPassword(typed, stored);
}

}  // namespace organizer::basMDBSetSeiri
