/*
 * Stores a fixture family's year as database rows, going through the same global record and insert
 * function pairs for each table. The Writer first adds the start and opening cash unless a wizard
 * already has, then accounts and cards, entries, pay slips, garbage and budgets. Item and
 * packaging names are turned into codes by queries on the open master database, while account
 * names are resolved from the year itself. Every step returns false on trouble with a reason set,
 * and the steps after it do not run; nothing here takes back rows already stored. The ledger's
 * connections must be open beforehand.
 */
#include "homeledger/testsupport/FamilyLedgerYear.h"

#include <QHash>
#include <QVariant>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basRevo.h"
#include "platform/jet/Jet.h"

namespace homeledger::familyyear {

namespace {

using familyfixture::LedgerYear;

// Dates are stored as plain numbers: 15 April 2005 becomes 20050415, so numeric order is date
// order.
int ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// Makes an SQL text literal. An apostrophe inside is doubled, so O'Neil becomes 'O''Neil'; a
// single one would end the literal early.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// One pass over the year; the first row that does not go in stops it with its reason.
class Writer
{
public:
    Writer(const LedgerYear& year, QString* why, Ledger ledger)
        : m_year(year), m_why(why), m_ledger(ledger)
    {
    }

    bool write()
    {
        // A ledger made by the wizard already has its start and cash rows, so those two inserts
        // are passed over.
        if (m_ledger == Ledger::FromWizard) return writeYear();
        StartRecord start;
        start.DataYear = int16_t(m_year.year);
        // The year 2005 gives 20050101, and the loop below gives 20050401 for month 4, kept at
        // index 3.
        start.StartDate = m_year.year * 10000 + 101;
        start.KikanStartMonth = 1;
        for (int m = 1; m <= 12; ++m)
            start.KikanStartDate[size_t(m - 1)] = m_year.year * 10000 + m * 100 + 1;
        kakei().StartRec = start;
        if (!basIOStart::FncStartInsert()) return fail(QStringLiteral("the year's start"));
        // Account 0 is the cash in hand; bank accounts get their own balance rows in
        // writeAccounts.
        kakei().ZanRec = ZanRecord{0, m_year.cashAtStart};
        if (!basIOZan::FncZanInsert()) return fail(QStringLiteral("the cash at the start"));
        return writeYear();
    }

private:
    bool writeYear()
    {
        if (!writeAccounts() || !writeEntries() || !writeSlips() || !writeGarbage()) return false;
        for (const auto& b : m_year.budgets) {
            int32_t code = 0;
            if (!item(b.kind, b.item, code)) return false;
            // The same monthly amount is stored twelve times, one row for each month.
            for (int m = 1; m <= 12; ++m) {
                kakei().YosanRec = YosanRecord{int16_t(m), uint8_t(b.kind), code, b.monthly};
                if (!basIOYosan::FncYosanInsert())
                    return fail(QStringLiteral("the budget of ") + b.item);
            }
        }
        return true;
    }

    // Returns false so that callers can return it directly. The name lookups below set their own
    // reason, and their callers return a plain false so as not to overwrite it.
    bool fail(const QString& what)
    {
        if (m_why) *m_why = QStringLiteral("not stored: ") + what;
        return false;
    }

    // Gives the first column of the first row. No row and a failed query both come back as an
    // invalid QVariant, which lets item and packing tell a missing name from a code of 0.
    QVariant scalar(const QString& sql) const
    {
        platform::jet::Error error;
        auto rs = kakei().DbKakeiset->FncGetDatabase()->openRecordset(sql, &error);
        if (!rs || rs->eof()) return {};
        return rs->value(0);
    }

    // The code of the item of that kind and name in the ledger's item table.
    bool item(int kind, const QString& name, int32_t& code)
    {
        const QVariant found =
            scalar(QStringLiteral("SELECT HmkSeqCd FROM 費目 WHERE HmkType=%1 AND HmkNm=%2")
                       .arg(kind)
                       .arg(quoted(name)));
        if (!found.isValid()) {
            if (m_why) *m_why = QStringLiteral("the ledger has no item ") + name;
            return false;
        }
        // Set on success only; after a false result the caller's code is unchanged.
        code = found.toInt();
        return true;
    }
    QString unitOf(int kind, int32_t code) const
    {
        return scalar(QStringLiteral("SELECT HmkTaniNm FROM 費目 WHERE HmkType=%1 AND HmkSeqCd=%2")
                          .arg(kind)
                          .arg(code))
            .toString();
    }
    bool packing(const QString& name, int16_t& code)
    {
        code = 0;
        // An entry without packaging is normal and gets code 0 with no query.
        if (name.isEmpty()) return true;
        const QVariant found =
            scalar(QStringLiteral("SELECT PackCd FROM 容器包装 WHERE PackNm=%1").arg(quoted(name)));
        if (!found.isValid()) {
            if (m_why) *m_why = QStringLiteral("the ledger has no packaging ") + name;
            return false;
        }
        code = int16_t(found.toInt());
        return true;
    }
    bool accountOf(const QString& bank, int16_t& code)
    {
        // Needs no query, since writeAccounts stores the very codes listed in the year.
        for (const auto& a : m_year.accounts)
            if (a.bank == bank) {
                code = int16_t(a.code);
                return true;
            }
        if (m_why) *m_why = QStringLiteral("the year has no account ") + bank;
        return false;
    }

    bool writeAccounts()
    {
        for (const auto& a : m_year.accounts) {
            KouzaRecord k;
            k.BankCd = int16_t(a.code);
            k.BankType = a.asset ? 1 : 0;
            k.BankNm = a.bank;
            k.BranchNm = a.branch;
            k.AccountNm = a.holder;
            k.BankNo = a.number;
            k.StartBalance = a.startBalance;
            // The display order follows the code.
            k.DispNo = int16_t(a.code);
            kakei().KouzaRec = k;
            if (!basIOKouza::FncKouzaInsert()) return fail(QStringLiteral("the account ") + a.bank);
            // The opening balance is kept in two places, the account's own row and the balance
            // table, and both must carry the same amount.
            kakei().ZanRec = ZanRecord{int16_t(a.code), a.startBalance};
            if (!basIOZan::FncZanInsert())
                return fail(QStringLiteral("the opening balance of ") + a.bank);
        }
        for (const auto& c : m_year.cards) {
            CreditRecord r;
            r.CreditCd = int16_t(c.code);
            r.CreditNm = c.name;
            r.BankCd = int16_t(c.account);
            r.SimeDay = int16_t(c.closingDay);
            r.HikiMonthType = int16_t(c.payMonth);
            r.HikiDay = int16_t(c.payDay);
            r.DispNo = c.code;
            kakei().CreditRec = r;
            if (!basIOCredit::FncCreditInsert()) return fail(QStringLiteral("the card ") + c.name);
        }
        return true;
    }

    // Each row as the cash book or the passbook saves it; a card purchase also gets its one
    // withdrawal on the card's day.
    bool writeEntries()
    {
        // Sequence numbers count up per date from 1: two entries on 20050410 get 1 and 2, and the
        // first on another date gets 1 again. They are counted here and not read from the ledger,
        // whereas DispNo is asked of the ledger just before each insert.
        QHash<int, int32_t> seqOfDay;
        for (const auto& e : m_year.entries) {
            SuitouRecord r;
            r.HmkType = uint8_t(e.kind);
            if (!item(e.kind, e.item, r.HmkSeqCd)) return false;
            r.SuitouDate = ymd(e.date);
            r.SuitouSeqNo = ++seqOfDay[r.SuitouDate];
            r.DispNo = basIOSuitou::FncSuitouNextDispNo(r.SuitouDate);
            r.KouzaCd = int16_t(e.account);
            r.CreditCd = int16_t(e.card);
            // Cash rows get 1. Rows on an account get 2 when their kind is 2 and 3 otherwise, so
            // account 3 with kind 1 gives 3.
            r.SyuruiFlg = e.account == 0 ? 1 : (e.kind == 2 ? 2 : 3);
            r.Price = e.amount;
            r.SMemo = e.memo;
            // Without a quantity, both the amount and its unit keep the record's defaults.
            if (e.quantity > 0) {
                r.HmkBunryo = e.quantity;
                r.HmkTaniNm = unitOf(e.kind, r.HmkSeqCd);
            }
            if (!packing(e.packing, r.PackCd)) return false;
            r.PackBunryo = e.packs;
            kakei().SuitouRec = r;
            if (!basIOSuitou::FncSuitouInsert()) return fail(QStringLiteral("the entry ") + e.memo);
            // Card 0 means the entry was not paid by card, so there is no withdrawal to add.
            if (e.card == 0) continue;
            // The card number is used as a position counted from 1, so card 2 is cards[1]. The
            // codes in the year's card list must therefore run 1, 2, 3 in list order.
            const auto& card = m_year.cards[e.card - 1];
            BunkatuRecord b;
            // Item, date, sequence number and card are copied from the entry just stored; they are
            // what ties the withdrawal to it.
            b.HmkType = r.HmkType;
            b.HmkSeqCd = r.HmkSeqCd;
            b.SuitouDate = r.SuitouDate;
            b.SuitouSeqNo = r.SuitouSeqNo;
            b.CreditCd = r.CreditCd;
            b.BunkatuSeqNo = 1;
            // The argument order is pay month, pay day, closing day, which differs from the order
            // in which the card's fields are filled in writeAccounts.
            b.HikiDate = basRevo::FncHikiDate(r.SuitouDate, int16_t(card.payMonth),
                                              int16_t(card.payDay), int16_t(card.closingDay));
            // One instalment out of one, carrying the whole amount.
            b.BunkatuPrice = e.amount;
            b.TotalNum = 1;
            kakei().BunkatuRec = b;
            if (!basIOBunkatu::FncBunkatuInsert())
                return fail(QStringLiteral("the card withdrawal of ") + e.memo);
        }
        return true;
    }

    // Each earner's slip with its kinds (1 the monthly pay, 2 the bonus) and their lines, and
    // the year's slips as the salary window registers them.
    bool writeSlips()
    {
        int16_t code = 0;
        for (const auto& earner : m_year.earners) {
            // Slip codes are handed out here as 1, 2 and so on in the order of the earners, and
            // tie together the slip, kind, line, pay day and amount rows.
            ++code;
            kakei().KyuyoRec = KyuyoRecord{code, earner.slipName, int16_t(earner.account)};
            if (!basIOKyuyo::FncKyuyoInsert())
                return fail(QStringLiteral("the slip of ") + earner.slipName);
            for (const bool bonus : {false, true}) {
                // The first slip of a kind serves as the pattern for its lines. A kind of which
                // the earner has no slip gets no rows.
                const auto first = std::find_if(earner.slips.begin(), earner.slips.end(),
                                                [&](const auto& s) { return s.bonus == bonus; });
                if (first == earner.slips.end()) continue;
                const int16_t kind = bonus ? 2 : 1;
                kakei().KyuyoSyuruiRec = KyuyoSyuruiRecord{
                    code, kind, bonus ? QStringLiteral("賞与") : QStringLiteral("月給")};
                if (!basIOKyuyoSyurui::FncKyuyoSyuruiInsert())
                    return fail(QStringLiteral("a slip kind of ") + earner.slipName);
                int16_t seq = 0;
                for (const auto& line : first->lines) {
                    KyuyoHimokuRecord h;
                    // The amounts stored further down carry a line number but no item. All slips
                    // of one kind must therefore list the same lines in the same order as the
                    // first one, or an amount would land on another line.
                    h.KyuyoCd = code;
                    h.KyuyoCdSub = kind;
                    h.KyuyoHmkSeqNo = ++seq;
                    h.HmkType = uint8_t(line.section);
                    // In section 2 the line names a bank account, so the name is looked up among
                    // the accounts and goes into BankCd. In other sections it is an item of the
                    // kind equal to the section number.
                    if (line.section == 2) {
                        if (!accountOf(line.item, h.BankCd)) return false;
                    } else if (!item(line.section, line.item, h.HmkSeqCd)) {
                        return false;
                    }
                    kakei().KyuyoHimokuRec = h;
                    if (!basIOKyuyoHimoku::FncKyuyoHimokuInsert())
                        return fail(QStringLiteral("the slip line ") + line.item);
                }
            }
            for (const auto& slip : earner.slips) {
                // Two codings of the same fact: the type is 0 for monthly pay and 1 for a bonus,
                // the kind 1 and 2. The pay day row takes both, the amount rows the type alone.
                const uint8_t type = slip.bonus ? 1 : 0;
                const int16_t kind = slip.bonus ? 2 : 1;
                kakei().KyuyoDateRec = KyuyoDateRecord{type, code, kind, ymd(slip.payDay)};
                if (!basIOKyuyoDate::FncKyuyoDateInsert())
                    return fail(QStringLiteral("the pay day ") + slip.payDay.toString(Qt::ISODate));
                // Restarts for every slip so that the numbers match KyuyoHmkSeqNo above.
                int16_t seq = 0;
                for (const auto& line : slip.lines) {
                    kakei().KyuyoDataRec =
                        KyuyoDataRecord{type, code, ymd(slip.payDay), ++seq, line.amount};
                    if (!basIOKyuyoData::FncKyuyoDataInsert())
                        return fail(QStringLiteral("a slip amount of ") +
                                    slip.payDay.toString(Qt::ISODate));
                }
            }
        }
        return true;
    }

    bool writeGarbage()
    {
        // Each day gets one row with the bag counts and bulky items, then one row for each
        // packaging put out.
        for (const auto& day : m_year.garbage) {
            Dust1Record d;
            d.DustDate = ymd(day.date);
            d.SmlDustNum = int16_t(day.smallBags);
            d.MdlDustNum = int16_t(day.mediumBags);
            d.BigDustNum = int16_t(day.bigBags);
            d.SonotaDustNum = int16_t(day.bulky.size());
            // The record is filled with at most ten names, while the count above covers all:
            // twelve bulky items give a count of 12 and the first ten names.
            for (qsizetype i = 0; i < day.bulky.size() && i < 10; ++i) {
                d.SonotaDustNm[size_t(i)] = day.bulky[i].first;
                d.SonotaDustBunryo[size_t(i)] = day.bulky[i].second;
            }
            kakei().Dust1Rec = d;
            const QString date = day.date.toString(Qt::ISODate);
            if (!basIODust1::FncDust1Insert())
                return fail(QStringLiteral("the garbage of ") + date);
            // Collects both lists by packaging code, recycled in first and dumped in second,
            // starting from zero. Three recycled and one dumped of the same packaging become a
            // single row with 3 and 1, and a name listed twice is summed.
            QHash<int16_t, std::pair<int, int>> packs;
            int16_t code = 0;
            for (const auto& [name, count] : day.recycled) {
                if (!packing(name, code)) return false;
                packs[code].first += count;
            }
            for (const auto& [name, count] : day.dumped) {
                if (!packing(name, code)) return false;
                packs[code].second += count;
            }
            // A QHash has no fixed order, so the rows of one day may go in in any order.
            for (auto it = packs.cbegin(); it != packs.cend(); ++it) {
                kakei().Dust2Rec =
                    Dust2Record{d.DustDate, it.key(), it.value().first, it.value().second};
                if (!basIODust2::FncDust2Insert())
                    return fail(QStringLiteral("the packagings put out on ") + date);
            }
        }
        return true;
    }

    // Held by reference, so the year must outlive the Writer.
    const LedgerYear& m_year;
    QString* m_why;
    Ledger m_ledger;
};

}  // namespace

bool writeFamilyYear(const LedgerYear& year, QString* why, Ledger ledger)
{
    // The Writer lives for this one call, which keeps its reference to the year valid.
    return Writer(year, why, ledger).write();
}

}  // namespace homeledger::familyyear
