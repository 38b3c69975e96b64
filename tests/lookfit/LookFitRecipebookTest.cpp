// Every window the recipe book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <iostream>

#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/testsupport/RyoriFixture.h"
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

class LookFitRecipebook : public recipebook::ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        loadTables();
        recipebook::SubRegisterProgramWindows();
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

}  // namespace
