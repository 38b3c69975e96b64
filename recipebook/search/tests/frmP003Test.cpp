/*
 * Tests the list picker window frmP003 in its modes 0 to 3: picking a row, editing the list,
 * moving with Tab, the width limit of the text box and closing. Each test fills a new picker
 * through open(), which sets the options and the list before showing it and records three of its
 * signals in events. In the editing test the picker raises requests and the test plays the owner,
 * answering through SubDataUpdate.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;
using platform::flexgrid::FlexGrid;

namespace {

// One record for three signals, so their order can be checked in a single list. Fields a signal
// does not carry are set to 0.
struct Event
{
    QString kind;
    int16_t command;
    QString text;
    int16_t number;
};

class ListPickerWindow : public ryoritest::RyoriTest
{
protected:
    // Texts and numbers are passed here without the unused first entry, which open() adds. Rows
    // therefore count from 0 as in the grid: row 1 is the second text given.
    frmP003& open(int16_t mode, int16_t width, const QList<QString>& texts,
                  const QList<int32_t>& numbers, int16_t limit = 0)
    {
        m_picker = std::make_unique<frmP003>();
        m_picker->ProOpt(mode);
        m_picker->ProFrmX(width);
        m_picker->ProLimitNo(limit);
        m_picker->SetCaption(QStringLiteral("単位"));
        // SubSetListData reads its lists from index 1, so a placeholder goes in front. Three texts
        // make lists of four entries, while the count passed stays 3.
        QList<QString> t{QString()};
        t += texts;
        QList<int32_t> n{0};
        n += numbers;
        m_picker->SubSetListData(int16_t(texts.size()), t, n);
        m_picker->show();
        frmP003* p = m_picker.get();
        QObject::connect(p, &frmP003::CmdClick, p,
                         [this](int16_t c, const QString& text, int16_t number) {
                             events.push_back({"CmdClick", c, text, number});
                         });
        QObject::connect(p, &frmP003::ListClick, p, [this](const QString& text, int16_t number) {
            events.push_back({"ListClick", 0, text, number});
        });
        QObject::connect(p, &frmP003::TextChange, p, [this](const QString& text) {
            events.push_back({"TextChange", 0, text, 0});
        });
        return *p;
    }
    void clickRow(int row)
    {
        auto* g = m_picker->findChild<FlexGrid*>("grdList");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, 0)).center());
    }
    QPushButton* key(const char* caption)
    {
        for (auto* b : m_picker->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption)) return b;
        ADD_FAILURE() << caption;
        return nullptr;
    }
    QLineEdit* box() { return m_picker->findChild<QLineEdit*>("txtName"); }

    std::unique_ptr<frmP003> m_picker;
    std::vector<Event> events;
};

}  // namespace

TEST_F(ListPickerWindow, ARowPickedHandsOverItsTextAndNumber)
{
    open(0, 20, {"g", "適量", "少々"}, {30, 10, 20});
    ASSERT_EQ(m_picker->rowCount(), 3);
    clickRow(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "ListClick");
    EXPECT_EQ(events[0].text, "適量");
    EXPECT_EQ(events[0].number, 10);
}

TEST_F(ListPickerWindow, AnEmptyListIgnoresClicks)
{
    open(0, 20, {}, {});
    EXPECT_EQ(m_picker->rowCount(), 0);
    auto* g = m_picker->findChild<FlexGrid*>("grdList");
    // There is no cell to aim at, so the click goes to a fixed point inside the viewport.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(events.empty());
}

TEST_F(ListPickerWindow, ModeThreeShowsTwoColumnsAndHandsOverCodeTabName)
{
    // The tab in the text separates the two columns, and the hand-over joins them with a tab
    // again.
    open(3, 40, {"01\t穀類", "02\tいも及びでん粉類"}, {1, 2});
    auto* g = m_picker->findChild<FlexGrid*>("grdList");
    EXPECT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), "02");
    EXPECT_EQ(g->TextMatrix(1, 1), "いも及びでん粉類");
    clickRow(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "02\tいも及びでん粉類");
    EXPECT_EQ(events[0].number, 2);
}

TEST_F(ListPickerWindow, EditModeLocksRowsUpToTheLimit)
{
    // The limit is compared with the number kept for a row: 1000 is locked, 1001 may be changed.
    open(1, 20, {"丸ごと", "薄切り"}, {1000, 1001}, 1000);
    // The box may count as visible while the window is too low to show it, so the window height is
    // compared with the position of the box too.
    EXPECT_FALSE(box()->isVisible() && box()->visibleRegion().isEmpty() == false &&
                 m_picker->height() > box()->y());
    QTest::mouseClick(key("編集"), Qt::LeftButton);
    EXPECT_EQ(key("戻る")->text(), "戻る");
    EXPECT_GT(m_picker->height(), box()->y() + box()->height());
    // While editing, a click copies the row into the box instead of handing it over. In mode 1 it
    // raises no TextChange either.
    clickRow(0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box()->text(), "丸ごと");
    EXPECT_FALSE(key("上書き")->isEnabled());
    EXPECT_FALSE(key("削除")->isEnabled());
    clickRow(1);
    EXPECT_TRUE(key("上書き")->isEnabled());
    EXPECT_TRUE(key("削除")->isEnabled());
    QTest::mouseClick(key("戻る"), Qt::LeftButton);
    EXPECT_LT(m_picker->height(), box()->y() + box()->height());
}

TEST_F(ListPickerWindow, TheTabKeyLeavesTheListAndReachesTheEditKeysOnlyInEditMode)
{
    // Case: mode, edit mode switched on, whether Tab reaches the text box and the edit keys.
    struct Case
    {
        int16_t mode;
        bool editing;
        bool reached;
    };
    for (const Case& c : {Case{2, false, false}, Case{1, true, true}, Case{1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " editing " << c.editing);
        open(c.mode, 20, {"ビール", "洗剤"}, {1, 2});
        if (c.editing) QTest::mouseClick(key("編集"), Qt::LeftButton);
        m_picker->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_picker.get()));
        auto* g = m_picker->findChild<FlexGrid*>("grdList");
        // The walk starts in the list, and each Tab goes to the widget that has the focus by then.
        // Collecting the widgets in a set leaves their order and repeats out of the check.
        g->setFocus();
        QSet<QWidget*> seen;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.insert(QApplication::focusWidget());
        }
        EXPECT_TRUE(seen.contains(key("閉じる")));
        for (QWidget* editing :
             std::initializer_list<QWidget*>{box(), key("登録"), key("上書き"), key("削除")})
            EXPECT_EQ(seen.contains(editing), c.reached) << editing->objectName().toStdString();
    }
}

TEST_F(ListPickerWindow, EditKeysAskTheOwnerAndTheOwnerUpdatesTheList)
{
    open(2, 20, {"ビール", "洗剤"}, {1, 2});
    QTest::mouseClick(key("登録"), Qt::LeftButton);
    // Neither an empty box nor one with blanks alone may raise a request. Other events are allowed
    // here, so the check looks for CmdClick by name.
    box()->setText(QStringLiteral("   "));
    QTest::mouseClick(key("登録"), Qt::LeftButton);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const Event& e) { return e.kind == "CmdClick"; }));

    events.clear();
    box()->setText(QStringLiteral("牛乳"));
    QTest::mouseClick(key("登録"), Qt::LeftButton);
    ASSERT_FALSE(events.empty());
    // The request is read from the end of the list because the change of text may have been
    // recorded before it. Command 2 asks for a new entry, whose number is still 0.
    EXPECT_EQ(events.back().kind, "CmdClick");
    EXPECT_EQ(events.back().command, 2);
    EXPECT_EQ(events.back().text, "牛乳");
    EXPECT_EQ(events.back().number, 0);

    // The list changes when the owner answers, not when the key is pressed. The second call
    // repeats number 3 and is ignored: three rows remain and the first name stands.
    m_picker->SubDataUpdate(2, QStringLiteral("牛乳"), 3);
    m_picker->SubDataUpdate(2, QStringLiteral("別名"), 3);
    ASSERT_EQ(m_picker->rowCount(), 3);
    EXPECT_EQ(m_picker->rowText(2), "牛乳");

    clickRow(0);
    EXPECT_EQ(events.back().kind, "TextChange");
    EXPECT_EQ(box()->text(), "ビール");
    QTest::mouseClick(key("削除"), Qt::LeftButton);
    EXPECT_EQ(events.back().command, 4);
    EXPECT_EQ(events.back().number, 1);
    // Command 4 removes the row with that number, empties the box and leaves no current row (-1).
    m_picker->SubDataUpdate(4, QStringLiteral("ビール"), 1);
    EXPECT_EQ(m_picker->rowCount(), 2);
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(m_picker->currentRow(), -1);
    // Command 3 finds its row by number and not by position: number 2 has moved up to row 0 after
    // the deletion.
    m_picker->SubDataUpdate(3, QStringLiteral("合成洗剤"), 2);
    EXPECT_EQ(m_picker->rowText(0), "合成洗剤");
}

TEST_F(ListPickerWindow, TheTextBoxTakesNoByteBeyondTheWidth)
{
    open(2, 20, {}, {});
    box()->setFocus();
    // The limit counts bytes, with two for a kana: of 21 digits 20 are kept, and of 11 kana 10.
    QTest::keyClicks(box(), QStringLiteral("123456789012345678901"));
    EXPECT_EQ(box()->text(), "12345678901234567890");
    box()->clear();
    // Typed as an input method commits them: one key event per character.
    for (QChar c : QStringLiteral("あいうえおかきくけこさ")) {
        // The key code is 0 and the character travels as the text of the event. sendEvent delivers
        // at once, so the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box(), &press);
    }
    EXPECT_EQ(box()->text(), "あいうえおかきくけこ");
}

TEST_F(ListPickerWindow, CloseRaisesUnload)
{
    open(1, 20, {"a"}, {1});
    int unloads = 0;
    QObject::connect(m_picker.get(), &frmP003::ULoadForm, m_picker.get(),
                     [&unloads] { ++unloads; });
    QTest::mouseClick(key("閉じる"), Qt::LeftButton);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(m_picker->isVisible());
}
