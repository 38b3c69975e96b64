/*
 * Reads the rows of the address and gift lists and carries out the changes made through the list.
 * A search works in two stages: FncSearchWhere turns the conditions into SQL, and FncMojiMatch
 * then tests the text sought on each row that comes back. The readers fill the shared records of
 * otukiai() and call `add` before the next row overwrites them, so a caller must take what it
 * needs inside that call. The search state is one static object shared by all callers. Connections
 * are opened on demand, and the gift kinds take turns on a single one.
 */
#include "socialbook/list/basListRead.h"

#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basOrb.h"
#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/data/basOtukiai.h"

namespace socialbook::list {
namespace {

// The search fields of the address list read from the joined view by their own names.
QString viewColumn(const QString& field)
{
    // Home and office both have an Address, which the view tells apart as JAddress and KAddress. A
    // field not listed here keeps its name.
    if (field == QStringLiteral("住所録自宅.Zip")) return QStringLiteral("JZip");
    if (field == QStringLiteral("住所録自宅.Address")) return QStringLiteral("JAddress");
    if (field == QStringLiteral("住所録勤務先.Address")) return QStringLiteral("KAddress");
    return field;
}

// Fetches the searched field of the current row and leaves the verdict to FncMojiMatch. `view` is
// true for rows of the joined address view, whose column names differ from those in the search
// key.
bool passes(common::clsDBIO& db, int16_t h, int16_t tab, bool view)
{
    const ListSearchState& s = searchState();
    if (tab < 0 || tab > 2) return false;
    if (s.SearchState[size_t(tab)] == 1) return true;
    const SearchKeyType& k = s.SearchKey[size_t(tab)];
    // Without a text search there is no field to fetch; FncMojiMatch then decides by the tab's
    // state alone.
    if (k.MojiCaption.isEmpty()) return FncMojiMatch(tab, QString());
    const QString field = view ? viewColumn(k.MojiField) : k.MojiField;
    return FncMojiMatch(tab, db.GetData(h, field, QString()).toString());
}

// Whether QueryYomi holds the one row of the kana range and nothing else.
bool holdsOnlyRange(common::clsDBIO& db, const QString& lower, const QString& upper)
{
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM QueryYomi"), QString());
    if (h <= 0) return false;
    // The default of -1 keeps a YomiNo that cannot be read from passing for the wanted 0.
    bool same = db.GetData(h, QStringLiteral("YomiNo"), -1).toInt() == 0 &&
                db.GetData(h, QStringLiteral("YomiFrom"), QString()).toString() == lower &&
                db.GetData(h, QStringLiteral("YomiTo"), QString()).toString() == upper;
    // A second row spoils the match even when the first one is right, and makes the caller write
    // the range anew.
    if (same && db.RCNext(h)) same = false;
    db.RcClose(h);
    return same;
}

// Takes the card number from AddressMainRec, so the main row must have been read first.
void readWeb(common::clsDBIO& db)
{
    const int32_t code = otukiai().AddressMainRec.RecSeqCd;
    const int16_t w =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録ウェブアドレス"),
                  QStringLiteral("WHERE RecSeqCd=%1").arg(code));
    if (w > 0) {
        basMDBAddress::SubWebAddressRead(db, w);
        db.RcClose(w);
    } else {
        // Without this a card that has no web row would show the addresses of the card read before
        // it.
        basMDBAddress::SubWebAddressClear();
    }
}

// The gift database of the kind: the one gift connection serves the kind last opened.
void openGiftKind(int16_t kind)
{
    OtukiaiState& s = otukiai();
    // Repeated reads of one kind keep the connection; going from 102 to 103 closes it and opens
    // the other database.
    if (s.GiftConn && s.GiftKind == kind) return;
    if (s.GiftConn) {
        common::cards::basMDBIoOrb::SubConnClose(s.GiftConn);
        // No kind is claimed between the closing and the opening, so the test above cannot take
        // the old kind for the current one.
        s.GiftKind = 0;
    }
    basMDBIoOrb::SubDBOpen(kind);
}

}  // namespace

// Hands out a reference: a change made through it is in force at the next read.
ListSearchState& searchState()
{
    static ListSearchState state;
    return state;
}

// A fresh state has 1 for each tab, and the search keys are emptied as well.
void SubSearchReset() { searchState() = ListSearchState(); }

QString FncSearchWhere(int16_t tab)
{
    const ListSearchState& s = searchState();
    if (tab < 0 || tab > 2 || s.SearchState[size_t(tab)] != 2) return QString();
    QStringList parts;
    // Slot 0 is unused. All five entries are looked at whatever KeyCount says, so a free entry
    // between two filled ones does no harm.
    for (int i = 1; i <= 5; ++i) {
        const SearchItemType& e = s.SearchKey[size_t(tab)].Key[size_t(i)];
        if (e.Value.isEmpty()) continue;
        // NumFlg decides about the quotes: with the operator >= and the value 1000, a number entry
        // gives FieldNm >= 1000 and a text entry FieldNm >= '1000'.
        if (e.NumFlg)
            parts << e.FieldNm + QLatin1Char(' ') + e.Ope + QLatin1Char(' ') + e.Value;
        else
            parts << e.FieldNm + QLatin1Char(' ') + e.Ope + QStringLiteral(" '") +
                         common::FncSqlQuote(e.Value) + QLatin1Char('\'');
    }
    return parts.join(QStringLiteral(" AND "));
}

QString FncRemoveBreaks(const QString& text)
{
    QString out = text;
    // A multi-line box breaks lines with LF alone, older data with CR LF.
    common::cards::basOrb::SubReplaceLineBreaks(out, QString());
    out.remove(QLatin1Char('\t'));
    return out;
}

bool FncMojiMatch(int16_t tab, const QString& value)
{
    const ListSearchState& s = searchState();
    if (tab < 0 || tab > 2) return false;
    const int16_t state = s.SearchState[size_t(tab)];
    // State 1 passes before the key is looked at, so a search that was switched off but kept has
    // no effect.
    if (state == 1) return true;
    if (state != 2) return false;
    const SearchKeyType& k = s.SearchKey[size_t(tab)];
    if (k.MojiCaption.isEmpty()) return true;
    // Removing the breaks first lets a text be found across two lines: "ab", LF, "cd" contains
    // "bc". An empty MojiValue is contained in any value.
    return FncRemoveBreaks(value).contains(k.MojiValue, Qt::CaseSensitive);
}

QStringList FncSearchKeyTexts(int16_t tab)
{
    QStringList out;
    const ListSearchState& s = searchState();
    if (tab < 0 || tab > 2 || s.SearchState[size_t(tab)] != 2) return out;
    const SearchKeyType& k = s.SearchKey[size_t(tab)];
    for (int i = 1; i <= k.KeyCount && i <= 5; ++i)
        if (!k.Key[size_t(i)].DispValue.isEmpty()) out << k.Key[size_t(i)].DispValue;
    // Added even when empty, so in state 2 the last text is the one sought. With five conditions
    // that makes six texts at most.
    out << k.MojiValue;
    return out;
}

// Opens the address book if needed, settles the source and the condition for the kana tab, then
// hands on the rows that pass the text search. On a failed open or write it returns without
// calling `add`.
void SubAddressListRead(int16_t kanaTab, int16_t tab, const std::vector<int32_t>& persons,
                        const std::function<void(int32_t)>& add)
{
    if (!basMDBIoOrb::FncGetDBIO(101)) basMDBIoOrb::SubDBOpen(101);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return;
    if (kanaTab == 99) {
        // One query for each person, so the rows come in the order of `persons` and not by
        // reading. A number without a card is passed over.
        for (int32_t n : persons) {
            const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM QAll"),
                                         QStringLiteral("WHERE RecSeqCd=%1").arg(n));
            if (h <= 0) continue;
            basMDBOrbCom::SubListRowRead(*db, h);
            db->RcClose(h);
            readWeb(*db);
            add(otukiai().AddressMainRec.RecSeqCd);
        }
        return;
    }
    if (kanaTab < 0 || kanaTab > 11) return;
    const QString cond = FncSearchWhere(tab);
    QString where = cond.isEmpty() ? QString() : QStringLiteral("WHERE ") + cond;
    QString from = QStringLiteral("FROM QAll");
    if (kanaTab >= 1) {
        // Tab 11 stores empty bounds; its range comes from the condition built below.
        const QString lower = kanaTab == 11 ? QString() : basOtukiai::FncTabFirst(kanaTab);
        const QString upper = kanaTab == 11 ? QString() : basOtukiai::FncTabLast(kanaTab);
        // The list shows the same row again at every start: a range already in place is left
        // unwritten (each write waits for the disk).
        if (!holdsOnlyRange(*db, lower, upper)) {
            // The table is emptied first, so that the new range is its one row. If the insert
            // fails, nothing is listed rather than the rows of some other range.
            db->DbDelete(QStringLiteral("QueryYomi"), QString());
            if (!db->DbInsert(QStringLiteral("QueryYomi"),
                              QStringLiteral("0,'") + common::FncSqlQuote(lower) +
                                  QStringLiteral("','") + common::FncSqlQuote(upper) +
                                  QStringLiteral("'")))
                return;
        }
        // The outside condition is a chain of ORs. Joined to a search it needs its brackets, since
        // AND binds tighter and a card without a reading would otherwise pass whatever the search
        // says.
        if (kanaTab == 11) {
            // Outside every kana row in the same collation the rows are read with, so that no
            // card falls outside all twelve tabs.
            const QString outside = QStringLiteral("Yomi2 COLLATE KANA < '") +
                                    common::FncSqlQuote(basOtukiai::FncTabFirst(1)) +
                                    QStringLiteral("' OR Yomi2 COLLATE KANA > '") +
                                    common::FncSqlQuote(basOtukiai::FncTabLast(10)) +
                                    QStringLiteral("' OR Yomi2 IS NULL");
            where = cond.isEmpty() ? QStringLiteral("WHERE ") + outside
                                   : where + QStringLiteral(" AND (") + outside + QLatin1Char(')');
        } else {
            // The query text carries no bounds for tabs 1-10. They lie in the QueryYomi row, which
            // must therefore be in place before this is opened.
            from = QStringLiteral("FROM QYomi");
        }
    }
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), from,
                                 where + QStringLiteral(" ORDER BY Yomi2 DESC"));
    if (h <= 0) return;
    do {
        platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (!rs || rs->eof()) break;
        // In a do-while loop `continue` goes to the condition, so a row that fails still moves the
        // recordset on.
        if (!passes(*db, h, tab, true)) continue;
        basMDBOrbCom::SubListRowRead(*db, h);
        readWeb(*db);
        add(otukiai().AddressMainRec.RecSeqCd);
    } while (db->RCNext(h));
    db->RcClose(h);
}

void SubGiftListRead(int16_t kind, int16_t tab, const std::function<void(int32_t)>& add)
{
    OtukiaiState& s = otukiai();
    openGiftKind(kind);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBOtukiai::FncGiftTable(kind);
    // An empty table name marks a kind that has no gift table.
    if (!db || table.isEmpty() || tab < 0 || tab > 2) return;
    const int16_t state = searchState().SearchState[size_t(tab)];
    QString where;
    if (state == 2) {
        const QString cond = FncSearchWhere(tab);
        if (!cond.isEmpty()) where = QStringLiteral("WHERE ") + cond;
    } else if (state != 1) {
        // Any state other than 1 and 2 lists nothing.
        return;
    }
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                                 where + QStringLiteral(" ORDER BY RecSeqCd"));
    if (h <= 0) return;
    do {
        platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (!rs || rs->eof()) break;
        // Gift rows come straight from the table, so the field is fetched under the name the
        // search key gives.
        if (!passes(*db, h, tab, false)) continue;
        basMDBOtukiai::SubGiftRead(*db, h);
        add(s.GiftRec.RecSeqCd);
    } while (db->RCNext(h));
    db->RcClose(h);
}

bool FncDeleteCards(int16_t kind, const std::vector<int32_t>& codes)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    // The first card that cannot be removed leaves the loop before the commit. That none of the
    // earlier ones goes either rests on the transaction guard.
    for (int32_t code : codes)
        if (!OtukiaiCards::FncCardRemove(kind, code)) return false;
    return tx.commit();
}

QStringList FncDistinctValues(int16_t kind, const QString& column)
{
    QStringList out;
    QString table;
    if (kind == 101)
        table = QStringLiteral("住所録メイン");
    else
        table = basMDBOtukiai::FncGiftTable(kind);
    if (table.isEmpty() || column.isEmpty()) return out;
    // The address book is opened once and kept, while a gift kind may first have to push out the
    // other one.
    if (kind == 101 && !basMDBIoOrb::FncGetDBIO(kind)) basMDBIoOrb::SubDBOpen(kind);
    if (kind != 101) openGiftKind(kind);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return out;
    // The column comes from the dialog's own table, never from what the user typed.
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT DISTINCT ") + column, QStringLiteral("FROM ") + table,
                   QStringLiteral("WHERE ") + column + QStringLiteral("<>''"));
    // The condition drops NULL along with the empty text, because a comparison with NULL is not
    // true in SQL.
    if (h <= 0) return out;
    do {
        platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (!rs || rs->eof()) break;
        out << db->GetData(h, column, QString()).toString();
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

bool FncAddressBookCreate(const QString& name, int32_t& addressCd)
{
    OtukiaiState& s = otukiai();
    if (!s.SetAddConn) basMDBIoOrb::SubDBOpen(104);
    // The number is handed back even when the insert then fails, so the caller has to go by the
    // return value.
    addressCd = basAddress::FncNextAddressCd();
    s.AddressSetRow.ActiveFlg = 0;
    s.AddressSetRow.AddressCd = addressCd;
    s.AddressSetRow.AddressNm = name;
    return basMDBSetAdd::FncInsertAddressSet();
}

bool FncAddressBookRename(int32_t addressCd, const QString& name)
{
    OtukiaiState& s = otukiai();
    if (!s.SetAddConn) basMDBIoOrb::SubDBOpen(104);
    // The book is picked by the condition and not by the shared row, whose AddressCd may still be
    // that of another book.
    s.AddressSetRow.AddressNm = name;
    return basMDBSetAdd::FncUpdateAddressSet(QStringLiteral("AddressCd=%1").arg(addressCd), 1);
}

}  // namespace socialbook::list
