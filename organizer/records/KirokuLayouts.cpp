/*
 * Describes, per record kind, which controls the card window shows and where, and names the
 * pick-list editors of its combos. Small builders fill one field at a time, one function per
 * layout puts the fields together, and FncLayout keeps the results and hands them out by kind.
 * FncEditorTitle has a table of its own, indexed by the number at the end of a cboData_ control
 * name, so a combo that is added or renumbered in a layout needs its title moved as well.
 */
#include "organizer/records/KirokuLayouts.h"

#include "common/cards/CardsState.h"

namespace organizer::records {

namespace {

constexpr int kL = 1840;  // left column
constexpr int kR = 5400;  // right column
// Width of a full-line field. From the left column it ends at 1840 + 4305 = 6145, where homePage()
// and free() put the button that follows the URL.
constexpr int kFull = 4305;
// Width of the shorter text fields. From the right column it ends at 5400 + 2235 = 7635, where the
// other layouts with a URL put its button.
constexpr int kHalf = 2235;
constexpr int kCombo = 2440;
constexpr int kTel = 1950;

// Row r (1-8) of the kinds with rows 550 twips apart; the added lists use 700.
constexpr int row(int r) { return 580 + 550 * (r - 1); }
// Row 1 is at 580 and row 5 at 3380. seiseki() uses the same spacing but writes its tops out as
// 580, 1280 and 1980.
constexpr int row7(int r) { return 580 + 700 * (r - 1); }

// Builds one field from its values in a fixed order. Captions are decoded as UTF-8 because they
// hold Japanese text; label, control and column names are plain ASCII, so Latin-1 is enough for
// them. The list stays 0 for a control that offers no choice list.
KirokuField f(int tab, const char* caption, const char* label, In input, const char* control,
              int left, int top, int width, int height, int limit, const char* column, int list = 0)
{
    KirokuField x;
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
    x.list = list;
    return x;
}

// A date field uses the control cboReki_0 and has a second column for its era flag. It takes four
// tab positions: in golf() it starts at 1 and the next field is at 5, so a field placed after a
// date must leave that gap.
KirokuField date(int tab, const char* caption, const char* label, int left, int top,
                 const char* flag, const char* column)
{
    KirokuField x = f(tab, caption, label, In::Date, "cboReki_0", left, top, 780, 315, 0, column);
    x.flagColumn = QString::fromLatin1(flag);
    return x;
}

// Marks a field with the number of the added list's item name that captions it, and returns it so
// that the call can wrap f() or date() inside a list.
KirokuField item(KirokuField x, int n)
{
    x.item = n;
    return x;
}

// The scores share row 7: a heading at 4700, then four boxes of width 500 from 5400 up to 7535,
// then the total at 8090. The heading and the total take no focus and name no column, so they are
// shown but hold nothing of the record. A combo's list number is its control number plus one, as
// with cboData_3 and list 4.
KirokuLayout golf()
{
    return {
        {f(0, "名前", "lblL_0", In::Owner, "cboPersonNm", kL, row(1), kCombo, 315, 20, "PersonNm"),
         date(1, "ﾌﾟﾚｰ年月日", "lblL_1", kL, row(2), "PlayRekiFlg", "PlayDate"),
         f(5, "ｺｰｽ名", "lblL_2", In::Choice, "cboData_0", kL, row(3), kCombo, 315, 20, "CourseNm",
           1),
         f(6, "TEL", "lblL_3", In::Tel, "txtTel_0", kL, row(4), kTel, 330, 34, "CourseTel"),
         f(7, "ｺﾝﾍﾟ名", "lblL_4", In::Choice, "cboData_1", kL, row(5), kCombo, 315, 20, "CompeNm",
           2),
         f(8, "幹事", "lblR_4", In::Choice, "cboData_3", kL, row(6), kCombo, 315, 20, "KanjiNm", 4),
         f(9, "同伴ﾌﾟﾚｰﾔｰ", "lblL_5", In::Multi, "txtDataB_0", kL, row(7), 2490, 900, 100,
           "Player"),
         f(10, "費用", "lblR_2", In::Amount, "txtKingaku_0", kR, row(2), 1260, 330, 0, "Price"),
         f(11, "ｽﾀｰﾄ時間", "lblR_0", In::Text, "txtData_1", kR, row(3), kHalf, 330, 20, "PlayTime"),
         f(12, "天気", "lblR_1", In::Text, "txtData_2", kR, row(4), kHalf, 330, 20, "Weather"),
         f(13, "賞", "lblR_3", In::Choice, "cboData_2", kR, row(5), kCombo, 315, 20, "AwardNm", 3),
         f(-1, "スコア", "lblR_5", In::Heading, "lblR_5", 4700, row(7), 600, 330, 0, ""),
         f(14, "OUT", "lblR_6", In::Num, "txtDataNum_0", 5400, row(7), 500, 330, 3, "ScoreOut"),
         f(15, "IN", "lblR_7", In::Num, "txtDataNum_1", 5955, row(7), 500, 330, 3, "ScoreIn"),
         f(16, "ﾊﾟｯﾄ", "lblR_8", In::Num, "txtDataNum_2", 6495, row(7), 500, 330, 3, "ScorePutt"),
         f(17, "ﾊﾝﾃﾞｨｷｬｯﾌﾟ", "lblR_9", In::Num, "txtDataNum_3", 7035, row(7), 500, 330, 3,
           "Handicap"),
         f(-1, "TOTAL", "lblR_10", In::Total, "lblGolfTotalScore", 8090, row(7), 700, 330, 0, ""),
         f(18, "URL", "lblR_11", In::Url, "txtURL", kR, row(8), kHalf, 330, 120, "HPaddress"),
         f(19, "", "", In::Open, "cmdURL", kR + kHalf, row(8), 855, 330, 0, "")},
        20,
        QStringLiteral("cboPersonNm"),
        QStringLiteral("名前")};
}

// One layout serves kinds 402 and 403, which differ only in their date columns and in the caption
// of the holiday field. The place box starts in row 5 at 2780 and is 870 high, so it ends at 3650,
// clear of the URL in row 8 at 4430.
KirokuLayout rejyaGurume(bool gurume)
{
    const char* flag = gurume ? "GurumeRekiFlg" : "RejyaRekiFlg";
    const char* column = gurume ? "GurumeDate" : "RejyaDate";
    return {
        {f(0, "名称", "lblL_0", In::Text, "txtData_0", kL, row(1), kFull, 330, 40, "TitleNm"),
         f(1, "分類１", "lblL_1", In::Choice, "cboData_0", kL, row(2), kCombo, 315, 20, "BunruiNm1",
           1),
         f(2, "分類２", "lblL_2", In::Choice, "cboData_1", kL, row(3), kCombo, 315, 20, "BunruiNm2",
           2),
         f(3, "分類３", "lblL_3", In::Choice, "cboData_2", kL, row(4), kCombo, 315, 20, "BunruiNm3",
           3),
         date(4, "日付", "lblL_4", kL, row(5), flag, column),
         f(8, "名前", "lblL_5", In::Owner, "cboPersonNm", kL, row(6), kCombo, 315, 20, "PersonNm"),
         f(9, "同伴者・参加者", "lblR_4", In::Multi, "txtDataB_1", kL, row(7), 2490, 900, 100,
           "Sankasya"),
         f(10, "金額", "lblR_0", In::Amount, "txtKingaku_0", kR, row(2), 1260, 330, 0, "Price"),
         f(11, gurume ? "定休日" : "休日", "lblR_1", In::Text, "txtData_1", kR, row(3), kHalf, 330,
           20, "Holiday"),
         f(12, "ＴＥＬ", "lblR_2", In::Tel, "txtTel_0", kR, row(4), kTel, 330, 34, "Tel"),
         f(13, "場所", "lblR_3", In::Multi, "txtDataB_0", kR, row(5), 2265, 870, 90, "Place"),
         f(14, "URL", "lblL_6", In::Url, "txtURL", kR, row(8), kHalf, 330, 120, "HPaddress"),
         f(15, "", "", In::Open, "cmdURL", kR + kHalf, row(8), 855, 330, 0, "")},
        16,
        QStringLiteral("txtData_0"),
        QStringLiteral("名称")};
}

// The top three rows are 700 apart and the last of them ends at 2310, leaving room for the grid
// that starts at 3120. The grid names no column of the card record.
KirokuLayout seiseki()
{
    return {
        {f(0, "名前", "lblL_0", In::Owner, "cboPersonNm", kL, 580, kCombo, 315, 20, "PersonNm"),
         date(1, "日付", "lblL_1", kL, 1280, "TestRekiFlg", "TestDate"),
         f(5, "学校名", "lblL_2", In::Choice, "cboData_0", kL, 1980, kCombo, 315, 20, "SchoolNm",
           1),
         f(6, "種類", "lblR_0", In::Choice, "cboData_1", kR, 580, kCombo, 315, 20, "BunruiNm", 2),
         f(7, "学期", "lblR_1", In::Choice, "cboData_2", kR, 1280, kCombo, 315, 20, "GakkiNm", 3),
         f(8, "URL", "lblR_2", In::Url, "txtURL", kR, 1980, kHalf, 330, 120, "HPaddress"),
         f(9, "", "", In::Open, "cmdURL", kR + kHalf, 1980, 855, 330, 0, ""),
         f(10, "", "", In::Grid, "grdSeiseki", kL, 3120, 6060, 2355, 0, "")},
        12,
        QStringLiteral("cboPersonNm"),
        QStringLiteral("名前")};
}

// The combos are numbered out of screen order: cboData_3, cboData_2 and cboData_1 stand in rows 6,
// 7 and 8. List numbers and editor titles follow the control's number, not its row.
KirokuLayout homePage()
{
    // The site password keeps no shared pick list: combo 1 offers nothing to pick (list 0).
    return {
        {f(0, "サイト名", "lblL_0", In::Text, "txtData_0", kL, row(1), kFull, 330, 40, "SiteNm"),
         f(1, "ページ名", "lblL_1", In::Text, "txtData_1", kL, row(2), kFull, 330, 40, "HPNm"),
         f(2, "URL", "lblL_2", In::Url, "txtURL", kL, row(3), kFull, 330, 120, "HPaddress"),
         f(3, "", "", In::Open, "cmdURL", kL + kFull, row(3), 855, 330, 0, ""),
         f(4, "ジャンル", "lblL_3", In::Choice, "cboData_0", kL, row(4), kFull, 315, 20, "GenreNm",
           1),
         f(5, "ハンドル名", "lblR_0", In::Text, "txtData_2", kL, row(5), kFull, 330, 40,
           "NickName"),
         f(6, "メールアドレス", "lblR_3", In::Choice, "cboData_3", kL, row(6), kFull, 315, 120,
           "MailAddress", 4),
         f(7, "ユーザーＩＤ", "lblR_2", In::Choice, "cboData_2", kL, row(7), kCombo, 315, 40,
           "UserId", 2),
         f(8, "パスワード", "lblR_1", In::Choice, "cboData_1", kL, row(8), kCombo, 315, 40,
           "HPPassWord", 0),
         date(9, "日付", "lblL_4", kR, row(7), "HPRekiFlg", "HPDate"),
         f(13, "所有者", "lblR_4", In::Owner, "cboPersonNm", kR, row(8), kCombo, 315, 20,
           "PersonNm")},
        14,
        QStringLiteral("txtData_0"),
        QStringLiteral("サイト名")};
}

// The memo is the last field because it is 1410 high: it starts in row 5 at 2780 and ends at 4190.
// Its limit of 800 bytes is the largest in these layouts.
KirokuLayout free()
{
    return {
        {f(0, "タイトル", "lblL_0", In::Text, "txtData_0", kL, row(1), 5010, 330, 30, "TitleNm"),
         f(1, "名前", "lblL_1", In::Owner, "cboPersonNm", kL, row(2), kCombo, 315, 20, "PersonNm"),
         date(2, "日付", "lblL_2", kL, row(3), "FreeRekiFlg", "FreeDate"),
         f(6, "分類１", "lblR_0", In::Choice, "cboData_0", kR, row(2), kCombo, 315, 20, "BunruiNm1",
           1),
         f(7, "分類２", "lblR_1", In::Choice, "cboData_1", kR, row(3), kCombo, 315, 20, "BunruiNm2",
           2),
         f(8, "URL", "lblL_3", In::Url, "txtURL", kL, row(4), kFull, 330, 120, "HPaddress"),
         f(9, "", "", In::Open, "cmdURL", kL + kFull, row(4), 855, 330, 0, ""),
         f(10, "メモ", "lblL_4", In::Multi, "txtDataB_0", kL, row(5), 5325, 1410, 800, "FreeMemo")},
        11,
        QStringLiteral("txtData_0"),
        QStringLiteral("タイトル")};
}

// Captions and the required name stay empty here because they come from the user's item names. The
// combos carry the items 3, 4, 7, 8 and 9, and FncEditorTitle repeats these numbers in its own
// table, so a change here has to be made there too.
KirokuLayout tuika()
{
    return {
        {item(f(0, "", "lblL_0", In::Text, "txtData_0", kL, row7(1), kFull, 330, 40, "Title1"), 1),
         item(f(1, "", "lblL_1", In::Text, "txtData_1", kL, row7(2), kHalf, 330, 20, "Title2"), 2),
         item(f(2, "", "lblL_2", In::Choice, "cboData_0", kL, row7(3), kCombo, 315, 20, "BunruiNm1",
                1),
              3),
         item(f(3, "", "lblL_3", In::Choice, "cboData_1", kL, row7(4), kCombo, 315, 20, "BunruiNm2",
                2),
              4),
         item(date(4, "", "lblL_4", kL, row7(5), "RekiFlg", "LongDate"), 5),
         item(f(8, "", "lblR_0", In::Text, "txtData_2", kR, row7(2), kHalf, 330, 20, "Title3"), 6),
         item(f(9, "", "lblR_1", In::Choice, "cboData_2", kR, row7(3), kCombo, 315, 20, "BunruiNm3",
                3),
              7),
         item(f(10, "", "lblR_2", In::Choice, "cboData_3", kR, row7(4), kCombo, 315, 20,
                "BunruiNm4", 4),
              8),
         item(f(11, "", "lblR_3", In::Choice, "cboData_4", kR, row7(5), kCombo, 315, 20,
                "BunruiNm5", 5),
              9)},
        12,
        QStringLiteral("txtData_0"),
        QString()};
}

}  // namespace

const KirokuLayout& FncLayout(int16_t kind)
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The order has to follow the kinds: 403 takes index 2, the second form of
    // rejyaGurume(). The four added lists share index 6.
    static const KirokuLayout layouts[7] = {
        golf(), rejyaGurume(false), rejyaGurume(true), seiseki(), homePage(), free(), tuika()};
    static const KirokuLayout none;
    if (kind >= 401 && kind <= 406) return layouts[kind - 401];
    if (kind >= 407 && kind <= 410) return layouts[6];
    return none;
}

QString FncEditorTitle(int16_t kind, int index)
{
    // Rows follow the kinds 401 to 406 and columns the combo numbers 0 to 4. A null entry marks a
    // combo without an editor, such as the password combo 1 of kind 405, and yields an empty
    // title.
    static const char* const titles[6][5] = {
        {"ゴルフ ： コース名", "ゴルフ ： コンペ名", "ゴルフ ： 賞", "ゴルフ ： 幹事", nullptr},
        {"レジャー ： 分類１", "レジャー ： 分類２", "レジャー ： 分類３", nullptr, nullptr},
        {"グルメ ： 分類１", "グルメ ： 分類２", "グルメ ： 分類３", nullptr, nullptr},
        {"成績 ： 学校", "成績 ： 種類", "成績 ： 学期", nullptr, nullptr},
        {"ホームページ ： ジャンル", nullptr, "ホームページ ： ユーザーＩＤ",
         "ホームページ ： メールアドレス", nullptr},
        {"フリー ： 分類１", "フリー ： 分類２", nullptr, nullptr, nullptr}};
    // Checked before either table is indexed, since both have exactly five entries per kind.
    if (index < 0 || index > 4) return {};
    if (kind >= 401 && kind <= 406) {
        const char* t = titles[kind - 401][index];
        return t ? QString::fromUtf8(t) : QString();
    }
    if (kind >= 407 && kind <= 410) {
        // Item numbers behind the combos 0 to 4. The added lists count from 1, so kind 408 with
        // index 2 joins the title of list 2 and its item name 7.
        static const int items[5] = {3, 4, 7, 8, 9};
        const size_t n = size_t(kind - 406);
        const auto& c = common::cards::cards();
        return c.TuikaTitleNm[n] + QStringLiteral(" ： ") +
               c.TuikaKoumokuNm[n][size_t(items[index])];
    }
    return {};
}

}  // namespace organizer::records
