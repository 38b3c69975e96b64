// The list window as the organizer opens it first, on the family's cards, on the smallest
// screen the suite is made for (800×600): wholly inside the screen's work area, its kind tabs
// and its counter with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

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
#include "organizer/testsupport/OrbWindowFixture.h"
#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;

class ListPlace : public orbtest::OrbWindowTest
{
protected:
    void SetUp() override
    {
        OrbWindowTest::SetUp();
        QMap<int16_t, int32_t> codes;
        QString failure;
        ASSERT_TRUE(orbtest::FncAddFamilyCards(codes, &failure)) << failure.toStdString();
    }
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

// 一覧表の項目並替 from the list's 設定 menu: the column dialog shows its background picture and,
// beside the kind's title, the kind's icon.
TEST_F(ListPlace, TheColumnDialogShowsItsPictureAndTheKindsIcon)
{
    cls->MainShow(QStringLiteral("1"));
    auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    QTest::qWaitForWindowExposed(list);
    auto* item = list->findChild<QAction*>(QStringLiteral("mnuToolItem1"));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(), QStringLiteral("一覧表の項目並替"));
    bool seen = false;
    QTimer::singleShot(0, list, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("frmListSet")) return;
        seen = true;
        auto* icon = dialog->findChild<QLabel*>(QStringLiteral("imgCard"));
        auto* title = dialog->findChild<QLabel*>(QStringLiteral("lblTitle"));
        EXPECT_TRUE(icon && !icon->pixmap().isNull()) << "the kind's icon";
        EXPECT_TRUE(title && !title->text().isEmpty());
        // The background is a picture, not one plain colour.
        const QImage shown = dialog->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
        EXPECT_GT(colours.size(), 4) << "the band above the lists holds a picture";
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel1"));
        if (cancel)
            cancel->click();
        else
            dialog->close();
    });
    item->trigger();
    EXPECT_TRUE(seen) << "the column dialog opens";
}

// The tool strip of the list is the skin's from top to bottom: under its last separator and its
// right end no white shows.
TEST_F(ListPlace, TheToolStripIsPaintedDownToItsBottom)
{
    cls->MainShow(QStringLiteral("1"));
    auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    QTest::qWaitForWindowExposed(list);
    auto* strip = list->findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_TRUE(strip && strip->isVisible());
    ASSERT_GT(strip->height(), 48) << "a strip taller than the skin's pictures";
    const QImage shown = strip->grab().toImage();
    // Columns whose bottom rows are all white: the blank below a piece that ends too soon.
    QList<int> whiteColumns;
    for (int x = 0; x < shown.width(); ++x) {
        bool column = true;
        for (int y = shown.height() - 6; y < shown.height() && column; ++y)
            column = shown.pixel(x, y) == qRgb(255, 255, 255);
        if (column) whiteColumns << x;
    }
    EXPECT_TRUE(whiteColumns.isEmpty())
        << whiteColumns.size() << " white columns at the bottom, the first at "
        << (whiteColumns.isEmpty() ? -1 : whiteColumns.first()) << " of " << shown.width();
}

}  // namespace
}  // namespace organizer
