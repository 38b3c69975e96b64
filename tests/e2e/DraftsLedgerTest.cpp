// The ledger's cash book in 確認モード (its close asks to save the rows) with a row typed and not
// saved outlives the session's end (SIGTERM): the installed ledger keeps the period's rows as a
// draft in the data root, and its next start offers them, naming the ledger and the period;
// taken, the cash book shows the row again, changed, so that its close asks to save it;
// declined, the draft is gone and the row with it.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

class LedgerDrafts : public InstalledSuite, public ::testing::WithParamInterface<bool>
{
protected:
    QString draftFolder() const { return m_data + "/Drafts/homeledger"; }
    QStringList drafts() const
    {
        return QDir(draftFolder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    }
    // Whether a row of the cash book shows the amount as its expense.
    static bool rowShows(const Probe& ledger, const QString& amount)
    {
        const int out = column(ledger, QStringLiteral("支出"));
        const int rows = ledger.rows("grdSuitou");
        for (int r = 1; r < rows; ++r)
            if (ledger.cell("grdSuitou", r, out) == amount) return true;
        return false;
    }
};

TEST_P(LedgerDrafts, TheCashBooksRowsTypedAreKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const bool take = GetParam();
    const QString amount = QStringLiteral("1,234");
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));

    // 保存モード設定: 確認モード, so that the close asks to save the rows.
    ASSERT_TRUE(ledger.ok({{"op", "trigger"}, {"name", "mnuToolItem_8"}}));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("optMode_1"); }, 20))
        << ledger.describe().toStdString();
    // On its round mark: the button takes a click on its mark or its text only.
    const int h = ledger.find("optMode_1").value("h").toInt();
    ASSERT_TRUE(ledger.clickAt("optMode_1", 8, h / 2));
    ASSERT_TRUE(ledger.click("Btn_0"));
    ASSERT_TRUE(waitFor([&] { return !ledger.shown("optMode_1"); }, 20));

    ASSERT_NO_FATAL_FAILURE(typeIntoTheGrid(ledger));
    ASSERT_NO_FATAL_FAILURE(typeLedgerRow(ledger, 1, QStringLiteral("1234"), amount));

    const qint64 pid = ledger.pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << ledger.describe().toStdString();
    ASSERT_EQ(drafts().size(), 1) << "no draft in " << draftFolder().toStdString();
    const QFileInfo draft(draftFolder() + "/" + drafts().constFirst());
    EXPECT_EQ(draft.permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "the draft is readable by others";

    // The next start offers them, naming what they are, before anything removes them.
    const QString what = QStringLiteral("の出納帳");
    const qsizetype shownBefore = messages().size();
    QElapsedTimer sinceClick;
    ASSERT_TRUE(waitFor(
        [&] {
            if (ledger.messageBox().contains(what)) return true;
            if ((!sinceClick.isValid() || (sinceClick.elapsed() > 20000 && !ledger.answers())) &&
                panel.shown("picIcons1") && clickBottomIcon(panel, 3))
                sinceClick.start();
            return false;
        },
        90))
        << ledger.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(ledger.messageBox().contains(QStringLiteral("下書き")))
        << ledger.messageBox().toStdString();
    EXPECT_TRUE(ledger.messageBox().contains(QStringLiteral("わが家")))
        << ledger.messageBox().toStdString();
    EXPECT_EQ(drafts().size(), 1) << "the draft went before it was answered";
    EXPECT_TRUE(ledger.shown("grdSuitou")) << "the offer is not in front of the cash book";
    pictureFront(ledger, QStringLiteral("drafts-ledger-offer-%1").arg(take ? "taken" : "declined"));
    ASSERT_TRUE(ledger.answerJapanese(take ? "Yes" : "No"));
    ASSERT_TRUE(waitFor([&] { return ledger.messageBox().isEmpty(); }, 20))
        << ledger.describe().toStdString();
    if (take) {
        EXPECT_TRUE(waitFor([&] { return rowShows(ledger, amount); }, 20))
            << rowText(ledger, 1).toStdString();
        // Its close asks to save it: the rows came back changed.
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        EXPECT_TRUE(waitFor([&] { return ledger.messageBox() == kSaveQuestion; }, 20))
            << ledger.describe().toStdString();
        ledger.answerJapanese("Cancel");
    } else {
        EXPECT_FALSE(rowShows(ledger, amount)) << rowText(ledger, 1).toStdString();
    }
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10))
        << drafts().join(", ").toStdString();
    // Offered once.
    const QStringList shown = messages().mid(shownBefore);
    EXPECT_EQ(shown.filter(what).size(), 1) << shown.join('\n').toStdString();
    const qint64 again = ledger.pid();
    if (again > 0) ::kill(pid_t(again), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Answers, LedgerDrafts, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Taken" : "Declined"; });

}  // namespace
