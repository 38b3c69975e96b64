// Every window the recipe book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <iostream>
#include <memory>

#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/probehook/PictureDrawing.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"
#include "recipebook/shopping/frmKAIMONO.h"
#include "recipebook/shopping/frmKikanSet.h"
#include "recipebook/testsupport/FamilyKitchen.h"
#include "tests/fixtures/family/FamilyData.h"
#include "tests/fixtures/family/FamilyRecipes.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// The control `name` of the shown window `window` (the one the check has open).
QWidget* shownControl(const QString& window, const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == window)
            if (auto* w = top->findChild<QWidget*>(name)) return w;
    return nullptr;
}

// The columns of a tool strip's skin where a separator line runs: painted lines, not controls,
// so the check does not see them itself. The strip's shading changes only from top to bottom,
// so a column whose middle differs from the rest of its rows is a line.
QList<int> separatorColumns(QWidget* strip)
{
    const QImage skin =
        common::SkinCanvas::layer(strip).toImage().convertToFormat(QImage::Format_ARGB32);
    QList<int> columns;
    if (skin.isNull() || skin.width() < 3) return columns;
    const int top = skin.height() / 4, bottom = skin.height() * 3 / 4;
    QList<QRgb> usual;
    for (int y = top; y < bottom; ++y) {
        QList<QRgb> row;
        for (int x = 0; x < skin.width(); ++x) row << skin.pixel(x, y);
        std::sort(row.begin(), row.end());
        usual << row[row.size() / 2];
    }
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >
               40;
    };
    for (int x = 0; x < skin.width(); ++x) {
        int marked = 0;
        for (int y = top; y < bottom; ++y)
            if (differs(skin.pixel(x, y), usual[y - top])) ++marked;
        if (marked * 5 >= (bottom - top) * 4) columns << x;
    }
    return columns;
}

// The captions of the strip's tool buttons, drawn where the buttons draw them, each clipped to
// the room between the separator lines on either side of its button: a caption that runs over
// a separator is then measured as cut.
void drawToolCaptions(QPainter& p, QWidget* strip)
{
    if (!strip) return;
    const QList<int> lines = separatorColumns(strip);
    for (auto* b : strip->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!b->isVisibleTo(strip) || b->text().isEmpty()) continue;
        const QRect r = b->geometry();
        int left = 0, right = strip->width();
        for (int x : lines) {
            if (x < r.center().x()) left = std::max(left, x + 1);
            if (x > r.center().x()) right = std::min(right, x);
        }
        const QFontMetrics fm(b->font());
        const int width = fm.horizontalAdvance(b->text());
        const QRectF box(r.left() + (r.width() - width) / 2.0, r.bottom() - fm.height() - 2, width,
                         fm.height());
        p.save();
        p.setFont(b->font());
        p.setClipRect(QRect(left, 0, right - left, strip->height()));
        p.drawText(box, Qt::AlignCenter, b->text());
        p.restore();
    }
}

int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// A recipe-book installation with the delivered foods, holding the family of four and its
// week of recipes and menus, each written by the library the recipe book writes it with.
// The shopping list of the family's week: the tab opens the period dialog, where a person
// picks the Monday and the Sunday in the calendar and starts the list.
recipebook::shopping::frmKAIMONO* openShoppingWeek()
{
    auto* list = qobject_cast<recipebook::shopping::frmKAIMONO*>(
        common::WindowRegistry::Create(QStringLiteral("frmKAIMONO"), nullptr));
    if (!list) return nullptr;
    list->show();
    if (recipebook::shopping::frmKikanSet* period = list->periodDialog()) {
        const QList<familyfixture::MenuDay> week = familyfixture::recipeWeek();
        for (const QDate& d : {week.first().date, week.last().date})
            period->rows().SubCalDate(d.year(), d.month(), d.day());
        if (auto* start = period->findChild<QAbstractButton*>(QStringLiteral("cmdEdit_0")))
            start->click();
    }
    return list;
}

// The texts of a grid's column, row by row.
QStringList columnTexts(const platform::flexgrid::FlexGrid* grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->Rows(); ++r) out << grid->TextMatrix(r, col);
    return out;
}

class LookFitRecipebook : public recipebook::nutrition::test::NutritionTest
{
protected:
    void SetUp() override
    {
        NutritionTest::SetUp();
        recipebook::ryori().NutritionToday = familyfixture::recipeWeekDay();
        ASSERT_NO_FATAL_FAILURE(addFamily());
        QString error;
        ASSERT_TRUE(recipebook::ryoritest::FncFillFamilyKitchen(ryoriFolder(), &error))
            << error.toStdString();
        // The menu table opens on today: the day of the week the check shows.
        recipebook::menutable::frmK010::SetTodayProvider(
            [] { return familyfixture::recipeWeekDay(); });
        recipebook::SubRegisterProgramWindows();
    }
    void TearDown() override
    {
        recipebook::menutable::frmK010::SetTodayProvider(nullptr);
        NutritionTest::TearDown();
    }

    // The members as the family editor registers them.
    void addFamily()
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb")))
            << db.DBErrMsg().toStdString();
        for (const familyfixture::Member& m : familyfixture::family()) {
            common::cards::KazokuMember k;
            k.KazokuCd = m.no;
            k.KazokuNm = m.name;
            k.BirthDate = ymd(m.birthday);
            for (const familyfixture::Eater& e : familyfixture::eaters())
                if (e.no == m.no) k.SexFlg = e.male ? 2 : 1;  // 1 female, 2 male
            k.DispNo = m.no;
            ASSERT_TRUE(common::cards::basMDBFamily::FncInsertKazoku(db, k))
                << db.DBErrMsg().toStdString();
        }
        db.DbClose();
        ASSERT_EQ(recipebook::basKazoku::FncFamilyRead(), familyfixture::family().size());
    }
};

TEST_F(LookFitRecipebook, EveryWindowShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("recipebook");
    // The pick list takes its mode, width and rows from its opener before it is first shown;
    // the shopping list opens it in its fullest mode, with the text box and the edit keys.
    run.openers.insert(QStringLiteral("frmP003"), [] {
        auto* list = qobject_cast<recipebook::frmP003*>(
            common::WindowRegistry::Create(QStringLiteral("frmP003"), nullptr));
        if (!list) return static_cast<QWidget*>(nullptr);
        list->ProOpt(2);
        list->ProFrmX(20);
        list->ProLimitNo(0);
        list->SetCaption(QStringLiteral("日用品リスト"));
        list->SubSetListData(3,
                             {QString(), QStringLiteral("洗剤"),
                              QStringLiteral("ティッシュペーパー"), QStringLiteral("歯ブラシ")},
                             {0, 1, 2, 3});
        return static_cast<QWidget*>(list);
    });
    // The search as the menu table opens it for both foods and recipes: its three tabs, each
    // with the options its databases give (the check shows every tab in turn).
    run.openers.insert(QStringLiteral("frmP001"), [] {
        auto* search = qobject_cast<recipebook::frmP001*>(
            common::WindowRegistry::Create(QStringLiteral("frmP001"), nullptr));
        if (search) search->ProKenOpt(3);
        return static_cast<QWidget*>(search);
    });
    // The shopping list of the family's week (see openShoppingWeek).
    run.openers.insert(QStringLiteral("frmKAIMONO"),
                       [] { return static_cast<QWidget*>(openShoppingWeek()); });
    // The card's nutrient chart is drawn into the picture the 成分値 page shows: its captions
    // are measured by drawing it once more, as the card draws it, at the picture's size.
    run.paintHooks.insert(QStringLiteral("frmC010"),
                          {{QStringLiteral("picSeibun"), [](QPainter& p, const QSize& size) {
                                p.scale(1.0 / 15, 1.0 / 15);
                                recipebook::nutrition::basSeibun::SubDrawBalanceChart(
                                    recipebook::ryori().JyusokuRitsuTbl,
                                    recipebook::ryori().SeibunDispRy, p, size.width() * 15,
                                    size.height() * 15);
                            }}});
    // The tool captions stand between the separators the skin paints on the strip.
    for (const char* w : {"frmC010", "frmF010", "frmK010", "frmKAIMONO"}) {
        const QString name = QString::fromLatin1(w);
        run.paintHooks[name].append({QStringLiteral("picTool"), [name](QPainter& p, const QSize&) {
                                         drawToolCaptions(
                                             p, shownControl(name, QStringLiteral("picTool")));
                                     }});
    }
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

// The week the check opens the recipe book with is the family's: the menu table shows the
// day's dishes and foods meal by meal, with the servings of the family of four, and the
// shopping list of the week names every dish and buys its foods.
TEST_F(LookFitRecipebook, TheFamilysWeekShowsInTheMenuTableAndTheShoppingList)
{
    using platform::flexgrid::FlexGrid;
    const auto& recipes = familyfixture::recipes();
    std::unique_ptr<QWidget> table(
        common::WindowRegistry::Create(QStringLiteral("frmK010"), nullptr));
    ASSERT_NE(table, nullptr);
    table->show();
    int planned = 0;
    for (const familyfixture::MenuDay& day : familyfixture::recipeWeek()) {
        if (day.date != familyfixture::recipeWeekDay()) continue;
        QList<int> next(6, 0);
        for (const familyfixture::MenuItem& item : day.items) {
            const int meal = int(item.meal);
            auto* grid =
                table->findChild<FlexGrid*>(QStringLiteral("grdKondate1_%1").arg(meal - 1));
            ASSERT_NE(grid, nullptr) << meal;
            const int row = next[meal]++;
            if (item.recipe >= 0) {
                EXPECT_EQ(grid->TextMatrix(row, 1), recipes.value(item.recipe).name);
                EXPECT_EQ(grid->TextMatrix(row, 2), QStringLiteral("4"));
                EXPECT_EQ(grid->TextMatrix(row, 3), QStringLiteral("人分"));
            } else {
                EXPECT_FALSE(grid->TextMatrix(row, 1).isEmpty()) << item.food.toStdString();
                EXPECT_EQ(grid->TextMatrix(row, 3), QStringLiteral("g"));
            }
            ++planned;
        }
    }
    EXPECT_GT(planned, 0);
    // Three members on the tabs, the fourth a page further.
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(table->findChild<QLabel*>(QStringLiteral("lblKonTab_%1").arg(t))->text(),
                  familyfixture::family().value(t - 1).name);

    std::unique_ptr<recipebook::shopping::frmKAIMONO> list(openShoppingWeek());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->periodDialog(), nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdKAIMONO"));
    ASSERT_NE(grid, nullptr);
    const QStringList dishes = columnTexts(grid, 2);
    for (const familyfixture::Recipe& r : recipes)
        EXPECT_TRUE(dishes.contains(r.name)) << r.name.toStdString();
    const QStringList foods = columnTexts(grid, 3);
    EXPECT_TRUE(foods.contains(QStringLiteral("（液状乳類） 普通牛乳")));
    EXPECT_TRUE(foods.contains(QStringLiteral("ぶた ［大型種肉］ ばら 脂身つき 生")));
}

// The advice window's heading is a picture the window draws: the check reads its text. The
// heading drawn as if its picture were 40 px narrower than the heading needs is cut at the edge
// of the room it is drawn in, a fault of the heading's label.
TEST_F(LookFitRecipebook, TheCheckReadsTheAdviceHeading)
{
    std::unique_ptr<QWidget> advice(
        common::WindowRegistry::Create(QStringLiteral("frmAdvice"), nullptr));
    ASSERT_NE(advice, nullptr);
    advice->show();
    QApplication::processEvents();
    auto* title = advice->findChild<QLabel*>(QStringLiteral("imgTitle"));
    ASSERT_NE(title, nullptr);
    const platform::probehook::PictureDraw heading = platform::probehook::pictureDrawing(title);
    ASSERT_TRUE(heading);

    const QString clean = lookfit::shownReport(advice.get(), QStringLiteral("recipebook"),
                                               QStringLiteral("frmAdvice"));
    EXPECT_FALSE(clean.contains(QStringLiteral(" imgTitle: "))) << clean.toStdString();
    EXPECT_FALSE(clean.contains(QStringLiteral(" imgComment_0: "))) << clean.toStdString();

    platform::probehook::keepPictureDrawing(title, [heading](QPainter& p, const QSize& size) {
        heading(p, QSize(size.width() - 40, size.height()));
    });
    const QString planted = lookfit::shownReport(advice.get(), QStringLiteral("recipebook"),
                                                 QStringLiteral("frmAdvice"));
    std::cout << planted.toStdString();
    bool found = false;
    for (const QString& line : planted.split(QLatin1Char('\n')))
        found = found || (line.startsWith(QStringLiteral(
                              "recipebook frmAdvice CutText [shown] imgTitle: painted \"")) &&
                          line.contains(QStringLiteral("テーブルセッティング\" needs ")));
    EXPECT_TRUE(found) << planted.toStdString();
}

}  // namespace
