// The ledger's cash book and passbook in 確認モード (their close asks to save the rows) with a row
// typed and not saved outlive the session's end (SIGTERM): the installed ledger keeps the
// period's rows as a draft in the data root, and its next start offers them, naming the ledger,
// the book and the period; taken, the book shows the row again, changed, so that its close asks
// to save it; declined, the draft is gone and the row with it.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/DraftsHarness.h"

namespace {

using namespace e2e;

struct LedgerCase
{
    const char* name;
    int tab;           // the main window's tab of the book, -1 the one it opens on
    const char* book;  // the book's window
    const char* what;  // what the offer names
    bool take;
};

class LedgerDrafts : public InstalledSuite, public ::testing::WithParamInterface<LedgerCase>
{
protected:
    QString draftFolder() const { return m_data + "/Drafts/homeledger"; }
    QStringList drafts() const { return draftsIn(draftFolder()); }
    // The passbook's first row dated today, spent on 通信費 chosen from the list, then the
    // amount (the passbook takes an amount only once the row has its item).
    static void typePassbookRow(const Probe& ledger, const QString& typed, const QString& shown)
    {
        const QDate today = QDate::currentDate();
        const int item = column(ledger, QStringLiteral("費目"));
        const int out = column(ledger, QStringLiteral("支出"));
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, 1, column(ledger, QStringLiteral("月")),
                                         QString::number(today.month())));
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, 1, column(ledger, QStringLiteral("日付")),
                                         QString::number(today.day())));
        ASSERT_TRUE(ledger.clickCell("grdSuitou", 1, item));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("cboInput"); }, 10));
        ASSERT_TRUE(ledger.type("cboInput", QStringLiteral("つうしんひ")));
        ASSERT_TRUE(ledger.key("cboInput", "Down"));
        ASSERT_TRUE(ledger.key("cboInput", "Return"));
        ASSERT_TRUE(waitFor([&] { return !ledger.cell("grdSuitou", 1, item).isEmpty(); }, 10))
            << rowText(ledger, 1).toStdString();
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, 1, out, typed));
        ASSERT_TRUE(waitFor([&] { return ledger.cell("grdSuitou", 1, out) == shown; }, 10))
            << rowText(ledger, 1).toStdString() << "\n"
            << ledger.describe().toStdString();
    }
    // Whether a row of the book shows the amount as its expense.
    static bool rowShows(const Probe& ledger, const QString& amount)
    {
        const int out = column(ledger, QStringLiteral("支出"));
        const int rows = ledger.rows("grdSuitou");
        for (int r = 1; r < rows; ++r)
            if (ledger.cell("grdSuitou", r, out) == amount) return true;
        return false;
    }
};

TEST_P(LedgerDrafts, ABooksRowsTypedAreKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const LedgerCase& c = GetParam();
    const bool take = c.take;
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

    if (c.tab >= 0) {
        ASSERT_TRUE(ledger.click(QStringLiteral("ImgMainTabIcon_%1").arg(c.tab)));
        ASSERT_TRUE(waitFor([&] { return ledger.shown(QLatin1String(c.book)); }, 30))
            << ledger.describe().toStdString();
    }
    ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 30));
    ASSERT_NO_FATAL_FAILURE(typeIntoTheGrid(ledger));
    if (c.tab < 0)
        ASSERT_NO_FATAL_FAILURE(typeLedgerRow(ledger, 1, QStringLiteral("1234"), amount));
    else
        ASSERT_NO_FATAL_FAILURE(typePassbookRow(ledger, QStringLiteral("1234"), amount));

    ASSERT_NO_FATAL_FAILURE(endBySessionLeavingADraft(ledger, draftFolder()));

    // The next start offers them, naming what they are, before anything removes them.
    const QString what = QString::fromUtf8(c.what);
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
    EXPECT_TRUE(ledger.shown("frmMain")) << "the offer is not in front of the ledger";
    pictureFront(ledger, QStringLiteral("drafts-%1-offer-%2")
                             .arg(QLatin1String(c.name), take ? "taken" : "declined"));
    ASSERT_TRUE(ledger.answerJapanese(take ? "Yes" : "No"));
    ASSERT_TRUE(waitFor([&] { return ledger.messageBox().isEmpty(); }, 20))
        << ledger.describe().toStdString();
    if (take) {
        EXPECT_TRUE(waitFor(
            [&] { return ledger.shown(QLatin1String(c.book)) && rowShows(ledger, amount); }, 20))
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

INSTANTIATE_TEST_SUITE_P(
    Books, LedgerDrafts,
    ::testing::Values(LedgerCase{"CashBook", -1, "frmSuitouG", "の出納帳", true},
                      LedgerCase{"CashBook", -1, "frmSuitouG", "の出納帳", false},
                      LedgerCase{"Passbook", 1, "frmSuitouK", "の口座・通帳", true},
                      LedgerCase{"Passbook", 1, "frmSuitouK", "の口座・通帳", false}),
    [](const auto& info) {
        return std::string(info.param.name) + (info.param.take ? "Taken" : "Declined");
    });

}  // namespace
