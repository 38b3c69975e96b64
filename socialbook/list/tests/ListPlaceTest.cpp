// The list window as the social book opens it, on the family's cards, on the smallest screen
// the suite is made for (800×600): wholly inside the screen's work area, every column of its
// list with it.
#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace socialbook::test
