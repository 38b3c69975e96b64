/*
 * Reads and writes menu collections over a borrowed database connection, which must outlive the
 * store. A collection is spread over three tables that share one key, built by keyOf, and the
 * header row takes sequence number 0 while items count from 1. Reading goes through record handles
 * that are closed before the next query opens. Writing replaces instead of updating: save() picks
 * the number, then deletes and inserts within one transaction, and remove() shares the same delete
 * step. Failures come back in the result, or as empty data from the reading methods.
 */
#include "recipebook/collections/KondtsyuStore.h"

#include <QVariant>
#include <QVariantList>
#include <algorithm>

#include "common/db/clsDBIO.h"

namespace recipebook::collections {
namespace {

const QString kHead = QStringLiteral("K_おすすめ献立");
const QString kItems = QStringLiteral("K_献立材料");
const QString kPhoto = QStringLiteral("K_献立画像");

// Kind first, number second, the reverse of load(); both are integers, so swapped arguments would
// still compile. Kind 3 and number 12 give "KoGroupCd = 2 AND KoBunruiCd1 = 3 AND KoDate = 12".
QString keyOf(int16_t kindCode, int32_t number)
{
    return QStringLiteral("KoGroupCd = 2 AND KoBunruiCd1 = %1 AND KoDate = %2")
        .arg(kindCode)
        .arg(number);
}

// The highest number a kind uses in a table: 0 when none, -1 on a failure.
int32_t highest(common::clsDBIO& db, const QString& table, int16_t kindCode)
{
    // The query is limited to group 2 and one kind, so each kind counts its numbers separately. A
    // value that cannot convert to an integer becomes 0.
    const QVariant v =
        db.GetRcMax(table, QStringLiteral("KoDate"),
                    QStringLiteral("KoGroupCd = 2 AND KoBunruiCd1 = %1").arg(kindCode));
    return v.toInt();
}

}  // namespace

QString KondtsyuStore::FncTokiSuffix(uint8_t meal)
{
    static const char* names[] = {"朝食", "昼食", "夕食", "間・他", "弁当"};
    // The range check comes before the lookup, since meal - 1 is the index: 1 reads the first
    // name, while 0 or 6 yields an empty one.
    const QString name = meal >= 1 && meal <= 5 ? QString::fromUtf8(names[meal - 1]) : QString();
    return QStringLiteral(" (") + name + u')';
}

std::vector<KondtsyuListEntry> KondtsyuStore::list(int16_t kindCode) const
{
    std::vector<KondtsyuListEntry> out;
    if (!m_db || !m_db->isOpen()) return out;
    const int16_t h =
        m_db->RcOpen(QStringLiteral("SELECT KoBunruiCd1, KoDate, KoTitle, KoKubun FROM"), kHead,
                     QStringLiteral("WHERE KoGroupCd = 2 AND KoBunruiCd1 = %1 ORDER BY KoDate ASC")
                         .arg(kindCode));
    if (h <= 0) return out;
    // The handle already stands on the first row, so each row is read before RCNext moves on.
    do {
        KondtsyuListEntry e;
        e.text = m_db->GetData(h, QStringLiteral("KoTitle"), QString()).toString() +
                 FncTokiSuffix(uint8_t(m_db->GetData(h, QStringLiteral("KoKubun"), 0).toInt()));
        e.kindCode = int16_t(m_db->GetData(h, QStringLiteral("KoBunruiCd1"), 0).toInt());
        e.number = m_db->GetData(h, QStringLiteral("KoDate"), 0).toInt();
        out.push_back(e);
    } while (m_db->RCNext(h));
    m_db->RcClose(h);
    return out;
}

// The three queries are independent: without a header the title stays empty and the meal stays 1,
// yet photo and items are still read. The rows start with the blank element 0 from KondtsyuLoaded,
// so the first item lands at index 1.
KondtsyuLoaded KondtsyuStore::load(int32_t number, int16_t kindCode) const
{
    KondtsyuLoaded out;
    if (!m_db || !m_db->isOpen()) return out;
    const QString key = keyOf(kindCode, number);
    int16_t h = m_db->RcOpen(QStringLiteral("SELECT KoTitle, KoKubun FROM"), kHead,
                             QStringLiteral("WHERE ") + key + QStringLiteral(" AND KoSeqNo = 0"));
    if (h > 0) {
        out.title = m_db->GetData(h, QStringLiteral("KoTitle"), QString()).toString();
        out.meal = uint8_t(m_db->GetData(h, QStringLiteral("KoKubun"), 1).toInt());
        m_db->RcClose(h);
    }
    h = m_db->RcOpen(QStringLiteral("SELECT KoPhoto FROM"), kPhoto,
                     QStringLiteral("WHERE ") + key + QStringLiteral(" AND KoPhotoNo = 0"));
    if (h > 0) {
        out.photo = m_db->GetData(h, QStringLiteral("KoPhoto"), QString()).toString();
        m_db->RcClose(h);
    }
    // The rows come back in the order of the grid they were saved from.
    h = m_db->RcOpen(
        QStringLiteral("SELECT * FROM"), kItems,
        QStringLiteral("WHERE ") + key + QStringLiteral(" AND KoSeqNo > 0 ORDER BY KoSeqNo"));
    if (h > 0) {
        int16_t j = 0;
        do {
            KondtRow r;
            // Numbers are given afresh instead of taken from the table, which closes gaps: stored
            // 1, 3, 4 become 1, 2, 3 and match the index in rows.
            r.KoSeqNo = ++j;
            r.KoZaiNo = 0;
            const auto num = [&](const char* f) {
                return m_db->GetData(h, QString::fromLatin1(f), 0);
            };
            r.KoZaiType = uint8_t(num("KoZaiType").toInt());
            r.KoZaiKubun = uint8_t(num("KoZaiKubun").toInt());
            r.KoZaiRyCd = num("KoZaiRyCd").toInt();
            r.KoZaiShCd =
                m_db->GetData(h, QStringLiteral("KoZaiShCd"), QStringLiteral("0")).toString();
            r.KoZaiCdSub = int16_t(num("KoZaiCdSub").toInt());
            r.KoDispType = uint8_t(num("KoDispType").toInt());
            r.KoBunryou = num("KoBunryou").toFloat();
            r.KoZaiTaniCd = int16_t(num("KoZaiTaniCd").toInt());
            r.KoEiFlg = uint8_t(num("KoEiFlg").toInt());
            r.NoCalcFlg = 0;
            out.rows.push_back(r);
        } while (m_db->RCNext(h));
        m_db->RcClose(h);
    }
    return out;
}

// Call it only inside an open transaction: it stops at the first failing table, and only a
// rollback brings back rows already deleted. On success the result is left untouched.
bool KondtsyuStore::deleteAll(int16_t kindCode, int32_t number, KondtsyuResult& result)
{
    for (const QString& table : {kHead, kItems, kPhoto}) {
        if (!m_db->DbDelete(table, keyOf(kindCode, number))) {
            result.ok = false;
            result.table = table;
            result.operation = 3;
            return false;
        }
    }
    return true;
}

KondtsyuResult KondtsyuStore::save(uint8_t mode, int16_t kindCode, int32_t currentNumber,
                                   uint8_t meal, const QString& title, const QString& photo,
                                   const KondtRows& rows)
{
    KondtsyuResult result;
    if (!m_db || !m_db->isOpen()) {
        result.ok = false;
        result.table = kItems;
        result.operation = 9;
        return result;
    }
    int32_t number = currentNumber;
    // Any mode other than 1 writes over currentNumber as given.
    if (mode == 1) {
        // A header without items still holds its number, so a new collection never takes it
        // over; a failed query stops the save rather than writing under number 0.
        const int32_t items = highest(*m_db, kItems, kindCode);
        const int32_t heads = highest(*m_db, kHead, kindCode);
        if (items < 0 || heads < 0) {
            result.ok = false;
            result.table = items < 0 ? kItems : kHead;
            result.operation = 9;
            return result;
        }
        // With items up to 4 and headers up to 6 the new number is 7; a kind with no rows starts
        // at 1.
        number = std::max(items, heads) + 1;
    }
    // Opened after the number queries and before the first delete. Every early return below leaves
    // without a commit, so the old collection survives a failed insert.
    common::TransactionGuard tx(*m_db);
    if (!tx.ok()) {
        result.ok = false;
        result.table = kHead;
        result.operation = 0;
        return result;
    }
    // Needed for a new number as well: the photo table is not asked for its highest number, so a
    // leftover photo could sit under it. A delete that matches no rows must therefore count as
    // success.
    if (!deleteAll(kindCode, number, result)) return result;
    const QVariant g{int16_t(2)}, m{int16_t(meal)}, k{kindCode}, z{int16_t(0)}, n{number};
    // Changes the outer result through the reference and returns a copy, so a failing step can
    // report and leave in one statement.
    const auto fail = [&result](const QString& table) {
        result.ok = false;
        result.table = table;
        result.operation = 0;
        return result;
    };
    // Values go by position: group, meal, kind, two zeros, number, sequence, then the content. The
    // sequence 0 is what load() looks for in a header.
    if (!m_db->FncInsertBound(kHead, {}, {g, m, k, z, z, n, z, title})) return fail(kHead);
    for (size_t i = 0; i < rows.size(); ++i) {
        const KondtRow& r = rows[i];
        // Blank rows are skipped but keep their place in the count: items at 1 and 3 are stored as
        // 1 and 3, and load() renumbers them. Element 0 must stay type 0, because load() reads
        // only sequences above 0.
        if (r.KoZaiType == 0) continue;
        const QVariantList values{g,
                                  m,
                                  k,
                                  z,
                                  z,
                                  n,
                                  QVariant(int16_t(i)),
                                  QVariant(r.KoZaiNo),
                                  QVariant(int16_t(r.KoZaiType)),
                                  QVariant(int16_t(r.KoZaiKubun)),
                                  QVariant(r.KoZaiRyCd),
                                  QVariant(r.KoZaiShCd),
                                  QVariant(r.KoZaiCdSub),
                                  QVariant(int16_t(r.KoDispType)),
                                  QVariant(r.KoBunryou),
                                  QVariant(r.KoZaiTaniCd),
                                  QVariant(int16_t(r.KoEiFlg))};
        if (!m_db->FncInsertBound(kItems, {}, values)) return fail(kItems);
    }
    // An empty photo writes no row, and as the old one is already deleted, saving without a photo
    // removes it.
    if (!photo.isEmpty() && !m_db->FncInsertBound(kPhoto, {}, {g, m, k, z, z, n, z, photo}))
        return fail(kPhoto);
    if (!tx.commit()) return fail(kItems);
    // Set only after the commit, so a failed save reports number 0 and not one that was never
    // stored.
    result.number = number;
    return result;
}

KondtsyuResult KondtsyuStore::remove(int16_t kindCode, int32_t number)
{
    KondtsyuResult result;
    if (!m_db || !m_db->isOpen()) {
        result.ok = false;
        result.table = kHead;
        result.operation = 3;
        return result;
    }
    common::TransactionGuard tx(*m_db);
    if (!tx.ok() || !deleteAll(kindCode, number, result)) {
        // deleteAll has already named its table if it failed. A result still marked ok means the
        // transaction did not start, so the failure is filled in here.
        if (result.ok) {
            result.ok = false;
            result.table = kHead;
            result.operation = 3;
        }
        return result;
    }
    if (!tx.commit()) {
        result.ok = false;
        result.table = kHead;
        result.operation = 3;
    }
    result.number = number;
    return result;
}

}  // namespace recipebook::collections
