/*
 * Tests an update list in three layers: the reader that turns its XML into items with nested
 * processes, the checker that decides from files, digests and registry values which processes
 * apply, and the numbered functions that a command can call. The first two layers work on bare
 * objects, while the function tests share a fixture that owns a whole updater application and go
 * through its executer. Results are read from return values, from fields that the calls set and
 * from the text of the log file, so the log has to be open before a call whose lines are checked.
 */
#include <gtest/gtest.h>

#include <QMessageBox>

#include "UpdaterTestSupport.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CUpdateList.h"
#include "liveupgrade/download/CUpdateChecker.h"

using namespace liveupgrade;
namespace reg = platform::registry;

namespace {

// The reader takes a path and not bytes, so the XML goes to a file first, and a second call with
// the same folder writes over the first list. The result is null when no list could be read, so a
// caller has to test it before it touches an item.
std::unique_ptr<UpdateItems> load(const QString& folder, const QByteArray& xml, CUpdaterLog* log)
{
    writeFile(folder + QStringLiteral("updatelist.xml"), xml);
    CUpdateList reader(log);
    reader.SetPath(folder + QStringLiteral("updatelist.xml"));
    return reader.Load();
}

TEST(UpdateList, TheWrapperIsRequiredAndItemsAreFoundAnywhereBelowIt)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("list"));
    CUpdaterLog log;
    log.Open(folder);
    // Here ProductUpdate is itself the root element. Nothing wraps it, so the load fails although
    // the item inside is well formed.
    EXPECT_FALSE(load(folder, "<ProductUpdate><UpdateItem no=\"1\"/></ProductUpdate>", &log));
    EXPECT_TRUE(readFile(log.FileName()).contains("Could not 'ProductUpdate' element"));
    // The same element loads once W stands around it. Item 1 lies in an UpdateList and item 2
    // directly below ProductUpdate, and both must be found.
    auto list =
        load(folder,
             "<W><ProductUpdate prodtype=\"L6\"><UpdateList><UpdateItem no=\"1\" "
             "selected=\"TRUE\"/></UpdateList>"
             "<UpdateItem no=\"2\" visible=\"yes\"><Processes><Process no=\"7\"><EntryType "
             "nowait=\"true\" show=\"hide\">"
             "Execute</EntryType><Parameter>a</Parameter><Parameter>b</Parameter><Parameter "
             "name=\"K\">1</Parameter>"
             "<Parameter "
             "name=\"K\">2</Parameter><DownloadFileDigest>900150983cd24fb0d6963f7d28e17f72</"
             "DownloadFileDigest>"
             "<Processes><Process "
             "no=\"8\"/></Processes></Process></Processes></UpdateItem></ProductUpdate></W>",
             &log);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    // TRUE in capitals counts as true, while yes does not and leaves visible false.
    EXPECT_TRUE((*list)[0]->selected);
    EXPECT_FALSE((*list)[1]->visible);
    const CUpdateProcess& p = *(*list)[1]->processes[0];
    EXPECT_EQ(p.number, 7);
    EXPECT_TRUE(p.nowait);
    EXPECT_EQ(p.show, QStringLiteral("hide"));
    // Of two unnamed Parameter elements the later one wins, and so does the later of two with the
    // name K: b and 2 remain.
    EXPECT_EQ(p.Parameter, QStringLiteral("b"));
    EXPECT_EQ(p.GetParam(QStringLiteral("K")), QStringLiteral("2"));
    // The XML has the digest in lower case. It is held as bytes and ToHex writes capitals, so the
    // spelling in the list is lost.
    EXPECT_EQ(CFileDigest::ToHex(p.DownloadFileDigest),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // Process 8 is nested in process 7 and must turn up among the children of that process.
    ASSERT_EQ(p.processes.size(), 1u);
    EXPECT_EQ(p.processes[0]->number, 8);
    EXPECT_TRUE(readFile(log.FileName())
                    .contains("DEBUG  --DownloadFileDigest:900150983CD24FB0D6963F7D28E17F72"));
}

// One row of the condition table. The expected value stands for both the answer of the check and
// the execute flag it leaves on the process.
struct ConditionCase
{
    const char* condition;
    const char* file;    // local file, relative to the install folder
    const char* digest;  // LocalFileDigest
    bool expected;
};

// Has no state of its own; it only ties the row type to the parameterised test.
class Conditions : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(Conditions, DecideWhetherAProcessApplies)
{
    const ConditionCase& c = GetParam();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("cond"));
    // abc.txt is the one file written here, so missing.txt in the table is a local file that does
    // not exist.
    writeFile(folder + QStringLiteral("abc.txt"), "abc");
    CUpdateProcess p;
    p.DownloadCondition = QString::fromLatin1(c.condition);
    p.LocalFilePath = QString::fromLatin1(c.file);
    CFileDigest::HexToBytes(QString::fromLatin1(c.digest), p.LocalFileDigest);
    // The folder is the base for the relative LocalFilePath. The answer must also be stored in
    // p.execute, so that the decision stays with the process.
    EXPECT_EQ(CUpdateChecker(nullptr, folder).TestCondition(p), c.expected);
    EXPECT_EQ(p.execute, c.expected);
}

// MD5 of the three bytes abc, which the test writes to abc.txt. A row with this digest describes
// an unchanged file.
const char* kAbc = "900150983CD24FB0D6963F7D28E17F72";
// With abc.txt present the digest decides: kAbc makes DifferentDigest false and 0011 makes it
// true. A missing file does not stop a process, as both digest rows with missing.txt give true. An
// empty condition applies without any file.
INSTANTIATE_TEST_SUITE_P(
    UpdateList, Conditions,
    ::testing::Values(ConditionCase{"IdenticalDigest", "abc.txt", kAbc, true},
                      ConditionCase{"IdentialDigest", "abc.txt", kAbc, true},
                      ConditionCase{"IdenticalDigest", "abc.txt", "00", false},
                      ConditionCase{"DifferentDigest", "missing.txt", kAbc, true},
                      ConditionCase{"DifferentDigest", "abc.txt", "0011", true},
                      ConditionCase{"DifferentDigest", "abc.txt", kAbc, false},
                      ConditionCase{"identicaldigest", "missing.txt", kAbc, true},
                      ConditionCase{"Exist", "abc.txt", "", true},
                      ConditionCase{"Exist", "missing.txt", "", false},
                      ConditionCase{"NoExist", "missing.txt", "", true},
                      ConditionCase{"", "", "", true}));

TEST(UpdateList, RegistryConditionsAndTheItemCheck)
{
    reg::setString(reg::Root::LocalMachine, QStringLiteral("SOFTWARE\\Orvanta\\Cond"),
                   QStringLiteral("Text"), QStringLiteral("abc"));
    reg::setDword(reg::Root::LocalMachine, QStringLiteral("SOFTWARE\\Orvanta\\Cond"),
                  QStringLiteral("Num"), 12);
    // Key carries the full path from the name of the root down to the value name as its last part,
    // so one string names root, key and value.
    auto make = [](const char* condition, const char* key, const char* value) {
        auto p = std::make_unique<CUpdateProcess>();
        p->DownloadCondition = QString::fromLatin1(condition);
        p->params.insert(QStringLiteral("Key"),
                         QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvanta\\Cond\\") +
                             QString::fromLatin1(key));
        p->params.insert(QStringLiteral("Value"), QString::fromLatin1(value));
        return p;
    };
    CUpdateChecker checker;
    // Quotes inside Value mark a text and bare digits a number: "abc" is compared with the string
    // value and 12 with the dword.
    EXPECT_TRUE(checker.TestCondition(*make("IdenticalRegistry", "Text", "\"abc\"")));
    EXPECT_TRUE(checker.TestCondition(*make("IdenticalRegistry", "Num", "12")));
    EXPECT_TRUE(checker.TestCondition(*make("DifferentRegistry", "Num", "13")));
    EXPECT_TRUE(checker.TestCondition(*make("NoExistRegistry", "None", "1")));
    EXPECT_FALSE(checker.TestCondition(*make("ExistRegistry", "None", "1")));
    EXPECT_FALSE(
        reg::keyExists(reg::Root::LocalMachine, QStringLiteral("SOFTWARE\\Orvanta\\Nothing")));
    // The path climbs out of Cond to a key that the check above has shown to be absent. The
    // condition must hold for a missing key too, not only for a missing value in a key that
    // exists.
    EXPECT_TRUE(checker.TestCondition(*make("NoExistRegistry", "..\\Nothing\\V", "1")));

    CUpdateItem item;
    item.selected = true;
    item.processes.push_back(make("NoExist", "x", "1"));
    // /bin/sh exists, so NoExist is false for the only process and the item loses its selection.
    item.processes[0]->LocalFilePath = QStringLiteral("/bin/sh");
    checker.CheckItem(item);
    EXPECT_FALSE(item.selected);  // every process tests false
    // The new process has the same condition, which is false again, but its type is Control.
    // CheckItem therefore sets selected back to true, and ExecCount finds one process of the two.
    item.processes.push_back(make("NoExist", "x", "1"));
    item.processes[1]->EntryType = QStringLiteral("Control");
    item.processes[1]->LocalFilePath = QStringLiteral("/bin/sh");
    checker.CheckItem(item);
    EXPECT_TRUE(item.selected);  // a Control always counts
    EXPECT_EQ(item.ExecCount(), 1);
    // An item without processes has none that could test false, so it stays selected.
    CUpdateItem empty;
    empty.selected = true;
    checker.CheckItem(empty);
    EXPECT_TRUE(empty.selected);
}

// Gives each test a new application whose install folder is the temporary root itself, so a file
// written to root can be named by a relative path.
class Functions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("func"));
        app.log.Open(root);
        app.SetInstallFolder(root);
        app.SetWorkFolder(root + QStringLiteral("work/"));
    }
    // Builds the command by hand from a number and parameters, so no configuration file is needed.
    // The result is the function's own code, whose meaning differs from number to number.
    int run(int funcno, QMap<QString, QString> params = {})
    {
        CCommandDef c;
        c.m_FuncNo = funcno;
        c.m_Params = params;
        return app.executer.Execute(c);
    }
    // Searches the whole log, so it tells that a line was written at some time during the test,
    // not by which call.
    bool logged(const char* text) { return readFile(app.log.FileName()).contains(text); }

    QString root;
    CUpdaterApp app;
};

TEST_F(Functions, NumbersWithoutAFunctionReturnZero)
{
    for (int n : {0, 6, 17, 89}) EXPECT_EQ(run(n), 0) << n;
    EXPECT_TRUE(logged("Execute function=:FuncNo=17"));
    EXPECT_EQ(run(3), 2);  // no list loaded
    // Functions 4 and 5 take an absent list as nothing to do and succeed with 1, where function 3
    // answers 2.
    EXPECT_EQ(run(4), 1);
    EXPECT_EQ(run(5), 1);
}

TEST_F(Functions, EndStepSetsTheExitCode)
{
    // Function -1 returns -1 whatever its parameters say. The exit code has to be read from
    // m_ReturnCode.
    EXPECT_EQ(run(-1, {{QStringLiteral("ReturnCode"), QStringLiteral("7")},
                       {QStringLiteral("NoDisconnect"), QStringLiteral("TRUE")}}),
              -1);
    EXPECT_EQ(app.m_ReturnCode, 7);
    EXPECT_EQ(app.m_NoDisconnect, 1);
    // Text that is no number becomes 0 and replaces the 7 of the call before, so a bad ReturnCode
    // leaves no old code standing.
    EXPECT_EQ(run(-1, {{QStringLiteral("ReturnCode"), QStringLiteral("abc")}}), -1);
    EXPECT_EQ(app.m_ReturnCode, 0);
}

TEST_F(Functions, LocalFilesAndRemoval)
{
    writeFile(root + QStringLiteral("abc.txt"), "abc");
    // Function 14 asks whether a file is there. The digest is an optional second test and may be
    // in lower case.
    EXPECT_EQ(run(14, {{QStringLiteral("LocalFile"), QStringLiteral("abc.txt")}}), 1);
    EXPECT_EQ(run(14, {{QStringLiteral("LocalFile"), QStringLiteral("abc.txt")},
                       {QStringLiteral("LocalDigest"),
                        QStringLiteral("900150983cd24fb0d6963f7d28e17f72")}}),
              1);
    // This digest has 31 digits in place of 32. It must not count as no digest at all, so the
    // answer is 2 although the file exists.
    EXPECT_EQ(run(14, {{QStringLiteral("LocalFile"), QStringLiteral("abc.txt")},
                       {QStringLiteral("LocalDigest"),
                        QStringLiteral("900150983cd24fb0d6963f7d28e17f7")}}),
              2);
    EXPECT_TRUE(logged("WARNG  Invalid digest 900150983cd24fb0d6963f7d28e17f7"));
    EXPECT_EQ(run(14, {{QStringLiteral("LocalFile"), QStringLiteral("none.txt")}}), 2);
    // Removing a file that is not there succeeds, and only the log shows that nothing was deleted.
    EXPECT_EQ(run(16, {{QStringLiteral("RemoveFile"), QStringLiteral("none.txt")}}), 1);
    EXPECT_TRUE(logged("File not found:File=none.txt"));
    EXPECT_EQ(run(16, {{QStringLiteral("RemoveFile"), QStringLiteral("abc.txt")}}), 1);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("abc.txt")));
}

TEST_F(Functions, CommandsRunWithAnArgumentList)
{
    // The quoted part must reach the shell as one argument, the script exit 4. Its code 4 comes
    // back because Wait is true.
    EXPECT_EQ(run(11, {{QStringLiteral("Command"), QStringLiteral("/bin/sh -c \"exit 4\"")},
                       {QStringLiteral("Wait"), QStringLiteral("true")}}),
              4);
    EXPECT_EQ(run(11, {{QStringLiteral("Command"), QStringLiteral("/no/such/program")},
                       {QStringLiteral("Wait"), QStringLiteral("true")}}),
              -1);
    // Without Wait the value of ExitCode is the result, even though the program does not exist.
    EXPECT_EQ(run(11, {{QStringLiteral("Command"), QStringLiteral("/no/such/program")},
                       {QStringLiteral("ExitCode"), QStringLiteral("5")}}),
              5);
    EXPECT_EQ(run(11, {{QStringLiteral("Command"), QString()}}), 0);
    EXPECT_EQ(run(12, {{QStringLiteral("Command"), QStringLiteral("connect")}}), -2);
    EXPECT_TRUE(logged("ConnectControl command error=connect"));
}

TEST_F(Functions, MessageBoxButtonsAndAnswers)
{
    int buttons = 0, defaultButton = 0;
    int answer = QMessageBox::Ok;
    // Takes the place of the real box, so no window opens. It keeps the buttons it is asked for
    // and returns answer, which each case sets before its call.
    app.messageBox = [&](const QString&, const QString& title, int b, int d, int) {
        EXPECT_EQ(title, QStringLiteral("Orvanta オンライン アップデート"));
        buttons = b;
        defaultButton = d;
        return answer;
    };
    // yesno in lower case is not taken as a type and falls back to a single OK button, whose
    // answer is 1.
    EXPECT_EQ(run(10, {{QStringLiteral("Type"), QStringLiteral("yesno")}}), 1);
    EXPECT_EQ(buttons, int(QMessageBox::Ok));
    answer = QMessageBox::Ignore;
    // Ignore is the third of Abort, Retry and Ignore, so the result is 3. DefaultBtn counts from 1
    // in the same order.
    EXPECT_EQ(run(10, {{QStringLiteral("Type"), QStringLiteral("ABORTRETRYIGNORE")},
                       {QStringLiteral("DefaultBtn"), QStringLiteral("3")}}),
              3);
    EXPECT_EQ(defaultButton, int(QMessageBox::Ignore));
    answer = QMessageBox::No;
    // No is the second of three buttons and gives 2. A default of 9 lies past the last button, so
    // the first one, Yes, is used.
    EXPECT_EQ(run(10, {{QStringLiteral("Type"), QStringLiteral("YESNOCANCEL")},
                       {QStringLiteral("DefaultBtn"), QStringLiteral("9")}}),
              2);
    EXPECT_EQ(defaultButton, int(QMessageBox::Yes));
    answer = 0;
    EXPECT_EQ(run(10), 0);
}

TEST_F(Functions, LibraryFunctionsAndTheirReturnRules)
{
    struct Case
    {
        const char* function;
        const char* r1;
        const char* r2;
        int result;
    };
    // Return1 and Return2 hold the library values that become 1 and 2. An exact value beats Other:
    // with Other and 0, zero gives 2 and seven gives 1. An empty Return2 takes what Return1 does
    // not name, so zero with 7 and empty gives 2. Seven with 1 and 2 fits neither and gives 9.
    const Case cases[] = {{"ReturnsZero", "Other", "0", 2}, {"ReturnsSeven", "Other", "0", 1},
                          {"ReturnsSeven", "7", "", 1},     {"ReturnsZero", "7", "", 2},
                          {"ReturnsSeven", "1", "2", 9},    {"Missing", "", "", 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(run(13, {{QStringLiteral("DllFile"), QStringLiteral(LU6TESTLIB)},
                           {QStringLiteral("FuncName"), QString::fromLatin1(c.function)},
                           {QStringLiteral("Return1"), QString::fromLatin1(c.r1)},
                           {QStringLiteral("Return2"), QString::fromLatin1(c.r2)}}),
                  c.result)
            << c.function << " " << c.r1 << " " << c.r2;
    }
    // A library that is not there ends in 9 as well, like the function that the loop could not
    // find in a library that exists.
    EXPECT_EQ(run(13, {{QStringLiteral("DllFile"), root + QStringLiteral("none.so")}}), 9);
    EXPECT_TRUE(logged("Not found DLL-func:Missing()"));
}

}  // namespace
