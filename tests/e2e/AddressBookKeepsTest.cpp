// The installed address book keeps what the family typed when its run does not end as it
// should: eight addresses read in from a CSV file and a card being typed, then the run ended
// by a logout's SIGTERM or by SIGKILL. The next start offers the addresses back, naming when
// they were left, before anything removes them; taken back they are the book, and a clean end
// afterwards leaves nothing behind.
#include <signal.h>
#include <sys/stat.h>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

const QString kBookSave = QStringLiteral("現住所録の内容を保存しますか？");

class AddressBookKeeps : public InstalledSuite, public ::testing::WithParamInterface<int>
{
protected:
    Probe book() const { return Probe(m_root + "probe/addressbook.sock"); }
    // The working copies lie in the data root, where a logout and a reboot keep them.
    QStringList workingCopies() const
    {
        return QDir(m_data + "/Drafts/addressbook")
            .entryList({QStringLiteral("lumora6-addressbook-*")},
                       QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The family's own CSV file, as a spreadsheet saves it: name and reading a line.
    QString familyCsv() const
    {
        const QString path = m_root + "home/family.csv";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 8; ++i)
            f.write(QStringLiteral("住所%1,じゅうしょ%1\r\n").arg(i).toUtf8());
        return path;
    }
    void startBook(QProcess& program, const QStringList& args)
    {
        startAlone(program, QStringLiteral("addressbook"), QStringList{"/LANE6"} + args);
    }
    QString m_runtime;
};

TEST_P(AddressBookKeeps, AKilledRunsAddressesAreOfferedBackAndKept)
{
    const int signal = GetParam();
    ASSERT_NO_FATAL_FAILURE(install());
    m_runtime = m_root + "runtime";
    ASSERT_TRUE(QDir().mkpath(m_runtime));
    QFile::setPermissions(m_runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_env.insert("XDG_RUNTIME_DIR", m_runtime);

    // Eight addresses read in, a new card typed into, nothing saved.
    QProcess first;
    startBook(first, {familyCsv()});
    ASSERT_TRUE(waitFor([&] { return book().shown("CCsvMappingDlg"); }, 60))
        << book().describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(book().clickText("OK"));
    ASSERT_TRUE(waitFor([&] { return book().rows("CAddressbooklistView") == 8; }, 30))
        << book().describe().toStdString();
    ASSERT_TRUE(book().ok({{"op", "trigger"}, {"name", "cmdNewRecord"}}));
    ASSERT_TRUE(waitFor([&] { return book().shown("CImeEdit"); }, 20));
    ASSERT_TRUE(book().type("CImeEdit", QStringLiteral("Tanaka")));
    ASSERT_TRUE(
        waitFor([&] { return book().find("CImeEdit").value("text").toString() == "Tanaka"; }, 10));
    ASSERT_EQ(workingCopies().size(), 1);

    const qint64 pid = book().pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), signal), 0);
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << book().describe().toStdString();
    first.waitForFinished(30000);
    ASSERT_EQ(workingCopies().size(), 1) << "the working copy went with the run";
    // The session's end empties the runtime folder, as the system does after a logout.
    ASSERT_TRUE(QDir(m_runtime).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(m_runtime));
    QFile::setPermissions(m_runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The next start asks before anything removes the copy, and names when it was left.
    QProcess second;
    startBook(second, {});
    ASSERT_TRUE(waitFor([&] { return !book().messageBox().isNull(); }, 60))
        << book().describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString offer = book().messageBox();
    EXPECT_TRUE(offer.contains(QStringLiteral("保存されていない"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QStringLiteral("8件"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QStringLiteral("残された日時"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QString::number(QDate::currentDate().year()) + "年"))
        << offer.toStdString();
    picture(book(), "QLN6ADDRS",
            QStringLiteral("addressbook-keeps-offer-%1").arg(signal == SIGKILL ? "kill" : "term"));
    ASSERT_TRUE(book().answerJapanese("Yes"));
    ASSERT_TRUE(waitFor([&] { return book().rows("CAddressbooklistView") == 8; }, 30))
        << book().rows("CAddressbooklistView");
    QStringList names;
    for (int row = 0; row < 8; ++row) names << book().cell("CAddressbooklistView", row, 1);
    names.sort();
    EXPECT_EQ(names.first(), QStringLiteral("住所1"));
    EXPECT_EQ(names.last(), QStringLiteral("住所8"));
    EXPECT_EQ(workingCopies().size(), 1) << "the copy taken back is gone, this run's stays";
    // After a logout's end the card being typed comes back too, offered after the book (a crash
    // keeps only the book); declined here, it goes.
    if (signal == SIGTERM) {
        ASSERT_TRUE(waitFor([&] { return book().messageBox().contains("Tanaka"); }, 20))
            << book().describe().toStdString();
        ASSERT_TRUE(book().answerJapanese("No"));
        ASSERT_TRUE(waitFor([&] { return book().messageBox().isNull(); }, 10));
    } else {
        EXPECT_FALSE(waitFor([&] { return !book().messageBox().isNull(); }, 2))
            << "offered after a crash: " << book().messageBox().toStdString();
    }

    // Its own close asks about the book; ended so, nothing is offered or left after it.
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    ASSERT_TRUE(waitFor([&] { return book().messageBox() == kBookSave; }, 20))
        << book().describe().toStdString();
    ASSERT_TRUE(book().answerJapanese("No"));
    EXPECT_TRUE(second.waitForFinished(30000)) << "the address book did not end";
    EXPECT_EQ(workingCopies(), QStringList());
    QProcess third;
    startBook(third, {});
    ASSERT_TRUE(waitFor([&] { return book().shown("QLN6ADDRS"); }, 60));
    EXPECT_FALSE(waitFor([&] { return !book().messageBox().isNull(); }, 3))
        << "asked again: " << book().messageBox().toStdString();
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    EXPECT_TRUE(third.waitForFinished(30000));
}

INSTANTIATE_TEST_SUITE_P(Signals, AddressBookKeeps, ::testing::Values(SIGTERM, SIGKILL),
                         [](const auto& info) {
                             return std::string(info.param == SIGKILL ? "Sigkill" : "Sigterm");
                         });

}  // namespace

namespace {

using namespace e2e;

// A FIFO named as the family's CSV, handed to the address book at its start, is refused at
// once in Japanese: the book never waits on it and stays usable. A file that is no text gets
// the reader's own message instead of an empty column dialog.
TEST_F(InstalledSuite, TheAddressBookRefusesAFifoAndAFileThatIsNoText)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe book(m_root + "probe/addressbook.sock");
    const QString fifo = m_root + "home/pipe.csv";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString binary = m_root + "home/picture.csv";
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, 'x');
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char(1 + (i * 131 + 17) % 255);
        f.write(bytes);
    }
    const QString refused = fifo + QStringLiteral(" はファイルではないため、開けません。");
    QProcess program;
    startAlone(program, QStringLiteral("addressbook"), {"/LANE6", fifo});
    ASSERT_TRUE(waitFor([&] { return book.messageBox() == refused; }, 60))
        << book.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(book.answerJapanese("Ok"));
    ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS") && book.messageBox().isNull(); }, 20));

    // The book answers: a card opens and closes.
    ASSERT_TRUE(book.ok({{"op", "trigger"}, {"name", "cmdNewRecord"}}));
    ASSERT_TRUE(waitFor([&] { return book.shown("CImeEdit"); }, 20));
    ASSERT_TRUE(book.click("btnClose"));
    ASSERT_TRUE(waitFor([&] { return !book.shown("CImeEdit"); }, 20));
    const qint64 pid = book.pid();
    ASSERT_TRUE(book.ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_TRUE(processEnded(pid));

    QProcess again;
    startAlone(again, QStringLiteral("addressbook"), {"/LANE6", binary});
    ASSERT_TRUE(waitFor(
        [&] {
            return book.messageBox() ==
                   QStringLiteral(
                       "このファイルは文字のファイルではないため、CSVとして読み込め"
                       "ません。");
        },
        60))
        << book.describe().toStdString();
    EXPECT_FALSE(book.shown("CCsvMappingDlg"));
    ASSERT_TRUE(book.answerJapanese("Ok"));
    ASSERT_TRUE(waitFor([&] { return book.messageBox().isNull(); }, 20));
    ASSERT_TRUE(book.ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    EXPECT_TRUE(again.waitForFinished(30000));
}

}  // namespace

namespace {

using namespace e2e;

// The address book taken back after a kill as the family left it: a saved book whose item and
// classification names were changed afterwards comes back with them and with its file (not
// as a new unsaved book of bare records), and its save goes to that file. Declined, the copy
// goes and the book opens empty; a book of the most records a book holds comes back whole.
class AddressBookTakesBack : public InstalledSuite
{
protected:
    static constexpr const char* kWindow = "QLN6ADDRS";
    static constexpr const char* kList = "CAddressbooklistView";
    Probe book() const { return Probe(m_root + "probe/addressbook.sock"); }
    QStringList workingCopies() const
    {
        return QDir(m_data + "/Drafts/addressbook")
            .entryList({QStringLiteral("lumora6-addressbook-*")},
                       QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The family's own CSV file, as a spreadsheet saves it: name and reading a line.
    QString familyCsv(int rows) const
    {
        const QString path = m_root + QStringLiteral("home/family%1.csv").arg(rows);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray text;
        for (int i = 1; i <= rows; ++i)
            text += QStringLiteral("住所%1,じゅうしょ%1\r\n").arg(i).toUtf8();
        f.write(text);
        return path;
    }
    void startBook(QProcess& program, const QStringList& args)
    {
        startAlone(program, QStringLiteral("addressbook"), QStringList{"/LANE6"} + args);
    }
    QString title() const
    {
        for (const QJsonValue& w : book().windows())
            if (w.toObject().value("name").toString() == QLatin1String(kWindow))
                return w.toObject().value("title").toString();
        return {};
    }
    // The state the program reaches, waited for as long as it goes on working; false when it
    // ended before it got there, or stood still (neither answered its probe nor used the
    // processor) for a minute. While it reads in or drops thirty thousand records its window
    // answers nothing, on a slow, busy machine for minutes: that alone is not a program that
    // stopped.
    bool reaches(const std::function<bool()>& state, qint64 pid, int seconds = 1500)
    {
        qint64 used = processorTime(pid);
        QElapsedTimer still;
        still.start();
        return waitFor(
                   [&] {
                       if (state() || processEnded(pid)) return true;
                       const qint64 now = processorTime(pid);
                       if (now != used || book().answers()) still.restart();
                       used = now;
                       return still.elapsed() > 60000;
                   },
                   seconds) &&
               state();
    }
    // The processor time the process has used, in clock ticks (-1 when it is gone).
    static qint64 processorTime(qint64 pid)
    {
        const QList<QByteArray> fields = platform::testing::statFields(pid);
        // After the name: state, …, user time (the 12th) and system time (the 13th).
        if (fields.size() < 13) return -1;
        return fields[11].toLongLong() + fields[12].toLongLong();
    }
    // The book read in from the family's CSV file through its column dialog.
    void importCsv(QProcess& program, int rows)
    {
        startBook(program, {familyCsv(rows)});
        ASSERT_TRUE(waitFor([&] { return book().shown("CCsvMappingDlg"); }, 60))
            << book().describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        const qint64 pid = book().pid();
        ASSERT_TRUE(book().clickText("OK"));
        ASSERT_TRUE(reaches([&] { return book().rows(kList) == rows; }, pid))
            << book().rows(kList) << " rows: " << book().describe().toStdString();
    }
    // The run ended by SIGKILL, its working copy left.
    void kill(QProcess& program)
    {
        const qint64 pid = book().pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
        ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40));
        program.waitForFinished(30000);
        ASSERT_EQ(workingCopies().size(), 1) << "the working copy went with the run";
    }
    // The next start's offer of what the killed run left, answered.
    void answerOffer(QProcess& program, const QString& count, const QString& answer)
    {
        startBook(program, {});
        ASSERT_TRUE(waitFor([&] { return !book().messageBox().isNull(); }, 60))
            << book().describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        const QString offer = book().messageBox();
        EXPECT_TRUE(offer.contains(QStringLiteral("保存されていない"))) << offer.toStdString();
        EXPECT_TRUE(offer.contains(count + QStringLiteral("件"))) << offer.toStdString();
        ASSERT_TRUE(book().answerJapanese(answer));
    }
    // A name dialog opened from its menu command, one of its boxes read, and closed unchanged.
    QString nameShown(const char* command, const char* dialog, const char* box)
    {
        if (!book().ok({{"op", "trigger"}, {"name", command}})) return "(no command)";
        if (!waitFor([&] { return book().shown(box); }, 20)) return "(no dialog)";
        const QString text = book().find(box).value("text").toString();
        book().click("btnCancel");
        waitFor([&] { return !book().shown(dialog); }, 20);
        return text;
    }
    // A name typed into a name dialog over the one shown, and set.
    void rename(const char* command, const char* dialog, const char* box, const QString& name)
    {
        ASSERT_TRUE(book().ok({{"op", "trigger"}, {"name", command}}));
        ASSERT_TRUE(waitFor([&] { return book().shown(box); }, 20))
            << book().describe().toStdString();
        ASSERT_TRUE(book().key(box, QStringLiteral("Ctrl+A")));
        ASSERT_TRUE(book().type(box, name));
        ASSERT_TRUE(waitFor([&] { return book().find(box).value("text").toString() == name; }, 10))
            << book().find(box).value("text").toString().toStdString();
        ASSERT_TRUE(book().click("btnSet"));
        ASSERT_TRUE(waitFor([&] { return !book().shown(dialog); }, 20));
    }
};

TEST_F(AddressBookTakesBack, ATakenBackBookHasItsNamesAndFileAndIsSavedThere)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString path = m_root + "home/family.adb";

    // Eight addresses read in and saved as the family's book, then its names changed.
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(importCsv(first, 8));
    ASSERT_TRUE(book().ok({{"op", "trigger"}, {"name", "cmdSaveAs"}}));
    ASSERT_TRUE(waitFor([&] { return book().shown("fileNameEdit"); }, 20))
        << book().describe().toStdString();
    ASSERT_TRUE(book().key("fileNameEdit", QStringLiteral("Ctrl+A")));
    ASSERT_TRUE(book().type("fileNameEdit", path));
    ASSERT_TRUE(book().key("fileNameEdit", QStringLiteral("Return")));
    ASSERT_TRUE(waitFor([&] { return title().startsWith(QStringLiteral("family.adb")); }, 30))
        << title().toStdString() << " " << book().describe().toStdString();
    ASSERT_TRUE(QFileInfo(path).isFile());
    ASSERT_NO_FATAL_FAILURE(
        rename("cmdItemNames", "CItemNameDlg", "edtItemName1", QStringLiteral("お名前")));
    ASSERT_NO_FATAL_FAILURE(
        rename("cmdClassNames", "CClassNameDlg", "edtClassName1", QStringLiteral("家族")));
    ASSERT_NO_FATAL_FAILURE(kill(first));

    // Taken back: the book's file in the caption, its names in their dialogs.
    QProcess second;
    ASSERT_NO_FATAL_FAILURE(answerOffer(second, QStringLiteral("8"), QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([&] { return book().rows(kList) == 8; }, 60)) << book().rows(kList);
    EXPECT_TRUE(title().startsWith(QStringLiteral("family.adb - "))) << title().toStdString();
    EXPECT_EQ(nameShown("cmdItemNames", "CItemNameDlg", "edtItemName1"), QStringLiteral("お名前"));
    EXPECT_EQ(nameShown("cmdClassNames", "CClassNameDlg", "edtClassName1"), QStringLiteral("家族"));
    EXPECT_EQ(nameShown("cmdClassNames", "CClassNameDlg", "edtClassName2"),
              QStringLiteral("会社関係"));
    picture(book(), kWindow, "addressbook-takes-back-book");

    // The close asks about the book as for any book; はい saves it into its own file.
    const qint64 pid = book().pid();
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kWindow}}));
    ASSERT_TRUE(waitFor([&] { return book().messageBox() == kBookSave; }, 20))
        << book().describe().toStdString();
    ASSERT_TRUE(book().answerJapanese("Yes"));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
        << "still open, asking where to save? " << book().describe().toStdString();
    second.waitForFinished(30000);
    EXPECT_EQ(workingCopies(), QStringList());

    // The file holds the names: opened again, nothing is offered and they are there.
    QProcess third;
    startBook(third, {path});
    ASSERT_TRUE(waitFor([&] { return book().rows(kList) == 8; }, 60))
        << book().describe().toStdString();
    EXPECT_TRUE(book().messageBox().isNull()) << book().messageBox().toStdString();
    EXPECT_EQ(nameShown("cmdItemNames", "CItemNameDlg", "edtItemName1"), QStringLiteral("お名前"));
    EXPECT_EQ(nameShown("cmdClassNames", "CClassNameDlg", "edtClassName1"), QStringLiteral("家族"));
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kWindow}}));
    EXPECT_TRUE(third.waitForFinished(30000));
}

// いいえ to the offer: the copy goes, the book opens empty as at any start, and the next start
// asks nothing.
TEST_F(AddressBookTakesBack, ADeclinedOfferRemovesTheCopyAndTheBookOpensEmpty)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(importCsv(first, 8));
    ASSERT_NO_FATAL_FAILURE(kill(first));

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(answerOffer(second, QStringLiteral("8"), QStringLiteral("No")));
    ASSERT_TRUE(waitFor([&] { return book().shown(kWindow) && book().messageBox().isNull(); }, 30))
        << book().describe().toStdString();
    EXPECT_EQ(book().rows(kList), 0);
    EXPECT_TRUE(title().startsWith(QStringLiteral("無題"))) << title().toStdString();
    EXPECT_EQ(workingCopies().size(), 1) << "only this run's own copy stays";
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kWindow}}));
    EXPECT_TRUE(second.waitForFinished(30000)) << book().describe().toStdString();
    EXPECT_EQ(workingCopies(), QStringList());

    QProcess third;
    startBook(third, {});
    ASSERT_TRUE(waitFor([&] { return book().shown(kWindow); }, 60));
    EXPECT_FALSE(waitFor([&] { return !book().messageBox().isNull(); }, 3))
        << "asked again: " << book().messageBox().toStdString();
    EXPECT_EQ(book().rows(kList), 0);
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kWindow}}));
    EXPECT_TRUE(third.waitForFinished(30000));
}

// The most records a book holds, read in and killed before a save, come back whole.
TEST_F(AddressBookTakesBack, ThirtyThousandAddressesComeBackWhole)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(importCsv(first, 30000));
    ASSERT_NO_FATAL_FAILURE(kill(first));

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(answerOffer(second, QStringLiteral("30000"), QStringLiteral("Yes")));
    const qint64 pid = book().pid();
    ASSERT_TRUE(reaches([&] { return book().rows(kList) == 30000; }, pid))
        << book().rows(kList) << " rows: " << book().describe().toStdString();
    QSet<QString> sample;
    for (int row : {0, 1, 14999, 29998, 29999}) {
        const QString name = book().cell(kList, row, 1);
        EXPECT_TRUE(name.startsWith(QStringLiteral("住所"))) << row << ": " << name.toStdString();
        sample << name;
    }
    EXPECT_EQ(sample.size(), 5);
    EXPECT_EQ(workingCopies().size(), 1) << "the copy taken back is gone, this run's stays";
    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kWindow}}));
    ASSERT_TRUE(waitFor([&] { return !book().messageBox().isNull(); }, 60));
    ASSERT_TRUE(book().answerJapanese("No"));
    // Dropping the records takes the program a while: its end is waited for while it works.
    const bool ended = reaches([&] { return processEnded(pid); }, pid, 900);
    EXPECT_TRUE(ended) << book().describe().toStdString() << (ended ? "" : stacksOf(pid));
    second.waitForFinished(30000);
    EXPECT_EQ(workingCopies(), QStringList());
}

}  // namespace
