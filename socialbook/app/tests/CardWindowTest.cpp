#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QWindow>
#include <memory>

#include "common/cards/basCard.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteCardDates.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/NumberRead.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/app/tests/CardWindowFixture.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/frmOtuAdd.h"
#include "socialbook/data/OtukiaiCards.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;
using common::cards::cardState;

// A new user enters a contact with a reading from the input method, an era birthday, both
// address pages and a memo, saves it, closes the program and finds every field again.
TEST_F(CardWindowTest, AContactComesBackWholeAfterARestart)
{
    open();
    EXPECT_EQ(w()->windowTitle(), QStringLiteral("rorov(住所録 カード)"));
    compose(QStringLiteral("AddTxt_0"), QStringLiteral("やまだ"), QStringLiteral("山田"));
    compose(QStringLiteral("AddTxt_0"), QStringLiteral("たろう"), QStringLiteral("太郎"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_1"))->text(), QStringLiteral("やまだたろう"));
    choose(QStringLiteral("cboReki_0"), QStringLiteral("平成"));
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("山田商事"));
    typeInto(QStringLiteral("AddTxt_2"), QStringLiteral("060-0042"));
    typeInto(QStringLiteral("AddTxt_3"), QStringLiteral("札幌市中央区大通西"));
    typeInto(QStringLiteral("AddTxt_4"), QStringLiteral("011-111-1111"));
    typeInto(QStringLiteral("AddTxt_11"), QStringLiteral("taro@example.jp"));
    auto* pages = find<QTabBar>(QStringLiteral("SSTab1"));
    pages->setCurrentIndex(1);
    EXPECT_TRUE(box(QStringLiteral("AddTxt_2"))->text().isEmpty());
    typeInto(QStringLiteral("AddTxt_2"), QStringLiteral("100-0001"));
    typeInto(QStringLiteral("AddTxt_11"), QStringLiteral("yamada@example.com"));
    pages->setCurrentIndex(0);
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("060-0042"));
    // The memo is typed in the memo window and goes with the card.
    tool(1);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(listCodes().size(), 1);
    EXPECT_TRUE(box(QStringLiteral("AddTxt_0"))->text().isEmpty());  // cleared for the next card

    EXPECT_EQ(scalar(bookPath(), QStringLiteral("SELECT BirthDate, BirthRekiFlg"),
                     QStringLiteral("FROM 住所録メイン"), QStringLiteral("BirthDate"))
                  .toInt(),
              20030000);
    EXPECT_EQ(scalar(bookPath(), QStringLiteral("SELECT BirthRekiFlg"),
                     QStringLiteral("FROM 住所録メイン"), QStringLiteral("BirthRekiFlg"))
                  .toInt(),
              1);

    closeAll();
    open();
    page(true);
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_1"))->text(), QStringLiteral("やまだたろう"));
    EXPECT_EQ(cbo(QStringLiteral("cboReki_0"))->currentText(), QStringLiteral("平成"));
    EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QStringLiteral("15"));
    EXPECT_TRUE(box(QStringLiteral("txtTuki_0"))->text().isEmpty());
    EXPECT_EQ(box(QStringLiteral("AddTxt_6"))->text(), QStringLiteral("山田商事"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("060-0042"));
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("AddTxt_3"))->toPlainText(),
              QStringLiteral("札幌市中央区大通西"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_11"))->text(), QStringLiteral("taro@example.jp"));
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("100-0001"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_11"))->text(), QStringLiteral("yamada@example.com"));
    EXPECT_EQ(cardState().ChgFlg, 0);  // switching pages marks nothing
    EXPECT_EQ(cardState().StoredFlg, 1);
}

// A card typed in the window is stored with the values of a cleared card in the columns the
// window does not show: the number labels, the honorifics, the e-mail labels and flags.
TEST_F(CardWindowTest, ANewCardKeepsTheClearedValuesOfTheColumnsItDoesNotShow)
{
    open();
    addCard(QStringLiteral("山田"), QStringLiteral("やまだ"));
    ASSERT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    const struct
    {
        const char* table;
        const char* condition;
    } rows[] = {
        {"住所録メイン", "KeitaiPrintFlg='0' AND SasidasiKotei='-1'"},
        {"住所録自宅",
         "KeitaiNm1='自宅' AND KeitaiNm2='自宅ﾎﾟｹﾍﾞﾙ' AND Keisyou='(既定値)' AND "
         "RenmeiKeisyou1='(既定値)' AND RenmeiKeisyou5='(既定値)'"},
        {"住所録勤務先", "KeitaiNm1='会社' AND KeitaiNm2='会社ﾎﾟｹﾍﾞﾙ' AND Keisyou='(既定値)'"},
        {"住所録ウェブアドレス", "EmailNm1='自宅' AND EmailNm2='会社' AND EmailPrintFlg=0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(
            scalar(bookPath(), QStringLiteral("SELECT COUNT(*) AS n"),
                   QStringLiteral("FROM ") + QString::fromUtf8(r.table) +
                       QStringLiteral(" WHERE RecSeqCd=1 AND ") + QString::fromUtf8(r.condition),
                   QStringLiteral("n"))
                .toInt(),
            1)
            << r.table;
}

// The era selector converts what is typed, as the user switches it.
TEST_F(CardWindowTest, EraSwitchesConvertTheDate)
{
    open();
    struct Case
    {
        const char* fromEra;
        const char* year;
        const char* month;
        const char* day;
        const char* toEra;
        const char* wantEra;
        const char* wantYear;
        const char* wantMonth;
        const char* wantDay;
    };
    const Case cases[] = {
        {"西暦", "1989", "1", "7", "平成", "平成", "", "1", "7"},
        {"西暦", "1989", "1", "8", "平成", "平成", "1", "1", "8"},
        {"西暦", "2019", "5", "1", "令和", "令和", "1", "5", "1"},
        {"西暦", "2118", "", "", "令和", "西暦", "2118", "", ""},
        {"平成", "1", "", "", "昭和", "昭和", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toEra);
        tool(0);
        choose(QStringLiteral("cboReki_0"), QString::fromUtf8(c.fromEra));
        typeInto(QStringLiteral("txtNen_0"), QString::fromUtf8(c.year));
        typeInto(QStringLiteral("txtTuki_0"), QString::fromUtf8(c.month));
        typeInto(QStringLiteral("txtHi_0"), QString::fromUtf8(c.day));
        choose(QStringLiteral("cboReki_0"), QString::fromUtf8(c.toEra));
        EXPECT_EQ(cbo(QStringLiteral("cboReki_0"))->currentText(), QString::fromUtf8(c.wantEra));
        EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QString::fromUtf8(c.wantYear));
        EXPECT_EQ(box(QStringLiteral("txtTuki_0"))->text(), QString::fromUtf8(c.wantMonth));
        EXPECT_EQ(box(QStringLiteral("txtHi_0"))->text(), QString::fromUtf8(c.wantDay));
    }
    // 平成16/2/30: the day typed before the month stands; to 西暦 the calendar rolls it on.
    tool(0);
    choose(QStringLiteral("cboReki_0"), QStringLiteral("平成"));
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("16"));
    typeInto(QStringLiteral("txtHi_0"), QStringLiteral("30"));
    typeInto(QStringLiteral("txtTuki_0"), QStringLiteral("2"));
    choose(QStringLiteral("cboReki_0"), QStringLiteral("西暦"));
    EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QStringLiteral("2004"));
    EXPECT_EQ(box(QStringLiteral("txtTuki_0"))->text(), QStringLiteral("3"));
    EXPECT_EQ(box(QStringLiteral("txtHi_0"))->text(), QStringLiteral("1"));
}

// What the date boxes refuse while the user types: a month or a day out of range without a
// message. A year beyond its era stays whole (its first digit would be another year) and storing
// refuses it naming the date.
TEST_F(CardWindowTest, DateBoxesRefuseWhatCannotBeMeant)
{
    open();
    choose(QStringLiteral("cboReki_0"), QStringLiteral("昭和"));
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("65"));
    EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QStringLiteral("65"));
    EXPECT_EQ(w()->focusWidget(), box(QStringLiteral("txtTuki_0")));  // full year: on to the month
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田"));
    tool(1);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("誕生日は正しい日付を入力してください。")});
    EXPECT_TRUE(listCodes().isEmpty());
    EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QStringLiteral("65"));
    EXPECT_EQ(w()->focusWidget(), box(QStringLiteral("txtNen_0")));
    prompts.clear();
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("64"));
    EXPECT_EQ(box(QStringLiteral("txtNen_0"))->text(), QStringLiteral("64"));
    EXPECT_EQ(w()->focusWidget(), box(QStringLiteral("txtTuki_0")));  // full year: on to the month

    choose(QStringLiteral("cboReki_0"), QStringLiteral("西暦"));
    const std::tuple<const char*, const char*, const char*, const char*> days[] = {
        {"2001", "2", "29", "2"},
        {"2000", "2", "29", "29"},
        {"", "2", "30", "3"},
        {"", "", "32", "3"},
        {"2001", "4", "31", "3"}};
    for (const auto& [year, month, day, want] : days) {
        SCOPED_TRACE(day);
        box(QStringLiteral("txtNen_0"))->clear();
        box(QStringLiteral("txtTuki_0"))->clear();
        typeInto(QStringLiteral("txtNen_0"), QString::fromUtf8(year));
        typeInto(QStringLiteral("txtTuki_0"), QString::fromUtf8(month));
        typeInto(QStringLiteral("txtHi_0"), QString::fromUtf8(day));
        EXPECT_EQ(box(QStringLiteral("txtHi_0"))->text(), QString::fromUtf8(want));
    }
    typeInto(QStringLiteral("txtTuki_0"), QStringLiteral("13"));
    EXPECT_EQ(box(QStringLiteral("txtTuki_0"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(prompts.isEmpty());
    // What is no number is told naming the box and kept for correcting, never "5" made of it.
    typeInto(QStringLiteral("txtTuki_0"), QStringLiteral("a-5"));
    QApplication::processEvents();
    EXPECT_EQ(box(QStringLiteral("txtTuki_0"))->text(), QStringLiteral("a-5"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("月は数値で入力してください。")});
}

// A box or list left by the user shows the beginning of its text again.
TEST_F(CardWindowTest, LeavingABoxShowsTheBeginningOfItsText)
{
    open();
    w()->activateWindow();
    QApplication::setActiveWindow(w());
    for (const char* name : {"AddTxt_6", "cboPostNm", "cboBunruiNm_2"}) {
        SCOPED_TRACE(name);
        typeInto(QString::fromUtf8(name), QStringLiteral("abcdefghijklmnop"));
        QLineEdit* edit = w()->findChild<QLineEdit*>(QString::fromUtf8(name));
        if (!edit) edit = cbo(QString::fromUtf8(name))->lineEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->cursorPosition(), 16);
        box(QStringLiteral("AddTxt_1"))->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(edit->cursorPosition(), 0);
    }
}

// A date box left by the user shows its figure without leading zeros; a text that is no number
// stays as it was put, told once naming the box, and storing refuses it naming the box again:
// leaving the box never empties it without a word.
TEST_F(CardWindowTest, LeavingADateBoxKeepsWhatIsNoNumber)
{
    using platform::testing::InputWay;
    open();
    w()->activateWindow();
    QApplication::setActiveWindow(w());
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    struct Case
    {
        const char* box;
        InputWay way;
        const char* text;
        const char* shown;  // once left
        const char* told;   // told at once; nullptr: nothing
    };
    const Case cases[] = {
        {"txtHi_0", InputWay::Commit, "０５", "5", nullptr},
        {"txtTuki_0", InputWay::Paste, "07", "7", nullptr},
        {"txtNen_0", InputWay::Commit, "１９８０", "1980", nullptr},
        {"txtHi_0", InputWay::Commit, "1e3", "1e3", "日は数値で入力してください。"},
        {"txtTuki_0", InputWay::Paste, "1 2", "1 2", "月は数値で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(c.way) + " " +
                     c.text);
        QLineEdit* edit = box(QString::fromLatin1(c.box));
        prompts.clear();
        platform::testing::putInto(edit, c.way, QString::fromUtf8(c.text));
        ASSERT_TRUE(edit->hasFocus());
        box(QStringLiteral("AddTxt_1"))->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(prompts, c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{});
    }
    prompts.clear();
    tool(1);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("月は数値で入力してください。")});
    EXPECT_TRUE(listCodes().isEmpty());
    EXPECT_EQ(box(QStringLiteral("txtTuki_0"))->text(), QStringLiteral("1 2"));
    EXPECT_EQ(box(QStringLiteral("txtHi_0"))->text(), QStringLiteral("1e3"));
}

// A figure below zero in a date box of the address or the gift card is told at once naming the
// box, kept for correcting, and storing refuses it naming the box: a year below zero is never
// stored as no year.
TEST_F(CardWindowTest, AMinusInADateBoxIsRefusedNamingTheBox)
{
    using platform::testing::InputWay;
    struct Case
    {
        const char* command;
        const char* box;
        InputWay way;
        const char* text;
        const char* kept;
        const char* message;
    };
    const Case cases[] = {
        {"", "txtNen_0", InputWay::Commit, "－１９８０", "-1980",
         "年は0以上の数値で入力してください。"},
        {"", "txtNen_0", InputWay::Keys, "-5", "-5", "年は0以上の数値で入力してください。"},
        {"", "txtTuki_0", InputWay::Paste, "-5", "-5", "月は0以上の数値で入力してください。"},
        {"", "txtHi_0", InputWay::Keys, "-3", "-3", "日は0以上の数値で入力してください。"},
        {"2", "txtNen_1", InputWay::Paste, "-2004", "-2004", "年は0以上の数値で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(c.way) + " " +
                     c.text);
        open(QString::fromUtf8(c.command));
        if (QLatin1String(c.command).isEmpty())
            typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
        else
            typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
        QLineEdit* edit = box(QString::fromLatin1(c.box));
        prompts.clear();
        platform::testing::putInto(edit, c.way, QString::fromUtf8(c.text));
        EXPECT_EQ(prompts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        prompts.clear();
        tool(1);
        EXPECT_EQ(prompts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(listCodes().isEmpty());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        closeAll();
    }
}

// Backspace in the name never adds to the reading; an empty name empties it; the reading is
// cut at 20 bytes on a character boundary.
TEST_F(CardWindowTest, TheReadingFollowsTheInputMethod)
{
    open();
    compose(QStringLiteral("AddTxt_0"), QStringLiteral("やまだ"), QStringLiteral("山田"));
    QTest::keyClick(box(QStringLiteral("AddTxt_0")), Qt::Key_Backspace);
    EXPECT_EQ(box(QStringLiteral("AddTxt_1"))->text(), QStringLiteral("やまだ"));
    box(QStringLiteral("AddTxt_0"))->selectAll();
    QTest::keyClick(box(QStringLiteral("AddTxt_0")), Qt::Key_Backspace);
    EXPECT_TRUE(box(QStringLiteral("AddTxt_1"))->text().isEmpty());
    compose(QStringLiteral("AddTxt_0"), QStringLiteral("じゅげむじゅげむごこうのすりきれ"),
            QStringLiteral("寿限無"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_1"))->text(), QStringLiteral("じゅげむじゅげむごこ"));
}

// The list follows the kana tab of the saved card: 上書保存 and 追加保存 keep "全", 新規 after
// Yes switches to the card's tab, and a tab that does not hold the card switches to it.
TEST_F(CardWindowTest, TheListFollowsTheKanaTabOfASavedCard)
{
    open();
    otukiai().ListTab = 1;  // the list shows あ
    addCard(QStringLiteral("加藤"), QStringLiteral("かとう"));
    EXPECT_EQ(otukiai().ListTab, 2);
    EXPECT_EQ(listCodes(), QList<int32_t>({1}));

    otukiai().ListTab = 0;  // 全
    addCard(QStringLiteral("木村"), QStringLiteral("きむら"));
    EXPECT_EQ(otukiai().ListTab, 0);
    EXPECT_EQ(listCodes().size(), 2);
    page(true);
    typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("勤務先"));
    tool(2);
    EXPECT_EQ(otukiai().ListTab, 0);

    typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("別の勤務先"));
    answers << int16_t(ms::vbYes);
    tool(0);
    EXPECT_EQ(prompts.last(), QStringLiteral("変更を上書きしますか？"));
    EXPECT_EQ(otukiai().ListTab, 2);
    EXPECT_EQ(cardState().ListRow, -1);
}

// Paging wraps at both ends: next on the last card shows the first, previous on the first the
// last.
TEST_F(CardWindowTest, PagingWrapsAtBothEnds)
{
    open();
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    addCard(QStringLiteral("上田"), QStringLiteral("うえだ"));
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        page(true);
        seen << box(QStringLiteral("AddTxt_0"))->text();
    }
    EXPECT_EQ(seen, QStringList({QStringLiteral("安藤"), QStringLiteral("井上"),
                                 QStringLiteral("上田"), QStringLiteral("安藤")}));
    page(false);
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("上田"));
    menu(QStringLiteral("次データ表示"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("安藤"));
    EXPECT_EQ(cardState().ListRow, 0);
}

// The tool icons as the pointer passes: a raised frame over an icon, a sunken one while the
// button is held; over the page button the half under the pointer lights, stays lit when the
// pointer leaves the strip, and the button shows its own picture again on the next icon.
TEST_F(CardWindowTest, ToolIconsAreFramedUnderThePointerAndThePageButtonLightsAHalf)
{
    open();
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    auto* page = find<common::ui::BevelToolButton>(QStringLiteral("imgToolIcon_5"));
    auto* print = find<common::ui::BevelToolButton>(QStringLiteral("imgToolIcon_4"));
    auto shows = [page](int icon) {
        return page->icon().pixmap(32, 32).toImage() ==
               OtukiaiIcons::toolIcon(icon).pixmap(32, 32).toImage();
    };
    // The pointer moves over the card window itself, whatever window lies beside it.
    QWindow* handle = w()->windowHandle();
    ASSERT_NE(handle, nullptr);
    auto at = [this](QWidget* b, int x) { return b->mapTo(w(), QPoint(x, b->height() / 2)); };
    using Frame = common::ui::BevelToolButton::Frame;
    EXPECT_TRUE(shows(5));
    QTest::mouseMove(handle, at(print, print->width() / 2));
    EXPECT_EQ(print->frame(), Frame::Raised);
    QTest::mouseMove(handle, at(page, page->width() / 4));
    EXPECT_EQ(print->frame(), Frame::None);
    EXPECT_EQ(page->frame(), Frame::Raised);
    EXPECT_TRUE(shows(11));
    QTest::mouseMove(handle, at(page, page->width() * 3 / 4));
    EXPECT_TRUE(shows(12));
    QTest::mousePress(handle, Qt::LeftButton, {}, at(page, page->width() * 3 / 4));
    EXPECT_EQ(page->frame(), Frame::Sunken);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(page, page->width() * 3 / 4));
    QApplication::processEvents();
    EXPECT_EQ(page->frame(), Frame::Raised);
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("安藤"));
    w()->grab().save(platform::testing::artifactFolder() + "socialbook-page-half.png");
    // Off the strip the half stays lit; the next icon brings the page picture back.
    QLineEdit* name = box(QStringLiteral("AddTxt_0"));
    QTest::mouseMove(handle, name->mapTo(w(), QPoint(5, 5)));
    EXPECT_EQ(page->frame(), Frame::None);
    EXPECT_TRUE(shows(12));
    QTest::mouseMove(handle, at(print, print->width() / 2));
    EXPECT_TRUE(shows(5));
}

// A save that fails in the engine says so and leaves the card, its change state and the list
// as they were.
TEST_F(CardWindowTest, AFailedSaveKeepsTheCardAndTheList)
{
    open();
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    ASSERT_EQ(listCodes().size(), 1);
    exec(bookPath(), QStringLiteral("DROP TABLE 住所録ウェブアドレス"));
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("井上"));
    typeInto(QStringLiteral("AddTxt_1"), QStringLiteral("いのうえ"));
    const int16_t chg = cardState().ChgFlg;
    tool(1);
    EXPECT_EQ(prompts.last(),
              QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("井上"));
    EXPECT_EQ(cardState().ChgFlg, chg);
    EXPECT_EQ(cardState().StoredFlg, 0);
    EXPECT_EQ(listCodes().size(), 1);
    EXPECT_EQ(scalar(bookPath(), QStringLiteral("SELECT COUNT(*) AS n"),
                     QStringLiteral("FROM 住所録メイン"), QStringLiteral("n"))
                  .toInt(),
              1);

    // The overwrite of a stored card fails the same way.
    prompts.clear();
    answers << int16_t(ms::vbNo);
    page(true);
    typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("商事"));
    tool(2);
    EXPECT_EQ(prompts.last(),
              QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_6"))->text(), QStringLiteral("商事"));
    EXPECT_EQ(cardState().ChgFlg, 1);
    EXPECT_EQ(cardState().StoredFlg, 1);
}

// A name of half-width blanks is no name; a card without one is not saved.
TEST_F(CardWindowTest, ANameOfBlanksIsRefused)
{
    open();
    for (const QString& name : {QStringLiteral("   "), QString()}) {
        tool(0);
        answers << int16_t(ms::vbNo);
        typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("会社"));
        if (!name.isEmpty()) typeInto(QStringLiteral("AddTxt_0"), name);
        prompts.clear();
        tool(1);
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts.last(), QStringLiteral("名前 を入力してください。"));
        EXPECT_EQ(otukiai().SaveErrFlg, 1);
        EXPECT_TRUE(listCodes().isEmpty());
    }
    // The family command asks for the name too and opens nothing.
    prompts.clear();
    find<QToolButton>(QStringLiteral("imgSubToolIcon_1"))->click();
    EXPECT_EQ(prompts.value(0), QStringLiteral("名前 を入力してください。"));
}

// Deleting asks first (telling of the family), then shows the row below; deleting the last row
// shows the new last one; deleting the only card leaves an empty list and a cleared card.
TEST_F(CardWindowTest, DeletingMovesToTheNeighbouringCard)
{
    open();
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    page(false);  // the last card
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("井上"));
    answers << int16_t(ms::vbNo);
    tool(3);
    EXPECT_EQ(prompts.last(), QStringLiteral("削除します。よろしいですか？\r\n(削除すると "
                                             "家族の情報も失われます。)"));
    EXPECT_EQ(listCodes().size(), 2);
    answers << int16_t(ms::vbYes);
    tool(3);
    EXPECT_EQ(listCodes().size(), 1);
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("安藤"));
    EXPECT_EQ(cardState().ListRow, 0);
    answers << int16_t(ms::vbYes);
    tool(3);
    EXPECT_TRUE(listCodes().isEmpty());
    EXPECT_TRUE(box(QStringLiteral("AddTxt_0"))->text().isEmpty());
    EXPECT_EQ(cardState().RecSeqCd, 0);
    EXPECT_EQ(scalar(bookPath(), QStringLiteral("SELECT COUNT(*) AS n"),
                     QStringLiteral("FROM 住所録家族メイン"), QStringLiteral("n"))
                  .toInt(),
              0);
}

// The list asks before it switches the kind: Cancel keeps the kind and the changed card.
TEST_F(CardWindowTest, SwitchingKindsOverAChangedCardAsksFirst)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("安藤"));
    answers << int16_t(ms::vbCancel);
    EXPECT_EQ(w()->FncFrmUnLoad(0), 0);
    EXPECT_EQ(prompts.last(), QStringLiteral("作成中のカードを保存しますか？"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("安藤"));
    EXPECT_EQ(w()->PROSelelct(), 0);

    answers << int16_t(ms::vbYes);
    EXPECT_EQ(w()->FncFrmUnLoad(0), -1);
    w()->PROSelelct(2);
    EXPECT_EQ(w()->windowTitle(), QStringLiteral("rorov(おくり物 カード)"));
    EXPECT_TRUE(cbo(QStringLiteral("cboBunruiNmO"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("AddTxt_0"))->isVisible());
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("imgSubToolIcon_1"))->isVisible());
    w()->PROSelelct(0);
    EXPECT_EQ(listCodes().size(), 1);
}

// A gift: the category is required, the amounts take numbers only and come back; a zero amount
// shows an empty box.
TEST_F(CardWindowTest, AGiftIsSavedAndShownBack)
{
    open(QStringLiteral("2"));
    EXPECT_EQ(w()->windowTitle(), QStringLiteral("rorov(いただき物 カード)"));
    typeInto(QStringLiteral("OtuTxt_0"), QStringLiteral("お菓子"));
    tool(1);
    EXPECT_EQ(prompts.last(), QStringLiteral("分類 を入力してください。"));
    EXPECT_EQ(titles.last(), QStringLiteral("メッセージ"));
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
    typeInto(QStringLiteral("cboFromPersonNm"), QStringLiteral("山田太郎"));
    typeInto(QStringLiteral("OtuTxt_1"), QStringLiteral("3,0-00a"));
    // The minus inside the amount was told as it was typed, naming the box, and what was typed
    // stays for correcting (the comma before no group of three kept as typed): never 3000 made
    // of part of it.
    EXPECT_EQ(box(QStringLiteral("OtuTxt_1"))->text(), QStringLiteral("3,0-00a"));
    QApplication::processEvents();
    EXPECT_TRUE(prompts.contains(QStringLiteral("金額は数値で入力してください。")))
        << prompts.join("|").toStdString();
    choose(QStringLiteral("cboReki_1"), QStringLiteral("令和"));
    typeInto(QStringLiteral("txtNen_1"), QStringLiteral("6"));
    typeInto(QStringLiteral("txtTuki_1"), QStringLiteral("7"));
    typeInto(QStringLiteral("txtHi_1"), QStringLiteral("15"));
    prompts.clear();
    tool(1);
    // Storing refuses the amount not yet corrected, naming the box: no card is stored.
    EXPECT_EQ(prompts, QStringList{QStringLiteral("金額は数値で入力してください。")});
    EXPECT_TRUE(listCodes().isEmpty());
    platform::testing::putInto(box(QStringLiteral("OtuTxt_1")), platform::testing::InputWay::Keys,
                               QStringLiteral("3000"));
    prompts.clear();
    tool(1);
    EXPECT_TRUE(prompts.isEmpty());
    ASSERT_EQ(listCodes().size(), 1);
    page(true);
    EXPECT_EQ(cbo(QStringLiteral("cboBunruiNmO"))->currentText(), QStringLiteral("お中元"));
    EXPECT_EQ(cbo(QStringLiteral("cboFromPersonNm"))->currentText(), QStringLiteral("山田太郎"));
    EXPECT_EQ(box(QStringLiteral("OtuTxt_0"))->text(), QStringLiteral("お菓子"));
    EXPECT_EQ(box(QStringLiteral("OtuTxt_1"))->text(), QStringLiteral("3000"));
    EXPECT_TRUE(box(QStringLiteral("OtuTxt_3"))->text().isEmpty());
    EXPECT_EQ(cbo(QStringLiteral("cboReki_1"))->currentText(), QStringLiteral("令和"));
    EXPECT_EQ(box(QStringLiteral("txtNen_1"))->text(), QStringLiteral("6"));
    EXPECT_EQ(
        scalar(dataFolder() + QStringLiteral("Itadakim.mdb"), QStringLiteral("SELECT GiftDate"),
               QStringLiteral("FROM いただき物メイン"), QStringLiteral("GiftDate"))
            .toInt(),
        20240715);
}

// The gift amounts as a person puts them in, by key, by the input method and by a paste: each
// keeps the figure it was given, or refuses it at once naming the box, never keeping a part of
// it; the gift stores the figures shown.
TEST_F(CardWindowTest, TheGiftAmountsReadEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    open(QStringLiteral("2"));
    const std::vector<platform::testing::NumberBoxCase> cases = {
        {"OtuTxt_1", "金額", "３０００", "3000"},
        {"OtuTxt_1", "金額", "3,000", "3000"},
        {"OtuTxt_1", "金額", "３，０００", "3000"},
        {"OtuTxt_1", "金額", "٣٠٠٠", "3000"},
        {"OtuTxt_1", "金額", "３　０００", nullptr},
        {"OtuTxt_1", "金額", "1e3", nullptr},
        {"OtuTxt_1", "金額", "￥3000", nullptr},
        {"OtuTxt_1", "金額", "3.000", nullptr},
        {"OtuTxt_3", "お返しの金額", "１，５００", "1500"},
        {"OtuTxt_3", "お返しの金額", "1 500", nullptr},
    };
    platform::testing::expectNumberBoxes(w(), {InputWay::Keys, InputWay::Commit, InputWay::Paste},
                                         cases, prompts);
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
    typeInto(QStringLiteral("cboFromPersonNm"), QStringLiteral("山田太郎"));
    choose(QStringLiteral("cboReki_1"), QStringLiteral("令和"));
    typeInto(QStringLiteral("txtNen_1"), QStringLiteral("6"));
    typeInto(QStringLiteral("txtTuki_1"), QStringLiteral("7"));
    typeInto(QStringLiteral("txtHi_1"), QStringLiteral("15"));
    platform::testing::putInto(box(QStringLiteral("OtuTxt_1")), InputWay::Commit,
                               QStringLiteral("３０００"));
    platform::testing::putInto(box(QStringLiteral("OtuTxt_3")), InputWay::Paste,
                               QStringLiteral("1,500"));
    prompts.clear();
    tool(1);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    const QString file = dataFolder() + QStringLiteral("Itadakim.mdb");
    const QString from = QStringLiteral("FROM いただき物メイン");
    EXPECT_EQ(scalar(file, QStringLiteral("SELECT SPrice"), from, QStringLiteral("SPrice")).toInt(),
              3000);
    EXPECT_EQ(scalar(file, QStringLiteral("SELECT OPrice"), from, QStringLiteral("OPrice")).toInt(),
              1500);
}

// The gift amounts as the suite tries its number boxes: 追加保存 stores a gift of the figure read,
// or refuses the box naming it and stores no gift.
TEST_F(CardWindowTest, TheGiftAmountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open(QStringLiteral("2"));
    const QString file = dataFolder() + QStringLiteral("Itadakim.mdb");
    const QString from = QStringLiteral("FROM いただき物メイン");
    const auto stored = [&](const char* field) {
        const QString f = QString::fromLatin1(field);
        return scalar(file, QStringLiteral("SELECT SUM(%1) AS n").arg(f), from, QStringLiteral("n"))
            .toLongLong();
    };
    const auto count = [&] {
        return scalar(file, QStringLiteral("SELECT COUNT(*) AS n"), from, QStringLiteral("n"))
            .toLongLong();
    };
    platform::testing::forEachSuiteNumberBox("frmOtukiai", [&](const SuiteNumberBox& b) {
        const char* field = QLatin1String(b.box) == QLatin1String("OtuTxt_1") ? "SPrice" : "OPrice";
        qlonglong sum = 0, cards = 0;
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // A stored gift takes its category, which the card empties after each.
            typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
            sum = stored(field);
            cards = count();
            return w();
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            tool(1);
            if (count() == cards) return std::nullopt;
            return double(stored(field) - sum);
        };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

// With the list stepped aside, a gift saved by the question of 新規 still gets its row, and an
// overwritten one its new texts: the list shows them when it is called back.
TEST_F(CardWindowTest, AGiftSavedByTheNewCardQuestionReachesTheHiddenList)
{
    open(QStringLiteral("2"));
    cls->listWindow()->close();
    QApplication::processEvents();
    ASSERT_FALSE(cls->listWindow()->isVisible());
    ASSERT_TRUE(w()->isVisible());
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
    typeInto(QStringLiteral("OtuTxt_0"), QStringLiteral("お菓子"));
    prompts.clear();
    answers = {int16_t(common::basModalShow::vbYes)};
    tool(0);
    EXPECT_EQ(prompts.value(0), QStringLiteral("作成中のカードを保存しますか？"));
    ASSERT_EQ(listCodes(), QList<int32_t>({1}));
    auto* grid = common::cards::listWindow()->listGrid();
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("お菓子"));

    page(true);
    ASSERT_EQ(box(QStringLiteral("OtuTxt_0"))->text(), QStringLiteral("お菓子"));
    box(QStringLiteral("OtuTxt_0"))->clear();
    typeInto(QStringLiteral("OtuTxt_0"), QStringLiteral("ハム"));
    prompts.clear();
    answers = {int16_t(common::basModalShow::vbYes)};
    tool(0);
    EXPECT_EQ(prompts.value(0), QStringLiteral("変更を上書きしますか？"));
    EXPECT_EQ(listCodes(), QList<int32_t>({1}));
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("ハム"));
    menu(QStringLiteral("一覧表表示"));
    EXPECT_TRUE(cls->listWindow()->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("ハム"));
}

// A changed card that the list does not show (another kana tab) is overwritten when the family
// chooses a row: the card itself, not the card the list read last, gets the change; the list's
// caption row keeps its captions and the chosen card comes up.
TEST_F(CardWindowTest, ChoosingARowOverACardOutsideTheListOverwritesThatCardAlone)
{
    open();
    addCard(QStringLiteral("加藤"), QStringLiteral("かとう"));
    addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    QWidget* list = cls->listWindow();
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    list->findChild<QAbstractButton*>(QStringLiteral("picTab2"))->click();
    QApplication::processEvents();
    ASSERT_EQ(grid->Rows(), 2);
    grid->setRow(1);
    emit grid->Click();
    ASSERT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("加藤"));
    list->findChild<QAbstractButton*>(QStringLiteral("picTab1"))->click();
    QApplication::processEvents();
    ASSERT_EQ(cardState().ListRow, -1);
    const QString caption = grid->TextMatrix(0, 1);
    typeInto(QStringLiteral("AddTxt_6"), QStringLiteral("加藤商事"));
    prompts.clear();
    answers = {int16_t(ms::vbYes)};
    grid->setRow(1);
    emit grid->Click();
    // The card is not taken for another one of the same name.
    EXPECT_EQ(prompts, QStringList{QStringLiteral("変更を上書きしますか？")});
    EXPECT_EQ(grid->TextMatrix(0, 1), caption);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("相田"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("相田"));
    const auto count = [this](const char* where) {
        return scalar(bookPath(), QStringLiteral("SELECT COUNT(*) AS n"),
                      QStringLiteral("FROM 住所録メイン WHERE ") + QString::fromUtf8(where),
                      QStringLiteral("n"))
            .toInt();
    };
    EXPECT_EQ(count("PersonNm='加藤' AND OfficeNm='加藤商事' AND Yomi2='かとう'"), 1);
    EXPECT_EQ(count("PersonNm='相田' AND Yomi2='あいだ'"), 1);
    EXPECT_EQ(count("1=1"), 2);
}

// A stored gift shown while the list was read again (a search) is overwritten under its own
// number; the gift the list read last keeps its values.
TEST_F(CardWindowTest, AnOverwrittenGiftKeepsItsNumberAfterTheListWasReadAgain)
{
    open(QStringLiteral("2"));
    for (const char* sina : {"お菓子", "ハム"}) {
        typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
        typeInto(QStringLiteral("OtuTxt_0"), QString::fromUtf8(sina));
        tool(1);
    }
    ASSERT_EQ(listCodes(), QList<int32_t>({1, 2}));
    page(true);
    ASSERT_EQ(box(QStringLiteral("OtuTxt_0"))->text(), QStringLiteral("お菓子"));
    int16_t reread = 1;
    QString none;
    common::cards::listWindow()->ListNotify(reread, none);
    box(QStringLiteral("OtuTxt_0"))->clear();
    typeInto(QStringLiteral("OtuTxt_0"), QStringLiteral("羊羹"));
    prompts.clear();
    tool(2);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    const QString gifts = dataFolder() + QStringLiteral("Itadakim.mdb");
    const auto sinaOf = [&gifts](int code) {
        return scalar(gifts, QStringLiteral("SELECT SinaNm"),
                      QStringLiteral("FROM いただき物メイン WHERE RecSeqCd=%1").arg(code),
                      QStringLiteral("SinaNm"))
            .toString();
    };
    EXPECT_EQ(sinaOf(1), QStringLiteral("羊羹"));
    EXPECT_EQ(sinaOf(2), QStringLiteral("ハム"));
}

// The postal-code button: one hit fills the page's boxes without a dialog; no hit says so and
// opens the empty dialog; a code typed in full-width digits that equals the hit stays.
TEST_F(CardWindowTest, PostalCodesFillTheAddress)
{
    open();
    typeInto(QStringLiteral("AddTxt_2"), QStringLiteral("0600042"));
    find<QPushButton>(QStringLiteral("btnZip_0"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("AddTxt_3"))->toPlainText(),
              QStringLiteral("北海道札幌市中央区大通西"));
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("0600042"));
    EXPECT_EQ(cardState().ChgFlg, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmPostdict")) EXPECT_FALSE(top->isVisible());

    // The work page gets its own address; home keeps its own.
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    typeInto(QStringLiteral("AddTxt_2"), QStringLiteral("９９９９９９９"));
    find<QPushButton>(QStringLiteral("btnZip_0"))->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.value(0), QStringLiteral("検索結果が見つかりません"));
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmPostdict") && top->isVisible()) dialog = top;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(cls->listWindow()->isEnabled());  // the other windows wait for the dialog
    {
        // The card window under it, its owner, takes no click either: its page stays.
        auto* pages = find<QTabBar>(QStringLiteral("SSTab1"));
        QTest::mouseClick(w()->windowHandle(), Qt::LeftButton, {},
                          pages->mapTo(w(), pages->tabRect(0).center()));
        QApplication::processEvents();
        EXPECT_EQ(pages->currentIndex(), 1);
    }
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());  // a fixed border
    // It stands in the middle of the screen, not over the card window.
    const QPoint middle = dialog->screen()->geometry().center();
    EXPECT_LE(std::abs(dialog->frameGeometry().center().x() - middle.x()), 2);
    EXPECT_LE(std::abs(dialog->frameGeometry().center().y() - middle.y()), 2);
    auto* keyword = dialog->findChild<QLineEdit*>(QStringLiteral("txtKeyword"));
    keyword->setText(QStringLiteral("札幌市中央区大通"));
    dialog->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListResult"));
    ASSERT_GT(list->count(), 1);
    // Each caption of the one-row grid stands over its column of the lines.
    auto* captions =
        dialog->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("vsFlexGrid1"));
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(captions->TextMatrix(0, 1), QStringLiteral("　5桁郵便　"));
    const int lineStart = list->visualItemRect(list->item(0)).left();
    const int codeWidth =
        QFontMetrics(list->font()).horizontalAdvance(QString(13, QLatin1Char('0')));
    for (int col : {0, 1}) {
        const int captionX = captions->viewport()
                                 ->mapTo(dialog, QPoint(captions->columnViewportPosition(col), 0))
                                 .x();
        const int columnX =
            list->viewport()->mapTo(dialog, QPoint(lineStart + col * codeWidth, 0)).x();
        EXPECT_LE(std::abs(captionX - columnX), 6) << col;
    }
    prompts.clear();
    dialog->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    EXPECT_EQ(prompts.value(0), QStringLiteral("検索結果の一覧表から選択してください。"));
    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
    dialog->findChild<QRadioButton*>(QStringLiteral("optZip_1"))->setChecked(true);
    prompts.clear();
    answers = {int16_t(common::basModalShow::vbNo)};
    dialog->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(cls->listWindow()->isEnabled());
    // The typed code is not replaced without a word: the family is asked, and No keeps it.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(
        prompts[0].startsWith(QStringLiteral("入力されている郵便番号「９９９９９９９」を「")))
        << prompts[0].toStdString();
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("９９９９９９９"));
    EXPECT_TRUE(find<QPlainTextEdit>(QStringLiteral("AddTxt_3"))
                    ->toPlainText()
                    .contains(QStringLiteral("大通")));
    // An address search with one hit asks the same; Yes replaces the code, and with 5 digits
    // chosen the place's 7-digit code comes, as the post's table has no 5-digit codes.
    find<QPlainTextEdit>(QStringLiteral("AddTxt_3"))
        ->setPlainText(QStringLiteral("東京都千代田区千代田"));
    prompts.clear();
    answers = {int16_t(common::basModalShow::vbYes)};
    find<QPushButton>(QStringLiteral("btnZip_1"))->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("1000001"));

    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("0600042"));
}

// Without the dictionary the postal-code button tells the failure naming the file, then that
// the search cannot run, and opens the dialog empty.
TEST_F(CardWindowTest, AMissingDictionaryIsNamed)
{
    const QByteArray kept = qgetenv("SUITE_POSTAL_DICT");
    const QString missing = dataFolder() + QStringLiteral("none/postdict.dat");
    qputenv("SUITE_POSTAL_DICT", QFile::encodeName(missing));
    open();
    typeInto(QStringLiteral("AddTxt_2"), QStringLiteral("0600042"));
    find<QPushButton>(QStringLiteral("btnZip_0"))->click();
    QApplication::processEvents();
    qputenv("SUITE_POSTAL_DICT", kept);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0],
              QStringLiteral("ファイルが見つかりません: ") + missing +
                  QStringLiteral("\r\n\r\n郵便番号検索に必要なファイルが見つかりません。"));
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmPostdict") && top->isVisible()) dialog = top;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("ListResult"))->count(), 0);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
              QStringLiteral("0件"));
    dialog->findChild<QPushButton*>(QStringLiteral("btn_1"))->click();
    QApplication::processEvents();
    EXPECT_EQ(box(QStringLiteral("AddTxt_2"))->text(), QStringLiteral("0600042"));
}

// The card's boxes with their byte limits: one input-method commit longer than the box keeps
// the whole characters that fit; nothing typed leaves a box empty.
TEST_F(CardWindowTest, EveryLimitedBoxKeepsWhatFitsOfALongCommit)
{
    open();
    const struct
    {
        const char* box;
        int bytes;
    } cases[] = {{"AddTxt_0", 40},   {"AddTxt_1", 60}, {"AddTxt_4", 34}, {"AddTxt_6", 60},
                 {"AddTxt_11", 120}, {"OtuTxt_0", 40}, {"OtuTxt_2", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* edit = box(QString::fromLatin1(c.box));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
        // One character more than the box holds, as one commit of the input method.
        const QString typed(c.bytes / 2 + 1, QChar(u'家'));
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(edit, &commit);
        EXPECT_EQ(edit->text(), typed.left(c.bytes / 2));
    }
}

// A gift's giver picked from the address book: "<<住所録の名前>>" lists the book's people, a
// click lists the person with the family, and the name goes into the box.
TEST_F(CardWindowTest, AGiverComesFromTheAddressBook)
{
    open();
    addCard(QStringLiteral("山田太郎"), QStringLiteral("やまだたろう"));
    addCard(QStringLiteral("加藤一郎"), QStringLiteral("かとういちろう"));
    switchKind(1);
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お歳暮"));
    choose(QStringLiteral("cboFromPersonNm"), QStringLiteral("<<住所録の名前>>"));
    QWidget* picker = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmSyurui") && top->isVisible()) picker = top;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("いただき物：誰から<<住所録の名前>>"));
    auto* people = picker->findChild<QListWidget*>(QStringLiteral("List"));
    ASSERT_EQ(people->count(), 2);
    EXPECT_EQ(people->item(0)->text(), QStringLiteral("加藤一郎"));  // by reading
    emit people->itemClicked(people->item(1));
    auto* family = picker->findChild<QListWidget*>(QStringLiteral("List2"));
    ASSERT_EQ(family->count(), 1);  // the person once, though a member of the own family
    EXPECT_EQ(cbo(QStringLiteral("cboFromPersonNm"))->currentText(), QStringLiteral("山田太郎"));
    picker->close();
    QApplication::processEvents();
    EXPECT_EQ(cbo(QStringLiteral("cboFromPersonNm"))->currentText(), QStringLiteral("山田太郎"));
    tool(1);
    EXPECT_EQ(
        scalar(dataFolder() + QStringLiteral("Itadakim.mdb"), QStringLiteral("SELECT FromPersonNm"),
               QStringLiteral("FROM いただき物メイン"), QStringLiteral("FromPersonNm"))
            .toString(),
        QStringLiteral("山田太郎"));
}

// Three gifts from one giver who has a card give one row and "1件"; the address shows on one
// line; 住所録へ hands the card to the list after its question.
TEST_F(CardWindowTest, GiftPartnersAreFoundOnce)
{
    open();
    typeInto(QStringLiteral("AddTxt_3"), QStringLiteral("札幌市"));
    QTest::keyClick(find<QPlainTextEdit>(QStringLiteral("AddTxt_3")), Qt::Key_Return);
    type(find<QPlainTextEdit>(QStringLiteral("AddTxt_3")), QStringLiteral("中央区"));
    addCard(QStringLiteral("O'Neil"), QStringLiteral("おにーる"));
    switchKind(1);
    for (const QString& item :
         {QStringLiteral("茶"), QStringLiteral("菓子"), QStringLiteral("酒")}) {
        typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お礼"));
        typeInto(QStringLiteral("cboFromPersonNm"), QStringLiteral("O'Neil"));
        typeInto(QStringLiteral("OtuTxt_0"), item);
        tool(1);
    }
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お礼"));
    typeInto(QStringLiteral("cboFromPersonNm"), QStringLiteral("知らない人"));
    tool(1);
    ASSERT_EQ(listCodes().size(), 4);

    // The choice of rows to search keeps a fixed border too.
    {
        std::unique_ptr<QWidget> choice(
            common::WindowRegistry::Create(QStringLiteral("frmOtuAddSel"), cls->listWindow()));
        ASSERT_NE(choice, nullptr);
        choice->show();
        EXPECT_EQ(choice->minimumSize(), choice->maximumSize());
    }
    QWidget* w2 = common::WindowRegistry::Create(QStringLiteral("frmOtuAdd"), cls->listWindow());
    auto* search = qobject_cast<frmOtuAdd*>(w2);
    ASSERT_NE(search, nullptr);
    search->ProActMainTabIdx(1);
    search->show();
    EXPECT_EQ(search->windowTitle(), QStringLiteral("いただき物「誰から」の住所録"));
    EXPECT_EQ(search->minimumSize(), search->maximumSize());  // a fixed border
    QList<int32_t> handed;
    QObject::connect(search, &frmOtuAdd::OtuToAdd,
                     [&handed](const QList<int32_t>& codes, int32_t) { handed = codes; });
    search->NotifyOtuAddSearch(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 3);
    auto* grid = search->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("Grid"));
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("O'Neil"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("札幌市中央区"));
    EXPECT_EQ(search->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
              QStringLiteral("1件"));
    answers << int16_t(ms::vbYes);
    search->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    EXPECT_EQ(prompts.last(),
              QStringLiteral("住所録に切り替えて、検索結果を表示します。よろしいですか。"));
    EXPECT_EQ(handed, QList<int32_t>({1}));
    delete w2;
}

// The picture button: a new picture marks the picture digit; the same one again changes nothing;
// クリア empties the path and marks it.
TEST_F(CardWindowTest, ThePictureDialogMarksAChangedPicture)
{
    open();
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    page(true);
    const QString picture = dataFolder() + QStringLiteral("face.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG"));
    common::cards::cardForms().ChooseFile = [picture](QWidget*, bool, const QString&, QString&) {
        return picture;
    };
    auto runDialog = [this](const QString& button) {
        find<QPushButton>(QStringLiteral("btnGazou_1"))->click();
        QWidget* photo = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmPhoto"));
        ASSERT_NE(photo, nullptr);
        photo->findChild<QPushButton*>(button)->click();
        photo->findChild<QPushButton*>(QStringLiteral("cmdEdit_4"))->click();
        QApplication::processEvents();
    };
    runDialog(QStringLiteral("cmdEdit_10"));
    EXPECT_EQ(cardState().PhotoNm, picture);
    EXPECT_EQ(cardState().ChgFlg, 100);
    cardState().ChgFlg = 0;
    runDialog(QStringLiteral("cmdEdit_10"));
    EXPECT_EQ(cardState().ChgFlg, 0);
    runDialog(QStringLiteral("cmdEdit_2"));
    EXPECT_TRUE(cardState().PhotoNm.isEmpty());
    EXPECT_EQ(cardState().ChgFlg, 100);
}

// The notices command opens the notices window over the card window, on this month.
TEST_F(CardWindowTest, TheNoticesWindowOpens)
{
    open();
    tool(10);
    QWidget* topics = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmAddTopics") && top->isVisible()) topics = top;
    ASSERT_NE(topics, nullptr);
    EXPECT_EQ(topics->window(), topics);  // a window of its own, not a part of the card
    const QDate start = QDate(1899, 12, 30).addDays(topics->property("SyokiDate").toLongLong());
    EXPECT_EQ(start.year(), QDate::currentDate().year());
    EXPECT_EQ(start.month(), QDate::currentDate().month());
    topics->close();
}

// A new card shows the greyed 上書保存 and 削除 icons; printing without a card says how.
TEST_F(CardWindowTest, NewCardsGreyTheIconsAndPrintAsksForACard)
{
    open();
    EXPECT_TRUE(find<QToolButton>(QStringLiteral("imgToolIconF_2"))->isVisibleTo(w()));
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("imgToolIcon_2"))->isVisibleTo(w()));
    tool(4);
    EXPECT_EQ(prompts.last(), QStringLiteral("一覧表から、印刷するデータを１件選択してください。"));
    addCard(QStringLiteral("安藤"), QStringLiteral("あんどう"));
    page(true);
    EXPECT_TRUE(find<QToolButton>(QStringLiteral("imgToolIcon_2"))->isVisibleTo(w()));
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("imgToolIconF_2"))->isVisibleTo(w()));
}

// A date put into a card's year, month and day boxes at once, with what the card stores (the
// suite's card dates).
using CardDate = platform::testing::SuiteCardDate;

// The birthday of an address card and the date of a gift, pasted or committed: a date that
// cannot be is refused on storing naming the date by its caption, kept for correcting, and no
// card is stored; a date that can be is stored as before. An era year beyond its era (昭和 70)
// is never cut to its first digit, typed too, and is refused the same way.
TEST_F(CardWindowTest, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    using platform::testing::InputWay;
    std::vector<std::pair<InputWay, CardDate>> runs;
    for (const InputWay way : {InputWay::Commit, InputWay::Paste})
        for (const CardDate& c : platform::testing::suiteCardDates()) runs.emplace_back(way, c);
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste})
        for (const CardDate& c : platform::testing::suiteEraYears()) runs.emplace_back(way, c);
    struct Card
    {
        const char* command;
        int index;
        const char* caption;
        const char* file;
        const char* from;
        const char* column;
    };
    const Card cards[] = {
        {"", 0, "誕生日", "Address1/Address.mdb", "住所録メイン", "BirthDate"},
        {"2", 1, "日付", "Itadakim.mdb", "いただき物メイン", "GiftDate"},
    };
    for (const Card& card : cards) {
        open(QString::fromUtf8(card.command));
        const QString n = QString::number(card.index);
        QLineEdit* year = box(QStringLiteral("txtNen_") + n);
        QLineEdit* month = box(QStringLiteral("txtTuki_") + n);
        QLineEdit* day = box(QStringLiteral("txtHi_") + n);
        int count = 0;
        for (const auto& [way, c] : runs) {
            SCOPED_TRACE(std::string(card.caption) + " " + platform::testing::inputWayName(way) +
                         " " + c.era + c.year + "/" + c.month + "/" + c.day);
            if (card.index == 0)
                typeInto(QStringLiteral("AddTxt_0"),
                         QStringLiteral("山田") + QString::number(count));
            else
                typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お中元"));
            for (QLineEdit* part : {year, month, day}) part->clear();
            choose(QStringLiteral("cboReki_") + n, QString::fromUtf8(c.era));
            platform::testing::putInto(year, way, QString::fromUtf8(c.year));
            platform::testing::putInto(month, way, QString::fromUtf8(c.month));
            platform::testing::putInto(day, way, QString::fromUtf8(c.day));
            // As put in: never cut to its first digit, another date.
            const QString yearAsPut = platform::testing::keptAsPut(
                QString::fromUtf8(c.year), platform::text::NumberKind::Whole);
            EXPECT_EQ(year->text(), yearAsPut);
            EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
            EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
            prompts.clear();
            tool(1);
            if (c.stored == 0) {
                EXPECT_EQ(prompts, QStringList{QString::fromUtf8(card.caption) +
                                               QStringLiteral("は正しい日付を入力してください。")});
                EXPECT_EQ(listCodes().size(), count);
                EXPECT_EQ(year->text(), yearAsPut);
                EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
                EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
                continue;
            }
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(listCodes().size(), ++count);
            EXPECT_EQ(scalar(dataFolder() + QString::fromUtf8(card.file),
                             QStringLiteral("SELECT MAX(") + QString::fromUtf8(card.column) +
                                 QStringLiteral(") AS D"),
                             QStringLiteral("FROM ") + QString::fromUtf8(card.from) +
                                 QStringLiteral(" WHERE RecSeqCd = (SELECT MAX(RecSeqCd) FROM ") +
                                 QString::fromUtf8(card.from) + QStringLiteral(")"),
                             QStringLiteral("D"))
                          .toInt(),
                      c.stored);
        }
        closeAll();
    }
}

}  // namespace
}  // namespace socialbook::test
