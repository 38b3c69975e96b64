// The family's data moves to a new machine, both ways the README gives: the whole data root
// copied onto a fresh install before its first start, and every item backed up with the suite
// utility on one install and restored with it on another. The old machine is an installed
// tree, an account (home, settings) and a data root of their own; the family is made there by
// the programs themselves (the ledger's first start and a typed row, a card in the social
// book) and by the family fixture's tool (members, diaries, health records, recipes). The new
// machine is another installed tree, account and data root. There, the suite's first start moves
// nothing of the family's, and the programs show the family: the social book's card, the daily
// log's diaries of every member and the ledger's row.
#include <QCryptographicHash>
#include <QDirIterator>

#include "tests/e2e/E2eHarness.h"
#include "tests/fixtures/family/FamilyData.h"

namespace {

using namespace e2e;

const QString kLedgerAmount = QStringLiteral("1,234");
const QString msgBackupDone = QStringLiteral("データのバックアップが終了しました。");
const QString msgRecoverDone = QStringLiteral("データのリカバリが終了しました。");
const QString kSocialName = QStringLiteral("山田太郎");
const QString kSocialReading = QStringLiteral("やまだたろう");
const QString msgNothingRegistered = QStringLiteral("住所録のデータが登録されていません。");

QString areaNames(const QList<int>& areas)
{
    QStringList out;
    for (int a : areas) out << QString::number(a);
    return out.join(u' ');
}

class NewMachine : public InstalledSuite
{
protected:
    // The family's old machine: its first start, the first ledger with one typed row, then the
    // family of the fixture.
    void oldMachine()
    {
        ASSERT_NO_FATAL_FAILURE(install());
        const Probe panel(m_root + "probe/infopanel.sock");
        const Probe ledger(m_root + "probe/homeledger.sock");
        {
            auto run = start();
            ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120))
                << "the panel did not come up";
            ASSERT_TRUE(clickBottomIcon(panel, 3));
            ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
            ASSERT_NO_FATAL_FAILURE(typeIntoTheGrid(ledger));
            ASSERT_NO_FATAL_FAILURE(
                typeLedgerRow(ledger, 1, QStringLiteral("1234"), kLedgerAmount));
            const qint64 pid = ledger.pid();
            ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
            ASSERT_TRUE(untilAnsweringSave(
                ledger, [&] { return !ledger.shown("frmMain"); }, 60));
            ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
            ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
            // The family's first card in the social book's first address book.
            const Probe social(m_root + "probe/socialbook.sock");
            ASSERT_TRUE(clickBottomIcon(panel, 0));
            ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
                << social.describe().toStdString() << "\n"
                << messages().join('\n').toStdString();
            ASSERT_NO_FATAL_FAILURE(addSocialCard(social, kSocialName, kSocialReading));
            ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 30));
            ASSERT_NO_FATAL_FAILURE(closeSocialBook(social));
            ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
            ASSERT_TRUE(clickBottomIcon(panel, 9));
            ASSERT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
        }
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {m_data + "/family.adb"}, &out), 0)
            << out.toStdString();
    }

    // Moves the test onto a new machine: another installed tree, account and data root, laid
    // out as the run command lays them out; nothing of the old machine's is running.
    void newMachine()
    {
        endLeftovers(m_prefix, m_root + "probe");
        m_oldData = m_data;
        const QString machine = m_root + "new/";
        m_prefix = machine + "prefix";
        m_data = machine + "data";
        for (const char* sub : {"home", "config"}) ASSERT_TRUE(QDir().mkpath(machine + sub));
        platform::testing::setAccount(m_env, machine);
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(SUITE_CMAKE_COMMAND),
                          {"--install", kBinary, "--prefix", m_prefix}, &out),
                  0)
            << out.toStdString();
        ASSERT_EQ(runTool("bash", {kSource + "/scripts/prepare-data.sh", m_prefix, m_data}, &out),
                  0)
            << out.toStdString();
    }

    // Every file below root with a digest of its bytes, as "path=digest".
    static QStringList files(const QString& root, const QStringList& folders)
    {
        QStringList out;
        for (const QString& folder : folders) {
            QDirIterator it(root + "/" + folder, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                out << path.mid(root.size() + 1) + u'=' +
                           QString::fromLatin1(
                               QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                   .toHex());
            }
        }
        out.sort();
        return out;
    }

    // What the family sees on the new machine: the daily log's diaries of every member and
    // the ledger's typed row.
    void programsShowTheFamily(const Probe& panel)
    {
        const Probe log(m_root + "probe/dailylog.sock");
        ASSERT_TRUE(clickBottomIcon(panel, 1));
        ASSERT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 90))
            << log.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(log.click("ImgMainTabIcon_1"));
        ASSERT_TRUE(waitFor([&] { return log.shown("frmNikkiSelect"); }, 30))
            << log.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        const QString diaries = log.find("grdNikki").value("text").toString();
        for (const familyfixture::Member& m : familyfixture::family())
            EXPECT_TRUE(diaries.contains(m.name))
                << m.name.toStdString() << " has no diary: " << diaries.toStdString();
        pictureFront(log, "newmachine-diaries");
        const qint64 logPid = log.pid();
        ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikkiSelect"}}));
        EXPECT_TRUE(closeUntilEnded(log, "frmNikka", logPid, 60))
            << "the daily log did not end: " << log.describe().toStdString();

        const Probe social(m_root + "probe/socialbook.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
            << social.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        // The kana tab the list opens on may be another: 全 lists every card.
        ASSERT_TRUE(social.click("picTab0"));
        // The list's rows below its heading, one card each.
        const auto listed = [&] {
            QStringList names;
            for (int r = 1; r < social.rows("grid"); ++r) {
                for (int c = 0; c < social.columns("grid"); ++c) names << social.cell("grid", r, c);
            }
            return names;
        };
        EXPECT_TRUE(waitFor([&] { return listed().contains(kSocialName); }, 10))
            << "the family's card is not in the social book: " << listed().join(u',').toStdString();
        picture(social, "frmList", "newmachine-social-book");
        ASSERT_NO_FATAL_FAILURE(closeSocialBook(social));

        const Probe ledger(m_root + "probe/homeledger.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        // A new account is asked about the card reader once; the ledger is the family's.
        ASSERT_TRUE(waitFor(
            [&] {
                if (ledger.messageBox().startsWith(kFelicaQuestionStart))
                    ledger.answerJapanese("No");
                return ledger.shown("grdSuitou");
            },
            90))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        EXPECT_FALSE(ledger.shown("frmKakeiboNavi1")) << "the ledger started a new ledger";
        const int out = column(ledger, QStringLiteral("支出"));
        bool found = false;
        for (int r = 1; r < ledger.rows("grdSuitou") && !found; ++r)
            found = ledger.cell("grdSuitou", r, out) == kLedgerAmount;
        EXPECT_TRUE(found) << "the family's row is not in the cash book: "
                           << rowText(ledger, 1).toStdString();
        picture(ledger, "frmMain", "newmachine-ledger");
        const qint64 pid = ledger.pid();
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60));
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    }

    // The social book's card and list windows closed, and the program ended with them.
    void closeSocialBook(const Probe& social)
    {
        const qint64 pid = social.pid();
        ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmOtukiai"}}));
        ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmList"}}));
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
            << "the social book did not end with its last window";
    }

    QStringList asideFolders() const
    {
        return QDir(m_data).entryList({QStringLiteral("OldData-*")}, QDir::Dirs);
    }

    void copiedRoad(bool withSetUpRecord);

    // Answers the utility's boxes (Yes, else OK) until done() holds, keeping "title|text".
    bool answering(const Probe& utility, const std::function<bool()>& done, int seconds)
    {
        return waitFor(
            [&] {
                for (const QJsonValue& w : utility.windows()) {
                    const QJsonObject o = w.toObject();
                    if (o.value("name").toString() == QLatin1String("frmRecovKakeiName")) {
                        // The restored ledger's name and start, confirmed as offered.
                        utility.click("Btn_0");
                        break;
                    }
                    if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
                    boxes << o.value("title").toString() + u'|' + o.value("text").toString();
                    const QStringList buttons = utility.messageButtons();
                    utility.answerJapanese(buttons.contains(QStringLiteral("はい")) ? "Yes" : "Ok");
                    break;
                }
                return done();
            },
            seconds);
    }
    int boxesSaying(const QString& start) const
    {
        return int(std::count_if(boxes.begin(), boxes.end(), [&](const QString& b) {
            return b.section(u'|', 1).startsWith(start);
        }));
    }
    // A click on an option's round mark, as a person clicks it.
    static bool option(const Probe& probe, const QString& name)
    {
        const QJsonObject o = probe.find(name);
        return o.value("ok").toBool() && probe.clickAt(name, 6, o.value("h").toInt() / 2);
    }
    // The utility's backup window, opened from the panel.
    void openBackupWindow(const Probe& panel, const Probe& utility)
    {
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 6));
        ASSERT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
            << utility.describe().toStdString();
        ASSERT_TRUE(utility.click("cmdSyori_1"));
        ASSERT_TRUE(waitFor([&] { return utility.shown("frmBackup"); }, 30))
            << utility.describe().toStdString();
    }
    void closeUtility(const Probe& panel, const Probe& utility)
    {
        ASSERT_TRUE(utility.click("cmdCancel"));
        ASSERT_TRUE(waitFor([&] { return !utility.shown("frmBackup"); }, 30));
        ASSERT_TRUE(utility.click("cmdEdit"));
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    }

    QStringList boxes;

    QString m_oldData;
};

// The family's folders, compared byte for byte before and after the first start.
const QStringList kFamilyFolders = {"com", "orb", "kakeibo", "ryori", "life"};

// The old machine's data root copied over the new one's before its first start; with its
// record of the old machine's first set-up or without it (the family copied its folders).
void NewMachine::copiedRoad(bool withSetUpRecord)
{
    ASSERT_NO_FATAL_FAILURE(oldMachine());
    ASSERT_NO_FATAL_FAILURE(newMachine());
    // Copied over the fresh data root as a person copies a folder: what was there of the same
    // name is replaced.
    QString out;
    ASSERT_EQ(runTool("cp", {"-a", "-T", m_oldData, m_data}, &out), 0) << out.toStdString();
    if (!withSetUpRecord) ASSERT_TRUE(QFile::remove(m_data + "/bootlog.ini"));
    const QStringList family = files(m_data, kFamilyFolders);
    ASSERT_FALSE(family.isEmpty());

    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120))
        << "the panel did not come up: " << messages().join('\n').toStdString();
    EXPECT_EQ(asideFolders(), QStringList());
    // Nothing of the family's changed or went.
    const QStringList now = files(m_data, kFamilyFolders);
    QStringList lost;
    for (const QString& f : family)
        if (!now.contains(f)) lost << f;
    EXPECT_EQ(lost.join('\n').toStdString(), "");
    picture(
        panel, "frmPanel",
        QStringLiteral("newmachine-copied-panel-%1").arg(withSetUpRecord ? "whole" : "folders"));
    ASSERT_NO_FATAL_FAILURE(programsShowTheFamily(panel));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
    EXPECT_EQ(asideFolders(), QStringList());
}

TEST_F(NewMachine, TheWholeDataRootCopiedOntoAFreshInstallKeepsTheFamily) { copiedRoad(true); }

TEST_F(NewMachine, TheDataFoldersCopiedWithoutTheOldSetUpRecordKeepTheFamily) { copiedRoad(false); }

// Every item of the backup window, backed up on the old machine into the folder it offers and
// restored from the same archives, carried to the new machine's account, on a fresh data root.
TEST_F(NewMachine, EveryItemBackedUpOnOneInstallIsRestoredOnAnother)
{
    // Each area of the window; the family registry first on the way back, as the others name
    // its members.
    const QList<int> areas = {7, 0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14};
    QList<int> backedUp;
    ASSERT_NO_FATAL_FAILURE(oldMachine());
    const QString oldHome = m_root + "home";
    {
        const Probe panel(m_root + "probe/infopanel.sock");
        const Probe utility(m_root + "probe/suiteutil.sock");
        auto run = start();
        ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120));
        ASSERT_NO_FATAL_FAILURE(openBackupWindow(panel, utility));
        for (int area : areas) {
            SCOPED_TRACE(area);
            ASSERT_TRUE(option(utility, QStringLiteral("optKinou_%1").arg(area)));
            const int done = boxesSaying(msgBackupDone);
            const int nothing = boxesSaying(msgNothingRegistered);
            ASSERT_TRUE(utility.click("CmdOk"));
            ASSERT_TRUE(answering(
                utility,
                [&] {
                    return boxesSaying(msgBackupDone) > done ||
                           boxesSaying(msgNothingRegistered) > nothing;
                },
                120))
                << boxes.join('\n').toStdString() << "\n"
                << utility.describe().toStdString();
            if (boxesSaying(msgBackupDone) > done) backedUp << area;
        }
        std::printf("areas backed up: %s\n", qPrintable(areaNames(backedUp)));
        EXPECT_EQ(areaNames(backedUp), areaNames(areas));
        picture(utility, "frmBackup", "newmachine-backed-up");
        ASSERT_NO_FATAL_FAILURE(closeUtility(panel, utility));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        ASSERT_TRUE(run->ended(60));
    }
    const QString archives = oldHome + "/Documents/lumora6-backup";
    ASSERT_FALSE(QDir(archives).isEmpty()) << archives.toStdString();

    ASSERT_NO_FATAL_FAILURE(newMachine());
    // The family carries its archives to the new account's folder of the same name.
    const QString carried = m_env.value("HOME") + "/Documents/lumora6-backup";
    QString out;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(carried).path()));
    ASSERT_EQ(runTool("cp", {"-a", archives, carried}, &out), 0) << out.toStdString();
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120));
    ASSERT_NO_FATAL_FAILURE(openBackupWindow(panel, utility));
    ASSERT_TRUE(utility.clickText(QStringLiteral("リカバリ")));
    for (int area : backedUp) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(option(utility, QStringLiteral("optKinou_%1").arg(area)));
        ASSERT_TRUE(waitFor(
            [&] { return !utility.find("lstFileNm").value("text").toString().isEmpty(); }, 10))
            << "no archive of the area is offered: " << utility.describe().toStdString();
        const int done = boxesSaying(msgRecoverDone);
        ASSERT_TRUE(utility.click("CmdOk"));
        ASSERT_TRUE(answering(
            utility, [&] { return boxesSaying(msgRecoverDone) > done; }, 120))
            << boxes.join('\n').toStdString() << "\n"
            << utility.describe().toStdString();
    }
    picture(utility, "frmBackup", "newmachine-restored");
    ASSERT_NO_FATAL_FAILURE(closeUtility(panel, utility));
    EXPECT_EQ(asideFolders(), QStringList());
    ASSERT_NO_FATAL_FAILURE(programsShowTheFamily(panel));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

}  // namespace
