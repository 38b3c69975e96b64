// A new user's first cards of the records box: a golf round of two players hole by hole, a
// grades card from a subject pattern and a home page; then the program is closed and opened
// again and every card comes back as typed.
#include <QListWidget>

#include "common/cards/CardsData.h"
#include "common/cards/basCard.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKamoku.h"
#include "organizer/records/tests/KirokuFixture.h"

namespace organizer::recordstest {
namespace {

using platform::flexgrid::FlexGrid;

// Adds two helpers to the Records fixture: a restart of the program inside the one test process,
// and a lookup of a flex grid by its object name.
class FirstCards : public Records
{
protected:
    // Plays closing and starting the program: the old objects go, the shared state is reset, and a
    // new clsSeiri is shown on the fixture's folder m_root. What the test reads afterwards has to
    // come from what was saved. The function returns void because the ASSERT macros need that.
    void reopen()
    {
        delete cls;
        cls = nullptr;
        // Objects handed to deleteLater go when their deferred-delete event is handled. Sending
        // those events here removes them before the state is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSeiri();
        cc::resetCards();
        cc::resetCardForms();
        SubConnectDataLayer();
        // Set after resetCards and before clsSeiri is made, so the new program starts with its
        // data folder already in place.
        cc::cards().DataPath = m_root;
        cls = new clsSeiri();
        cls->MainShow(QStringLiteral("2"));
        ASSERT_TRUE(cls->mainWindow());
        // After the delete, win still points at the old program's window, so it is fetched again.
        // qobject_cast gives null for a window of another type, which the next check catches.
        win = qobject_cast<records::frmKiroku*>(cls->mainWindow()->boundWindow(1));
        ASSERT_TRUE(win);
    }
    // Gives null when w has no FlexGrid child of that name.
    static FlexGrid* grid(QWidget* w, const char* name)
    {
        return w->findChild<FlexGrid*>(QString::fromLatin1(name));
    }
};

TEST_F(FirstCards, AreAllBackAfterTheProgramIsOpenedAgain)
{
    // A golf round: 18 holes of the course, two players.
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("2004"));
    type(QStringLiteral("cboData_0"), QStringLiteral("富士見"));
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    for (int h = 1; h <= 18; ++h) {
        // Row 10 is skipped after the ninth hole: hole 9 goes to row 9, hole 10 to row 11, hole 18
        // to row 19. In grdScore2 the same hole lies one row higher, so hole 18 is row 18 there.
        const int r = h <= 9 ? h : h + 1;
        typeCell(grid(sheet, "grdScore"), r, 1, QString::number(300 + h));
        typeCell(grid(sheet, "grdScore"), r, 2, QString::number(3 + h % 3));
        // Odd holes get 5 and even ones 4, so the first player's round is 9 x 5 + 9 x 4 = 81.
        // Column 2 gets 5, 6 and 7 six times each, 108 for the second player.
        typeCell(grid(sheet, "grdScore2"), r - 1, 0, QString::number(4 + h % 2));
        typeCell(grid(sheet, "grdScore2"), r - 1, 1, QStringLiteral("2"));
        typeCell(grid(sheet, "grdScore2"), r - 1, 2, QString::number(5 + h % 3));
        typeCell(grid(sheet, "grdScore2"), r - 1, 3, QStringLiteral("1"));
    }
    typeCell(grid(sheet, "grdPlayer"), 1, 0, QStringLiteral("Taro"));
    typeCell(grid(sheet, "grdPlayer"), 1, 1, QStringLiteral("Jiro"));
    typeCell(grid(sheet, "grdTotal"), 1, 3, QStringLiteral("18"));
    EXPECT_EQ(grid(sheet, "grdTotal")->TextMatrix(0, 1), QStringLiteral("  81"));
    // The second player's 108 less the 18 typed in row 1 gives 90.
    EXPECT_EQ(grid(sheet, "grdTotal")->TextMatrix(2, 3), QStringLiteral("  90"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTest::qWait(0);
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());

    // A grades card from a pattern.
    showKind(404);
    // The two subjects must be stored before cmdKamoku opens the pattern window, whose list is
    // clicked through below.
    for (const char* name : {"国語", "数学"})
        ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(404)->FncInsertBound(QStringLiteral("選択入力項目"), {},
                                                                 {4, QString::fromUtf8(name)}));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* patterns = win->kamoku();
    ASSERT_TRUE(patterns);
    auto* list = patterns->findChild<QListWidget*>(QStringLiteral("List"));
    // visualItemRect gives viewport coordinates, so the clicks are sent to the viewport and not to
    // the list widget.
    for (int i = 0; i < list->count(); ++i)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(i)).center());
    patterns->findChild<QComboBox*>(QStringLiteral("cboPattern"))
        ->setEditText(QStringLiteral("期末"));
    QTest::mouseClick(patterns->findChild<QPushButton*>(QStringLiteral("cmdEntry")),
                      Qt::LeftButton);
    QTest::mouseClick(patterns->findChild<QPushButton*>(QStringLiteral("cmdTenki")),
                      Qt::LeftButton);
    QTest::qWait(0);
    typeCell(get<FlexGrid>(QStringLiteral("grdSeiseki")), 2, 1, QStringLiteral("92"));
    click(QStringLiteral("imgToolIcon_1"));

    // A home page.
    showKind(405);
    type(QStringLiteral("txtData_0"), QStringLiteral("旅の宿"));
    type(QStringLiteral("txtURL"), QStringLiteral("https://example.com/yado"));
    type(QStringLiteral("cboData_1"), QStringLiteral("pw-1"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());

    // From here sheet, patterns and list point into the closed program; sheet is set again before
    // it is used.
    reopen();
    // The box opens on the tab shown last.
    EXPECT_EQ(cc::cardState().CardType, 405);
    showKind(401);
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("太郎"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("2004"));
    click(QStringLiteral("imgSubToolIcon_1"));
    sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(grid(sheet, "grdPlayer")->TextMatrix(1, 1), QStringLiteral("Jiro"));
    // Hole 18 was typed as 300 + 18 in row 19; the grid pads the number to four characters.
    EXPECT_EQ(grid(sheet, "grdScore")->TextMatrix(19, 1), QStringLiteral(" 318"));
    EXPECT_EQ(grid(sheet, "grdTotal")->TextMatrix(0, 1), QStringLiteral("  81"));
    EXPECT_EQ(grid(sheet, "grdTotal")->TextMatrix(2, 3), QStringLiteral("  90"));
    sheet->close();
    QTest::qWait(0);

    showKind(404);
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("花子"));
    EXPECT_EQ(get<FlexGrid>(QStringLiteral("grdSeiseki"))->TextMatrix(1, 0),
              QStringLiteral("国語"));
    EXPECT_EQ(get<FlexGrid>(QStringLiteral("grdSeiseki"))->TextMatrix(2, 0),
              QStringLiteral("数学"));
    EXPECT_EQ(get<FlexGrid>(QStringLiteral("grdSeiseki"))->TextMatrix(2, 1), QStringLiteral("92"));

    showKind(405);
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("旅の宿"));
    EXPECT_EQ(text(QStringLiteral("txtURL")), QStringLiteral("https://example.com/yado"));
    EXPECT_EQ(text(QStringLiteral("cboData_1")), QStringLiteral("pw-1"));
}

}  // namespace
}  // namespace organizer::recordstest
