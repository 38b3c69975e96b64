// The graphs of the installed suite as the family opens them, step by step: the ledger's totals
// graph from the totals page's graph icon after a month's run of the family's year, and the
// health graph from the health page's グラフ表示 on each of its three tabs, with the person's
// guide values set from the page's めやす設定; and the diet navigator's weight class and calorie
// table from the same page. What each window shows at each step (its caption, its options and
// their state, its legends and units, which windows it leaves usable, where it opens and what it
// keeps when it closes) is read through the programs' probes on a desktop with a window manager.
#include <QDirIterator>
#include <QSettings>

#include "tests/e2e/DesktopLookFit.h"
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

class GraphWalk : public DesktopSuite
{
protected:
    QSize screenSize() const override { return QSize(1024, 768); }

    // The suite installed and started once, the ledger's first start gone through, and the
    // family written into the data root: its address book, diaries, health records and year of
    // the ledger, through the programs' own libraries.
    void installForTheFamily(const Probe& panel)
    {
        ASSERT_NO_FATAL_FAILURE(install());
        const Probe ledger(m_root + "probe/homeledger.sock");
        auto first = startFromPanel(panel);
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
        ASSERT_TRUE(endFrom(ledger, "frmMain"));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        ASSERT_TRUE(first->ended(60)) << "the suite did not end from the panel's end icon";
        QString out;
        ASSERT_EQ(
            runTool(QStringLiteral(FAMILY_FILL), {m_data + QStringLiteral("/yamada.adb")}, &out), 0)
            << out.toStdString();
        ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {QStringLiteral("--ledger")}, &out), 0)
            << out.toStdString();
    }

    // Ends a program from its main window as a person does, saying yes to what it asks.
    bool endFrom(const Probe& probe, const QString& window)
    {
        const qint64 pid = probe.pid();
        if (pid <= 0) return true;
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                if (!probe.messageButtons().isEmpty()) {
                    if (!probe.answer("Yes")) probe.answer("Ok");
                } else if (probe.shown(window)) {
                    probe.ok({{"op", "close"}, {"name", window}});
                }
                QThread::msleep(500);
                return processEnded(pid);
            },
            60);
    }

    // The value of key in section of the settings file found first below the data root under
    // that name (empty when there is none).
    QString iniValue(const QString& file, const QString& section, const QString& key) const
    {
        QDirIterator it(m_data, {file}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            QString at;
            for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
                const QString line = raw.trimmed();
                if (line.startsWith(u'[')) {
                    at = line.mid(1, line.size() - 2);
                } else if (at == section && line.startsWith(key + u'=')) {
                    return line.mid(key.size() + 1);
                }
            }
        }
        return {};
    }

    static bool checked(const Probe& probe, const QString& name)
    {
        return probe.find(name).value("checked").toBool();
    }
    static bool enabled(const Probe& probe, const QString& name)
    {
        return probe.find(name).value("enabled").toBool();
    }
    static QString text(const Probe& probe, const QString& name)
    {
        return probe.find(name).value("text").toString();
    }
};

// The totals graph from the totals page: the family's month run by month, then shown as bars
// and as a pie of each kind, the comparison with the month before, the print icon, the closing
// and the place it keeps.
TEST_F(GraphWalk, TheTotalsGraphOfTheFamilysMonth)
{
    const Probe panel(m_root + "probe/infopanel.sock");
    ASSERT_NO_FATAL_FAILURE(installForTheFamily(panel));
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    const Probe ledger(m_root + "probe/homeledger.sock");
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 90))
        << ledger.describe().toStdString();

    // 集計 by month, 比較しない as the page opens, and the graph icon once the run is done.
    // The page opens on its budget tab while no budget is set: 期間集計 is its first tab.
    ASSERT_TRUE(ledger.click("ImgMainTabIcon_3"));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("tabSyukei"); }, 60))
        << ledger.describe().toStdString();
    DesktopLookFit::settle(ledger);
    ASSERT_TRUE(ledger.clickText(QStringLiteral("期間集計")));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("imgToolIcon_5"); }, 30))
        << ledger.describe().toStdString();
    DesktopLookFit::settle(ledger);
    ASSERT_TRUE(ledger.click("optKikan_1"));
    DesktopLookFit::settle(ledger);
    const qint64 pid = ledger.pid();
    ASSERT_TRUE(ledger.click("imgToolIcon_5"));
    // The graph icon shows once the run is done.
    const bool ran = waitFor([&] { return ledger.shown("imgToolIcon_0"); }, 90);
    if (!ran) m_x->picture("graphwalk-totals-run");
    ASSERT_TRUE(ran) << (processEnded(pid) ? "the ledger ended; " : "the ledger runs on; ")
                     << ledger.describe().toStdString() << "\n"
                     << QJsonDocument(ledger.find("imgToolIcon_0")).toJson().toStdString()
                     << QJsonDocument(ledger.find("imgToolIcon_5")).toJson().toStdString();
    ASSERT_TRUE(ledger.click("imgToolIcon_0"));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("frmSyukeiGraphBar"); }, 30))
        << ledger.describe().toStdString();
    DesktopLookFit::settle(ledger);

    EXPECT_EQ(ledger.caption("frmSyukeiGraphBar"), QStringLiteral("集計グラフ　収入費目   "));
    EXPECT_EQ(text(ledger, "fraGraphKind"), QStringLiteral("グラフ種類"));
    EXPECT_EQ(text(ledger, "fraSyukeiKind"), QStringLiteral("集計種類"));
    EXPECT_TRUE(checked(ledger, "optGraphKind_0")) << "棒グラフ is chosen first";
    EXPECT_TRUE(checked(ledger, "optSyukeiKind_0")) << "収入 is chosen first";
    EXPECT_FALSE(ledger.shown("chk_1")) << "比較しない: no comparison box";
    EXPECT_EQ(text(ledger, "lblTani"), QStringLiteral("単位："));
    EXPECT_EQ(text(ledger, "lbl"), QStringLiteral("（円）"));
    EXPECT_TRUE(ledger.shown("imgSubToolIcon_0")) << "the print icon in the bar view";
    EXPECT_GE(ledger.rows("grdHimokuList"), 1);
    EXPECT_TRUE(ledger.cell("grdHimokuList", 0, 2).startsWith(QStringLiteral(" ¥")))
        << ledger.cell("grdHimokuList", 0, 2).toStdString();
    // The pie: no print icon, and each kind of totals under its own caption.
    ASSERT_TRUE(ledger.click("optGraphKind_1"));
    DesktopLookFit::settle(ledger);
    EXPECT_TRUE(checked(ledger, "optGraphKind_1"));
    EXPECT_FALSE(ledger.shown("imgSubToolIcon_0")) << "the print icon in the pie";
    ASSERT_TRUE(ledger.click("optSyukeiKind_1"));
    DesktopLookFit::settle(ledger);
    EXPECT_EQ(ledger.caption("frmSyukeiGraphBar"), QStringLiteral("集計グラフ　支出費目   "));
    ASSERT_TRUE(ledger.click("optSyukeiKind_2"));
    DesktopLookFit::settle(ledger);
    EXPECT_EQ(ledger.caption("frmSyukeiGraphBar"), QStringLiteral("集計グラフ　口座残高   "));
    ASSERT_TRUE(ledger.click("optGraphKind_0"));
    DesktopLookFit::settle(ledger);
    EXPECT_TRUE(ledger.shown("imgSubToolIcon_0")) << "the print icon back in the bar view";

    // Moved by its title bar and closed: its place is kept in the ledger's suitou.ini, and the
    // main window takes input again.
    ASSERT_TRUE(
        ledger.ok({{"op", "move"}, {"name", "frmSyukeiGraphBar"}, {"left", 150}, {"top", 120}}));
    waitFor([&] { return ledger.find("frmSyukeiGraphBar").value("left").toInt() == 150; }, 10);
    const QJsonObject moved = ledger.find("frmSyukeiGraphBar");
    ASSERT_TRUE(ledger.click("btnClose"));
    ASSERT_TRUE(waitFor([&] { return !ledger.shown("frmSyukeiGraphBar"); }, 20));
    EXPECT_TRUE(waitFor([&] { return enabled(ledger, "frmMain"); }, 10))
        << "the main window after the graph closed";
    EXPECT_EQ(iniValue("suitou.ini", QStringLiteral("グラフ"), QStringLiteral("Left")),
              QString::number(moved.value("left").toInt() * 15));
    EXPECT_EQ(iniValue("suitou.ini", QStringLiteral("グラフ"), QStringLiteral("Top")),
              QString::number(moved.value("top").toInt() * 15));

    // 前月との比較: the run again, and the graph with its comparison box.
    ASSERT_TRUE(ledger.click("opt3_0"));
    DesktopLookFit::settle(ledger);
    ASSERT_TRUE(ledger.click("imgToolIcon_5"));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("imgToolIcon_0"); }, 60))
        << ledger.describe().toStdString();
    ASSERT_TRUE(ledger.click("imgToolIcon_0"));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("frmSyukeiGraphBar"); }, 30))
        << ledger.describe().toStdString();
    DesktopLookFit::settle(ledger);
    EXPECT_TRUE(ledger.shown("chk_1"));
    EXPECT_EQ(text(ledger, "chk_1"), QStringLiteral("前月との比較をする"));
    EXPECT_FALSE(checked(ledger, "chk_1"));
    ASSERT_TRUE(ledger.click("chk_1"));
    DesktopLookFit::settle(ledger);
    EXPECT_EQ(ledger.cell("grdHimokuList", 0, 0), QStringLiteral("(1)"))
        << "the comparison bars number the items";
    // 口座残高 is never compared: its choice unticks the box and disables it.
    ASSERT_TRUE(ledger.click("optSyukeiKind_2"));
    DesktopLookFit::settle(ledger);
    EXPECT_FALSE(checked(ledger, "chk_1"));
    EXPECT_FALSE(enabled(ledger, "chk_1"));
    ASSERT_TRUE(ledger.click("btnClose"));
    ASSERT_TRUE(waitFor([&] { return !ledger.shown("frmSyukeiGraphBar"); }, 20));

    EXPECT_TRUE(endFrom(ledger, "frmMain"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
}

// The health graph of the person the health page shows, from グラフ表示 on the day, month and
// year tabs, each opened after a change of tab: its caption, its title, each measure's legends
// and units, and its closing by 閉じる and by the activation going to the main window. A click
// on another program leaves it open, and a click back on the main window then closes it. The
// daily log shows one health graph at a time, the one of the tab it was asked from, also when
// one asked before still stands (one opened while another program held the activation, which
// the window system then never gave it).
TEST_F(GraphWalk, TheHealthGraphOfEachTab)
{
    const Probe panel(m_root + "probe/infopanel.sock");
    ASSERT_NO_FATAL_FAILURE(installForTheFamily(panel));
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    const Probe log(m_root + "probe/dailylog.sock");
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 60)) << log.describe().toStdString();
    ASSERT_TRUE(log.click("ImgMainTabIcon_3"));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdDay"); }, 30)) << log.describe().toStdString();

    // The health graphs the daily log shows, by their captions.
    const auto graphs = [&] {
        QStringList out;
        for (const QJsonValue& w : log.windows())
            if (w.toObject().value("name").toString() == QLatin1String("frmKenkouGraph"))
                out << w.toObject().value("title").toString();
        return out;
    };
    enum Close { ByButton, ByActivation, LeftOpen, BackToTheLog };
    // A click on the panel, another program: the activation goes to it.
    const auto toThePanel = [&] {
        ASSERT_TRUE(panel.ok({{"op", "activate"}, {"name", "picIcons1"}}));
        DesktopLookFit::settle(panel);
    };
    const struct
    {
        const char* tab;  // the tab's caption
        const char* caption;
        const char* second;  // the second option's caption
        const char* slots;   // the slot axis's title
        const char* grid;    // the tab's grid
        Close close;
        bool behind;  // opened while the panel holds the activation
    } tabs[] = {{"日単位", "日単位", "体 温", "（日）", "grdDay", ByButton, false},
                {"月単位", "月単位", "身 長", "（月）", "grdMonth", ByActivation, false},
                {"年単位", "年単位", "身 長", "（年）", "grdYear", ByButton, false},
                {"日単位", "日単位", "体 温", "（日）", "grdDay", ByActivation, false},
                {"年単位", "年単位", "身 長", "（年）", "grdYear", LeftOpen, false},
                {"月単位", "月単位", "身 長", "（月）", "grdMonth", LeftOpen, true},
                {"日単位", "日単位", "体 温", "（日）", "grdDay", BackToTheLog, true},
                {"年単位", "年単位", "身 長", "（年）", "grdYear", ByButton, false}};
    bool first = true;
    for (const auto& t : tabs) {
        SCOPED_TRACE(std::string(t.tab) + (first ? " first" : ""));
        if (!first) {
            // The tab shows its grid once the page has switched; a click not taken yet is
            // clicked again, as a person does.
            EXPECT_TRUE(waitFor(
                [&] {
                    if (log.shown(QString::fromUtf8(t.grid))) return true;
                    log.ok({{"op", "click"}, {"text", QString::fromUtf8(t.tab)}});
                    return waitFor([&] { return log.shown(QString::fromUtf8(t.grid)); }, 3);
                },
                30))
                << log.describe().toStdString();
            DesktopLookFit::settle(log);
        }
        first = false;
        if (t.behind) ASSERT_NO_FATAL_FAILURE(toThePanel());
        ASSERT_TRUE(log.command("mnuData_0"));
        ASSERT_TRUE(waitFor([&] { return log.caption("frmKenkouGraph") == t.caption; }, 30))
            << graphs().join(u',').toStdString() << "\n"
            << log.describe().toStdString();
        DesktopLookFit::settle(log);
        EXPECT_EQ(graphs(), QStringList{QString::fromUtf8(t.caption)});
        EXPECT_EQ(text(log, "optGraph_1"), QString::fromUtf8(t.second));
        EXPECT_TRUE(checked(log, "optGraph_0")) << "体 重 is drawn first";
        const QString title = text(log, "lblGraphTitle");
        if (QString::fromUtf8(t.caption) == QStringLiteral("年単位"))
            EXPECT_FALSE(title.contains(u'【')) << title.toStdString();
        else
            EXPECT_TRUE(title.contains(QStringLiteral(" 【")) && title.endsWith(u'】'))
                << title.toStdString();
        const bool data = !log.shown("lblNonData");
        if (data) EXPECT_EQ(text(log, "lblTitleX"), QString::fromUtf8(t.slots));
        const struct
        {
            int option;
            const char* legend;
            const char* second;
            const char* unit;
        } measures[] = {{2, "最高血圧", "最低血圧", "（ｍｍＨｇ）"},
                        {3, "体脂肪", "", "（％）"},
                        {4, "脈拍", "", "（回／分）"},
                        {0, "体重", "", "（Ｋｇ）"}};
        for (const auto& m : measures) {
            SCOPED_TRACE(m.legend);
            ASSERT_TRUE(log.click(QStringLiteral("optGraph_%1").arg(m.option)));
            DesktopLookFit::settle(log);
            EXPECT_EQ(text(log, "lblSyurui1"), QString::fromUtf8(m.legend));
            EXPECT_EQ(text(log, "lblSyurui2"), QString::fromUtf8(m.second));
            EXPECT_EQ(text(log, "lblTitleY"), QString::fromUtf8(m.unit));
        }
        switch (t.close) {
            case ByButton:
                ASSERT_TRUE(log.click("cmdClose"));
                break;
            case ByActivation:
                // Left as a person leaves it: a click on the daily log's main window takes the
                // activation from the graph, which closes.
                ASSERT_TRUE(log.ok({{"op", "activate"}, {"name", "frmNikka"}}));
                break;
            case LeftOpen:
            case BackToTheLog:
                // The panel clicked: another program's window, which leaves the graph open.
                ASSERT_NO_FATAL_FAILURE(toThePanel());
                EXPECT_EQ(graphs(), QStringList{QString::fromUtf8(t.caption)});
                if (t.close == LeftOpen) continue;
                // Then the daily log's main window: the graph gives way to it.
                ASSERT_TRUE(log.ok({{"op", "activate"}, {"name", "frmNikka"}}));
                break;
        }
        EXPECT_TRUE(waitFor([&] { return graphs().isEmpty(); }, 20))
            << graphs().join(u',').toStdString() << "\n"
            << log.describe().toStdString();
    }
    EXPECT_FALSE(
        iniValue("Orbwide6.ini", QStringLiteral("GraphK"), QStringLiteral("Left")).isEmpty())
        << "the graph's place is kept when it closes";

    EXPECT_TRUE(endFrom(log, "frmNikka"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
}

// The person's guide values (めやす) from the health page's 設定 → めやす設定, as the family
// sets them: the dialog's caption and heading, the limits told when a box is typed past them,
// OK, the values read back when it opens again, ｷｬﾝｾﾙ storing nothing, and the guide labels of
// the health graph, which shows them from then on.
TEST_F(GraphWalk, TheGuideValuesOfThePerson)
{
    const Probe panel(m_root + "probe/infopanel.sock");
    ASSERT_NO_FATAL_FAILURE(installForTheFamily(panel));
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    const Probe log(m_root + "probe/dailylog.sock");
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 60)) << log.describe().toStdString();
    ASSERT_TRUE(log.click("ImgMainTabIcon_3"));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdDay"); }, 30)) << log.describe().toStdString();
    DesktopLookFit::settle(log);
    const QString person = text(log, "cboKenkou");
    ASSERT_FALSE(person.isEmpty()) << log.describe().toStdString();

    const auto openDialog = [&] {
        ASSERT_TRUE(log.command("mnuTool_0"));
        ASSERT_TRUE(waitFor([&] { return log.shown("frmMeyas"); }, 30))
            << log.describe().toStdString();
        DesktopLookFit::settle(log);
    };
    // A box's whole text replaced by what the family types: emptied from its end with
    // Backspace, then typed into once it shows empty. (A selection by Ctrl+A was sometimes gone
    // again by the time the digits came, on a busy machine.)
    const auto retype = [&](const char* box, const char* typed) {
        const QString name = QString::fromLatin1(box);
        ASSERT_TRUE(log.key(name, QStringLiteral("End")));
        for (qsizetype i = text(log, name).size(); i > 0; --i)
            ASSERT_TRUE(log.key(name, QStringLiteral("Backspace")));
        ASSERT_TRUE(waitFor([&] { return text(log, name).isEmpty(); }, 20))
            << "the box still holds \"" << text(log, name).toStdString() << "\"";
        ASSERT_TRUE(log.type(name, QString::fromUtf8(typed)));
    };
    ASSERT_NO_FATAL_FAILURE(openDialog());
    EXPECT_EQ(log.caption("frmMeyas"), person + QStringLiteral("さんの健康のめやす"));
    EXPECT_EQ(text(log, "Label1"), QStringLiteral("健康のめやすを設定しましょう"));
    EXPECT_FALSE(log.shown("Chk")) << "the graph switch is out of sight";

    // Past the limits: the message, then the limit in the box.
    const struct
    {
        const char* box;
        const char* typed;
        const char* message;
        const char* left;
    } limits[] = {{"text_1", "42", "最大値は 41 です", "41"},
                  {"text_2", "501", "最大値は 500 です", "500"},
                  {"text_3", "600", "最大値は 500 です", "500"},
                  {"text_4", "501", "最大値は 500 です", "500"}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.box);
        ASSERT_NO_FATAL_FAILURE(retype(l.box, l.typed));
        // The box's text tells whether the keys went in (a box full of an old figure takes no
        // more digits) when no message comes.
        ASSERT_TRUE(waitFor([&] { return !log.messageBox().isEmpty(); }, 20))
            << "the box holds \"" << text(log, QString::fromLatin1(l.box)).toStdString() << "\"\n"
            << log.describe().toStdString();
        EXPECT_EQ(log.messageBox(), QString::fromUtf8(l.message));
        ASSERT_TRUE(log.answerJapanese("Ok"));
        // The next box is typed only once this message has gone, so that its own is not
        // taken for this one.
        ASSERT_TRUE(waitFor([&] { return log.messageBox().isEmpty(); }, 20))
            << log.describe().toStdString();
        EXPECT_TRUE(waitFor(
            [&] { return text(log, QString::fromLatin1(l.box)) == QString::fromUtf8(l.left); }, 20))
            << text(log, QString::fromLatin1(l.box)).toStdString();
    }

    // The family's values, stored by OK and read back when the dialog opens again.
    const struct
    {
        const char* box;
        const char* value;
    } values[] = {{"text_2", "58.5"}, {"text_1", "36.5"}, {"text_5", "130"},
                  {"text_6", "85"},   {"text_3", "25"},   {"text_4", "70"}};
    for (const auto& v : values) ASSERT_NO_FATAL_FAILURE(retype(v.box, v.value));
    for (const auto& v : values)
        EXPECT_TRUE(waitFor(
            [&] { return text(log, QString::fromLatin1(v.box)) == QString::fromUtf8(v.value); },
            20))
            << v.box << ": " << text(log, QString::fromLatin1(v.box)).toStdString();
    ASSERT_TRUE(log.click("Cmd_0"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmMeyas"); }, 20))
        << log.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(openDialog());
    for (const auto& v : values)
        EXPECT_EQ(text(log, QString::fromLatin1(v.box)), QString::fromUtf8(v.value)) << v.box;
    // Changed, then ｷｬﾝｾﾙ: nothing is stored.
    ASSERT_NO_FATAL_FAILURE(retype("text_4", "99"));
    ASSERT_TRUE(waitFor([&] { return text(log, "text_4") == QLatin1String("99"); }, 20));
    ASSERT_TRUE(log.click("Cmd_1"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmMeyas"); }, 20));
    ASSERT_NO_FATAL_FAILURE(openDialog());
    EXPECT_EQ(text(log, "text_4"), QStringLiteral("70"));
    ASSERT_TRUE(log.click("Cmd_1"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmMeyas"); }, 20));

    // The day graph shows each measure's guide value beside it.
    ASSERT_TRUE(log.command("mnuData_0"));
    ASSERT_TRUE(
        waitFor([&] { return log.caption("frmKenkouGraph") == QStringLiteral("日単位"); }, 30))
        << log.describe().toStdString();
    DesktopLookFit::settle(log);
    const struct
    {
        int option;
        const char* first;
        const char* second;  // empty: the second label is hidden
    } guides[] = {{1, "目標 36.5度", ""},
                  {2, "目標 130ｍｍＨｇ", "目標 85ｍｍＨｇ"},
                  {3, "目標 25％", ""},
                  {4, "目標 70回／分", ""},
                  {0, "目標 58.5Ｋｇ", ""}};
    for (const auto& g : guides) {
        SCOPED_TRACE(g.first);
        ASSERT_TRUE(log.click(QStringLiteral("optGraph_%1").arg(g.option)));
        EXPECT_TRUE(
            waitFor([&] { return checked(log, QStringLiteral("optGraph_%1").arg(g.option)); }, 20));
        DesktopLookFit::settle(log);
        EXPECT_TRUE(log.shown("lblMeyasu_0"));
        EXPECT_EQ(text(log, "lblMeyasu_0"), QString::fromUtf8(g.first));
        EXPECT_EQ(log.shown("lblMeyasu_1"), *g.second != 0);
        if (*g.second) EXPECT_EQ(text(log, "lblMeyasu_1"), QString::fromUtf8(g.second));
    }
    ASSERT_TRUE(log.click("cmdClose"));
    EXPECT_TRUE(waitFor([&] { return !log.shown("frmKenkouGraph"); }, 20));

    EXPECT_TRUE(endFrom(log, "frmNikka"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
}

// The diet navigator's weight class from the health page's 設定 → ダイエットナビ設定 and its
// calorie table from the page's カロリー消費一覧, as the family opens them: the class offered,
// chosen and stored by OK, kept by ｷｬﾝｾﾙ, and the table's title for the person and that class,
// its three grids of exercises and its 閉じる.
TEST_F(GraphWalk, TheDietNavigatorsWeightAndCalorieTable)
{
    const Probe panel(m_root + "probe/infopanel.sock");
    ASSERT_NO_FATAL_FAILURE(installForTheFamily(panel));
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    const Probe log(m_root + "probe/dailylog.sock");
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 60)) << log.describe().toStdString();
    ASSERT_TRUE(log.click("ImgMainTabIcon_3"));
    ASSERT_TRUE(waitFor([&] { return log.shown("grdDay"); }, 30)) << log.describe().toStdString();
    DesktopLookFit::settle(log);

    const auto openSetting = [&] {
        ASSERT_TRUE(log.command("mnuTool_1"));
        ASSERT_TRUE(waitFor([&] { return log.shown("frmSetDiet"); }, 30))
            << log.describe().toStdString();
        DesktopLookFit::settle(log);
    };
    ASSERT_NO_FATAL_FAILURE(openSetting());
    EXPECT_EQ(log.caption("frmSetDiet"), QStringLiteral("ダイエットナビ設定"));
    EXPECT_EQ(text(log, "Label1"),
              QStringLiteral("ここで設定した体重でダイエットナビのアドバイスを表示します。"));
    EXPECT_EQ(text(log, "cboWeight"), QStringLiteral("55")) << "a person without a class";
    // While it is open the daily log refuses to close.
    ASSERT_TRUE(log.ok({{"op", "close"}, {"name", "frmNikka"}}));
    DesktopLookFit::settle(log);
    EXPECT_TRUE(log.shown("frmNikka"));
    EXPECT_TRUE(log.shown("frmSetDiet"));
    // Three entries down the list: 70.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(log.key("cboWeight", QStringLiteral("Down")));
    ASSERT_TRUE(waitFor([&] { return text(log, "cboWeight") == QLatin1String("70"); }, 20))
        << text(log, "cboWeight").toStdString();
    ASSERT_TRUE(log.click("Cmd_0"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmSetDiet"); }, 20));
    ASSERT_NO_FATAL_FAILURE(openSetting());
    EXPECT_EQ(text(log, "cboWeight"), QStringLiteral("70")) << "the class stored by OK";
    ASSERT_TRUE(log.key("cboWeight", QStringLiteral("Down")));
    ASSERT_TRUE(waitFor([&] { return text(log, "cboWeight") == QLatin1String("75"); }, 20));
    ASSERT_TRUE(log.click("Cmd_1"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmSetDiet"); }, 20));
    ASSERT_NO_FATAL_FAILURE(openSetting());
    EXPECT_EQ(text(log, "cboWeight"), QStringLiteral("70")) << "ｷｬﾝｾﾙ stores nothing";
    ASSERT_TRUE(log.click("Cmd_1"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmSetDiet"); }, 20));

    // The calorie table of the person's sex and the class chosen.
    ASSERT_TRUE(log.click("cmdKcalList"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmDnaviSub"); }, 30))
        << log.describe().toStdString();
    DesktopLookFit::settle(log);
    EXPECT_EQ(log.caption("frmDnaviSub"), QStringLiteral("カロリー消費一覧表"));
    const QString title = text(log, "lblTitle");
    const QString ending = QStringLiteral("がこの運動を10分間行った時の消費カロリーです。");
    EXPECT_TRUE(title == QStringLiteral("体重70kgの女性") + ending ||
                title == QStringLiteral("体重70kgの男性") + ending)
        << title.toStdString();
    EXPECT_EQ(text(log, "Label1"),
              QStringLiteral("個人差があり絶対的なものとは言えません。参考程度にしてください。"));
    for (int g = 0; g < 3; ++g) {
        const QString grid = QStringLiteral("grdList_%1").arg(g);
        SCOPED_TRACE(grid.toStdString());
        EXPECT_EQ(log.rows(grid), 17);
        EXPECT_EQ(log.cell(grid, 0, 0), QStringLiteral("運動"));
        EXPECT_EQ(log.cell(grid, 0, 1), QStringLiteral("消費Kcal"));
    }
    // The first exercise with the kcal of ten minutes of it.
    EXPECT_FALSE(log.cell("grdList_0", 1, 0).isEmpty());
    bool number = false;
    EXPECT_GT(log.cell("grdList_0", 1, 1).toDouble(&number), 0);
    EXPECT_TRUE(number) << log.cell("grdList_0", 1, 1).toStdString();
    ASSERT_TRUE(log.click("cmdEdit"));
    EXPECT_TRUE(waitFor([&] { return !log.shown("frmDnaviSub"); }, 20));

    EXPECT_TRUE(endFrom(log, "frmNikka"));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
}

}  // namespace
