/*
 * Reads, deletes and gathers the family members kept under an address card, where RecSeqCd names
 * the card and KzkSeqCd the member within it. The reading and deleting functions use the
 * connection of kind 101 and return an empty list or false when there is none, so the address book
 * has to be open first. SubCollectMember touches no database: it turns the window's texts and
 * check marks into otukiai().ContactFamilyRec, replacing what that shared record held.
 */
#include "socialbook/cards/OtukiaiFamily.h"

#include "common/cards/basCardDate.h"
#include "common/cards/basOrb.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"

namespace socialbook::OtukiaiFamily {

using platform::vb::Trim;

QList<QPair<int32_t, QString>> FncFamilyList(int32_t recSeqCd)
{
    QList<QPair<int32_t, QString>> members;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return members;
    const int16_t h = db->RcOpen(
        QStringLiteral("SELECT KzkSeqCd, PersonNm"), QStringLiteral("FROM 住所録家族メイン"),
        QStringLiteral("WHERE RecSeqCd=%1 ORDER BY KzkSeqCd").arg(recSeqCd));
    if (h < 1) return members;
    do {
        members.append({db->GetData(h, QStringLiteral("KzkSeqCd"), 0).toInt(),
                        db->GetData(h, QStringLiteral("PersonNm"), QString()).toString()});
    } while (db->RCNext(h));
    db->RcClose(h);
    return members;
}

// Each member gives a line flagged true with name and relation, followed by a line flagged false
// for each of its named events. The list can end one line above the limit: with limit 10 reading
// stops at the 11th line, so a size over the limit means the reading was cut short.
QList<PrintLine> FncFamilyPrintLines(int32_t recSeqCd, int limit)
{
    QList<PrintLine> lines;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return lines;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録家族メイン"),
                   QStringLiteral("WHERE RecSeqCd=%1").arg(recSeqCd));
    if (h < 1) return lines;
    bool full = false;
    do {
        const int32_t kzk = db->GetData(h, QStringLiteral("KzkSeqCd"), 0).toInt();
        lines.append({true, Trim(db->GetData(h, QStringLiteral("PersonNm"), QString()).toString()),
                      Trim(db->GetData(h, QStringLiteral("Zokugara"), QString()).toString())});
        if (lines.size() > limit) break;
        // The event query runs on the same connection while h is still open, so each has its own
        // handle and e is closed before h moves on.
        const int16_t e =
            db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録家族行事"),
                       QStringLiteral("WHERE RecSeqCd=%1 AND KzkSeqCd=%2 ORDER BY GyoujiCd")
                           .arg(recSeqCd)
                           .arg(kzk));
        if (e > 0) {
            do {
                const QString name =
                    Trim(db->GetData(e, QStringLiteral("GyoujiNm"), QString()).toString());
                // In a do-while loop, continue still evaluates RCNext(e), so a nameless event is
                // skipped without reading it again.
                if (name.isEmpty()) continue;
                const auto part = [&](const char* column) {
                    return int16_t(db->GetData(e, QString::fromLatin1(column), 0).toInt());
                };
                lines.append({false, QStringLiteral("･　") + name,
                              common::cards::basOrb::FncListDateText(
                                  part("GyoujiNen"), part("GyoujiTuki"), part("GyoujiHi"))});
                if (lines.size() > limit) {
                    // The break leaves only the event loop; full then ends the member loop, and
                    // both handles still get closed.
                    full = true;
                    break;
                }
            } while (db->RCNext(e));
            db->RcClose(e);
        }
    } while (!full && db->RCNext(h));
    db->RcClose(h);
    return lines;
}

bool FncFamilyMemberDelete(int32_t recSeqCd, int32_t kzkSeqCd)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const QString cond = QStringLiteral("RecSeqCd=%1 AND KzkSeqCd=%2").arg(recSeqCd).arg(kzkSeqCd);
    // The order matters: a failed delete short-circuits the rest, so commit is reached only after
    // both the member row and its events were deleted.
    return basMDBIoOrb::FncFamilyMainDelete(cond) && basMDBIoOrb::FncFamilyEventDelete(cond) &&
           tx.commit();
}

// Returns the message for a name entered more than once, or "" if there is none. Blank names never
// count as duplicates. "誕生日", "", "誕生日" fails the first two tests and is reported as two by the
// third; three equal names are caught by the first test, and message then says three.
QString FncDuplicateEvents(const std::array<EventRow, 3>& rows)
{
    const QString a = Trim(rows[0].name), b = Trim(rows[1].name), c = Trim(rows[2].name);
    const auto message = [&](const QString& name) {
        const bool three = a == b && b == c;
        return name +
               (three ? QStringLiteral(" が３つあります。") : QStringLiteral(" が２つあります。"));
    };
    if (!a.isEmpty() && a == b) return message(a);
    if (!b.isEmpty() && b == c) return message(b);
    if (!c.isEmpty() && c == a) return message(c);
    return QString();
}

void SubCollectMember(int32_t recSeqCd, int32_t kzkSeqCd, const QString& name,
                      const QString& relation, const std::array<EventRow, 3>& rows,
                      const std::array<bool, 4>& checks)
{
    ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    r = ContactFamilyRecord{};
    r.RecSeqCd = recSeqCd;
    r.KzkSeqCd = kzkSeqCd;
    r.PersonNm = Trim(name);
    r.Zokugara = Trim(relation);
    r.Flg = 1;
    // Every slot starts at "0", so an event whose box is not checked keeps that value.
    for (auto& e : r.Events) e.HyoujiFlg = QStringLiteral("0");
    for (size_t k = 0; k < 3; ++k) {
        const EventRow& row = rows[k];
        // Rows 0 to 2 go to slots 1 to 3; slot 4 is left for the second copy of a birthday.
        ContactEventRecord& e = r.Events[k + 1];
        const auto number = [](const QString& t) {
            // Clamped while still a double, so the cast to int16_t cannot go out of range: "40000"
            // becomes 32767 and "-5" becomes 0.
            return int16_t(std::clamp<double>(platform::vb::Val(Trim(t)), 0, 32767));
        };
        common::cards::basCard::SubGetCardDate(Trim(row.era), number(row.year), number(row.month),
                                               number(row.day), e.GyoujiRekiFlg, e.GyoujiNen,
                                               e.GyoujiTuki, e.GyoujiHi);
        // Uses the parts SubGetCardDate has just filled in: 2024, 5 and 3 give 20240503.
        e.GyoujiDate = e.GyoujiNen * 10000 + e.GyoujiTuki * 100 + e.GyoujiHi;
        e.GyoujiNm = Trim(row.name);
        if (e.GyoujiNm == QStringLiteral("誕生日")) {
            if (checks[0])
                e.HyoujiFlg = QStringLiteral("1");
            else if (checks[1])
                e.HyoujiFlg = QStringLiteral("2");
            // One slot holds a single flag, so with both boxes checked slot 3, say, keeps "1" and
            // slot 4 gets the same event with "2". The copy comes after date and name are set, as
            // it takes them along.
            if (checks[0] && checks[1]) {
                r.Events[4] = e;
                r.Events[4].HyoujiFlg = QStringLiteral("2");
            }
        } else if (e.GyoujiNm == QStringLiteral("法事")) {
            if (checks[3]) e.HyoujiFlg = QStringLiteral("4");
        } else if (!e.GyoujiNm.isEmpty() && checks[2]) {
            e.HyoujiFlg = QStringLiteral("3");
        }
    }
}

}  // namespace socialbook::OtukiaiFamily
