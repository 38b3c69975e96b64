/*
 * Builds, once, the table of printed list layouts and looks one up by its kind number. A layout
 * holds a title, captions, vertical rule positions, the cells of the header and of a row, and,
 * except for the gift lists, a function that turns one record into texts. Texts and cells meet
 * only through slot numbers: the function writes v[n], and the row cell carrying slot n prints it.
 * Slots count from 1, so the vector handed in needs at least FncSlotCount plus one elements,
 * because the functions assign by index and never resize. The small helpers at the top fix how
 * dates, amounts and masked values read in the layouts that use them.
 */
#include "common/cardlist/FixedLayouts.h"

#include <QVariant>
#include <algorithm>
#include <map>

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/text/basMojiOld.h"
#include "platform/vb/Vb.h"

namespace common::cardlist {

namespace {

namespace cc = common::cards;

// The column is looked up by its name at run time, so a misspelt name is not caught by the
// compiler. A field that comes back as a null or invalid variant reads as an empty text here, and
// as 0 in the helpers that take numbers.
QString text(const FieldReader& f, const char* column)
{
    return f(QString::fromLatin1(column)).toString();
}

// For free text that has to become one run before it is placed in a cell. Unlike joined, it
// neither removes tabs nor trims, and it puts a space where a line ended, so words of neighbouring
// lines stay apart.
QString oneLine(const FieldReader& f, const char* column)
{
    return cc::basOrb::FncCrLfToSpace(text(f, column));
}

// Lines run together with nothing between them (CR LF, or the LF of a multi-line box), then
// trimmed.
QString joined(const FieldReader& f, const char* column)
{
    QString value = text(f, column);
    cc::basOrb::SubReplaceLineBreaks(value, QString());
    // Tabs go before the trim, so that spaces standing behind a leading or trailing tab come to
    // the edge and are cut as well. Both removals change value in place.
    common::basMojiOld::SubRemoveStr(value, QStringLiteral("\t"));
    return platform::vb::Trim(value);
}

// The date column is one number in the form year, month, day, and the flag column travels with it
// as the first argument of FncDateText. A null date is passed on as year 0, month 0, day 0; there
// is no test for it here.
QString date(const FieldReader& f, const char* flag, const char* column)
{
    const int32_t v = f(QString::fromLatin1(column)).toInt();
    // 20240315 / 10000 gives 2024, 20240315 / 100 % 100 gives 3 and 20240315 % 100 gives 15. The
    // year fits int16_t as long as the number has no more than eight digits.
    return cc::basOrb2::FncDateText(uint8_t(f(QString::fromLatin1(flag)).toInt()),
                                    int16_t(v / 10000), int16_t(v / 100 % 100), int16_t(v % 100));
}

// The last placeholder is 0, not #, so zero prints as "0" and not as an empty text; callers that
// want nothing for zero test before they call. 1234567 becomes "1,234,567". The detour through
// double is exact up to 2 to the power of 53.
QString grouped(int64_t n)
{
    return platform::vb::Format(double(n), QStringLiteral("###,###,##0"));
}

// "###,###,##0" and the name of the unit code; empty below 1 (only at 0 when negatives are
// shown); never scaled.
QString amountUnit(const FieldReader& f, const char* column, const char* unitColumn,
                   bool negativeShown = false)
{
    const int64_t n = f(QString::fromLatin1(column)).toLongLong();
    // With negativeShown, -500 prints as "-500" and its unit, and only 0 is left blank. Without
    // it, -500 and 0 both give an empty text, which the loan code of kind 507 also uses as its
    // sign that there is no amount.
    if (negativeShown ? n == 0 : n < 1) return {};
    const int unit = f(QString::fromLatin1(unitColumn)).toInt();
    // TaniName belongs to the shared card state, so it is set up before each read; the result does
    // not depend on another screen having done it first.
    cc::basOrb::SubSetTaniNames();
    // Codes 0 to 5 index the name table. Any other code gives the bare number without a unit, and
    // the range test is also what keeps the index inside the six entries used here.
    const QString name = unit >= 0 && unit < 6 ? cc::cards().TaniName[size_t(unit)] : QString();
    return grouped(n) + name;
}

// For amounts stored in yen with no unit column: 1500 gives "1,500円". Null, zero and negative
// values give an empty text, so the cell stays blank and does not show "0円".
QString yen(const FieldReader& f, const char* column)
{
    const int64_t n = f(QString::fromLatin1(column)).toLongLong();
    return n < 1 ? QString() : grouped(n) + QStringLiteral("円");
}

// An empty field stays empty even when masking, so the paper still shows whether something was
// entered. The mask takes no argument, so it reveals neither the length nor a part of the value.
QString secret(const FieldReader& f, const char* column, bool printSecrets)
{
    const QString value = text(f, column);
    if (printSecrets || value.isEmpty()) return value;
    return kMaskedSecret();
}

// Each block fills one layout and appends a copy. A cell reads slot, left, right, top, bottom; the
// horizontal figures are millimetres from the left edge of the table and the vertical ones divide
// the height of the row. Half cells run 0-5 and 5-10, thirds run 0-3, 3-6 and 6-9, and many header
// cells end at 9 where the row cell below them ends at 10.
std::vector<FixedLayout> builtIn()
{
    std::vector<FixedLayout> out;
    {
        FixedLayout l;
        l.kind = 301;
        l.title = "書籍";
        // The positions of the vertical rules. The left and right edges in header and row repeat
        // these numbers by hand, so moving a rule means changing all three lists.
        l.colX = {0, 60, 60, 91, 111, 136, 167, 198, 229, 260};
        // Captions pair with slots by position, the first with slot 1. Inserting one in the middle
        // shifts every later caption against its value, so new ones go at the end together with a
        // new slot number.
        l.captions = {"書 名",  "著 者",  "ジャンル", "金 額",  "購入日", "出版社",
                      "購入店", "所有者", "保管場所", "分類１", "分類２", "発売日"};
        // The unnamed last parameter is the printSecrets switch. Layouts without a masked column
        // leave it unnamed but must keep it, since the functions share one signature.
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "BookNm");
            v[2] = text(f, "WriterNm");
            v[3] = text(f, "GenreNm");
            v[4] = yen(f, "Price");
            v[5] = date(f, "BuyRekiFlg", "BuyDate");
            v[6] = text(f, "CompanyNm");
            v[7] = text(f, "ShopNm");
            v[8] = text(f, "PersonNm");
            v[9] = text(f, "PlaceNm");
            v[10] = text(f, "BunruiNm1");
            v[11] = text(f, "BunruiNm2");
            v[12] = date(f, "SaleRekiFlg", "SaleDate");
        };
        // Cells are listed by column, not by slot: 10 and 11 stand under 3 because the two
        // classifications share its column. The slot number alone decides which caption is drawn.
        l.header = {{1, 0, 60, 0, 5},    {2, 0, 60, 5, 9},     {3, 60, 91, 0, 3},
                    {10, 60, 91, 3, 6},  {11, 60, 91, 6, 9},   {4, 91, 111, 0, 9},
                    {5, 111, 136, 0, 5}, {12, 111, 136, 5, 9}, {6, 136, 167, 0, 9},
                    {7, 167, 198, 0, 9}, {8, 198, 229, 0, 9},  {9, 229, 260, 0, 9}};
        // The same slots and columns as the header, so a value comes out under its caption. Only
        // the price, slot 4, is set to the right, which lines up the digits of successive rows.
        l.row = {{1, 0, 60, 0, 5},     {2, 0, 60, 5, 10},     {3, 60, 91, 0, 3},
                 {10, 60, 91, 3, 6},   {11, 60, 91, 6, 9},    {4, 91, 111, 0, 10, Place::Right},
                 {5, 111, 136, 0, 5},  {12, 111, 136, 5, 10}, {6, 136, 167, 0, 10},
                 {7, 167, 198, 0, 10}, {8, 198, 229, 0, 10},  {9, 229, 260, 0, 10}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 302;
        l.title = "音 楽";
        l.colX = {0, 60, 90, 120, 145, 175, 260};
        l.captions = {"タイトル", "歌手/ﾊﾞﾝﾄﾞ名", "ジャンル", "日 付",     "金 額",
                      "購 入 店", "所 有 者",     "保管場所", "ﾚｺｰﾄﾞ会社", "分類１",
                      "分類２",   "発売日",       "曲 名"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "TitleNm");
            v[2] = text(f, "Performer");
            v[3] = text(f, "GenreNm");
            v[4] = date(f, "BuyRekiFlg", "BuyDate");
            v[5] = yen(f, "Price");
            v[6] = text(f, "ShopNm");
            v[7] = text(f, "PersonNm");
            v[8] = text(f, "PlaceNm");
            v[9] = text(f, "CompanyNm");
            v[10] = text(f, "BunruiNm1");
            v[11] = text(f, "BunruiNm2");
            v[12] = date(f, "SaleRekiFlg", "SaleDate");
            // The track list may hold many lines, so its breaks are turned into spaces first; the
            // cell then wraps the single run to its own width.
            v[13] = oneLine(f, "MusicList");
        };
        l.header = {{1, 0, 60, 0, 5},    {2, 0, 30, 5, 9},    {3, 30, 60, 5, 9},
                    {9, 60, 90, 0, 5},   {6, 60, 90, 5, 9},   {10, 90, 120, 0, 5},
                    {11, 90, 120, 5, 9}, {4, 120, 145, 0, 3}, {12, 120, 145, 3, 6},
                    {5, 120, 145, 6, 9}, {7, 145, 175, 0, 5}, {8, 145, 175, 5, 9},
                    {13, 175, 260, 0, 9}};
        // Slots 2 and 3 share the lower half of the first column and meet at 30. That split is not
        // in colX, so no rule is drawn there. The column from 120 to 145 stacks purchase date,
        // release date and price in thirds, with only the price set to the right.
        l.row = {{1, 0, 60, 0, 5},
                 {2, 0, 30, 5, 10},
                 {3, 30, 60, 5, 10},
                 {9, 60, 90, 0, 5},
                 {6, 60, 90, 5, 10},
                 {10, 90, 120, 0, 5},
                 {11, 90, 120, 5, 10},
                 {4, 120, 145, 0, 3},
                 {12, 120, 145, 3, 6},
                 {5, 120, 145, 6, 9, Place::Right},
                 {7, 145, 175, 0, 5},
                 {8, 145, 175, 5, 10},
                 {13, 175, 260, 0, 10, Place::Wrap, 50}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 303;
        l.title = "映 像";
        l.colX = {0, 60, 90, 120, 145, 170, 200, 230, 260};
        l.captions = {"タイトル",    "出 演 者", "ジャンル", "日 付",  "金 額",  "購 入 店",
                      "所 有 者",    "保管場所", "分類１",   "分類２", "分類３", "発売日",
                      "監督･撮影者", "音楽",     "衣装",     "美術"};
        // Slot numbers follow the captions, not the place on paper: slot 3, the genre, prints
        // under the title in the first column, while slot 2, the performer, heads the second
        // column.
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "TitleNm");
            v[2] = text(f, "Performer");
            v[3] = text(f, "GenreNm");
            v[4] = date(f, "BuyRekiFlg", "BuyDate");
            v[5] = yen(f, "Price");
            v[6] = text(f, "ShopNm");
            v[7] = text(f, "PersonNm");
            v[8] = text(f, "PlaceNm");
            v[9] = text(f, "BunruiNm1");
            v[10] = text(f, "BunruiNm2");
            v[11] = text(f, "BunruiNm3");
            v[12] = date(f, "SaleRekiFlg", "SaleDate");
            v[13] = text(f, "DirecterNm");
            v[14] = oneLine(f, "Music");
            v[15] = text(f, "Clothes");
            v[16] = text(f, "FineArts");
        };
        l.header = {
            {1, 0, 60, 0, 5},     {3, 0, 60, 5, 9},     {2, 60, 90, 0, 5},    {13, 60, 90, 5, 9},
            {9, 90, 120, 0, 3},   {10, 90, 120, 3, 6},  {11, 90, 120, 6, 9},  {4, 120, 145, 0, 5},
            {12, 120, 145, 5, 9}, {5, 145, 170, 0, 9},  {6, 170, 200, 0, 9},  {7, 200, 230, 0, 5},
            {8, 200, 230, 5, 9},  {14, 230, 260, 0, 3}, {15, 230, 260, 3, 6}, {16, 230, 260, 6, 9}};
        // The third classification line is centred in 6-10, lower than its caption.
        l.row = {{1, 0, 60, 0, 5},      {3, 0, 60, 5, 10},
                 {2, 60, 90, 0, 5},     {13, 60, 90, 5, 10},
                 {9, 90, 120, 0, 3},    {10, 90, 120, 3, 6},
                 {11, 90, 120, 6, 10},  {4, 120, 145, 0, 5},
                 {12, 120, 145, 5, 10}, {5, 145, 170, 0, 10, Place::Right},
                 {6, 170, 200, 0, 10},  {7, 200, 230, 0, 5},
                 {8, 200, 230, 5, 10},  {14, 230, 260, 0, 3},
                 {15, 230, 260, 3, 6},  {16, 230, 260, 6, 9}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 304;
        l.title = "購入ソフト";
        // No captions are set here, they come from the list itself. FncSlotCount therefore finds
        // its answer in the row cells alone, where 17 is the highest slot; a new value needs a row
        // cell to be counted.
        l.listCaptions = true;
        l.colX = {0, 60, 85, 115, 145, 260};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "SoftNm");
            v[2] = text(f, "Version");
            v[3] = text(f, "CompanyNm");
            v[4] = yen(f, "Price");
            v[5] = text(f, "SerNo");
            v[6] = text(f, "UserId");
            v[7] = text(f, "ShopNm");
            v[8] = date(f, "BuyRekiFlg", "BuyDate");
            v[9] = text(f, "PersonNm");
            v[10] = text(f, "PlaceNm");
            v[11] = text(f, "BunruiNm");
            v[12] = text(f, "ComZip");
            // The address has its own cell of a third of the row height, so its lines are run
            // together and not spaced or wrapped. The wide cell from 145 to 260 is there to take
            // the long result.
            v[13] = joined(f, "ComAddress");
            v[14] = text(f, "ComTel");
            v[15] = text(f, "ComFax");
            v[16] = text(f, "ComEmail");
            v[17] = text(f, "SupportTime");
        };
        // The last column is one wide cell, captions and values left-aligned; its first line
        // holds two cells.
        l.header = {{1, 0, 60, 0, 3},
                    {5, 0, 60, 3, 6},
                    {9, 0, 30, 6, 9},
                    {10, 30, 60, 6, 9},
                    {2, 60, 85, 0, 3},
                    {4, 60, 85, 3, 6},
                    {8, 60, 85, 6, 9},
                    {3, 85, 115, 0, 3},
                    {7, 85, 115, 3, 6},
                    {6, 85, 115, 6, 9},
                    {11, 115, 145, 0, 3},
                    {14, 115, 145, 3, 6},
                    {15, 115, 145, 6, 9},
                    {12, 145, 173, 0, 3, nullptr, true},
                    {13, 145, 260, 3, 6, nullptr, true},
                    {16, 145, 260, 6, 9, nullptr, true},
                    {17, 173, 260, 0, 3, nullptr, true}};
        // The postal code, slot 12, and the support hours, slot 17, share the top third of the
        // last column and meet at 173, a split that colX does not rule. Address and mail address
        // each take the full width below them.
        l.row = {{1, 0, 60, 0, 3},
                 {5, 0, 60, 3, 6},
                 {9, 0, 30, 6, 9},
                 {10, 30, 60, 6, 9},
                 {2, 60, 85, 0, 3},
                 {4, 60, 85, 3, 6, Place::Right},
                 {8, 60, 85, 6, 9},
                 {3, 85, 115, 0, 3},
                 {7, 85, 115, 3, 6},
                 {6, 85, 115, 6, 9},
                 {11, 115, 145, 0, 3},
                 {14, 115, 145, 3, 6},
                 {15, 115, 145, 6, 9},
                 {12, 145, 173, 0, 3},
                 {13, 145, 260, 3, 6, Place::Left, 78},
                 {16, 145, 260, 6, 9, Place::Left, 78},
                 {17, 173, 260, 0, 3}};
        out.push_back(l);
    }
    // Two kinds with one form: they differ in the title and in the column the size is read from. A
    // change to cells or captions here reaches both lists.
    for (const int16_t kind : {int16_t(305), int16_t(306)}) {
        FixedLayout l;
        l.kind = kind;
        l.title = kind == 305 ? "衣 類" : "小 物";
        l.colX = {0, 31, 51, 81, 112, 137, 198, 260};
        l.captions = {"分 類", "所 有 者",   "サ イ ズ",    "収納場所", "季 節",    "購 入 日",
                      "金 額", "名称・特徴", "ﾒｰｶｰ･ﾌﾞﾗﾝﾄﾞ", "購入店",   "着用履歴", "URL"};
        const char* sizeColumn = kind == 305 ? "IruiSize" : "KomonoSize";
        // sizeColumn is captured by value. The function outlives this loop inside the static
        // table, so a reference to the loop's variable would dangle; the copied pointer stays
        // valid because it points to a string literal.
        l.values = [sizeColumn](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "PersonNm");
            v[3] = text(f, sizeColumn);
            v[4] = text(f, "PlaceNm");
            v[5] = FncSeasons(f);
            // Four separate flag columns are folded into one slot of fixed width, so the seasons
            // line up from row to row.
            v[6] = date(f, "BuyRekiFlg", "BuyDate");
            v[7] = yen(f, "Price");
            v[8] = oneLine(f, "Form");
            v[9] = text(f, "MakerNm");
            v[10] = text(f, "ShopNm");
            v[11] = oneLine(f, "WearHistory");
        };
        l.header = {{1, 0, 31, 0, 5},    {9, 0, 31, 5, 9},    {5, 31, 51, 0, 9},
                    {2, 51, 81, 0, 5},   {4, 51, 81, 5, 9},   {3, 81, 112, 0, 5},
                    {10, 81, 112, 5, 9}, {6, 112, 137, 0, 5}, {7, 112, 137, 5, 9},
                    {8, 137, 198, 0, 9}, {11, 198, 260, 0, 9}};
        // The two long texts, slots 8 and 11, are wrapped over the full height of the row. The
        // purchase price is the only cell set to the right.
        l.row = {{1, 0, 31, 0, 5},
                 {9, 0, 31, 5, 10},
                 {5, 31, 51, 0, 10},
                 {2, 51, 81, 0, 5},
                 {4, 51, 81, 5, 10},
                 {3, 81, 112, 0, 5},
                 {10, 81, 112, 5, 10},
                 {6, 112, 137, 0, 5},
                 {7, 112, 137, 5, 10, Place::Right},
                 {8, 137, 198, 0, 10, Place::Wrap, 40, 2},
                 {11, 198, 260, 0, 10, Place::Wrap, 40, 2}};
        out.push_back(l);
    }
    for (const int16_t kind : {int16_t(402), int16_t(403)}) {
        FixedLayout l;
        l.kind = kind;
        l.title = kind == 402 ? "レジャー" : "グルメ";
        // 202.25 parts the two wrapped columns and is repeated in header and row; all three places
        // must change together, or the text no longer sits between the rules.
        l.colX = {0, 60, 90, 120, 145, 202.25f, 260};
        l.captions = {"名 称",  "分類 １", "分類 ２", "休　日", "ＴＥＬ",         "金　額",
                      "場　所", "分類 ３", "日　付",  "名　前", "同伴者・参加者", "URL"};
        const bool leisure = kind == 402;
        // leisure is copied into the function for the same reason as sizeColumn above: the local
        // is gone by the time a record is printed.
        l.values = [leisure](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "TitleNm");
            v[2] = text(f, "BunruiNm1");
            v[3] = text(f, "BunruiNm2");
            v[4] = text(f, "Holiday");
            v[5] = text(f, "Tel");
            v[6] = yen(f, "Price");
            v[7] = oneLine(f, "Place");
            v[8] = text(f, "BunruiNm3");
            // The two record tables name their date columns differently; the other columns read
            // here have the same names for both kinds.
            v[9] = leisure ? date(f, "RejyaRekiFlg", "RejyaDate")
                           : date(f, "GurumeRekiFlg", "GurumeDate");
            v[10] = text(f, "PersonNm");
            v[11] = oneLine(f, "Sankasya");
        };
        l.header = {{1, 0, 60, 0, 5},         {5, 0, 60, 5, 9},       {2, 60, 90, 0, 3},
                    {3, 60, 90, 3, 6},        {8, 60, 90, 6, 9},      {10, 90, 120, 0, 5},
                    {4, 90, 120, 5, 9},       {9, 120, 145, 0, 5},    {6, 120, 145, 5, 9},
                    {11, 145, 202.25f, 0, 9}, {7, 202.25f, 260, 0, 9}};
        l.row = {{1, 0, 60, 0, 5},
                 {5, 0, 60, 5, 10},
                 {2, 60, 90, 0, 3},
                 {3, 60, 90, 3, 6},
                 {8, 60, 90, 6, 9},
                 {10, 90, 120, 0, 5},
                 {4, 90, 120, 5, 10},
                 {9, 120, 145, 0, 5},
                 {6, 120, 145, 5, 10, Place::Right},
                 {11, 145, 202.25f, 0, 10, Place::Wrap, 38, 3},
                 {7, 202.25f, 260, 0, 10, Place::Wrap, 38, 3}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 405;
        l.title = "ホームページ";
        // The address of the site is a value of its own here, slot 3, printed in a wrapped cell in
        // the second column.
        l.urlLine = false;
        l.listCaptions = true;
        l.colX = {0, 60, 130, 190, 260};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            v[1] = text(f, "SiteNm");
            v[2] = text(f, "HPNm");
            v[3] = text(f, "HPaddress");
            v[4] = text(f, "GenreNm");
            v[5] = date(f, "HPRekiFlg", "HPDate");
            v[6] = text(f, "NickName");
            // The password is the only value of this kind that the switch hides; user id, nickname
            // and mail address print either way.
            v[7] = secret(f, "HPPassWord", printSecrets);
            v[8] = text(f, "UserId");
            v[9] = text(f, "MailAddress");
            v[10] = text(f, "PersonNm");
        };
        // Two cells are split 30 mm into their column without a line at the split.
        l.header = {{1, 0, 60, 0, 3},    {2, 0, 60, 3, 6},    {4, 0, 30, 6, 9},
                    {10, 30, 60, 6, 9},  {3, 60, 130, 0, 9},  {7, 130, 160, 0, 3},
                    {5, 160, 190, 0, 3}, {8, 130, 190, 3, 6}, {6, 130, 190, 6, 9},
                    {9, 190, 260, 0, 9}};
        // Slots 7 and 5 share the top third of the third column, password on the left and date on
        // the right of 160. The site address and the mail address wrap over the whole height
        // because they can be long and have no good place to break.
        l.row = {{1, 0, 60, 0, 3},
                 {2, 0, 60, 3, 6},
                 {4, 0, 30, 6, 9},
                 {10, 30, 60, 6, 9},
                 {3, 60, 130, 0, 10, Place::Wrap, 46, 3},
                 {7, 130, 160, 0, 3},
                 {5, 160, 190, 0, 3},
                 {8, 130, 190, 3, 6},
                 {6, 130, 190, 6, 9},
                 {9, 190, 260, 0, 10, Place::Wrap, 46, 3}};
        out.push_back(l);
    }
    // The added lists: the names their user gave the list and its items; an item's caption
    // index and its value's slot differ, as the list window pairs them.
    for (const int16_t first : {int16_t(307), int16_t(407), int16_t(508)}) {
        // Each starting number yields four kinds in a row: 307 to 310, 407 to 410 and 508 to 511.
        // No other block may use one of these numbers, since the table keeps a single layout per
        // kind.
        for (int16_t n = 0; n < 4; ++n) {
            FixedLayout l;
            l.kind = int16_t(first + n);
            l.listTitle = true;
            l.listCaptions = true;
            l.urlLine = false;
            l.colX = {0, 60, 120, 180, 220, 260};
            // Slots run in reading order of the row: three titles, five classifications, then the
            // date. The header below uses another numbering, so these numbers must not be taken as
            // caption numbers.
            l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
                v[1] = text(f, "Title1");
                v[2] = text(f, "Title2");
                v[3] = text(f, "Title3");
                v[4] = text(f, "BunruiNm1");
                v[5] = text(f, "BunruiNm2");
                v[6] = text(f, "BunruiNm3");
                v[7] = text(f, "BunruiNm4");
                v[8] = text(f, "BunruiNm5");
                v[9] = date(f, "RekiFlg", "LongDate");
            };
            // Here the numbers are caption indexes, matched to the row by place. The cell from 120
            // to 180 shows caption 6 over value slot 3, and the last third of the last column
            // shows caption 5 over slot 9, the date. Renumbering one list to look like the other
            // would put wrong captions over the values.
            l.header = {{1, 0, 60, 0, 9},    {2, 60, 120, 0, 9},  {6, 120, 180, 0, 9},
                        {3, 180, 220, 0, 3}, {4, 180, 220, 3, 6}, {7, 180, 220, 6, 9},
                        {8, 220, 260, 0, 3}, {9, 220, 260, 3, 6}, {5, 220, 260, 6, 9}};
            l.row = {{1, 0, 60, 0, 10},   {2, 60, 120, 0, 10}, {3, 120, 180, 0, 10},
                     {4, 180, 220, 0, 3}, {5, 180, 220, 3, 6}, {6, 180, 220, 6, 9},
                     {7, 220, 260, 0, 3}, {8, 220, 260, 3, 6}, {9, 220, 260, 6, 9}};
            out.push_back(l);
        }
    }
    {
        FixedLayout l;
        l.kind = 501;
        l.title = "預 金";
        l.zivSuffix = true;
        l.colX = {0, 61, 92, 123, 154, 185, 260};
        l.captions = {"種 類",    "金融機関名", "支 店 名", "口座番号", "預入日",       "期 間",
                      "預入金額", "利 率",      "名義人",   "保管場所", "支店電話番号", "利用メモ"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "BankNm");
            v[3] = text(f, "SitenNm");
            // Only the account number is masked in this list; the bank, the branch and its
            // telephone number stay readable.
            v[4] = secret(f, "KouzaNo", printSecrets);
            v[5] = date(f, "StartRekiFlg", "StartDate");
            v[6] = text(f, "Span");
            // The balance is printed in the unit it was entered in, the stored number followed by
            // the unit name, and is left blank below 1.
            v[7] = amountUnit(f, "Balance", "BalanceTani");
            v[8] = text(f, "Rate");
            v[9] = text(f, "PersonNm");
            v[10] = text(f, "PlaceNm");
            v[11] = text(f, "SitenTel");
            v[12] = oneLine(f, "UseMemo");
        };
        l.header = {{1, 0, 61, 0, 5},    {11, 0, 61, 5, 9},    {2, 61, 92, 0, 5},
                    {3, 61, 92, 5, 9},   {4, 92, 123, 0, 3},   {8, 92, 123, 3, 6},
                    {7, 92, 123, 6, 9},  {5, 123, 154, 0, 5},  {6, 123, 154, 5, 9},
                    {9, 154, 185, 0, 5}, {10, 154, 185, 5, 9}, {12, 185, 260, 0, 9}};
        // The column from 92 to 123 stacks account number, rate and amount as slots 4, 8 and 7, in
        // the same order as the header. The amount is set to the right, the memo in slot 12 is
        // wrapped.
        l.row = {{1, 0, 61, 0, 5},
                 {11, 0, 61, 5, 10},
                 {2, 61, 92, 0, 5},
                 {3, 61, 92, 5, 10},
                 {4, 92, 123, 0, 3},
                 {8, 92, 123, 3, 6},
                 {7, 92, 123, 6, 9, Place::Right},
                 {5, 123, 154, 0, 5},
                 {6, 123, 154, 5, 10},
                 {9, 154, 185, 0, 5},
                 {10, 154, 185, 5, 10},
                 {12, 185, 260, 0, 10, Place::Wrap, 50}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 502;
        l.title = "カード";
        l.zivSuffix = true;
        l.colX = {0, 71, 113, 144, 175, 217, 260};
        l.captions = {"種 類",      "カード番号", "名義人",       "紛失連絡先", "引落口座",
                      "支店名",     "口座番号",   "締日/引落日",  "有効期限",   "保管場所",
                      "カード名称", "特徴",       "利用可能時間", "暗証番号"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "CardNo");
            v[3] = text(f, "PersonNm");
            v[4] = oneLine(f, "Contact");
            v[5] = text(f, "BankNm");
            v[6] = text(f, "SitenNm");
            v[7] = secret(f, "KouzaNo", printSecrets);
            // Closing day and payment day become one text: 15, the month text "翌月" and 10 give
            // "15日締/ 翌月10日払". The month is stored as text and added as it is. Days that were never
            // entered read as 0, so this slot is not empty even for a blank record.
            v[8] = QString::number(f(QStringLiteral("SimeDay")).toInt()) +
                   QStringLiteral("日締/ ") + text(f, "HikiMonth") +
                   QString::number(f(QStringLiteral("HikiDay")).toInt()) + QStringLiteral("日払");
            v[9] = date(f, "LimitRekiFlg", "LimitDate");
            v[10] = text(f, "PlaceNm");
            v[11] = text(f, "CardNm");
            v[12] = oneLine(f, "Tokutyo");
            v[13] = oneLine(f, "UseTime");
            // Two values of this list are masked, the account number above and the card's password
            // here. The card number in slot 2 is printed regardless of the switch.
            v[14] = secret(f, "CardPassWord", printSecrets);
        };
        l.header = {{1, 0, 71, 0, 3},     {11, 0, 35.5, 3, 6}, {14, 35.5, 71, 3, 6},
                    {2, 0, 35.5, 6, 9},   {3, 35.5, 71, 6, 9}, {4, 71, 113, 0, 9},
                    {5, 113, 144, 0, 3},  {6, 113, 144, 3, 6}, {7, 113, 144, 6, 9},
                    {8, 144, 175, 0, 3},  {9, 144, 175, 3, 6}, {10, 144, 175, 6, 9},
                    {12, 175, 217, 0, 9}, {13, 217, 260, 0, 9}};
        // The first column is halved at 35.5 below the kind, which spans it in full. The split is
        // missing from colX, so the two halves stand side by side without a rule. Contact,
        // features and hours are wrapped because they can hold several lines.
        l.row = {{1, 0, 71, 0, 3},
                 {11, 0, 35.5, 3, 6},
                 {14, 35.5, 71, 3, 6},
                 {2, 0, 35.5, 6, 9},
                 {3, 35.5, 71, 6, 9},
                 {4, 71, 113, 0, 10, Place::Wrap, 28},
                 {5, 113, 144, 0, 3},
                 {6, 113, 144, 3, 6},
                 {7, 113, 144, 6, 9},
                 {8, 144, 175, 0, 3},
                 {9, 144, 175, 3, 6},
                 {10, 144, 175, 6, 9},
                 {12, 175, 217, 0, 10, Place::Wrap, 28},
                 {13, 217, 260, 0, 10, Place::Wrap, 28}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 503;
        l.title = "株 券";
        l.zivSuffix = true;
        l.colX = {0, 60, 85, 110, 135, 165, 195, 200, 230, 260};
        l.captions = {"会 社 名",         "名 義 人", "額面金額",       "株 数",
                      "購入単価 (円/株)", "購 入 日", "配当金振込口座", "支 店 名",
                      "口座番号",         "書換",     "名義書換代理人", "保管場所"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            // Prices per share get their unit in the text, 50000 giving "50,000円/株", and stay
            // blank below 1. The helper may hold f by reference because it is used only during
            // this call.
            auto perShare = [&f](const char* column) {
                const int64_t n = f(QString::fromLatin1(column)).toLongLong();
                return n < 1 ? QString() : grouped(n) + QStringLiteral("円/株");
            };
            v[1] = text(f, "CompanyNm");
            v[2] = text(f, "PersonNm");
            v[3] = perShare("Gakumen");
            const int64_t shares = f(QStringLiteral("KabuNum")).toLongLong();
            // The number of shares is printed without digit grouping, 12000 giving "12000株",
            // unlike the prices beside it.
            v[4] = shares < 1 ? QString() : QString::number(shares) + QStringLiteral("株");
            v[5] = perShare("Tanka");
            v[6] = date(f, "BuyRekiFlg", "BuyDate");
            v[7] = text(f, "BankNm");
            v[8] = text(f, "SitenNm");
            v[9] = secret(f, "KouzaNo", printSecrets);
            // Only the value 1 counts as a transferred title. Null, 0 and any other number give
            // "無", so this slot always has a text.
            v[10] = f(QStringLiteral("KakikaeFlg")).toInt() == 1 ? QStringLiteral("有")
                                                                 : QStringLiteral("無");
            v[11] = text(f, "DairiNm");
            v[12] = text(f, "PlaceNm");
        };
        // The column from 195 to 200 is too narrow for its caption side by side, so two cells with
        // slot 0 bring their own text and set "書" above "換". Caption 10 is not referred to by any
        // header cell, but must stay in its list to keep captions 11 and 12 in place.
        l.header = {{1, 0, 60, 0, 5},          {2, 0, 60, 5, 9},          {3, 60, 85, 0, 10},
                    {4, 85, 110, 0, 5},        {5, 85, 110, 5, 9},        {6, 110, 135, 0, 10},
                    {7, 135, 165, 0, 5},       {8, 135, 165, 5, 9},       {9, 165, 195, 0, 10},
                    {0, 195, 200, 0, 5, "書"}, {0, 195, 200, 5, 9, "換"}, {11, 200, 230, 0, 10},
                    {12, 230, 260, 0, 10}};
        l.row = {{1, 0, 60, 0, 5},
                 {2, 0, 60, 5, 10},
                 {3, 60, 85, 0, 10, Place::Right},
                 {4, 85, 110, 0, 5, Place::Right},
                 {5, 85, 110, 5, 10, Place::Right},
                 {6, 110, 135, 0, 10},
                 {7, 135, 165, 0, 5},
                 {8, 135, 165, 5, 10},
                 {9, 165, 195, 0, 10},
                 {10, 195, 200, 0, 10},
                 {11, 200, 230, 0, 10},
                 {12, 230, 260, 0, 10}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 504;
        l.title = "保 険";
        l.zivSuffix = true;
        l.colX = {0, 31, 62, 93, 124, 158, 192, 228, 260};
        // The premium (slot 8) shares the caption of the payment rhythm.
        l.captions = {"種 類", "被保険者", "証券番号", "引落口座", "支 店 名", "口座番号", "保険料",
                      "",      "保険会社", "保険金額", "満期日",   "満期額",   "保管場所"};
        // Three amounts each come with their own unit column, so premium, insured sum and maturity
        // sum can print in different units within one row.
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "PersonNm");
            v[3] = text(f, "Securities");
            v[4] = text(f, "BankNm");
            v[5] = text(f, "SitenNm");
            v[6] = secret(f, "KouzaNo", printSecrets);
            v[7] = text(f, "HokenPayRhythm");
            v[8] = amountUnit(f, "HokenPay", "HokenPayTani");
            v[9] = text(f, "CompanyNm");
            v[10] = amountUnit(f, "HokenCost", "HokenCostTani");
            v[11] = date(f, "MankiRekiFlg", "MankiDate");
            v[12] = amountUnit(f, "MankiCost", "MankiCostTani");
            v[13] = text(f, "PlaceNm");
        };
        // There is no header cell for slot 8. The column from 124 to 158 has one caption over two
        // row cells, and the empty eighth caption only holds the place so that the insurer stays
        // number 9.
        l.header = {{1, 0, 31, 0, 10},    {2, 31, 62, 0, 5},    {3, 31, 62, 5, 9},
                    {4, 62, 93, 0, 5},    {5, 62, 93, 5, 9},    {6, 93, 124, 0, 9},
                    {7, 124, 158, 0, 9},  {9, 158, 192, 0, 5},  {10, 158, 192, 5, 9},
                    {11, 192, 228, 0, 5}, {12, 192, 228, 5, 9}, {13, 228, 260, 0, 9}};
        l.row = {{1, 0, 31, 0, 10},    {2, 31, 62, 0, 5},
                 {3, 31, 62, 5, 10},   {4, 62, 93, 0, 5},
                 {5, 62, 93, 5, 10},   {6, 93, 124, 0, 10},
                 {7, 124, 158, 0, 5},  {8, 124, 158, 5, 10, Place::Right},
                 {9, 158, 192, 0, 5},  {10, 158, 192, 5, 10, Place::Right},
                 {11, 192, 228, 0, 5}, {12, 192, 228, 5, 10, Place::Right},
                 {13, 228, 260, 0, 10}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 505;
        l.title = "健康保険証";
        l.zivSuffix = true;
        l.colX = {0, 61, 95, 127, 154, 225, 260};
        l.captions = {"種 類",    "記 号",    "番 号",    "被保険者",
                      "有資格日", "有効期限", "事 業 所", "保管場所"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "Kigou");
            v[3] = text(f, "Bangou");
            v[4] = text(f, "PersonNm");
            v[5] = date(f, "StartRekiFlg", "StartDate");
            v[6] = date(f, "LimitRekiFlg", "LimitDate");
            // The same column name, Contact, feeds the loss contact in kind 502 and the office in
            // this one; a name found in two layouts does not mean the same content.
            v[7] = oneLine(f, "Contact");
            v[8] = text(f, "PlaceNm");
        };
        l.header = {{1, 0, 61, 0, 10},   {2, 61, 95, 0, 5},   {3, 61, 95, 5, 9},
                    {4, 95, 127, 0, 9},  {5, 127, 154, 0, 5}, {6, 127, 154, 5, 9},
                    {7, 154, 225, 0, 9}, {8, 225, 260, 0, 9}};
        // Only the office text in slot 7 is wrapped, and it has by far the widest column, from 154
        // to 225. The other cells pair up in halves or stand alone over the full height.
        l.row = {{1, 0, 61, 0, 10},
                 {2, 61, 95, 0, 5},
                 {3, 61, 95, 5, 10},
                 {4, 95, 127, 0, 10},
                 {5, 127, 154, 0, 5},
                 {6, 127, 154, 5, 10},
                 {7, 154, 225, 0, 10, Place::Wrap, 45, 3},
                 {8, 225, 260, 0, 10}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 506;
        l.title = "年 金";
        l.zivSuffix = true;
        l.colX = {0, 60, 95, 130, 165, 200, 225, 260};
        l.captions = {"年金種類", "名 義 人", "記　号",     "番　号",   "受取金融機関",
                      "支 店 名", "口座番号", "取得年月日", "受 取 日", "保管場所"};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool printSecrets) {
            v[1] = text(f, "BunruiNm");
            v[2] = text(f, "PersonNm");
            v[3] = text(f, "Kigou");
            v[4] = text(f, "Bangou");
            v[5] = text(f, "BankNm");
            v[6] = text(f, "SitenNm");
            v[7] = secret(f, "KouzaNo", printSecrets);
            v[8] = date(f, "StartRekiFlg", "StartDate");
            // The month is text and the day a number: "2月" and 15 give "2月15日". With nothing
            // entered the day reads as 0 and the cell shows "0日", not a blank.
            v[9] = text(f, "UkeMonth") + QString::number(f(QStringLiteral("UkeDay")).toInt()) +
                   QStringLiteral("日");
            v[10] = text(f, "PlaceNm");
        };
        l.header = {{1, 0, 60, 0, 9},     {2, 60, 95, 0, 9},   {3, 95, 130, 0, 5},
                    {4, 95, 130, 5, 9},   {5, 130, 165, 0, 5}, {6, 130, 165, 5, 9},
                    {7, 165, 200, 0, 9},  {8, 200, 225, 0, 5}, {9, 200, 225, 5, 9},
                    {10, 225, 260, 0, 10}};
        l.row = {{1, 0, 60, 0, 10},    {2, 60, 95, 0, 10},  {3, 95, 130, 0, 5},
                 {4, 95, 130, 5, 10},  {5, 130, 165, 0, 5}, {6, 130, 165, 5, 10},
                 {7, 165, 200, 0, 10}, {8, 200, 225, 0, 5}, {9, 200, 225, 5, 10},
                 {10, 225, 260, 0, 10}};
        out.push_back(l);
    }
    {
        FixedLayout l;
        l.kind = 507;
        l.title = "物 品";
        l.zivSuffix = true;
        l.colX = {0, 60, 92, 125, 155, 197, 228, 260};
        // The empty eleventh caption belongs to the bonus payment, which the header has no cell
        // for; it prints under the loan caption, slot 8.
        l.captions = {"品 名", "メーカー", "製造番号", "購入日",   "購入店", "購入金額",
                      "時 価", "ローン",   "所有者",   "保管場所", ""};
        l.values = [](const FieldReader& f, std::vector<QString>& v, bool) {
            v[1] = text(f, "ItemNm");
            v[2] = text(f, "MakerNm");
            v[3] = text(f, "ItemNo");
            v[4] = date(f, "BuyRekiFlg", "BuyDate");
            v[5] = text(f, "ShopNm");
            // Purchase price and current value are the two amounts that ask for negatives to be
            // shown; the loan and bonus amounts below are dropped when they are under 1.
            v[6] = amountUnit(f, "Price", "PriceTani", true);
            v[7] = amountUnit(f, "GoingPrice", "GoingPriceTani", true);
            // A loan of 300000 in 24 instalments gives "300,000", the unit name, a space and
            // "24回払". If the flag is 1 but the amount is empty, slot 8 is not written at all, and
            // slot 11 is written only for a bonus. The vector must therefore arrive cleared for
            // every record, or texts of the previous one would remain.
            if (f(QStringLiteral("RoonFlg")).toInt() == 1) {
                const QString loan = amountUnit(f, "RoonPrice", "RoonPriceTani");
                if (!loan.isEmpty())
                    v[8] = loan + QStringLiteral(" ") +
                           QString::number(f(QStringLiteral("RoonCount")).toInt()) +
                           QStringLiteral("回払");
                const QString bonus = amountUnit(f, "BonusPrice", "BonusPriceTani");
                // This slot also steers the row: the cells marked 11 are for a record with a
                // bonus, the one marked -11 for a record without. Writing even a blank filler here
                // would choose the split form.
                if (!bonus.isEmpty()) v[11] = QStringLiteral("ﾎﾞｰﾅｽ時") + bonus;
            } else {
                v[8] = QStringLiteral("無");
            }
            v[9] = text(f, "PersonNm");
            v[10] = text(f, "PlaceNm");
        };
        l.header = {{1, 0, 60, 0, 10},    {2, 60, 92, 0, 5},    {3, 60, 92, 5, 9},
                    {4, 92, 125, 0, 5},   {5, 92, 125, 5, 9},   {6, 125, 155, 0, 5},
                    {7, 125, 155, 5, 9},  {8, 155, 197, 0, 10}, {9, 197, 228, 0, 10},
                    {10, 228, 260, 0, 10}};
        // With a bonus the loan takes the upper half and the bonus the lower; without one the
        // loan text stands alone in the middle of the row.
        l.row = {{1, 0, 60, 0, 10},
                 {2, 60, 92, 0, 5},
                 {3, 60, 92, 5, 10},
                 {4, 92, 125, 0, 5},
                 {5, 92, 125, 5, 10},
                 {6, 125, 155, 0, 5, Place::Right},
                 {7, 125, 155, 5, 10, Place::Right},
                 {8, 155, 197, 0, 5, Place::Left, 0, 3, 11},
                 {11, 155, 197, 5, 10, Place::Left, 0, 3, 11},
                 {8, 155, 197, 0, 10, Place::Left, 0, 3, -11},
                 {9, 197, 228, 0, 10},
                 {10, 228, 260, 0, 10}};
        out.push_back(l);
    }
    // The gift lists of the social book: the frame is shared, the social book gives the title,
    // the captions and the values.
    for (int16_t kind : {int16_t(102), int16_t(103)}) {
        // Title, captions and values stay unset, so only the geometry comes from here.
        // FncSlotCount still gives 8, taken from the row cells.
        FixedLayout l;
        l.kind = kind;
        l.colX = {0, 29, 83.5f, 107.5f, 127.5f, 156.5f, 185.5f, 240, 260};
        l.header = {{1, 0, 29, 0, 10},         {2, 29, 83.5f, 0, 9},      {3, 83.5f, 107.5f, 0, 9},
                    {4, 107.5f, 127.5f, 0, 9}, {5, 127.5f, 156.5f, 0, 9}, {6, 156.5f, 185.5f, 0, 9},
                    {7, 185.5f, 240, 0, 9},    {8, 240, 260, 0, 9}};
        // These two cells are built by name because smallOver is set after the common figures.
        // Both are 54.5 wide, from 29 to 83.5 and from 185.5 to 240, and carry the same limit, so
        // they should be changed as a pair.
        RowCell name{2, 29, 83.5f, 0, 10};
        name.smallOver = 38;
        RowCell returned{7, 185.5f, 240, 0, 10};
        returned.smallOver = 38;
        // The two cells set to the right end 0.1 before their rules, at 127.4 and 259.9, which
        // keeps the last character off the line. The header cells above them run up to the rule
        // itself.
        l.row = {{1, 0, 29, 0, 10},
                 name,
                 {3, 83.5f, 107.5f, 0, 10},
                 {4, 107.5f, 127.4f, 0, 10, Place::Right},
                 {5, 127.5f, 156.5f, 0, 10},
                 {6, 156.5f, 185.5f, 0, 10},
                 returned,
                 {8, 240, 259.9f, 0, 10, Place::Right}};
        out.push_back(l);
    }
    return out;
}

// The table is built on the first call and kept until the program ends. It is handed out as const
// and not changed afterwards, which is why FncFixedLayout can return pointers into it.
const std::map<int16_t, FixedLayout>& layouts()
{
    static const std::map<int16_t, FixedLayout> table = [] {
        std::map<int16_t, FixedLayout> m;
        // The kind becomes the key. Should two blocks carry the same kind, the later one would
        // replace the earlier without any message.
        for (FixedLayout& l : builtIn()) m[l.kind] = l;
        return m;
    }();
    return table;
}

}  // namespace

QString FncSeasons(const FieldReader& f)
{
    const char* flags[] = {"SpringFlg", "SummerFlg", "AutumnFlg", "WinterFlg"};
    // Character i belongs to flag i above; the two lists must keep the same order and length.
    const QString names = QStringLiteral("春夏秋冬");
    QString out;
    for (int i = 0; i < 4; ++i)
        out += f(QString::fromLatin1(flags[i])).toInt() == 1 ? names[i] : QChar(0x3000);
    return out;
}

// The highest slot that a record can fill. Captions count because some lists name more slots than
// they have cells, as kinds 305 and 402 do with twelve captions and eleven cells; row cells count
// because some lists set no captions. The header is not looked at, so a slot used only there would
// be missed.
size_t FncSlotCount(const FixedLayout& layout)
{
    size_t n = layout.captions.size();
    for (const RowCell& c : layout.row) n = std::max(n, size_t(c.slot));
    return n;
}

// Null means the kind has no fixed table, as with 101, 401, 404 and 406, which are printed as
// cards, sheets or address rows; callers must test for it. The pointer belongs to the static table
// and must not be deleted.
const FixedLayout* FncFixedLayout(int16_t kind)
{
    auto it = layouts().find(kind);
    return it == layouts().end() ? nullptr : &it->second;
}

// True for the two kinds with a password column, CardPassWord in 502 and HPPassWord in 405. Kinds
// 501, 503, 504 and 506 mask an account number through the same switch but answer false here. A
// new layout with a password has to be added by hand.
bool FncKindHasSecret(int16_t kind) { return kind == 502 || kind == 405; }

}  // namespace common::cardlist
