/*
 * Builds the fixed field tables from which the belongings card window is laid out, one per kind of
 * card, and answers questions about them by kind number. Small helpers fill a SeiriField and add
 * marks to it, so that a table row reads as one expression. The finished tables sit in a static
 * array inside FncLayout, and FncRequiredField searches the table it gets from there, while
 * FncChoiceCount keeps numbers of its own. References and pointers given out lead into that array,
 * so they stay good for the whole run. Control and column names are plain text, so the compiler
 * does not notice a misspelt one.
 */
#include "organizer/belongings/SeiriLayouts.h"

#include "common/cards/CardsState.h"

namespace organizer::belongings {

namespace {

// Fills the parts that every row has; the date, input method, required and label position marks
// keep their defaults until a helper below sets them. Captions are read as UTF-8 because they hold
// Japanese, names as Latin-1 because they are plain ASCII. The five numbers in a row are left,
// top, width, height and byte limit: a limit of 40 leaves room for 20 double-byte characters.
SeiriField f(int tab, const char* caption, const char* label, Input input, const char* control,
             int left, int top, int width, int height, int limit, const char* column)
{
    SeiriField x;
    x.tab = tab;
    x.caption = QString::fromUtf8(caption);
    x.label = QString::fromLatin1(label);
    x.input = input;
    x.control = QString::fromLatin1(control);
    x.left = left;
    x.top = top;
    x.width = width;
    x.height = height;
    x.limit = limit;
    x.column = QString::fromLatin1(column);
    return x;
}

// A date row takes up four tab numbers, not one, so the row after it must skip ahead: in book the
// date at 5 is followed by 9, and that one by 13. Size and limit are the same for all date rows,
// and the row number picks the era box.
SeiriField date(int tab, const char* caption, const char* label, int row, int top, const char* flag,
                const char* column, int left = 1840)
{
    SeiriField x = f(tab, caption, label, Input::Date, row == 0 ? "cboReki_0" : "cboReki_1", left,
                     top, 780, 315, 0, column);
    x.flagColumn = QString::fromLatin1(flag);
    x.dateRow = row;
    return x;
}

// Takes the row by value and hands back a marked copy, so it can be wrapped around f inside a
// table. FncRequiredField stops at the first marked row, so mark one per table.
SeiriField req(SeiriField x)
{
    x.required = true;
    return x;
}

SeiriField imeOff(SeiriField x)
{
    x.imeOff = true;
    return x;
}

// Puts the label left of its field. For the postal code in soft the label stands at 5400 and the
// field at 6200, both at Top 2230.
SeiriField beside(SeiriField x, int labelLeft)
{
    x.labelLeft = labelLeft;
    return x;
}

using I = Input;

// Rows run in tab order, down the column at 1840 and then the one at 5400. The last number is the
// photo button's tab and must follow the last row: 19 gives 20. The cmdUrl button starts where the
// URL field ends, 5400 + 2235 = 7635, and has no column because it stores nothing.
SeiriLayout book()
{
    return {
        {req(f(0, "書名", "lblL_0", I::Text, "txtData_0", 1840, 580, 4305, 330, 40, "BookNm")),
         f(1, "著者", "lblL_1", I::Choice, "cboData_0", 1840, 1280, 2440, 315, 20, "WriterNm"),
         f(2, "ジャンル", "lblL_2", I::Choice, "cboData_1", 1840, 1980, 2440, 315, 20, "GenreNm"),
         f(3, "分類１", "lblL_3", I::Choice, "cboData_2", 1840, 2680, 2440, 315, 20, "BunruiNm1"),
         f(4, "分類２", "lblL_4", I::Choice, "cboData_3", 1840, 3380, 2440, 315, 20, "BunruiNm2"),
         date(5, "日付", "lblL_5", 0, 4080, "BuyRekiFlg", "BuyDate"),
         date(9, "発売日", "lblL_6", 1, 4780, "SaleRekiFlg", "SaleDate"),
         f(13, "金額", "lblR_0", I::Amount, "txtKingaku_0", 5400, 1280, 1260, 330, 9, "Price"),
         f(14, "購入店", "lblR_1", I::Choice, "cboData_4", 5400, 1980, 2440, 315, 20, "ShopNm"),
         f(15, "出版社", "lblR_2", I::Choice, "cboData_5", 5400, 2680, 2440, 315, 20, "CompanyNm"),
         f(16, "所有者", "lblR_3", I::Owner, "cboPersonNm", 5400, 3380, 2440, 315, 20, "PersonNm"),
         f(17, "保管場所", "lblR_4", I::Place, "cboPlaceNm", 5400, 4080, 2440, 315, 20, "PlaceNm"),
         f(18, "URL", "lblR_5", I::Url, "txtURL", 5400, 4780, 2235, 330, 120, "HPaddress"),
         f(19, "", "", I::Open, "cmdUrl", 7635, 4780, 855, 315, 0, "")},
        20};
}

// Nine rows have to fit on the left, so they stand 550 apart where book uses 700. Tab order
// follows the screen and not the control numbers: cboData_5 comes third. The song list is 900 high
// and ends at 4230, clear of the URL at 4980.
SeiriLayout ongaku()
{
    return {
        {req(f(0, "タイトル", "lblL_0", I::Text, "txtData_0", 1840, 580, 4305, 330, 40, "TitleNm")),
         f(1, "歌手名／バンド名", "lblL_1", I::Choice, "cboData_0", 1840, 1130, 2440, 315, 20,
           "Performer"),
         f(2, "レコード会社", "lblR_2", I::Choice, "cboData_5", 1840, 1680, 2440, 315, 20,
           "CompanyNm"),
         f(3, "ジャンル", "lblL_2", I::Choice, "cboData_1", 1840, 2230, 2440, 315, 20, "GenreNm"),
         f(4, "分類１", "lblL_3", I::Choice, "cboData_2", 1840, 2780, 2440, 315, 20, "BunruiNm1"),
         f(5, "分類２", "lblL_4", I::Choice, "cboData_3", 1840, 3330, 2440, 315, 20, "BunruiNm2"),
         f(6, "購入店", "lblR_1", I::Choice, "cboData_4", 1840, 3880, 2440, 315, 20, "ShopNm"),
         date(7, "日付", "lblL_5", 0, 4430, "BuyRekiFlg", "BuyDate"),
         date(11, "発売日", "lblL_6", 1, 4980, "SaleRekiFlg", "SaleDate"),
         f(15, "金額", "lblR_0", I::Amount, "txtKingaku_0", 5400, 1680, 1260, 330, 9, "Price"),
         f(16, "所有者", "lblR_3", I::Owner, "cboPersonNm", 5400, 2230, 2440, 315, 20, "PersonNm"),
         f(17, "保管場所", "lblR_4", I::Place, "cboPlaceNm", 5400, 2780, 2440, 315, 20, "PlaceNm"),
         f(18, "曲名", "lblR_5", I::Multi, "txtDataB_0", 5400, 3330, 2490, 900, 100, "MusicList"),
         f(19, "URL", "lblR_6", I::Url, "txtURL", 5400, 4980, 2235, 330, 120, "HPaddress"),
         f(20, "", "", I::Open, "cmdUrl", 7635, 4980, 855, 315, 0, "")},
        21};
}

// The same control holds different things from kind to kind: cboData_4 is 分類３ here but 購入店 in
// book. Code that needs a value must therefore go by the column and not by the control's name. L
// and R in label names do not tell the side either, as lblR_1 stands on the left.
SeiriLayout eizou()
{
    return {
        {req(f(0, "タイトル", "lblL_0", I::Text, "txtData_0", 1840, 580, 4305, 330, 40, "TitleNm")),
         f(1, "出演者名", "lblL_1", I::Choice, "cboData_0", 1840, 1130, 2440, 315, 20, "Performer"),
         f(2, "ジャンル", "lblL_2", I::Choice, "cboData_1", 1840, 1680, 2440, 315, 20, "GenreNm"),
         f(3, "分類１", "lblL_3", I::Choice, "cboData_2", 1840, 2230, 2440, 315, 20, "BunruiNm1"),
         f(4, "分類２", "lblL_4", I::Choice, "cboData_3", 1840, 2780, 2440, 315, 20, "BunruiNm2"),
         f(5, "分類３", "lblL_5", I::Choice, "cboData_4", 1840, 3330, 2440, 315, 20, "BunruiNm3"),
         f(6, "購入店", "lblR_1", I::Choice, "cboData_5", 1840, 3880, 2440, 315, 20, "ShopNm"),
         date(7, "日付", "lblL_6", 0, 4430, "BuyRekiFlg", "BuyDate"),
         date(11, "発売日・収録日", "lblL_7", 1, 4980, "SaleRekiFlg", "SaleDate"),
         f(15, "金額", "lblR_0", I::Amount, "txtKingaku_0", 5400, 1130, 1260, 330, 9, "Price"),
         f(16, "監督・撮影者", "lblR_2", I::Choice, "cboData_6", 5400, 1680, 2440, 315, 20,
           "DirecterNm"),
         f(17, "所有者", "lblR_3", I::Owner, "cboPersonNm", 5400, 2230, 2440, 315, 20, "PersonNm"),
         f(18, "保管場所", "lblR_4", I::Place, "cboPlaceNm", 5400, 2780, 2440, 315, 20, "PlaceNm"),
         f(19, "音楽", "lblR_5", I::Choice, "cboData_7", 5400, 3330, 2440, 315, 20, "Music"),
         f(20, "衣装", "lblR_6", I::Choice, "cboData_8", 5400, 3880, 2440, 315, 20, "Clothes"),
         f(21, "美術", "lblR_7", I::Choice, "cboData_9", 5400, 4430, 2440, 315, 20, "FineArts"),
         f(22, "URL", "lblR_8", I::Url, "txtURL", 5400, 4980, 2235, 330, 120, "HPaddress"),
         f(23, "", "", I::Open, "cmdUrl", 7635, 4980, 855, 315, 0, "")},
        24};
}

// The postal code and the address box below it share the one caption 住所, so the address row has
// none. The contact heading belongs to no field and is passed as a separate third part. The URL
// stands in a third column at 7640, and its button follows at 7640 + 2235 = 9875.
SeiriLayout soft()
{
    return {
        {req(f(0, "ソフト名", "lblL_0", I::Text, "txtData_0", 1840, 580, 2235, 330, 40, "SoftNm")),
         f(1, "発売元", "lblL_1", I::Choice, "cboData_0", 1840, 1130, 2440, 315, 20, "CompanyNm"),
         f(2, "ｼﾘｱﾙNo", "lblL_2", I::Text, "txtData_1", 1840, 1680, 2235, 330, 40, "SerNo"),
         f(3, "購入店", "lblL_7", I::Choice, "cboData_2", 1840, 2230, 2440, 315, 40, "ShopNm"),
         date(4, "日付", "lblL_4", 0, 2780, "BuyRekiFlg", "BuyDate"),
         f(8, "所有者", "lblL_5", I::Owner, "cboPersonNm", 1840, 3330, 2440, 315, 20, "PersonNm"),
         f(9, "保管場所", "lblL_6", I::Place, "cboPlaceNm", 1840, 3880, 2440, 315, 20, "PlaceNm"),
         f(10, "分類", "lblL_3", I::Choice, "cboData_1", 1840, 4430, 2440, 315, 20, "BunruiNm"),
         f(11, "サポート時間", "lblR_9", I::Text, "txtData_6", 1840, 4980, 2235, 330, 20,
           "SupportTime"),
         imeOff(
             f(12, "ﾊﾞｰｼﾞｮﾝ", "lblR_0", I::Text, "txtData_2", 5400, 580, 800, 330, 5, "Version")),
         f(13, "金額", "lblR_1", I::Amount, "txtKingaku_0", 5400, 1130, 1260, 330, 9, "Price"),
         f(14, "ﾕｰｻﾞｰID", "lblR_2", I::Text, "txtData_3", 5400, 1680, 2235, 330, 20, "UserId"),
         beside(imeOff(f(15, "住所", "lblR_4", I::Text, "txtData_4", 6200, 2230, 1260, 330, 9,
                         "ComZip")),
                5400),
         f(16, "", "", I::Multi, "txtDataB_0", 5400, 2580, 2265, 870, 90, "ComAddress"),
         f(17, "TEL", "lblR_5", I::Tel, "txtTel_0", 5400, 3880, 1950, 330, 15, "ComTel"),
         f(18, "FAX", "lblR_6", I::Tel, "txtTel_1", 5400, 4430, 1950, 330, 15, "ComFax"),
         f(19, "E-MAIL", "lblR_7", I::Text, "txtData_5", 5400, 4980, 2235, 330, 50, "ComEmail"),
         f(20, "URL", "lblR_8", I::Url, "txtURL", 7640, 580, 2235, 330, 120, "HPaddress"),
         f(21, "", "", I::Open, "cmdUrl", 9875, 580, 855, 315, 0, "")},
        22,
        {{QStringLiteral("lblR_3"), QStringLiteral("お問い合わせ先"), 5400, 2030}}};
}

// Serves kinds 305 and 306, which differ in two places: the column that takes the size, and the
// top of the wear history, 3330 for small items and 3430 otherwise. The seasons frame takes up
// tabs 9 to 12, so the next row is 13, and it names no column of its own.
SeiriLayout clothes(bool smallItems)
{
    return {
        {req(f(0, "分類", "lblL_0", I::Choice, "cboData_0", 1840, 580, 2440, 315, 20, "BunruiNm")),
         f(1, "メーカー・ブランド", "lblL_5", I::Choice, "cboData_1", 1840, 1130, 2440, 315, 20,
           "MakerNm"),
         f(2, "所有者", "lblL_1", I::Owner, "cboPersonNm", 1840, 1680, 2440, 315, 20, "PersonNm"),
         f(3, "収納場所", "lblR_3", I::Place, "cboPlaceNm", 1840, 2230, 2440, 315, 20, "PlaceNm"),
         f(4, "購入店", "lblR_0", I::Choice, "cboData_2", 1840, 2780, 2440, 315, 20, "ShopNm"),
         date(5, "購入日", "lblL_4", 0, 3330, "BuyRekiFlg", "BuyDate"),
         f(9, "季節", "", I::Seasons, "Frame1", 1840, 3880, 2625, 1095, 0, ""),
         f(13, "金額", "lblL_2", I::Amount, "txtKingaku_0", 5400, 1130, 1260, 330, 9, "Price"),
         f(14, "サイズ", "lblL_3", I::Text, "txtData_0", 5400, 1680, 2235, 330, 20,
           smallItems ? "KomonoSize" : "IruiSize"),
         f(15, "名称・特徴", "lblR_1", I::Multi, "txtDataB_1", 5400, 2230, 2265, 870, 80, "Form"),
         f(16, "着用履歴", "lblR_2", I::Multi, "txtDataB_0", 5400, smallItems ? 3330 : 3430, 2490,
           900, 80, "WearHistory"),
         f(17, "URL", "lblR_4", I::Url, "txtURL", 5400, 4980, 2235, 330, 120, "HPaddress"),
         f(18, "", "", I::Open, "cmdUrl", 7635, 4980, 855, 315, 0, "")},
        19};
}

// Captions are the added list's item names, put on when the layout is shown.
SeiriLayout tuika()
{
    // Labels are named but left without text, unlike the cmdUrl rows of other kinds, which have no
    // label at all. The date at 4 again uses four tabs, so the next row is 8.
    return {{req(f(0, "", "lblL_0", I::Text, "txtData_0", 1840, 580, 4305, 330, 40, "Title1")),
             f(1, "", "lblL_1", I::Text, "txtData_1", 1840, 1280, 2235, 330, 20, "Title2"),
             f(2, "", "lblL_2", I::Choice, "cboData_0", 1840, 1980, 2440, 315, 20, "BunruiNm1"),
             f(3, "", "lblL_3", I::Choice, "cboData_1", 1840, 2680, 2440, 315, 20, "BunruiNm2"),
             date(4, "", "lblL_4", 0, 3380, "RekiFlg", "LongDate"),
             f(8, "", "lblR_0", I::Text, "txtData_2", 5400, 1280, 2235, 330, 20, "Title3"),
             f(9, "", "lblR_1", I::Choice, "cboData_2", 5400, 1980, 2440, 315, 20, "BunruiNm3"),
             f(10, "", "lblR_2", I::Choice, "cboData_3", 5400, 2680, 2440, 315, 20, "BunruiNm4"),
             f(11, "", "lblR_3", I::Choice, "cboData_4", 5400, 3380, 2440, 315, 20, "BunruiNm5")},
            12};
}

}  // namespace

const SeiriLayout& FncLayout(int16_t kind)
{
    // Built on the first call and kept from then on. The order must match the kind numbers, since
    // the position is kind - 301: 304 gives 3, which is soft.
    static const SeiriLayout layouts[] = {book(),         ongaku(),      eizou(), soft(),
                                          clothes(false), clothes(true), tuika()};
    if (kind >= 301 && kind <= 306) return layouts[kind - 301];
    // Reached by 307 to 310 and also by any number outside the range, so a wrong kind gets the
    // added list's layout and the array is not read past its ends.
    return layouts[6];
}

// The pointer leads into the static table and must not be deleted. Each present table has a marked
// row; null would come back only for a table added without one.
const SeiriField* FncRequiredField(int16_t kind)
{
    for (const SeiriField& x : FncLayout(kind).fields)
        if (x.required) return &x;
    return nullptr;
}

// For 303 the ten boxes cboData_0 to cboData_9 take lists 1 to 10. These counts are not worked out
// from the tables, so adding a choice row above does not change them.
int FncChoiceCount(int16_t kind)
{
    switch (kind) {
        case 301:
            return 6;
        case 302:
            return 7;
        case 303:
            return 10;
        case 304:
        case 305:
        case 306:
            return 3;
        default:
            return 5;
    }
}

}  // namespace organizer::belongings
