// Where the window manager puts the programs' windows, asked of the window system itself: a
// dialog stands transient for the visible window it serves and inside its screen, the panel
// bar comes back where it was, and the recipe book ends from every page.
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

// The title a program gives one of its windows, read through its probe.
QString qtTitle(const Probe& probe, const QString& name)
{
    for (const QJsonValue& w : probe.windows())
        if (w.toObject().value("name").toString() == name)
            return w.toObject().value("title").toString();
    return {};
}

// The dialog titled `title` is transient for a viewable window titled `owner`, and lies inside
// the screen.
void expectServes(const XSession& x, const QString& title, const QString& owner,
                  QRect* where = nullptr)
{
    XWindow dialog;
    ASSERT_TRUE(waitFor(
        [&] {
            dialog = x.windowStartingWith(title);
            return dialog.id != 0;
        },
        20))
        << "no viewable window " << title.toStdString();
    const quint64 transient = x.transientFor(dialog.id);
    ASSERT_NE(transient, 0u) << title.toStdString() << " is transient for no window";
    EXPECT_TRUE(x.viewable(transient))
        << title.toStdString() << " is transient for a hidden window "
        << x.title(transient).toStdString();
    EXPECT_TRUE(x.title(transient).startsWith(owner))
        << title.toStdString() << " is transient for " << x.title(transient).toStdString();
    EXPECT_TRUE(x.screen().contains(dialog.rect))
        << title.toStdString() << " lies outside the screen: " << dialog.rect.x() << ","
        << dialog.rect.y() << " " << dialog.rect.width() << "x" << dialog.rect.height();
    if (where) *where = dialog.rect;
}

// The ledger's card input (カード式入力) opens in front of the ledger's main window, transient
// for it, not for a hidden window behind which it would stay unseen.
TEST_F(DesktopSuite, LedgerCardInputServesTheVisibleMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    auto run = startFromPanel(panel, 3);
    ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
    if (ledger.shown("optInputMode_1")) ASSERT_TRUE(ledger.click("optInputMode_1"));
    ASSERT_TRUE(ledger.clickCell("grdSuitou", 1, 1));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("frmSuitouDialog"); }, 20))
        << ledger.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString main = qtTitle(ledger, "frmMain");
    ASSERT_FALSE(main.isEmpty()) << ledger.describe().toStdString();
    m_x->picture("places-1-ledger-card-input");
    ASSERT_NO_FATAL_FAILURE(expectServes(*m_x, QStringLiteral("カード式入力"), main));
}

// The recipe card's number pad and unit picker: each transient for the recipe book's window,
// inside the screen, beside the field and not on top of each other.
TEST_F(DesktopSuite, RecipeNumberPadAndUnitPickerStandBesideTheirField)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = startFromPanel(panel, 4, &recipes, "frmMain");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(recipes.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmC010"); }, 30));
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("imgToolIcon_1").value("enabled").toBool(); }, 10));
    ASSERT_TRUE(recipes.click("imgToolIcon_1"));  // 新規
    ASSERT_TRUE(recipes.clickCell("grdRY", 1, 3));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("grdButton1"); }, 20));
    int row = 0, col = 0;
    const auto cellOf = [&](const QString& grid, const QString& text) {
        const int rows = recipes.rows(grid), cols = recipes.columns(grid);
        for (row = 0; row < rows; ++row)
            for (col = 0; col < cols; ++col)
                if (recipes.cell(grid, row, col) == text) return true;
        return false;
    };
    ASSERT_TRUE(cellOf("grdButton1", QStringLiteral("き")));
    ASSERT_TRUE(recipes.clickCell("grdButton1", row, col));
    int found = -1;
    ASSERT_TRUE(waitFor(
        [&] {
            for (int r = 0; r < recipes.rows("grdList_0") && found < 0; ++r)
                if (recipes.cell("grdList_0", r, 0).endsWith(QStringLiteral("キャベツ 結球葉 生")))
                    found = r;
            return found >= 0;
        },
        20));
    ASSERT_TRUE(recipes.clickCell("grdList_0", found, 0));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("grdNum") && recipes.shown("frmP003"); }, 20))
        << recipes.describe().toStdString();
    m_x->picture("places-2-recipe-number-pad-and-unit-picker");
    const QString main = qtTitle(recipes, "frmMain");
    QRect pad, picker;
    ASSERT_NO_FATAL_FAILURE(expectServes(*m_x, qtTitle(recipes, "frmP002"), main, &pad));
    ASSERT_NO_FATAL_FAILURE(expectServes(*m_x, qtTitle(recipes, "frmP003"), main, &picker));
    EXPECT_FALSE(pad.intersects(picker)) << "the pad and the picker lie on top of each other";
    EXPECT_FALSE(pad.topLeft() == QPoint(0, 0) || picker.topLeft() == QPoint(0, 0))
        << "a small window stands in the screen's corner";
}

// Five starts of the panel, each with a program used meanwhile (the panel makes way for its
// strip and comes back): the panel and its strip come up at the same place each time.
TEST_F(DesktopSuite, PanelBarComesBackAtTheSamePlace)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    QList<QRect> places, strips;
    const auto where = [&] {
        XWindow bar;
        waitFor(
            [&] {
                bar = m_x->windowStartingWith(qtTitle(panel, "frmPanel"));
                return bar.id != 0;
            },
            20);
        // The window manager has placed it once its frame is known.
        QThread::msleep(700);
        return m_x->windowStartingWith(qtTitle(panel, "frmPanel")).rect;
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto run = start();
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90))
            << "the panel did not come up";
        places << where();
        if (i == 0 || i == 4) m_x->picture(QStringLiteral("places-3-panel-start-%1").arg(i + 1));
        ASSERT_TRUE(clickBottomIcon(panel, 4));
        ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60));
        strips << where();
        if (i == 0 || i == 4) m_x->picture(QStringLiteral("places-3-strip-start-%1").arg(i + 1));
        const qint64 pid = recipes.pid();
        // Closed as a person does, again while the recipe book is still busy opening.
        ASSERT_TRUE(closeUntilEnded(recipes, "frmMain", pid, 60))
            << recipes.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        ASSERT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    }
    for (const auto& [list, what] : {std::pair{places, "panel"}, std::pair{strips, "strip"}})
        for (const QRect& r : list)
            EXPECT_EQ(r.topLeft(), list.first().topLeft())
                << "the " << what << " moved: " << r.x() << "," << r.y() << " after "
                << list.first().x() << "," << list.first().y();
}

// 終了 on every page of the recipe book ends the program, and the frame's title names the page.
TEST_F(DesktopSuite, RecipeBookEndsFromEveryPage)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = startFromPanel(panel);
    ASSERT_FALSE(HasFailure());
    const struct
    {
        int tab;
        const char* page;
        const char* end;  // the page's 終了
        const char* title;
    } pages[] = {{0, "frmK010", "imgToolIcon_5", "料理（献立表）"},
                 {1, "frmC010", "imgToolIcon_7", "料理（料理カード）"},
                 {2, "frmF010", "imgToolIcon_7", "料理（食品カード）"},
                 {3, "frmKAIMONO", "imgToolIcon_3", "料理（買い物リスト）"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 4));
        ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60))
            << recipes.describe().toStdString();
        if (p.tab != 0) ASSERT_TRUE(recipes.click(QStringLiteral("ImgMainTabIcon_%1").arg(p.tab)));
        ASSERT_TRUE(waitFor([&] { return recipes.shown(p.page); }, 30))
            << recipes.describe().toStdString();
        // The shopping list asks for its period first.
        if (p.tab == 3 && waitFor([&] { return recipes.shown("frmKikanSet"); }, 10))
            ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmKikanSet"}}));
        EXPECT_TRUE(waitFor([&] { return qtTitle(recipes, "frmMain") == p.title; }, 10))
            << qtTitle(recipes, "frmMain").toStdString();
        m_x->picture(QStringLiteral("places-4-recipe-page-%1").arg(p.tab));
        const qint64 pid = recipes.pid();
        ASSERT_TRUE(waitFor([&] { return recipes.click(p.end); }, 10));
        EXPECT_TRUE(waitFor(
            [&] {
                if (!recipes.messageBox().isNull()) recipes.answerJapanese("No");
                return processEnded(pid);
            },
            60))
            << "the recipe book still runs after 終了 on " << p.page << ": "
            << recipes.describe().toStdString();
    }
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

}  // namespace
