/*
 * Supplies the list window with its data: it reads a kind's cards row by row, deletes selected
 * cards, collects the distinct values of a column, and saves tab settings and item names. Reading
 * opens the kind's database if needed and leaves it open. The functions that save settings close
 * what they opened themselves and put all their changes in one transaction, so a failure leaves
 * the old settings in place.
 */
#include "organizer/list/basListRead.h"

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/db/clsDBIO.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/program/SeiriCardData.h"

namespace organizer::list {

// Joins up to five conditions, slots 1 to 5, with AND; slots without a value are skipped, and a
// state other than 2 gives an empty text. Numbers stand as they are, texts are quoted with
// apostrophes doubled: Price >= 100 and ItemNm = O'Neil become Price >= 100 AND ItemNm =
// 'O''Neil'.
QString FncJokenWhere(int16_t state, const ListSearchJoken& joken)
{
    if (state != 2) return {};
    QString where;
    for (int i = 1; i <= 5; ++i) {
        const JokenItem& item = joken.Joken[size_t(i)];
        if (item.Value.isEmpty()) continue;
        if (!where.isEmpty()) where += QStringLiteral(" AND ");
        where += item.FieldNm + QLatin1Char(' ') + item.Ope + QLatin1Char(' ');
        if (item.NumFlg != 0) {
            where += item.Value;
        } else {
            QString value = item.Value;
            value.replace(QLatin1Char('\''), QStringLiteral("''"));
            where += QLatin1Char('\'') + value + QLatin1Char('\'');
        }
    }
    return where;
}

// Line breaks and tabs are taken out of the stored text first, so a phrase that runs over two
// lines is still found: "ab", a line break and "cd" match "bc". Case counts, and an empty search
// text matches everything.
bool FncMojiMatch(const QString& stored, const QString& find)
{
    QString text = stored;
    common::cards::basOrb::SubReplaceLineBreaks(text, QString());
    text.remove(QLatin1Char('\t'));
    return text.contains(find, Qt::CaseSensitive);
}

// Kinds 501 to 511 ignore the state and list every card by code. For the others, state 1 lists
// all, state 2 applies the search, and any other state lists nothing.
void SubReadRows(int16_t kind, int16_t state, const ListSearchJoken& joken,
                 const std::function<void(int32_t)>& addRow)
{
    if (!basMDBIoOrb::FncGetDBIO(kind)) basMDBIoOrb::SubDBOpen(kind);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBIoOrb::FncMainTableName(kind);
    if (!db || table.isEmpty()) return;
    const bool safeKeeper = kind >= 501 && kind <= 511;
    QString condition;
    if (safeKeeper) {
        condition = QStringLiteral("ORDER BY RecSeqCd");
    } else if (state == 2) {
        const QString where = FncJokenWhere(state, joken);
        if (!where.isEmpty()) condition = QStringLiteral("WHERE ") + where;
    } else if (state != 1) {
        return;
    }
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, condition);
    if (h <= 0) return;
    const bool byText = !safeKeeper && state == 2 && !joken.MojiKeyNm.isEmpty();
    do {
        // In a do-while loop, continue jumps to the RCNext test, so a row that does not match is
        // skipped without stalling on it.
        if (byText &&
            !FncMojiMatch(db->GetData(h, joken.MojiFieldNm, QString()).toString(), joken.MojiText))
            continue;
        // An unreadable row ends the list, but the recordset is still closed. addRow runs only
        // after the card's row has been read.
        if (!FncReadCardRow(kind, *db, h)) break;
        addRow(int32_t(db->GetData(h, QStringLiteral("RecSeqCd"), 0).toLongLong()));
    } while (db->RCNext(h));
    db->RcClose(h);
}

// Deletes all the cards or none: the first failure stops the loop and rolls back the earlier ones.
// Each code is put into the shared card state because the notification carries no code of its own.
// Without a connection the notifications still run, but outside a transaction.
bool FncDeleteCards(int16_t kind, const std::vector<int32_t>& codes)
{
    namespace cc = common::cards;
    common::clsDBIO* db = cc::cards().Data.Connection ? cc::cards().Data.Connection(kind) : nullptr;
    if (db) db->DBBeginTrans();
    bool ok = true;
    for (int32_t code : codes) {
        cc::cardState().RecSeqCd = code;
        if (!cc::cards().CardNotifier->Notify(5)) {
            ok = false;
            break;
        }
    }
    if (db) {
        if (ok)
            ok = db->DBCommitTrans();
        else
            db->DBRollbackTrans();
    }
    return ok;
}

QStringList FncDistinctValues(int16_t kind, const QString& column)
{
    QStringList out;
    if (!basMDBIoOrb::FncGetDBIO(kind)) basMDBIoOrb::SubDBOpen(kind);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBIoOrb::FncMainTableName(kind);
    // The column comes from the dialog's own key table, never from what the user typed.
    if (!db || table.isEmpty() || column.isEmpty()) return out;
    // Comparing with '' also drops NULL values, since such a comparison is never true in SQL.
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT DISTINCT ") + column, QStringLiteral("FROM ") + table,
                   QStringLiteral("WHERE ") + column + QStringLiteral("<>''"));
    if (h <= 0) return out;
    do {
        out << db->GetData(h, column, QString()).toString();
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

bool FncCardSetSaveAll(const std::vector<CardSetRecord>& rows, int16_t count, int32_t box)
{
    // Both flags must be read before SubDBOpen, which may change what is open; they decide how to
    // clean up at the end.
    const bool own = basMDBIoOrb::FncSettingsDb() == nullptr;
    const bool keepCom = basMDBIoOrb::FncComDb() != nullptr;
    if (own) basMDBIoOrb::SubDBOpen(600);
    common::clsDBIO* db = basMDBIoOrb::FncSettingsDb();
    bool ok = db != nullptr;
    if (ok) {
        db->DBBeginTrans();
        // Entry 0 is unused, so a count of 11 needs 12 elements; the size check guards against a
        // shorter vector.
        for (int i = 1; ok && i <= count && i < int(rows.size()); ++i) {
            ok = basMDBSetSeiri::FncCardSetUpdate(QStringLiteral("MenuFlg=%1 AND KoumokuCd=%2")
                                                      .arg(box)
                                                      .arg(rows[size_t(i)].KoumokuCd),
                                                  rows[size_t(i)], 2);
        }
        if (ok)
            ok = db->DBCommitTrans();
        else
            db->DBRollbackTrans();
    }
    if (own) {
        // If the shared lists were open before, only the settings are closed, so a card window
        // keeps its connection.
        if (keepCom)
            basMDBIoOrb::SubCloseSettings();
        else
            basMDBIoOrb::FncDBClose(600);
    }
    return ok;
}

// Saves the title and the item names of user card n together, or neither. The card is stored under
// n + 10, so card 2 has KoumokuCd 12.
bool FncTuikaNamesSave(int32_t box, int16_t n, const QString& title,
                       const std::array<QString, 10>& names)
{
    const bool own = basMDBIoOrb::FncSettingsDb() == nullptr;
    const bool keepCom = basMDBIoOrb::FncComDb() != nullptr;
    if (own) basMDBIoOrb::SubDBOpen(600);
    common::clsDBIO* db = basMDBIoOrb::FncSettingsDb();
    bool ok = db != nullptr;
    if (ok) {
        const QString condition =
            QStringLiteral("MenuFlg=%1 AND KoumokuCd=%2").arg(box).arg(n + 10);
        db->DBBeginTrans();
        CardSetRecord rec;
        rec.TitleNm = title;
        KoumokuNmRecord items;
        items.KoumokuNm = names;
        // Mode 1 writes only the title, so the blank flag and place in rec do not reach the table.
        // If it fails, the names are not tried.
        ok = basMDBSetSeiri::FncCardSetUpdate(condition, rec, 1) &&
             basMDBSetSeiri::FncKoumokuNmUpdate(condition, items);
        if (ok)
            ok = db->DBCommitTrans();
        else
            db->DBRollbackTrans();
    }
    if (own) {
        if (keepCom)
            basMDBIoOrb::SubCloseSettings();
        else
            basMDBIoOrb::FncDBClose(600);
    }
    return ok;
}

}  // namespace organizer::list
