// The ledger's salary slip with an amount typed and not registered outlives the session's end
// (SIGTERM): the installed ledger keeps the slip's amounts as a draft in the data root, and its
// next start offers them, naming the ledger, the slip and its month; taken, the slip window
// shows the amount again, changed, so that its close asks to register it; declined, the draft
// is gone and the amount with it. The slip's definition is the family's, written into the
// ledger by the ledger's own data code (family_fill).
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

const QString kUnregistered = QStringLiteral("変更が登録されていません。登録しますか？");

class SalaryDrafts : public InstalledSuite, public ::testing::WithParamInterface<bool>
{
protected:
    QString draftFolder() const { return m_data + "/Drafts/homeledger"; }
    QStringList drafts() const
    {
        return QDir(draftFolder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    }
    // Starts the ledger from the panel, clicking again while it has not answered.
    static bool startLedger(const Probe& panel, const Probe& ledger,
                            const std::function<bool()>& until)
    {
        QElapsedTimer sinceClick;
        return waitFor(
            [&] {
                if (until()) return true;
                if ((!sinceClick.isValid() ||
                     (sinceClick.elapsed() > 20000 && !ledger.answers())) &&
                    panel.shown("picIcons1") && clickBottomIcon(panel, 3))
                    sinceClick.start();
                return false;
            },
            90);
    }
    // Ends the ledger from its main window, answering what it asks on the way.
    static bool endLedger(const Probe& ledger)
    {
        const qint64 pid = ledger.pid();
        if (pid <= 0) return true;
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                if (!ledger.messageButtons().isEmpty()) {
                    if (!ledger.answer("Yes")) ledger.answer("Ok");
                } else if (ledger.shown("frmMain")) {
                    ledger.ok({{"op", "close"}, {"name", "frmMain"}});
                }
                QThread::msleep(1000);
                return processEnded(pid);
            },
            60);
    }
    // The salary tab, its slip's first income item named, the amounts typed straight into the
    // grid (the number pad off).
    static void openSlip(const Probe& ledger)
    {
        ASSERT_TRUE(ledger.click("ImgMainTabIcon_2"));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdKyuyo_0"); }, 30))
            << ledger.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return !ledger.cell("grdKyuyo_0", 1, 0).isEmpty(); }, 20))
            << ledger.describe().toStdString();
        if (ledger.shown("imgEditT_0")) {
            ASSERT_TRUE(ledger.click("imgEditT_0"));
            ASSERT_TRUE(waitFor([&] { return ledger.shown("imgEditF_0"); }, 10));
        }
    }
};

TEST_P(SalaryDrafts, ASlipsAmountTypedIsKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const bool take = GetParam();
    const QString amount = QStringLiteral("123,456");
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
    ASSERT_TRUE(endLedger(ledger)) << ledger.describe().toStdString();
    QString out;
    ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {QStringLiteral("--ledger")}, &out), 0)
        << out.toStdString();

    ASSERT_TRUE(startLedger(panel, ledger, [&] { return ledger.shown("grdSuitou"); }))
        << ledger.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(openSlip(ledger));
    ASSERT_TRUE(ledger.clickCell("grdKyuyo_0", 1, 1));
    ASSERT_TRUE(ledger.type("grdKyuyo_0", QStringLiteral("123456")));
    ASSERT_TRUE(ledger.key("grdKyuyo_0", "Return"));
    ASSERT_TRUE(waitFor([&] { return ledger.cell("grdKyuyo_0", 1, 1) == amount; }, 10))
        << ledger.cell("grdKyuyo_0", 1, 1).toStdString();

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

    // The next start offers it, naming the ledger, the slip and its month.
    const QString what = QStringLiteral("の給与明細票");
    const qsizetype shownBefore = messages().size();
    ASSERT_TRUE(startLedger(panel, ledger, [&] { return ledger.messageBox().contains(what); }))
        << ledger.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString offer = ledger.messageBox();
    EXPECT_TRUE(offer.contains(QStringLiteral("下書き"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QStringLiteral("「わが家」"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QStringLiteral("月分の給与"))) << offer.toStdString();
    EXPECT_EQ(drafts().size(), 1) << "the draft went before it was answered";
    EXPECT_TRUE(ledger.shown("frmMain")) << "the offer is not in front of the ledger";
    pictureFront(ledger, QStringLiteral("drafts-Salary-offer-%1").arg(take ? "taken" : "declined"));
    ASSERT_TRUE(ledger.answerJapanese(take ? "Yes" : "No"));
    ASSERT_TRUE(waitFor([&] { return ledger.messageBox().isEmpty(); }, 20))
        << ledger.describe().toStdString();
    if (take) {
        EXPECT_TRUE(waitFor(
            [&] { return ledger.shown("frmKyuyo") && ledger.cell("grdKyuyo_0", 1, 1) == amount; },
            20))
            << ledger.describe().toStdString();
        // Its close asks to register it: the amount came back changed.
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        EXPECT_TRUE(waitFor([&] { return ledger.messageBox() == kUnregistered; }, 20))
            << ledger.describe().toStdString();
        ledger.answerJapanese("Cancel");
    } else {
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 30));
        ASSERT_NO_FATAL_FAILURE(openSlip(ledger));
        EXPECT_NE(ledger.cell("grdKyuyo_0", 1, 1), amount);
    }
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10))
        << drafts().join(", ").toStdString();
    // Offered once.
    const QStringList shown = messages().mid(shownBefore);
    EXPECT_EQ(shown.filter(what).size(), 1) << shown.join('\n').toStdString();
    const qint64 again = ledger.pid();
    if (again > 0) ::kill(pid_t(again), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Slip, SalaryDrafts, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Declined"; });

}  // namespace
