// The suite as a new user gets it. The installed tree is the one the run command made when
// SUITE_E2E_PREFIX names it (CI does so); otherwise the build tree is installed into a temporary
// prefix. A fresh data root and registry store are prepared by the run command's own script,
// and the installed programs are started by the run command's start script, offscreen, on a
// private session bus.
// The test then works their windows as a person does, through the window probe the programs
// load from their installation when LUMORA6_UI_PROBE is set, and reads every message box they
// showed from the log their one message-box function keeps when LUMORA6_MSGBOX_LOG is set.
#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

TEST_F(InstalledSuite, InstallKeepsOneTemplateTreeWithTheLedgerAndPanelTemplates)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QStringList trees;
    for (const QString& name :
         QDir(m_prefix + "/share/lumora6").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.compare("def", Qt::CaseInsensitive) == 0) trees << name;
    }
    EXPECT_EQ(trees, QStringList{"Def"});
    const QStringList templates = {"Def/kakdef/Kakeibo.mdb", "Def/kakdef/kakeiset.mdb",
                                   "Def/kakdef/himokdef.mdb", "Def/kakdef/kakeidat.mdb",
                                   "Def/Panel/PanelDat.mdb"};
    for (const QString& t : templates) {
        EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/" + t)) << t.toStdString();
        EXPECT_TRUE(QFileInfo::exists(m_data + "/" + t)) << t.toStdString();
    }
    // A second preparation keeps what the family has.
    QFile kept(m_data + "/Def/kakdef/Kakeibo.mdb");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("family");
    kept.close();
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/prepare-data.sh", m_prefix, m_data}), 0);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("family"));
}

// What the recipe book and every program reading the family need on a fresh data root: the
// 2020 food tables in the installed "Shoku.mdb", the intake standards in "KJNEi.mdb", and the
// family registry in the template tree and, after data preparation, in the common folder.
TEST_F(InstalledSuite, InstalledTemplatesHoldThe2020FoodsAndAFamilyRegistry)
{
    ASSERT_NO_FATAL_FAILURE(install());
    auto count = [](const QString& folder, const QString& file, const QString& table) {
        common::clsDBIO db;
        if (!db.DbOpen(folder, file)) return -1;
        const int16_t h = db.RcOpen(QStringLiteral("SELECT COUNT(*) AS N"),
                                    QStringLiteral("FROM ") + table, QString());
        const int n = h > 0 ? db.GetData(h, QStringLiteral("N"), -1).toInt() : -1;
        if (h > 0) db.RcClose(h);
        db.DbClose();
        return n;
    };
    const QString ryodef = m_prefix + "/share/lumora6/Def/Ryodef/";
    const int foods = count(ryodef, "Shoku.mdb", QStringLiteral("S_食品マスタ"));
    const int standards = count(ryodef, "KJNEi.mdb", QStringLiteral("J_栄養基準"));
    std::printf("installed Shoku.mdb: %d foods; KJNEi.mdb: %d standard rows\n", foods, standards);
    RecordProperty("installed_foods", foods);
    RecordProperty("installed_standards", standards);
    EXPECT_EQ(foods, 2478);
    EXPECT_EQ(standards, 400);
    EXPECT_EQ(count(m_data + "/ryori/", "Shoku.mdb", QStringLiteral("S_食品マスタ")), 2478);
    EXPECT_EQ(count(m_prefix + "/share/lumora6/Def/Comdef/", "Family.mdb",
                    QStringLiteral("家族メンバー")),
              0);
    EXPECT_EQ(count(m_data + "/com/", "Family.mdb", QStringLiteral("家族メンバー")), 0);
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/dbus-session.conf"));
}

// The installed updater, started from another folder, loads its configuration; the key that
// verifies the update list lies where it looks for it. A run mode the configuration does not
// have ends the run without a wizard and without asking the network.
TEST_F(InstalledSuite, InstalledUpdaterFindsItsConfigurationAndKey)
{
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/liveupgrade.xconf"));
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/liveupgrade/update-signing.pem"));
    const QString temp = m_root + "tmp";
    ASSERT_TRUE(QDir().mkpath(temp));
    m_env.insert("TMPDIR", temp);
    QProcess updater;
    updater.setProcessEnvironment(m_env);
    updater.setWorkingDirectory(m_root + "home");
    updater.start(m_prefix + "/bin/liveupgrade", {"-M", "NoSuchMode"});
    ASSERT_TRUE(updater.waitForFinished(60000))
        << "the updater waits (a message that it cannot read its file?)";
    QString log;
    for (const QFileInfo& f : QDir(temp + "/ORVANTA_OLUpdLog").entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly)) log += QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(log.contains("Loaded conf file=liveupgrade.xconf")) << log.toStdString();
}

// From the panel to two saved cash-book rows, on a fresh data root, and the rows are there at
// the next start of the suite.
TEST_F(InstalledSuite, LedgerStartedFromThePanelKeepsTwoTypedRowsForTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    const QDate today = QDate::currentDate();
    const QString amount = QStringLiteral("1,234");

    {
        SCOPED_TRACE("first start");
        auto run = start();
        ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
            << "the panel did not come up";
        picture(panel, "frmPanel", "ledger-1-panel");
        ASSERT_TRUE(clickBottomIcon(panel, 3));

        // The first-start question of the ledger, in Japanese down to its buttons, answered
        // No (no card reader here).
        ASSERT_TRUE(
            waitFor([&] { return ledger.messageBox().startsWith(kFelicaQuestionStart); }, 60))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        EXPECT_EQ(ledger.messageButtons(),
                  (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}))
            << ledger.describe().toStdString();
        pictureFront(ledger, "ledger-1-first-start-question");
        ASSERT_TRUE(ledger.answerJapanese("No"));

        // The wizard makes the first ledger with its proposals.
        ASSERT_NO_FATAL_FAILURE(makeFirstLedger(ledger));

        // The cash book, reached from the panel.
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        picture(ledger, "frmMain", "ledger-2-cashbook-from-panel");

        ASSERT_NO_FATAL_FAILURE(typeIntoTheGrid(ledger));
        // Two rows: one typed, one more under it.
        for (int row : {1, 2}) {
            SCOPED_TRACE(row);
            const QString typed = row == 1 ? QStringLiteral("1234") : QStringLiteral("567");
            const QString shown = row == 1 ? amount : QStringLiteral("567");
            ASSERT_NO_FATAL_FAILURE(typeLedgerRow(ledger, row, typed, shown));
            picture(ledger, "frmMain", QStringLiteral("ledger-3-row-%1").arg(row));
        }

        // Closing the ledger saves the row and ends it; the panel is then ended with its end
        // icon.
        const qint64 pid = ledger.pid();
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60))
            << ledger.describe().toStdString();
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
            << "the ledger did not end with its last window";
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
        EXPECT_TRUE(waitFor([&] { return !ledger.answers(); }, 30)) << "the ledger did not end";
    }

    {
        SCOPED_TRACE("second start");
        auto run = start();
        ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
            << "the panel did not come up";
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        const int day = column(ledger, QStringLiteral("日付"));
        const int out = column(ledger, QStringLiteral("支出"));
        const int rows = ledger.rows("grdSuitou");
        for (const QString& saved : {amount, QStringLiteral("567")}) {
            bool found = false;
            for (int r = 1; r < rows && !found; ++r) {
                found = ledger.cell("grdSuitou", r, out) == saved &&
                        ledger.cell("grdSuitou", r, day) == QString::number(today.day());
            }
            EXPECT_TRUE(found) << "a saved row is missing at the second start: "
                               << saved.toStdString() << " " << rowText(ledger, 1).toStdString()
                               << " / " << rowText(ledger, 2).toStdString();
        }
        picture(ledger, "frmMain", "ledger-4-reopened");
        const qint64 pid = ledger.pid();
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60));
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
            << "the ledger did not end with its last window";
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        EXPECT_TRUE(run->ended(60));
    }

    // No message but the two questions: the first-start question once, the save question
    // at most once.
    const QStringList shown = messages();
    int felica = 0, save = 0;
    for (const QString& m : shown) {
        if (m.startsWith(kFelicaQuestionStart))
            ++felica;
        else if (m == kSaveQuestion)
            ++save;
        else
            ADD_FAILURE() << "message box: " << m.toStdString();
    }
    EXPECT_EQ(felica, 1);
    EXPECT_LE(save, 1);
}

// A panel icon whose program is not installed says so, in Japanese down to its button, and the
// panel stays usable: the other programs start, and the end icon ends the run.
TEST_F(InstalledSuite, APanelIconOfAProgramNotInstalledSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString installed = m_prefix;
    m_prefix = treeWithout(QStringLiteral("lifeplanner"));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 5));
    const QString notInstalled = QStringLiteral("「ライフプラン」はインストールされていません。");
    ASSERT_TRUE(waitFor([&] { return panel.messageBox().startsWith(notInstalled); }, 60))
        << panel.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(panel.messageButtons(), QStringList{QStringLiteral("OK")});
    picture(panel, "frmPanel", "panel-1-not-installed");
    pictureFront(panel, "panel-2-not-installed-message");
    ASSERT_TRUE(panel.answerJapanese("Ok"));
    ASSERT_TRUE(waitFor([&] { return panel.messageBox().isNull(); }, 10));
    EXPECT_FALSE(QFileInfo::exists(m_root + "probe/lifeplanner.sock")) << "the life planner ran";

    // The panel is back and starts what is installed.
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const qint64 pid = recipes.pid();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList{notInstalled});
    EXPECT_TRUE(QFileInfo::exists(installed + "/bin/lifeplanner"));
}

// From the panel's recipe icon to the recipe book's main window on a fresh data root: its
// tabs switch, and closing it ends the run with the run marker back at 0 and no message shown.
TEST_F(InstalledSuite, RecipeBookStartedFromThePanelOpensItsTabsAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(install());
    for (const char* f : {"Set.mdb", "Shoku.mdb", "Shoku2.mdb", "Ryori.mdb", "Kondt.mdb",
                          "KJNEi.mdb", "KJNKo.mdb"}) {
        EXPECT_TRUE(QFileInfo::exists(m_data + "/Def/Ryodef/" + f)) << f;
        EXPECT_TRUE(QFileInfo::exists(m_data + "/ryori/" + f)) << f;
    }
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(waitFor([&] { return recipes.shown("frmK010"); }, 10));
    picture(recipes, "frmMain", "recipebook-1-from-panel");

    ASSERT_TRUE(recipes.click("ImgMainTabIcon_2"));
    EXPECT_TRUE(waitFor([&] { return recipes.shown("frmF010"); }, 10))
        << recipes.describe().toStdString();
    picture(recipes, "frmMain", "recipebook-2-second-tab");
    EXPECT_TRUE(waitFor([&] { return !recipes.shown("frmK010"); }, 10));

    const qint64 pid = recipes.pid();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmMain"); }, 30))
        << recipes.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the recipe book did not end with its last window";
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    QFile log(m_data + "/backup/Operate.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Ryori=0")));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// From the panel's daily-log icon on a fresh data root: the health records open the family
// registration at once (no member yet); the member added there is the one the records show.
TEST_F(InstalledSuite, HealthRecordsAddTheFirstFamilyMemberOnAFreshDataRoot)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 60))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("ImgMainTabIcon_3"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmFamily"); }, 30))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("cmdAdd"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmFamilyMember"); }, 10))
        << log.describe().toStdString();
    ASSERT_TRUE(log.type("txtKazokuNm", QStringLiteral("花子")));
    ASSERT_TRUE(waitFor(
        [&] { return log.find("txtKazokuNm").value("text").toString() == QStringLiteral("花子"); },
        10));
    picture(log, "frmFamilyMember", "health-1-family-member-typed");
    ASSERT_TRUE(log.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmFamilyMember"); }, 10))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("cmdClose"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmFamily"); }, 10));
    ASSERT_TRUE(waitFor(
        [&] { return log.find("cboKenkou").value("text").toString() == QStringLiteral("花子"); },
        20))
        << log.describe().toStdString() << "\n"
        << log.find("cboKenkou").value("text").toString().toStdString();
    picture(log, "frmNikka", "health-2-records-of-the-member");
    EXPECT_GT(QFileInfo(m_data + "/com/Family.mdb").size(), 0);

    // The records ask the recipe book for the member's meals; the daily log closes once that
    // is answered.
    const qint64 pid = log.pid();
    EXPECT_TRUE(closeUntilEnded(log, "frmNikka", pid, 60))
        << "the daily log did not end: " << log.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// From the panel's recipe icon on a fresh data root: the head count of the basic settings adds
// the first family member through the family registration, and lists that member.
TEST_F(InstalledSuite, RecipeBookHeadCountAddsTheFirstFamilyMemberOnAFreshDataRoot)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmK010"); }, 60))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(recipes.click("imgToolIcon_3"));  // 設定
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmSub1"); }, 30))
        << recipes.describe().toStdString();
    ASSERT_TRUE(recipes.click("btnSELECT_2"));  // 献立人数の登録
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmS002"); }, 30))
        << recipes.describe().toStdString();
    EXPECT_EQ(recipes.rows("grdNin_0"), 1) << "a fresh data root has no member yet";
    ASSERT_TRUE(recipes.click("cmdEdit_0"));  // 家族登録データ変更
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmFamily"); }, 30))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(recipes.click("cmdAdd"));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmFamilyMember"); }, 10))
        << recipes.describe().toStdString();
    ASSERT_TRUE(recipes.type("txtKazokuNm", QStringLiteral("次郎")));
    ASSERT_TRUE(waitFor(
        [&] {
            return recipes.find("txtKazokuNm").value("text").toString() == QStringLiteral("次郎");
        },
        10));
    ASSERT_TRUE(recipes.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmFamilyMember"); }, 10))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(recipes.click("cmdClose"));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmFamily"); }, 10));
    ASSERT_TRUE(
        waitFor([&] { return recipes.cell("grdNin_0", 1, 0) == QStringLiteral("次郎"); }, 20))
        << recipes.describe().toStdString();
    picture(recipes, "frmS002", "recipebook-family-1-head-count");

    ASSERT_TRUE(recipes.clickText(QStringLiteral("設定終了")));
    ASSERT_TRUE(waitFor(
        [&] {
            if (!recipes.messageBox().isNull()) recipes.answerJapanese("Yes");
            return !recipes.shown("frmS002");
        },
        20))
        << recipes.describe().toStdString();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmSub1"}}));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmSub1"); }, 10));
    const qint64 pid = recipes.pid();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the recipe book did not end with its last window: " << recipes.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    for (const QString& m : messages()) ADD_FAILURE() << "message box: " << m.toStdString();
}

// From the panel's recipe icon on a fresh data root, a new recipe is typed through the recipe
// book's windows: its name and reading, three foods of the 2020 tables chosen in the food
// search with their amounts from the number pad and their unit; saved, its nutrient detail
// shows an energy that is not 0.
TEST_F(InstalledSuite, RecipeBookKeepsARecipeOfThreeFoodsWithItsEnergy)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(recipes.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmC010"); }, 30))
        << recipes.describe().toStdString();
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("imgToolIcon_1").value("enabled").toBool(); }, 10));
    ASSERT_TRUE(recipes.click("imgToolIcon_1"));  // 新規
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("txtRyNm").value("text").toString().isEmpty(); }, 10))
        << recipes.describe().toStdString();
    ASSERT_TRUE(recipes.click("txtRyNm"));
    ASSERT_TRUE(recipes.type("txtRyNm", QStringLiteral("野菜いため")));
    ASSERT_TRUE(recipes.click("txtRyYomi"));
    ASSERT_TRUE(recipes.type("txtRyYomi", QStringLiteral("やさいいため")));
    ASSERT_TRUE(waitFor(
        [&] {
            return recipes.find("txtRyYomi").value("text").toString() ==
                   QStringLiteral("やさいいため");
        },
        10));

    // The cell of a grid that reads text, or -1.
    auto rowOf = [&](const QString& grid, const std::function<bool(const QString&)>& wanted) {
        const int rows = recipes.rows(grid);
        for (int r = 0; r < rows; ++r) {
            if (wanted(recipes.cell(grid, r, 0))) return r;
        }
        return -1;
    };
    auto cellOf = [&](const QString& grid, const QString& text, int& row, int& col) {
        const int rows = recipes.rows(grid), cols = recipes.columns(grid);
        for (row = 0; row < rows; ++row)
            for (col = 0; col < cols; ++col)
                if (recipes.cell(grid, row, col) == text) return true;
        return false;
    };
    struct Food
    {
        const char* kana;  // the button of the syllabary that lists it
        const char* name;  // what its line in the food list holds
        const char* amount;
    };
    const Food foods[] = {{"き", "キャベツ 結球葉 生", "100"},
                          {"に", "にんじん 根 皮つき 生", "30"},
                          {"た", "たまねぎ りん茎 生", "50"}};
    for (int i = 0; i < 3; ++i) {
        const Food& food = foods[i];
        const int line = i + 1;
        SCOPED_TRACE(food.name);
        ASSERT_TRUE(recipes.clickCell("grdRY", line, 3));
        ASSERT_TRUE(waitFor([&] { return recipes.shown("grdButton1"); }, 20))
            << recipes.describe().toStdString();
        int row = 0, col = 0;
        ASSERT_TRUE(cellOf("grdButton1", QString::fromUtf8(food.kana), row, col));
        ASSERT_TRUE(recipes.clickCell("grdButton1", row, col));
        int found = -1;
        ASSERT_TRUE(waitFor(
            [&] {
                found = rowOf("grdList_0", [&](const QString& t) {
                    return t.endsWith(QString::fromUtf8(food.name));
                });
                return found >= 0;
            },
            20))
            << "the food list has no " << food.name;
        if (i == 0) picture(recipes, "frmP001", "recipebook-3-food-search");
        ASSERT_TRUE(recipes.clickCell("grdList_0", found, 0));
        ASSERT_TRUE(
            waitFor([&] { return recipes.shown("grdNum") && recipes.shown("frmP003"); }, 20))
            << recipes.describe().toStdString();
        for (const QChar digit : QString::fromUtf8(food.amount)) {
            ASSERT_TRUE(cellOf("grdNum", QString(digit), row, col));
            ASSERT_TRUE(recipes.clickCell("grdNum", row, col));
        }
        ASSERT_TRUE(waitFor(
            [&] {
                return recipes.find("lblNumber").value("text").toString().trimmed() ==
                       QString::fromUtf8(food.amount);
            },
            10));
        ASSERT_TRUE(cellOf("grdList", QStringLiteral("g"), row, col));
        ASSERT_TRUE(recipes.clickCell("grdList", row, col));
        ASSERT_TRUE(waitFor(
            [&] { return recipes.cell("grdRY", line, 4) == QString::fromUtf8(food.amount); }, 20))
            << recipes.cell("grdRY", line, 3).toStdString() << " "
            << recipes.cell("grdRY", line, 4).toStdString();
        EXPECT_TRUE(recipes.cell("grdRY", line, 3).endsWith(QString::fromUtf8(food.name)));
        EXPECT_EQ(recipes.cell("grdRY", line, 5), QStringLiteral("g"));
    }
    picture(recipes, "frmMain", "recipebook-4-three-foods");
    if (recipes.shown("frmP001")) ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmP001"}}));

    // 追加保存, then the nutrient values of the saved recipe.
    ASSERT_TRUE(recipes.click("imgToolIcon_2"));
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("imgToolIcon_3").value("enabled").toBool(); }, 20))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(recipes.clickText(QStringLiteral("成分値")));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("cmdDetail"); }, 10))
        << recipes.describe().toStdString();
    picture(recipes, "frmMain", "recipebook-5-saved-nutrients");
    ASSERT_TRUE(recipes.click("cmdDetail"));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("grdSeibun_0"); }, 20))
        << recipes.describe().toStdString();
    const int energy = rowOf("grdSeibun_0", [](const QString& t) {
        return t == QStringLiteral("ｴﾈﾙｷﾞｰ") || t == QStringLiteral("エネルギー");
    });
    ASSERT_GT(energy, 0);
    int intake = -1;
    for (int c = 0; c < recipes.columns("grdSeibun_0"); ++c)
        if (recipes.cell("grdSeibun_0", 0, c) == QStringLiteral("摂取値")) intake = c;
    ASSERT_GT(intake, 0);
    const QString kcal = recipes.cell("grdSeibun_0", energy, intake);
    std::printf("recipe of three foods: %s kcal\n", qPrintable(kcal));
    RecordProperty("recipe_energy_kcal", kcal.toStdString());
    EXPECT_GT(kcal.toDouble(), 0.0) << kcal.toStdString();
    picture(recipes, "frmMK01", "recipebook-6-nutrient-detail");
    ASSERT_TRUE(recipes.click("cmdEdit_4"));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmMK01"); }, 10));

    // Closing the recipe book asks nothing (the recipe is saved) and ends it.
    const qint64 pid = recipes.pid();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the recipe book did not end with its last window: " << recipes.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// From the panel's organizer icon on a fresh data root: a card typed in the card window and
// added is in the list; closing the card window ends the organizer, and at its next start the
// list holds the card and its exit ends the organizer.
TEST_F(InstalledSuite, OrganizerAddsACardAndEndsFromItsList)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe organizer(m_root + "probe/organizer.sock");
    const QString title = QStringLiteral("はじめての本");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    // Starts the organizer from the panel and closes its advice when it shows it.
    auto openList = [&](const QString& step) {
        ASSERT_TRUE(clickBottomIcon(panel, 2));
        ASSERT_TRUE(waitFor([&] { return organizer.shown("frmList"); }, 60))
            << organizer.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        if (waitFor([&] { return organizer.shown("frmAdvice"); }, 3)) {
            picture(organizer, "frmAdvice", step + "-advice");
            ASSERT_TRUE(organizer.click("cmdEdit"));
            ASSERT_TRUE(waitFor([&] { return !organizer.shown("frmAdvice"); }, 10));
        }
        picture(organizer, "frmList", step);
    };
    ASSERT_NO_FATAL_FAILURE(openList("organizer-1-list"));

    ASSERT_TRUE(organizer.click("imgToolIcon3"));  // カード表示
    ASSERT_TRUE(waitFor([&] { return organizer.shown("txtData_0"); }, 30))
        << organizer.describe().toStdString();
    ASSERT_TRUE(organizer.click("txtData_0"));
    ASSERT_TRUE(organizer.type("txtData_0", title));
    ASSERT_TRUE(
        waitFor([&] { return organizer.find("txtData_0").value("text").toString() == title; }, 10));
    picture(organizer, "frmMain", "organizer-2-card-typed");
    ASSERT_TRUE(organizer.click("imgToolIcon_1"));  // 追加保存
    ASSERT_TRUE(waitFor([&] { return organizer.cell("grid", 1, 1) == title; }, 20))
        << organizer.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(organizer.find("txtData_0").value("text").toString().isEmpty());
    picture(organizer, "frmList", "organizer-3-card-in-list");

    // Closing the card window closes the organizer's windows and ends it.
    qint64 pid = organizer.pid();
    ASSERT_TRUE(organizer.ok({{"op", "close"}, {"name", "frmMain"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the organizer did not end with its last window: " << organizer.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));

    // Started again: the list holds the card; its exit ends the organizer.
    ASSERT_NO_FATAL_FAILURE(openList("organizer-4-list-again"));
    EXPECT_EQ(organizer.cell("grid", 1, 1), title);
    pid = organizer.pid();
    ASSERT_TRUE(organizer.click("imgToolIcon5"));  // 終了
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "exit from the list did not end the organizer: " << organizer.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InstalledSuite, SocialBookStartedFromThePanelOpensOnBookOneAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(install());
    for (const char* f :
         {"Comdef/Address.mdb", "Orbdef/SetAdd.mdb", "Orbdef/Okurimon.mdb", "Orbdef/Itadakim.mdb"})
        EXPECT_TRUE(QFileInfo::exists(m_data + "/Def/" + f)) << f;
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 0));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
        << social.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(social.shown("frmOtukiai"));
    EXPECT_EQ(social.find("cboAddressNm").value("text").toString(), QStringLiteral("住所録1"))
        << social.describe().toStdString();

    picture(social, "frmList", "socialbook-1-from-panel");
    const qint64 pid = social.pid();
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmOtukiai"}}));
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmList"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the social book did not end with its last window";
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    QFile log(m_data + "/backup/Operate.log");
    ASSERT_TRUE(waitFor(
        [&] {
            if (!log.open(QIODevice::ReadOnly)) return false;
            const bool cleared = QString::fromUtf8(log.readAll()).contains(QStringLiteral("Orb=0"));
            log.close();
            return cleared;
        },
        30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// The social book's list as a new user meets it: three cards typed on the card window, the
// kana tabs and the search narrow the list, and the postcard command hands the listed cards
// over and ends the windows.
TEST_F(InstalledSuite, SocialBookListNarrowsTypedCardsAndHandsThemOver)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString csv = m_data + "/orbwide.csv";
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 0));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
        << social.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    for (const auto& [name, yomi, address] :
         {std::tuple{"相田一郎", "あいだ", "東京都"}, std::tuple{"加藤花子", "かとう", "大阪府"},
          std::tuple{"安藤次郎", "あんどう", "京都府"}}) {
        SCOPED_TRACE(name);
        const QString typed = QString::fromUtf8(name);
        ASSERT_TRUE(social.click("AddTxt_0"));
        ASSERT_TRUE(social.type("AddTxt_0", QString::fromUtf8(name)));
        ASSERT_TRUE(social.click("AddTxt_1"));
        ASSERT_TRUE(social.type("AddTxt_1", QString::fromUtf8(yomi)));
        ASSERT_TRUE(social.click("AddTxt_3"));
        ASSERT_TRUE(social.type("AddTxt_3", QString::fromUtf8(address)));
        ASSERT_TRUE(
            waitFor([&] { return social.find("AddTxt_0").value("text").toString() == typed; }, 10));
        ASSERT_TRUE(social.click("imgToolIcon_1"));  // 追加保存
        ASSERT_TRUE(
            waitFor([&] { return social.find("AddTxt_0").value("text").toString().isEmpty(); }, 20))
            << social.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
    }
    picture(social, "frmOtukiai", "socialbook-list-1-typed");
    ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 30));
    // The kana tabs: 全 lists the three, あ the two whose reading begins with あ.
    ASSERT_TRUE(social.click("picTab0"));
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 4; }, 10)) << social.rows("grid");
    ASSERT_TRUE(social.click("picTab1"));
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 3; }, 10)) << social.rows("grid");
    picture(social, "frmList", "socialbook-list-2-kana-tab");
    // The search for a text in the address narrows the list; the option strip shows all again.
    ASSERT_TRUE(social.click("picTab0"));
    ASSERT_TRUE(social.click("imgToolIcon0"));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmListSearch"); }, 10));
    // The field list reads 名前, 郵便番号, 住所, ...: two steps down.
    ASSERT_TRUE(social.key("cboMojiKey", "Down"));
    ASSERT_TRUE(social.key("cboMojiKey", "Down"));
    EXPECT_TRUE(waitFor(
        [&] {
            return social.find("cboMojiKey").value("text").toString() == QStringLiteral("住所");
        },
        10));
    ASSERT_TRUE(social.type("txtSearchMoji", QStringLiteral("大阪")));
    picture(social, "frmListSearch", "socialbook-list-3-search");
    ASSERT_TRUE(social.click("cmdSearch"));
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 2; }, 10)) << social.rows("grid");
    EXPECT_EQ(social.find("lblSearchKey0").value("text").toString(), QStringLiteral("大阪"));
    picture(social, "frmList", "socialbook-list-4-searched");
    ASSERT_TRUE(social.click("imgOptCap0"));
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 4; }, 10));
    // A new book: the selector's last entry asks for its name and opens it empty; the first
    // book comes back with its three cards.
    const QString firstBook = social.find("cboAddressNm").value("text").toString();
    ASSERT_TRUE(social.key("cboAddressNm", "Down"));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmAddressNm"); }, 10))
        << social.describe().toStdString();
    ASSERT_TRUE(social.type("txtAddressNm", QStringLiteral("親戚")));
    EXPECT_TRUE(waitFor(
        [&] {
            return social.find("txtAddressNm").value("text").toString() == QStringLiteral("親戚");
        },
        10));
    picture(social, "frmAddressNm", "socialbook-list-5-new-book");
    ASSERT_TRUE(social.click("cmdEdit_0"));
    EXPECT_TRUE(waitFor(
        [&] {
            return social.find("cboAddressNm").value("text").toString() == QStringLiteral("親戚");
        },
        20))
        << social.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 1; }, 10)) << social.rows("grid");
    picture(social, "frmList", "socialbook-list-6-new-book-empty");
    ASSERT_TRUE(social.key("cboAddressNm", "Up"));
    EXPECT_TRUE(waitFor(
        [&] { return social.find("cboAddressNm").value("text").toString() == firstBook; }, 10));
    EXPECT_TRUE(waitFor([&] { return social.rows("grid") == 4; }, 10)) << social.rows("grid");
    // The postcard command hands all three over (asked which, when a row is selected) and ends
    // the windows.
    QFile::remove(csv);
    const qint64 pid = social.pid();
    ASSERT_TRUE(social.click("imgToolIcon7"));
    if (waitFor([&] { return social.shown("frmAddQuill"); }, 10)) {
        ASSERT_TRUE(social.click("opt2"));  // 一覧表に表示中の全データ
        ASSERT_TRUE(social.click("btn0"));
    }
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the social book did not end after the hand-over";
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    QStringDecoder fromSjis("Shift_JIS");
    const QStringList lines = QString(fromSjis(out.readAll())).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("#GENCSV100/"));
    EXPECT_EQ(lines[0].split('/').size(), 3);
}

// A contact typed on the social book's card and saved is there again after the program ended
// and started anew: paging on from the list shows it with its reading and e-mail.
TEST_F(InstalledSuite, SocialBookSavesACardAndFindsItAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    const QString name = QStringLiteral("山田太郎");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    auto openBook = [&] {
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
            << social.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(openBook());
    ASSERT_TRUE(social.click("AddTxt_0"));
    ASSERT_TRUE(social.type("AddTxt_0", name));
    ASSERT_TRUE(social.click("AddTxt_1"));
    ASSERT_TRUE(social.type("AddTxt_1", QStringLiteral("やまだたろう")));
    ASSERT_TRUE(social.click("AddTxt_11"));
    ASSERT_TRUE(social.type("AddTxt_11", QStringLiteral("taro@example.jp")));
    ASSERT_TRUE(
        waitFor([&] { return social.find("AddTxt_0").value("text").toString() == name; }, 10));
    picture(social, "frmOtukiai", "socialbook-card-1-typed");
    ASSERT_TRUE(social.click("imgToolIcon_1"));  // 追加保存
    ASSERT_TRUE(
        waitFor([&] { return social.find("AddTxt_0").value("text").toString().isEmpty(); }, 20))
        << social.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();

    qint64 pid = social.pid();
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmOtukiai"}}));
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmList"}}));
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the social book did not end with its last window";
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));

    ASSERT_NO_FATAL_FAILURE(openBook());
    const QJsonObject pageButton = social.find("imgToolIcon_5");
    const int width = pageButton.value("w").toInt(40);
    const int height = pageButton.value("h").toInt(40);
    ASSERT_TRUE(social.clickAt("imgToolIcon_5", width * 3 / 4, height / 2));  // 次データ表示
    ASSERT_TRUE(
        waitFor([&] { return social.find("AddTxt_0").value("text").toString() == name; }, 20))
        << social.describe().toStdString();
    EXPECT_EQ(social.find("AddTxt_1").value("text").toString(), QStringLiteral("やまだたろう"));
    EXPECT_EQ(social.find("AddTxt_11").value("text").toString(), QStringLiteral("taro@example.jp"));
    picture(social, "frmOtukiai", "socialbook-card-2-after-restart");
    pid = social.pid();
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmOtukiai"}}));
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmList"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// From the panel's life-plan icon to the life planner's main window on a fresh data root: the
// template comes into the life folder, the plan settings open at once since there is no plan yet,
// and ending there ends the run with the run marker back at 0.
TEST_F(InstalledSuite, LifePlannerStartedFromThePanelOpensItsSheetsAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/Def/Lifedef/Life.mdb"));
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/Def/Lifedef/Lifebmp/L001.bmp"));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe planner(m_root + "probe/lifeplanner.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 5));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmMain"); }, 60))
        << planner.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(waitFor([&] { return planner.shown("frmPlan"); }, 10));
    EXPECT_EQ(planner.find("frmMain").value("text").toString(),
              QStringLiteral("ライフプラン（ライフプラン）"))
        << planner.describe().toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_data + "/life/Life.mdb"));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmLifeKazoku"); }, 10))
        << planner.describe().toStdString();
    picture(planner, "frmMain", "lifeplanner-1-from-panel");

    // Closing the settings without a plan asks whether to end: Cancel keeps them, OK ends.
    const QString question = QStringLiteral("「ライフプラン」を終了してもよろしいですか？");
    ASSERT_TRUE(planner.ok({{"op", "click"}, {"text", QStringLiteral("閉じる")}}));
    ASSERT_TRUE(waitFor([&] { return planner.answer("Cancel"); }, 10))
        << planner.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return planner.shown("frmLifeKazoku"); }, 10));
    const qint64 pid = planner.pid();
    ASSERT_TRUE(planner.ok({{"op", "click"}, {"text", QStringLiteral("閉じる")}}));
    ASSERT_TRUE(waitFor([&] { return planner.answer("Ok"); }, 10))
        << planner.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the life planner did not end with its last window";
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    QFile log(m_data + "/backup/Operate.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Life=0")));
    EXPECT_TRUE(QFileInfo::exists(m_data + "/life/life.ini"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList({question, question}));
}

// The panel's own parts on a fresh data root, worked as a new user works them: a memo written
// after a double-click, a photo dropped onto the album, the kitchen timer typed and started and
// still counting after the panel made room for the utility and came back, and the panel printed
// (to a PDF, as this machine has no printer).
TEST_F(InstalledSuite, PanelKeepsAMemoAPhotoAndACountingTimerAndPrintsItself)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel") && panel.shown("ctlMemo"); }, 90))
        << "the panel did not come up: " << panel.describe().toStdString();

    // A memo in the first slot.
    ASSERT_TRUE(panel.ok({{"op", "dblclick"}, {"name", "lblMemo_0"}}));
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmMemo"); }, 10))
        << panel.describe().toStdString();
    ASSERT_TRUE(panel.type("txtMemo", QStringLiteral("牛乳を買う")));
    ASSERT_TRUE(waitFor(
        [&] {
            return panel.find("txtMemo").value("text").toString() == QStringLiteral("牛乳を買う");
        },
        10));
    ASSERT_TRUE(panel.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !panel.shown("frmMemo"); }, 10));
    EXPECT_TRUE(waitFor(
        [&] {
            return panel.find("lblMemo_0")
                .value("text")
                .toString()
                .contains(QStringLiteral("牛乳を買う"));
        },
        10))
        << panel.describe().toStdString();

    // A photo dropped from the file manager.
    const QString photo = m_root + "home/summer.jpg";
    QImage summer(320, 240, QImage::Format_RGB32);
    summer.fill(QColor(40, 120, 200));
    ASSERT_TRUE(summer.save(photo));
    ASSERT_TRUE(panel.ok({{"op", "drop"}, {"name", "ctlPictures"}, {"files", QJsonArray{photo}}}));
    const auto copies = [&] {
        return QDir(m_data + "/Panel").entryList({QStringLiteral("Pict*")}, QDir::Files);
    };
    EXPECT_TRUE(waitFor([&] { return copies().size() == 1; }, 10))
        << copies().join(' ').toStdString();

    // One minute on the kitchen timer, started.
    ASSERT_TRUE(panel.click("txtTime_0"));
    ASSERT_TRUE(panel.type("txtTime_0", QStringLiteral("0100")));
    ASSERT_TRUE(
        waitFor([&] { return panel.find("txtTime_0").value("text").toString() == "01"; }, 10))
        << panel.find("txtTime_0").value("text").toString().toStdString();
    ASSERT_TRUE(panel.click("picButton"));
    ASSERT_TRUE(
        waitFor([&] { return panel.find("txtTime_0").value("text").toString() == "00"; }, 10))
        << "the timer did not start";
    picture(panel, "frmPanel", "panel-1-memo-photo-timer");

    // The utility takes the panel into its menu strip; the panel comes back when it ends.
    const int panelHeight = panel.find("frmPanel").value("h").toInt();
    ASSERT_TRUE(clickBottomIcon(panel, 6));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
        << utility.describe().toStdString();
    EXPECT_TRUE(
        waitFor([&] { return panel.find("frmPanel").value("h").toInt() < panelHeight; }, 10))
        << "the panel did not become the menu strip";
    ASSERT_TRUE(utility.click("cmdEdit"));
    ASSERT_TRUE(
        waitFor([&] { return panel.find("frmPanel").value("h").toInt() == panelHeight; }, 30))
        << panel.describe().toStdString();
    const int seconds = panel.find("txtTime_1").value("text").toString().toInt();
    EXPECT_EQ(panel.find("txtTime_0").value("text").toString(), QStringLiteral("00"));
    EXPECT_GT(seconds, 0);
    EXPECT_LT(seconds, 60) << "the timer stopped counting while the panel was a strip";
    EXPECT_TRUE(
        panel.find("lblMemo_0").value("text").toString().contains(QStringLiteral("牛乳を買う")));

    // Printed from the panel's menu, through its preview.
    ASSERT_TRUE(panel.ok({{"op", "trigger"}, {"name", "mnuMain_print"}}));
    ASSERT_TRUE(waitFor([&] { return panel.shown("OKButton"); }, 10))
        << panel.describe().toStdString();
    pictureFront(panel, "panel-2-print-preview");
    ASSERT_TRUE(panel.click("OKButton"));
    ASSERT_TRUE(
        waitFor([&] { return panel.messageBox() == QStringLiteral("印刷しますか？"); }, 10));
    ASSERT_TRUE(panel.answerJapanese("Yes"));
    const auto pdfs = [&] {
        return QDir(m_root + "home/Documents").entryList({QStringLiteral("*.pdf")}, QDir::Files);
    };
    ASSERT_TRUE(waitFor([&] { return pdfs().size() == 1; }, 30)) << pdfs().join(' ').toStdString();
    QFile pdf(m_root + "home/Documents/" + pdfs().first());
    ASSERT_TRUE(waitFor([&] { return pdf.size() > 1000; }, 10));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("印刷しますか？")});
}

// From the panel's utility icon on a fresh data root: the utility's menu opens with its six
// commands, its version window closes by itself, and closing the menu gives the panel back
// with no message shown.
TEST_F(InstalledSuite, UtilityStartedFromThePanelShowsItsMenuAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_TRUE(QFileInfo::exists(m_prefix +
                                  "/share/dbus-1/services/jp.orvanta.Lumora6.suiteutil.service"));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 6));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
        << utility.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(utility.find("frmUtility").value("text").toString(),
              QStringLiteral("ユーティリティ"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(utility.shown(QStringLiteral("cmdSyori_%1").arg(i))) << i;
    EXPECT_TRUE(QFileInfo::exists(m_data + "/kakeibo/Kakeibo.mdb"));
    const QString picture = platform::testing::artifactFolder() + "e2e-suiteutil-from-panel.png";
    QFile::remove(picture);
    ASSERT_TRUE(utility.ok({{"op", "grab"}, {"name", "frmUtility"}, {"file", picture}}));
    EXPECT_GT(QImage(picture).width(), 200);

    ASSERT_TRUE(utility.click("cmdSyori_3"));
    EXPECT_TRUE(waitFor([&] { return utility.shown("frmVersion"); }, 10))
        << utility.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return !utility.shown("frmVersion"); }, 15))
        << "the version window did not close by itself";

    ASSERT_TRUE(utility.click("cmdEdit"));
    ASSERT_TRUE(waitFor([&] { return !utility.shown("frmUtility"); }, 30))
        << utility.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
}

// The address book as the postcard program starts it, with its switch, on the install's own
// bus: its window comes up with an empty book, and closing the window ends the program without
// a message.
TEST_F(InstalledSuite, AddressBookStartsWithItsSwitchAndEndsWithItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/lumora6/postal/postdict.dat"));
    EXPECT_TRUE(QFileInfo::exists(m_prefix +
                                  "/share/dbus-1/services/jp.orvanta.Lumora6.addressbook.service"));
    EXPECT_TRUE(
        QFileInfo::exists(m_prefix + "/share/applications/jp.orvanta.Lumora6.addressbook.desktop"));
    const Probe book(m_root + "probe/addressbook.sock");
    QProcess program;
    startAlone(program, QStringLiteral("addressbook"), {QStringLiteral("/LANE6")});
    ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
        << book.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(book.shown("CAddressbooklistView"));
    picture(book, "QLN6ADDRS", "addressbook-1-started");
    ASSERT_TRUE(book.ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    EXPECT_TRUE(program.waitForFinished(30000)) << "the address book did not end with its window";
    EXPECT_EQ(messages(), QStringList());
}

// From the panel's daily-log icon on a fresh data root: the first family member is added from
// the diary's choice window, and a line written in that member's diary is there when the
// diary is opened again, and after the suite is started anew.
TEST_F(InstalledSuite, DailyLogAddsTheFirstFamilyMemberFromTheDiaryAndKeepsADiaryLine)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 60))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    picture(log, "frmNikka", "dailylog-1-from-panel");

    // The diary: no diary yet, so its choice window opens; a diary is added for a new member.
    ASSERT_TRUE(log.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikkiSelect"); }, 30))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("cmdEdit2"));
    ASSERT_TRUE(waitFor([&] { return !log.messageBox().isEmpty(); }, 10))
        << log.describe().toStdString();
    EXPECT_EQ(log.messageButtons(),
              (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
    pictureFront(log, "dailylog-2-add-member-question");
    ASSERT_TRUE(log.answerJapanese("Yes"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmFamily"); }, 10))
        << log.describe().toStdString();
    ASSERT_TRUE(log.click("cmdAdd"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmFamilyMember"); }, 10))
        << log.describe().toStdString();
    ASSERT_TRUE(log.type("txtKazokuNm", QStringLiteral("太郎")));
    ASSERT_TRUE(waitFor(
        [&] { return log.find("txtKazokuNm").value("text").toString() == QStringLiteral("太郎"); },
        10));
    picture(log, "frmFamilyMember", "dailylog-2-family-member-typed");
    ASSERT_TRUE(log.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmFamilyMember"); }, 10))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("cmdClose"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmFamily"); }, 10));
    ASSERT_TRUE(waitFor(
        [&] {
            return log.find("grdNikki").value("text").toString().contains(QStringLiteral("太郎"));
        },
        10))
        << log.describe().toStdString() << "\n"
        << log.find("grdNikki").value("text").toString().toStdString();
    picture(log, "frmNikkiSelect", "dailylog-3-diary-choice");

    // A line written in the member's diary is there when the diary is opened again.
    const QString line = QStringLiteral("はじめての日記です。");
    ASSERT_TRUE(log.click("cmdEdit0"));
    ASSERT_TRUE(waitFor([&] { return log.shown("txtNikki"); }, 30))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("txtNikki"));
    ASSERT_TRUE(log.type("txtNikki", line));
    ASSERT_TRUE(
        waitFor([&] { return log.find("txtNikki").value("text").toString().contains(line); }, 10))
        << log.find("txtNikki").value("text").toString().toStdString();
    picture(log, "frmNikka", "dailylog-4-diary-line");
    ASSERT_TRUE(log.click("ImgMainTabIcon_0"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("txtNikki"); }, 30))
        << log.describe().toStdString();
    // The diary starts with its choice window (as the member's diary was opened from it).
    ASSERT_TRUE(log.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikkiSelect") || log.shown("txtNikki"); }, 30));
    if (log.shown("frmNikkiSelect")) ASSERT_TRUE(log.click("cmdEdit0"));
    ASSERT_TRUE(
        waitFor([&] { return log.find("txtNikki").value("text").toString().contains(line); }, 30))
        << log.describe().toStdString() << "\n"
        << log.find("txtNikki").value("text").toString().toStdString() << "\n"
        << messages().join('\n').toStdString();
    picture(log, "frmNikka", "dailylog-5-diary-read-back");

    // Closing the daily log ends it; the panel ends the run.
    qint64 pid = log.pid();
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the daily log did not end: " << log.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    run.reset();

    // The next start of the suite: the member's diary still holds the line.
    run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up again";
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 60))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikkiSelect") || log.shown("txtNikki"); }, 30))
        << log.describe().toStdString();
    if (log.shown("frmNikkiSelect")) {
        ASSERT_TRUE(waitFor(
            [&] {
                return log.find("grdNikki")
                    .value("text")
                    .toString()
                    .contains(QStringLiteral("太郎"));
            },
            10))
            << log.describe().toStdString();
        ASSERT_TRUE(log.click("cmdEdit0"));
    }
    ASSERT_TRUE(
        waitFor([&] { return log.find("txtNikki").value("text").toString().contains(line); }, 30))
        << log.describe().toStdString() << "\n"
        << log.find("txtNikki").value("text").toString().toStdString() << "\n"
        << messages().join('\n').toStdString();
    picture(log, "frmNikka", "dailylog-6-diary-after-restart");
    pid = log.pid();
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "the daily log did not end: " << log.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    for (const QString& m : messages()) {
        if (!m.startsWith(QStringLiteral("「家族構成」に日記を記入するメンバーを追加しますか？")))
            ADD_FAILURE() << "message box: " << m.toStdString();
    }
}

// The panel's family calendar on a fresh data root, as a new user finds it: once the daily log
// has made its calendar, a sticker dragged from the palette onto today and a memo typed for
// today show on the panel and in the daily log's calendar. Pictures of both layouts.
TEST_F(InstalledSuite, PanelCalendarTakesAStickerAndAMemoThatTheDailyLogShows)
{
    ASSERT_NO_FATAL_FAILURE(install());
    // A screen large enough for the 1024 layout.
    const QString screens = m_root + "screen-1280.json";
    QFile config(screens);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    config.close();
    m_env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmCalend"); }, 30))
        << "the calendar control was not loaded: " << panel.describe().toStdString();
    EXPECT_TRUE(panel.shown("grdCal1")) << "not the 1024 layout";

    // The daily log makes its calendar at its first start.
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 60))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    qint64 pid = log.pid();
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    ASSERT_TRUE(waitFor([&] { return panel.shown("grdCal1"); }, 30));
    EXPECT_TRUE(QFileInfo::exists(m_data + "/orb/Calender.mdb"));

    const QDate today = QDate::currentDate();
    const int cell = QDate(today.year(), today.month(), 1).dayOfWeek() % 7 + today.day() - 1;
    const int row = cell / 7 * 3;
    const int col = cell % 7 * 5;
    // The big button opens the palette; its first sticker goes onto today.
    ASSERT_TRUE(panel.click("imgBigBtn0"));
    ASSERT_TRUE(waitFor([&] { return panel.find("frmCalend").value("w").toInt() > 518; }, 10))
        << panel.find("frmCalend").value("w").toInt();
    picture(panel, "frmPanel", "calendar-1-palette-open");
    ASSERT_TRUE(panel.ok({{"op", "drag"},
                          {"name", "imgSeal1"},
                          {"to", "grdCal1"},
                          {"row", row + 1},
                          {"col", col + 2}}));
    ASSERT_TRUE(panel.click("cmdSealClose"));
    // A click on today opens the day memo after a moment; the memo is typed and kept.
    ASSERT_TRUE(panel.clickCell("grdCal1", row, col + 2));
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmCalMemo"); }, 10))
        << panel.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString memo = QStringLiteral("歯医者の予約");
    ASSERT_TRUE(panel.type("txtMemo", memo));
    ASSERT_TRUE(
        waitFor([&] { return panel.find("txtMemo").value("text").toString() == memo; }, 10));
    picture(panel, "frmCalMemo", "calendar-2-day-memo");
    ASSERT_TRUE(panel.click("cmdClose"));
    ASSERT_TRUE(waitFor([&] { return !panel.shown("frmCalMemo"); }, 10));
    ASSERT_TRUE(waitFor(
        [&] { return panel.cell("grdCal1", row, col + 1) == QStringLiteral("歯医者の"); }, 10))
        << panel.cell("grdCal1", row, col + 1).toStdString();
    picture(panel, "frmPanel", "calendar-3-panel-1024-with-sticker-and-memo");

    // The daily log shows both.
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 60));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 30)) << log.describe().toStdString();
    picture(log, "frmNikka", "calendar-4-daily-log-shows-both");
    bool memoShown = false;
    for (int r = 0; r < log.rows("grdCal") && !memoShown; ++r)
        for (int c = 0; c < log.columns("grdCal") && !memoShown; ++c)
            memoShown = log.cell("grdCal", r, c).contains(QStringLiteral("歯医者"));
    EXPECT_TRUE(memoShown) << "the daily log's calendar does not show the memo";
    pid = log.pid();
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(m_data + "/orb/", QStringLiteral("Calender.mdb")));
    const QString key = QString::number(today.year() * 10000 + today.month() * 100 + today.day());
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SealNo"), QStringLiteral("FROM カレンダー"),
                                "WHERE CalCd=2 AND CalDate=" + key);
    ASSERT_GT(h, 0) << "no sticker stored for today";
    EXPECT_GT(db.GetData(h, QStringLiteral("SealNo"), 0).toInt(), 0);
    db.RcClose(h);
    db.DbClose();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";

    // The same calendar in the 800 layout of a small screen.
    m_env.insert("QT_QPA_PLATFORM", "offscreen");
    auto small = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("grdCal2"); }, 90))
        << panel.describe().toStdString();
    picture(panel, "frmPanel", "calendar-5-panel-800");
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(small->ended(60));
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
