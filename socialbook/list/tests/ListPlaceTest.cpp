// The list window as the social book opens it, on the family's cards, on the smallest screen
// the suite is made for (800×600): wholly inside the screen's work area, every column of its
// list with it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/list/frmList.h"
#include "socialbook/program/OtukiaiProgram.h"
#include "socialbook/testsupport/FamilyBook.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;

class ListPlace : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        m_saved = basStart::hooks();
        SubRegisterProgramWindows();
        basStart::hooks().familyRead = [] {};
        ms::SetMsgBoxAnswerer([](const ms::MsgBoxRequest&) { return int16_t(ms::vbOK); });
    }
    void TearDown() override
    {
        ms::SetMsgBoxAnswerer(nullptr);
        basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }
    basStart::DispatchHooks m_saved;
};

QString geometryText(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

TEST_F(ListPlace, TheListOpensInsideTheWorkAreaWithItsColumns)
{
    {
        // The family's cards go into the book the first start opened.
        clsOtukiai first;
        first.MainShow(QString());
        QApplication::processEvents();
        QMap<int16_t, int32_t> codes;
        QString failure;
        ASSERT_TRUE(FncAddFamilyBookCards(codes, &failure)) << failure.toStdString();
        if (QWidget* list = first.listWindow()) list->close();
        QApplication::processEvents();
    }
    clsOtukiai cls;
    cls.MainShow(QString());
    auto* list = qobject_cast<frmList*>(cls.listWindow());
    ASSERT_NE(list, nullptr);
    QTest::qWaitForWindowExposed(list);
    const QRect area = list->screen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600)) << "the tests run on the smallest screen";
    EXPECT_TRUE(area.contains(list->frameGeometry()))
        << geometryText(list->frameGeometry()).toStdString();
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    const QRect shown(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    EXPECT_TRUE(area.contains(shown)) << geometryText(shown).toStdString();
    list->close();
    QApplication::processEvents();
}

// The family's longer texts (an address, a gift's name, what went back for it) at the lists'
// default column widths: every cell of the kind's list drawn whole, and the gift lists' eight
// columns within the list's width without a sideways scroll bar.
TEST_F(ListPlace, TheFamilysTextsShowWholeInEachList)
{
    {
        clsOtukiai first;
        first.MainShow(QString());
        QApplication::processEvents();
        QMap<int16_t, int32_t> codes;
        QString failure;
        ASSERT_TRUE(FncAddFamilyBookCards(codes, &failure)) << failure.toStdString();
        if (QWidget* list = first.listWindow()) list->close();
        QApplication::processEvents();
    }
    clsOtukiai cls;
    cls.MainShow(QString());
    auto* list = qobject_cast<frmList*>(cls.listWindow());
    ASSERT_NE(list, nullptr);
    QTest::qWaitForWindowExposed(list);
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    const struct
    {
        int tab;
        const char* kana;  // the kana tab of the address list the family's card is under
        QString text;
        bool wholeWidth;
    } cases[] = {
        {0, "picTab5", QStringLiteral("神奈川県横浜市都筑区茅ヶ崎中央12-3"), false},
        {1, nullptr, QStringLiteral("水ようかんの詰め合わせ"), true},
        {1, nullptr, QStringLiteral("静岡の緑茶ティーバッグ"), true},
        {2, nullptr, QStringLiteral("りんごジュースの詰め合わせ"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto* tab =
            list->findChild<QAbstractButton*>(QStringLiteral("ImgMainTabIcon%1").arg(c.tab));
        ASSERT_NE(tab, nullptr);
        tab->click();
        QApplication::processEvents();
        if (c.kana) {
            auto* kana = list->findChild<QAbstractButton*>(QString::fromLatin1(c.kana));
            ASSERT_NE(kana, nullptr);
            kana->click();
            QApplication::processEvents();
        }
        int row = -1;
        int col = -1;
        for (int r = 1; r < grid->Rows() && row < 0; ++r)
            for (int k = 1; k < grid->Cols(); ++k)
                if (grid->TextMatrix(r, k).startsWith(c.text)) {
                    row = r;
                    col = k;
                }
        ASSERT_GE(row, 1) << "the family's card is not in the list";
        grid->ShowCell(row, col);
        grid->viewport()->repaint();
        QApplication::processEvents();
        EXPECT_TRUE(grid->ShortenedCells().isEmpty())
            << "cell " << grid->ShortenedCells().value(0).y() << ","
            << grid->ShortenedCells().value(0).x() << " drawn shortened";
        // The gift lists' columns share the list's width, their texts drawn a little smaller
        // where it is short; the address list scrolls sideways, its texts at full size.
        if (c.wholeWidth)
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width())
                << "the columns need a sideways scroll bar";
        else
            EXPECT_GE(grid->ColWidth(col), grid->TextWidth(grid->TextMatrix(row, col)));
    }
    list->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace socialbook::test
