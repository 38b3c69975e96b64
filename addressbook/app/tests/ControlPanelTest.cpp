// The panel built from rows of text: its items, their places and what is drawn.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "addressbook/app/ControlPanel.h"

namespace addressbook {
namespace {

TEST(ControlPanelTest, TheExtractionRowsBuildTheConditionBoxItsButtonsAndTheFrame)
{
    // Declared before the panel, so it is destroyed after it. The panel can still delete its own
    // widgets while their parent exists.
    QWidget owner;
    ControlPanel panel;
    panel.BuildPanel(&owner, ControlPanel::ExtractionRows(), {0, 0, 0, 0});
    ASSERT_EQ(panel.texts().size(), 1u);
    EXPECT_EQ(panel.texts()[0].text, "抽出");
    EXPECT_EQ(panel.texts()[0].x, 19);
    EXPECT_EQ(panel.texts()[0].y, 12);
    // qobject_cast gives null for a wrong class as well as for a missing control, so the assertion
    // below checks both that id 1216 exists and that it is a combo box.
    auto* combo = qobject_cast<QComboBox*>(panel.FindControl(1216));
    ASSERT_TRUE(combo);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(combo->geometry().topLeft(), QPoint(52, 12));
    EXPECT_EQ(combo->width(), 200);
    // Listed from left to right rather than by id. The left edges are 70 apart and each button is
    // 60 wide, which leaves gaps of 10: 52 to 112, then 122, then 192.
    struct Button
    {
        int id;
        const char16_t* text;
        QRect place;
    } buttons[] = {{1218, u"解除", {52, 39, 60, 20}},
                   {1217, u"条件内容", {122, 39, 60, 20}},
                   {1219, u"新規条件", {192, 39, 60, 20}}};
    for (const Button& b : buttons) {
        auto* button = qobject_cast<QPushButton*>(panel.FindControl(b.id));
        ASSERT_TRUE(button) << b.id;
        EXPECT_EQ(button->text(), QString::fromUtf16(b.text));
        EXPECT_EQ(button->geometry(), b.place) << b.id;
    }
    // The frame's y counts from the bottom of the (still empty) client rectangle.
    auto* frame = qobject_cast<QGroupBox*>(panel.FindControl(1220));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->geometry(), QRect(12, -2, 244, 65));
    EXPECT_EQ(panel.FindControl(1), nullptr);
}

TEST(ControlPanelTest, NegativePlacesCountFromTheRightAndTheBottomEdges)
{
    // A row reads type;id;x;y;width;height;text. The client rectangle is 300 by 200. In the fifth
    // row x -10 becomes 290 and y -10 becomes 190; the size -40 by -30 then extends left and up
    // from there, giving 250, 160 with size 40 by 30.
    struct Case
    {
        const char* row;
        QRect place;  // empty: nothing built
    } cases[] = {
        {"10;5;100;10;-60;20;A", {40, 10, 60, 20}},  // left of x 100: 40 to 100
        {"10;5;-70;5;60;20;B", {230, 5, 60, 20}},    // from the right edge at 300
        {"10;5;0;-30;50;20;C", {0, 170, 50, 20}},    // from the bottom edge at 200
        {"10;5;0;100;50;-20;D", {0, 80, 50, 20}},    // above y 100
        {"14;5;-10;-10;-40;-30;", {250, 160, 40, 30}},
        {"99;5;0;0;10;10;X", {}},  // an unknown type builds nothing
    };
    for (const Case& c : cases) {
        QWidget owner;
        ControlPanel panel;
        // The first string is the count of rows, and the rows themselves follow it.
        panel.BuildPanel(&owner, {QStringLiteral("1"), QString::fromLatin1(c.row)},
                         {0, 0, 300, 200});
        QWidget* w = panel.FindControl(5);
        // A default QRect is empty, so the expected place also tells whether the row should build
        // anything.
        if (c.place.isEmpty()) {
            EXPECT_EQ(w, nullptr) << c.row;
            EXPECT_TRUE(owner.findChildren<QWidget*>().isEmpty()) << c.row;
            continue;
        }
        ASSERT_TRUE(w) << c.row;
        EXPECT_EQ(w->geometry(), c.place) << c.row;
    }
}

TEST(ControlPanelTest, ACountOfNoneBuildsNothingAndThePanelTakesItsWindowsWithIt)
{
    const QString row = QStringLiteral("10;7;0;0;60;20;A");
    // Zero, an empty count and a negative one are each treated as no rows, although a valid row
    // follows.
    for (const QString& count : {QStringLiteral("0"), QString(), QStringLiteral("-2")}) {
        QWidget owner;
        ControlPanel panel;
        panel.BuildPanel(&owner, {count, row}, {0, 0, 100, 100});
        EXPECT_TRUE(owner.findChildren<QWidget*>().isEmpty()) << count.toStdString();
    }
    // A count beyond the rows builds the rows there are.
    QWidget owner;
    {
        // The inner block destroys the panel while the owner is still alive. Otherwise the owner
        // would delete its children anyway and the last check would show nothing about the panel.
        ControlPanel panel;
        panel.BuildPanel(&owner, {QStringLiteral("3"), row}, {0, 0, 100, 100});
        EXPECT_NE(panel.FindControl(7), nullptr);
        EXPECT_EQ(owner.findChildren<QPushButton*>().size(), 1);
    }
    EXPECT_TRUE(owner.findChildren<QPushButton*>().isEmpty());
}

TEST(ControlPanelTest, PlainTextsAreDrawnAtTheirPlaces)
{
    QWidget owner;
    ControlPanel panel;
    // A row of type 0 becomes an entry for DrawTexts; its width and height may be 0.
    panel.BuildPanel(&owner, {QStringLiteral("1"), QStringLiteral("0;0;19;12;0;0;抽出")},
                     {0, 0, 0, 0});
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        panel.DrawTexts(p);
    }
    // Pixels darker than mid grey count as ink. If y were taken as the baseline instead of the
    // top, the glyphs would rise above 12 and be counted as outside.
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++(x >= 19 && y >= 12 ? inside : outside);
    // A low bound is enough, because the number of dark pixels depends on the installed font.
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace addressbook
