/*
 * Stores, reads and deletes a card's memo and picture path, and maintains the rows of the choice
 * lists, on whatever connection the caller passes in. Memo and picture share the helpers save and
 * read, differing only in table and column. The overloads without a text argument work on the card
 * in view. Row reads land in the shared records of cardsData(), so a later read overwrites what an
 * earlier one left there, and the choice-item writes take their values from such a record.
 */
#include "common/cards/basMDBOrbCom.h"

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"

namespace common::cards::basMDBOrbCom {

namespace {

const QString kMemo = QStringLiteral("メモ");
const QString kPhoto = QStringLiteral("画像");
const QString kItems = QStringLiteral("選択入力項目");

// The text up to its first NUL; the blanks around a memo or a path are the user's and stay.
QString cutNull(const QString& text)
{
    // A text without a NUL comes back whole; "abc", NUL, "xy" gives "abc".
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Update of the card's row when a row exists, insert otherwise. A failed look-up counts as a
// missing row, so the insert reports the failure.
bool save(clsDBIO& db, const QString& table, const QString& column, int32_t recSeqCd,
          const QString& value)
{
    // RcOpen takes the clause with the word WHERE, while the update below takes the bare
    // condition.
    const QString where = QStringLiteral("WHERE RecSeqCd=") + QString::number(recSeqCd);
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT RecSeqCd"), QStringLiteral("FROM ") + table, where);
    // The column list is empty, so the order of the values matters: the card number first, then
    // the text.
    if (h <= 0) return db.FncInsertBound(table, {}, {recSeqCd, value});
    // The look-up only had to show that a row exists, so its handle is closed before the update
    // and no row is read.
    db.RcClose(h);
    return db.FncUpdateBound(table, {{column, value}},
                             QStringLiteral("RecSeqCd=") + QString::number(recSeqCd));
}

// The callers pass the fields of a shared record as seq and text, and both are set on every path.
bool read(clsDBIO& db, const QString& table, int32_t recSeqCd, int32_t& seq, QString& text,
          const QString& column)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                                QStringLiteral("WHERE RecSeqCd=") + QString::number(recSeqCd));
    if (h <= 0) {
        // Without this the record would still hold the previous card's text after a miss.
        seq = 0;
        text.clear();
        return false;
    }
    seq = int32_t(db.GetData(h, QStringLiteral("RecSeqCd"), 0).toLongLong());
    text = db.GetData(h, column, QString()).toString();
    db.RcClose(h);
    return true;
}

}  // namespace

bool FncMemoSave(clsDBIO& db, int32_t recSeqCd, const QString& memoText)
{
    return save(db, kMemo, QStringLiteral("CardMemo"), recSeqCd, memoText);
}

bool FncPhotoSave(clsDBIO& db, int32_t recSeqCd, const QString& photoPath)
{
    return save(db, kPhoto, QStringLiteral("PhotoName"), recSeqCd, photoPath);
}

bool FncMemoPhotoSave(clsDBIO& db, int32_t recSeqCd, const QString& memoText,
                      const QString& photoPath)
{
    // Two separate writes: when the picture fails after this one, the result is false but the memo
    // stays stored.
    if (!FncMemoSave(db, recSeqCd, memoText)) return false;
    return FncPhotoSave(db, recSeqCd, photoPath);
}

bool FncMemoSave(clsDBIO& db, int32_t recSeqCd)
{
    return FncMemoSave(db, recSeqCd, cardState().MemoText);
}

bool FncPhotoSave(clsDBIO& db, int32_t recSeqCd)
{
    return FncPhotoSave(db, recSeqCd, cardState().PhotoNm);
}

bool FncMemoPhotoSave(clsDBIO& db, int32_t recSeqCd)
{
    return FncMemoPhotoSave(db, recSeqCd, cardState().MemoText, cardState().PhotoNm);
}

bool FncMemoRead(clsDBIO& db, int32_t recSeqCd)
{
    // The card's own text is the output argument, so a card without a memo row ends up with an
    // empty MemoText.
    return FncMemoRead(db, recSeqCd, cardState().MemoText);
}

bool FncPhotoRead(clsDBIO& db, int32_t recSeqCd)
{
    return FncPhotoRead(db, recSeqCd, cardState().PhotoNm);
}

bool FncMemoPhotoDelete(clsDBIO& db, int32_t recSeqCd)
{
    const QString cond = QStringLiteral("RecSeqCd=") + QString::number(recSeqCd);
    if (!db.DbDelete(kMemo, cond)) return false;
    db.DbDelete(kPhoto, cond);
    return true;
}

bool FncMemoRead(clsDBIO& db, int32_t recSeqCd, QString& memoText)
{
    MemoRecord& r = cardsData().MemoRec;
    const bool found =
        read(db, kMemo, recSeqCd, r.RecSeqCd, r.CardMemo, QStringLiteral("CardMemo"));
    // The record keeps the text as it was read; only the caller's copy is cut at the NUL.
    memoText = cutNull(r.CardMemo);
    return found;
}

bool FncPhotoRead(clsDBIO& db, int32_t recSeqCd, QString& photoPath)
{
    PhotoRecord& r = cardsData().PhotoRec;
    const bool found =
        read(db, kPhoto, recSeqCd, r.RecSeqCd, r.PhotoName, QStringLiteral("PhotoName"));
    photoPath = cutNull(r.PhotoName);
    return found;
}

void SubMemoRecRead(clsDBIO& db, int16_t h)
{
    // For a caller that steps through rows itself: the handle must stand on a row, and it stays
    // open afterwards.
    MemoRecord& r = cardsData().MemoRec;
    r.RecSeqCd = int32_t(db.GetData(h, QStringLiteral("RecSeqCd"), 0).toLongLong());
    r.CardMemo = db.GetData(h, QStringLiteral("CardMemo"), QString()).toString();
}

void SubPhotoRecRead(clsDBIO& db, int16_t h)
{
    PhotoRecord& r = cardsData().PhotoRec;
    r.RecSeqCd = int32_t(db.GetData(h, QStringLiteral("RecSeqCd"), 0).toLongLong());
    r.PhotoName = db.GetData(h, QStringLiteral("PhotoName"), QString()).toString();
}

void SubMemoRecClear() { cardsData().MemoRec = MemoRecord{}; }

void SubPhotoRecClear() { cardsData().PhotoRec = PhotoRecord{}; }

void SubSelectItemRead(clsDBIO& db, int16_t h)
{
    SelectItemRecord& r = cardsData().SelectItemRec;
    r.KubunCd = int16_t(db.GetData(h, QStringLiteral("KubunCd"), 0).toLongLong());
    r.Name = db.GetData(h, QStringLiteral("Name"), QString()).toString();
}

bool FncSelectItemDelete(clsDBIO& db, const QString& condition)
{
    return db.DbDelete(kItems, condition);
}

bool FncSelectItemUpdate(clsDBIO& db, const QString& condition)
{
    // The new values come from the shared record, so it must be filled before the call; a row read
    // in between would replace them.
    const SelectItemRecord& r = cardsData().SelectItemRec;
    return db.FncUpdateBound(
        kItems, {{QStringLiteral("KubunCd"), int(r.KubunCd)}, {QStringLiteral("Name"), r.Name}},
        condition);
}

bool FncSelectItemInsert(clsDBIO& db)
{
    const SelectItemRecord& r = cardsData().SelectItemRec;
    // As in save, no columns are named, so KubunCd has to come before Name.
    return db.FncInsertBound(kItems, {}, {int(r.KubunCd), r.Name});
}

}  // namespace common::cards::basMDBOrbCom
