/*
 * Drives the packaging, recycling and totals settings windows much as a user would and checks what
 * reaches the database. Most tests fill the tables by SQL, show a window, type and click through
 * widgets found by object name, then compare the stored rows. Listener collects the notices a
 * window sends, and the Answerer in the test class collects message texts and answers the boxes,
 * so that both can be compared as plain lists. A few tests call EcoMasters directly where no
 * window is needed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/text/NumberBox.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/ecobook/EcoMasters.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/PackNotifyTarget.h"
#include "homeledger/ecobook/frmKankyoSyukeiSet.h"
#include "homeledger/ecobook/frmPackSet.h"
#include "homeledger/ecobook/frmRecycleSet.h"
#include "homeledger/ecobook/tests/EcoFixture.h"
#include "homeledger/ecobook/tests/EcoHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

using eco::EcoMasters;
using eco::MasterResult;
using platform::flexgrid::FlexGrid;

// Keeps each notice as "syori:code:name", so an added kind with code 6 named bag reads "2:6:bag".
// The unit and the factor are left out.
class Listener : public QObject, public eco::PackNotifyTarget
{
public:
    void PackNotify(const QString& name, int16_t code, int16_t syori, const QString&,
                    float) override
    {
        notices << QString("%1:%2:%3").arg(syori).arg(code).arg(name);
    }
    QStringList notices;
};

class EcoMastersTest : public ecotest::EcoTest
{
protected:
    // Lives as long as the test and answers each message box, so none waits for a user; the
    // recorded prompts show what was said.
    ecotest::Answerer answers;
};

TEST_F(EcoMastersTest, APackagingKindGetsTheNextCodeAndAUniqueName)
{
    // The gap at 3 and 4 is deliberate: the new kind has to get 6, one above the highest code, and
    // not fill the gap.
    for (int code : {1, 2, 5}) pack(code, QString("kind%1").arg(code), "", 0);
    Listener listener;
    frmPackSet w;
    // Editing mode has to be asked for before show, and keeps the window open after a
    // registration.
    w.setHensyu(1);
    w.SetForm(&listener);
    w.show();
    QTest::keyClicks(w.findChild<QLineEdit*>("Text1"), "bag");
    QTest::keyClicks(w.findChild<QLineEdit*>("Text2"), "0.5");
    w.findChild<QPushButton*>("btn_2")->click();
    EXPECT_EQ(listener.notices, QStringList{"2:6:bag"});
    EXPECT_FLOAT_EQ(scalar(set(), "SELECT Co2Keisu FROM 容器包装 WHERE PackCd=6").toFloat(), 0.5f);
    // Registering left the new kind selected. Without 新規 the next registration would rename that
    // kind instead of trying to add one.
    w.findChild<QPushButton*>("btn_1")->click();
    auto* name = w.findChild<QLineEdit*>("Text1");
    name->setText(QStringLiteral("kind2"));
    w.findChild<QPushButton*>("btn_2")->click();
    EXPECT_EQ(answers.prompts, QStringList{eco::duplicateName("kind2")});
    // Three prepared kinds and bag make four; the refused duplicate added none.
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 容器包装").toInt(), 4);
}

// The CO2 factor as a person puts it in: a full-width commit or a decimal comma is the figure it
// shows, anything else is refused at once naming the box.
TEST_F(EcoMastersTest, TheCo2FactorReadsEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    // Each case puts its text into the factor box by the given way and expects either the stored
    // figure or a refusal, both when it is put in and when it is registered.
    Listener listener;
    frmPackSet w;
    w.setHensyu(1);
    w.SetForm(&listener);
    w.show();
    const struct
    {
        InputWay way;
        const char* text;
        float stored;  // < 0: refused
    } cases[] = {
        {InputWay::Commit, "０．５", 0.5f}, {InputWay::Paste, "0,25", 0.25f},
        {InputWay::Keys, "1.5", 1.5f},      {InputWay::Commit, "０　５", -1},
        {InputWay::Paste, "5e-1", -1},      {InputWay::Paste, "0.5\n1", -1},
        {InputWay::Keys, "1e3", -1},        {InputWay::Keys, "0.5x", -1},
    };
    // Every case gets its own name, so the queries by name cannot find a row stored by an earlier
    // case.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(c.way)) + " " + c.text);
        // Drops the selection a stored case left behind, so this case adds a kind too, and empties
        // the factor box.
        w.findChild<QPushButton*>("btn_1")->click();  // 新規
        const QString name = QString("kind%1").arg(++n);
        w.findChild<QLineEdit*>("Text1")->setText(name);
        answers.prompts.clear();
        auto* factor = w.findChild<QLineEdit*>("Text2");
        platform::testing::putInto(factor, c.way, QString::fromUtf8(c.text));
        if (c.stored < 0) {
            EXPECT_TRUE(
                answers.prompts.contains(common::numberbox::FncNotANumberMessage("CO2係数")))
                << answers.prompts.join("|").toStdString();
            // The box keeps what was put in for correcting; 登録 refuses it, storing nothing.
            EXPECT_EQ(factor->text(),
                      platform::testing::keptAsPut(QString::fromUtf8(c.text),
                                                   platform::text::NumberKind::Decimal));
            // Emptied so that the next check sees the message of the registration and not the one
            // from putting the text in.
            answers.prompts.clear();
            w.findChild<QPushButton*>("btn_2")->click();  // 登録
            EXPECT_TRUE(
                answers.prompts.contains(common::numberbox::FncNotANumberMessage("CO2係数")))
                << answers.prompts.join("|").toStdString();
            EXPECT_EQ(
                scalar(set(), QString("SELECT COUNT(*) FROM 容器包装 WHERE PackNm='%1'").arg(name))
                    .toInt(),
                0);
            continue;
        }
        w.findChild<QPushButton*>("btn_2")->click();  // 登録
        EXPECT_FLOAT_EQ(
            scalar(set(), QString("SELECT Co2Keisu FROM 容器包装 WHERE PackNm='%1'").arg(name))
                .toFloat(),
            c.stored);
    }
}

// The packaging kinds' factor as the suite tries its number boxes.
const platform::testing::SuiteNumberBox kPackBoxes[] = {
    {"homeledger", "frmPackSet", "Text2", "CO2係数", platform::text::NumberKind::Decimal, "2.5"},
};

// 登録 stores the factor read, or the box is refused naming itself and no kind is stored.
TEST_F(EcoMastersTest, TheCo2FactorReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    Listener listener;
    // The suite opens and closes the window through the functions below, so it is held here, where
    // they share it by reference along with the name of the current kind.
    std::unique_ptr<frmPackSet> w;
    int n = 0;
    QString name;
    for (const SuiteNumberBox& b : kPackBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        platform::testing::SuiteNumberWindow window;
        // Each opening builds a new window with a fresh kind name, ready for the suite to fill the
        // factor box.
        window.open = [&]() -> QWidget* {
            w = std::make_unique<frmPackSet>();
            w->setHensyu(1);
            w->SetForm(&listener);
            w->show();
            w->findChild<QPushButton*>("btn_1")->click();  // 新規
            name = QString("kind%1").arg(++n);
            w->findChild<QLineEdit*>("Text1")->setText(name);
            return w.get();
        };
        // No row under the current name means the factor was refused, which the suite expects as
        // an empty optional; otherwise the stored figure is handed back.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            w->findChild<QPushButton*>("btn_2")->click();  // 登録
            QCoreApplication::processEvents();
            const QString where = QString(" FROM 容器包装 WHERE PackNm='%1'").arg(name);
            if (scalar(set(), "SELECT COUNT(*)" + where).toInt() == 0) return std::nullopt;
            return scalar(set(), "SELECT Co2Keisu" + where).toDouble();
        };
        window.close = [&] { w.reset(); };
        // The suite gets the recorded prompts as well, so it can look at the messages that go with
        // a refusal.
        platform::testing::expectSuiteNumberCases(b, window, answers.prompts);
    }
}

// A kind that a cash-book row or a garbage record of any year still names is not deleted; a new
// kind never takes a code that records still name (here a kind deleted long ago by a garbage
// record of 2004), so no history counts under the wrong kind.
TEST_F(EcoMastersTest, AKindInUseStaysAndANewKindTakesAFreshCode)
{
    // Kind 1 is used by a purchase of 2005, kind 2 by a garbage record of 2004, and kind 3 by
    // nothing, so it alone can be deleted.
    pack(1, "レジ袋", "枚", 0);
    pack(2, "牛乳パック", "本", 0);
    pack(3, "トレイ", "枚", 0);
    purchase(20050510, 3, 1, 200, 1, 4);
    previousYear([](common::clsDBIO& db) {
        // Code 2 ties a stored kind to the earlier year. Code 9 has no kind in the master and
        // matters only for the code given to a new one.
        exec(&db, "INSERT INTO 家庭ごみ VALUES(20040510, 2, 1, 0)");
        exec(&db, "INSERT INTO 家庭ごみ VALUES(20040511, 9, 3, 0)");
    });
    Listener listener;
    frmPackSet w;
    w.setHensyu(1);
    w.SetForm(&listener);
    w.show();
    auto* list = w.findChild<QListWidget*>("List1");
    // Clicks the row with the mouse, so the window gets its own itemClicked signal and the row
    // becomes current. The ASSERT leaves only this lambda, not the test.
    const auto pick = [&](const QString& name) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    };
    for (const char* used : {"レジ袋", "牛乳パック"}) {
        SCOPED_TRACE(used);
        answers.prompts.clear();
        pick(QString::fromUtf8(used));
        w.findChild<QPushButton*>("btn_0")->click();
        EXPECT_EQ(answers.prompts, QStringList{eco::kMsgPackInUse});
        EXPECT_EQ(list->findItems(QString::fromUtf8(used), Qt::MatchExactly).size(), 1);
    }
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 容器包装 WHERE PackCd IN (1,2)").toInt(), 2);
    // A refused deletion must not be announced: the attached windows would drop a kind that is
    // still stored.
    EXPECT_TRUE(listener.notices.isEmpty()) << listener.notices.join('|').toStdString();

    answers.prompts.clear();
    pick("トレイ");
    w.findChild<QPushButton*>("btn_0")->click();
    EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 容器包装 WHERE PackCd=3").toInt(), 0);

    // The deletion has already emptied the boxes; 新規 makes sure no row is selected, so the
    // registration adds.
    w.findChild<QPushButton*>("btn_1")->click();
    w.findChild<QLineEdit*>("Text1")->insert(QStringLiteral("アルミ缶"));
    w.findChild<QPushButton*>("btn_2")->click();
    // The master's highest code is now 2, but the garbage record still names 9, so the new kind
    // gets 9 + 1 = 10.
    EXPECT_EQ(scalar(set(), "SELECT PackCd FROM 容器包装 WHERE PackNm='アルミ缶'").toInt(), 10);
}

TEST_F(EcoMastersTest, AChangeKeepsTheNitrogenFactorAndTellsAfterStoring)
{
    // The stored row has a nitrogen factor of 0.7 and display number 9. The change below brings
    // new values for other columns, and these two have to survive it.
    exec(set(), "INSERT INTO 容器包装 VALUES(3,'缶','本','缶',0.2,0.7,9)");
    eco::PackKind k{3, "アルミ缶", "本", "缶", 0.17f, 0};
    ASSERT_EQ(EcoMasters::changePack(k), MasterResult::Ok);
    EXPECT_FLOAT_EQ(scalar(set(), "SELECT N2Keisu FROM 容器包装").toFloat(), 0.7f);
    EXPECT_EQ(scalar(set(), "SELECT DispNo FROM 容器包装").toInt(), 9);
    EXPECT_EQ(scalar(set(), "SELECT PackNm FROM 容器包装").toString(), "アルミ缶");
}

TEST_F(EcoMastersTest, CodesBeyondSixteenBitsAndFailedQueriesAreRefused)
{
    // 32767 is the largest value a 16-bit code can hold; the next one, 32768, does not fit, so the
    // answer is CodeFull and not a wrapped number.
    pack(32767, "last", "", 0);
    eco::PackKind k{0, "one more", "", "", 0, 0};
    EXPECT_EQ(EcoMasters::addPack(k), MasterResult::CodeFull);
    // With the table gone the query fails. That has to come back as Failed, and not be taken for
    // an empty table in which codes start afresh.
    exec(set(), "DROP TABLE リサイクル種類");
    eco::RecycleKind r{0, "缶"};
    EXPECT_EQ(EcoMasters::addRecycle(r), MasterResult::Failed);
}

TEST_F(EcoMastersTest, RecyclingNamesAreUniqueAndDeletesGoByCode)
{
    exec(set(), "DELETE FROM リサイクル種類");
    exec(set(), "INSERT INTO リサイクル種類 VALUES(1,'缶',0)");
    exec(set(), "INSERT INTO リサイクル種類 VALUES(2,'びん',0)");
    // No target form is set, so the window's notices go nowhere and the test looks at messages and
    // rows alone.
    frmRecycleSet w;
    w.setHensyu(1);
    w.show();
    auto* name = w.findChild<QLineEdit*>("Text1");
    name->setText(QStringLiteral("びん"));
    w.findChild<QPushButton*>("insert")->click();
    EXPECT_EQ(answers.prompts, QStringList{eco::duplicateName("びん")});
    auto* list = w.findChild<QListWidget*>("List1");
    list->setCurrentRow(0);
    // Setting the row from code sends no itemClicked, so it is emitted by hand; the window then
    // fills the name box and enables the delete button.
    emit list->itemClicked(list->currentItem());
    w.findChild<QPushButton*>("del")->click();
    // Row 0 was 缶 with code 1, so びん has to be the one left, although it was the name typed
    // before.
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM リサイクル種類").toInt(), 1);
    EXPECT_EQ(scalar(set(), "SELECT RecycleNm FROM リサイクル種類").toString(), "びん");
}

// Neither window has a default button: Enter in a box or the list registers, deletes, empties
// or closes nothing.
TEST_F(EcoMastersTest, EnterInTheKindWindowsPressesNoButton)
{
    // The fixture's helper is called before the window below is declared: that local is also named
    // pack and hides the helper from there on.
    pack(1, "レジ袋", "", 0);
    exec(set(), "DELETE FROM リサイクル種類");
    exec(set(), "INSERT INTO リサイクル種類 VALUES(1,'缶',0)");
    Listener listener;
    frmPackSet pack;
    pack.setHensyu(1);
    pack.SetForm(&listener);
    frmRecycleSet recycle;
    recycle.setHensyu(1);
    struct Case
    {
        QDialog* window;
        const char* box;
        const char* table;
    };
    // Each box that can hold the focus is tried in turn. A window appears in several cases, but it
    // loads at its first show only, so its list keeps one row.
    const Case cases[] = {{&pack, "Text1", "容器包装"},
                          {&pack, "Text2", "容器包装"},
                          {&pack, "List1", "容器包装"},
                          {&recycle, "Text1", "リサイクル種類"},
                          {&recycle, "List1", "リサイクル種類"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window->objectName().toStdString()) + " " + c.box);
        c.window->show();
        // The window is made active so that setFocus below takes effect and the keys reach the
        // box.
        QApplication::setActiveWindow(c.window);
        auto* list = c.window->findChild<QListWidget*>("List1");
        // A selected row gives the delete and register buttons something to act on, so a button
        // pressed by Enter would leave a trace.
        list->setCurrentRow(0);
        emit list->itemClicked(list->currentItem());
        auto* name = c.window->findChild<QLineEdit*>("Text1");
        // The name differs from the stored one, so an unwanted registration would rename the kind
        // and show up in the last two checks.
        name->setText(QStringLiteral("紙"));
        auto* box = c.window->findChild<QWidget*>(c.box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        // The keypad's Enter is a key of its own in Qt and is tried next to Return.
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_EQ(name->text(), "紙");
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(scalar(set(), QString("SELECT COUNT(*) FROM %1").arg(c.table)).toInt(), 1);
        EXPECT_EQ(answers.prompts, QStringList{});
        // Hidden and not closed, because closing sends a notice and the listener has to stay
        // empty.
        c.window->hide();
    }
    EXPECT_EQ(listener.notices, QStringList{});
    EXPECT_EQ(scalar(set(), "SELECT PackNm FROM 容器包装").toString(), "レジ袋");
    EXPECT_EQ(scalar(set(), "SELECT RecycleNm FROM リサイクル種類").toString(), "缶");
}

TEST_F(EcoMastersTest, BagWeightsAreStoredInGramsAndNewItemsNumberedInOrder)
{
    // The one stored item has code 4, so the next new item should get 5.
    exec(set(), "INSERT INTO 環境費目 VALUES(2,4,'電気','kWh',0.5,0,1,22,0)");
    frmKankyoSyukeiSet w;
    w.show();
    auto* bags = w.findChild<FlexGrid*>("vsGrid_0");
    // The weight is typed in kilograms and stored in grams: 0.35 becomes 350.
    ecotest::typeCell(bags, 1, 1, "0.35");
    auto* list = w.findChild<FlexGrid*>("vsGrid_1");
    ecotest::typeCell(list, 2, 0, "ガス");
    // The notice takes its arguments by reference, so each needs a variable. Together they
    // describe expense item 23, 都市ガス, measured in m3.
    int16_t syori = 0, flag = 1, pack = 0, days = 0;
    int32_t code = 23, c1 = 0, c2 = 0;
    QString item = "都市ガス", unit = "m3";
    // The pick goes into the current row, so the cell for the linked item is selected before the
    // notice arrives.
    list->Select(2, 1);
    w.TekiyouNotify(syori, item, flag, code, c1, c2, unit, pack, days);
    // A row with a name but no linked item is not stored, which is why the count below is two and
    // not three.
    ecotest::typeCell(list, 3, 0, "名前だけ");
    ASSERT_TRUE(w.cmdWrite_Click());
    EXPECT_EQ(
        scalar(set(), "SELECT Bunryo FROM 環境費目 WHERE DataType=1 AND KankyoHmkCd=1").toInt(),
        350);
    EXPECT_EQ(scalar(set(), "SELECT KankyoHmkCd FROM 環境費目 WHERE KankyoHmkNm='ガス'").toInt(),
              5);
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 環境費目 WHERE DataType=2").toInt(), 2);
    std::array<eco::KankyoHmkRec, 3> b;
    std::vector<eco::KankyoHmkRec> items;
    EcoMasters::loadSettings(b, items);
    // Reading back turns the 350 grams into 0.35 kilograms again.
    EXPECT_FLOAT_EQ(b[0].weight, 0.35f);
}

// Enter in a cell editor or a grid of the totals settings ends the edit only: it neither saves
// nor closes (OK and Cancel are pressed by the user alone).
TEST_F(EcoMastersTest, EnterInTheTotalsSettingsGridsNeitherSavesNorCloses)
{
    exec(set(), "INSERT INTO 環境費目 VALUES(2,4,'電気','kWh',0.5,0,1,22,0)");
    frmKankyoSyukeiSet w;
    w.show();
    QApplication::setActiveWindow(&w);
    // Counts bag rows that hold the typed weight, so one query shows both that Enter saved nothing
    // and that OK did.
    const QString stored = "SELECT COUNT(*) FROM 環境費目 WHERE DataType=1 AND Bunryo=350";
    ecotest::typeCell(w.findChild<FlexGrid*>("vsGrid_0"), 1, 1, "0.35");  // ends with Enter
    // Goes over every grid of the window and sends it both Enter keys while no cell is meant to be
    // left open.
    for (FlexGrid* grid : w.findChildren<FlexGrid*>()) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(scalar(set(), stored).toInt(), 0);
    EXPECT_EQ(answers.prompts, QStringList{});
    ASSERT_TRUE(w.cmdWrite_Click());  // the typed weight was kept for OK
    EXPECT_EQ(scalar(set(), stored).toInt(), 1);
}

// The weights and factors as the suite tries every number box: the cell takes the figure read,
// or it stays open naming its column and keeps nothing; a weight committed in full-width digits
// is written as its figure.
TEST_F(EcoMastersTest, TheWeightsAndFactorsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    frmKankyoSyukeiSet w;
    w.show();
    QApplication::setActiveWindow(&w);
    platform::testing::forEachSuiteNumberBox("frmKankyoSyukeiSet", [&](const SuiteNumberBox& b) {
        // The weight column belongs to the bag grid; the other boxes the suite lists for this
        // window are the factors, tried in the third grid.
        const bool weight = QString::fromUtf8(b.name) == QStringLiteral("重量");
        FlexGrid* g = w.findChild<FlexGrid*>(weight ? "vsGrid_0" : "vsGrid_2");
        const int row = 1, col = weight ? 1 : 0;
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // The cell is emptied first, so a figure left by the previous case cannot pass for
            // this one's result.
            g->setTextMatrix(row, col, QString());
            // Editors already given up are waiting for deferred deletion, which an ordinary
            // processEvents may leave undone. They are destroyed here so that only the new editor
            // can be found.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g->Select(row, col);
            g->EditCell();
            QCoreApplication::processEvents();
            return ecotest::cellEditor(g) != nullptr ? &w : nullptr;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(ecotest::cellEditor(g), Qt::Key_Return);
            QCoreApplication::processEvents();
            // An editor still open after Enter means the text was refused. The cell has to be
            // empty then, and Escape abandons the edit so that the next case starts clean.
            if (g->isEditing()) {
                EXPECT_EQ(g->TextMatrix(row, col), QString()) << "nothing stored";
                QTest::keyClick(ecotest::cellEditor(g), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            const QString figure = g->TextMatrix(row, col);
            if (figure.isEmpty()) return std::nullopt;
            return figure.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, answers.prompts);
    });
    // The same figure in full-width digits is followed down to the database, where it has to
    // arrive as 350 grams.
    ecotest::typeCell(w.findChild<FlexGrid*>("vsGrid_0"), 1, 1, QStringLiteral("０．３５"));
    ASSERT_TRUE(w.cmdWrite_Click());
    EXPECT_EQ(
        scalar(set(), "SELECT Bunryo FROM 環境費目 WHERE DataType=1 AND KankyoHmkCd=1").toInt(),
        350);
}

// A bag weight in kg is kept in whole grams as the runtime converts a Single: half a gram goes
// to the even gram.
TEST_F(EcoMastersTest, BagWeightsOfHalfAGramGoToTheEvenGram)
{
    frmKankyoSyukeiSet w;
    w.show();
    auto* bags = w.findChild<FlexGrid*>("vsGrid_0");
    struct Case
    {
        const char* typed;
        int grams;
    };
    // 0.0125 kg is 12.5 g and goes down to the even 12; 0.0015 kg is 1.5 g and goes up to the even
    // 2; 1.2346 kg is 1234.6 g, not a half, and rounds to 1235 as usual.
    const Case cases[3] = {{"0.0125", 12}, {"0.0015", 2}, {"1.2346", 1235}};
    for (int i = 0; i < 3; ++i)
        ecotest::typeCell(bags, i + 1, 1, QString::fromLatin1(cases[i].typed));
    ASSERT_TRUE(w.cmdWrite_Click());
    for (int i = 0; i < 3; ++i) {
        // The three bag rows have codes 1 to 3 in the order of the grid, so case i is found under
        // code i + 1.
        EXPECT_EQ(scalar(set(), QStringLiteral("SELECT Bunryo FROM 環境費目 WHERE DataType=1 AND "
                                               "KankyoHmkCd=%1")
                                    .arg(i + 1))
                      .toInt(),
                  cases[i].grams)
            << cases[i].typed;
    }
}

TEST_F(EcoMastersTest, TheItemListHasTwelveItemRowsAndAnEmptyRowFromTheThirteenthItem)
{
    struct Case
    {
        int items;
        int rows;  // heading included
    };
    // Up to twelve items the grid keeps 1 + 12 = 13 rows, padded with empty ones. Thirteen items
    // need 1 + 13 and one empty row more, which makes 15.
    for (const Case c : {Case{0, 13}, Case{11, 13}, Case{12, 13}, Case{13, 15}}) {
        exec(set(), "DELETE FROM 環境費目 WHERE DataType=2");
        // The item's number serves as its code, part of its name and its linked item, so each row
        // is distinct and counts as linked.
        for (int i = 1; i <= c.items; ++i)
            exec(set(), QString("INSERT INTO 環境費目 VALUES(2,%1,'item%1','',0,0,1,%1,0)").arg(i));
        frmKankyoSyukeiSet w;
        w.show();
        EXPECT_EQ(w.findChild<FlexGrid*>("vsGrid_1")->Rows(), c.rows) << c.items << " items";
    }
}

// The weights stand centred in their column, and so do the list's unit and CO2 factor; the
// names, the linked items and the nitrogen factor keep the grid's own alignment.
TEST_F(EcoMastersTest, TheWeightsUnitsAndCo2FactorsStandCentred)
{
    frmKankyoSyukeiSet w;
    w.show();
    constexpr int kCentred = platform::flexgrid::flexAlignCenterCenter;
    auto* bags = w.findChild<FlexGrid*>("vsGrid_0");
    auto* list = w.findChild<FlexGrid*>("vsGrid_1");
    EXPECT_EQ(bags->ColAlignment(1), kCentred);
    EXPECT_NE(bags->ColAlignment(0), kCentred);
    // Compares in both directions: columns 2 and 3 have to be centred and the other three must not
    // be.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(list->ColAlignment(c) == kCentred, c == 2 || c == 3) << "column " << c;
}

// A settings table without bag rows shows three "0.00" weights and no factors, and OK writes
// the three bag rows with empty names and units and no linked item.
TEST_F(EcoMastersTest, OkWritesTheBagRowsATableLacked)
{
    frmKankyoSyukeiSet w;
    w.show();
    auto* bags = w.findChild<FlexGrid*>("vsGrid_0");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(bags->TextMatrix(r, 1), "0.00") << r;
    auto* factors = w.findChild<FlexGrid*>("vsGrid_2");
    EXPECT_EQ(factors->TextMatrix(1, 0), "");
    EXPECT_EQ(factors->TextMatrix(1, 1), "");
    // Only the third weight is typed, yet OK has to write all three rows.
    ecotest::typeCell(bags, 3, 1, "1");
    ASSERT_TRUE(w.cmdWrite_Click());
    // COALESCE makes a null and an empty text count alike, so either way of leaving the names and
    // units blank passes.
    EXPECT_EQ(scalar(set(),
                     "SELECT COUNT(*) FROM 環境費目 WHERE DataType=1 AND HmkType=0 AND "
                     "HmkSeqCd=0 AND COALESCE(KankyoHmkNm,'')='' AND "
                     "COALESCE(KankyoHmkTaniNm,'')=''")
                  .toInt(),
              3);
    EXPECT_EQ(
        scalar(set(), "SELECT Bunryo FROM 環境費目 WHERE DataType=1 AND KankyoHmkCd=3").toInt(),
        1000);
    // A second window reads the 1000 grams back from the table and shows them as kilograms with
    // two decimals.
    frmKankyoSyukeiSet again;
    again.show();
    EXPECT_EQ(again.findChild<FlexGrid*>("vsGrid_0")->TextMatrix(3, 1), "1.00");
}

// Deleting a stored row in the middle deletes exactly its own row; the others keep their codes
// and values across a further save without changes; ｷｬﾝｾﾙ after edits writes nothing; an item
// linked to no expense item reads as the stars.
TEST_F(EcoMastersTest, ADeletedRowTakesOnlyItsOwnItemAndCancelWritesNothing)
{
    // The linked codes 99991 to 99993 match no expense item, so their names cannot be looked up,
    // while the codes themselves must survive each save.
    exec(set(), "INSERT INTO 環境費目 VALUES(2,1,'電気','kWh',0.5,0.1,1,99991,0)");
    exec(set(), "INSERT INTO 環境費目 VALUES(2,2,'水道','m3',0.25,0,1,99992,0)");
    exec(set(), "INSERT INTO 環境費目 VALUES(2,3,'ガス','m3',2,0,1,99993,0)");
    // Joins code, name, unit, CO2 factor and link of all items into one text in code order, so a
    // single comparison notices a change in any of them.
    const QString all =
        "SELECT group_concat(KankyoHmkCd || ':' || KankyoHmkNm || ':' || "
        "KankyoHmkTaniNm || ':' || Co2Keisu || ':' || HmkSeqCd, '|') FROM "
        "(SELECT * FROM 環境費目 WHERE DataType=2 ORDER BY KankyoHmkCd)";
    {
        frmKankyoSyukeiSet w;
        w.show();
        auto* list = w.findChild<FlexGrid*>("vsGrid_1");
        EXPECT_EQ(list->TextMatrix(1, 1), "******" + QString(14, ' '));
        EXPECT_EQ(list->TextMatrix(2, 3), "0.2500");
        // Marks the middle row and presses the list's delete button. The row is blanked in the
        // grid at once, and the table changes only with OK.
        list->setIsSelected(2, true);
        w.findChild<QToolButton*>("imgEditT_0")->click();
        EXPECT_EQ(list->TextMatrix(2, 0), "");
        EXPECT_EQ(list->RowData(2).toInt(), 0);
        ASSERT_TRUE(w.cmdWrite_Click());
    }
    const QString kept = scalar(set(), all).toString();
    // Items 1 and 3 keep their codes; the gap left by 2 is not closed by renumbering.
    EXPECT_EQ(kept, "1:電気:kWh:0.5:99991|3:ガス:m3:2.0:99993");
    {
        // A save without an edit has to write back what was loaded, so the joined text may not
        // differ.
        frmKankyoSyukeiSet w;
        w.show();
        ASSERT_TRUE(w.cmdWrite_Click());
    }
    EXPECT_EQ(scalar(set(), all).toString(), kept);
    {
        frmKankyoSyukeiSet w;
        w.show();
        auto* list = w.findChild<FlexGrid*>("vsGrid_1");
        // One edit in each of two grids, both of which ｷｬﾝｾﾙ has to drop.
        ecotest::typeCell(list, 1, 0, "灯油");
        ecotest::typeCell(w.findChild<FlexGrid*>("vsGrid_0"), 1, 1, "2");
        w.findChild<QPushButton*>("CmdClose")->click();
    }
    EXPECT_EQ(scalar(set(), all).toString(), kept);
    // The earlier saves wrote the bag rows with weight 0, so the sum stays 0; a typed weight that
    // slipped through would make it 2000.
    EXPECT_EQ(scalar(set(), "SELECT SUM(Bunryo) FROM 環境費目 WHERE DataType=1").toInt(), 0);
    EXPECT_EQ(answers.prompts, QStringList{});
}

// A name takes twenty bytes, ten full-width characters however the input method commits them,
// and is stored without its outer spaces.
TEST_F(EcoMastersTest, AnItemNameTakesTwentyBytesAndLosesItsOuterSpaces)
{
    frmKankyoSyukeiSet w;
    w.show();
    auto* list = w.findChild<FlexGrid*>("vsGrid_1");
    // Eleven full-width characters take 22 bytes at two each, so the last one has to be cut off.
    ecotest::typeCell(list, 1, 0, QStringLiteral("あいうえおかきくけこさ"));
    EXPECT_EQ(list->TextMatrix(1, 0), "あいうえおかきくけこ");
    ecotest::typeCell(list, 2, 0, "  gas  ");
    int16_t syori = 0, flag = 1, pack = 0, days = 0;
    int32_t code = 23, c1 = 0, c2 = 0;
    QString item = "都市ガス", unit = "m3";
    // Only a row with a linked item is stored, so the second row gets one; the first stays
    // unlinked and is not written.
    list->Select(2, 1);
    w.TekiyouNotify(syori, item, flag, code, c1, c2, unit, pack, days);
    // After a pick the grid moves on to the next row.
    EXPECT_EQ(list->Row(), 3);
    ASSERT_TRUE(w.cmdWrite_Click());
    // No filter by name is needed, because gas is the only item stored, without the two spaces
    // typed on either side.
    EXPECT_EQ(scalar(set(), "SELECT KankyoHmkNm FROM 環境費目 WHERE DataType=2").toString(), "gas");
}

// An item picker answers every window that follows the item news.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    QStringList heard;
};

TEST_F(EcoMastersTest, TheLinkedItemPickReachesTheSettingsAlone)
{
    ItemFollower follower;
    CHimoku().Add(&follower);
    QPointer<QWidget> picker;
    // Registers a bare window under the item tree's form name, so the test can see that it is
    // opened and with which properties.
    common::WindowRegistry::Scoped tree("frmHimoku", [&picker](QWidget* parent) {
        picker = new QWidget(parent, Qt::Tool);
        return picker.data();
    });
    frmKankyoSyukeiSet w;
    w.show();
    auto* list = w.findChild<FlexGrid*>("vsGrid_1");
    // Clicking the linked item cell is what opens the picker.
    list->Select(1, 1);
    Q_EMIT list->Click();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("hensyu").toInt(), 0);
    int16_t syori = 0, flag = 1, pack = 0, days = 0;
    int32_t code = 23, c1 = 0, c2 = 0;
    QString item = QStringLiteral("都市ガス"), unit = QStringLiteral("m3");
    // Sent in the picker's name. The settings window asked for the pick, so it alone takes the
    // name and unit, and the follower hears nothing.
    CHimoku().Notify(QStringLiteral("frmHimoku"), syori, item, flag, code, c1, c2, unit, pack,
                     days);
    EXPECT_EQ(list->TextMatrix(1, 1), "都市ガス");
    EXPECT_EQ(list->TextMatrix(1, 2), "m3");
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower is a local object and has to be taken out before it is destroyed, or a later
    // notice would call into it.
    CHimoku().Remove(follower.Keyget());
}

TEST_F(EcoMastersTest, AFailedSettingsSaveIsReportedAndKeepsTheEdits)
{
    frmKankyoSyukeiSet w;
    w.show();
    // Dropped only after the window has loaded, so the opening succeeds and the save is the step
    // that fails.
    exec(set(), "DROP TABLE 環境費目");
    ecotest::typeCell(w.findChild<FlexGrid*>("vsGrid_0"), 2, 1, "1.5");
    EXPECT_FALSE(w.cmdWrite_Click());
    EXPECT_EQ(answers.prompts, QStringList{eco::kMsgSettingsSaveFailed});
    EXPECT_TRUE(w.isVisible());
    // The cell still shows the text as typed, so the user can try again without entering it anew.
    EXPECT_EQ(w.findChild<FlexGrid*>("vsGrid_0")->TextMatrix(2, 1), "1.5");
}

}  // namespace
}  // namespace homeledger
