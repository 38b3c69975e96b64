// The start of the postcard program: its switches and the hand-back at the end.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Start.h"
#include "postcardprint/app/Lane2Watch.h"

using namespace postcardprint;

// Checks how the postcard program starts and ends, without opening a window. A table of argument
// lists goes through the command parser, and small hand-over files written to temporary folders go
// through the hand-back reader. The profile tests work on the one application object of the
// process: they reset it, point it at a private ini file, load or save, and compare what comes
// back. The last table feeds raw wait statuses and two flags to the rule that decides whether a
// watching start hands back.
struct SwitchCase
{
    const char* name;
    QStringList arguments;
    Lane2Command::Switch kind;
    // True in the table for "/LANE6" and false for "/lane6", though both give the same kind: the
    // letter case of the switch decides the hand-back, not which switch is recognised.
    bool handBack;
    const char* handOver;
    const char* postcard;
    // The option's marker and its file together, or an empty list. A trailing "/g" without a file
    // leaves it empty, and "/G" is not taken for the postcard file either.
    QStringList option;
};

class Switches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(Switches, AreReadFromTheArgumentList)
{
    const SwitchCase& c = GetParam();
    const Lane2Command command = ParseLane2Command(c.arguments);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.handBack, c.handBack);
    EXPECT_EQ(command.handOverFile, QString::fromUtf8(c.handOver));
    EXPECT_EQ(command.postcardFile, QString::fromUtf8(c.postcard));
    EXPECT_EQ(command.addressFileOption, c.option);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Switches,
    ::testing::Values(
        SwitchCase{"None", {}, Lane2Command::Switch::None, false, "", "", {}},
        SwitchCase{"Other", {"/X"}, Lane2Command::Switch::None, false, "", "", {}},
        SwitchCase{
            "Lane", {"/LANE6", "/h/a.csv"}, Lane2Command::Switch::Lane6, true, "/h/a.csv", "", {}},
        SwitchCase{"LowerCaseHasNoHandBack",
                   {"/lane6", "/h/a.csv"},
                   Lane2Command::Switch::Lane6,
                   false,
                   "/h/a.csv",
                   "",
                   {}},
        SwitchCase{"Orbwide",
                   {"/ORBWIDE6", "/h/a.csv", "/h/card.QLF"},
                   Lane2Command::Switch::Orbwide6,
                   false,
                   "/h/a.csv",
                   "/h/card.QLF",
                   {}},
        SwitchCase{"OrbwideOneArgument",
                   {"/ORBWIDE6", "/h/a.csv"},
                   Lane2Command::Switch::Orbwide6,
                   false,
                   "/h/a.csv",
                   "",
                   {}},
        SwitchCase{"GamesFolderStaysAPath",
                   {"/LANE6", "/Games/book.csv"},
                   Lane2Command::Switch::Lane6,
                   true,
                   "/Games/book.csv",
                   "",
                   {}},
        SwitchCase{"AddressFileOption",
                   {"/ORBWIDE6", "/h/a.csv", "/G", "/h/b.csv"},
                   Lane2Command::Switch::Orbwide6,
                   false,
                   "/h/a.csv",
                   "",
                   {"/G", "/h/b.csv"}},
        SwitchCase{"OptionWithoutFile",
                   {"/LANE6", "/h/a.csv", "/g"},
                   Lane2Command::Switch::Lane6,
                   true,
                   "/h/a.csv",
                   "",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The folder must end in a separator, because the name is appended directly. Every call writes the
// same name and truncates what was there, so a test has to finish with one file before it writes
// the next. The file is closed when f leaves scope, which makes the bytes readable for the caller.
QString writeHandOver(const QString& folder, const QString& firstLine)
{
    const QString path = folder + QStringLiteral("orbwide.csv");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is stored in code page 932 and ended with CR LF. One quoted record follows
    // it, so a reader has to stop at the line end to get the header alone.
    f.write(platform::text::toCp932(firstLine) + "\r\n\"a\",\"b\"\r\n");
    return path;
}

QString fakeInstall(const QString& root)
{
    const QString bin = root + QStringLiteral("bin");
    QFile panel(bin + QStringLiteral("/infopanel"));
    // Making a QFile touches nothing on disk, but opening it for writing needs the folder, so this
    // has to come before the open.
    QDir().mkpath(bin);
    EXPECT_TRUE(panel.open(QIODevice::WriteOnly));
    panel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return bin;
}

// The path is taken by value, so replace() edits a private copy: "/t/bin" comes back as "\t\bin"
// and the caller's string stays as it was.
QString windowsPath(QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); }

}  // namespace

TEST(HandBack, StartsOnlyTheInstallFoldersPanel)
{
    const QString root = platform::testing::makeTempFolder();
    const QString bin = fakeInstall(root);
    // The header's parts are separated by "/", so the paths inside it carry backslashes. With bin
    // "/t/bin" the line reads "#GENCSV100/\t\bin\infopanel/\t\bin": tag, program, folder.
    const QString good =
        writeHandOver(root, QStringLiteral("#GENCSV100/") + windowsPath(bin + "/infopanel") + "/" +
                                windowsPath(bin));
    const HandBack h = ReadHandBack(good, bin);
    EXPECT_TRUE(h.allowed);
    EXPECT_EQ(h.program, bin + QStringLiteral("/infopanel"));
    EXPECT_EQ(h.folder, bin);
    EXPECT_EQ(HandBackArguments(good), (QStringList{QStringLiteral("/CLOSEQL"), good}));

    // Another program, even one beside the panel, is refused.
    const QString other = writeHandOver(root, QStringLiteral("#GENCSV100/") +
                                                  windowsPath(QStringLiteral("/usr/bin/xterm")) +
                                                  "/" + windowsPath(bin));
    const HandBack refused = ReadHandBack(other, bin);
    // A refused program is still reported by its path, in forward slashes, so the caller can name
    // it in a message.
    EXPECT_FALSE(refused.allowed);
    EXPECT_EQ(refused.program, QStringLiteral("/usr/bin/xterm"));

    const QString noFolder =
        writeHandOver(root, QStringLiteral("#GENCSV100/") + windowsPath(bin + "/infopanel"));
    // Without the folder part the header is incomplete: the hand-back is refused and, unlike the
    // case above, no program is reported.
    EXPECT_FALSE(ReadHandBack(noFolder, bin).allowed);
    EXPECT_TRUE(ReadHandBack(noFolder, bin).program.isEmpty());
    EXPECT_FALSE(ReadHandBack(root + QStringLiteral("missing.csv"), bin).allowed);
    EXPECT_FALSE(ReadHandBack(QString(), bin).allowed);
}

TEST(Profile, ALabelSheetStoredTwiceIsListedOnce)
{
    CLane2App& app = CLane2App::instance();
    // The application object outlives each test, so what an earlier one left has to be cleared
    // before the profile path is set.
    app.reset();
    app.profilePath = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    const QString section = QString::fromUtf8("タックシール");
    // The second and third are the same sheet; the fourth differs in its columns only.
    const struct
    {
        const char* name;
        int col;
    } stored[] = {{"宛名12面", 3}, {"名刺10面", 2}, {"名刺10面", 2}, {"名刺10面", 5}};
    int n = 0;
    for (const auto& s : stored) {
        // Keys are numbered from 1. The second sheet, for example, is stored under "名前2", "メーカ2",
        // "PaperSize2", "Row2" and "Col2".
        const QString k = QString::number(++n);
        auto write = [&](const char* key, const QString& value) {
            platform::ini::writeString(app.profilePath, section, QString::fromUtf8(key) + k, value);
        };
        write("名前", QString::fromUtf8(s.name));
        write("メーカ", QString::fromUtf8("その他"));
        write("PaperSize", QStringLiteral("2100,2970"));
        write("Row", QStringLiteral("4"));
        write("Col", QString::number(s.col));
    }
    app.LoadProfileSettings();
    // Four are stored and three remain: index 0 has 3 columns, index 1 stands for both sheets with
    // 2, and index 2 has 5. The first of two equal sheets keeps its place.
    ASSERT_EQ(app.labelSheets.size(), 3u);
    const QByteArray card = platform::text::toCp932(QString::fromUtf8("名刺10面"));
    EXPECT_EQ(app.labelSheets[1].product, card);
    EXPECT_EQ(app.labelSheets[1].Col, 2);
    EXPECT_EQ(app.labelSheets[2].product, card);
    EXPECT_EQ(app.labelSheets[2].Col, 5);
}

TEST(Profile, SettingsLabelSheetsPapersAndPlacesComeBackFromLane65)
{
    CLane2App& app = CLane2App::instance();
    app.reset();
    const QString folder = platform::testing::makeTempFolder();
    app.profilePath = folder + QStringLiteral("lane65.ini");
    // The ini file does not exist yet, so this load yields the built-in defaults checked below.
    app.LoadProfileSettings();
    EXPECT_EQ(app.defaultLogFont.lfHeight, 37);
    EXPECT_EQ(app.TELTTL, QByteArray("TEL "));  // the trailing blank survives as a back quote
    EXPECT_EQ(app.addressBookClass, QStringLiteral("QLN6ADDRS"));
    app.Kumimoji = 0;
    app.TELTTL = "Tel. ";
    app.AskImageMessaege = 1;
    CSealSheet sheet;
    sheet.Col = 3;
    sheet.Row = 4;
    sheet.PaperSize = QSize(2100, 2970);
    sheet.maker = sjis(QString::fromUtf8("その他"));
    sheet.product = "A4-12";
    app.addLabelSheet(sheet);
    // The new paper gets index 23, which makes 24 in all. Given as 910 and 550, it comes back
    // further down as 550 wide and 910 high.
    EXPECT_EQ(app.FindOrAddPaper(sjis(QString::fromUtf8("名刺")), 910, 550), 23);
    app.SaveProfileSettings();
    app.SaveWindowRect(1, 0, QRect(10, 20, 640, 480));
    const QString card = folder + QStringLiteral("card.QLF");
    // The file has to exist, because a remembered file that is missing is not handed out. The
    // temporary QFile creates it empty and closes it at the end of the statement.
    QFile(card).open(QIODevice::WriteOnly);
    app.WriteLastFile(1, card);

    // Emptying the object in memory proves that the values below come from the ini file. The
    // window place was written after the last profile save, so it reaches the file by itself.
    app.reset();
    app.profilePath = folder + QStringLiteral("lane65.ini");
    app.LoadProfileSettings();
    EXPECT_EQ(app.Kumimoji, 0);
    EXPECT_EQ(app.TELTTL, QByteArray("Tel. "));
    EXPECT_EQ(app.AskImageMessaege, 1);
    // A new user starts with the generic sheets; the one defined is kept after them.
    const size_t generic = CSealSheet::GenericSheets().size();
    ASSERT_EQ(app.labelSheets.size(), generic + 1);
    EXPECT_EQ(app.labelSheets[generic], sheet);
    EXPECT_EQ(app.paperCount(), 24);
    EXPECT_EQ(app.GetPaperSize(23), QSize(550, 910));
    QRect place;
    EXPECT_TRUE(app.LoadWindowRect(1, 0, place));
    EXPECT_EQ(place, QRect(10, 20, 640, 480));
    EXPECT_FALSE(app.LoadWindowRect(3, 0, place));
    EXPECT_EQ(app.GetLastFile(1), card);
    QFile::remove(card);
    EXPECT_EQ(app.GetLastFile(1), QString());  // a file that is gone is not offered
    app.SaveWindowRect(3, 0, QRect(-5, 20, 800, 55));
    EXPECT_FALSE(app.LoadWindowRect(3, 0, place));  // a negative corner is not a place
    app.reset();
}

// Which ends of the program the start that waits for it hands back after: a crash of any kind,
// never the session's end (the signals themselves, the session end's stop, its time limit), the
// user's interrupt or an end the program reached itself.
struct WatchedEnd
{
    const char* name;
    int status;  // as waitpid gives it
    // Set when the program came to its own end. It outweighs the status: SIGKILL alone gives a
    // hand-back, SIGKILL with this flag does not.
    bool endReached;
    bool watcherAskedToEnd;
    bool handBack;
};
class WatchedEnds : public ::testing::TestWithParam<WatchedEnd>
{
};
TEST_P(WatchedEnds, HandBackOnlyAfterACrash)
{
    const WatchedEnd& c = GetParam();
    // Exit code 1 is the status 1 << 8 = 256 and gives a hand-back when the end was not reached.
    // Exit code 128 + 15 = 143, status 36608, stands for a stop by SIGTERM and gives none.
    EXPECT_EQ(HandBackAfter(c.status, c.endReached, c.watcherAskedToEnd), c.handBack);
}
// waitpid's status: a signal number alone, or the exit code shifted by eight.
INSTANTIATE_TEST_SUITE_P(
    Table, WatchedEnds,
    ::testing::Values(WatchedEnd{"Killed", SIGKILL, false, false, true},
                      WatchedEnd{"Segfault", SIGSEGV, false, false, true},
                      WatchedEnd{"Aborted", SIGABRT, false, false, true},
                      WatchedEnd{"KilledAfterItsOwnHandBack", SIGKILL, true, false, false},
                      WatchedEnd{"KilledWhileTheSessionEnds", SIGKILL, false, true, false},
                      WatchedEnd{"Terminated", SIGTERM, false, false, false},
                      WatchedEnd{"HungUp", SIGHUP, false, false, false},
                      WatchedEnd{"Interrupted", SIGINT, false, false, false},
                      WatchedEnd{"SessionEndTimeLimit", SIGALRM, false, false, false},
                      WatchedEnd{"SessionEndStop", (128 + SIGTERM) << 8, false, false, false},
                      WatchedEnd{"ClosedAndHandedBack", 0, true, false, false},
                      WatchedEnd{"ExitedWithoutItsEnd", 1 << 8, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
