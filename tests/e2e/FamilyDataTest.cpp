// The installed suite on a data root a family has filled: the family of the shared fixture
// (tests/fixtures/family) written by family_fill through the programs' own data libraries, the
// address book opened on the family's book as its desktop entry opens it, the daily log from
// the panel: its December calendar, a diary page and the health view's month, and the recipe
// book's menu table on a day of the family's week. What the family sees is read through the
// programs' probes, and the look-and-fit rules of the check over every window run over their
// main windows as they stand on a desktop with a window manager. Pictures of both go to the
// artifacts.
#include <QSet>

#include "tests/e2e/DesktopSuite.h"
#include "tests/fixtures/family/FamilyData.h"
#include "tests/fixtures/family/FamilyDiary.h"
#include "tests/fixtures/family/FamilyRecipes.h"

namespace {

using namespace e2e;

const QString kBookWindow = QStringLiteral("QLN6ADDRS");
const QString kBookList = QStringLiteral("CAddressbooklistView");

// The look-and-fit report of a program's window, under the name the check's tables give it;
// its faults not mended yet are printed, every other fault fails the test.
void expectFits(const Probe& probe, const QString& window, const QString& as,
                const QStringList& texts)
{
    QJsonArray whole;
    for (const QString& t : texts) whole.append(t);
    const QJsonObject report =
        probe.call({{"op", "lookfit"},
                    {"name", window},
                    {"as", as},
                    {"exemptions", kSource + "/tests/lookfit/exemptions.tsv"},
                    {"known", kSource + "/tests/lookfit/known-faults.tsv"},
                    {"texts", whole}});
    ASSERT_TRUE(report.value("ok").toBool())
        << as.toStdString() << ": " << report.value("error").toString().toStdString();
    std::printf("%s %dx%d: %d exempted\n", qPrintable(as), report.value("w").toInt(),
                report.value("h").toInt(), report.value("exempted").toInt());
    for (const QJsonValue& k : report.value("known").toArray())
        std::printf("%s KNOWN %s\n", qPrintable(as), qPrintable(k.toString()));
    for (const QJsonValue& v : report.value("faults").toArray()) {
        const QJsonObject f = v.toObject();
        ADD_FAILURE() << as.toStdString() << " " << f.value("kind").toString().toStdString() << " "
                      << f.value("control").toString().toStdString() << ": "
                      << f.value("detail").toString().toStdString();
    }
}

// The grid's texts by cell, row by row.
QList<QStringList> gridTexts(const Probe& probe, const QString& grid)
{
    QList<QStringList> out;
    const int rows = probe.rows(grid);
    const int cols = probe.columns(grid);
    for (int r = 0; r < rows; ++r) {
        QStringList line;
        for (int c = 0; c < cols; ++c) line << probe.cell(grid, r, c);
        out << line;
    }
    return out;
}

// The first cell that reads text, as {row, col}; {-1, -1} when none does.
QPair<int, int> cellOf(const QList<QStringList>& cells, const QString& text)
{
    for (int r = 0; r < cells.size(); ++r) {
        const int c = int(cells[r].indexOf(text));
        if (c >= 0) return {r, c};
    }
    return {-1, -1};
}

// The anniversary the daily log's day window names for the day whose number reads day in the
// month's grid, as a person opens it with a click on the day.
QString anniversaryOn(const Probe& log, const QList<QStringList>& cells, int day)
{
    const QPair<int, int> at = cellOf(cells, QString::number(day));
    EXPECT_GE(at.first, 0) << "no day " << day << " in the month";
    if (at.first < 0) return {};
    EXPECT_TRUE(log.clickCell("grdCal", at.first, at.second));
    // The day window is laid out once it has its size; a busy desktop shows it a moment later.
    EXPECT_TRUE(waitFor(
        [&] { return log.shown("lstKinenbi") && log.find("frmCalMemo").value("w").toInt() > 100; },
        20))
        << "the day window did not open: " << log.describe().toStdString();
    const QString text = log.find("lstKinenbi").value("text").toString();
    picture(log, "frmCalMemo", QStringLiteral("family-dailylog-day-%1").arg(day));
    EXPECT_TRUE(log.ok({{"op", "close"}, {"name", "frmCalMemo"}}));
    EXPECT_TRUE(waitFor([&] { return !log.shown("frmCalMemo"); }, 20));
    return text;
}

// The fixture's member of that name; the first member when none has it (a failure of the caller's
// check then names the name shown).
familyfixture::Member memberNamed(const QString& name)
{
    for (const familyfixture::Member& m : familyfixture::family())
        if (m.name == name) return m;
    ADD_FAILURE() << "no member " << name.toStdString();
    return familyfixture::family().first();
}

// Pages a view to the date its labels (each a number and its unit, as "2026年") show, by the
// buttons back and forward of each unit as a person pages it: the year's buttons first, then
// the month's, then the day's (units without buttons left out). False when a click did not
// move the view.
bool pageTo(const Probe& probe, const QDate& to, const QStringList& labels,
            const QList<QPair<QString, QString>>& buttons)
{
    const auto number = [&](int i) {
        return probe.find(labels[i]).value("text").toString().trimmed().chopped(1).toInt();
    };
    const auto shown = [&] {
        QList<int> at;
        for (int i = 0; i < labels.size(); ++i) at << number(i);
        return at;
    };
    const QList<int> wanted = QList<int>{to.year(), to.month(), to.day()}.mid(0, labels.size());
    for (int guard = 0; guard < 200; ++guard) {
        const QList<int> at = shown();
        int unit = 0;
        while (unit < at.size() && at[unit] == wanted[unit]) ++unit;
        if (unit == at.size()) return true;
        const QPair<QString, QString>& pair = buttons[unit];
        if (!probe.click(at[unit] < wanted[unit] ? pair.second : pair.first)) return false;
        if (!waitFor([&] { return shown() != at; }, 20)) return false;
    }
    return false;
}

TEST_F(DesktopSuite, TheFamilysAddressesCalendarAndWindowsShowAsTheFamilySeesThem)
{
    ASSERT_NO_FATAL_FAILURE(install());
    // The suite's first start lays the data root out (a data root with files of its own before
    // that is taken over as an older installation's); the family fills it afterwards.
    const Probe panel(m_root + "probe/infopanel.sock");
    {
        auto first = startFromPanel(panel);
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        ASSERT_TRUE(first->ended(60)) << "the suite did not end from the panel's end icon";
    }
    // The family written into the data root through the programs' own libraries.
    const QString book = m_data + QStringLiteral("/yamada.adb");
    QString out;
    ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {book}, &out), 0) << out.toStdString();
    ASSERT_TRUE(QFileInfo::exists(book)) << out.toStdString();

    // The address book on the family's book, started as its desktop entry starts it.
    const Probe addresses(m_root + "probe/addressbook.sock");
    QProcess bookProgram;
    startAlone(bookProgram, QStringLiteral("addressbook"), {QStringLiteral("/LANE6"), book});
    ASSERT_TRUE(waitFor([&] { return addresses.rows(kBookList) == 300; }, 90))
        << addresses.rows(kBookList) << " rows: " << addresses.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    QSet<QString> expected;
    for (const familyfixture::Address& a : familyfixture::addresses(300)) expected << a.name;
    int nameColumn = -1;
    for (int c = 0; c < addresses.columns(kBookList) && nameColumn < 0; ++c)
        if (expected.contains(addresses.cell(kBookList, 0, c))) nameColumn = c;
    ASSERT_GE(nameColumn, 0) << "no name in the list's first row";
    QSet<QString> shown;
    for (int r = 0; r < 300; ++r) shown << addresses.cell(kBookList, r, nameColumn);
    EXPECT_EQ(shown, expected);
    picture(addresses, kBookWindow, "family-addressbook");
    ASSERT_NO_FATAL_FAILURE(expectFits(addresses, kBookWindow, "CAddressbookFrame", {}));
    ASSERT_TRUE(addresses.ok({{"op", "close"}, {"name", kBookWindow}}));
    EXPECT_TRUE(bookProgram.waitForFinished(30000)) << "the address book did not end";

    // The daily log from the panel's icon, on the month of the family's anniversaries.
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = startFromPanel(panel, 1, &log, QStringLiteral("grdCal"));
    ASSERT_TRUE(log.shown("grdCal")) << log.describe().toStdString();
    const QDate today = QDate::currentDate();
    int months = (2026 - today.year()) * 12 + 12 - today.month();
    for (; months >= 12 || months <= -12; months += months > 0 ? -12 : 12)
        ASSERT_TRUE(log.click(months > 0 ? "cmdChgDate_2" : "cmdChgDate_0"));
    for (; months != 0; months += months > 0 ? -1 : 1)
        ASSERT_TRUE(log.click(months > 0 ? "cmdChgDate_3" : "cmdChgDate_1"));
    QList<QStringList> cells;
    ASSERT_TRUE(waitFor(
        [&] {
            cells = gridTexts(log, "grdCal");
            return cellOf(cells, QStringLiteral("クリスマス・イブ")).first >= 0;
        },
        30))
        << "the December calendar shows no クリスマス・イブ";
    // The almanac's name on the third line of the 24th, under its number.
    const QPair<int, int> eve = cellOf(cells, QStringLiteral("24"));
    EXPECT_EQ(cellOf(cells, QStringLiteral("クリスマス・イブ")),
              qMakePair(eve.first + 2, eve.second));
    picture(log, "frmNikka", "family-dailylog-december");
    for (const familyfixture::DayName& a : familyfixture::anniversaries()) {
        SCOPED_TRACE(a.name.toStdString());
        EXPECT_EQ(anniversaryOn(log, cells, a.date.day()), a.name);
    }
    ASSERT_NO_FATAL_FAILURE(expectFits(log, "frmNikka", "frmCalender",
                                       {QStringLiteral("クリスマス"), QStringLiteral("大晦日")}));
    // The family's members, each with the diary the registration gave them, to choose from.
    ASSERT_TRUE(log.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return log.shown("frmNikkiSelect"); }, 30))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString diaries = log.find("grdNikki").value("text").toString();
    for (const familyfixture::Member& m : familyfixture::family())
        EXPECT_TRUE(diaries.contains(m.name)) << diaries.toStdString();
    picture(log, "frmNikkiSelect", "family-dailylog-diaries");
    // The diary in use, opened from there and paged to Christmas Eve: the page its writer
    // wrote that evening.
    ASSERT_TRUE(log.click("cmdEdit0"));
    ASSERT_TRUE(waitFor([&] { return !log.shown("frmNikkiSelect") && log.shown("txtNikki"); }, 30))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QDate eveDay(2026, 12, 24);
    ASSERT_TRUE(
        pageTo(log, eveDay, {"lblDate0", "lblDate1", "lblDate2"},
               {{"cmdYear0", "cmdYear1"}, {"cmdMonth0", "cmdMonth1"}, {"cmdDay0", "cmdDay1"}}))
        << log.describe().toStdString();
    const familyfixture::Member writer = memberNamed(log.find("cboNikki").value("text").toString());
    QString page;
    for (const familyfixture::DiaryPage& p : familyfixture::decemberDiaries())
        if (p.member == writer.no && p.date == eveDay) page = p.text;
    ASSERT_FALSE(page.isEmpty()) << writer.name.toStdString() << " wrote nothing on Christmas Eve";
    EXPECT_TRUE(waitFor([&] { return log.find("txtNikki").value("text").toString() == page; }, 20))
        << log.find("txtNikki").value("text").toString().toStdString();
    picture(log, "frmNikka", "family-dailylog-diary-christmas-eve");
    // The health view's day grid on December: the weights of the person it shows, day by day.
    ASSERT_TRUE(log.click("ImgMainTabIcon_3"));
    // The diary's page leaves the main window once the health view has taken its place.
    ASSERT_TRUE(waitFor([&] { return log.shown("grdDay") && !log.shown("txtNikki"); }, 30))
        << log.describe().toStdString();
    ASSERT_TRUE(pageTo(log, eveDay, {"lblDate1_0", "lblDate1_1"},
                       {{"btnYear1_0", "btnYear1_1"}, {"btnMonth1_0", "btnMonth1_1"}}))
        << log.describe().toStdString();
    const familyfixture::Member person =
        memberNamed(log.find("cboKenkou").value("text").toString());
    QStringList weights, shownWeights;
    int weighed = 0;
    for (int day = 1; day <= 31; ++day) {
        QString weight;
        for (const familyfixture::HealthDay& h : familyfixture::decemberHealth())
            if (h.member == person.no && h.date.day() == day && h.weight > 0)
                weight = QString::number(h.weight);
        weighed += weight.isEmpty() ? 0 : 1;
        weights << QStringLiteral("%1: %2").arg(day).arg(weight);
        shownWeights << QStringLiteral("%1: %2").arg(day).arg(log.cell("grdDay", day, 1));
    }
    ASSERT_GT(weighed, 0) << person.name.toStdString() << " weighed nothing in December";
    EXPECT_EQ(shownWeights.join('\n').toStdString(), weights.join('\n').toStdString());
    // The picture once the main window is drawn without the diary's page (the page's frame goes
    // a moment after the health view has come).
    const QImage diaryPicture(e2eArtifacts() + "family-dailylog-diary-christmas-eve.png");
    EXPECT_TRUE(waitFor(
        [&] {
            picture(log, "frmNikka", "family-dailylog-health-december");
            return QImage(e2eArtifacts() + "family-dailylog-health-december.png") != diaryPicture;
        },
        20))
        << "the main window still shows the diary's page";
    // The health view asks the recipe book for the member's meals; the daily log closes once
    // that is answered.
    const qint64 pid = log.pid();
    EXPECT_TRUE(closeUntilEnded(log, "frmNikka", pid, 60))
        << "the daily log did not end: " << log.describe().toStdString();

    // The recipe book from the panel's icon, its menu table paged to the day of the family's
    // week: the day's dishes meal by meal, each food line named.
    const Probe recipes(m_root + "probe/recipebook.sock");
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmK010"); }, 60))
        << recipes.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QDate menuDay = familyfixture::recipeWeekDay();
    ASSERT_TRUE(pageTo(
        recipes, menuDay, {"lblDate_0", "lblDate_1", "lblDate_2"},
        {{"btnYear_0", "btnYear_1"}, {"btnMonth_0", "btnMonth_1"}, {"btnDay_0", "btnDay_1"}}))
        << recipes.describe().toStdString();
    QStringList dishes, shownDishes;
    for (const familyfixture::MenuDay& day : familyfixture::recipeWeek()) {
        if (day.date != menuDay) continue;
        QList<int> next(6, 0);
        for (const familyfixture::MenuItem& item : day.items) {
            const int meal = int(item.meal);
            const QString grid = QStringLiteral("grdKondate1_%1").arg(meal - 1);
            const QString shown = recipes.cell(grid, next[meal]++, 1);
            const bool dish = item.recipe >= 0;
            dishes << QStringLiteral("%1: %2").arg(meal).arg(
                dish ? familyfixture::recipes().value(item.recipe).name : "(food)");
            shownDishes << QStringLiteral("%1: %2").arg(meal).arg(
                dish || shown.isEmpty() ? shown : QStringLiteral("(food)"));
        }
    }
    ASSERT_FALSE(dishes.isEmpty()) << "no menu on " << menuDay.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(shownDishes.join('\n').toStdString(), dishes.join('\n').toStdString());
    picture(recipes, "frmK010", "family-recipebook-menu-day");
    const qint64 cook = recipes.pid();
    ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmMain"}}));
    EXPECT_TRUE(waitFor([&] { return processEnded(cook); }, 60))
        << "the recipe book did not end with its last window: " << recipes.describe().toStdString();
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
