/*
 * Kills a CSV import running in a child process and checks that the next start puts the user's
 * books back. The test stores one book, writes a large BOOK.CSV and starts the child on it;
 * Book.old appearing tells it that the old database has been set aside. After SIGKILL it calls
 * FncOperateCheck in its own process, as the next start would, and reads the book back.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "common/cards/CardsData.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/basRegist.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/text/Cp932.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

class CsvKill : public OrbDataTest
{
};

TEST_F(CsvKill, ImportKilledMidFileIsPutBackAtTheNextStart)
{
    basMDBIoOrb::SubDBOpen(301);
    ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(301)->DbExecute(
        "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')"));
    basMDBIoOrb::FncDBClose(301);

    const QString folder = m_root + "csv/";
    QDir().mkpath(folder);
    QFile f(folder + "BOOK.CSV");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::text::toCp932("\"書名\"\r\n"));
    // Enough rows that the child is still importing after the 300 ms wait below.
    for (int i = 0; i < 200000; ++i)
        f.write(platform::text::toCp932(
            QString(
                "\"本%1\",\"\",\"\",\"2001\",\"1\",\"1\",\"\",\"1\",\"\",\"\",\"\",\"メモ\"\r\n")
                .arg(i)));
    f.close();

    QProcess child;
    child.start(CSV_CHILD, {m_root, folder, "BOOK.CSV"});
    ASSERT_TRUE(child.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(orbFolder() + "Book.old") && t.elapsed() < 20000) QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(orbFolder() + "Book.old")) << "the import never set the books aside";
    QThread::msleep(300);
    ASSERT_EQ(child.state(), QProcess::Running) << "the import ended before it could be killed";
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    // SIGKILL gives the child no chance to tidy up, so its operate flag is still 1 for
    // FncOperateCheck to find.
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Orb"), 1);

    EXPECT_TRUE(common::cards::basOperateCheckOrb::FncOperateCheck());
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.old"));
    // The start's repair compacts and backs up the database it put back: its rows, not its
    // bytes, are the user's.
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, BookNm FROM 書籍メイン"),
              QStringList({"7|今日の本"}));
}

}  // namespace
