// The window probe's look-and-fit op over a window as a running program shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/uiprobe/FitProbe.h"

namespace platform::uiprobe {
namespace {

// A window of 420×300 with a label too narrow for its text, shown as a program shows it.
struct ShownWindow
{
    ShownWindow()
    {
        dialog.setObjectName(QStringLiteral("frmMeal"));
        dialog.setWindowTitle(QStringLiteral("献立"));
        dialog.resize(420, 300);
        label = new QLabel(QStringLiteral("お気に入りの料理の名前"), &dialog);
        label->setObjectName(QStringLiteral("lblName"));
        label->setGeometry(8, 8, 40, 20);
        dialog.show();
        QApplication::processEvents();
    }
    QDialog dialog;
    QLabel* label;
};

QString table(const QTemporaryDir& dir, const QString& name, const QString& line)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("# program\twindow\tcontrol\tkind\tcovers\treason\n" + line + "\n").toUtf8());
    return path;
}

QStringList faultsOf(const QJsonObject& report)
{
    QStringList out;
    for (const QJsonValue& v : report.value("faults").toArray()) {
        const QJsonObject f = v.toObject();
        out << f.value("kind").toString() + QLatin1Char(' ') + f.value("control").toString();
    }
    return out;
}

TEST(FitProbe, NamesTheCutTextOfTheWindowAsItStandsAndLeavesItShown)
{
    ShownWindow w;
    const QJsonObject report = fitReport(&w.dialog, QStringLiteral("recipebook"), {});
    ASSERT_TRUE(report.value("ok").toBool()) << report.value("error").toString().toStdString();
    EXPECT_EQ(report.value("window").toString(), QStringLiteral("frmMeal"));
    EXPECT_TRUE(faultsOf(report).contains(QStringLiteral("CutText lblName")))
        << faultsOf(report).join(u'\n').toStdString();
    EXPECT_EQ(report.value("w").toInt(), 420);
    EXPECT_EQ(report.value("h").toInt(), 300);
    EXPECT_TRUE(w.dialog.isVisible());
    EXPECT_EQ(w.dialog.size(), QSize(420, 300));
}

// The tables given by path: an intended fault is left out and counted, a fault still to mend
// is told apart from the new ones; each entry counts only under its program and window name.
TEST(FitProbe, TakesTheCheckTablesForTheWindowsNameInThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString line =
        QStringLiteral("recipebook\tfrmK010\tlblName\tCutText\t*\tthe name is cut");
    const QString exemptions = table(dir, QStringLiteral("exemptions.tsv"), line);
    const QString known = table(dir, QStringLiteral("known.tsv"), line);
    ShownWindow w;
    struct Case
    {
        const char* program;
        const char* as;
        const char* field;
        bool cut, isKnown;
        int exempted;
    };
    const Case cases[] = {
        {"recipebook", "frmK010", "exemptions", false, false, 1},
        {"recipebook", "frmK010", "known", false, true, 0},
        {"recipebook", "", "exemptions", true, false, 0},
        {"homeledger", "frmK010", "known", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.as + " " + c.field);
        const QString path = QLatin1String(c.field) == QLatin1String("known") ? known : exemptions;
        const QJsonObject report =
            fitReport(&w.dialog, QString::fromLatin1(c.program),
                      {{"as", QString::fromLatin1(c.as)}, {QLatin1String(c.field), path}});
        ASSERT_TRUE(report.value("ok").toBool()) << report.value("error").toString().toStdString();
        EXPECT_EQ(faultsOf(report).contains(QStringLiteral("CutText lblName")), c.cut);
        EXPECT_EQ(report.value("known").toArray().size() == 1, c.isKnown);
        EXPECT_EQ(report.value("exempted").toInt(), c.exempted);
    }
}

// A page shown inside its program's main window, checked under the page's name: the tables'
// entries name the page's controls from the page, and they meet the page's controls below the
// main window's frame too; a control of that name elsewhere in the main window stays a fault.
TEST(FitProbe, APageInsideItsMainWindowMeetsTheEntriesOfThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exemptions =
        table(dir, QStringLiteral("exemptions.tsv"),
              QStringLiteral("recipebook\tfrmK010\tlblName\tCutText\t*\tthe name is cut"));
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.resize(600, 400);
    auto* frame = new QWidget(&main);
    frame->setObjectName(QStringLiteral("MDIClient"));
    frame->setGeometry(0, 0, 600, 200);
    auto* page = new QWidget(frame);
    page->setObjectName(QStringLiteral("frmK010"));
    page->setGeometry(0, 0, 600, 200);
    auto* inPage = new QLabel(QStringLiteral("お気に入りの料理の名前"), page);
    inPage->setObjectName(QStringLiteral("lblName"));
    inPage->setGeometry(8, 8, 40, 20);
    auto* other = new QWidget(&main);
    other->setObjectName(QStringLiteral("frmC010"));
    other->setGeometry(0, 220, 600, 100);
    auto* elsewhere = new QLabel(QStringLiteral("お気に入りの料理の名前"), other);
    elsewhere->setObjectName(QStringLiteral("lblName"));
    elsewhere->setGeometry(8, 8, 40, 20);
    main.show();
    QApplication::processEvents();
    const QJsonObject report =
        fitReport(&main, QStringLiteral("recipebook"),
                  {{"as", QStringLiteral("frmK010")}, {"exemptions", exemptions}});
    ASSERT_TRUE(report.value("ok").toBool()) << report.value("error").toString().toStdString();
    const QStringList faults = faultsOf(report);
    EXPECT_FALSE(faults.contains(QStringLiteral("CutText MDIClient/frmK010/lblName")))
        << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("CutText frmC010/lblName")))
        << faults.join(u'\n').toStdString();
    EXPECT_EQ(report.value("exempted").toInt(), 1);
}

TEST(FitProbe, AWindowLargerThanTheScreenGivenIsOutside)
{
    ShownWindow w;
    const QJsonObject small = fitReport(&w.dialog, QStringLiteral("recipebook"),
                                        {{"screen", QJsonObject{{"w", 400}, {"h", 300}}}});
    EXPECT_TRUE(faultsOf(small).contains(QStringLiteral("Outside ")))
        << faultsOf(small).join(u'\n').toStdString();
    const QJsonObject usual = fitReport(&w.dialog, QStringLiteral("recipebook"), {});
    EXPECT_FALSE(faultsOf(usual).contains(QStringLiteral("Outside ")));
}

// A table the probe cannot take whole is an error, never a report without it.
// The modes the request names are each clicked and looked at: the second measure's legend is
// cut, and the first measure is shown again afterwards.
TEST(FitProbe, LooksAtEveryModeTheRequestNames)
{
    ShownWindow w;
    w.label->setText(QStringLiteral("体重"));
    w.label->setGeometry(8, 8, 80, 20);
    auto* first = new QRadioButton(QStringLiteral("体重"), &w.dialog);
    first->setObjectName(QStringLiteral("optGraph_0"));
    first->setGeometry(8, 40, 100, 24);
    first->setChecked(true);
    auto* second = new QRadioButton(QStringLiteral("血圧"), &w.dialog);
    second->setObjectName(QStringLiteral("optGraph_2"));
    second->setGeometry(120, 40, 100, 24);
    QObject::connect(second, &QRadioButton::clicked, w.label,
                     [&w] { w.label->setText(QStringLiteral("最高血圧と最低血圧の目安")); });
    QObject::connect(first, &QRadioButton::clicked, w.label,
                     [&w] { w.label->setText(QStringLiteral("体重")); });
    first->show();
    second->show();
    QApplication::processEvents();
    EXPECT_TRUE(faultsOf(fitReport(&w.dialog, QStringLiteral("dailylog"), {})).isEmpty());
    const QJsonObject report = fitReport(
        &w.dialog, QStringLiteral("dailylog"),
        QJsonObject{
            {"modes", QJsonArray{QStringLiteral("optGraph_0"), QStringLiteral("optGraph_2")}}});
    EXPECT_TRUE(faultsOf(report).contains(QStringLiteral("CutText lblName")))
        << faultsOf(report).join(u'\n').toStdString();
    EXPECT_TRUE(first->isChecked());
}

TEST(FitProbe, RefusesATableItCannotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken =
        table(dir, QStringLiteral("broken.tsv"), QStringLiteral("recipebook\tfrmMeal"));
    ShownWindow w;
    for (const QString& path : {QStringLiteral("tests/lookfit/exemptions.tsv"),
                                dir.filePath(QStringLiteral("missing.tsv")), broken}) {
        SCOPED_TRACE(path.toStdString());
        const QJsonObject report =
            fitReport(&w.dialog, QStringLiteral("recipebook"), {{"exemptions", path}});
        EXPECT_FALSE(report.value("ok").toBool());
        EXPECT_FALSE(report.value("error").toString().isEmpty());
        EXPECT_FALSE(report.contains("faults"));
    }
}

}  // namespace
}  // namespace platform::uiprobe
