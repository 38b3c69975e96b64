// The column dialog's width box as a person puts a width in: the suite's number cases, a
// full-width width committed by the input method stored as its figure, an emptied box told and
// given back its width, and the box following the shown column however it is chosen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/frmListSet.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

// The dialog's width box as the suite tries its number boxes.
const platform::testing::SuiteNumberBox kWidthBoxes[] = {
    {"homeledger", "frmListSet", "Sizetxt", "表示幅", platform::text::NumberKind::Whole, "12"},
};

const QString kLayout = QStringLiteral("出納帳");

class ListSetWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                requests.push_back(r);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        w.reset();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Opens the dialog on the first shown column whose width can be set, its width 3.
    QWidget* open()
    {
        w = std::make_unique<frmListSet>();
        w->show();
        auto* shown = w->findChild<QListWidget*>("List_1");
        for (int r = 0; r < shown->count() && title.isEmpty(); ++r) {
            const QString t = shown->item(r)->text();
            if (t != QStringLiteral("日付") && t != QStringLiteral("月")) title = t;
        }
        const auto found = shown->findItems(title, Qt::MatchExactly);
        if (found.size() != 1) return nullptr;
        found[0]->setData(Qt::UserRole, 3);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                          shown->visualItemRect(found[0]).center());
        return w->findChild<QLineEdit*>("Sizetxt")->text() == QStringLiteral("3") ? w.get()
                                                                                  : nullptr;
    }
    // Presses OK: the width stored for the column, or nothing when the dialog stayed open or
    // stored the width it had.
    std::optional<double> take()
    {
        w->findChild<QPushButton*>("btn3_0")->click();
        QCoreApplication::processEvents();
        if (w->isVisible()) return std::nullopt;
        for (int c = 1; c < 40; ++c) {
            const QString item = common::basApi::FncGetIniStr(
                kLayout, QStringLiteral("項目%1").arg(c), QString(), 127, kakei().SuitouIniPath);
            if (!item.startsWith(title + QStringLiteral(","))) continue;
            const int width = item.mid(title.size() + 1).section(u':', 0, 0).toInt();
            if (width == 3) return std::nullopt;
            return double(width);
        }
        ADD_FAILURE() << "the column " << title.toStdString() << " was not stored";
        return std::nullopt;
    }

    // The width stored in the layout for the column of that title; -1 when none is.
    static int storedWidth(const QString& column)
    {
        for (int c = 1; c < 40; ++c) {
            const QString item = common::basApi::FncGetIniStr(
                kLayout, QStringLiteral("項目%1").arg(c), QString(), 127, kakei().SuitouIniPath);
            if (item.startsWith(column + QStringLiteral(",")))
                return item.mid(column.size() + 1).section(u':', 0, 0).toInt();
        }
        return -1;
    }
    // The dialog as the window the family types in.
    bool activate()
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }

    std::unique_ptr<frmListSet> w;
    QString title;
    QStringList prompts;
    std::vector<common::basModalShow::MsgBoxRequest> requests;
};

// OK stores the width read, or the dialog stays open naming the box and stores nothing.
TEST_F(ListSetWindow, TheWidthReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    for (const SuiteNumberBox& b : kWidthBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        platform::testing::SuiteNumberWindow window;
        window.open = [&] { return open(); };
        window.take = [&](const SuiteNumberBox&) { return take(); };
        window.close = [&] { w.reset(); };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    }
}

// A width committed full-width by the input method is its figure, over the width selected; a
// width past the box's two places goes in not at all, told naming the box and its places, and an
// emptied box is refused.
TEST_F(ListSetWindow, AFullWidthWidthIsStoredAsItsFigure)
{
    ASSERT_NE(open(), nullptr);
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    width->setFocus();
    width->selectAll();
    QInputMethodEvent preedit(QStringLiteral("３０"), {});
    QApplication::sendEvent(width, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("３０"));
    QApplication::sendEvent(width, &commit);
    EXPECT_EQ(width->text(), QStringLiteral("30"));
    platform::testing::putInto(width, platform::testing::InputWay::Paste, QStringLiteral("123"));
    EXPECT_EQ(width->text(), QString());
    EXPECT_EQ(prompts,
              QStringList{common::numberbox::FncTooLongMessage(QStringLiteral("表示幅"), 2)});
    prompts.clear();
    w->findChild<QPushButton*>("btn3_0")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompts, QStringList{QStringLiteral("正しい数字を入力してください。")});
    EXPECT_EQ(width->text(), QStringLiteral("3")) << "the column's width comes back";
    prompts.clear();
    platform::testing::putInto(width, platform::testing::InputWay::Commit, QStringLiteral("３０"));
    EXPECT_EQ(take(), 30.0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
}

// An emptied box left is told as the ledger tells a wrong figure, and the column's width comes
// back into it; a text that is no number is refused naming the box and stays for correcting.
// Either way the dialog stays open over it and the width stored before stays.
TEST_F(ListSetWindow, AnEmptiedBoxIsToldAndGetsItsWidthBack)
{
    using common::basModalShow::vbOKOnly;
    using common::basModalShow::vbSystemModal;
    const struct
    {
        const char* text;
        bool byOk;  // left by OK, else by the focus going to the hidden columns
        QString told;
        const char* kept;
    } cases[] = {
        {"", false, QStringLiteral("正しい数字を入力してください。"), "3"},
        {"", true, QStringLiteral("正しい数字を入力してください。"), "3"},
        {"1e3", true, common::numberbox::FncNotANumberMessage(QStringLiteral("表示幅")), "1e3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.byOk ? " by OK" : " by leaving"));
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(activate());
        auto* width = w->findChild<QLineEdit*>("Sizetxt");
        platform::testing::putInto(width, platform::testing::InputWay::Keys,
                                   QString::fromUtf8(c.text));
        prompts.clear();
        requests.clear();
        if (c.byOk) {
            w->findChild<QPushButton*>("btn3_0")->click();
        } else {
            QTest::mouseClick(w->findChild<QListWidget*>("List_0")->viewport(), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(prompts, QStringList{c.told});
        if (!c.byOk || QString::fromUtf8(c.text).isEmpty()) {
            EXPECT_EQ(requests[0].buttons, vbOKOnly | vbSystemModal);
            EXPECT_EQ(requests[0].title, common::basModalShow::FncAppTitle());
        }
        EXPECT_EQ(width->text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(QApplication::focusWidget(), width);
        EXPECT_EQ(w->findChild<QListWidget*>("List_1")->currentItem()->text(), title);
        w->findChild<QPushButton*>("btn3_1")->click();
        EXPECT_EQ(storedWidth(title), -1) << "nothing was stored";
        w.reset();
    }
}

// A shown column chosen with the keys of the list shows its own width in the box, which then
// edits it: the width of the column left is never stored over the one chosen.
TEST_F(ListSetWindow, AColumnChosenWithTheListsKeysShowsItsWidth)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(activate());
    auto* shown = w->findChild<QListWidget*>("List_1");
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    const auto fixed = [](const QString& t) {
        return t == QStringLiteral("日付") || t == QStringLiteral("月");
    };
    // Two columns past the one chosen at the opening, which the box stores on leaving.
    int row = -1;
    for (int r = shown->currentRow() + 1; r + 1 < shown->count() && row < 0; ++r)
        if (!fixed(shown->item(r)->text()) && !fixed(shown->item(r + 1)->text())) row = r;
    ASSERT_GE(row, 0);
    QListWidgetItem* left = shown->item(row);
    QListWidgetItem* chosen = shown->item(row + 1);
    left->setData(Qt::UserRole, 7);
    chosen->setData(Qt::UserRole, 11);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(left).center());
    ASSERT_EQ(width->text(), QStringLiteral("7"));
    shown->setFocus();
    QTest::keyClick(shown, Qt::Key_Down);
    ASSERT_EQ(shown->currentItem(), chosen);
    EXPECT_EQ(width->text(), QStringLiteral("11"));
    EXPECT_EQ(QApplication::focusWidget(), width);
    platform::testing::putInto(width, platform::testing::InputWay::Keys, QStringLiteral("14"));
    const QString leftTitle = left->text(), chosenTitle = chosen->text();
    w->findChild<QPushButton*>("btn3_0")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(w->isVisible());
    EXPECT_EQ(storedWidth(leftTitle), 7);
    EXPECT_EQ(storedWidth(chosenTitle), 14);
}

// A hidden column shown lands just above the shown column chosen, which stays chosen and the one
// the width box edits; the hidden list chooses the column that took its place, or the one before
// it when the last went.
TEST_F(ListSetWindow, AColumnShownLandsAboveTheChosenOne)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(activate());
    auto* shown = w->findChild<QListWidget*>("List_1");
    auto* hidden = w->findChild<QListWidget*>("List_0");
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    // The chosen column (width 3) and the two after it that can be hidden go to the hidden list.
    QStringList gone;
    for (int i = 0; i < 2; ++i) {
        int r = shown->currentRow() + 1;
        while (r < shown->count() && (shown->item(r)->text() == QStringLiteral("日付") ||
                                      shown->item(r)->text() == QStringLiteral("月")))
            ++r;
        ASSERT_LT(r, shown->count());
        gone << shown->item(r)->text();
        shown->item(r)->setData(Qt::UserRole, 20 + i);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                          shown->visualItemRect(shown->item(r)).center());
        w->findChild<QPushButton*>("btn_1")->click();
        QTest::mouseClick(
            shown->viewport(), Qt::LeftButton, {},
            shown->visualItemRect(shown->findItems(title, Qt::MatchExactly)[0]).center());
    }
    ASSERT_EQ(hidden->count(), 2);
    ASSERT_EQ(width->text(), QStringLiteral("3"));
    const int at = shown->currentRow();
    QTest::mouseClick(hidden->viewport(), Qt::LeftButton, {},
                      hidden->visualItemRect(hidden->item(1)).center());
    w->findChild<QPushButton*>("btn_0")->click();
    EXPECT_EQ(shown->item(at)->text(), gone[1]);
    EXPECT_EQ(shown->item(at)->data(Qt::UserRole).toInt(), 21) << "its width goes with it";
    EXPECT_EQ(shown->currentItem()->text(), title);
    EXPECT_EQ(hidden->currentRow(), 0) << "the one before the last that went";
    platform::testing::putInto(width, platform::testing::InputWay::Keys, QStringLiteral("8"));
    w->findChild<QPushButton*>("btn3_0")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(w->isVisible());
    EXPECT_EQ(storedWidth(title), 8);
    EXPECT_EQ(storedWidth(gone[1]), 21);
    EXPECT_EQ(storedWidth(gone[0]), 20);
}

// The ledger window the dialog tells of a new layout.
class LayoutOwner : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void PosNotify() { ++told; }
    int told = 0;
};

// The ledger window is told when its stored layout may have changed: by OK, and by ｷｬﾝｾﾙ or the
// close box after the other layout was chosen, which stored the one left. Closed untouched, it
// is not told.
TEST_F(ListSetWindow, TheWindowIsToldWhenALayoutWasStored)
{
    const struct
    {
        const char* name;
        bool otherLayout;    // the other layout chosen in the list before closing
        const char* button;  // nullptr: the close box
        int told;
    } cases[] = {
        {"OK", false, "btn3_0", 1},
        {"ｷｬﾝｾﾙ", false, "btn3_1", 0},
        {"other layout, OK", true, "btn3_0", 1},
        {"other layout, ｷｬﾝｾﾙ", true, "btn3_1", 1},
        {"other layout, close box", true, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutOwner owner;
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(activate());
        w->SetForm(&owner);
        auto* shown = w->findChild<QListWidget*>("List_1");
        const int count = shown->count();
        const QString moved = shown->item(count - 1)->text();
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                          shown->visualItemRect(shown->item(shown->count() - 1)).center());
        w->findChild<QPushButton*>("btn2_0")->click();
        if (c.otherLayout) {
            auto* layouts = w->findChild<QComboBox*>("cmb");
            layouts->setFocus();
            QTest::keyClick(layouts, Qt::Key_Down);
            ASSERT_EQ(layouts->currentIndex(), 1);
        }
        if (c.button)
            w->findChild<QPushButton*>(c.button)->click();
        else
            w->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(owner.told, c.told);
        // What the window reads again is the layout stored: the column moved up by one.
        if (c.told > 0) {
            const int n = common::basApi::FncGetIniInt(
                kLayout, QStringLiteral("順番%1").arg(count - 1), 0, kakei().SuitouIniPath);
            EXPECT_TRUE(common::basApi::FncGetIniStr(kLayout, QStringLiteral("項目%1").arg(n),
                                                     QString(), 127, kakei().SuitouIniPath)
                            .startsWith(moved + QStringLiteral(",")));
        }
        w.reset();
        title.clear();
        QFile::remove(kakei().SuitouIniPath);
    }
}

// A width is digits: the box has no input method.
TEST_F(ListSetWindow, TheWidthBoxTakesNoInputMethod)
{
    w = std::make_unique<frmListSet>();
    EXPECT_TRUE(
        w->findChild<QLineEdit*>("Sizetxt")->inputMethodHints().testFlag(Qt::ImhPreferLatin));
}

}  // namespace
}  // namespace homeledger

#include "frmListSetTest.moc"
