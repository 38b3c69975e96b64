/*
 * Turns the current card's record into the cells of the list window's grid, and supplies the kind
 * names and column captions that go with them. tableOf gives a kind its ordered columns, cellText
 * reads a field through the callbacks in cards().Data and formats it, and SubSetListRow hands the
 * texts to SubSetCell one after another. Kinds without a table go through the ListCell and
 * ListCaptions callbacks instead. Card kind and write row are shared state that must be set before
 * a row is written. Without a list window the grid calls are skipped.
 */
#include "common/cards/basList.h"

#include <algorithm>
#include <vector>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::cards {

namespace {

// The way cellText turns stored fields into text. A new value needs its own case there, otherwise
// its cells come out empty.
enum class Cell {
    Plain,
    Date,
    OneLine,
    Yen,
    WithUnit,
    PerShare,
    Shares,
    Seasons,
    YesWhenOne,
    YesWhenSet,
    Day,
    MonthDay,
    Times,
    Total,
    Secret,  // a PIN, a password or an account number the user keeps: masked unless asked for
};

// One column of a kind's list. Its place in the table, counted from 1, is the item number by which
// ListColIds and FncCellText ask for it.
struct Column
{
    const char* caption;  // empty: the added list's item name
    // Empty for Seasons and Total, which read fixed fields of their own, and for a MonthDay that
    // uses the default prefix.
    const char* field;
    Cell cell;
};

using Table = std::vector<Column>;

// The order within a table is part of its meaning: item 9 of kind 301 is the price because it
// stands ninth. Moving or inserting a line changes what existing item numbers show. The tables are
// static, so the returned reference stays valid after the call.
const Table& tableOf(int16_t kind)
{
    using C = Cell;
    static const Table k301 = {
        {" 書名", "BookNm", C::Plain},      {" 著者", "WriterNm", C::Plain},
        {" ジャンル", "GenreNm", C::Plain}, {" 分類１", "BunruiNm1", C::Plain},
        {" 分類２", "BunruiNm2", C::Plain}, {" 発売日", "SaleDate", C::Date},
        {" 日付", "BuyDate", C::Date},      {" 保管場所", "PlaceNm", C::Plain},
        {" 金額", "Price", C::Yen},         {" 購入店", "ShopNm", C::Plain},
        {" 出版社", "CompanyNm", C::Plain}, {" 所有者", "PersonNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k302 = {
        {" タイトル", "TitleNm", C::Plain}, {" 歌手名／バンド名", "Performer", C::Plain},
        {" ジャンル", "GenreNm", C::Plain}, {" 分類１", "BunruiNm1", C::Plain},
        {" 分類２", "BunruiNm2", C::Plain}, {" 発売日", "SaleDate", C::Date},
        {" 日付", "BuyDate", C::Date},      {" 金額", "Price", C::Yen},
        {" 購入店", "ShopNm", C::Plain},    {" レコード会社", "CompanyNm", C::Plain},
        {" 所有者", "PersonNm", C::Plain},  {" 保管場所", "PlaceNm", C::Plain},
        {" 曲名", "MusicList", C::OneLine}, {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k303 = {{" タイトル", "TitleNm", C::Plain},
                               {" 出演者名", "Performer", C::Plain},
                               {" ジャンル", "GenreNm", C::Plain},
                               {" 分類１", "BunruiNm1", C::Plain},
                               {" 分類２", "BunruiNm2", C::Plain},
                               {" 分類３", "BunruiNm3", C::Plain},
                               {" 監督・撮影者", "DirecterNm", C::Plain},
                               {" 音楽", "Music", C::Plain},
                               {" 衣装", "Clothes", C::Plain},
                               {" 美術", "FineArts", C::Plain},
                               {" 発売日・収録日", "SaleDate", C::Date},
                               {" 日付", "BuyDate", C::Date},
                               {" 金額", "Price", C::Yen},
                               {" 購入店", "ShopNm", C::Plain},
                               {" 所有者", "PersonNm", C::Plain},
                               {" 保管場所", "PlaceNm", C::Plain},
                               {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k304 = {{" ソフト名", "SoftNm", C::Plain},
                               {" ﾊﾞｰｼﾞｮﾝ", "Version", C::Plain},
                               {" 発売元", "CompanyNm", C::Plain},
                               {" 金額", "Price", C::Yen},
                               {" ｼﾘｱﾙNO.", "SerNo", C::Plain},
                               {" ﾕｰｻﾞｰID.", "UserId", C::Plain},
                               {" 購入店", "ShopNm", C::Plain},
                               {" 日付", "BuyDate", C::Date},
                               {" 所有者", "PersonNm", C::Plain},
                               {" 保管場所", "PlaceNm", C::Plain},
                               {" 分類", "BunruiNm", C::Plain},
                               {" 〒", "ComZip", C::Plain},
                               {" 住所", "ComAddress", C::OneLine},
                               {" TEL", "ComTel", C::Plain},
                               {" FAX", "ComFax", C::Plain},
                               {" E-mail", "ComEmail", C::Plain},
                               {" ｻﾎﾟｰﾄ時間", "SupportTime", C::Plain},
                               {" ＵＲＬ", "HPaddress", C::Plain}};
    // Kinds 305 and 306 share every column and differ only in the field that holds the size.
    auto clothes = [](const char* size) {
        return Table{{" 分類", "BunruiNm", C::Plain},
                     {" 季節", "", C::Seasons},
                     {" 所有者", "PersonNm", C::Plain},
                     {" 金額", "Price", C::Yen},
                     {" サイズ", size, C::Plain},
                     {" 名称･特徴", "Form", C::OneLine},
                     {" メーカー", "MakerNm", C::Plain},
                     {" 購入日", "BuyDate", C::Date},
                     {" 購入店", "ShopNm", C::Plain},
                     {" 収納場所", "PlaceNm", C::Plain},
                     {" 着用履歴", "WearHistory", C::OneLine},
                     {" ＵＲＬ", "HPaddress", C::Plain}};
    };
    static const Table k305 = clothes("IruiSize");
    static const Table k306 = clothes("KomonoSize");
    // One table serves all the added lists. Its captions are looked up by position in
    // TuikaKoumokuNm, so the order here has to match the item names 1 to 9.
    static const Table added = {
        {"", "Title1", C::Plain},    {"", "Title2", C::Plain},    {"", "BunruiNm1", C::Plain},
        {"", "BunruiNm2", C::Plain}, {"", "LongDate", C::Date},   {"", "Title3", C::Plain},
        {"", "BunruiNm3", C::Plain}, {"", "BunruiNm4", C::Plain}, {"", "BunruiNm5", C::Plain}};
    static const Table k401 = {
        {" 名前", "PersonNm", C::Plain},   {" ﾌﾟﾚｰ年月日", "PlayDate", C::Date},
        {" ｺｰｽ名", "CourseNm", C::Plain},  {" Tel", "CourseTel", C::Plain},
        {" ｺﾝﾍﾟ名", "CompeNm", C::Plain},  {" 同伴ﾌﾟﾚｰﾔｰ", "Player", C::OneLine},
        {" 幹事", "KanjiNm", C::Plain},    {" ｽﾀｰﾄ時間", "PlayTime", C::Plain},
        {" 天気", "Weather", C::Plain},    {" 費用", "Price", C::Yen},
        {" 賞", "AwardNm", C::Plain},      {" スコア(TOTAL)", "", C::Total},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    // Kinds 402 and 403 differ in the date field and in the caption of the holiday column.
    auto leisure = [](const char* date, const char* holiday) {
        return Table{
            {" 名称", "TitleNm", C::Plain},     {" 分類１", "BunruiNm1", C::Plain},
            {" 分類２", "BunruiNm2", C::Plain}, {" 分類３", "BunruiNm3", C::Plain},
            {" 金額", "Price", C::Yen},         {" 場所", "Place", C::OneLine},
            {" TEL", "Tel", C::Plain},          {" 日付", date, C::Date},
            {" 名前", "PersonNm", C::Plain},    {" 同伴者・参加者", "Sankasya", C::OneLine},
            {holiday, "Holiday", C::Plain},     {" ＵＲＬ", "HPaddress", C::Plain}};
    };
    static const Table k402 = leisure("RejyaDate", " 休日");
    static const Table k403 = leisure("GurumeDate", " 定休日");
    static const Table k404 = {
        {" 名前", "PersonNm", C::Plain},   {" 日付", "TestDate", C::Date},
        {" 学校名", "SchoolNm", C::Plain}, {" 種類", "BunruiNm", C::Plain},
        {" 学期", "GakkiNm", C::Plain},    {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k405 = {
        {" サイト名", "SiteNm", C::Plain},      {" ページ名", "HPNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain},     {" ジャンル", "GenreNm", C::Plain},
        {" 日付", "HPDate", C::Date},           {" ﾊﾝﾄﾞﾙ名", "NickName", C::Plain},
        {" ﾊﾟｽﾜｰﾄﾞ", "HPPassWord", C::Secret},  {" ﾕｰｻﾞｰＩＤ", "UserId", C::Plain},
        {" ﾒｰﾙｱﾄﾞﾚｽ", "MailAddress", C::Plain}, {" 所有者", "PersonNm", C::Plain}};
    static const Table k406 = {
        {" タイトル", "TitleNm", C::Plain}, {" 名前", "PersonNm", C::Plain},
        {" 日付", "FreeDate", C::Date},     {" 分類１", "BunruiNm1", C::Plain},
        {" 分類２", "BunruiNm2", C::Plain}, {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k501 = {
        {" 種類", "BunruiNm", C::Plain},      {" 預入日", "StartDate", C::Date},
        {" 期間", "Span", C::Plain},          {" 預入金額", "Balance", C::WithUnit},
        {" 名義人", "PersonNm", C::Plain},    {" 金融機関名", "BankNm", C::Plain},
        {" 支店名", "SitenNm", C::Plain},     {" 支店電話番号", "SitenTel", C::Plain},
        {" 口座番号", "KouzaNo", C::Secret},  {" 利率", "Rate", C::Plain},
        {" 利用メモ", "UseMemo", C::OneLine}, {" 保管場所", "PlaceNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k502 = {{" 種類", "BunruiNm", C::Plain},
                               {" カード名称", "CardNm", C::Plain},
                               {" ｶｰﾄﾞ番号", "CardNo", C::Plain},
                               {" 暗証番号", "CardPassWord", C::Secret},
                               {" 有効期限", "LimitDate", C::Date},
                               {" 名義人", "PersonNm", C::Plain},
                               {" 引落口座", "BankNm", C::Plain},
                               {" 支店名", "SitenNm", C::Plain},
                               {" 口座番号", "KouzaNo", C::Secret},
                               {" 締日", "SimeDay", C::Day},
                               {" 引落日", "", C::MonthDay},
                               {" 特徴", "Tokutyo", C::OneLine},
                               {" 利用可能時間", "UseTime", C::OneLine},
                               {" 紛失連絡先", "Contact", C::OneLine},
                               {" 保管場所", "PlaceNm", C::Plain},
                               {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k503 = {
        {" 会社名", "CompanyNm", C::Plain},         {" 購入日", "BuyDate", C::Date},
        {" 額面金額", "Gakumen", C::PerShare},      {" 株数", "KabuNum", C::Shares},
        {" 購入単価", "Tanka", C::PerShare},        {" 名義人", "PersonNm", C::Plain},
        {" 配当金振込口座", "BankNm", C::Plain},    {" 支店名", "SitenNm", C::Plain},
        {" 口座番号", "KouzaNo", C::Secret},        {" 名義書換代理人", "DairiNm", C::Plain},
        {" 名義書換", "KakikaeFlg", C::YesWhenOne}, {" 保管場所", "PlaceNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k504 = {
        {" 種類", "BunruiNm", C::Plain},         {" 保険会社", "CompanyNm", C::Plain},
        {" 満期日", "MankiDate", C::Date},       {" 満期額", "MankiCost", C::WithUnit},
        {" 証券番号", "Securities", C::Plain},   {" 被保険者", "PersonNm", C::Plain},
        {" 引落口座", "BankNm", C::Plain},       {" 支店名", "SitenNm", C::Plain},
        {" 口座番号", "KouzaNo", C::Secret},     {" 保険料", "HokenPay", C::WithUnit},
        {" 保険金額", "HokenCost", C::WithUnit}, {" 保管場所", "PlaceNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k505 = {
        {" 種類", "BunruiNm", C::Plain},     {" 記号", "Kigou", C::Plain},
        {" 番号", "Bangou", C::Plain},       {" 被保険者", "PersonNm", C::Plain},
        {" 有資格日", "StartDate", C::Date}, {" 有効期限", "LimitDate", C::Date},
        {" 事業所", "Contact", C::OneLine},  {" 保管場所", "PlaceNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k506 = {
        {" 年金種類", "BunruiNm", C::Plain}, {" 記号", "Kigou", C::Plain},
        {" 番号", "Bangou", C::Plain},       {" 取得年月日", "StartDate", C::Date},
        {" 名義人", "PersonNm", C::Plain},   {" 受取金融期間", "BankNm", C::Plain},
        {" 支店名", "SitenNm", C::Plain},    {" 口座番号", "KouzaNo", C::Secret},
        {" 受け取り日", "Uke", C::MonthDay}, {" 保管場所", "PlaceNm", C::Plain},
        {" ＵＲＬ", "HPaddress", C::Plain}};
    static const Table k507 = {{" 品名", "ItemNm", C::Plain},
                               {" ﾒｰｶｰ", "MakerNm", C::Plain},
                               {" 製造番号", "ItemNo", C::Plain},
                               {" 購入日", "BuyDate", C::Date},
                               {" 購入店", "ShopNm", C::Plain},
                               {" 所有者", "PersonNm", C::Plain},
                               {" 購入金額", "Price", C::WithUnit},
                               {" ローンの有無", "RoonFlg", C::YesWhenSet},
                               {" ﾛｰﾝ支払い金額", "RoonPrice", C::WithUnit},
                               {" ﾛｰﾝ支払い回数", "RoonCount", C::Times},
                               {" ﾛｰﾝ･ﾎﾞｰﾅｽ時", "BonusPrice", C::WithUnit},
                               {" 時価", "GoingPrice", C::WithUnit},
                               {" 保管場所", "PlaceNm", C::Plain},
                               {" ＵＲＬ", "HPaddress", C::Plain}};
    // An empty table tells SubSetListRow and SubGetColumnCaptions to turn to the callbacks.
    static const Table none;
    switch (kind) {
        case 301:
            return k301;
        case 302:
            return k302;
        case 303:
            return k303;
        case 304:
            return k304;
        case 305:
            return k305;
        case 306:
            return k306;
        case 401:
            return k401;
        case 402:
            return k402;
        case 403:
            return k403;
        case 404:
            return k404;
        case 405:
            return k405;
        case 406:
            return k406;
        case 501:
            return k501;
        case 502:
            return k502;
        case 503:
            return k503;
        case 504:
            return k504;
        case 505:
            return k505;
        case 506:
            return k506;
        case 507:
            return k507;
        default:
            break;
    }
    // The same ranges as in addedList; the two must change together, or a list would have columns
    // but no names for them.
    if ((kind >= 307 && kind <= 310) || (kind >= 407 && kind <= 410) ||
        (kind >= 508 && kind <= 511))
        return added;
    return none;
}

// The added list (1-4) of an added-list kind, 0 for every other kind.
int addedList(int16_t kind)
{
    // 308, 408 and 509 all give 2, so the result alone does not tell which group of kinds the list
    // belongs to.
    if (kind >= 307 && kind <= 310) return kind - 306;
    if (kind >= 407 && kind <= 410) return kind - 406;
    if (kind >= 508 && kind <= 511) return kind - 507;
    return 0;
}

QVariant field(int16_t kind, const QString& column)
{
    const CardData& data = cards().Data;
    // Without a callback the invalid QVariant reads as an empty text and as 0, so the cells need
    // no check of their own.
    return data.Field ? data.Field(kind, column) : QVariant();
}

QString text(int16_t kind, const char* column)
{
    return field(kind, QString::fromLatin1(column)).toString();
}
// Text that is no number also gives 0.
qint64 number(int16_t kind, const QString& column) { return field(kind, column).toLongLong(); }

// The amount cell: empty below 1, else the amount in yen of its unit.
QString amountCell(int16_t column, qint64 amount, const QString& unit)
{
    if (amount < 1) return QString();
    // A local string, because FncKingakuText appends the unit's zeros to the one it is given.
    QString value = QString::number(amount);
    return basList::FncKingakuText(column, value, unit);
}

// Builds the text without writing it to the grid. The column is passed on for amounts alone, where
// FncKingakuText may set that grid column's alignment.
QString cellText(int16_t kind, const Column& c, int16_t column)
{
    const QString name = QString::fromLatin1(c.field);
    switch (c.cell) {
        case Cell::Plain:
            return text(kind, c.field);
        case Cell::Secret: {
            const QString value = text(kind, c.field);
            // An empty field stays empty, so the mask tells that a value exists; its four stars do
            // not give away the length.
            if (value.isEmpty() || cards().Columns.ShowSecrets) return value;
            return QStringLiteral("****");
        }
        case Cell::OneLine:
            return basOrb::FncCsvText(text(kind, c.field));
        case Cell::Date: {
            // A date is stored as one number, year * 10000 + month * 100 + day: 20190501 is split
            // into 2019, 5 and 1.
            const qint64 ymd = number(kind, name);
            return basOrb::FncListDateText(int16_t(ymd / 10000), int16_t(ymd / 100 % 100),
                                           int16_t(ymd % 100));
        }
        case Cell::Yen:
            return amountCell(column, number(kind, name), QStringLiteral("円"));
        case Cell::WithUnit: {
            // The unit's number lies in a second field named after the first, such as BalanceTani
            // for Balance. Outside 0 to 5 the unit is empty, and the amount is shown without added
            // zeros.
            const qint64 unit = number(kind, name + QStringLiteral("Tani"));
            const QString unitName =
                unit >= 0 && unit <= 5 ? cards().TaniName[size_t(unit)] : QString();
            return amountCell(column, number(kind, name), unitName);
        }
        case Cell::PerShare:
            return amountCell(column, number(kind, name), QStringLiteral("円／株"));
        case Cell::Shares:
            return amountCell(column, number(kind, name), QStringLiteral("株"));
        case Cell::Seasons: {
            static const char* const flags[] = {"SpringFlg", "SummerFlg", "AutumnFlg", "WinterFlg"};
            static const char* const names[] = {"春", "夏", "秋", "冬"};
            QString seasons;
            for (int i = 0; i < 4; ++i)
                seasons += number(kind, QString::fromLatin1(flags[i])) == 1
                               ? QString::fromUtf8(names[i])
                               : QStringLiteral("　");
            return seasons;
        }
        case Cell::YesWhenOne:
            return number(kind, name) == 1 ? QStringLiteral("有") : QStringLiteral("無");
        case Cell::YesWhenSet:
            return number(kind, name) != 0 ? QStringLiteral("有") : QStringLiteral("無");
        case Cell::Day:
            return QString::number(number(kind, name)) + QStringLiteral("日");
        case Cell::MonthDay: {
            // The field names are put together from a prefix: "Uke" reads UkeMonth and UkeDay, an
            // empty name reads HikiMonth and HikiDay. The month goes in as its stored text, the
            // day as a number.
            const QString prefix = name.isEmpty() ? QStringLiteral("Hiki") : name;
            return field(kind, prefix + QStringLiteral("Month")).toString() +
                   QString::number(number(kind, prefix + QStringLiteral("Day"))) +
                   QStringLiteral("日");
        }
        case Cell::Times: {
            const qint64 times = number(kind, name);
            // A count below 1 leaves the cell empty, as with amounts.
            return times < 1 ? QString() : QString::number(times) + QStringLiteral("回");
        }
        case Cell::Total:
            // The total is added up from the two halves each time; it is not read from a field.
            return QString::number(number(kind, QStringLiteral("ScoreIn")) +
                                   number(kind, QStringLiteral("ScoreOut")));
    }
    return QString();
}

platform::flexgrid::FlexGrid* grid()
{
    CardListWindow* list = listWindow();
    // Null while no list window exists. Callers test for it, which lets the text functions work
    // without a window.
    return list ? list->listGrid() : nullptr;
}

}  // namespace

namespace basList {

int16_t FncCardKindName(QString& name)
{
    const int16_t kind = cardState().CardType;
    const auto& names = cards().ListName;
    // Pairs a kind with its entry in ListName. The entries have an order of their own, so neither
    // number can be worked out from the other.
    static const std::pair<int16_t, int> fixed[] = {
        {101, 1},  {102, 2},  {103, 3},  {305, 4},  {306, 5},  {301, 6},  {302, 7},  {303, 8},
        {304, 9},  {507, 10}, {505, 11}, {501, 12}, {502, 13}, {504, 14}, {503, 15}, {506, 16},
        {402, 17}, {403, 18}, {406, 19}, {404, 20}, {401, 21}, {405, 22}};
    for (const auto& [code, entry] : fixed) {
        if (code == kind) {
            name = names[size_t(entry)];
            return kind;
        }
    }
    static const char* const digits[] = {"１", "２", "３", "４"};
    const int list = addedList(kind);
    if (list > 0) {
        // The hundreds of the kind pick the group and addedList the full-width digit: 408 becomes
        // "記録追加２". Any other kind not found above leaves name as the caller passed it.
        const char* box = kind < 400 ? "持ち物リスト追加" : kind < 500 ? "記録追加" : "ziv追加";
        name = QString::fromUtf8(box) + QString::fromUtf8(digits[list - 1]);
    }
    return kind;
}

// Kinds outside these ranges, among them 405 and the added lists, leave word unchanged, so the
// caller's starting value stands for them.
void FncListSection(QString& word)
{
    const int16_t kind = cardState().CardType;
    if (kind >= 101 && kind <= 103)
        word = QStringLiteral("Otukiai");
    else if (kind >= 301 && kind <= 306)
        word = QStringLiteral("Dozuzaroz");
    else if ((kind >= 401 && kind <= 404) || kind == 406)
        word = QStringLiteral("Kiroku");
    else if (kind >= 501 && kind <= 507)
        word = QStringLiteral("Kinkoban");
}

void SubSetRowRecSeqCd(int16_t row, int32_t code)
{
    // List rows count from 0 and lie one lower than grid rows: list row 0 is grid row 1.
    // FncGetRowRecSeqCd and SubSetCell use the same shift.
    if (auto* g = grid()) g->setRowData(row + 1, code);
}

int32_t FncGetRowRecSeqCd(int16_t row)
{
    auto* g = grid();
    // 0 is also the answer when there is no grid, so it cannot be told from a row holding 0.
    return g ? g->RowData(row + 1).toInt() : 0;
}

// Splits a setting of the form caption,width:flag. "書名,20:1" gives the caption 書名, width 20 and
// shown 1. The defaults are set first, so a part that cannot be read leaves 16 and 1 in place.
void SubSplitColumnSpec(QString& setting, QString& caption, int16_t& width, int16_t& shown)
{
    caption.clear();
    width = 16;
    shown = 1;
    setting = platform::vb::Trim(setting);
    // The split works on CP932 bytes. The second byte of a two-byte character is 0x40 or higher,
    // so the search for a comma or colon cannot stop inside one.
    const QByteArray bytes = platform::text::toCp932(setting);
    const qsizetype comma = bytes.indexOf(',');
    const qsizetype colon = bytes.indexOf(':');
    // Without a comma the whole setting becomes the caption, including anything after a colon.
    caption = platform::text::fromCp932(comma < 0 ? bytes : bytes.left(comma));
    // The width stands between the first comma and the first colon, or from the start of the
    // setting when it has no comma.
    if (colon - comma - 1 > 0) {
        bool ok = false;
        const int value = bytes.mid(comma + 1, colon - comma - 1).trimmed().toInt(&ok);
        // An unreadable width ends the parsing, so the flag after the colon is not looked at and
        // the column stays shown.
        if (!ok) return;
        width = int16_t(value);
    }
    // With no colon the first byte of the setting serves as the flag: a setting of "0" hides the
    // column, and one that starts with a letter keeps the default.
    const QByteArray flag = colon < 0 ? bytes.left(1) : bytes.mid(colon + 1, 1);
    bool ok = false;
    const int value = flag.toInt(&ok);
    if (!ok) return;
    shown = value != 0 ? 1 : 0;
    // Keeps a column from having no width at all; reached only when the flag was readable.
    if (width == 0) width = 1;
}

void SubSetCell(int16_t& column, const QString& value)
{
    if (auto* g = grid()) g->setTextMatrix(cardState().ListWriteRow + 1, column, value);
    // Moves on even without a grid, so a caller's column count does not depend on the window.
    ++column;
}

// Writes an amount out in full yen and groups its digits: "5" with the unit 万円 becomes "50,000".
// The caller's amount is changed to "50000" on the way. Units not in the list, such as 円 and 株,
// add no zeros, and the unit itself is not part of the result.
QString FncKingakuText(int16_t column, QString& amount, const QString& unit)
{
    static const std::pair<const char*, const char*> zeros[] = {{"千円", "000"},
                                                                {"万円", "0000"},
                                                                {"百万円", "000000"},
                                                                {"千万円", "0000000"},
                                                                {"億円", "00000000"}};
    for (const auto& [name, pad] : zeros)
        if (unit == QString::fromUtf8(name)) amount += QString::fromLatin1(pad);
    // Alignment belongs to the whole column, so setting it while list row 0 is written is enough.
    if (cardState().ListWriteRow == 0)
        if (auto* g = grid()) g->setColAlignment(column, 7);
    // Going through a number drops leading zeros and turns unreadable text into 0.
    QString digits = QString::number(amount.toLongLong());
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // The sign is taken off first, so that -123456 is not grouped as "-,123,456".
    if (negative) digits.remove(0, 1);
    // Runs from the right, so places still to come are not shifted by a comma already inserted:
    // 1234567 gets one at 4, then one at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return negative ? QStringLiteral("-") + digits : digits;
}

QString FncCellText(int16_t kind, int16_t item)
{
    const Table& table = tableOf(kind);
    // Item numbers start at 1; anything outside the table, or a kind without a table, gives an
    // empty text.
    if (item < 1 || item > int(table.size())) return QString();
    int16_t column = cards().Columns.ListColPos;
    return cellText(kind, table[size_t(item - 1)], column);
}

bool FncKindHasSecretCell(int16_t kind)
{
    // A kind without a table answers false, whatever its ListCell callback may show.
    const Table& table = tableOf(kind);
    return std::any_of(table.begin(), table.end(),
                       [](const Column& c) { return c.cell == Cell::Secret; });
}

// Fills the row that ListWriteRow names, so that must be set beforehand. Grid column 0 is left
// alone; the chosen columns follow from 1 in the order of ListColIds.
void SubSetListRow()
{
    ListColumnState& columns = cards().Columns;
    columns.ListColPos = 1;
    // Comes before the cells because those with a unit read TaniName.
    basOrb::SubSetTaniNames();
    const int16_t kind = cardState().CardType;
    const Table& table = tableOf(kind);
    if (table.empty()) {
        const auto& cell = cards().Data.ListCell;
        if (!cell) return;
        // ListColCount includes column 0, so a count of 4 writes entries 1 to 3. The second
        // condition stops at the end of a shorter ListColIds. SubSetCell advances ListColPos
        // through its reference, so the loop does not.
        for (int16_t i = 1; i < columns.ListColCount && size_t(i) < columns.ListColIds.size(); ++i)
            SubSetCell(columns.ListColPos, cell(kind, columns.ListColIds[size_t(i)]));
        return;
    }
    for (int16_t i = 1; i < columns.ListColCount && size_t(i) < columns.ListColIds.size(); ++i) {
        const int16_t item = columns.ListColIds[size_t(i)];
        // An item number the table does not have still writes an empty cell; skipping it would
        // move the later values one column to the left.
        const QString value = item >= 1 && item <= int(table.size())
                                  ? cellText(kind, table[size_t(item - 1)], columns.ListColPos)
                                  : QString();
        SubSetCell(columns.ListColPos, value);
    }
}

// Appends the current card as a new last row. The steps depend on their order: the row number is
// set first because the cell writers read it, the grid then gets the row they write into, and the
// notice goes out once the cells and record code are in place.
void SubAddListRow()
{
    CardState& card = cardState();
    ++card.ListLastRow;
    card.ListWriteRow = card.ListLastRow;
    if (auto* g = grid()) g->setRows(g->Rows() + 1);
    SubSetListRow();
    SubSetRowRecSeqCd(card.ListLastRow, card.RecSeqCd);
    cards().ListNotifier->Notify(2);
}

}  // namespace basList

namespace basCard {

void SubGetColumnCaptions(int16_t kind, QStringList& captions, int16_t& count)
{
    const Table& table = tableOf(kind);
    if (table.empty()) {
        const auto& own = cards().Data.ListCaptions;
        if (!own) return;
        // A kind the application has no columns for leaves the caller's captions as they were.
        const QStringList given = own(kind);
        // Both early returns leave count as it was too, so the caller's captions and count still
        // belong together.
        if (given.isEmpty()) return;
        captions = given;
        count = int16_t(captions.size());
        return;
    }
    const int list = addedList(kind);
    captions.clear();
    // Table positions start at 0 and item names at 1, so the first column of an added list takes
    // name 1 of that list.
    for (size_t i = 0; i < table.size(); ++i)
        captions << (list > 0 ? cards().TuikaKoumokuNm[size_t(list)][i + 1]
                              : QString::fromUtf8(table[i].caption));
    count = int16_t(table.size());
}

}  // namespace basCard

namespace basMenu {

// Unlike FncCardKindName, this takes the kind as an argument and gives an added list its title
// from TuikaTitleNm instead of a group name and digit. Kinds that are neither listed nor added,
// such as 101, give an empty text.
QString FncKindName(int16_t kind)
{
    static const std::pair<int16_t, const char*> names[] = {
        {301, "書籍"},       {302, "音楽"},   {303, "映像"},         {304, "購入ソフト"},
        {305, "衣類"},       {306, "小物"},   {401, "ゴルフ"},       {402, "レジャー"},
        {403, "グルメ"},     {404, "成績"},   {405, "ホームページ"}, {406, "フリー"},
        {501, "預金"},       {502, "カード"}, {503, "株券"},         {504, "保険"},
        {505, "健康保険証"}, {506, "年金"},   {507, "物品"}};
    for (const auto& [code, name] : names)
        if (code == kind) return QString::fromUtf8(name);
    const int list = addedList(kind);
    return list > 0 ? cards().TuikaTitleNm[size_t(list)] : QString();
}

}  // namespace basMenu

}  // namespace common::cards
