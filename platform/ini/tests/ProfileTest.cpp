#include "platform/ini/Profile.h"

#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

#include <QFile>
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform::ini;

namespace {
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = platform::testing::makeTempFolder() + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
}  // namespace

TEST(Profile, ReadsWithWindowsSemantics)
{
    const QString file = writeFile(QStringLiteral("a.ini"),
        QByteArray("; comment\r\n[DirName]\r\n  KakeiPath = kakeibo2 \r\ncomPath=\"com x\"\r\n"
                   "garbage line\r\n[Other]\r\nn=42abc\r\nneg=-7\r\nhex=0x1F\r\ntext=abc\r\n"));
    EXPECT_EQ(getString(file, QStringLiteral("dirname"), QStringLiteral("kakeipath")),
              QStringLiteral("kakeibo2"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("comPath")),
              QStringLiteral("com x"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("missing"),
                        QStringLiteral("kakeibo")),
              QStringLiteral("kakeibo"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("missing")), QString());
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("n"), 5), 42);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("neg"), 5), -7);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("hex"), 5), 31);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("text"), 5), 0);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("none"), 5), 5);
    EXPECT_EQ(getInt(file + QStringLiteral("x"), QStringLiteral("Other"), QStringLiteral("n"), 9), 9);
}

TEST(Profile, JapaneseValueComesBackWholeAndLongValuesAreCutInBytes)
{
    const QString dir = platform::testing::makeTempFolder();
    const QString file = dir + QStringLiteral("j.ini");
    const QString ten = QString::fromUtf8("家計簿家計簿家計簿家");
    ASSERT_TRUE(writeString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), ten));
    EXPECT_EQ(getString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), QString(), 256), ten);
    // A 6-byte buffer holds 5 bytes: two whole characters.
    EXPECT_EQ(getString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), QString(), 6),
              QString::fromUtf8("家計"));
}

TEST(Profile, OlderCp932FilesAreRead)
{
    const QString file = writeFile(QStringLiteral("old.ini"),
        platform::text::toCp932(QString::fromUtf8("[費目･内訳]\r\n名前=食費\r\n")));
    EXPECT_EQ(getString(file, QString::fromUtf8("費目･内訳"), QString::fromUtf8("名前")),
              QString::fromUtf8("食費"));
}

TEST(Profile, WriteCreatesFileAndSectionAndKeepsOtherLines)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("new/sub/b.ini");
    ASSERT_TRUE(writeString(file, QStringLiteral("S1"), QStringLiteral("k"), QStringLiteral("1")));
    ASSERT_TRUE(writeString(file, QStringLiteral("S2"), QStringLiteral("k"), QStringLiteral("2")));
    ASSERT_TRUE(writeString(file, QStringLiteral("s1"), QStringLiteral("K"), QStringLiteral("3")));
    ASSERT_TRUE(writeString(file, QStringLiteral("S1"), QStringLiteral("j"), QStringLiteral("4")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[S1]\r\nK=3\r\nj=4\r\n[S2]\r\nk=2\r\n"));
    EXPECT_EQ(sectionNames(file), QStringList({QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(keyNames(file, QStringLiteral("s1")), QStringList({QStringLiteral("K"), QStringLiteral("j")}));
    ASSERT_TRUE(deleteKey(file, QStringLiteral("S1"), QStringLiteral("k")));
    EXPECT_EQ(getString(file, QStringLiteral("S1"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    ASSERT_TRUE(deleteSection(file, QStringLiteral("S2")));
    EXPECT_EQ(sectionNames(file), QStringList({QStringLiteral("S1")}));
}

TEST(Profile, EmptySectionAndKeyAreAllowed)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("marker.pre");
    ASSERT_TRUE(writeString(file, QString(), QString(), QStringLiteral("x")));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(getString(file, QString(), QString()), QStringLiteral("x"));
}

// Runs only as the child of the test below: rewrites one key forever with two values of
// different lengths.
TEST(ProfileChild, WriteLoop)
{
    const QString file = qEnvironmentVariable("INI_CHILD_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "child process only";
    for (int i = 0;; ++i)
        writeString(file, QStringLiteral("S"), QStringLiteral("v"),
                    QString(i % 2 ? 3000 : 2000, i % 2 ? u'b' : u'a'));
}

TEST(Profile, KilledWriterNeverLeavesHalfAFile)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("k.ini");
    const QString a(2000, u'a'), b(3000, u'b');
    ASSERT_TRUE(writeString(file, QStringLiteral("S"), QStringLiteral("v"), a));
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("INI_CHILD_FILE"), file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ProfileChild.WriteLoop")});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(30 + 17 * round);
        child.kill();  // SIGKILL, wherever the writer is
        child.waitForFinished();
        const QString v = getString(file, QStringLiteral("S"), QStringLiteral("v"), QString(), 4096);
        EXPECT_TRUE(v == a || v == b) << "round " << round << " length " << v.size();
    }
}
