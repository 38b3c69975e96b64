/*
 * Prints one belongings card by turning a per-kind table of row definitions into labelled text
 * rows and drawing them. defs picks the table, FncSheetRows reads the kind's card record through
 * the records accessors and formats each value, and SubPrCard draws the frame, those rows, the
 * picture and the memo in that order. Nothing is cached here: the values come from the card record
 * as it stands at the call, so the stored card has to be read into it first. Memo and picture path
 * are passed in by the caller instead.
 */
#include "organizer/belongings/SeiriSheet.h"

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/clsPrint.h"
#include "organizer/belongings/SeiriRecords.h"

namespace organizer::belongings::sheet {

namespace {

// Origin of the sheet in mm. Row positions are kept relative to it and it is added only when
// drawing.
constexpr float kX = 20;
constexpr float kY = 30;

// How a row gets its value. Text prints the column as stored, OneLine turns line breaks into
// blanks, and Plain drops line breaks and tabs altogether. Seasons reads four fixed flag columns
// and Heading reads nothing, so both leave the column name empty.
enum class V { Text, OneLine, Date, Amount, Seasons, Plain, Heading };

// One printed row of a kind's table. Two entries may share a row number when one of them is
// shifted: for kind 304 the maker sits on the version's row, 40 mm further right.
struct Def
{
    // Counted in steps of 4 mm, not by position in the table. Numbers jump after a wrapped field
    // to leave it room: the song list of 302 is row 12 and the next entry is row 15, 12 mm lower.
    int row;
    const char* label;
    V kind;
    const char* column;  // a date's date column; its flag column follows in flag
    const char* flag = "";
    int wrapLines = 0;
    int wrapBytes = 0;
    float shift = 0;  // mm further right (the software's publisher)
};

QString amountText(int64_t price)
{
    // Zero or less gives an empty text, so the row prints its label with no amount.
    if (price <= 0) return {};
    QString digits = QString::number(price);
    // Inserts from the right, so positions still to come are not moved by commas already placed:
    // 1234567 becomes 1234,567 at i = 4, then 1,234,567 at i = 1. Stopping at i > 0 keeps a comma
    // from leading 123.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}

std::vector<Def> defs(int16_t kind)
{
    switch (kind) {
        case 301:
            return {{0, "<書名>", V::Text, "BookNm"},
                    {1, "<著者>", V::Text, "WriterNm"},
                    {2, "<ジャンル>", V::Text, "GenreNm"},
                    {3, "<分類１>", V::Text, "BunruiNm1"},
                    {4, "<分類２>", V::Text, "BunruiNm2"},
                    {5, "<日付>", V::Date, "BuyDate", "BuyRekiFlg"},
                    {6, "<発売日>", V::Date, "SaleDate", "SaleRekiFlg"},
                    {7, "<金額>", V::Amount, "Price"},
                    {8, "<購入店>", V::Text, "ShopNm"},
                    {9, "<出版社>", V::Text, "CompanyNm"},
                    {10, "<所有者>", V::Text, "PersonNm"},
                    {11, "<保管場所>", V::Text, "PlaceNm"},
                    {12, "<URL>", V::Text, "HPaddress", "", 4, 40}};
        case 302:
            return {{0, "<タイトル>", V::Text, "TitleNm"},
                    {1, "<レコード会社>", V::Text, "CompanyNm"},
                    {2, "<歌手/ﾊﾞﾝﾄﾞ名>", V::Text, "Performer"},
                    {3, "<ジャンル>", V::Text, "GenreNm"},
                    {4, "<分類１>", V::Text, "BunruiNm1"},
                    {5, "<分類２>", V::Text, "BunruiNm2"},
                    {6, "<日付>", V::Date, "BuyDate", "BuyRekiFlg"},
                    {7, "<発売日>", V::Date, "SaleDate", "SaleRekiFlg"},
                    {8, "<購入店>", V::Text, "ShopNm"},
                    {9, "<金額>", V::Amount, "Price"},
                    {10, "<所有者>", V::Text, "PersonNm"},
                    {11, "<保管場所>", V::Text, "PlaceNm"},
                    {12, "<曲名>", V::OneLine, "MusicList", "", 4, 40},
                    {15, "<URL>", V::Text, "HPaddress", "", 4, 40}};
        case 303:
            return {{0, "<タイトル>", V::Text, "TitleNm"},
                    {1, "<出演者>", V::Text, "Performer"},
                    {2, "<ジャンル>", V::Text, "GenreNm"},
                    {3, "<分類１>", V::Text, "BunruiNm1"},
                    {4, "<分類２>", V::Text, "BunruiNm2"},
                    {5, "<分類３>", V::Text, "BunruiNm3"},
                    {6, "<購入店>", V::Text, "ShopNm"},
                    {7, "<日付>", V::Date, "BuyDate", "BuyRekiFlg"},
                    {8, "<発売日>", V::Date, "SaleDate", "SaleRekiFlg"},
                    {9, "<金額>", V::Amount, "Price"},
                    {10, "<監督・撮影者>", V::Text, "DirecterNm"},
                    {11, "<所有者>", V::Text, "PersonNm"},
                    {12, "<保管場所>", V::Text, "PlaceNm"},
                    {13, "<音楽>", V::Text, "Music"},
                    {14, "<衣装>", V::Text, "Clothes"},
                    {15, "<美術>", V::Text, "FineArts"},
                    {16, "<URL>", V::Text, "HPaddress", "", 4, 40}};
        case 304:
            return {{0, "<ソフト名>", V::OneLine, "SoftNm"},
                    {1, "<バージョン>", V::OneLine, "Version"},
                    {1, "<発売元>", V::OneLine, "CompanyNm", "", 0, 0, 40},
                    {2, "<シリアルＮＯ>", V::OneLine, "SerNo"},
                    {3, "<ユーザーＩＤ>", V::OneLine, "UserId"},
                    {4, "<購入店>", V::OneLine, "ShopNm"},
                    {5, "<日付>", V::Date, "BuyDate", "BuyRekiFlg"},
                    {6, "<所有者>", V::OneLine, "PersonNm"},
                    {7, "<保管場所>", V::OneLine, "PlaceNm"},
                    {8, "<分類>", V::OneLine, "BunruiNm"},
                    {9, "<金額>", V::Amount, "Price"},
                    {10, "<ｻﾎﾟｰﾄ時間>", V::OneLine, "SupportTime", "", 2, 44},
                    {12, "<URL>", V::OneLine, "HPaddress", "", 2, 44},
                    {14, "<問い合わせ先>", V::Heading, ""},
                    {15, " ・郵便番号", V::OneLine, "ComZip"},
                    {16, " ・住所", V::Plain, "ComAddress", "", 2, 44},
                    {18, " ・電話番号", V::OneLine, "ComTel"},
                    {19, " ・FAX番号", V::OneLine, "ComFax"},
                    {20, " ・E-Mail", V::OneLine, "ComEmail", "", 2, 44}};
        // Clothes and accessories share one table; just the size column differs.
        case 305:
        case 306:
            return {{0, "<分類>", V::OneLine, "BunruiNm"},
                    {1, "<ﾒｰｶｰ･ﾌﾞﾗﾝﾄﾞ>", V::OneLine, "MakerNm"},
                    {2, "<所有者>", V::OneLine, "PersonNm"},
                    {3, "<収納場所>", V::OneLine, "PlaceNm"},
                    {4, "<購入店>", V::OneLine, "ShopNm"},
                    {5, "<購入日>", V::Date, "BuyDate", "BuyRekiFlg"},
                    {6, "<季節>", V::Seasons, ""},
                    {7, "<金額>", V::Amount, "Price"},
                    {8, "<サイズ>", V::OneLine, kind == 305 ? "IruiSize" : "KomonoSize"},
                    {9, "<名称･特徴>", V::OneLine, "Form", "", 3, 40},
                    {12, "<着用履歴>", V::OneLine, "WearHistory", "", 3, 40},
                    {15, "<URL>", V::OneLine, "HPaddress", "", 4, 40}};
        // The label digits are item numbers, which do not follow the row order: Title3 on row 2 is
        // item 6 and the date on row 8 is item 5.
        default:
            // Labels are the list's item names, filled in by FncSheetRows.
            return {{0, "1", V::OneLine, "Title1"},          {1, "2", V::OneLine, "Title2"},
                    {2, "6", V::OneLine, "Title3"},          {3, "3", V::OneLine, "BunruiNm1"},
                    {4, "4", V::OneLine, "BunruiNm2"},       {5, "7", V::OneLine, "BunruiNm3"},
                    {6, "8", V::OneLine, "BunruiNm4"},       {7, "9", V::OneLine, "BunruiNm5"},
                    {8, "5", V::Date, "LongDate", "RekiFlg"}};
    }
}

}  // namespace

std::vector<SheetRow> FncSheetRows(int16_t kind)
{
    const bool tuika = kind >= 307 && kind <= 310;
    const float labelCol = kind == 301 ? 160 : 155;
    // Kinds 307-310 take their labels from stored item names, so they get 35 mm of label width
    // instead of 25.
    const float valueCol = tuika ? 190 : 180;
    // Kind 304 has the longest table, so it starts higher: its row 20 lies at 1 + 80 + 2 = 83 mm.
    // Starting at 10 would put it at 92, right against the memo at 94.
    const float firstTop = kind == 304 ? 1 : 10;
    std::vector<SheetRow> rows;
    for (const Def& d : defs(kind)) {
        SheetRow r;
        // The added 2 mm moves from the top of the 4 mm row to its middle, which is what SheetRow
        // keeps.
        r.top = firstTop + 4.0F * float(d.row) + 2.0F;
        r.labelX = labelCol + d.shift;
        r.valueX = valueCol + d.shift;
        r.label = QString::fromUtf8(d.label);
        if (tuika) {
            // Must be read before the label is overwritten with the item's name on the next line.
            const int item = r.label.toInt();
            r.label = QStringLiteral("<") +
                      common::cards::cards().TuikaKoumokuNm[size_t(kind - 306)][size_t(item)] +
                      QStringLiteral(">");
        }
        r.wrapLines = d.wrapLines;
        r.wrapBytes = d.wrapBytes;
        const QString column = QString::fromLatin1(d.column);
        switch (d.kind) {
            case V::Text:
                r.value = records::FncText(kind, column);
                break;
            case V::OneLine:
                r.value = common::cards::basOrb::FncCrLfToSpace(records::FncText(kind, column));
                break;
            case V::Plain: {
                QString text = records::FncText(kind, column);
                common::cards::basOrb::SubReplaceLineBreaks(text, QString());
                text.remove(QLatin1Char('\t'));
                r.value = text;
                break;
            }
            // The flag column is handed over with the date parts, as it decides how the date is
            // written.
            case V::Date: {
                int16_t y = 0, m = 0, dd = 0;
                records::SubGetDate(kind, column, y, m, dd);
                r.value = common::cards::basOrb2::FncDateText(
                    uint8_t(records::FncNumber(kind, QString::fromLatin1(d.flag))), y, m, dd);
                break;
            }
            case V::Amount:
                r.value = amountText(records::FncNumber(kind, column));
                // The unit is added only to a real amount; otherwise the row would no longer count
                // as empty and a lone 円 would be printed.
                if (!r.value.isEmpty()) r.value += QStringLiteral("円");
                break;
            // Joins the names of the flags equal to 1, in fixed order: spring and autumn give 春秋,
            // none gives an empty value.
            case V::Seasons: {
                const char* names[4] = {"春", "夏", "秋", "冬"};
                const char* flags[4] = {"SpringFlg", "SummerFlg", "AutumnFlg", "WinterFlg"};
                for (int i = 0; i < 4; ++i)
                    if (records::FncNumber(kind, QString::fromLatin1(flags[i])) == 1)
                        r.value += QString::fromUtf8(names[i]);
                break;
            }
            case V::Heading:
                break;
        }
        rows.push_back(r);
    }
    return rows;
}

// Expects a kind from 301 to 310. A cancel leaves what is already drawn on the page, so the caller
// has to ask for the cancel state again when it ends the sheet.
void SubPrCard(int16_t kind, const QString& memo, const QString& photo, common::clsPrint& print,
               bool (*cancelled)())
{
    QString title;
    const char* titles[6] = {"書籍", "音楽", "映像", "購入ソフト", "衣類", "小物"};
    // Kinds 301-306 use titles 0-5 here; 307-310 use entries 1-4 of the stored titles.
    if (kind >= 301 && kind <= 306)
        title = QString::fromUtf8(titles[kind - 301]);
    else
        title = common::cards::cards().TuikaTitleNm[size_t(kind - 306)];
    common::cards::basOrbPrint::SubPrCardFrame(kX, kY, title, print);
    print.FontSize(9);
    for (const SheetRow& r : FncSheetRows(kind)) {
        // The band of 2 mm either side of the middle line equals the row step, so neighbouring
        // rows touch without overlapping.
        print.SubPrStrInrectLeft(kX + r.labelX, kY + r.top - 2, kY + r.top + 2, r.label);
        if (r.value.isEmpty()) continue;
        if (r.wrapLines > 0) {
            QString rest = r.value;
            // Takes the origin separately, so valueX and top go in without kX and kY, unlike the
            // single-line call below.
            common::cards::basOrbPrint::SubPrStrWrap(kX, kY, r.valueX, r.top, r.wrapBytes,
                                                     r.wrapLines - 1, rest, print);
        } else {
            print.SubPrStrInrectLeft(kX + r.valueX, kY + r.top - 2, kY + r.top + 2, r.value);
        }
    }
    // The callback may be null, which means the print cannot be cancelled. It is asked before the
    // picture and again before the memo.
    if (cancelled && cancelled()) return;
    common::cards::basOrbPrint::SubPrPhoto(kX, kY, 143, 143, photo, print);
    if (cancelled && cancelled()) return;
    // A copy, since the clean-up edits the text in place and memo is const. Line breaks and tabs
    // go, so the memo runs on as one text and is broken only by the wrapping.
    QString rest = memo;
    common::cards::basOrb::SubReplaceLineBreaks(rest, QString());
    rest.remove(QLatin1Char('\t'));
    common::cards::basOrbPrint::SubPrStrWrap(kX, kY, 161, 94, 52, 20, rest, print);
}

}  // namespace organizer::belongings::sheet
