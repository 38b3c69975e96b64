/*
 * Answers the card-style entry dialog's questions without touching a window. Most methods compute
 * from their arguments alone; FncItems reads the item table through the shared kakei().HimokuRec,
 * and FncSotozei leaves the tax to basKeisan. No method needs another to be called first, and a
 * refusal or failed read comes back as a value, such as a message, a false flag or an empty list.
 */
#include "homeledger/entryaids/SuitouCard.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKeisan.h"
#include "platform/text/NumberRead.h"

namespace homeledger {

// The order of the tests matters. In the passbook, type 2 codes 5 and 6 give 4 even when hmkCd1 is
// 7, while a code 20 gives 0 under heading 7 and -1 under another. In the cash book a type 2 code
// without a rule of its own falls to 0.
int16_t SuitouCard::FncKouzaKind(int16_t suitouType, const SuitouRecord& r, int32_t hmkCd1)
{
    const int32_t c = r.HmkSeqCd;
    if (suitouType == 0) {
        if (c == 0 || r.HmkType == 1) return 2;
        if (r.HmkType == 0) return 3;
        if (r.HmkType == 2) {
            if (c == 1 || c == 2) return 0;
            if (c == 3 || c == 4) return 1;
            if (c == 10) return 2;
            return 0;
        }
        return -1;
    }
    if (suitouType == 1) {
        if (c == 0 || r.HmkType != 2) return 4;
        if (c == 5 || c == 6) return 4;
        if (hmkCd1 == 7) return 0;
        if (c == 1 || c == 2) return 0;
        if (c == 3 || c == 4) return 1;
        if (c == 8 || c == 9 || c == 10) return 0;
    }
    return -1;
}

SuitouCard::Refusal SuitouCard::FncItemRefusal(int16_t suitouType, bool overwriting,
                                               const SuitouRecord& row, uint8_t t, int32_t seq,
                                               int32_t cd1, int32_t cd2, int16_t bankCode,
                                               int16_t bankType, const QString& bankName)
{
    if (suitouType == 0) {
        if (t == 2 && (seq == 5 || seq == 6))
            return {QStringLiteral("「口座振替」の入力は[口座・通帳]でおこなってください。")};
        if (t == 2 && (seq == 7 || cd1 == 7))
            return {
                QStringLiteral("「クレジット支払い」の入力は[口座・通帳]でおこなってください。")};
        return {};
    }
    if (t == 2 && (seq == 8 || seq == 9 || seq == 10))
        return {QStringLiteral("口座・通帳では使用できない費目です")};
    if (t == 2 && seq == 7 && cd1 == 7 && cd2 == 0)
        return {
            QStringLiteral("「クレジット支払」は入力できない費目です。\r\n\r\n"
                           "[口座・通帳]でクレジット支払いの記入をおこなう場合は、内訳の項目を"
                           "記入してください。")};
    // Items under heading 7 are accepted here and skip the transfer and account-kind tests below;
    // the heading itself, with cd2 0, is refused just above.
    if (t == 2 && cd1 == 7) return {};
    const bool rowIsTransfer = row.HmkType == 2 && (row.HmkSeqCd == 5 || row.HmkSeqCd == 6);
    const bool choiceIsTransfer = t == 2 && (seq == 5 || seq == 6);
    // A transfer item can only go into a row whose HmkSeqCd is 0, overwriting or not. A row that
    // already holds a transfer refuses other items only while overwriting.
    if ((overwriting && rowIsTransfer) || (choiceIsTransfer && row.HmkSeqCd != 0))
        return {QStringLiteral(
            "口座振替の費目は書き換えできません。\r\n行削除してから書き換えてください。")};
    // A bankType of -1 matches neither test, so an account of unknown kind refuses nothing here.
    if (bankCode > 0 && t == 2 && cd2 == 0) {
        if ((seq == 1 || seq == 2) && bankType == 1)
            return {bankName +
                        QStringLiteral(" は資産口座なので「口座引出し」「口座預入れ」は入力できま"
                                       "せん。\r\n「資産口座引出し」「資産口座預入れ」で入力をお"
                                       "こなってください。"),
                    true};
        if ((seq == 3 || seq == 4) && bankType == 0)
            return {
                bankName + QStringLiteral(" は通常口座なので「資産口座引出し」「資産口座預入れ」は"
                                          "入力できません。\r\n「口座引出し」「口座預入れ」で入力を"
                                          "おこなってください。"),
                true};
    }
    return {};
}

int32_t SuitouCard::FncPullDate(int32_t suitouDate, int16_t days)
{
    if (days < 1 || suitouDate <= 0) return 0;
    // Splits yyyymmdd by division: 20240130 gives 2024, 1 and 30, and 30 days later is 20240229. A
    // day that does not exist, such as 20240230, gives 0.
    const QDate d(suitouDate / 10000, suitouDate / 100 % 100, suitouDate % 100);
    if (!d.isValid()) return 0;
    const QDate p = d.addDays(days);
    return p.year() * 10000 + p.month() * 100 + p.day();
}

int32_t SuitouCard::FncSotozei(int64_t amount)
{
    double a = double(amount);
    basKeisan::FncZeikomi(a);
    return int32_t(a);
}

int32_t SuitouCard::FncNumber(const QString& text, bool& ok)
{
    // Read as the suite's number boxes read: a comma is a thousands separator only before a
    // group of three, so "2,0" is no number, never 20.
    const platform::text::NumberReading r =
        platform::text::readNumber(text, platform::text::NumberKind::Whole);
    const double v = r.value;
    // The range is tested on the double, because converting a value outside 32 bits to int32_t is
    // undefined: 2147483648 is refused before the cast.
    ok = r.status == platform::text::NumberReading::Number && v == std::trunc(v) &&
         v <= INT32_MAX && v >= INT32_MIN;
    if (!ok) return 0;
    return int32_t(v);
}

std::vector<HimokuRecord> SuitouCard::FncItems(uint8_t hmkType)
{
    std::vector<HimokuRecord> items;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return items;
    // The FeliCa items of income and expense belong to the card reading: without that option
    // the tree leaves them out, as every other item tree of the ledger does.
    const QString felica =
        kakei().FelicaFlg == 0 && hmkType <= 1 ? QStringLiteral(" AND NoDelFlg=0") : QString();
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOHimoku::kTable,
                   QStringLiteral("WHERE HmkType=%1 AND HideFlg=0%2").arg(hmkType).arg(felica));
    if (h <= 0) return items;
    basIOHimoku::SubHimokuFirst(h, 0);
    do items.push_back(kakei().HimokuRec);
    while (basIOHimoku::FncHimokuNext(h, 0));
    db->RcClose(h);
    // Siblings stand in the order of the item window's tree: by display number, an item
    // without one taking its place in the reading among its siblings.
    std::map<std::tuple<int, int32_t, int32_t>, int32_t> seen;
    std::vector<std::pair<std::tuple<int, int32_t>, size_t>> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        const HimokuRecord& r = items[i];
        // Counts from 1 within a group: level 0 items share one count, level 1 items count per
        // HmkCd1, level 2 items per HmkCd1 and HmkCd2.
        const int32_t place =
            ++seen[{r.HmkLevel, r.HmkLevel >= 1 ? r.HmkCd1 : 0, r.HmkLevel == 2 ? r.HmkCd2 : 0}];
        keys.push_back({{r.HmkLevel, r.DispNo != 0 ? int32_t(r.DispNo) : place}, i});
    }
    // Level comes first in the key, which puts parents before children; within a level, items of
    // different parents may be mixed. Siblings read with DispNo 3, 0 and 1 get the keys 3, 2 and 1
    // and come out reversed. Equal keys keep the reading order, which is why the sort is stable.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HimokuRecord> sorted;
    sorted.reserve(items.size());
    for (const auto& k : keys) sorted.push_back(items[k.second]);
    return sorted;
}

// Starts from a default record and copies back what stays, so a field added to SuitouRecord is
// reset without a change here.
void SuitouCard::SubClearSuitouRec(SuitouRecord& r)
{
    SuitouRecord next;
    next.SuitouDate = r.SuitouDate;
    next.DispNo = r.DispNo;
    next.SyuruiFlg = 1;
    r = next;
}

SuitouCard::Place SuitouCard::FncDefaultPlace(int screenWidthTwips)
{
    return screenWidthTwips > 9000 ? Place{3000, 4000} : Place{1800, 1800};
}

}  // namespace homeledger
