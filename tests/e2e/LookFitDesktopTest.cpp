// The look-and-fit check over the installed suite as the family meets it: a desktop of 800×600
// with a window manager, the data root filled by family_fill, every program started from the
// panel or from its desktop entry, and its windows reached the way a person reaches them (the
// panel's icons, a main window's page icons, menus, the wizards' buttons). At each step every
// window the program shows is measured by its own probe with the check's tables and pictured
// into the artifacts (lookfit-*.png), and what the X server shows of the program is held
// against what the program counts as shown. Per program the windows reached and the faults are
// printed; a fault the tables do not name fails the test.
#include "tests/e2e/DesktopLookFit.h"
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

// The name the family gives its first ledger in the ledger's first-start wizard.
const QString kLedgerName = QStringLiteral("わが家");

// The options that switch the graphs between their modes, each looked at as a person clicks
// it: the health graph's five measures (体重, 体温, 血圧, 体脂肪率, 脈拍), and the totals graph as
// bars and as a pie of each kind of totals.
const QStringList kHealthGraphModes{"optGraph_0", "optGraph_1", "optGraph_2", "optGraph_3",
                                    "optGraph_4"};
const QStringList kTotalsGraphModes{"optGraphKind_0", "optGraphKind_1", "optSyukeiKind_0",
                                    "optSyukeiKind_1", "optSyukeiKind_2"};

class LookFitDesktop : public DesktopSuite
{
protected:
    QSize screenSize() const override { return QSize(800, 600); }

    void SetUp() override
    {
        DesktopSuite::SetUp();
        if (HasFatalFailure()) return;
        const QSize size = screenSize();
        m_check = std::make_unique<DesktopLookFit>(*m_x, size);
    }

    // The suite installed and started once (its first start lays the data root out), then
    // ended, and the family written into the data root through the programs' own libraries.
    void installForTheFamily()
    {
        ASSERT_NO_FATAL_FAILURE(install());
        const Probe panel(m_root + "probe/infopanel.sock");
        {
            auto first = startFromPanel(panel);
            ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
            ASSERT_TRUE(clickBottomIcon(panel, 9));
            ASSERT_TRUE(first->ended(60)) << "the suite did not end from the panel's end icon";
        }
        m_book = m_data + QStringLiteral("/yamada.adb");
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {m_book}, &out), 0) << out.toStdString();
    }

    // Closes every window the program shows but those kept, as their close boxes close them
    // (a message box as its Esc does).
    static void closeAllBut(const Probe& probe, const QStringList& keep)
    {
        for (int round = 0; round < 5; ++round) {
            bool closed = false;
            for (const QJsonValue& v : probe.windows()) {
                const QJsonObject w = v.toObject();
                if (keep.contains(w.value("name").toString())) continue;
                probe.ok({{"op", "close"}, {"winid", w.value("id").toInteger()}});
                closed = true;
            }
            if (!closed) return;
            DesktopLookFit::settle(probe, 10);
        }
    }

    // Ends a program from its main window as a person does, answering what it asks on the way
    // with the answer that lets it end (saving what it holds).
    bool endFrom(const Probe& probe, const QString& window, int seconds = 60)
    {
        const qint64 pid = probe.pid();
        if (pid <= 0) return true;
        const bool ended = waitFor(
            [&] {
                if (processEnded(pid)) return true;
                const QStringList buttons = probe.messageButtons();
                if (!buttons.isEmpty()) {
                    if (!probe.answer("Yes")) probe.answer("Ok");
                } else if (probe.shown(window)) {
                    probe.ok({{"op", "close"}, {"name", window}});
                }
                QThread::msleep(1000);
                return processEnded(pid);
            },
            seconds);
        EXPECT_TRUE(ended) << "it did not end from " << window.toStdString() << ": "
                           << probe.describe().toStdString();
        return ended;
    }

    // Page icon i of a main window of `count` pages clicked; false when it is not shown. A page
    // icon is not taken while the program still holds a window of the page before as modal (it
    // was just closed), and a page may wait on another program while it opens (the health page
    // asks the recipe book for the day's calories): the page is there once its own column
    // picture shows, and a person clicks again until it does. Only the shown column picture is
    // found, so a program is known to have them by the one of the page before.
    static bool openPage(const Probe& probe, int i, int count)
    {
        const QString icon = QStringLiteral("ImgMainTabIcon_%1").arg(i);
        if (!probe.click(icon)) return false;
        const QString column = QStringLiteral("imgMainTab1_%1").arg(i);
        bool columns = false;
        for (int k = 0; k < count && !columns; ++k)
            columns = probe.shown(QStringLiteral("imgMainTab1_%1").arg(k));
        if (columns) {
            for (int tries = 0; tries < 15 && !probe.shown(column); ++tries) {
                if (!waitFor([&] { return probe.shown(column); }, 2)) probe.click(icon);
            }
        }
        return true;
    }

    // The page icons of a main window clicked one after the other, each page checked inside
    // its main window under the page's own name in the check's tables (pages[i] for icon i;
    // icons before `first` are left out).
    void pages(const Probe& probe, const QString& program, const QString& main,
               const QStringList& pages, int first = 1, int last = -1)
    {
        for (int i = first; i <= (last < 0 ? int(pages.size()) - 1 : last); ++i) {
            if (!openPage(probe, i, int(pages.size()))) {
                m_check->unreached(program, pages[i], QStringLiteral("its page icon is not shown"));
                continue;
            }
            // A page laid into its frame takes the frame's width a moment after it shows; one
            // that never does is the check's fault to report.
            waitFor(
                [&] {
                    const QJsonObject page = probe.find(pages[i]);
                    const QJsonObject window = probe.find(main);
                    return !page.value("ok").toBool() || !window.value("ok").toBool() ||
                           page.value("w").toInt() <= window.value("w").toInt();
                },
                10);
            DesktopLookFit::settle(probe);
            m_check->look(probe, program, pages[i], {{main, pages[i]}});
            closeAllBut(probe, {main});
        }
    }

    // The command line of the installed program's desktop entry, run in this installed tree
    // (the entry names the folder the build was configured for); empty when it has none.
    QStringList entryCommand(const QString& deliverable) const
    {
        QFile file(m_prefix + "/share/applications/jp.orvanta.Lumora6." + deliverable + ".desktop");
        if (!file.open(QIODevice::ReadOnly)) return {};
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (!line.startsWith(QStringLiteral("Exec="))) continue;
            QStringList words = line.mid(5).trimmed().split(u' ', Qt::SkipEmptyParts);
            if (words.isEmpty()) return {};
            if (!QFileInfo(words.first()).isExecutable())
                words.first() = m_prefix + "/bin/" + QFileInfo(words.first()).fileName();
            return words;
        }
        return {};
    }

    // Where the program's window `name` stands: its client area as the X server shows it, and
    // its frame's place as the program takes it (the place it saves and moves from); empty
    // when the server shows it not.
    std::string placeOf(const Probe& probe, const QString& name) const
    {
        quint64 id = 0;
        for (const QJsonValue& v : probe.windows())
            if (v.toObject().value("name").toString() == name)
                id = quint64(v.toObject().value("id").toInteger());
        const QJsonObject own = probe.find(name);
        for (const XWindow& w : m_x->mappedWindowsOf(probe.pid()))
            if (w.id == id)
                return QStringLiteral("shown at %1,%2 %3×%4, its frame at %5,%6 to the program")
                    .arg(w.rect.x())
                    .arg(w.rect.y())
                    .arg(w.rect.width())
                    .arg(w.rect.height())
                    .arg(own.value("left").toInt())
                    .arg(own.value("top").toInt())
                    .toStdString();
        return {};
    }

    // The words of the Exec line of the program's desktop entry as a desktop starts it with no
    // file: quoted words taken whole (an empty "" is an empty word), the file codes (%f, %F, %u,
    // %U) left out, %% a %.
    QStringList entryWords(const QString& deliverable) const
    {
        QFile file(m_prefix + "/share/applications/jp.orvanta.Lumora6." + deliverable + ".desktop");
        if (!file.open(QIODevice::ReadOnly)) return {};
        QString exec;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(QStringLiteral("Exec="))) exec = line.mid(5).trimmed();
        QStringList words;
        QString word;
        bool inWord = false, quoted = false;
        for (qsizetype i = 0; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            if (quoted) {
                if (c == u'\\' && i + 1 < exec.size())
                    word += exec.at(++i);
                else if (c == u'"')
                    quoted = false;
                else
                    word += c;
            } else if (c == u'"') {
                quoted = inWord = true;
            } else if (c == u' ') {
                if (inWord) words << word;
                word.clear();
                inWord = false;
            } else if (c == u'%' && i + 1 < exec.size()) {
                if (exec.at(++i) == u'%') {
                    word += u'%';
                    inWord = true;
                }
            } else {
                word += c;
                inWord = true;
            }
        }
        if (inWord) words << word;
        return words;
    }

    // A command of a side's menus, the caption of its step, and the button a person presses
    // in the window it opens (none: its close box closes it).
    struct PostcardCommand
    {
        int id;
        const char* caption;
        const char* button = nullptr;
        // A text typed into a box of that window before the button is pressed.
        const char* box = nullptr;
        const char* text = nullptr;
    };

    // The commands of a side's menus a person chooses, each looked at in the window it opens
    // over the side, which is then closed.
    void postcardCommands(const Probe& card, const QString& side, const QStringList& kept,
                          const QList<PostcardCommand>& commands)
    {
        for (const auto& [id, caption, button, box, text] : commands) {
            const QString command = QStringLiteral("mnu%1").arg(id);
            const QString step = side + u'-' + QString::fromUtf8(caption);
            const int before = int(card.windows().size());
            const QJsonObject done = card.call({{"op", "trigger"}, {"name", command}});
            if (!done.value("ok").toBool()) {
                m_check->unreached("postcardprint", step,
                                   QStringLiteral("its command is not offered: ") +
                                       done.value("error").toString());
                continue;
            }
            if (!waitFor([&] { return int(card.windows().size()) > before; }, 15)) {
                m_check->unreached("postcardprint", step,
                                   "it opened no window: " + card.describe());
                continue;
            }
            m_check->look(card, "postcardprint", step);
            if (box) card.type(QString::fromLatin1(box), QString::fromUtf8(text));
            if (button) card.click(QString::fromLatin1(button));
            closeAllBut(card, kept);
            waitFor([&] { return int(card.windows().size()) <= before; }, 10);
        }
    }

    void walkPostcards()
    {
        const Probe card(m_root + "probe/postcardprint.sock");
        const Probe book(m_root + "probe/addressbook.sock");
        QStringList words = entryWords(QStringLiteral("postcardprint"));
        ASSERT_FALSE(words.isEmpty()) << "the postcard program has no desktop entry";
        ASSERT_EQ(QFileInfo(words.first()).fileName(), QStringLiteral("postcardprint"));
        words.removeFirst();
        QProcess program;
        startAlone(program, QStringLiteral("postcardprint"), words);
        ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 90))
            << card.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        // The strip's buttons take clicks once the address book it starts is up.
        waitFor([&] { return card.find("cmdAddressSide").value("enabled").toBool(); }, 60);
        m_check->look(card, "postcardprint", "strip");
        m_x->picture("lookfit-800x600-postcardprint-screen");
        const QList<PostcardCommand> file{{57600, "新規作成"},         {57601, "開く"},
                                          {57604, "名前を付けて保存"}, {57607, "印刷"},
                                          {57606, "プリンタの設定"},   {32838, "印刷位置の微調整"},
                                          {32796, "用紙の設定"}};
        const struct
        {
            const char* button;
            const char* frame;
            QList<PostcardCommand> inserts;
        } sides[] = {
            {"cmdAddressSide",
             "CHeadFrame",
             {{32780, "住所データ枠の追加"},
              {32794, "イラストの取り込み"},
              {32793, "文章の入力", "cmdOK", "txtText", "謹賀新年"}}},
            {"cmdPictureSide",
             "CTailFrame",
             {{32794, "イラストの取り込み"},
              {32793, "文章の入力", "cmdOK", "txtText", "謹賀新年"},
              {32853, "差出人データ枠の追加"}}},
        };
        for (const auto& side : sides) {
            const QString frame = QString::fromLatin1(side.frame);
            if (!card.click(QString::fromLatin1(side.button)) ||
                !waitFor([&] { return card.shown(frame); }, 30)) {
                m_check->unreached(
                    "postcardprint", frame,
                    QStringLiteral("its strip button opened no side: ") + card.describe());
                continue;
            }
            // A side asks first for its layout: the first one offered is taken.
            DesktopLookFit::settle(card);
            m_check->look(card, "postcardprint", frame);
            const QStringList kept{"CMainFrame", frame};
            postcardCommands(card, frame, kept, side.inserts);
            postcardCommands(card, frame, kept, file);
            closeAllBut(card, {"CMainFrame", frame});
            // The side closed as its 閉じる closes it, what it holds not kept.
            card.ok({{"op", "trigger"}, {"name", "mnu57602"}});
            waitFor(
                [&] {
                    if (!card.messageBox().isEmpty()) card.answer("No");
                    return !card.shown(frame);
                },
                30);
        }
        // 終了 from the strip, the address book it started ending with it.
        const qint64 pid = card.pid();
        const qint64 bookPid = book.pid();
        card.click("cmdExit");
        EXPECT_TRUE(waitFor(
            [&] {
                if (!card.messageBox().isEmpty()) card.answer("No");
                return processEnded(pid);
            },
            60))
            << "the postcard program did not end: " << card.describe().toStdString();
        EXPECT_TRUE(bookPid <= 0 || waitFor([&] { return processEnded(bookPid); }, 60))
            << "the address book did not end with it";
        program.waitForFinished(30000);
    }

    std::unique_ptr<DesktopLookFit> m_check;
    QString m_book;
};

TEST_F(LookFitDesktop, EveryProgramsWindowsFitTheSmallestScreenWithTheFamilysData)
{
    ASSERT_NO_FATAL_FAILURE(installForTheFamily());
    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    m_check->look(panel, "infopanel", "panel");
    m_x->picture("lookfit-800x600-panel-screen");

    // The daily log from the panel: its calendar, then each page of its main window.
    {
        SCOPED_TRACE("dailylog");
        const Probe log(m_root + "probe/dailylog.sock");
        ASSERT_TRUE(clickBottomIcon(panel, 1));
        EXPECT_TRUE(waitFor([&] { return log.shown("grdCal"); }, 60))
            << log.describe().toStdString();
        const QStringList logPages{"frmCalender", "frmNikki", "frmEcoCheck",
                                   "frmKenkou",   "frmBio",   "frmOmikuji"};
        m_check->look(log, "dailylog", "frmCalender", {{"frmNikka", "frmCalender"}});
        m_x->picture("lookfit-800x600-dailylog-screen");
        // The diary page asks first whose diary: the list of the family's diaries stands over
        // the calendar; the diary chosen there takes the calendar's place.
        if (log.click("ImgMainTabIcon_1") &&
            waitFor([&] { return log.shown("frmNikkiSelect"); }, 30)) {
            m_check->look(log, "dailylog", "frmNikkiSelect", {{"frmNikka", "frmNikki"}});
            if (log.click("cmdEdit0") && waitFor([&] { return log.shown("txtNikki"); }, 30))
                m_check->look(log, "dailylog", "frmNikki", {{"frmNikka", "frmNikki"}});
            else
                m_check->unreached("dailylog", "frmNikki", "the diary did not open from its list");
        } else {
            m_check->unreached("dailylog", "frmNikkiSelect", "the diary page asked for no diary");
        }
        closeAllBut(log, {"frmNikka"});
        pages(log, "dailylog", "frmNikka", logPages, 2);
        // The health graph of the person the health page shows, on the family's month.
        // Its page first, there once its column picture shows (see openPage).
        if (openPage(log, 3, int(logPages.size())) &&
            waitFor([&] { return log.shown("grdDay"); }, 30) &&
            log.ok({{"op", "trigger"}, {"name", "mnuData_0"}}) &&
            waitFor([&] { return log.shown("frmKenkouGraph"); }, 30))
            m_check->look(log, "dailylog", "frmKenkouGraph", {{"frmNikka", "frmKenkou"}}, {},
                          {{"frmKenkouGraph", kHealthGraphModes}});
        else
            m_check->unreached("dailylog", "frmKenkouGraph",
                               "グラフ表示 opened no graph: " + log.describe());
        closeAllBut(log, {"frmNikka"});
        endFrom(log, "frmNikka");
    }

    // The recipe book from the panel: the menu table, then each page of its main window.
    {
        SCOPED_TRACE("recipebook");
        const Probe recipes(m_root + "probe/recipebook.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 4));
        EXPECT_TRUE(waitFor([&] { return recipes.shown("frmK010"); }, 60))
            << recipes.describe().toStdString();
        const QStringList recipePages{"frmK010", "frmC010", "frmF010", "frmKAIMONO"};
        m_check->look(recipes, "recipebook", "frmK010", {{"frmMain", "frmK010"}});
        // 冷蔵庫チェック from the menu table's menu, and the menu table again once it is closed.
        if (recipes.ok({{"op", "trigger"}, {"name", "mnuDataItem_0"}}) &&
            waitFor([&] { return recipes.shown("frmReizouko"); }, 30)) {
            m_check->look(recipes, "recipebook", "frmReizouko", {{"frmMain", "frmK010"}});
            closeAllBut(recipes, {"frmMain"});
            m_check->look(recipes, "recipebook", "frmK010-after-fridge", {{"frmMain", "frmK010"}});
        } else {
            m_check->unreached("recipebook", "frmReizouko",
                               "冷蔵庫チェック opened no window: " + recipes.describe());
        }
        pages(recipes, "recipebook", "frmMain", recipePages, 1, 2);
        // The shopping list asks its period first; its start makes the list of the week.
        if (recipes.click("ImgMainTabIcon_3") &&
            waitFor([&] { return recipes.shown("frmKikanSet"); }, 30)) {
            m_check->look(recipes, "recipebook", "frmKikanSet", {{"frmMain", "frmKAIMONO"}});
            recipes.click("cmdEdit_0");
            waitFor([&] { return !recipes.shown("frmKikanSet"); }, 30);
            m_check->look(recipes, "recipebook", "frmKAIMONO", {{"frmMain", "frmKAIMONO"}});
        } else {
            m_check->unreached("recipebook", "frmKAIMONO", "the shopping page asked no period");
        }
        closeAllBut(recipes, {"frmMain"});
        endFrom(recipes, "frmMain");
    }

    // The organizer from the panel: its advice, its list and the card window.
    {
        SCOPED_TRACE("organizer");
        const Probe organizer(m_root + "probe/organizer.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 2));
        EXPECT_TRUE(waitFor([&] { return organizer.shown("frmList"); }, 60))
            << organizer.describe().toStdString();
        m_check->look(organizer, "organizer", "start");
        if (organizer.shown("frmAdvice")) {
            organizer.click("cmdEdit");
            waitFor([&] { return !organizer.shown("frmAdvice"); }, 10);
        }
        // Each box from the list's box column, each kind of the box from its tabs, and the
        // box's card window from カード表示; the golf kind's graph from its tool icon.
        const QStringList boxes{"frmSeiri", "frmKiroku", "frmKinko"};
        // The list window keeps itself in front while the box's card window closes, and the
        // card window takes the next box's card page: neither moves, both stay as large.
        const std::string listPlace = placeOf(organizer, "frmList");
        EXPECT_FALSE(listPlace.empty()) << organizer.describe().toStdString();
        std::string cardPlace;
        int cardWidth = 0;
        for (int box = 0; box < 3; ++box) {
            if (!organizer.click(QStringLiteral("ImgMainTabIcon%1").arg(box))) {
                m_check->unreached("organizer", boxes[box], "its box icon is not shown");
                continue;
            }
            DesktopLookFit::settle(organizer);
            EXPECT_EQ(placeOf(organizer, "frmList"), listPlace)
                << "the list window as the box " << box + 1 << " opened";
            // A card window that closed with its box is not looked at until カード表示.
            if (const std::string card = placeOf(organizer, "frmMain");
                !cardPlace.empty() && !card.empty())
                EXPECT_EQ(card, cardPlace) << "the card window as the box " << box + 1 << " opened";
            // The windows under the names of their state in the tables: the card window as the
            // box's card page, the list as the list of the box.
            const QString state = QStringLiteral("-box%1").arg(box + 1);
            const QHash<QString, QString> as{{"frmMain", boxes[box] + state},
                                             {"frmList", "frmList" + state}};
            for (int kind = 0; kind < 7; ++kind) {
                const QString tab = QStringLiteral("lblSubTabNm%1").arg(kind);
                if (!organizer.shown(tab) || !organizer.click(tab)) continue;
                DesktopLookFit::settle(organizer);
                const QString step = QStringLiteral("%1-kind%2").arg(boxes[box]).arg(kind);
                m_check->look(organizer, "organizer", step, as);
                if (organizer.shown("imgToolIcon9") && organizer.click("imgToolIcon9") &&
                    waitFor([&] { return organizer.shown("frmGolfGraph"); }, 20)) {
                    m_check->look(organizer, "organizer", step + "-graph", as);
                    organizer.ok({{"op", "close"}, {"name", "frmGolfGraph"}});
                    waitFor([&] { return !organizer.shown("frmGolfGraph"); }, 20);
                }
            }
            if (organizer.click("imgToolIcon3") &&
                waitFor([&] { return organizer.shown("frmMain"); }, 30)) {
                m_check->look(organizer, "organizer", boxes[box] + "-card", as);
                if (cardPlace.empty()) {
                    cardPlace = placeOf(organizer, "frmMain");
                    cardWidth = organizer.find("frmMain").value("w").toInt();
                }
                EXPECT_EQ(placeOf(organizer, "frmMain"), cardPlace)
                    << "the card window of the box " << box + 1;
                // The box's card page fills the card window below its menu bar.
                const QJsonObject page = organizer.find(boxes[box]);
                const QJsonObject main = organizer.find("frmMain");
                EXPECT_GE(page.value("w").toInt(), cardWidth - 2)
                    << boxes[box].toStdString() << " in its card window: "
                    << QJsonDocument(page).toJson(QJsonDocument::Compact).toStdString();
                EXPECT_GE(page.value("h").toInt(), main.value("h").toInt() * 3 / 4)
                    << boxes[box].toStdString() << " in its card window: "
                    << QJsonDocument(page).toJson(QJsonDocument::Compact).toStdString();
            } else
                m_check->unreached("organizer", boxes[box], "カード表示 opened no card window");
        }
        endFrom(organizer, "frmMain");
    }

    // The social book from the panel: its list and its card window.
    {
        SCOPED_TRACE("socialbook");
        const Probe social(m_root + "probe/socialbook.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        EXPECT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
            << social.describe().toStdString();
        waitFor([&] { return social.shown("frmOtukiai"); }, 20);
        m_check->look(social, "socialbook", "start");
        // Each card kind from the list's kind tabs, on the family's card of that kind: the list
        // of the kind, and the card window on the card of its first row from カード表示.
        for (int kind = 0; kind < 3; ++kind) {
            const QString card = kind == 0 ? QStringLiteral("frmOtukiai")
                                           : QStringLiteral("frmOtukiai-%1").arg(kind);
            if (!social.click(QStringLiteral("ImgMainTabIcon%1").arg(kind))) {
                m_check->unreached("socialbook", card, "its kind tab is not shown");
                continue;
            }
            DesktopLookFit::settle(social);
            // The address list shows one kana row at a time: the family's card is under な.
            if (kind == 0 && social.click("picTab5")) DesktopLookFit::settle(social);
            const QHash<QString, QString> as{{"frmOtukiai", card},
                                             {"frmList", QStringLiteral("frmList-%1").arg(kind)}};
            if (social.rows("grid") < 2 || !social.clickCell("grid", 1, 1)) {
                m_check->unreached(
                    "socialbook", card,
                    "the kind's list shows none of the family's cards: " + social.describe());
                continue;
            }
            DesktopLookFit::settle(social);
            m_check->look(social, "socialbook", QStringLiteral("kind%1").arg(kind), as);
            if (social.click("imgToolIcon3") &&
                waitFor([&] { return social.shown("frmOtukiai"); }, 30)) {
                DesktopLookFit::settle(social);
                m_check->look(social, "socialbook", QStringLiteral("kind%1-card").arg(kind), as);
            } else {
                m_check->unreached("socialbook", card, "カード表示 opened no card window");
            }
            // 削除 of an address card asks with the card window kept in front of the others,
            // and いいえ takes that back: neither the card window nor the list window moves
            // or changes size, as the X server shows them and as the program takes them.
            if (kind == 0 && social.shown("frmOtukiai")) {
                const std::string listPlace = placeOf(social, "frmList");
                const std::string cardPlace = placeOf(social, "frmOtukiai");
                EXPECT_FALSE(listPlace.empty()) << social.describe().toStdString();
                EXPECT_FALSE(cardPlace.empty()) << social.describe().toStdString();
                const auto stayed = [&](const char* when) {
                    waitFor(
                        [&] {
                            return placeOf(social, "frmOtukiai") == cardPlace &&
                                   placeOf(social, "frmList") == listPlace;
                        },
                        5);
                    EXPECT_EQ(placeOf(social, "frmOtukiai"), cardPlace)
                        << "the card window " << when;
                    EXPECT_EQ(placeOf(social, "frmList"), listPlace) << "the list window " << when;
                };
                if (social.ok({{"op", "trigger"}, {"name", QStringLiteral("mnu_削除")}}) &&
                    waitFor([&] { return !social.messageBox().isEmpty(); }, 30)) {
                    DesktopLookFit::settle(social);
                    stayed("while 削除 asks, kept in front");
                    EXPECT_TRUE(social.answer("No")) << social.describe().toStdString();
                    EXPECT_TRUE(waitFor([&] { return social.messageBox().isEmpty(); }, 30))
                        << social.describe().toStdString();
                    DesktopLookFit::settle(social);
                    stayed("after いいえ, no longer in front");
                    EXPECT_GE(social.rows("grid"), 2) << "いいえ kept the family's card";
                } else {
                    ADD_FAILURE() << "削除 of the family's address card asked nothing: "
                                  << social.describe().toStdString();
                }
            }
        }
        social.ok({{"op", "close"}, {"name", "frmOtukiai"}});
        endFrom(social, "frmList");
    }

    // The ledger from the panel on its first start: the card reader question, the wizard's
    // pages and the salary wizard of its first salary slip on the new ledger; then, the ledger
    // ended and the family's year written into it by family_fill, the ledger from the panel
    // again: the main window with each page, the item tree in its edit mode from 設定 and the
    // totals' graph, on the family's December.
    {
        SCOPED_TRACE("homeledger");
        const Probe ledger(m_root + "probe/homeledger.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        EXPECT_TRUE(
            waitFor([&] { return ledger.messageBox().startsWith(kFelicaQuestionStart); }, 90))
            << ledger.describe().toStdString();
        m_check->look(ledger, "homeledger", "question");
        ASSERT_TRUE(ledger.answer("No"));
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("frmKakeiboNavi%1").arg(page);
            ASSERT_TRUE(waitFor([&] { return ledger.shown(name); }, 30))
                << ledger.describe().toStdString();
            if (page == 1) {
                ASSERT_TRUE(ledger.type("txtKakeiNm", kLedgerName));
                waitFor([&] { return ledger.find("cmdNavi_1").value("enabled").toBool(); }, 10);
            }
            m_check->look(ledger, "homeledger", QStringLiteral("wizard-%1").arg(page));
            ASSERT_TRUE(ledger.click("cmdNavi_1"));
            ASSERT_TRUE(waitFor([&] { return !ledger.shown(name); }, 30));
        }
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
            << ledger.describe().toStdString();
        // The first screen of the new ledger: its cash book, still empty, under its heads.
        m_check->look(ledger, "homeledger", "new-ledger", {{"frmMain", "frmSuitouG"}});
        // The salary page of a new ledger starts with its wizard.
        if (ledger.click("ImgMainTabIcon_2") &&
            waitFor([&] { return ledger.shown("frmKyuyoNavi1"); }, 30)) {
            m_check->look(ledger, "homeledger", "frmKyuyoNavi1", {{"frmMain", "frmKyuyo"}});
            closeAllBut(ledger, {"frmMain"});
        } else {
            m_check->unreached("homeledger", "frmKyuyoNavi1",
                               "the salary page opened without its wizard: " + ledger.describe());
        }
        closeAllBut(ledger, {"frmMain"});
        ASSERT_TRUE(endFrom(ledger, "frmMain"));
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {QStringLiteral("--ledger")}, &out), 0)
            << out.toStdString();

        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 3));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 90))
            << ledger.describe().toStdString();
        const QStringList ledgerPages{"frmSuitouG", "frmSuitouK",   "frmKyuyo",       "frmSyukei",
                                      "frmKankyo",  "frmSisanList", "frmKankyoSyukei"};
        const QHash<QString, QString> cashBook{{"frmMain", "frmSuitouG"}};
        m_check->look(ledger, "homeledger", "frmSuitouG", cashBook);
        m_x->picture("lookfit-800x600-homeledger-screen");
        // 費目 as the 設定 menu opens it: its edit mode.
        if (ledger.ok({{"op", "trigger"}, {"name", "mnuToolItem_0"}}) &&
            waitFor([&] { return ledger.shown("frmHimoku"); }, 30)) {
            m_check->look(ledger, "homeledger", "frmHimoku-edit", cashBook);
            ledger.ok({{"op", "close"}, {"name", "frmHimoku"}});
            waitFor([&] { return !ledger.shown("frmHimoku"); }, 20);
        } else {
            m_check->unreached("homeledger", "frmHimoku", "設定's 費目設定 opened no window");
        }
        closeAllBut(ledger, {"frmMain"});
        pages(ledger, "homeledger", "frmMain", ledgerPages, 2);
        pages(ledger, "homeledger", "frmMain", ledgerPages, 1, 1);
        // The budget totals' bar graph, once the totals of the family's December are run (the
        // page's own period is today alone).
        if (ledger.click("ImgMainTabIcon_3") &&
            waitFor([&] { return ledger.shown("imgToolIcon_5"); }, 30) &&
            ledger.click("optKikan_1") && DesktopLookFit::settle(ledger) &&
            ledger.click("imgToolIcon_5") && DesktopLookFit::settle(ledger) &&
            ledger.click("imgToolIcon_0") &&
            waitFor([&] { return ledger.shown("frmSyukeiGraphBar"); }, 30))
            m_check->look(ledger, "homeledger", "frmSyukeiGraphBar", {{"frmMain", "frmSyukei"}}, {},
                          {{"frmSyukeiGraphBar", kTotalsGraphModes}});
        else
            m_check->unreached("homeledger", "frmSyukeiGraphBar",
                               "the totals' graph icon opened no graph: " + ledger.describe());
        closeAllBut(ledger, {"frmMain"});
        endFrom(ledger, "frmMain");
    }

    // The life planner from the panel: its plan and the family's settings in front.
    {
        SCOPED_TRACE("lifeplanner");
        const Probe planner(m_root + "probe/lifeplanner.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 5));
        EXPECT_TRUE(waitFor([&] { return planner.shown("frmLifeKazoku"); }, 60))
            << planner.describe().toStdString();
        m_check->look(planner, "lifeplanner", "start");
        const qint64 pid = planner.pid();
        planner.ok({{"op", "click"}, {"text", QStringLiteral("閉じる")}});
        EXPECT_TRUE(waitFor(
            [&] {
                planner.answer("Ok");
                return processEnded(pid);
            },
            60));
    }

    // The utility from the panel: its menu, and the panel as the strip beside it.
    {
        SCOPED_TRACE("suiteutil");
        const Probe utility(m_root + "probe/suiteutil.sock");
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 6));
        EXPECT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
            << utility.describe().toStdString();
        m_check->look(utility, "suiteutil", "menu");
        m_check->look(panel, "infopanel", "strip");
        const qint64 pid = utility.pid();
        utility.click("cmdEdit");
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    }

    // The address book on the family's book, as its desktop entry opens a book.
    {
        SCOPED_TRACE("addressbook");
        const Probe addresses(m_root + "probe/addressbook.sock");
        QProcess book;
        startAlone(book, QStringLiteral("addressbook"), {QStringLiteral("/LANE6"), m_book});
        EXPECT_TRUE(waitFor([&] { return addresses.rows("CAddressbooklistView") == 300; }, 90))
            << addresses.describe().toStdString();
        m_check->look(addresses, "addressbook", "book", {{"QLN6ADDRS", "CAddressbookFrame"}});
        addresses.ok({{"op", "close"}, {"name", "QLN6ADDRS"}});
        EXPECT_TRUE(book.waitForFinished(30000)) << "the address book did not end";
    }

    // The updater from its desktop entry: its wizard's first page.
    {
        SCOPED_TRACE("liveupgrade");
        const Probe updater(m_root + "probe/liveupgrade.sock");
        QProcess program;
        program.setProcessEnvironment(m_env);
        program.setWorkingDirectory(m_root + "home");
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
        const QStringList entry = entryCommand(QStringLiteral("liveupgrade"));
        ASSERT_FALSE(entry.isEmpty()) << "the updater has no desktop entry";
        program.start(entry.first(), entry.mid(1));
        if (waitFor([&] { return updater.shown("CUpdateWizardDlg"); }, 60))
            m_check->look(updater, "liveupgrade", "first-page");
        else
            m_check->unreached("liveupgrade", "CUpdateWizardDlg",
                               "its desktop entry opened no wizard: " + updater.describe());
        updater.ok({{"op", "close"}, {"name", "CUpdateWizardDlg"}});
        EXPECT_TRUE(waitFor(
            [&] {
                if (!updater.messageBox().isNull()) updater.answer("Yes");
                return program.state() == QProcess::NotRunning || program.waitForFinished(300);
            },
            60))
            << "the updater did not end";
    }

    // The postcard program from its desktop entry: its strip, both sides from the strip's
    // buttons, and on each side the windows of its insertions and of its ファイル menu (a text
    // entered with OK, so the side holds what 印刷 prints).
    {
        SCOPED_TRACE("postcardprint");
        ASSERT_NO_FATAL_FAILURE(walkPostcards());
    }
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    m_check->report();
}

// The panel's second layout, on the smallest screen it is laid out for.
class LookFitDesktopLarge : public LookFitDesktop
{
protected:
    QSize screenSize() const override { return QSize(1024, 768); }
};

TEST_F(LookFitDesktopLarge, ThePanelsLargeLayoutFitsItsScreenWithTheFamilysData)
{
    ASSERT_NO_FATAL_FAILURE(installForTheFamily());
    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = startFromPanel(panel);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
    m_check->look(panel, "infopanel", "panel");
    m_x->picture("lookfit-1024x768-panel-screen");
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
    m_check->report();
}

// The rule for a frame the program does not count as shown, on a program made to leave one:
// its search window hides itself inside its own show event, and the server keeps its frame
// mapped.
class UnshownWindow : public DesktopSuite
{
protected:
    QStringList ghostsOf(const QStringList& args)
    {
        const Probe probe(m_root + "probe/ghostwindow.sock");
        QProcess program;
        program.setProcessEnvironment(m_env);
        program.start(QStringLiteral(GHOST_WINDOW), args);
        EXPECT_TRUE(program.waitForStarted(10000));
        EXPECT_TRUE(waitFor([&] { return probe.shown("frmMain"); }, 30));
        EXPECT_TRUE(waitFor([&] { return m_x->window(QStringLiteral("冷蔵庫チェック")).id; }, 30));
        DesktopLookFit::settle(probe);
        const QStringList ghosts = unshownMappedWindows(*m_x, probe);
        program.terminate();
        program.waitForFinished(10000);
        return ghosts;
    }
};

TEST_F(UnshownWindow, AFrameTheServerShowsAndTheProgramDoesNotIsAFault)
{
    EXPECT_EQ(ghostsOf({}), QStringList()) << "a program showing its window only";
    // A window kept in front and let go again is the same window under a new id.
    EXPECT_EQ(ghostsOf({QStringLiteral("--in-front")}), QStringList())
        << "a program whose window was kept in front a moment";
    const QStringList ghosts = ghostsOf({QStringLiteral("--ghost")});
    ASSERT_EQ(ghosts.size(), 1) << ghosts.join('\n').toStdString();
    EXPECT_TRUE(ghosts.first().startsWith(QStringLiteral("\"料理検索\" 0x")))
        << ghosts.first().toStdString();
    EXPECT_TRUE(ghosts.first().contains(QStringLiteral(" 300x240+")))
        << ghosts.first().toStdString();
}

}  // namespace
