// Backup and restore in the installed suite, from the panel-started utility, on a fresh data
// root: the recipes of the recipe book (an area item) and the year of the ledger the ledger's
// own first-start wizard made are backed up into the folder the window offers, lost, and
// restored from the lists the window fills; every box carries the utility's name, and nothing
// stays in the data root's work folders. Under the usual umasks, nothing of the data root or of
// the backup folder is left to the machine's other accounts.
#include <QDirIterator>

#include "tests/e2e/DataRights.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

const QString msgBackupDone = QStringLiteral("データのバックアップが終了しました。");
const QString msgRecoverDone = QStringLiteral("データのリカバリが終了しました。");

class InstalledBackup : public InstalledSuite, public ::testing::WithParamInterface<int>
{
protected:
    // Answers the utility's boxes (Yes, else OK) until done() holds, keeping "title|text".
    bool answering(const Probe& utility, const std::function<bool()>& done, int seconds)
    {
        return waitFor(
            [&] {
                for (const QJsonValue& w : utility.windows()) {
                    const QJsonObject o = w.toObject();
                    if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
                    boxes << o.value("title").toString() + u'|' + o.value("text").toString();
                    pictureFront(utility, QStringLiteral("backup-box-%1").arg(boxes.size()));
                    const QStringList buttons = utility.messageButtons();
                    utility.answerJapanese(buttons.contains(QStringLiteral("はい")) ? "Yes" : "Ok");
                    break;
                }
                return done();
            },
            seconds);
    }
    // Answers the utility's boxes until one after the first `after` begins with text.
    bool answeringUntil(const Probe& utility, qsizetype after, const QString& text)
    {
        return answering(
            utility,
            [&] { return boxes.size() > after && boxes.last().section(u'|', 1).startsWith(text); },
            120);
    }
    bool boxSaid(const QString& start) const
    {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const QString& b) { return b.section(u'|', 1).startsWith(start); });
    }
    QByteArray bytesOf(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file under the data root's Tmp/ but the collection of older ledger archives.
    QStringList leftInTmp() const
    {
        QStringList out;
        const QString tmp = m_data + "/Tmp/";
        QDirIterator it(tmp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = it.next().mid(tmp.size());
            if (!rel.startsWith(QStringLiteral("KakeiOld/"), Qt::CaseInsensitive)) out << rel;
        }
        return out;
    }
    // The first ledger, made by the ledger's own wizard at its first start.
    void makeFirstLedger(const Probe& panel)
    {
        const Probe ledger(m_root + "probe/homeledger.sock");
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
        const qint64 pid = ledger.pid();
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60));
        ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    }

    // A click on an option's or a check box's round mark, as a person clicks it.
    static bool option(const Probe& probe, const char* name)
    {
        const QJsonObject o = probe.find(QString::fromLatin1(name));
        return o.value("ok").toBool() &&
               probe.clickAt(QString::fromLatin1(name), 6, o.value("h").toInt() / 2);
    }

    QStringList boxes;
};

TEST_P(InstalledBackup, AnAreaItemAndALedgerYearAreBackedUpAndRestoredFromTheUtility)
{
    // The data set-up and every program started inherit the umask of the family's session.
    const rights::Umask umask{mode_t(GetParam())};
    ASSERT_NO_FATAL_FAILURE(install());
    // The item lists lie where the utility reads them.
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/Backup.ini"));
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/Backup2.ini"));
    EXPECT_FALSE(QFileInfo::exists(m_prefix + "/Backup.ini"));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120))
        << "the panel did not come up";
    ASSERT_NO_FATAL_FAILURE(makeFirstLedger(panel));
    const QStringList years =
        QDir(m_data + "/kakeibo/kakeibo1").entryList({QStringLiteral("kakei??.mdb")}, QDir::Files);
    ASSERT_EQ(years.size(), 1)
        << QDir(m_data + "/kakeibo/kakeibo1").entryList().join(' ').toStdString();
    const QString yearFile = m_data + "/kakeibo/kakeibo1/" + years.first();
    const QString recipes = m_data + "/ryori/Ryori.mdb";
    const QByteArray yearBytes = bytesOf(yearFile);
    const QByteArray recipeBytes = bytesOf(recipes);
    ASSERT_NE(recipeBytes, QByteArray("<missing>"));

    ASSERT_TRUE(clickBottomIcon(panel, 6));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
        << utility.describe().toStdString();
    ASSERT_TRUE(utility.click("cmdSyori_1"));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmBackup"); }, 30))
        << utility.describe().toStdString();
    // The folder offered first lies outside the data root.
    const QString target = m_root + "home/Documents/lumora6-backup/";
    EXPECT_TRUE(utility.find("lblDirNm").value("text").toString().endsWith("lumora6-backup"))
        << utility.find("lblDirNm").value("text").toString().toStdString();

    // The recipe book's recipes, alone of its three items.
    ASSERT_TRUE(option(utility, "optKinou_5"));
    ASSERT_TRUE(waitFor([&] { return utility.shown("chkMenuSub_1"); }, 10))
        << QJsonDocument(utility.find("chkMenuSub_1")).toJson().toStdString()
        << QJsonDocument(utility.find("optKinou_5")).toJson().toStdString()
        << messages().join('\n').toStdString();
    EXPECT_EQ(utility.find("chkMenuSub_1").value("text").toString(), QStringLiteral("料理"));
    for (const char* other : {"chkMenuSub_0", "chkMenuSub_2"}) ASSERT_TRUE(option(utility, other));
    picture(utility, "frmBackup", "backup-1-recipes");
    ASSERT_TRUE(utility.click("CmdOk"));
    ASSERT_TRUE(answering(
        utility, [&] { return boxSaid(msgBackupDone); }, 120))
        << boxes.join('\n').toStdString();
    const QStringList recipeArchives = QDir(target).entryList({QStringLiteral("料理*.lzh")});
    EXPECT_EQ(recipeArchives.size(), 1) << QDir(target).entryList().join(' ').toStdString();
    EXPECT_EQ(leftInTmp(), QStringList());

    // The ledger's year.
    ASSERT_TRUE(option(utility, "optKinou_14"));
    ASSERT_TRUE(waitFor(
        [&] {
            return utility.find("cboKakeiNm").value("text").toString() == QStringLiteral("わが家");
        },
        10))
        << utility.find("cboKakeiNm").value("text").toString().toStdString();
    picture(utility, "frmBackup", "backup-2-ledger-year");
    const int before = int(boxes.size());
    ASSERT_TRUE(utility.click("CmdOk"));
    ASSERT_TRUE(answeringUntil(utility, before, msgBackupDone)) << boxes.join('\n').toStdString();
    const QStringList ledgerArchives =
        QDir(target).entryList({QStringLiteral("家計簿*(わが家).lzh")});
    EXPECT_EQ(ledgerArchives.size(), 1) << QDir(target).entryList().join(' ').toStdString();
    EXPECT_EQ(leftInTmp(), QStringList());

    // A lost disk: both files are gone.
    ASSERT_TRUE(QFile::remove(recipes));
    ASSERT_TRUE(QFile::remove(yearFile));

    // The restore tab lists the backups of each area; the chosen one comes back.
    ASSERT_TRUE(utility.clickText(QStringLiteral("リカバリ")));
    ASSERT_TRUE(option(utility, "optKinou_5"));
    ASSERT_TRUE(
        waitFor([&] { return !utility.find("lstFileNm").value("text").toString().isEmpty(); }, 10));
    EXPECT_EQ(utility.find("lstFileNm").value("text").toString(), recipeArchives.value(0));
    picture(utility, "frmBackup", "backup-3-restore-list-recipes");
    int asked = int(boxes.size());
    ASSERT_TRUE(utility.click("CmdOk"));
    ASSERT_TRUE(answeringUntil(utility, asked, msgRecoverDone)) << boxes.join('\n').toStdString();
    EXPECT_EQ(bytesOf(recipes), recipeBytes);
    EXPECT_EQ(leftInTmp(), QStringList());

    ASSERT_TRUE(option(utility, "optKinou_14"));
    ASSERT_TRUE(
        waitFor([&] { return !utility.find("lstFileNm").value("text").toString().isEmpty(); }, 10));
    EXPECT_EQ(utility.find("lstFileNm").value("text").toString(), ledgerArchives.value(0));
    picture(utility, "frmBackup", "backup-4-restore-list-ledger");
    asked = int(boxes.size());
    ASSERT_TRUE(utility.click("CmdOk"));
    // The year's name and start, confirmed as offered.
    ASSERT_TRUE(waitFor(
        [&] {
            if (utility.shown("frmRecovKakeiName")) return true;
            answering(
                utility, [] { return true; }, 1);
            return false;
        },
        60))
        << boxes.join('\n').toStdString();
    pictureFront(utility, "backup-5-restore-ledger-start");
    ASSERT_TRUE(utility.click("Btn_0"));
    ASSERT_TRUE(answeringUntil(utility, asked, msgRecoverDone)) << boxes.join('\n').toStdString();
    EXPECT_EQ(bytesOf(yearFile), yearBytes);
    EXPECT_EQ(leftInTmp(), QStringList());
    picture(utility, "frmBackup", "backup-6-restored");

    // The first start, the ledger's wizard, the backups and the restores left nothing of the
    // family's data to other accounts: not in the data root, not in the backup folder.
    const QStringList open = rights::openToOthers({m_data, target});
    EXPECT_TRUE(open.isEmpty()) << open.size() << " entries:\n" << open.join(u'\n').toStdString();
    int code = -1;
    EXPECT_TRUE(rights::wasRead(yearFile, rights::readWith(yearFile, false, &code), code));
    const QString archive = target + ledgerArchives.value(0);
    EXPECT_TRUE(rights::wasRead(archive, rights::readWith(archive, false, &code), code));
    const QStringList readOther = rights::readByOther(m_root, {m_data, target});
    EXPECT_TRUE(readOther.isEmpty()) << readOther.size() << " entries:\n"
                                     << readOther.join(u'\n').toStdString();

    // Every box of the window carries the utility's name.
    for (const QString& box : boxes)
        EXPECT_EQ(box.section(u'|', 0, 0), QStringLiteral("ユーティリティ")) << box.toStdString();

    ASSERT_TRUE(utility.click("cmdCancel"));
    ASSERT_TRUE(waitFor([&] { return !utility.shown("frmBackup"); }, 30));
    ASSERT_TRUE(utility.click("cmdEdit"));
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

INSTANTIATE_TEST_SUITE_P(
    Umasks, InstalledBackup, ::testing::Values(022, 002),
    [](const ::testing::TestParamInfo<int>& info) {
        return "umask" + QStringLiteral("%1").arg(info.param, 3, 8, QChar(u'0')).toStdString();
    });

}  // namespace
