/*
 * Loads, stores and deletes recipe cards, whose data is spread over six tables joined by RyKubun,
 * RyCd and RyCdSub; sub number 0 is the parent card. FncInsert and FncUpdate both end in
 * writeCard, which only inserts, so an update first deletes the old detail rows. Each write runs
 * in one transaction and reports trouble through StoreFailure, with the table and an operation
 * code: 0 insert, 1 update, 3 delete. The same class keeps the list of stock comments and finds
 * the neighbouring card in order of reading.
 */
#include "recipebook/cards/RyoriCardStore.h"

#include <QRegularExpression>
#include <QVariant>
#include <QVariantList>
#include <limits>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/text/Cp932.h"

namespace recipebook::cards {

namespace {

const QString kMaster = QStringLiteral("R_料理マスタ");
const QString kZai = QStringLiteral("R_料理材料");
const QString kHouhou = QStringLiteral("R_料理作り方");
const QString kMemo = QStringLiteral("R_料理メモ");
const QString kPhoto = QStringLiteral("R_料理画像");
const QString kKensaku = QStringLiteral("R_料理検索");

// Takes numbers alone, so nothing needs quoting. (6, 12, 0) gives "RyKubun=6 AND RyCd=12 AND
// RyCdSub=0".
QString cardWhere(uint8_t kubun, int32_t cd, int16_t sub)
{
    return QStringLiteral("RyKubun=%1 AND RyCd=%2 AND RyCdSub=%3").arg(kubun).arg(cd).arg(sub);
}

// Puts a long text together again from its numbered rows, in the order of noCol. Nothing is added
// between the pieces, because FncSplitPieces may cut in the middle of a line. No rows, or a failed
// query, give an empty text.
QString joinPieces(common::clsDBIO& db, const QString& table, const QString& textCol,
                   const QString& noCol, const QString& where, bool firstOnly)
{
    QString text;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT ") + textCol, QStringLiteral("FROM ") + table,
                  QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") + noCol);
    if (h < 1) return text;
    do {
        text += db.GetData(h, textCol, QString()).toString();
        if (firstOnly) break;
    } while (db.RCNext(h));
    db.RcClose(h);
    return text;
}

}  // namespace

RyoriCardStore::RyoriCardStore(common::clsDBIO& ryori) : m_db(ryori) {}

// A missing master row leaves found false, but the other tables are still read. Fields without a
// stored value take the default given to GetData, such as 1 serving or a coefficient of 100.
RyCardData RyoriCardStore::FncLoad(uint8_t kubun, int32_t cd, int16_t sub) const
{
    RyCardData d;
    const QString where = cardWhere(kubun, cd, sub);
    int16_t h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kMaster,
                            QStringLiteral("WHERE ") + where);
    if (h >= 1) {
        d.found = true;
        d.RyNm = m_db.GetData(h, QStringLiteral("RyNm"), QString()).toString();
        d.RyYomi = m_db.GetData(h, QStringLiteral("RyYomi"), QString()).toString();
        d.RyNmSub = m_db.GetData(h, QStringLiteral("RyNmSub"), QString()).toString();
        d.RyNum = int16_t(m_db.GetData(h, QStringLiteral("RyNum"), 1).toInt());
        d.RySpFlg = uint8_t(m_db.GetData(h, QStringLiteral("RySpFlg"), 0).toInt());
        d.RyTyoriKubun = uint8_t(m_db.GetData(h, QStringLiteral("RyTyoriKubun"), 1).toInt());
        d.RyZaiKubun = uint8_t(m_db.GetData(h, QStringLiteral("RyZaiKubun"), 0).toInt());
        d.RyKisetuKubun = uint8_t(m_db.GetData(h, QStringLiteral("RyKisetuKubun"), 0).toInt());
        d.RyDispFlg = uint8_t(m_db.GetData(h, QStringLiteral("RyDispFlg"), 0).toInt());
        d.RyPrice = m_db.GetData(h, QStringLiteral("RyPrice"), 0).toInt();
        d.RyTime = uint8_t(m_db.GetData(h, QStringLiteral("RyTime"), 0).toInt());
        m_db.RcClose(h);
    }
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kZai,
                    QStringLiteral("WHERE ") + where);
    if (h >= 1) {
        do {
            const int n = m_db.GetData(h, QStringLiteral("RyZaiNo"), 0).toInt();
            // In a do-while loop, continue goes to the condition, so RCNext still moves on and a
            // bad row number cannot stall the loop.
            if (n < 1 || n > 32767) continue;
            // The row number is the index: slot 0 stays unused and gaps hold default records. Row
            // 5 arriving in an empty list makes it 6 long.
            if (d.rows.size() <= size_t(n)) d.rows.resize(size_t(n) + 1);
            RyZaiRec& r = d.rows[size_t(n)];
            r.RyZaiKubun = uint8_t(m_db.GetData(h, QStringLiteral("RyZaiKubun"), 0).toInt());
            r.RyZaiCd = m_db.GetData(h, QStringLiteral("RyZaiCd"), QString()).toString();
            r.RyZaiKeijyoCd = int16_t(m_db.GetData(h, QStringLiteral("RyZaiKeijyoCd"), 0).toInt());
            r.RyBunryo = m_db.GetData(h, QStringLiteral("RyBunryo"), 0).toFloat();
            r.RyDispType = int16_t(m_db.GetData(h, QStringLiteral("RyDispType"), 0).toInt());
            r.RyZaiTaniCd = int16_t(m_db.GetData(h, QStringLiteral("RyZaiTaniCd"), 0).toInt());
            r.RyKeisu = int16_t(m_db.GetData(h, QStringLiteral("RyKeisu"), 100).toInt());
            r.RyKanetuFlg = int16_t(m_db.GetData(h, QStringLiteral("RyKanetuFlg"), 0).toInt());
            r.RyComment1 = m_db.GetData(h, QStringLiteral("RyComment1"), QString()).toString();
            r.RyComment2 = m_db.GetData(h, QStringLiteral("RyComment2"), QString()).toString();
            r.Ryzaikey = int16_t(m_db.GetData(h, QStringLiteral("Ryzaikey"), 0).toInt());
        } while (m_db.RCNext(h));
        m_db.RcClose(h);
    }
    // Child cards show the keys of their parent.
    for (int g = 0; g < 2; ++g) {
        // Sub number 0 is used whatever card is loaded. Group 0 is stored as key type 4 and group
        // 1 as type 5; a group without a row is left as it was initialised.
        h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKensaku,
                        QStringLiteral("WHERE ") + cardWhere(kubun, cd, 0) +
                            QStringLiteral(" AND RyKeyType=%1").arg(4 + g));
        if (h < 1) continue;
        // Column numbers run from 1 to 8, array places from 0 to 7. A flag counts as set when its
        // text is exactly "1".
        for (int n = 1; n <= 8; ++n)
            d.keys[size_t(g)][size_t(n - 1)] =
                m_db.GetData(h, QStringLiteral("RyKeyFlg(%1)").arg(n), QString()).toString() ==
                        QStringLiteral("1")
                    ? 1
                    : 0;
        m_db.RcClose(h);
    }
    h = m_db.RcOpen(QStringLiteral("SELECT RyPhoto"), QStringLiteral("FROM ") + kPhoto,
                    QStringLiteral("WHERE ") + where);
    if (h >= 1) {
        d.photo = m_db.GetData(h, QStringLiteral("RyPhoto"), QString()).toString();
        m_db.RcClose(h);
    }
    d.houhou = joinPieces(m_db, kHouhou, QStringLiteral("RyHouHou"), QStringLiteral("RyHouHouNo"),
                          where, false);
    d.memo =
        joinPieces(m_db, kMemo, QStringLiteral("RyMemo"), QStringLiteral("RyMemoNo"), where, false);
    // For RyKubun 6 the recipe's introduction lies under sub number 99: a picture, and a text of
    // which the first piece alone is taken.
    if (kubun == 6) {
        const QString info = cardWhere(kubun, cd, 99);
        h = m_db.RcOpen(QStringLiteral("SELECT RyPhoto"), QStringLiteral("FROM ") + kPhoto,
                        QStringLiteral("WHERE ") + info);
        if (h >= 1) {
            d.infoPhoto = m_db.GetData(h, QStringLiteral("RyPhoto"), QString()).toString();
            m_db.RcClose(h);
        }
        d.info = joinPieces(m_db, kHouhou, QStringLiteral("RyHouHou"), QStringLiteral("RyHouHouNo"),
                            info, true);
    }
    return d;
}

// Cuts a text into pieces that cutCp932 accepts within its limit of 255, for joinPieces to put
// together later. An empty or blank text gives no pieces, and so no rows.
QStringList RyoriCardStore::FncSplitPieces(const QString& text)
{
    QStringList pieces;
    QString rest = text;
    while (!rest.trimmed().isEmpty()) {
        const QString piece = platform::text::cutCp932(rest, 255);
        // An empty piece would leave rest unchanged and the loop endless.
        if (piece.isEmpty()) break;
        // Advances by the characters actually taken, which can be fewer than 255.
        rest = rest.mid(piece.size());
        // Blanks after the last piece are not kept.
        pieces << (rest.trimmed().isEmpty()
                       ? QString(piece).remove(QRegularExpression(QStringLiteral("\\s+$")))
                       : piece);
    }
    return pieces;
}

// Gives a unit to rows that have none: 30 when there is a quantity, 10 when it is zero, both with
// display type 0. A row with unit 0 and quantity 1.5 gets 30. Rows with a unit are left alone. The
// list is changed in place, so the caller's data shows the defaults after a save.
void RyoriCardStore::SubSetDefTani(ZaiRowList& rows)
{
    for (RyZaiRec& r : rows) {
        if (r.RyZaiTaniCd != 0) continue;
        r.RyZaiTaniCd = r.RyBunryo != 0 ? 30 : 10;
        r.RyDispType = 0;
    }
}

// Puts the folder before a bare file name, and only for RyKubun above 100. Names that already hold
// a slash or backslash, and empty ones, come back unchanged. The parts are joined as they are, so
// picFolder has to end in a separator.
QString RyoriCardStore::FncPhotoValue(uint8_t kubun, const QString& photo, const QString& picFolder)
{
    if (kubun <= 100 || photo.isEmpty() || photo.contains(u'/') || photo.contains(u'\\'))
        return photo;
    return picFolder + photo;
}

// Gives the highest number in use plus one, and 1 when the query yields no row. A result of 0
// means that no number is left, which FncInsert reports as codesFull.
int32_t RyoriCardStore::FncNewRyCd(uint8_t kubun) const
{
    const int16_t h = m_db.RcOpen(QStringLiteral("SELECT MAX(RyCd) AS MAX_RYCD"),
                                  QStringLiteral("FROM ") + kMaster,
                                  QStringLiteral("WHERE RyKubun=%1").arg(kubun));
    if (h < 1) return 1;
    // Held in 64 bits, so a value at the 32-bit limit is compared before the addition could
    // overflow.
    const qint64 max = m_db.GetData(h, QStringLiteral("MAX_RYCD"), 0).toLongLong();
    m_db.RcClose(h);
    if (max >= std::numeric_limits<int32_t>::max()) return 0;
    return int32_t(max + 1);
}

// Names are compared after trimming, within one RyKubun. With excludeCard the card itself is left
// out, so saving it under its own name does not count as a duplicate. The count is passed on as
// GetRcCount gives it, negative values included.
int32_t RyoriCardStore::FncCountSameName(uint8_t kubun, const QString& name, bool excludeCard,
                                         int32_t cd, int16_t sub) const
{
    QString where =
        QStringLiteral("RyKubun=%1 AND RyNm=%2").arg(kubun).arg(common::FncSqlText(name.trimmed()));
    if (excludeCard) where += QStringLiteral(" AND NOT (RyCd=%1 AND RyCdSub=%2)").arg(cd).arg(sub);
    return m_db.GetRcCount(kMaster, where);
}

// Counts the cards under the same number with a sub number other than 0. A negative count comes
// back as 0.
int32_t RyoriCardStore::FncChildCount(uint8_t kubun, int32_t cd) const
{
    const int32_t n = m_db.GetRcCount(
        kMaster, QStringLiteral("RyKubun=%1 AND RyCd=%2 AND RyCdSub<>0").arg(kubun).arg(cd));
    return n < 0 ? 0 : n;
}

// Looks in the menu database passed in, not in the recipe database: it counts menu rows of
// KoZaiType 2 that hold all three numbers of the card.
int32_t RyoriCardStore::FncKondtUseCount(common::clsDBIO& kondt, uint8_t kubun, int32_t cd,
                                         int16_t sub)
{
    return kondt.GetRcCount(
        QStringLiteral("K_献立材料"),
        QStringLiteral("KoZaiType=2 AND KoZaiKubun=%1 AND KoZaiRyCd=%2 AND KoZaiCdSub=%3")
            .arg(kubun)
            .arg(cd)
            .arg(sub));
}

// Inserts the detail rows of a card. It expects the caller to have an open transaction and no old
// rows left for this card. At the first failed insert it fills failure and returns false, leaving
// the caller to give up the transaction.
bool RyoriCardStore::writeCard(uint8_t kubun, int32_t cd, int16_t sub, const RyCardData& data,
                               bool withKeys, StoreFailure& failure)
{
    const auto fail = [&failure](const QString& table, uint8_t op) {
        failure.table = table;
        failure.operation = op;
        return false;
    };
    if (withKeys) {
        for (int g = 0; g < 2; ++g) {
            const auto& k = data.keys[size_t(g)];
            bool any = false;
            for (uint8_t f : k) any = any || f != 0;
            // A group is written when it is in use and has at least one flag set. Otherwise it has
            // no row, which FncLoad takes as no keys.
            if (!data.keyGroupInUse[size_t(g)] || !any) continue;
            // The values go by position: three card numbers with sub 0, key type 4 or 5, then the
            // flags.
            QVariantList v{kubun, cd, 0, 4 + g};
            for (uint8_t f : k) v << (f ? 1 : 0);
            if (!m_db.FncInsertBound(kKensaku, {}, v)) return fail(kKensaku, 0);
        }
    }
    if (!data.photo.trimmed().isEmpty() &&
        !m_db.FncInsertBound(kPhoto, {}, {kubun, cd, sub, data.photo}))
        return fail(kPhoto, 0);
    // Index 0 is skipped because row numbers start at 1; 32767 is also the highest number FncLoad
    // accepts.
    for (size_t i = 1; i < data.rows.size() && i <= 32767; ++i) {
        const RyZaiRec& r = data.rows[i];
        // Empty rows are not stored, but the others keep their numbers. Foods in rows 1 and 4 are
        // saved as 1 and 4, and loading brings back the gap between them.
        if (!r.holdsFood()) continue;
        // The last value is the row's key, which is stored as 0 for child cards.
        const QVariantList v{kubun,           cd,           sub,
                             int(i),          r.RyZaiKubun, r.RyZaiCd,
                             r.RyZaiKeijyoCd, r.RyBunryo,   r.RyDispType,
                             r.RyZaiTaniCd,   r.RyKeisu,    r.RyKanetuFlg,
                             r.RyComment1,    r.RyComment2, sub != 0 ? 0 : r.Ryzaikey};
        if (!m_db.FncInsertBound(kZai, {}, v)) return fail(kZai, 0);
    }
    // Pieces are numbered from 1 and the memo starts again at 1; joinPieces sorts by this number.
    int no = 0;
    for (const QString& p : FncSplitPieces(data.houhou))
        if (!m_db.FncInsertBound(kHouhou, {}, {kubun, cd, sub, ++no, p})) return fail(kHouhou, 0);
    no = 0;
    for (const QString& p : FncSplitPieces(data.memo))
        if (!m_db.FncInsertBound(kMemo, {}, {kubun, cd, sub, ++no, p})) return fail(kMemo, 0);
    return true;
}

// Stores a new parent card with sub number 0. newCd stays 0 until the commit has succeeded, so a
// caller never gets the number of a card that was not saved.
bool RyoriCardStore::FncInsert(uint8_t kubun, RyCardData& data, int32_t today, int32_t& newCd,
                               StoreFailure& failure)
{
    newCd = 0;
    failure = {};
    // Opened before the number is looked up, so choosing the number and writing the rows belong to
    // one transaction.
    common::TransactionGuard tx(m_db);
    SubSetDefTani(data.rows);
    const int32_t cd = FncNewRyCd(kubun);
    if (cd == 0) {
        // Set without a table name, which tells this case from a failed statement.
        failure.codesFull = true;
        return false;
    }
    // Also stored by position, so the order must not change; sub number 0 is the third value and
    // the date the last.
    const QVariantList master{kubun,
                              cd,
                              0,
                              data.RyNm.trimmed(),
                              data.RyYomi.trimmed(),
                              QString(),
                              data.RyNum,
                              0,
                              data.RySpFlg,
                              data.RyTyoriKubun,
                              data.RyZaiKubun,
                              data.RyKisetuKubun,
                              data.RyDispFlg,
                              data.RyPrice,
                              data.RyTime,
                              today};
    if (!m_db.FncInsertBound(kMaster, {}, master)) {
        failure.table = kMaster;
        return false;
    }
    if (!writeCard(kubun, cd, 0, data, true, failure)) return false;
    if (!tx.commit()) {
        failure.table = kMaster;
        return false;
    }
    newCd = cd;
    return true;
}

// Saves over an existing card: checks its master row, updates the common columns and then its own,
// deletes the detail rows and writes them anew. Until the commit a failure at any step returns
// false, and the stored card keeps its former state.
bool RyoriCardStore::FncUpdate(uint8_t kubun, int32_t cd, int16_t sub, RyCardData& data,
                               int32_t today, StoreFailure& failure)
{
    failure = {};
    common::TransactionGuard tx(m_db);
    SubSetDefTani(data.rows);
    // A card whose master row is gone is not written: its rows would belong to no card.
    if (m_db.GetRcCount(kMaster, cardWhere(kubun, cd, sub)) < 1) {
        failure.table = kMaster;
        failure.operation = 1;
        return false;
    }
    // Leaves out the sub number on purpose: the columns in shared go to the parent and its child
    // cards alike, so renaming one renames the whole family.
    const QString recipe = QStringLiteral("RyKubun=?  AND RyCd=?");
    const QList<common::SqlAssignment> shared{
        {QStringLiteral("RyNm"), platform::text::cutCp932(data.RyNm.trimmed(), 60)},
        {QStringLiteral("RyYomi"), platform::text::cutCp932(data.RyYomi.trimmed(), 20)},
        {QStringLiteral("RyTyoriKubun"), data.RyTyoriKubun},
        {QStringLiteral("RyZaiKubun"), data.RyZaiKubun},
        {QStringLiteral("RyKisetuKubun"), data.RyKisetuKubun},
        {QStringLiteral("RyDispFlg"), data.RyDispFlg},
        {QStringLiteral("RyPrice"), data.RyPrice},
        {QStringLiteral("RyTime"), data.RyTime},
        {QStringLiteral("RyUpdate"), today}};
    if (!m_db.FncUpdateBound(kMaster, shared, recipe, {kubun, cd})) {
        failure.table = kMaster;
        failure.operation = 1;
        return false;
    }
    // Written to this card alone. The parent gets an empty sub name, while a child keeps its own.
    const QList<common::SqlAssignment> own{
        {QStringLiteral("RyNmSub"), sub != 0 ? data.RyNmSub : QString()},
        {QStringLiteral("RyNum"), data.RyNum},
        {QStringLiteral("RyTaniCd"), 0},
        {QStringLiteral("RySpFlg"), data.RySpFlg},
        {QStringLiteral("RyPrice"), data.RyPrice}};
    if (!m_db.FncUpdateBound(kMaster, own, QStringLiteral("RyKubun=? AND RyCd=? AND RyCdSub=?"),
                             {kubun, cd, sub})) {
        failure.table = kMaster;
        failure.operation = 1;
        return false;
    }
    const QString where = cardWhere(kubun, cd, sub);
    QStringList tables;
    // Keys belong to the parent, so saving a child must leave them alone. This condition has to
    // match the one passed to writeCard below; otherwise keys would be lost or inserted twice.
    if (sub == 0) tables << kKensaku;
    tables << kPhoto << kZai << kHouhou << kMemo;
    // The old rows go first, because writeCard inserts without looking for existing ones.
    for (const QString& t : tables) {
        if (!m_db.DbDelete(t, where)) {
            failure.table = t;
            failure.operation = 3;
            return false;
        }
    }
    if (!writeCard(kubun, cd, sub, data, sub == 0, failure)) return false;
    if (!tx.commit()) {
        failure.table = kMaster;
        failure.operation = 1;
        return false;
    }
    return true;
}

// Removes the rows of one exact sub number from all six tables, or from none. Children of a
// deleted parent are not touched, so ask FncChildCount first. For a child card the key table has
// nothing to match, as keys are stored under sub number 0.
bool RyoriCardStore::FncDelete(uint8_t kubun, int32_t cd, int16_t sub, StoreFailure& failure)
{
    failure = {};
    common::TransactionGuard tx(m_db);
    const QString where = cardWhere(kubun, cd, sub);
    for (const QString& t : {kMaster, kKensaku, kPhoto, kZai, kHouhou, kMemo}) {
        if (!m_db.DbDelete(t, where)) {
            failure.table = t;
            failure.operation = 3;
            return false;
        }
    }
    if (!tx.commit()) {
        failure.table = kMaster;
        failure.operation = 3;
        return false;
    }
    return true;
}

// Fills two lists that run in parallel, sorted by text. The first entry is a full-width blank with
// code -1, the code that FncCommentCmd refuses to delete.
bool RyoriCardStore::FncLoadComments(uint8_t kind, QList<QString>& texts,
                                     QList<int32_t>& codes) const
{
    texts = {QStringLiteral("　")};
    codes = {-1};
    const int16_t h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM R_料理コメント"),
                                  QStringLiteral("WHERE RyKubun=%1 ORDER BY RyComment").arg(kind));
    // A failed query returns false; a kind without comments returns true with just the blank
    // entry.
    if (h < 0) return false;
    if (h == 0) return true;
    do {
        texts << m_db.GetData(h, QStringLiteral("RyComment"), QString()).toString();
        codes << m_db.GetData(h, QStringLiteral("RyCommentCd"), 0).toInt();
    } while (m_db.RCNext(h));
    m_db.RcClose(h);
    return true;
}

// Command 2 adds a comment, 3 changes the text of code, 4 deletes; other commands change nothing
// and return Done. Texts are unique within a kind, which is checked inside the transaction before
// writing.
RyoriCardStore::CommentResult RyoriCardStore::FncCommentCmd(uint8_t kind, int16_t command,
                                                            const QString& text, int32_t code,
                                                            StoreFailure& failure)
{
    failure = {};
    const QString table = QStringLiteral("R_料理コメント");
    const QString same =
        QStringLiteral("RyKubun=%1 AND RyComment=%2").arg(kind).arg(common::FncSqlText(text));
    common::TransactionGuard tx(m_db);
    const auto fail = [&failure, &table](uint8_t op) {
        failure.table = table;
        failure.operation = op;
        return CommentResult::Failed;
    };
    switch (command) {
        case 2: {
            if (m_db.GetRcCount(table, same) > 0) {
                // Nothing has been written; the commit just ends the transaction before the early
                // return.
                tx.commit();
                return CommentResult::Duplicate;
            }
            // Codes are numbered per kind: a highest code of 7 gives 8, and an empty kind starts
            // at 1.
            int32_t next = 1;
            const int16_t h = m_db.RcOpen(QStringLiteral("SELECT MAX(RyCommentCd) AS MAXCD"),
                                          QStringLiteral("FROM ") + table,
                                          QStringLiteral("WHERE RyKubun=%1").arg(kind));
            if (h >= 1) {
                next = m_db.GetData(h, QStringLiteral("MAXCD"), 0).toInt() + 1;
                m_db.RcClose(h);
            }
            if (!m_db.FncInsertBound(table, {}, {kind, next, text})) return fail(0);
            break;
        }
        case 3:
            // The entry's own code is left out, so saving it with its text unchanged is no
            // duplicate.
            if (m_db.GetRcCount(table, same + QStringLiteral(" AND RyCommentCd<>%1").arg(code)) >
                0) {
                tx.commit();
                return CommentResult::Duplicate;
            }
            if (!m_db.FncUpdateBound(table, {{QStringLiteral("RyComment"), text}},
                                     QStringLiteral("RyKubun=? AND RyCommentCd=?"), {kind, code}))
                return fail(1);
            break;
        case 4:
            if (code == -1) {
                tx.commit();
                return CommentResult::BlankEntry;
            }
            // Deletes by text, not by code. When no row has the text there is nothing to do and
            // the result is still Done.
            if (m_db.GetRcCount(table, same) > 0 && !m_db.DbDelete(table, same)) return fail(3);
            break;
        default:
            break;
    }
    // Turns the command into the operation code of the failure: 2 gives 0, 3 gives 1, and the
    // others give 3.
    if (!tx.commit()) return fail(uint8_t(command == 2 ? 0 : command == 3 ? 1 : 3));
    return CommentResult::Done;
}

// Finds the parent card to show next, in order of reading and then number. Mode 9 goes forward,
// other modes go back. Returns 0 when none of the three queries finds a card.
int32_t RyoriCardStore::FncPageCd(int16_t mode, uint8_t kubun, const QString& yomi,
                                  int32_t cd) const
{
    const bool next = mode == 9;
    const QString y = common::FncSqlText(yomi);
    const QString col = QStringLiteral("RyYomi COLLATE KANA");
    const QString dir = next ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QString base = QStringLiteral("WHERE RyKubun=%1 AND RyCdSub=0 AND ").arg(kubun);
    // Tried in this order: same reading with a further number, then the nearest other reading,
    // then from the far end of the list. With か/3, か/5 and さ/2, going forward from か/3 gives 5 by
    // the first query, from か/5 gives 2 by the second, and from さ/2 comes round to 3 by the third.
    const QStringList conditions{
        base + col + QStringLiteral("=") + y + QStringLiteral(" AND RyCd") +
            (next ? QStringLiteral(">") : QStringLiteral("<")) + QString::number(cd) +
            QStringLiteral(" ORDER BY ") + col + dir + QStringLiteral(", RyCd") + dir,
        base + col + (next ? QStringLiteral(">") : QStringLiteral("<")) + y +
            QStringLiteral(" ORDER BY ") + col + dir + QStringLiteral(", RyCd") + dir,
        base + col + (next ? QStringLiteral(">'あ'") : QStringLiteral("<'ん'")) +
            QStringLiteral(" ORDER BY ") + col + dir + QStringLiteral(", RyCd") + dir};
    for (const QString& c : conditions) {
        const int16_t h =
            m_db.RcOpen(QStringLiteral("SELECT RyCd"), QStringLiteral("FROM ") + kMaster, c);
        // No row, or a failed query, moves on to the next condition.
        if (h < 1) continue;
        const int32_t found = m_db.GetData(h, QStringLiteral("RyCd"), 0).toInt();
        m_db.RcClose(h);
        return found;
    }
    return 0;
}

}  // namespace recipebook::cards
