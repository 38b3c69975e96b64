// Every window the recipe book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QPainter>
#include <iostream>

#include "common/ui/WindowRegistry.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/testsupport/RyoriFixture.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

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
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
