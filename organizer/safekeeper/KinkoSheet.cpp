/*
 * Prints one card on paper: frame and title, the labelled values, the photo and the memo.
 * FncSheetRows turns the current record of a kind into positioned rows, and SubPrCard draws them,
 * so the contents can be examined without a printer. The record must already hold the card to be
 * printed, as nothing here loads it. Secret values are replaced by a mask while the rows are
 * built, before the drawing code sees them.
 */
#include "organizer/safekeeper/KinkoSheet.h"

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/clsPrint.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/safekeeper/KinkoLayouts.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoRecords.h"

namespace organizer::safekeeper::sheet {

namespace {

// The offset of the card on the page. Row positions are relative to it: plain strings get it
// added, the basOrbPrint functions take it as separate arguments.
constexpr float kX = 20;
constexpr float kY = 30;

QString amountText(int64_t amount)
{
    if (amount <= 0) return {};
    QString digits = QString::number(amount);
    // Works from the right: 1234567 becomes 1234,567 at i = 4 and 1,234,567 at i = 1. Stopping at
    // i > 0 keeps 123 from getting a leading comma.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}

// Builds the rows of one kind from its record.
class Rows
{
public:
    Rows(int16_t kind, float valueX) : m_kind(kind), m_valueX(valueX) {}

    std::vector<SheetRow> out;

    // The returned reference lets the caller move the row just added. It holds until the next add,
    // which may reallocate out.
    SheetRow& add(int row, const QString& label, const QString& value, int wrap = 0)
    {
        SheetRow r;
        r.row = row;
        // The card kind has row numbers up to 19 and so uses a closer pitch: row 19 starts at 2 +
        // 3.8 x 19 = 74.2, where the other formula would give 86.
        if (m_kind == 502) {
            r.top = 2 + 3.8F * float(row);
            r.bottom = r.top + 3.8F;
        } else {
            r.top = 10 + 4.0F * float(row);
            r.bottom = r.top + 4.0F;
        }
        r.labelX = 155;
        r.valueX = m_valueX;
        r.label = QStringLiteral("<") + label + QStringLiteral(">");
        r.value = value;
        r.wrapLines = wrap;
        out.push_back(r);
        return out.back();
    }
    QString text(const char* column) const
    {
        return records::FncText(m_kind, QString::fromLatin1(column));
    }
    // For the multi-line boxes: typed line breaks become spaces, as the text is wrapped again to
    // the paper's width.
    QString oneLine(const char* column) const
    {
        return common::cards::basOrb::FncCrLfToSpace(text(column));
    }
    int64_t number(const char* column) const
    {
        return records::FncNumber(m_kind, QString::fromLatin1(column));
    }
    QString date(const char* flag, const char* column) const
    {
        // Start at 0 so that they have a defined value whatever SubGetDate writes.
        int16_t y = 0, m = 0, d = 0;
        records::SubGetDate(m_kind, QString::fromLatin1(column), y, m, d);
        return common::cards::basOrb2::FncDateText(uint8_t(number(flag)), y, m, d);
    }
    // The amount with its unit's word, nothing for an amount of 0 or below.
    QString amountUnit(const char* amount, const char* unit) const
    {
        const QString a = amountText(number(amount));
        // The unit is added only to an amount that prints, so an empty amount does not leave a
        // lone unit word.
        return a.isEmpty() ? QString() : a + SubSetTaniText(int(number(unit)));
    }
    // A rhythm or month with a day: nothing when both are empty.
    QString monthDay(const char* month, const char* day) const
    {
        const QString m = text(month);
        const QString d = QString::number(number(day));
        // number gives 0 for an empty day, which is why the text is compared with "0". A month of
        // "翌月" and a day of 10 give "翌月10日".
        if (m.isEmpty() && d == QStringLiteral("0")) return {};
        return m + d + QStringLiteral("日");
    }

private:
    int16_t m_kind;
    float m_valueX;
};

QString u8(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

QString SubSetTaniText(int code) { return basKinkoban::FncTaniName(code); }

QString FncSheetTitle(int16_t kind)
{
    // The title array is read from index 1: 508 takes 1 and 511 takes 4. The fixed kinds have
    // their titles in the layout tables.
    if (kind >= 508 && kind <= 511) return common::cards::cards().TuikaTitleNm[size_t(kind - 507)];
    return FncKindTitle(kind);
}

// Reads the record afresh on each call and returns the rows in printing order. A code outside 501
// to 511 gives no rows.
std::vector<SheetRow> FncSheetRows(int16_t kind, bool printSecret)
{
    // Labels start at 155, so the values stand 25, 30 or 35 to the right of them, depending on the
    // kind.
    const float valueX = (kind == 503 || kind == 506) ? 185 : (kind >= 508 ? 190 : 180);
    Rows r(kind, valueX);
    // The account number is the user's secret as the PIN is: masked on paper unless asked for.
    const auto secret = [&r, printSecret](const char* column) {
        // An empty value stays empty, so the mask appears just where something is stored. It has a
        // fixed length and does not tell how long the value is.
        const QString value = r.text(column);
        return printSecret || value.isEmpty() ? value : msg::kPinMask;
    };
    switch (kind) {
        case 501:
            r.add(0, u8("種類"), r.text("BunruiNm"));
            r.add(1, u8("預入日"), r.date("StartRekiFlg", "StartDate"));
            r.add(2, u8("期間"), r.text("Span"));
            r.add(3, u8("預入金額"), r.amountUnit("Balance", "BalanceTani"));
            r.add(4, u8("名義人"), r.text("PersonNm"));
            r.add(5, u8("保管場所"), r.text("PlaceNm"));
            // Long text may run over several lines, so the next row is 9 and rows 7 and 8 stay
            // free for it. Moving the rows below up would print over the text.
            r.add(6, u8("利用メモ"), r.oneLine("UseMemo"), 4);
            r.add(9, u8("金融機関名"), r.text("BankNm"));
            r.add(10, u8("支店名"), r.text("SitenNm"));
            r.add(11, u8("支店電話番号"), r.text("SitenTel"));
            r.add(12, u8("口座番号"), secret("KouzaNo"));
            r.add(13, u8("利率"), r.text("Rate"));
            r.add(14, u8("URL"), r.text("HPaddress"), 4);
            break;
        case 502: {
            r.add(0, u8("種類"), r.text("BunruiNm"));
            r.add(1, u8("カード名称"), r.text("CardNm"));
            r.add(2, u8("カード番号"), r.text("CardNo"));
            // The PIN is the user's secret: masked on paper unless asked for.
            QString pin = r.text("CardPassWord");
            if (!printSecret && !pin.isEmpty()) pin = msg::kPinMask;
            // A second item on row 2, beside the card number. Its label and value are moved right,
            // away from the default columns; the same is done on row 12 for the debit day.
            SheetRow& p = r.add(2, u8("暗証番号"), pin);
            p.labelX = 215;
            p.valueX = 235;
            r.add(3, u8("有効期限"), r.date("LimitRekiFlg", "LimitDate"));
            r.add(4, u8("名義人"), r.text("PersonNm"));
            r.add(5, u8("保管場所"), r.text("PlaceNm"));
            r.add(6, u8("利用可能時間"), r.oneLine("UseTime"), 4);
            r.add(9, u8("引落口座"), r.text("BankNm"));
            r.add(10, u8("支店名"), r.text("SitenNm"));
            r.add(11, u8("口座番号"), secret("KouzaNo"));
            // 0 stands for no closing day and prints as blank; 25 prints as "25日".
            const QString sime = QString::number(r.number("SimeDay"));
            r.add(12, u8("締め日"),
                  sime == QStringLiteral("0") ? QString() : sime + QStringLiteral("日"));
            SheetRow& h = r.add(12, u8("引落月"), r.monthDay("HikiMonth", "HikiDay"));
            h.labelX = 205;
            h.valueX = 220;
            r.add(13, u8("紛失連絡先"), r.oneLine("Contact"), 3);
            r.add(16, u8("特徴"), r.oneLine("Tokutyo"), 4);
            r.add(19, u8("URL"), r.text("HPaddress"), 4);
            break;
        }
        case 503: {
            // These amounts have no unit column, so the fixed words for yen per share follow the
            // number, and 0 or less prints nothing.
            const auto perShare = [&](const char* column) {
                const QString a = amountText(r.number(column));
                return a.isEmpty() ? QString() : a + u8("円／株");
            };
            r.add(0, u8("会社名"), r.text("CompanyNm"));
            r.add(1, u8("購入日"), r.date("BuyRekiFlg", "BuyDate"));
            r.add(2, u8("額面金額"), perShare("Gakumen"));
            const int64_t shares = r.number("KabuNum");
            // A share count is printed without thousands commas, unlike the amounts: 1000 gives
            // "1000株".
            r.add(3, u8("株数"), shares > 0 ? QString::number(shares) + u8("株") : QString());
            r.add(4, u8("購入単価"), perShare("Tanka"));
            r.add(5, u8("名義人"), r.text("PersonNm"));
            r.add(6, u8("保管場所"), r.text("PlaceNm"));
            r.add(7, u8("配当金振込口座"), r.text("BankNm"));
            r.add(8, u8("支店名"), r.text("SitenNm"));
            r.add(9, u8("口座番号"), secret("KouzaNo"));
            r.add(10, u8("名義書換代理人"), r.text("DairiNm"));
            r.add(11, u8("名義書換"), r.number("KakikaeFlg") != 0 ? u8("有") : u8("無"));
            r.add(12, u8("URL"), r.text("HPaddress"), 4);
            break;
        }
        case 504:
            r.add(0, u8("種類"), r.text("BunruiNm"));
            r.add(1, u8("保険会社"), r.text("CompanyNm"));
            r.add(2, u8("満期日"), r.date("MankiRekiFlg", "MankiDate"));
            r.add(3, u8("満期額"), r.amountUnit("MankiCost", "MankiCostTani"));
            r.add(4, u8("証券番号"), r.text("Securities"));
            r.add(5, u8("被保険者"), r.text("PersonNm"));
            r.add(6, u8("保管場所"), r.text("PlaceNm"));
            r.add(7, u8("引落口座"), r.text("BankNm"));
            r.add(8, u8("支店名"), r.text("SitenNm"));
            r.add(9, u8("口座番号"), secret("KouzaNo"));
            // The rhythm and the unit print even without an amount.
            r.add(10, u8("保険料"),
                  r.text("HokenPayRhythm") + QLatin1Char(' ') + amountText(r.number("HokenPay")) +
                      SubSetTaniText(int(r.number("HokenPayTani"))));
            r.add(11, u8("保険金額"), r.amountUnit("HokenCost", "HokenCostTani"));
            r.add(12, u8("URL"), r.text("HPaddress"), 4);
            break;
        case 505:
            r.add(0, u8("種類"), r.text("BunruiNm"));
            r.add(1, u8("記号"), r.text("Kigou"));
            r.add(2, u8("番号"), r.text("Bangou"));
            r.add(3, u8("被保健者"), r.text("PersonNm"));
            r.add(4, u8("保管場所"), r.text("PlaceNm"));
            r.add(5, u8("有資格日"), r.date("StartRekiFlg", "StartDate"));
            r.add(6, u8("有効期限"), r.date("LimitRekiFlg", "LimitDate"));
            r.add(7, u8("事業所"), r.oneLine("Contact"), 4);
            r.add(10, u8("URL"), r.text("HPaddress"), 4);
            break;
        case 506:
            r.add(0, u8("年金種類"), r.text("BunruiNm"));
            r.add(1, u8("記号"), r.text("Kigou"));
            r.add(2, u8("番号"), r.text("Bangou"));
            r.add(3, u8("取得年月日"), r.date("StartRekiFlg", "StartDate"));
            r.add(4, u8("名義人"), r.text("PersonNm"));
            r.add(5, u8("保管場所"), r.text("PlaceNm"));
            r.add(6, u8("受取金融機関"), r.text("BankNm"));
            r.add(7, u8("支店名"), r.text("SitenNm"));
            r.add(8, u8("口座番号"), secret("KouzaNo"));
            r.add(9, u8("受取日"), r.monthDay("UkeMonth", "UkeDay"));
            r.add(10, u8("URL"), r.text("HPaddress"), 4);
            break;
        case 507: {
            // The loan flag decides the rows from 9 on. Without a loan the market value and
            // address follow at 9 and 10, and loan figures still in the record are not printed;
            // with one they move down to 12 and 13.
            const bool loan = r.number("RoonFlg") != 0;
            r.add(0, u8("品名"), r.text("ItemNm"));
            r.add(1, u8("メーカー"), r.text("MakerNm"));
            r.add(2, u8("製造番号"), r.text("ItemNo"));
            r.add(3, u8("購入日"), r.date("BuyRekiFlg", "BuyDate"));
            r.add(4, u8("購入店"), r.text("ShopNm"));
            r.add(5, u8("所有者"), r.text("PersonNm"));
            r.add(6, u8("保管場所"), r.text("PlaceNm"));
            r.add(7, u8("購入金額"), r.amountUnit("Price", "PriceTani"));
            r.add(8, u8("ローン"), loan ? u8("有") : u8("無"));
            if (!loan) {
                r.add(9, u8("時価"), r.amountUnit("GoingPrice", "GoingPriceTani"));
                r.add(10, u8("URL"), r.text("HPaddress"), 4);
                break;
            }
            r.add(9, u8("支払金額"), r.amountUnit("RoonPrice", "RoonPriceTani"));
            r.add(10, u8("ボーナス時"), r.amountUnit("BonusPrice", "BonusPriceTani"));
            const int64_t count = r.number("RoonCount");
            r.add(11, u8("支払回数"), count > 0 ? QString::number(count) + u8("回") : QString());
            r.add(12, u8("時価"), r.amountUnit("GoingPrice", "GoingPriceTani"));
            r.add(13, u8("URL"), r.text("HPaddress"), 4);
            break;
        }
        default: {
            if (kind < 508 || kind > 511) break;
            // Both indexes start at 1: the list by kind less 507, the item by its number 1 to 9.
            const auto& names = common::cards::cards().TuikaKoumokuNm[size_t(kind - 507)];
            // Pairs an item number with its column in printing order, so row 2 shows item 6 from
            // Title3. The date, item 5, needs its own formatting and is added after the loop as
            // row 8.
            const std::pair<int, const char*> items[8] = {
                {1, "Title1"},    {2, "Title2"},    {6, "Title3"},    {3, "BunruiNm1"},
                {4, "BunruiNm2"}, {7, "BunruiNm3"}, {8, "BunruiNm4"}, {9, "BunruiNm5"}};
            int row = 0;
            for (const auto& item : items)
                r.add(row++, names[size_t(item.first)], r.text(item.second));
            r.add(row, names[5], r.date("RekiFlg", "LongDate"));
            break;
        }
    }
    return r.out;
}

void SubPrCard(int16_t kind, bool printSecret, const QString& memo, const QString& photo,
               common::clsPrint& print, const std::function<bool()>& cancelled)
{
    namespace op = common::cards::basOrbPrint;
    op::SubPrCardFrame(kX, kY, FncSheetTitle(kind), print);
    // Set after the frame and title, so the rows print at 9 whatever size was used there.
    print.FontSize(9);
    for (const SheetRow& r : FncSheetRows(kind, printSecret)) {
        print.SubPrStrInrectLeft(kX + r.labelX, kY + r.top, kY + r.bottom, r.label);
        // The label is already printed by now, so an empty item still shows its name on the sheet.
        if (r.value.isEmpty()) continue;
        if (r.wrapLines > 0) {
            // The rows are const here, so the wrapping function gets a variable of its own.
            QString rest = r.value;
            op::SubPrStrWrap(kX, kY, r.valueX, r.top + 2, 40, r.wrapLines - 1, rest, print);
        } else {
            print.SubPrStrInrectLeft(kX + r.valueX, kY + r.top, kY + r.bottom, r.value);
        }
    }
    // An empty std::function throws when called, so it is tested first. A cancel is noticed before
    // the photo and again before the memo; what has been drawn by then stays.
    if (cancelled && cancelled()) return;
    op::SubPrPhoto(kX, kY, 143, 143, photo, print);
    if (cancelled && cancelled()) return;
    QString rest = memo;
    op::SubPrStrWrap(kX, kY, 161, 94, 52, 20, rest, print);
}

}  // namespace organizer::safekeeper::sheet
