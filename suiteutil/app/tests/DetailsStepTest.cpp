#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>
#include <vector>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/frmDataConv6.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

using platform::flexgrid::FlexGrid;

class DetailsStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        common::cards::KazokuMember father;
        father.KazokuCd = 0;
        father.KazokuNm = "父";
        father.SexFlg = 0;
        common::cards::KazokuMember entry;
        entry.KazokuCd = -1;
        entry.KazokuNm = "<<新規入力>>";
        common::cards::KazokuMember mother;
        mother.KazokuNm = "母";
        mother.SexFlg = 1;
        mother.BirthDate = 19650310;
        utility().KazokuTbl = {father, entry, mother};
        utility().KazokuCnt = 3;
        w.reset(common::WindowRegistry::CreateAs<frmDataConv6>("frmDataConv6"));
        w->show();
        g = w->grid();
    }
    void TearDown() override
    {
        w.reset();  // a cell left in editing is committed while the answers are still given
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
    }

    // Clicks the cell, types the text and presses Enter, as a person does.
    void typeCell(int row, int col, const QString& text)
    {
        g->setRow(row);
        g->setCol(col);
        emit g->Click();
        QCoreApplication::processEvents();
        QLineEdit* e = nullptr;
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) e = x;
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void next() { QTest::mouseClick(w->findChild<QPushButton*>("cmdNavi_1"), Qt::LeftButton); }

    std::unique_ptr<frmDataConv6> w;
    FlexGrid* g = nullptr;
    QStringList boxes;
};

TEST_F(DetailsStep, AFullYearMonthAndDayEachMoveOnToTheNextCell)
{
    g->setRow(1);
    g->setCol(2);
    emit g->Click();
    QCoreApplication::processEvents();
    auto editor = [this] {
        QLineEdit* e = nullptr;
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) e = x;
        return e;
    };
    for (const char* typed : {"1935", "04", "01"}) {
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr) << typed;
        QTest::keyClicks(e, typed);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(g->Col(), 5);
    EXPECT_EQ(g->TextMatrix(1, 2), "1935");
    EXPECT_EQ(g->TextMatrix(1, 3), "04");
    EXPECT_EQ(g->TextMatrix(1, 4), "01");
    EXPECT_EQ(utility().KazokuTbl[0].BirthDate, 19350401);
}

TEST_F(DetailsStep, TheDateCellsAreTypedWithTheInputMethodOffAndTabDoesNothing)
{
    for (int col : {2, 3, 4}) {
        g->setRow(1);
        g->setCol(col);
        emit g->Click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(g->isEditing()) << col;
        QWidget* editor = g->EditWindow();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->inputMethodHints() & Qt::ImhPreferLatin) << col;
        // The Tab key is dropped: the cell stays in editing where it is.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(g->isEditing()) << col;
        EXPECT_EQ(g->Col(), col);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

TEST_F(DetailsStep, AMemberWithoutSexShowsMaleAndTheEntryRowIsHidden)
{
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 1), "父");
    EXPECT_EQ(g->TextMatrix(1, 5), "男性");
    EXPECT_EQ(utility().KazokuTbl[0].SexFlg, 2);
    EXPECT_TRUE(g->RowHidden(2));
    EXPECT_EQ(g->TextMatrix(3, 5), "女性");
    EXPECT_EQ(g->TextMatrix(3, 2), "1965");
    EXPECT_EQ(g->TextMatrix(3, 4), "10");
    EXPECT_EQ(g->TextMatrix(1, 0), "●");
}

TEST_F(DetailsStep, TheTwentyNinthOfFebruary2001IsClearedAndBlocksNext)
{
    QSignalSpy hidden(w.get(), &frmDataConv6::HideForm);
    typeCell(1, 2, "2001");
    typeCell(1, 3, "2");
    typeCell(1, 4, "29");
    EXPECT_EQ(g->TextMatrix(1, 4), "");
    EXPECT_EQ(utility().KazokuTbl[0].BirthDate, 0);
    next();
    EXPECT_EQ(boxes,
              QStringList(
                  {"性別と生年月日が設定されていないものがあります。入力をおこなってください。"}));
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(DetailsStep, ABirthIn1867IsRefusedAndAValidDateGoesOn)
{
    QSignalSpy hidden(w.get(), &frmDataConv6::HideForm);
    typeCell(1, 2, "1867");
    typeCell(1, 3, "12");
    typeCell(1, 4, "31");
    EXPECT_EQ(utility().KazokuTbl[0].BirthDate, 18671231);
    next();
    EXPECT_EQ(boxes, QStringList({"生年月日は1868年～2200年の間で指定してください。"}));
    EXPECT_EQ(hidden.count(), 0);
    typeCell(1, 2, "1968");
    next();
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(utility().KazokuTbl[0].BirthDate, 19681231);
    EXPECT_EQ(utility().KazokuTbl[0].SexFlg, 2);
}

// A key that is no digit stays in the cell and is told naming the cell, never dropped to make
// another figure of the digits around it ("7a8" is not the 78th day).
TEST_F(DetailsStep, ADateCellThatHoldsNoNumberIsToldAndKeepsTheEditorOpen)
{
    typeCell(1, 2, "1935");
    typeCell(1, 3, "4");
    boxes.clear();
    typeCell(1, 4, "7a8");
    EXPECT_TRUE(boxes.contains(QStringLiteral("日は数値で入力してください。")))
        << boxes.join("|").toStdString();
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(g->EditText(), "7a8");
    EXPECT_EQ(g->TextMatrix(1, 4), "");
    EXPECT_EQ(utility().KazokuTbl[0].BirthDate, 0);
}

// The year, month and day cells as the suite tries every number box: the member takes the
// figure read, or the cell stays in editing naming itself and the member keeps no date.
TEST_F(DetailsStep, TheDateCellsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    const std::vector<SuiteNumberBox> rows = {
        {"suiteutil", "frmDataConv6", "flexEditor", "生年", K::Whole, "1935", true},
        {"suiteutil", "frmDataConv6", "flexEditor", "月", K::Whole, "4", true},
        {"suiteutil", "frmDataConv6", "flexEditor", "日", K::Whole, "1", true},
    };
    const auto editor = [this]() -> QLineEdit* {
        QLineEdit* open = nullptr;  // the newest: an editor the move closed may still be shown
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) open = x;
        return open;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int col = int(i) + 2;
        SCOPED_TRACE(rows[i].name);
        platform::testing::SuiteNumberWindow window;
        window.open = [&, col]() -> QWidget* {
            const char* date[3] = {"1935", "4", "1"};
            for (int c = 2; c <= 4; ++c)
                g->setTextMatrix(1, c, c == col ? QString() : QString::fromLatin1(date[c - 2]));
            utility().KazokuTbl[0].BirthDate = 0;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g->setRow(1);
            g->setCol(col);
            if (!g->isEditing()) g->EditCell();
            QCoreApplication::processEvents();
            return editor() != nullptr ? w.get() : nullptr;
        };
        window.take = [&, col](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            if (g->isEditing()) {
                EXPECT_EQ(g->TextMatrix(1, col), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            const int32_t birth = utility().KazokuTbl[0].BirthDate;
            if (birth == 0) return std::nullopt;
            return col == 2 ? birth / 10000 : col == 3 ? birth / 100 % 100 : birth % 100;
        };
        platform::testing::expectSuiteNumberCases(rows[i], window, boxes);
    }
}

TEST_F(DetailsStep, TheSexIsChosenFromItsList)
{
    QTimer::singleShot(0, [] {
        auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    g->setRow(1);
    g->setCol(5);
    emit g->Click();
    EXPECT_EQ(g->TextMatrix(1, 5), "女性");
    EXPECT_EQ(utility().KazokuTbl[0].SexFlg, 1);
}

TEST_F(DetailsStep, BackAndCancelReportTheirModeAndTheBackupRoadHasNoBack)
{
    QSignalSpy hidden(w.get(), &frmDataConv6::HideForm);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdNavi_2"), Qt::LeftButton);
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("cmdNavi_0"), Qt::LeftButton);
    ASSERT_EQ(hidden.count(), 2);
    EXPECT_EQ(hidden.at(0).at(0).toInt(), 2);
    EXPECT_EQ(hidden.at(1).at(0).toInt(), 0);
    utility().CvtType = 2;
    w->show();
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdNavi_0")->isVisible());
}

}  // namespace
}  // namespace suiteutil
