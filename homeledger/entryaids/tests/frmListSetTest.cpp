// The column dialog's width box as a person puts a width in: the suite's number cases, and a
// full-width width committed by the input method stored as its figure.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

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

    std::unique_ptr<frmListSet> w;
    QString title;
    QStringList prompts;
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
// width past the box's two places goes in not at all, and an emptied box is refused naming it.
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
    w->findChild<QPushButton*>("btn3_0")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompts, QStringList{common::numberbox::FncNotANumberMessage("表示幅")});
    prompts.clear();
    platform::testing::putInto(width, platform::testing::InputWay::Commit, QStringLiteral("３０"));
    EXPECT_EQ(take(), 30.0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
}

}  // namespace
}  // namespace homeledger
