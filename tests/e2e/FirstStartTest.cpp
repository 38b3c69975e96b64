// The suite as a new user gets it. The installed tree is the one the run command made when
// SUITE_E2E_PREFIX names it (CI does so); otherwise the build tree is installed into a temporary
// prefix. A fresh data root and registry store are prepared by the run command's own script,
// and the installed programs are started by the run command's start script, offscreen, on a
// private session bus.
// The test then works their windows as a person does, through the window probe the programs
// carry (inert unless LUMORA6_UI_PROBE is set), and reads every message box they showed from
// the log their one message-box function keeps when LUMORA6_MSGBOX_LOG is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>

#include "common/db/clsDBIO.h"
#include "platform/testing/TestSupport.h"

namespace {

const QString kSource = QStringLiteral(SUITE_SOURCE_DIR);
const QString kBinary = QStringLiteral(SUITE_BINARY_DIR);

// What the programs are expected to ask on the way; anything else they show is a failure.
const QString kFelicaQuestionStart = QStringLiteral("フェリカ対応機能が追加されました。");
const QString kSaveQuestion = QStringLiteral("出納帳が変更されています。変更内容を保存しますか？");

// The pictures of every step and the logs of the runs, kept after the test as CI artifacts.
QString e2eArtifacts()
{
    const QString folder = platform::testing::artifactFolder() + QStringLiteral("e2e/");
    QDir().mkpath(folder);
    return folder;
}

// Saves a picture of the named window of one program's probe into the artifacts.
template <class P>
void picture(const P& probe, const QString& window, const QString& step)
{
    const QString file = e2eArtifacts() + step + QStringLiteral(".png");
    QFile::remove(file);
    EXPECT_TRUE(probe.ok({{"op", "grab"}, {"name", window}, {"file", file}})) << step.toStdString();
    EXPECT_GT(QImage(file).width(), 100) << step.toStdString();
}

// A button's text without its mnemonic: "はい(&Y)" reads "はい".
QString plainButton(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return text;
}

bool waitFor(const std::function<bool()>& done, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000) return false;
        QThread::msleep(150);
    }
    return true;
}

// One program's window probe: one request, one answer, over its local socket.
class Probe
{
public:
    explicit Probe(QString socket) : m_socket(std::move(socket)) {}

    QJsonObject call(const QJsonObject& request) const
    {
        QLocalSocket s;
        s.connectToServer(m_socket);
        if (!s.waitForConnected(2000)) return {};
        s.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        s.flush();
        QElapsedTimer clock;
        clock.start();
        while (!s.canReadLine()) {
            if (clock.elapsed() > 15000) return {};
            if (!s.waitForReadyRead(500) && s.state() != QLocalSocket::ConnectedState) return {};
        }
        return QJsonDocument::fromJson(s.readLine()).object();
    }
    bool ok(const QJsonObject& request) const { return call(request).value("ok").toBool(); }
    bool answers() const { return ok({{"op", "windows"}}); }
    QJsonArray windows() const { return call({{"op", "windows"}}).value("windows").toArray(); }
    bool shown(const QString& name) const { return ok({{"op", "find"}, {"name", name}}); }
    QJsonObject find(const QString& name) const { return call({{"op", "find"}, {"name", name}}); }
    bool click(const QString& name) const { return ok({{"op", "click"}, {"name", name}}); }
    bool clickAt(const QString& name, int x, int y) const
    {
        return ok({{"op", "click"}, {"name", name}, {"x", x}, {"y", y}});
    }
    bool type(const QString& name, const QString& text) const
    {
        return ok({{"op", "type"}, {"name", name}, {"text", text}});
    }
    bool key(const QString& name, const QString& key) const
    {
        return ok({{"op", "key"}, {"name", name}, {"key", key}});
    }
    QString cell(const QString& name, int row, int col) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", row}, {"col", col}})
            .value("text")
            .toString();
    }
    int columns(const QString& name) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", 0}, {"col", 0}}).value("cols").toInt();
    }
    int rows(const QString& name) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", 0}, {"col", 0}}).value("rows").toInt();
    }
    bool clickCell(const QString& name, int row, int col) const
    {
        return ok({{"op", "clickCell"}, {"name", name}, {"row", row}, {"col", col}});
    }
    // The buttons of the message box in front, as the user reads them.
    QStringList messageButtons() const
    {
        for (const QJsonValue& w : windows()) {
            const QJsonObject o = w.toObject();
            if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
            QStringList out;
            for (const QJsonValue& b : o.value("buttons").toArray())
                out << plainButton(b.toString());
            return out;
        }
        return {};
    }
    // The text of the message box in front, or a null text when none is up.
    QString messageBox() const
    {
        for (const QJsonValue& w : windows()) {
            const QJsonObject o = w.toObject();
            if (o.value("class").toString() == QLatin1String("QMessageBox"))
                return o.value("text").toString();
        }
        return {};
    }
    bool answer(const QString& button) const { return ok({{"op", "answer"}, {"button", button}}); }
    QString describe() const
    {
        return QString::fromUtf8(QJsonDocument(windows()).toJson(QJsonDocument::Compact));
    }

private:
    QString m_socket;
};

// One run of the installed suite, started as the run command starts it. The script runs in a
// process group of its own, so whatever it leaves behind ends with the run.
class SuiteRun
{
public:
    SuiteRun(const QString& prefix, const QProcessEnvironment& env, const QString& log)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(log, QIODevice::Append);
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(QStringLiteral("bash"), {kSource + "/scripts/start-suite.sh", prefix});
        m_process.waitForStarted();
        m_group = pid_t(m_process.processId());
    }
    ~SuiteRun()
    {
        if (m_group > 0) ::kill(-m_group, SIGTERM);
        m_process.waitForFinished(5000);
        if (m_group > 0) ::kill(-m_group, SIGKILL);
        m_process.waitForFinished(2000);
    }
    bool ended(int seconds)
    {
        return m_process.state() == QProcess::NotRunning ||
               m_process.waitForFinished(seconds * 1000);
    }

private:
    QProcess m_process;
    pid_t m_group = 0;
};

class InstalledSuite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + u'/';
        m_prefix = m_root + "prefix";
        m_data = m_root + "data";
        for (const char* sub : {"home", "probe", "config"})
            ASSERT_TRUE(QDir().mkpath(m_root + sub));
        m_env = QProcessEnvironment::systemEnvironment();
        // A new user's session without a desktop: no session bus, no display.
        for (const char* name :
             {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
              "SESSION_MANAGER", "LUMORA6_UI_PROBE", "LUMORA6_MSGBOX_LOG"})
            m_env.remove(QString::fromLatin1(name));
        const QString home = m_root + "home";
        m_env.insert("HOME", home);
        m_env.insert("XDG_CONFIG_HOME", home + "/.config");
        m_env.insert("XDG_DATA_HOME", home + "/.local/share");
        m_env.insert("XDG_CACHE_HOME", home + "/.cache");
        m_env.insert("LUMORA6_CONFIG_DIR", m_root + "config");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("LANG", "C.UTF-8");
        m_env.insert("LUMORA6_UI_PROBE", m_root + "probe");
        m_env.insert("LUMORA6_MSGBOX_LOG", m_root + "messages.log");
    }
    void TearDown() override
    {
        // The logs stay with the test's pictures, to read after a failed run.
        const QString artifacts = e2eArtifacts() +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                  QStringLiteral("-");
        for (const QString& name : {QStringLiteral("suite.log"), QStringLiteral("messages.log")}) {
            QFile::remove(artifacts + "e2e-" + name);
            QFile::copy(m_root + name, artifacts + "e2e-" + name);
        }
        const QString panelLog = QDir(m_data).filePath("Panel/Panel.log");
        QFile::remove(artifacts + "e2e-Panel.log");
        QFile::copy(panelLog, artifacts + "e2e-Panel.log");
    }

    int runTool(const QString& program, const QStringList& args, QString* output = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(300000)) return -1;
        if (output) *output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    void install()
    {
        QString out;
        const QString given = qEnvironmentVariable("SUITE_E2E_PREFIX");
        if (!given.isEmpty()) {
            ASSERT_TRUE(QFileInfo(given + "/bin").isDir())
                << "SUITE_E2E_PREFIX names no installed tree: " << given.toStdString();
            m_prefix = QDir(given).absolutePath();
        } else {
            ASSERT_EQ(runTool(QStringLiteral(SUITE_CMAKE_COMMAND),
                              {"--install", kBinary, "--prefix", m_prefix}, &out),
                      0)
                << out.toStdString();
        }
        RecordProperty("installed_tree", m_prefix.toStdString());
        std::printf("installed tree: %s\npictures and logs: %s\n", qPrintable(m_prefix),
                    qPrintable(e2eArtifacts()));
        ASSERT_EQ(runTool("bash", {kSource + "/scripts/prepare-data.sh", m_prefix, m_data}, &out),
                  0)
            << out.toStdString();
    }

    std::unique_ptr<SuiteRun> start()
    {
        return std::make_unique<SuiteRun>(m_prefix, m_env, m_root + "suite.log");
    }

    QStringList messages() const
    {
        QFile f(m_root + "messages.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line :
             QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            out << line.section(u'\t', 2);
        }
        return out;
    }

    // A click on the panel's bottom icon whose caption is the label of that number.
    static bool clickBottomIcon(const Probe& panel, int icon)
    {
        const QJsonObject bar = panel.find("picIcons1");
        const QJsonObject caption = panel.find(QStringLiteral("lblBottom_labels%1").arg(icon));
        if (!bar.value("ok").toBool() || !caption.value("ok").toBool()) return false;
        const int x =
            caption.value("x").toInt() + caption.value("w").toInt() / 2 - bar.value("x").toInt();
        return panel.clickAt("picIcons1", x, bar.value("h").toInt() / 2);
    }

    // Answers the save question with Yes whenever the ledger asks it, until done() holds.
    static bool untilAnsweringSave(const Probe& ledger, const std::function<bool()>& done,
                                   int seconds)
    {
        return waitFor(
            [&] {
                if (ledger.messageBox() == kSaveQuestion) ledger.answer("Yes");
                return done();
            },
            seconds);
    }

    // The column of the cash book whose heading is caption.
    static int column(const Probe& ledger, const QString& caption)
    {
        const int cols = ledger.columns("grdSuitou");
        for (int c = 0; c < cols; ++c) {
            if (ledger.cell("grdSuitou", 0, c) == caption) return c;
        }
        return -1;
    }

    static QString rowText(const Probe& ledger, int row)
    {
        QStringList cells;
        for (int c = 0; c < ledger.columns("grdSuitou"); ++c)
            cells << ledger.cell("grdSuitou", row, c);
        return cells.join(u'|');
    }

    static void typeCell(const Probe& ledger, int row, int col, const QString& text)
    {
        ASSERT_TRUE(ledger.clickCell("grdSuitou", row, col));
        ASSERT_TRUE(ledger.type("grdSuitou", text));
        ASSERT_TRUE(ledger.key("grdSuitou", "Return"));
    }

    QTemporaryDir m_tmp{QDir::tempPath() + "/lumora6-e2e-XXXXXX"};
    QString m_root, m_prefix, m_data;
    QProcessEnvironment m_env;
};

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
        ASSERT_TRUE(ledger.answer("No"));

        // The wizard makes the first ledger with its proposals.
        ASSERT_TRUE(waitFor([&] { return ledger.shown("frmKakeiboNavi1"); }, 30))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(ledger.type("txtKakeiNm", QStringLiteral("わが家")));
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("frmKakeiboNavi%1").arg(page);
            ASSERT_TRUE(waitFor([&] { return ledger.shown(name); }, 30))
                << ledger.describe().toStdString();
            const QString next = name + "/cmdNavi_1";
            ASSERT_TRUE(
                waitFor([&] { return ledger.find("cmdNavi_1").value("enabled").toBool(); }, 10));
            ASSERT_TRUE(ledger.click("cmdNavi_1")) << next.toStdString();
            ASSERT_TRUE(waitFor([&] { return !ledger.shown(name); }, 30))
                << ledger.describe().toStdString();
        }

        // The cash book, reached from the panel.
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        picture(ledger, "frmMain", "ledger-2-cashbook-from-panel");

        // A new ledger starts with the number pad on; amounts are typed straight into the grid
        // here, so the pad is switched off with its tool button first.
        if (ledger.shown("imgEditT_0")) {
            ASSERT_TRUE(ledger.click("imgEditT_0"));
            ASSERT_TRUE(waitFor([&] { return ledger.shown("imgEditF_0"); }, 10));
        }
        // It also starts with card input; this row is typed straight into the grid.
        if (ledger.shown("optInputMode_0")) ASSERT_TRUE(ledger.click("optInputMode_0"));
        const int month = column(ledger, QStringLiteral("月"));
        const int day = column(ledger, QStringLiteral("日付"));
        const int item = column(ledger, QStringLiteral("費目"));
        const int out = column(ledger, QStringLiteral("支出"));
        ASSERT_TRUE(month > 0 && day > 0 && item > 0 && out > 0) << month << day << item << out;
        // Two rows: one typed, one more under it.
        for (int row : {1, 2}) {
            SCOPED_TRACE(row);
            const QString typed = row == 1 ? QStringLiteral("1234") : QStringLiteral("567");
            ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, month, QString::number(today.month())));
            ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, day, QString::number(today.day())));
            ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, out, typed));
            ASSERT_TRUE(ledger.clickCell("grdSuitou", row, item));
            ASSERT_TRUE(waitFor([&] { return ledger.shown("cboInput"); }, 10));
            ASSERT_TRUE(ledger.type("cboInput", QStringLiteral("つうしんひ")));
            ASSERT_TRUE(ledger.key("cboInput", "Down"));
            ASSERT_TRUE(ledger.key("cboInput", "Return"));
            ASSERT_TRUE(waitFor([&] { return !ledger.cell("grdSuitou", row, item).isEmpty(); }, 10))
                << rowText(ledger, row).toStdString();
            const QString shown = row == 1 ? amount : QStringLiteral("567");
            ASSERT_TRUE(waitFor([&] { return ledger.cell("grdSuitou", row, out) == shown; }, 10))
                << rowText(ledger, row).toStdString() << "\n"
                << ledger.describe().toStdString();
            picture(ledger, "frmMain", QStringLiteral("ledger-3-row-%1").arg(row));
        }

        // Closing the ledger saves the row; the panel is then ended with its end icon.
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60))
            << ledger.describe().toStdString();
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
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", "frmMain"}}));
        ASSERT_TRUE(untilAnsweringSave(
            ledger, [&] { return !ledger.shown("frmMain"); }, 60));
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

    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmMain"); }, 30))
        << recipes.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    QFile log(m_data + "/backup/Operate.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Ryori=0")));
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
    EXPECT_EQ(social.find("cboAddress").value("text").toString(), QStringLiteral("住所録1"))
        << social.describe().toStdString();

    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmOtukiai"}}));
    ASSERT_TRUE(social.ok({{"op", "close"}, {"name", "frmList"}}));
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

// From the panel's life-plan icon to the life planner's main window on a fresh data root: the
// template comes into the life folder, the sheet tabs switch, and closing it ends the run with
// the run marker back at 0 and no message shown.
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
    const QString picture = platform::testing::artifactFolder() + "e2e-lifeplanner-from-panel.png";
    QFile::remove(picture);
    ASSERT_TRUE(planner.ok({{"op", "grab"}, {"name", "frmMain"}, {"file", picture}}));
    EXPECT_GT(QImage(picture).width(), 200);

    ASSERT_TRUE(planner.click("imgMainTab1_1"));
    EXPECT_TRUE(waitFor([&] { return planner.shown("frmMoney"); }, 10))
        << planner.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return !planner.shown("frmPlan"); }, 10));

    ASSERT_TRUE(planner.ok({{"op", "close"}, {"name", "frmMain"}}));
    ASSERT_TRUE(waitFor([&] { return !planner.shown("frmMain"); }, 30))
        << planner.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    QFile log(m_data + "/backup/Operate.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Life=0")));
    EXPECT_TRUE(QFileInfo::exists(m_data + "/life/life.ini"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    EXPECT_EQ(messages(), QStringList());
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

// From the panel's daily-log icon on a fresh data root: the first family member is added from
// the diary's choice window, and a line written in that member's diary is there when the
// diary is opened again.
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
    ASSERT_TRUE(log.answer("Yes"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmFamilyAdd"); }, 10))
        << log.describe().toStdString();
    ASSERT_TRUE(log.type("txtKazokuNm", QStringLiteral("太郎")));
    ASSERT_TRUE(waitFor(
        [&] { return log.find("txtKazokuNm").value("text").toString() == QStringLiteral("太郎"); },
        10));
    picture(log, "frmFamilyAdd", "dailylog-2-family-member");
    ASSERT_TRUE(log.click("cmdAdd"));
    ASSERT_TRUE(
        waitFor([&] { return log.find("txtKazokuNm").value("text").toString().isEmpty(); }, 10))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(log.click("cmdClose"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmFamilyAdd"); }, 10));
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
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    ASSERT_TRUE(waitFor([&] { return !log.answers(); }, 60))
        << "the daily log did not end: " << log.describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    for (const QString& m : messages()) {
        if (!m.startsWith(QStringLiteral("「家族構成」に日記を記入するメンバーを追加しますか？")))
            ADD_FAILURE() << "message box: " << m.toStdString();
    }
}

}  // namespace
