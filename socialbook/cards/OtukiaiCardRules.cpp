/*
 * The text and row rules work from their arguments, while the card listing and the partner search
 * query the databases that basMDBIoOrb hands out by kind, 101 being the address book. Both queries
 * follow one pattern: fetch the connection, open a query, take a handle below 1 as no result,
 * read, then close the handle. FncPartnerSearch also touches shared state: it sets ActiveAddressCd
 * before it opens kind 101, and closes that kind when its loop ends.
 */
#include "socialbook/cards/OtukiaiCardRules.h"

#include "common/db/clsDBIO.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/data/basOtukiai.h"

namespace socialbook::OtukiaiCardRules {

QString FncYomiKey(const QString& reading)
{
    QString key = platform::vb::Trim(reading);
    if (key.isEmpty()) return QString();
    key = platform::text::toHiragana(platform::text::toWide(key.toUpper()));
    // The test comes after the conversion, so a katakana reading passes it too. A reading that
    // starts with a kanji or a Latin letter gives "" even when kana follow, since only the first
    // character counts.
    const QChar first = key.at(0);
    if (first < QChar(u'ぁ') || first > QChar(u'ん')) return QString();
    return key;
}

QString FncDigitsOnly(const QString& text)
{
    // Digits keep their width: "〒１２3-45" gives "１２345".
    QString out;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QChar(u'０') && c <= QChar(u'９')))
            out += c;
    return out;
}

// With last = 4, next takes 2 to 3 and both 4 and -1 to 0; previous takes 3 to 2 and both 0 and -1
// to 4.
int16_t FncPageRow(int16_t r, int16_t last, int16_t direction)
{
    if (direction == 1) {
        if (r == last + 1) return 0;
        if (r < last) return int16_t(r + 1);
        return 0;
    }
    if (r >= 1) return int16_t(r - 1);
    return last;
}

int16_t FncCardTab(const QString& yomiKey) { return basOtukiai::FncKanaTab(yomiKey); }

bool FncTabHolds(int16_t listTab, const QString& yomiKey)
{
    return listTab >= 1 && listTab <= 11 && FncCardTab(yomiKey) == listTab;
}

QList<int32_t> FncCardCodes(int16_t kind, int16_t listTab)
{
    QList<int32_t> codes;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return codes;
    const bool address = kind == 101;
    const QString table =
        address ? QStringLiteral("住所録メイン") : basMDBOtukiai::FncGiftTable(kind);
    if (table.isEmpty()) return codes;
    const int16_t h = db->RcOpen(
        address ? QStringLiteral("SELECT RecSeqCd, Yomi2") : QStringLiteral("SELECT RecSeqCd"),
        QStringLiteral("FROM ") + table,
        address ? QStringLiteral("ORDER BY Yomi2, RecSeqCd") : QStringLiteral("ORDER BY RecSeqCd"));
    if (h < 1) return codes;
    // The open handle already stands on its first row, so the body reads before RCNext moves on.
    do {
        const QString yomi =
            address ? db->GetData(h, QStringLiteral("Yomi2"), QString()).toString() : QString();
        // Gift rows have no reading and are taken whatever listTab is. Address cards are filtered
        // here, not in the SQL, because the tab is computed from Yomi2.
        if (!address || listTab == 0 || listTab == 99 || FncCardTab(yomi) == listTab)
            codes.append(db->GetData(h, QStringLiteral("RecSeqCd"), 0).toInt());
    } while (db->RCNext(h));
    db->RcClose(h);
    return codes;
}

QList<Partner> FncPartnerSearch(int16_t kind, const QStringList& giftCodes)
{
    QList<Partner> found;
    common::clsDBIO* gifts = basMDBIoOrb::FncGetDBIO(kind);
    const QString table = basMDBOtukiai::FncGiftTable(kind);
    if (!gifts || table.isEmpty()) return found;
    const QString column =
        kind == 102 ? QStringLiteral("ToPersonNm") : QStringLiteral("FromPersonNm");
    OtukiaiState& s = otukiai();
    s.ActiveAddressCd = basAddress::FncActiveAddressCd(1);
    basMDBIoOrb::SubDBOpen(101);
    common::clsDBIO* book = basMDBIoOrb::FncGetDBIO(101);
    if (!book) return found;
    for (const QString& code : giftCodes) {
        bool number = false;
        const int32_t n = code.trimmed().toInt(&number);
        if (!number) continue;
        int16_t h =
            gifts->RcOpen(QStringLiteral("SELECT ") + column, QStringLiteral("FROM ") + table,
                          QStringLiteral("WHERE RecSeqCd=%1").arg(n));
        if (h < 1) continue;
        const QString name = gifts->GetData(h, column, QString()).toString();
        // Closed before h is reused for a handle of the address book.
        gifts->RcClose(h);
        if (platform::vb::Trim(name).isEmpty()) continue;
        h = book->RcOpen(QStringLiteral("SELECT RecSeqCd, PersonNm"),
                         QStringLiteral("FROM 住所録メイン"),
                         QStringLiteral("WHERE PersonNm=") + sql::text(name));
        // A name without a card in the address book is passed over.
        if (h < 1) continue;
        Partner p;
        p.RecSeqCd = book->GetData(h, QStringLiteral("RecSeqCd"), 0).toInt();
        p.PersonNm = book->GetData(h, QStringLiteral("PersonNm"), QString()).toString();
        book->RcClose(h);
        bool seen = false;
        // Two gift rows naming the person with RecSeqCd 12 give one entry; the second stops here,
        // before the home address is queried.
        for (const Partner& f : found) seen = seen || f.RecSeqCd == p.RecSeqCd;
        if (seen) continue;
        h = book->RcOpen(QStringLiteral("SELECT Address"), QStringLiteral("FROM 住所録自宅"),
                         QStringLiteral("WHERE RecSeqCd=%1").arg(p.RecSeqCd));
        if (h > 0) {
            p.Address = book->GetData(h, QStringLiteral("Address"), QString()).toString();
            // The pair goes first: removing "\n" alone beforehand would leave its "\r" behind in
            // the address.
            p.Address.remove(QStringLiteral("\r\n"));
            p.Address.remove(QLatin1Char('\n'));
            book->RcClose(h);
        }
        found.append(p);
    }
    basMDBIoOrb::FncDBClose(101);
    return found;
}

}  // namespace socialbook::OtukiaiCardRules
