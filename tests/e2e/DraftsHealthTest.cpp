// The daily log's health cards (the history 記 録 and the health check 健康診断), typed for a
// member of the family and not stored, outlive the session's end (SIGTERM): the installed daily
// log keeps the card as a draft in the data root, and its next start offers it, naming whose card
// it is; taken, the health page opens on the card as typed; declined, the draft is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/DraftsHarness.h"

namespace {

using namespace e2e;

struct HealthCase
{
    const char* name;
    const char* tab;   // the health page's tab
    const char* box;   // the box typed into
    const char* what;  // what the offer names
    const char* typed;
    bool take;
};

class HealthDrafts : public InstalledSuite, public ::testing::WithParamInterface<HealthCase>
{
protected:
    QString draftFolder() const { return m_data + "/Drafts/dailylog"; }
    QStringList drafts() const { return draftsIn(draftFolder()); }
    // The suite installed and started once (its first start lays the data root out), then the
    // family written into the data root through the programs' own libraries.
    void installForTheFamily()
    {
        ASSERT_NO_FATAL_FAILURE(install());
        const Probe panel(m_root + "probe/infopanel.sock");
        {
            auto first = start();
            ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90));
            ASSERT_TRUE(clickBottomIcon(panel, 9));
            ASSERT_TRUE(first->ended(60)) << "the suite did not end from the panel's end icon";
        }
        // The tool lies outside the install: it is shown the install's own templates.
        const QProcessEnvironment kept = m_env;
        m_env.insert("LUMORA6_INSTALL_DIR", m_prefix + "/share/lumora6");
        QString out;
        const int filled = runTool(QStringLiteral(FAMILY_FILL), {m_data + "/yamada.adb"}, &out);
        m_env = kept;
        ASSERT_EQ(filled, 0) << out.toStdString();
    }
    // The daily log's health page from the panel, on the card's tab.
    bool openCard(const Probe& panel, const Probe& log) const
    {
        const HealthCase& c = GetParam();
        return waitFor([&] { return panel.shown("picIcons1") && clickBottomIcon(panel, 1); }, 30) &&
               waitFor([&] { return log.shown("frmNikka"); }, 60) &&
               waitFor([&] { return log.click("ImgMainTabIcon_3"); }, 30) &&
               waitFor([&] { return log.shown("grdDay"); }, 30) &&
               log.clickText(QString::fromUtf8(c.tab)) &&
               waitFor([&] { return log.shown(QLatin1String(c.box)); }, 30);
    }
};

TEST_P(HealthDrafts, ACardTypedIsKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const HealthCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    const QString box = QLatin1String(c.box);
    ASSERT_NO_FATAL_FAILURE(installForTheFamily());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(openCard(panel, log)) << log.describe().toStdString() << "\n"
                                      << messages().join('\n').toStdString();
    const QString person = log.find("cboKenkou").value("text").toString();
    ASSERT_FALSE(person.isEmpty()) << log.describe().toStdString();
    ASSERT_TRUE(log.click(box));
    ASSERT_TRUE(log.type(box, typed));
    ASSERT_TRUE(waitFor([&] { return log.find(box).value("text").toString() == typed; }, 10))
        << log.describe().toStdString();

    ASSERT_NO_FATAL_FAILURE(endBySessionLeavingADraft(log, draftFolder()));

    // The next start offers it, naming whose card it is, before anything removes it.
    const QString what = QString::fromUtf8(c.what);
    const qsizetype shownBefore = messages().size();
    QElapsedTimer sinceClick;
    ASSERT_TRUE(waitFor(
        [&] {
            if (log.messageBox().contains(what)) return true;
            if ((!sinceClick.isValid() || (sinceClick.elapsed() > 20000 && !log.answers())) &&
                panel.shown("picIcons1") && clickBottomIcon(panel, 1))
                sinceClick.start();
            return false;
        },
        90))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(log.messageBox().contains(QStringLiteral("下書き")))
        << log.messageBox().toStdString();
    EXPECT_TRUE(log.messageBox().contains(person)) << log.messageBox().toStdString();
    EXPECT_EQ(drafts().size(), 1) << "the draft went before it was answered";
    EXPECT_TRUE(log.shown("frmNikka")) << "the offer is not in front of the daily log";
    pictureFront(log, QStringLiteral("drafts-%1-offer").arg(QLatin1String(c.name)));
    ASSERT_TRUE(log.answerJapanese(c.take ? "Yes" : "No"));
    ASSERT_TRUE(waitFor([&] { return log.messageBox().isEmpty(); }, 20))
        << log.describe().toStdString();
    if (c.take) {
        EXPECT_TRUE(waitFor(
            [&] { return log.shown(box) && log.find(box).value("text").toString() == typed; }, 30))
            << log.describe().toStdString();
        EXPECT_EQ(log.find("cboKenkou").value("text").toString(), person);
    } else {
        EXPECT_NE(log.find(box).value("text").toString(), typed);
    }
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10))
        << drafts().join(", ").toStdString();
    // Offered once.
    const QStringList shown = messages().mid(shownBefore);
    EXPECT_EQ(shown.filter(what).size(), 1) << shown.join('\n').toStdString();
    const qint64 again = log.pid();
    if (again > 0) ::kill(pid_t(again), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, HealthDrafts,
    ::testing::Values(
        HealthCase{"HealthRecord", "記 録", "txtKMemo", "健康の記録", "未保存の健康の記録", true},
        HealthCase{"HealthRecord", "記 録", "txtKMemo", "健康の記録", "未保存の健康の記録", false},
        HealthCase{"HealthCheck", "健康診断", "txtSSintyo", "健康診断のカード", "172.5", true}),
    [](const auto& info) {
        return std::string(info.param.name) + (info.param.take ? "Taken" : "Declined");
    });

}  // namespace
