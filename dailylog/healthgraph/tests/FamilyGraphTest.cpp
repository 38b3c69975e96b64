// The health graph as a member of the family opens it on the family's December, from the
// health view on the main window's tab, on the smallest screen the suite is made for: every
// text the graph paints (the day labels 1 to 31, the values of its scale) stands clear of the
// others.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/FamilyMonth.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/uiprobe/PaintedText.h"

namespace dailylog::healthgraph {
namespace {

class FamilyGraph : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        setFamily(dailylog::test::FncFixtureFamily());
        ASSERT_TRUE(dailylog::test::FncFillFamilyHealth());
    }
    // The health view's day tab paged by its month buttons to December 2026.
    static void showDecember(QWidget* main)
    {
        auto* year = main->findChild<QLabel*>(QStringLiteral("lblDate1_0"));
        auto* month = main->findChild<QLabel*>(QStringLiteral("lblDate1_1"));
        ASSERT_TRUE(year && month);
        const auto shown = [&] {
            return year->text().chopped(1).toInt() * 12 +
                   month->text().trimmed().chopped(1).toInt();
        };
        const int wanted = 2026 * 12 + 12;
        for (int guard = 0; guard < 1200 && shown() != wanted; ++guard) {
            const char* name = shown() < wanted ? "btnMonth1_1" : "btnMonth1_0";
            auto* button = main->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr);
            button->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(shown(), wanted);
    }
};

// Two painted texts whose boxes meet, as "a" + "b".
QStringList touchingTexts(const platform::uiprobe::PaintedPicture& picture)
{
    QStringList out;
    const auto& texts = picture.texts;
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            if (texts[i].box.intersects(texts[j].box))
                out << texts[i].text + QStringLiteral("+") + texts[j].text;
    return out;
}

TEST_F(FamilyGraph, TheDecemberGraphsDayLabelsStandApart)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("0"));
    QApplication::processEvents();
    QWidget* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_3")),
                      Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(showDecember(main));
    auto* graphIcon = main->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_4"));
    ASSERT_TRUE(graphIcon && graphIcon->isVisible());
    QTest::mouseClick(graphIcon, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* graph = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmKenkouGraph") && w->isVisible()) graph = w;
    ASSERT_NE(graph, nullptr) << "the graph opens";
    auto* picture = graph->findChild<QWidget*>(QStringLiteral("picGraph"));
    ASSERT_NE(picture, nullptr);
    const platform::uiprobe::PaintedPicture painted = platform::uiprobe::recordPainting(picture);
    QStringList days;
    for (const auto& t : painted.texts) days << t.text;
    EXPECT_TRUE(days.contains(QStringLiteral("1"))) << days.join(' ').toStdString();
    EXPECT_EQ(touchingTexts(painted).join(QStringLiteral(", ")).toStdString(), "");
    graph->close();
}

}  // namespace
}  // namespace dailylog::healthgraph
