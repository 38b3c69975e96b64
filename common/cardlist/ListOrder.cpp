/*
 * Prints a list of cards as a ruled table in the columns the user has chosen, breaking long texts
 * over lines and tall rows over pages. SubPrListOrder drives it: it lays out the columns, then for
 * each row reads the card into the shared card state, has the card's values put into job.CellValue
 * by slot number, wraps the cells and draws them. The field helpers take no card argument, so the
 * read must come before the values are built. SubTakeLine does the wrapping for captions and cells
 * alike, and the counter of lines used on the page decides where the next text goes and when a
 * page ends.
 */
#include "common/cardlist/ListOrder.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/cardlist/FixedLayouts.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::cardlist {

namespace cc = common::cards;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Under the default rounding mode a tie goes to the even neighbour: 22.5 gives 22, 23.5 gives 24.
int roundEven(double v) { return int(std::nearbyint(v)); }

// Reads a column of the card read last. With no field accessor set, the result is an empty string.
QString field(int16_t kind, const char* column)
{
    const auto& f = cc::cards().Data.Field;
    return f ? f(kind, QString::fromLatin1(column)).toString() : QString();
}

// A column that is missing or holds no number comes back as 0, which many of the callers below
// treat as "nothing to print".
int64_t number(int16_t kind, const char* column)
{
    const auto& f = cc::cards().Data.Field;
    return f ? f(kind, QString::fromLatin1(column)).toLongLong() : 0;
}

// The date is stored as one number, year * 10000 + month * 100 + day. For 20240315 the divisions
// give 2024, 3 and 15. The flag column's value goes along to FncDateText.
QString date(int16_t kind, const char* flag, const char* column)
{
    const int64_t v = number(kind, column);
    return cc::basOrb2::FncDateText(uint8_t(number(kind, flag)), int16_t(v / 10000),
                                    int16_t(v / 100 % 100), int16_t(v % 100));
}

// Takes the inner blanks out as well, half-width and full-width, so "A B" becomes "AB". After that
// `trim` matters only for other white space at the ends.
QString cleaned(int16_t kind, const char* column, bool trim = true)
{
    QString s = field(kind, column);
    // A multi-line box gives LF breaks, older data CR LF: both run together.
    cc::basOrb::SubReplaceLineBreaks(s, QString());
    for (const QString& gone : {QStringLiteral("\t"), QStringLiteral("　"), QStringLiteral(" ")})
        s.remove(gone);
    return trim ? s.trimmed() : s;
}

// The stored amount has to fit in 32 bits, as it is narrowed before it is formatted.
QString yen(int16_t kind, const char* column)
{
    return SubKingakuText(int32_t(number(kind, column)));
}

// An amount with thousands separators and its unit name: 1234567 prints as "1,234,567" and the
// unit. Amounts below 1 give an empty text; with negativeShown only 0 does, so a negative amount
// prints.
QString amountUnit(int16_t kind, const char* column, const char* unitColumn,
                   bool negativeShown = false)
{
    const int64_t n = number(kind, column);
    if (negativeShown ? n == 0 : n < 1) return {};
    // Called ahead of the lookup in TaniName just below. A unit outside 0 to 5 leaves the number
    // without a unit name, which also keeps the index within the six names used.
    cc::basOrb::SubSetTaniNames();
    const int64_t unit = number(kind, unitColumn);
    return platform::vb::Format(double(n), QStringLiteral("###,###,##0")) +
           (unit >= 0 && unit < 6 ? cc::cards().TaniName[size_t(unit)] : QString());
}

// 25 gives "25日"; a day below 1 counts as not entered and gives an empty text.
QString day(int16_t kind, const char* column)
{
    const int64_t n = number(kind, column);
    return n < 1 ? QString() : QString::number(n) + QStringLiteral("日");
}

}  // namespace

// Cuts the next printed line off the front of `rest` and returns it; `width` counts CP932 bytes,
// so a full-width character takes two. Callers repeat until `rest` is empty, and do so with a
// do-while, because an empty text still yields one empty line.
QString SubTakeLine(QString& rest, int width)
{
    // A line break is CR LF in stored texts and a lone LF in what a multi-line box gives; a lone
    // CR counts as one too. Each becomes one LF, so a break never swallows the next character.
    rest.replace(kCrLf, QStringLiteral("\n"));
    rest.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (;;) {
        // The whole remainder fits, its line breaks counted as one byte each, so only breaks can
        // still divide it. "AB\nCD" at width 10 gives "AB" and leaves "CD" for the next call.
        if (platform::text::cp932Length(rest.trimmed()) <= width) {
            // A break at the very front is dropped here rather than printed as a blank line; this
            // is the only path that goes round the loop again.
            if (rest.startsWith(QLatin1Char('\n'))) {
                rest = rest.mid(1);
                continue;
            }
            const qsizetype lf = rest.indexOf(QLatin1Char('\n'));
            if (lf < 0) {
                QString piece = rest.trimmed();
                rest.clear();
                return piece;
            }
            QString piece = rest.left(lf);
            rest = rest.mid(lf + 1);
            return piece;
        }
        // The remainder is too long, so characters are collected until the line is full.
        QString piece;
        int used = 0;
        int i = 0;
        for (; i < rest.size(); ++i) {
            const QChar c = rest.at(i);
            // A break met before the line is full ends it and is used up. At the very front it
            // gives an empty line, unlike in the branch above.
            if (c == QLatin1Char('\n')) {
                rest = rest.mid(i + 1);
                return piece;
            }
            piece += c;
            used += platform::text::cp932Length(QString(c));
            // Stops as soon as a double-byte character would no longer fit. At width 4, "ABCDE"
            // gives "ABC" and then "DE", while two full-width characters fill the line exactly. As
            // the test follows the append, a call takes at least one character even at a tiny
            // width, so the callers' loops come to an end.
            if (width - used < 2) {
                ++i;
                break;
            }
        }
        rest = rest.mid(i);
        return piece;
    }
}

// Builds the values of the card read last, in slot order. The position in each list is the slot
// number that the column settings refer to, so inserting or moving an entry changes what existing
// columns show. Returns false for a kind not listed here and then leaves job.CellValue as it was.
bool SubSetListValues(ListPrintJob& job)
{
    const int16_t k = job.kind;
    // PINs, site passwords and account numbers are the user's secrets: masked unless the print
    // asks.
    const auto secret = [&job, k](const char* column) {
        // An empty value stays empty instead of being masked, so the print still shows that
        // nothing was entered.
        const QString value = field(k, column);
        return job.printSecrets || value.isEmpty() ? value : kMaskedSecret();
    };
    std::vector<QString> v;
    switch (k) {
        case 301:
            v = {field(k, "BookNm"),
                 field(k, "WriterNm"),
                 field(k, "GenreNm"),
                 field(k, "BunruiNm1"),
                 field(k, "BunruiNm2"),
                 date(k, "SaleRekiFlg", "SaleDate"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 field(k, "PlaceNm"),
                 SubKingakuText(int32_t(number(k, "Price"))),
                 field(k, "ShopNm"),
                 field(k, "CompanyNm"),
                 field(k, "PersonNm"),
                 field(k, "HPaddress")};
            break;
        case 302:
            v = {field(k, "TitleNm"),
                 field(k, "Performer"),
                 field(k, "GenreNm"),
                 field(k, "BunruiNm1"),
                 field(k, "BunruiNm2"),
                 date(k, "SaleRekiFlg", "SaleDate"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 yen(k, "Price"),
                 field(k, "ShopNm"),
                 field(k, "CompanyNm"),
                 field(k, "PersonNm"),
                 field(k, "PlaceNm"),
                 cleaned(k, "MusicList"),
                 field(k, "HPaddress")};
            break;
        case 303:
            v = {field(k, "TitleNm"),
                 field(k, "Performer"),
                 field(k, "GenreNm"),
                 field(k, "BunruiNm1"),
                 field(k, "BunruiNm2"),
                 field(k, "BunruiNm3"),
                 field(k, "DirecterNm"),
                 field(k, "Music"),
                 field(k, "Clothes"),
                 field(k, "FineArts"),
                 date(k, "SaleRekiFlg", "SaleDate"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 yen(k, "Price"),
                 field(k, "ShopNm"),
                 field(k, "PersonNm"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        case 304:
            v = {field(k, "SoftNm"),       field(k, "Version"),
                 field(k, "CompanyNm"),    yen(k, "Price"),
                 field(k, "SerNo"),        field(k, "UserId"),
                 field(k, "ShopNm"),       date(k, "BuyRekiFlg", "BuyDate"),
                 field(k, "PersonNm"),     field(k, "PlaceNm"),
                 field(k, "BunruiNm"),     field(k, "ComZip"),
                 cleaned(k, "ComAddress"), field(k, "ComTel"),
                 field(k, "ComFax"),       field(k, "ComEmail"),
                 field(k, "SupportTime"),  field(k, "HPaddress")};
            break;
        case 305:
        case 306: {
            // FncSeasons wants a reader that takes only a column name, so this one fixes the kind.
            // Without an accessor it returns an invalid QVariant, which reads as not set.
            const FieldReader read = [k](const QString& column) {
                const auto& f = cc::cards().Data.Field;
                return f ? f(k, column) : QVariant();
            };
            // The two kinds differ only in the column that holds the size. WearHistory loses its
            // breaks and blanks first and is cut to 80 afterwards, so the limit applies to the
            // text that remains.
            v = {field(k, "BunruiNm"),
                 FncSeasons(read),
                 field(k, "PersonNm"),
                 yen(k, "Price"),
                 field(k, k == 305 ? "IruiSize" : "KomonoSize"),
                 cleaned(k, "Form"),
                 field(k, "MakerNm"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 field(k, "ShopNm"),
                 field(k, "PlaceNm"),
                 common::basMoji::FncCutByte(cleaned(k, "WearHistory", false), 80),
                 field(k, "HPaddress")};
            break;
        }
        case 307:
        case 308:
        case 309:
        case 310:
        case 407:
        case 408:
        case 409:
        case 410:
        case 508:
        case 509:
        case 510:
        case 511:
            // These twelve kinds use the same column names, so one list of nine values serves them
            // all.
            v = {field(k, "Title1"),    field(k, "Title2"),    field(k, "Title3"),
                 field(k, "BunruiNm1"), field(k, "BunruiNm2"), field(k, "BunruiNm3"),
                 field(k, "BunruiNm4"), field(k, "BunruiNm5"), date(k, "RekiFlg", "LongDate")};
            break;
        // A part of the score that is not set reads as 0, so a card without scores prints
        // "0/0/0/0".
        case 401: {
            // OUT/IN/putts/handicap, each as its digits.
            const QString score = QString::number(number(k, "ScoreOut")) + QLatin1Char('/') +
                                  QString::number(number(k, "ScoreIn")) + QLatin1Char('/') +
                                  QString::number(number(k, "ScorePutt")) + QLatin1Char('/') +
                                  QString::number(number(k, "Handicap"));
            v = {field(k, "PersonNm"), date(k, "PlayRekiFlg", "PlayDate"),
                 field(k, "CourseNm"), field(k, "CourseTel"),
                 field(k, "CompeNm"),  cleaned(k, "Player", false),
                 field(k, "KanjiNm"),  field(k, "PlayTime"),
                 field(k, "Weather"),  yen(k, "Price"),
                 field(k, "AwardNm"),  score,
                 field(k, "HPaddress")};
            break;
        }
        case 402:
        case 403:
            // The two kinds share their columns apart from the date, whose flag and value must be
            // picked as a pair.
            v = {field(k, "TitleNm"),
                 field(k, "BunruiNm1"),
                 field(k, "BunruiNm2"),
                 field(k, "BunruiNm3"),
                 yen(k, "Price"),
                 cleaned(k, "Place"),
                 field(k, "Tel"),
                 k == 402 ? date(k, "RejyaRekiFlg", "RejyaDate")
                          : date(k, "GurumeRekiFlg", "GurumeDate"),
                 field(k, "PersonNm"),
                 cleaned(k, "Sankasya"),
                 field(k, "Holiday"),
                 field(k, "HPaddress")};
            break;
        case 404:
            v = {field(k, "PersonNm"), date(k, "TestRekiFlg", "TestDate"),
                 field(k, "SchoolNm"), field(k, "BunruiNm"),
                 field(k, "GakkiNm"),  field(k, "HPaddress")};
            break;
        case 405: {
            v = {field(k, "SiteNm"),
                 field(k, "HPNm"),
                 field(k, "HPaddress"),
                 field(k, "GenreNm"),
                 date(k, "HPRekiFlg", "HPDate"),
                 field(k, "NickName"),
                 secret("HPPassWord"),
                 field(k, "UserId"),
                 field(k, "MailAddress"),
                 field(k, "PersonNm")};
            break;
        }
        case 406:
            v = {field(k, "TitleNm"),   field(k, "PersonNm"),  date(k, "FreeRekiFlg", "FreeDate"),
                 field(k, "BunruiNm1"), field(k, "BunruiNm2"), field(k, "HPaddress")};
            break;
        case 501:
            v = {field(k, "BunruiNm"),  date(k, "StartRekiFlg", "StartDate"),
                 field(k, "Span"),      amountUnit(k, "Balance", "BalanceTani"),
                 field(k, "PersonNm"),  field(k, "BankNm"),
                 field(k, "SitenNm"),   field(k, "SitenTel"),
                 secret("KouzaNo"),     field(k, "Rate"),
                 cleaned(k, "UseMemo"), field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        case 502: {
            // HikiMonth is a text put in front of the day: "翌月" and 10 would give "翌月10日". Without
            // a valid day the month is left out too, so it never stands alone.
            v = {field(k, "BunruiNm"),
                 field(k, "CardNm"),
                 field(k, "CardNo"),
                 secret("CardPassWord"),
                 date(k, "LimitRekiFlg", "LimitDate"),
                 field(k, "PersonNm"),
                 field(k, "BankNm"),
                 field(k, "SitenNm"),
                 secret("KouzaNo"),
                 day(k, "SimeDay"),
                 number(k, "HikiDay") < 1 ? QString() : field(k, "HikiMonth") + day(k, "HikiDay"),
                 cleaned(k, "Tokutyo"),
                 cleaned(k, "UseTime"),
                 cleaned(k, "Contact"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        }
        case 503: {
            // A grouped number followed by a fixed unit, empty below 1: 50000 with "円" gives
            // "50,000円".
            const auto grouped = [k](const char* column, const QString& unit) {
                const int64_t n = number(k, column);
                return n < 1
                           ? QString()
                           : platform::vb::Format(double(n), QStringLiteral("###,###,##0")) + unit;
            };
            // The share count is printed without separators: 1000 gives "1000株".
            const int64_t shares = number(k, "KabuNum");
            // KakikaeFlg prints "有" for 1 and "無" for everything else, a missing value included,
            // so this slot is never blank.
            v = {field(k, "CompanyNm"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 grouped("Gakumen", QStringLiteral("円/株")),
                 shares < 1 ? QString() : QString::number(shares) + QStringLiteral("株"),
                 grouped("Tanka", QStringLiteral("円")),
                 field(k, "PersonNm"),
                 field(k, "BankNm"),
                 field(k, "SitenNm"),
                 secret("KouzaNo"),
                 field(k, "DairiNm"),
                 number(k, "KakikaeFlg") == 1 ? QStringLiteral("有") : QStringLiteral("無"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        }
        case 504:
            // HokenCost is the one amount here that prints when negative; zero still leaves its
            // slot blank.
            v = {field(k, "BunruiNm"),
                 field(k, "CompanyNm"),
                 date(k, "MankiRekiFlg", "MankiDate"),
                 amountUnit(k, "MankiCost", "MankiCostTani"),
                 field(k, "Securities"),
                 field(k, "PersonNm"),
                 field(k, "BankNm"),
                 field(k, "SitenNm"),
                 secret("KouzaNo"),
                 amountUnit(k, "HokenPay", "HokenPayTani"),
                 amountUnit(k, "HokenCost", "HokenCostTani", true),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        case 505:
            v = {field(k, "BunruiNm"),
                 field(k, "Kigou"),
                 field(k, "Bangou"),
                 field(k, "PersonNm"),
                 date(k, "StartRekiFlg", "StartDate"),
                 date(k, "LimitRekiFlg", "LimitDate"),
                 cleaned(k, "Contact"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        case 506:
            // The receiving day follows the same rule as HikiDay of kind 502: the month text
            // prints only together with a day of 1 or more.
            v = {field(k, "BunruiNm"),
                 field(k, "Kigou"),
                 field(k, "Bangou"),
                 date(k, "StartRekiFlg", "StartDate"),
                 field(k, "PersonNm"),
                 field(k, "BankNm"),
                 field(k, "SitenNm"),
                 secret("KouzaNo"),
                 number(k, "UkeDay") < 1 ? QString() : field(k, "UkeMonth") + day(k, "UkeDay"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        case 507: {
            // Unless RoonFlg is 1, slots 8 to 11 stay blank whatever the card holds in them. They
            // are still put in the list, so that slots 12 to 14 keep their numbers.
            const bool loan = number(k, "RoonFlg") == 1;
            const int64_t count = number(k, "RoonCount");
            v = {field(k, "ItemNm"),
                 field(k, "MakerNm"),
                 field(k, "ItemNo"),
                 date(k, "BuyRekiFlg", "BuyDate"),
                 field(k, "ShopNm"),
                 field(k, "PersonNm"),
                 amountUnit(k, "Price", "PriceTani"),
                 loan ? QStringLiteral("有") : QString(),
                 loan ? amountUnit(k, "RoonPrice", "RoonPriceTani") : QString(),
                 loan && count >= 1 ? QString::number(count) : QString(),
                 loan ? amountUnit(k, "BonusPrice", "BonusPriceTani") : QString(),
                 amountUnit(k, "GoingPrice", "GoingPriceTani"),
                 field(k, "PlaceNm"),
                 field(k, "HPaddress")};
            break;
        }
        default:
            // Tells the caller that there is nothing to print for this card.
            return false;
    }
    // One entry more than there are values, because slots count from 1 and index 0 stays empty:
    // the six values of kind 404 make seven entries, with the first value at index 1.
    job.CellValue.assign(v.size() + 1, QString());
    std::copy(v.begin(), v.end(), job.CellValue.begin() + 1);
    return true;
}

namespace {

// The printed columns from left to right, in parallel vectors. Column k shows slot item[k], lies
// between x[k] and x[k + 1] measured from job.PrLeft, and takes chars[k] CP932 bytes a line.
struct ListColumns
{
    std::vector<int> item;
    std::vector<double> x;  // count + 1 edges
    std::vector<int> chars;
};

// Prints the section name above the table and the captions as its first lines, then moves `lines`
// past them. It places everything from `lines`, so a new page must set that to 0 first.
void pageStart(ListPrintJob& job, const ListColumns& cols, int& lines)
{
    clsPrint& p = *job.print;
    p.SubPrStrInrectLeft(job.PrLeft, 0, 4, job.SearchKey[0]);
    // Starts at 1, so the heading takes a line even when no column is shown.
    int most = 1;
    for (size_t k = 0; k < cols.item.size(); ++k) {
        // A copy, since SubTakeLine uses up its text and the captions are needed again on the next
        // page.
        QString rest = job.ColCaption[k];
        int j = 0;
        do {
            const QString piece = SubTakeLine(rest, cols.chars[k]);
            ++j;
            p.SubPrStrInrectLeft(float(job.PrLeft + cols.x[k] + 1),
                                 job.PrTop + float(lines + j - 1) * job.PrRowH,
                                 job.PrTop + float(lines + j) * job.PrRowH, piece);
        } while (!rest.isEmpty());
        // The tallest caption sets the height of the heading for all columns.
        most = std::max(most, j);
    }
    p.LineA(job.PrLeft, job.PrTop, job.PrLeft + 250, job.PrTop);
    p.LineA(job.PrLeft, job.PrTop + float(lines + most) * job.PrRowH, job.PrLeft + 250,
            job.PrTop + float(lines + most) * job.PrRowH);
    lines += most;
}

// Draws the column edges from the top of the table down to line `lines` and closes them with a
// rule. Calling it after each printed block therefore gives every block its bottom rule and
// lengthens the edges.
void columnLines(ListPrintJob& job, const ListColumns& cols, int lines)
{
    clsPrint& p = *job.print;
    const float bottom = job.PrTop + float(lines) * job.PrRowH;
    for (double x : cols.x)
        p.LineA(float(job.PrLeft + x), job.PrTop, float(job.PrLeft + x), bottom);
    p.LineA(job.PrLeft, bottom, job.PrLeft + 250, bottom);
}

}  // namespace

// Prints the selected rows, or all rows when selCount is 0. A provider, if given, gets the first
// chance to fill a card's values. The last page is left open on return.
void SubPrListOrder(ListPrintJob& job, const ListRows& rows, int selCount, float fontSize,
                    ListPrintProvider* provider)
{
    clsPrint& p = *job.print;
    p.DrawStyle(0);
    job.PrLeft = 12;
    job.PrTop = 7;
    // The row height is measured with this font at 10 pt, before the list's own font is set, so
    // the number of lines on a page does not depend on `fontSize`.
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(10);
    job.PrRowH = std::floor(p.FncStrHeight(QStringLiteral("Ｂ"))) + 2;
    // A measured height of 3.5 gives rows of 3 + 2 = 5 and so 180 / 5 = 36 lines. The heading's
    // lines count towards this number.
    const int perPage = std::max(1, roundEven(180.0 / job.PrRowH));
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(fontSize);

    ListColumns cols;
    job.SearchKey.fill(QString());
    job.SearchKey[0] = cc::ListLayout::FncSection();
    job.ColCaption.fill(QString());
    std::vector<int16_t> widths;
    double total = 0;
    for (const auto& item : cc::ListLayout::FncLoadItems()) {
        // Hidden items are passed over, and shown items after the 23rd are ignored.
        if (item.shown != 1 || cols.item.size() >= 23) continue;
        // Captions are stored by printed position, not by slot number; the slot goes into
        // cols.item at the same position.
        job.ColCaption[cols.item.size()] = item.caption;
        cols.item.push_back(item.number);
        widths.push_back(item.width);
        total += item.width;
    }
    // Measured in the list's font, so it has to come after the font name and size are set above.
    const double b = p.FncStrWidth(QStringLiteral("Ｂ"));
    cols.x.push_back(0);
    for (size_t k = 0; k < widths.size(); ++k) {
        // The widths from the settings are only proportions, stretched to fill 250: widths 10, 15
        // and 25 put the edges at 0, 50, 125 and 250.
        cols.x.push_back(cols.x.back() + widths[k] / total * 250.0);
        // The number of half-width characters that fit once 2 is taken off for the margins: a
        // column 50 wide with a full-width character of 3 gives 48 / 1.5 = 32. The minimum of 2
        // leaves room for one double-byte character.
        cols.chars.push_back(std::max(2, roundEven((cols.x[k + 1] - cols.x[k] - 2) / (b / 2))));
    }

    int lines = 0;
    pageStart(job, cols, lines);
    // True once the current page holds part of a row, not just the heading.
    bool ruled = false;
    auto newPage = [&] {
        // The finished page must get its lines before NewPage, while `lines` still tells how far
        // the table reaches. The font is set again for the new page, and the counter goes back to
        // 0 before the heading is placed.
        columnLines(job, cols, lines);
        p.NewPage();
        p.SubPrNew();
        p.FontName(QStringLiteral("ＭＳ ゴシック"));
        p.FontSize(fontSize);
        lines = 0;
        ruled = false;
        pageStart(job, cols, lines);
    };
    for (int r = 0; r <= rows.lastRow(); ++r) {
        // Asked before each row; on a cancel the rows already drawn stay on the page.
        if (FncCancelled(job)) return;
        if (selCount != 0 && !rows.isSelected(r)) continue;
        // Loads the card that the field helpers read from. A card that cannot be read is counted
        // as skipped and takes no line.
        if (!cc::basCard::FncCardRead(rows.code(r))) {
            ++job.skipped;
            continue;
        }
        // The built-in values are used only when there is no provider or it returns false. If
        // neither fills the card, the row is passed over and counts neither as skipped nor as
        // printed.
        if (!(provider && provider->SubSetListValues(job)) && !SubSetListValues(job)) continue;
        std::vector<std::vector<QString>> cells(cols.item.size());
        // Without a shown column a row has nothing to print and takes no line.
        size_t h = cols.item.empty() ? 0 : 1;
        for (size_t k = 0; k < cols.item.size(); ++k) {
            // Looks the value up by slot number, so the columns can stand in any order.
            QString rest = job.cell(size_t(cols.item[k]));
            do {
                cells[k].push_back(SubTakeLine(rest, cols.chars[k]));
            } while (!rest.isEmpty());
            // The cell with the most lines sets the height of the row.
            h = std::max(h, cells[k].size());
        }
        // Keeps a row together where possible: with 36 lines a page and 34 used, a row of 3 moves
        // to the next page. When the page holds only its heading the row starts there anyway, as a
        // new page would offer no more room.
        if (lines + int(h) > perPage && ruled) newPage();
        // A row taller than the rest of the page goes on over the next pages.
        size_t from = 0;
        while (from < h) {
            if (lines >= perPage) newPage();
            // A row of 40 lines under a one-line heading on a 36-line page prints 35 lines, then
            // the other 5 below the heading of the next page.
            const size_t take = std::min(h - from, size_t(perPage - lines));
            for (size_t k = 0; k < cells.size(); ++k)
                for (size_t j = 0; j < take && from + j < cells[k].size(); ++j)
                    p.SubPrStrInrectLeft(float(job.PrLeft + cols.x[k]),
                                         job.PrTop + float(lines + int(j)) * job.PrRowH,
                                         job.PrTop + float(lines + int(j) + 1) * job.PrRowH,
                                         cells[k][from + j]);
            lines += int(take);
            from += take;
            // Closes the block just printed, so a row that goes on over the page has a bottom rule
            // on both pages.
            columnLines(job, cols, lines);
            ruled = true;
        }
        // Counts the row once, however many pages it covers, and also when no column is shown.
        ++job.printedRows;
    }
}

}  // namespace common::cardlist
