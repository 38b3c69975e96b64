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

const QString kBookSave = QStringLiteral("住所録は変更されています。保存しますか？");

class AddressBookKeeps : public InstalledSuite, public ::testing::WithParamInterface<int>
{
protected:
    Probe book() const { return Probe(m_root + "probe/addressbook.sock"); }
    QStringList workingCopies() const
    {
        return QDir(m_runtime).entryList({QStringLiteral("lumora6-addressbook-*")},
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
