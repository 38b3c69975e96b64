// The list window as the organizer opens it first, on the family's cards, on the smallest
// screen the suite is made for (800×600): wholly inside the screen's work area, its kind tabs
// and its counter with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basOrb.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/list/ListWindows.h"
#include "organizer/list/frmList.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/testsupport/FamilyBoxes.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;

class ListPlace : public orbtest::OrbDataTest
{
protected:
    void SetUp() override
    {
        OrbDataTest::SetUp();
        cc::resetCardForms();
        resetOrbShell();
        ms::SubSetModalFlg(0);
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        SubRegisterProgramWindows();
        SubRegisterListWindows();
        SubConnectDataLayer();
        ms::SetMsgBoxAnswerer([](const ms::MsgBoxRequest&) { return int16_t(ms::vbOK); });
        // No advice window in the way.
        platform::ini::writeString(cc::basOrb::FncIniPath(1), QStringLiteral("dez"),
                                   QStringLiteral("ワンポイントアドバイス"), QStringLiteral("1"));
        QMap<int16_t, int32_t> codes;
        QString failure;
        ASSERT_TRUE(orbtest::FncAddFamilyCards(codes, &failure)) << failure.toStdString();
        cls = new clsSeiri();
    }
    void TearDown() override
    {
        delete cls;
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        ms::SetMsgBoxAnswerer(nullptr);
        ms::SubSetModalFlg(0);
        cc::resetCardForms();
        OrbDataTest::TearDown();
    }

    clsSeiri* cls = nullptr;
};

QString geometryText(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A new user's first start (no stored place) and a start after the window was left where the
// default place of a wider screen put it.
TEST_F(ListPlace, TheFirstWindowOpensInsideTheWorkAreaWithItsTabsAndCounter)
{
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored place" : "default place");
        if (stored) {
            const QString ini = cc::basOrb::FncIniPath(1);
            for (const auto& [key, twips] : {std::pair{"Top", 1695}, std::pair{"Left", 2505}})
                platform::ini::writeString(ini, QStringLiteral("List"), QString::fromLatin1(key),
                                           QString::number(twips));
        }
        cls->MainShow(QStringLiteral("1"));
        auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
        ASSERT_TRUE(list);
        QTest::qWaitForWindowExposed(list);
        const QRect area = list->screen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(800, 600)) << "the tests run on the smallest screen";
        EXPECT_TRUE(area.contains(list->frameGeometry()))
            << geometryText(list->frameGeometry()).toStdString();
        const QRect inside(list->mapToGlobal(QPoint(0, 0)), list->size());
        // The counter and every kind tab, ホームページ the last of them.
        QList<QWidget*> shown{list->findChild<QLabel*>(QStringLiteral("ken"))};
        for (QPushButton* tab : list->findChildren<QPushButton*>())
            if (tab->objectName().startsWith(QStringLiteral("lblSubTabNm")) && tab->isVisible())
                shown << tab;
        ASSERT_GT(shown.size(), 1);
        for (QWidget* w : shown) {
            ASSERT_TRUE(w && w->isVisible());
            const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
            EXPECT_TRUE(area.contains(at) && inside.contains(at))
                << w->objectName().toStdString() << " at " << geometryText(at).toStdString();
        }
        list->close();
        QApplication::processEvents();
        delete cls;
        cls = new clsSeiri();
    }
}

}  // namespace
}  // namespace organizer
