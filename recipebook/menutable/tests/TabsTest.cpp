#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "common/cards/CardsData.h"
#include "common/ui/WindowRegistry.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/tests/MenuWindowFixture.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::menutable::test {
namespace {

using platform::flexgrid::FlexGrid;

class Tabs : public MenuWindowTest
{
protected:
    // Writes one row to each of two tables, tied by the same member and idNo3. The name goes into
    // the SQL as it is, so it must not contain a single quote. It is also the last argument filled
    // in, so a percent sign in it can't be taken for a placeholder.
    void addSet(int32_t member, int idNo3, const QString& name)
    {
        exec(ryoriFolder(), QStringLiteral("KJNKo.mdb"),
             QStringLiteral("INSERT INTO KK_個人 VALUES(1,1,%1,%2,'%3','',0,0,0,1,0,0,0)")
                 .arg(member)
                 .arg(idNo3)
                 .arg(name));
        exec(ryoriFolder(), QStringLiteral("KJNKo.mdb"),
             QStringLiteral("INSERT INTO KK_個人累積 VALUES(1,1,%1,%2,0,3,0,0)")
                 .arg(member)
                 .arg(idNo3));
    }
};

// Each member of the family has the sex the name says, so that the standards registered for
// them are a man's, a woman's and a boy's.
TEST_F(Tabs, TheFamilysMembersHaveTheSexTheirNamesSay)
{
    const auto& family = common::cards::cardsData().gKazoku;
    // Stops the test on a wrong size, since the loop below indexes three entries without checking.
    ASSERT_EQ(family.size(), 3U);
    const struct
    {
        const char* name;
        uint8_t sex;
    } expected[] = {{"父", 2}, {"母", 1}, {"息子", 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(family[i].KazokuNm, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(family[i].SexFlg, expected[i].sex) << expected[i].name;
    }
}

TEST_F(Tabs, TheChosenStandardSetIsRememberedPerMember)
{
    // Both tables are emptied so that the counts below depend only on the three sets added here:
    // two for member 1 and one for member 2.
    exec(ryoriFolder(), QStringLiteral("KJNKo.mdb"), QStringLiteral("DELETE FROM KK_個人"));
    exec(ryoriFolder(), QStringLiteral("KJNKo.mdb"), QStringLiteral("DELETE FROM KK_個人累積"));
    addSet(1, 0, QStringLiteral("父"));
    addSet(1, 2, QStringLiteral("減量中"));
    addSet(2, 0, QStringLiteral("母"));
    open();
    tab(1);
    auto* sets = find<QComboBox>(QStringLiteral("cboKijun_0"));
    ASSERT_EQ(sets->count(), 2);
    EXPECT_TRUE(sets->isVisible());
    EXPECT_EQ(sets->itemText(0), QStringLiteral("父"));
    // Index 1 is the set with idNo3 2. Because index and id differ, the check for 2 below proves
    // that the id is stored and not the position in the list; the default of -1 would show that
    // nothing was stored.
    sets->setCurrentIndex(1);
    tab(2);
    EXPECT_FALSE(sets->isVisible());  // the mother has her own set only
    EXPECT_EQ(basFrPos::FncGetEnvInt(QStringLiteral("KJN1"), QStringLiteral("Idno3"), -1), 2);
    tab(1);
    EXPECT_EQ(sets->currentData().toInt(), 2);
    EXPECT_EQ(label("lblGuide"),
              QStringLiteral("食べた量（予定）を確認して、成分値をチェックします。"));
    tab(0);
    EXPECT_EQ(label("lblGuide"), QStringLiteral("献立の予定をたてます。"));
}

TEST_F(Tabs, AColumnWidenedInATitleWidensItOnEveryGridOfThePage)
{
    open();
    auto* title = find<FlexGrid>(QStringLiteral("grdTitle2_1"));
    title->setColWidth(1, 3000);
    // No mouse drag takes place, so the signal that follows one is emitted by hand, for column 1.
    Q_EMIT title->AfterUserResize(-1, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->checkGrid(i)->ColWidth(1), 3000) << i;
    EXPECT_EQ(find<FlexGrid>(QStringLiteral("grdTitle2_0"))->ColWidth(1), 3000);
    // The planning page keeps its own width: the change stays within the page whose title was
    // resized.
    EXPECT_EQ(w->planGrid(0)->ColWidth(1), 2700);
}

TEST_F(Tabs, EachColumnOfAPageStandsOnItsFilledRectangle)
{
    open();
    w->resize(w->size() + QSize(200, 100));
    // Lets pending resize and layout events run, so that the sizes below are those of the enlarged
    // window.
    QApplication::processEvents();
    struct Column
    {
        const char* back;
        int firstGrid;
        bool plan;
    };
    // The planning columns must come first, because the loop moves to tab 1 for the others and
    // never goes back. firstGrid counts in planGrid or checkGrid, depending on plan.
    for (const Column& c : {Column{"shpBack_0", 0, true}, Column{"shpBack_1", 2, true},
                            Column{"shpBack2_0", 0, false}, Column{"shpBack2_1", 4, false}}) {
        SCOPED_TRACE(c.back);
        if (!c.plan) tab(1);
        auto* back = find<QFrame>(QString::fromLatin1(c.back));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->palette().color(QPalette::Window), QColor(236, 233, 216));
        EXPECT_TRUE(back->autoFillBackground());
        FlexGrid* g = c.plan ? w->planGrid(c.firstGrid) : w->checkGrid(c.firstGrid);
        // The rectangle holds the column's grids with a little room on either side.
        const QRect grid(g->mapTo(back, QPoint(0, 0)), g->size());
        // contains() also accepts touching edges, so the width check that follows is what demands
        // spare room.
        EXPECT_TRUE(back->rect().contains(grid));
        EXPECT_GT(back->width(), g->width());
        EXPECT_EQ(back->height(), back->parentWidget()->height());
    }
}

TEST_F(Tabs, AMembersSealShowsOnItsTab)
{
    const QString com = m_root + QStringLiteral("com/");
    exec(com, QStringLiteral("Family.mdb"),
         QStringLiteral("CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(40))"));
    exec(com, QStringLiteral("Family.mdb"),
         QStringLiteral("INSERT INTO 家族シール VALUES(5,'kuma.png')"));
    // Member 2 gets code 5, which leads through the seal table to kuma.png in FamBmp. Member 1 is
    // left alone, and the empty picture on the first tab confirms it.
    exec(com, QStringLiteral("Family.mdb"),
         QStringLiteral("UPDATE 家族メンバー SET IconCd = 5 WHERE KazokuCd = 2"));
    // QImage::save does not create folders, so this one has to exist first.
    ASSERT_TRUE(QDir().mkpath(com + QStringLiteral("FamBmp")));
    QImage seal(32, 32, QImage::Format_RGB32);
    seal.fill(Qt::red);
    ASSERT_TRUE(seal.save(com + QStringLiteral("FamBmp/kuma.png")));
    open();
    EXPECT_TRUE(find<QLabel>(QStringLiteral("imgFamily_1"))->pixmap().isNull());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("imgFamily_2"))->pixmap().isNull());
}

TEST_F(Tabs, FourMembersPageThreeTabsAtATime)
{
    addMember(4, QStringLiteral("とても長い名前のおばあちゃん"), 19400404, 2, 4);
    open();
    auto* right = find<QPushButton>(QStringLiteral("cmdPage_1"));
    EXPECT_TRUE(right->isVisible());
    tab(1);  // the father
    // With four members on three tabs, one step moves the view from members 1–3 to members 2–4.
    click(QStringLiteral("cmdPage_1"));
    // The father left the tabs: the member now on tab 1 (the mother) is shown.
    EXPECT_EQ(label("lblKonTab_1"), QStringLiteral("母"));
    // The value counts members and not tab positions: the mother is on tab 1 here but is still
    // number 2.
    EXPECT_EQ(w->currentPersonTab(), 2);
    // The long name is broken into two lines, after its fifth character.
    EXPECT_EQ(label("lblKonTab_3"), QStringLiteral("とても長い\n名前のおばあちゃん"));
    click(QStringLiteral("cmdPage_1"));  // the last member is on tab 3 already
    EXPECT_EQ(label("lblKonTab_1"), QStringLiteral("母"));
    click(QStringLiteral("cmdPage_0"));
    EXPECT_EQ(label("lblKonTab_1"), QStringLiteral("父"));
    EXPECT_EQ(w->currentPersonTab(), 2);  // still the mother, one tab further
}

TEST_F(Tabs, ANewMemberFromTheFamilyEditorJoinsTheServings)
{
    loadTables();
    platform::familyctl::ComFamily::SetEditor([this](QWidget*, const QString&, int16_t) {
        exec(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb"),
             QStringLiteral("INSERT INTO 家族メンバー VALUES(9, '祖父', 1, 19400101, 2, 0, 9, 0, "
                            "'', 0, '', 0, '', 0, '')"));
        return true;
    });
    frmS002 dialog;
    dialog.ProDate(20050314);
    dialog.show();
    auto* members = dialog.findChild<FlexGrid*>(QStringLiteral("grdNin_0"));
    EXPECT_EQ(members->Rows(), 4);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdEdit_0")), Qt::LeftButton);
    platform::familyctl::ComFamily::SetEditor(nullptr);
    // Row 4 is read next, so the test stops here if the row was not added. Before the edit there
    // were four rows for three members, which makes row 4 the newcomer's.
    ASSERT_EQ(members->Rows(), 5);
    EXPECT_EQ(members->TextMatrix(4, 0), QStringLiteral("祖父"));
    EXPECT_EQ(members->TextMatrix(4, 1), QStringLiteral("◎"));
}

TEST_F(Tabs, AMemberAddedInTheServingsDialogGetsATabWhenItCloses)
{
    platform::familyctl::ComFamily::SetEditor([this](QWidget*, const QString&, int16_t) {
        exec(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb"),
             QStringLiteral("INSERT INTO 家族メンバー VALUES(9, '祖父', 1, 19400101, 2, 0, 9, 0, "
                            "'', 0, '', 0, '', 0, '')"));
        return true;
    });
    open();
    tab(2);
    // trigger() has to return while the dialog is still open, since the test itself clicks the
    // buttons in it.
    w->findChild<QAction*>(QStringLiteral("mnuToolItem_1"))->trigger();
    auto* dialog = qobject_cast<frmS002*>(w->subWindow(QStringLiteral("frmS002")));
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_0")), Qt::LeftButton);
    platform::familyctl::ComFamily::SetEditor(nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_4")), Qt::LeftButton);
    EXPECT_EQ(w->day().memberCount(), 4);
    EXPECT_EQ(w->currentPersonTab(), 2);  // the mother is still shown
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdPage_1"))->isVisible());
    // Paging once puts members 2 to 4 on the tabs, so tab 3 then belongs to member 4, the one just
    // added.
    click(QStringLiteral("cmdPage_1"));
    tab(3);
    EXPECT_EQ(w->currentPersonTab(), 4);
    EXPECT_EQ(label("lblNIN_1"), QStringLiteral("4人分"));
}

TEST_F(Tabs, TheRecipeBookOpensOnTheMenuTable)
{
    // The guard needs a name to live until the end of the test; a temporary would be destroyed
    // before MainShow runs.
    common::WindowRegistry::Scoped real(QStringLiteral("frmK010"),
                                        [](QWidget* parent) { return new frmK010(parent); });
    // A fixed date keeps the result independent of the day the test runs.
    frmK010::SetTodayProvider([] { return QDate(2005, 3, 14); });
    clsRyori cls;
    cls.MainShow(QString());
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    auto* table = dynamic_cast<frmK010*>(main->tabWindow(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("料理（献立表）"));
    EXPECT_EQ(ryori().MenuTable, table);
    // Starts at 0, so any other value afterwards can only come from FrmUnload refusing to close.
    int16_t cancel = 0;
    main->FrmUnload(cancel);
    EXPECT_EQ(cancel, 0);
    main->SubFrmUnload(1);
}

}  // namespace
}  // namespace recipebook::menutable::test
