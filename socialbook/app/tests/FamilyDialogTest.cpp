#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteCardDates.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/app/tests/CardWindowFixture.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;
using common::cards::cardState;

class FamilyDialogTest : public CardWindowTest
{
protected:
    // Opens the family dialog from the card window's family icon.
    QDialog* openFamily()
    {
        find<QToolButton>(QStringLiteral("imgSubToolIcon_1"))->click();
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmAddFamily") && top->isVisible())
                return qobject_cast<QDialog*>(top);
        return nullptr;
    }
    template <class T>
    T* in(QWidget* dialog, const QString& name)
    {
        T* c = dialog->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void typeIn(QWidget* dialog, const QString& name, const QString& text)
    {
        if (auto* e = dialog->findChild<QLineEdit*>(name)) {
            e->selectAll();
            type(e, text);
        } else if (auto* c = dialog->findChild<QComboBox*>(name)) {
            c->lineEdit()->selectAll();
            type(c->lineEdit(), text);
        } else {
            ADD_FAILURE() << name.toStdString();
        }
    }
    int count(const QString& table, const QString& where = QString()) const
    {
        return scalar(bookPath(), QStringLiteral("SELECT COUNT(*) AS n"),
                      QStringLiteral("FROM ") + table +
                          (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                      QStringLiteral("n"))
            .toInt();
    }
};

// A card not stored yet: the dialog offers the card's own person with the birthday; the first
// member added stores the card with it, and the list shows the card.
TEST_F(FamilyDialogTest, TheFirstMemberStoresTheCardWithIt)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    typeInto(QStringLiteral("AddTxt_1"), QStringLiteral("やまだたろう"));
    choose(QStringLiteral("cboReki_0"), QStringLiteral("平成"));
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(in<QLineEdit>(d, QStringLiteral("txtPersonNm"))->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboZokugara"))->currentText(),
              QStringLiteral("本人"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboGyouji_0"))->currentText(),
              QStringLiteral("誕生日"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboReki_0"))->currentText(), QStringLiteral("平成"));
    EXPECT_EQ(in<QLineEdit>(d, QStringLiteral("txtNen_0"))->text(), QStringLiteral("15"));
    EXPECT_EQ(ms::FncGetModalFlg(), 1);
    EXPECT_FALSE(cls->listWindow()->isEnabled());

    // Two rows of one name are refused.
    typeIn(d, QStringLiteral("cboGyouji_1"), QStringLiteral("誕生日"));
    in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
    EXPECT_EQ(prompts.last(), QStringLiteral("誕生日 が２つあります。"));
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 0);

    in<QComboBox>(d, QStringLiteral("cboGyouji_1"))->setEditText(QString());
    in<QCheckBox>(d, QStringLiteral("chk_0"))->click();
    in<QCheckBox>(d, QStringLiteral("chk_1"))->click();
    prompts.clear();
    in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("住所録メイン")), 1);
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 1);
    EXPECT_EQ(
        count(QStringLiteral("住所録家族行事"), QStringLiteral("GyoujiCd=1 AND HyoujiFlg='1'")), 1);
    EXPECT_EQ(
        count(QStringLiteral("住所録家族行事"), QStringLiteral("GyoujiCd=4 AND HyoujiFlg='2'")), 1);
    EXPECT_EQ(
        scalar(bookPath(), QStringLiteral("SELECT GyoujiNen"),
               QStringLiteral("FROM 住所録家族行事 WHERE GyoujiCd=1"), QStringLiteral("GyoujiNen"))
            .toInt(),
        2003);
    EXPECT_EQ(cardState().StoredFlg, 1);
    EXPECT_EQ(listCodes(), QList<int32_t>({1}));
    EXPECT_EQ(in<QListWidget>(d, QStringLiteral("LIST"))->count(), 1);

    // A second member; 削除 asks nothing and removes it at once.
    typeIn(d, QStringLiteral("txtPersonNm"), QStringLiteral("山田花子"));
    typeIn(d, QStringLiteral("cboZokugara"), QStringLiteral("妻"));
    in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
    auto* list = in<QListWidget>(d, QStringLiteral("LIST"));
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    emit list->itemClicked(list->item(1));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboZokugara"))->currentText(), QStringLiteral("妻"));
    prompts.clear();
    in<QPushButton>(d, QStringLiteral("cmdDel"))->click();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 1);
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン"), QStringLiteral("PersonNm='山田花子'")), 0);
    EXPECT_FALSE(in<QPushButton>(d, QStringLiteral("cmdDel"))->isEnabled());
    EXPECT_TRUE(in<QPushButton>(d, QStringLiteral("cmdAdd"))->isEnabled());

    // The first member shows back with both birthday boxes and its era date.
    emit list->itemClicked(list->item(0));
    EXPECT_TRUE(in<QCheckBox>(d, QStringLiteral("chk_0"))->isChecked());
    EXPECT_TRUE(in<QCheckBox>(d, QStringLiteral("chk_1"))->isChecked());
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboReki_0"))->currentText(), QStringLiteral("平成"));
    EXPECT_EQ(in<QLineEdit>(d, QStringLiteral("txtNen_0"))->text(), QStringLiteral("15"));
    in<QPushButton>(d, QStringLiteral("cmdClose"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
    EXPECT_TRUE(cls->listWindow()->isEnabled());
}

// The choice-list editor left without a name: each event row shows again the text last chosen
// in it, the edited row too.
TEST_F(FamilyDialogTest, TheChoiceEditorLeftWithoutANameGivesTheRowsTheirTextsBack)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("安藤"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    const auto pick = [&](const QString& name, const QString& entry) {
        auto* c = in<QComboBox>(d, name);
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    pick(QStringLiteral("cboGyouji_0"), QStringLiteral("法事"));
    pick(QStringLiteral("cboGyouji_1"), QStringLiteral("誕生日"));
    pick(QStringLiteral("cboGyouji_0"), QStringLiteral("<<編集>>"));
    QWidget* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmSyurui") && top->isVisible()) editor = top;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("家族登録：項目"));
    EXPECT_EQ(editor->font().pointSizeF(), 9.75);
    // The hint keeps to its place in the editor's own font.
    auto* hint = editor->findChild<QLabel*>(QStringLiteral("lbl0"));
    ASSERT_NE(hint, nullptr);
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height());
    editor->close();
    QApplication::processEvents();
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboGyouji_0"))->currentText(),
              QStringLiteral("法事"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboGyouji_1"))->currentText(),
              QStringLiteral("誕生日"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboGyouji_2"))->currentText(), QString());
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// Closing over an offered person asks first; No stores nothing, Cancel keeps the dialog.
TEST_F(FamilyDialogTest, ClosingAsksAboutTheEntry)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("安藤"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    answers << int16_t(ms::vbCancel);
    d->close();
    EXPECT_EQ(prompts.last(), QStringLiteral("保存しますか？"));
    EXPECT_TRUE(d->isVisible());
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 0);
    EXPECT_EQ(count(QStringLiteral("住所録メイン")), 0);
    EXPECT_EQ(box(QStringLiteral("AddTxt_0"))->text(), QStringLiteral("安藤"));
}

// From the keyboard: Shift turns a focused notice box over and marks the member changed, so
// that closing asks to overwrite; the relation shows its beginning once left.
TEST_F(FamilyDialogTest, TheKeyboardTurnsNoticeBoxesAndTheRelationShowsItsBeginning)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
    auto* list = in<QListWidget>(d, QStringLiteral("LIST"));
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    d->activateWindow();
    QApplication::setActiveWindow(d);

    auto* memorial = in<QCheckBox>(d, QStringLiteral("chk_3"));
    ASSERT_FALSE(memorial->isChecked());
    memorial->setFocus();
    QTest::keyClick(memorial, Qt::Key_Shift);
    EXPECT_TRUE(memorial->isChecked());
    QTest::keyClick(memorial, Qt::Key_Shift);
    EXPECT_FALSE(memorial->isChecked());

    auto* relation = in<QComboBox>(d, QStringLiteral("cboZokugara"));
    typeIn(d, QStringLiteral("cboZokugara"), QStringLiteral("abcdefghij"));
    EXPECT_EQ(relation->lineEdit()->cursorPosition(), 10);
    in<QLineEdit>(d, QStringLiteral("txtPersonNm"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(relation->lineEdit()->cursorPosition(), 0);

    answers << int16_t(ms::vbCancel);
    d->close();
    EXPECT_EQ(prompts.last(), QStringLiteral("変更を上書きしますか？"));
    EXPECT_TRUE(d->isVisible());
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// The dialog as it opens: its lists, its place from the suite's settings, and the notices
// icon that opens the notices window on this month, owned by the dialog and usable in it.
TEST_F(FamilyDialogTest, TheListsThePlaceAndTheNoticesIcon)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("安藤"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    auto* event = in<QComboBox>(d, QStringLiteral("cboGyouji_0"));
    ASSERT_GE(event->count(), 4);
    EXPECT_EQ(event->itemText(0), QString());
    EXPECT_EQ(event->itemText(1), QStringLiteral("誕生日"));
    EXPECT_EQ(event->itemText(2), QStringLiteral("法事"));
    EXPECT_EQ(event->itemText(event->count() - 1), QStringLiteral("<<編集>>"));
    auto* relation = in<QComboBox>(d, QStringLiteral("cboZokugara"));
    EXPECT_EQ(relation->itemText(0), QString());
    EXPECT_EQ(relation->itemText(relation->count() - 1), QStringLiteral("<<編集>>"));
    EXPECT_EQ(in<QComboBox>(d, QStringLiteral("cboReki_1"))->currentText(), QStringLiteral("西暦"));
    EXPECT_EQ(in<QLabel>(d, QStringLiteral("lblMainPersonNm"))->text(), QStringLiteral("安藤"));
    EXPECT_EQ(d->pos(), QPoint(1410 / 15, 1335 / 15));

    in<QToolButton>(d, QStringLiteral("imgToolIcon_0"))->click();
    QApplication::processEvents();
    QWidget* topics = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmAddTopics") && top->isVisible()) topics = top;
    ASSERT_NE(topics, nullptr);
    EXPECT_EQ(topics->parentWidget(), d);
    EXPECT_TRUE(topics->isEnabled());
    EXPECT_FALSE(topics->isModal());
    const QDate start = QDate(1899, 12, 30).addDays(topics->property("SyokiDate").toLongLong());
    EXPECT_EQ(start.year(), QDate::currentDate().year());
    EXPECT_EQ(start.month(), QDate::currentDate().month());
    // Back in the dialog, the notices window still works, and once it is closed the dialog
    // holds the program again.
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_TRUE(topics->isEnabled());
    EXPECT_FALSE(cls->listWindow()->isEnabled());
    // Closed from its own close box, the window active again.
    QApplication::setActiveWindow(topics);
    QApplication::processEvents();
    topics->close();
    QApplication::processEvents();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_FALSE(cls->listWindow()->isEnabled());
    // The card window under it takes no click either: its page stays.
    auto* pages = find<QTabBar>(QStringLiteral("SSTab1"));
    ASSERT_EQ(pages->currentIndex(), 0);
    QTest::mouseClick(w()->windowHandle(), Qt::LeftButton, {},
                      pages->mapTo(w(), pages->tabRect(1).center()));
    QApplication::processEvents();
    EXPECT_EQ(pages->currentIndex(), 0);

    // Moved and closed, it opens again where it was left.
    d->move(100, 60);
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
    d = openFamily();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pos(), QPoint(100, 60));
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// The dialog's look: a fixed border on a grey ground, the dates on white.
TEST_F(FamilyDialogTest, TheDialogHasAFixedBorderOnGrey)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("安藤"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(d->font().pointSizeF(), 9.75);
    auto* date = in<QFrame>(d, QStringLiteral("picDate_0"));
    EXPECT_EQ(date->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(date->autoFillBackground());
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// An event's date committed by the input method or pasted that the calendar does not have is
// refused on storing, naming the event's line, kept for correcting, and no member is stored; a
// date that can be is stored as before, an era year as its Western year, full-width figures as
// the figures they are. An era year beyond its era (昭和 70, 平成３５) stays whole, typed too, and
// is refused the same way.
TEST_F(FamilyDialogTest, AnEventDateThatCannotBeIsRefusedNamingItsLine)
{
    using platform::testing::InputWay;
    using Case = platform::testing::SuiteCardDate;  // stored 0: refused naming the line
    std::vector<std::pair<InputWay, Case>> runs;
    for (const InputWay way : {InputWay::Commit, InputWay::Paste})
        for (const Case& c : platform::testing::suiteCardDates()) runs.emplace_back(way, c);
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste})
        for (const Case& c : platform::testing::suiteEraYears()) runs.emplace_back(way, c);
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    typeInto(QStringLiteral("AddTxt_1"), QStringLiteral("やまだたろう"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    auto* era = in<QComboBox>(d, QStringLiteral("cboReki_1"));
    auto* year = in<QLineEdit>(d, QStringLiteral("txtNen_1"));
    auto* month = in<QLineEdit>(d, QStringLiteral("txtTuki_1"));
    auto* day = in<QLineEdit>(d, QStringLiteral("txtHi_1"));
    int members = 0;
    for (const auto& [way, c] : runs) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + c.era + c.year +
                     "/" + c.month + "/" + c.day);
        typeIn(d, QStringLiteral("txtPersonNm"), QStringLiteral("山田") + QString::number(members));
        typeIn(d, QStringLiteral("cboGyouji_1"), QStringLiteral("結婚記念日"));
        for (QLineEdit* part : {year, month, day}) part->clear();
        platform::testing::putSuiteCardDate(era, year, month, day, way, c);
        // As put in, its figures made half-width: never cut to its first digit, another date.
        const QString yearAsPut = platform::testing::keptAsPut(QString::fromUtf8(c.year),
                                                               platform::text::NumberKind::Whole);
        EXPECT_EQ(year->text(), yearAsPut);
        EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
        EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
        prompts.clear();
        in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
        QApplication::processEvents();
        if (c.stored == 0) {
            EXPECT_EQ(prompts,
                      QStringList{QStringLiteral("項目2は正しい日付を入力してください。")});
            EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), members);
            EXPECT_EQ(year->text(), yearAsPut);
            EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
            EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
            continue;
        }
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(count(QStringLiteral("住所録家族メイン")), ++members);
        EXPECT_EQ(scalar(bookPath(),
                         QStringLiteral("SELECT GyoujiNen * 10000 + GyoujiTuki * 100 + "
                                        "GyoujiHi AS D"),
                         QStringLiteral("FROM 住所録家族行事 WHERE GyoujiNm='結婚記念日' AND "
                                        "KzkSeqCd = (SELECT MAX(KzkSeqCd) FROM 住所録家族行事)"),
                         QStringLiteral("D"))
                      .toInt(),
                  c.stored);
    }
    d->close();
    QApplication::processEvents();
}

// The dialog's date boxes, as the suite tries its number boxes (their names say the event's
// line): a figure typed, committed by the input method (full-width) or pasted (with thousands
// separators, the paste key too) is stored by 追加 as the figure it is; what is no number is told
// at once naming the box, stays in it as it was put, and 追加 refuses it naming the box again,
// storing no member.
TEST_F(FamilyDialogTest, TheDateBoxesReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    const SuiteNumberBox boxes[] = {
        {"socialbook", "frmAddFamily", "txtNen_1", "項目2の年", K::Whole, "2004"},
        {"socialbook", "frmAddFamily", "txtTuki_1", "項目2の月", K::Whole, "11"},
        {"socialbook", "frmAddFamily", "txtHi_1", "項目2の日", K::Whole, "15"},
    };
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    const QString lastEvent = QStringLiteral(
        "FROM 住所録家族行事 WHERE GyoujiNm='結婚記念日' AND "
        "KzkSeqCd = (SELECT MAX(KzkSeqCd) FROM 住所録家族行事)");
    int members = 0;
    for (const SuiteNumberBox& b : boxes) {
        SCOPED_TRACE(b.box);
        const QString field = QLatin1String(b.box).startsWith(QLatin1String("txtNen"))
                                  ? QStringLiteral("GyoujiNen")
                              : QLatin1String(b.box).startsWith(QLatin1String("txtTuki"))
                                  ? QStringLiteral("GyoujiTuki")
                                  : QStringLiteral("GyoujiHi");
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            typeIn(d, QStringLiteral("txtPersonNm"),
                   QStringLiteral("山田") + QString::number(members));
            typeIn(d, QStringLiteral("cboGyouji_1"), QStringLiteral("結婚記念日"));
            return d;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
            QApplication::processEvents();
            if (count(QStringLiteral("住所録家族メイン")) == members) return std::nullopt;
            ++members;
            return scalar(bookPath(), QStringLiteral("SELECT ") + field + QStringLiteral(" AS v"),
                          lastEvent, QStringLiteral("v"))
                .toDouble();
        };
        // The next case starts from empty boxes, the one refused too.
        window.close = [&] {
            for (const char* name : {"txtNen_1", "txtTuki_1", "txtHi_1"})
                in<QLineEdit>(d, QString::fromLatin1(name))->clear();
        };
        std::vector<platform::testing::SuiteNumberCase> cases =
            platform::testing::suiteNumberCases(b);
        for (const auto& c : platform::testing::suiteNumberPastedCases(b)) cases.push_back(c);
        platform::testing::expectSuiteNumberCases(b, window, prompts, cases);
    }
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// A figure below zero in a date box is told at once naming the box, kept for correcting, and
// 追加 refuses it, never storing the figure without its sign or as no date.
TEST_F(FamilyDialogTest, AMinusInADateBoxIsRefusedNamingTheBox)
{
    using platform::testing::InputWay;
    struct Case
    {
        const char* box;
        InputWay way;
        const char* text;
        const char* kept;
        const char* message;
    };
    const Case cases[] = {
        {"txtNen_0", InputWay::Commit, "－２００４", "-2004",
         "項目1の年は0以上の数値で入力してください。"},
        {"txtTuki_2", InputWay::Paste, "-5", "-5", "項目3の月は0以上の数値で入力してください。"},
        {"txtHi_1", InputWay::Keys, "-3", "-3", "項目2の日は0以上の数値で入力してください。"},
    };
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(c.way) + " " +
                     c.text);
        auto* box = in<QLineEdit>(d, QString::fromLatin1(c.box));
        prompts.clear();
        platform::testing::putInto(box, c.way, QString::fromUtf8(c.text));
        EXPECT_EQ(prompts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
        prompts.clear();
        in<QPushButton>(d, QStringLiteral("cmdAdd"))->click();
        QApplication::processEvents();
        EXPECT_EQ(prompts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 0);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
        box->clear();
    }
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

// Leaving a date box shows its figure without leading zeros, as before; a text that is no
// number stays as it was put, told once, and closing the dialog with it asks to store, refuses
// it naming the box and keeps the dialog with the entry: nothing is emptied without a word.
TEST_F(FamilyDialogTest, LeavingADateBoxKeepsWhatIsNoNumber)
{
    using platform::testing::InputWay;
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    QDialog* d = openFamily();
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    auto* month = in<QLineEdit>(d, QStringLiteral("txtTuki_1"));
    auto* day = in<QLineEdit>(d, QStringLiteral("txtHi_1"));
    auto* name = in<QLineEdit>(d, QStringLiteral("txtPersonNm"));
    struct Case
    {
        QLineEdit* box;
        InputWay way;
        const char* text;
        const char* shown;  // once left
        const char* told;   // told at once, nullptr: nothing
    };
    const Case cases[] = {
        {day, InputWay::Commit, "０５", "5", nullptr},
        {month, InputWay::Paste, "07", "7", nullptr},
        {day, InputWay::Commit, "5ｘ", "5ｘ", "項目2の日は数値で入力してください。"},
        {month, InputWay::Paste, "1 2", "1 2", "項目2の月は数値で入力してください。"},
        {day, InputWay::Keys, "1e", "1e", "項目2の日は数値で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " " +
                     platform::testing::inputWayName(c.way) + " " + c.text);
        prompts.clear();
        platform::testing::putInto(c.box, c.way, QString::fromUtf8(c.text));
        ASSERT_TRUE(c.box->hasFocus());
        name->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(prompts, c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{});
    }
    // The month still holds "1 2", the day "1e": closing asks to store them, the storing refuses
    // the first naming it, and both stay.
    prompts.clear();
    answers << int16_t(ms::vbYes);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(prompts, QStringList({QStringLiteral("保存しますか？"),
                                    QStringLiteral("項目2の月は数値で入力してください。")}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(month->text(), QStringLiteral("1 2"));
    EXPECT_EQ(day->text(), QStringLiteral("1e"));
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 0);
    answers << int16_t(ms::vbNo);
    d->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace socialbook::test
