/*
 * Checks the tab-separated text of recovery records and how record files and their neighbours are
 * treated on disk. Bytes go through parse with a list of allowed line shapes and come out as a
 * status and a record, while write and read make the same trip through a real file. The disk tests
 * work in temporary folders of their own, and those comparing modes first set the umask to 022, so
 * a plainly created file starts at 0644. Refusal notices stay pending between calls until taken,
 * so the last test has to start with none waiting.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/recovery/RecoveryRecord.h"

namespace rec = platform::recovery;

namespace {

// A line is a key, "0" or "1", followed by exactly two names, so "0\tCard.mdb" is one name short
// and the key "2" is unknown.
const std::vector<rec::Shape> kStage = {{"0", 2}, {"1", 2}};

// Permission bits plus setuid, setgid and sticky, with the file type masked off. stat follows
// links, so a link would report its target's mode; a failed stat fails the test and returns 0.
mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

}  // namespace

TEST(RecoveryRecord, PlainNamesOnly)
{
    for (const char* good : {"Card.mdb", "kept-Card.mdb", "名前.mdb", ".hidden", "a..b"})
        EXPECT_TRUE(rec::isPlainName(QString::fromUtf8(good))) << good;
    // Besides separators and control characters, the list covers a name of 256 characters, one
    // past the usual 255-byte limit of a file name, and a lone surrogate, which has no valid UTF-8
    // form.
    const QString bad[] = {QString(),
                           ".",
                           "..",
                           "../x",
                           "/etc/passwd",
                           "a/b",
                           "a\nb",
                           QString("a") + QChar(0) + "b",
                           "a\tb",
                           QString(256, u'x'),
                           QString(QChar(0xD800))};
    for (const QString& name : bad) EXPECT_FALSE(rec::isPlainName(name)) << name.toStdString();
}

TEST(RecoveryRecord, PathsOnlyWhereTheShapeTakesThem)
{
    // The third value, true, makes "far" take an absolute path and nothing else: a bare
    // "Family.mdb" is refused there, just as a path is refused under "file".
    const std::vector<rec::Shape> shapes = {{"file", 1}, {"far", 1, true}};
    EXPECT_TRUE(rec::parse("far\t/data/com/Family.mdb\nfile\tCard.mdb\n", shapes).ok());
    for (const char* bad :
         {"file\t/data/com/Family.mdb\n", "far\tFamily.mdb\n", "far\t/data/../etc/passwd\n",
          "far\t/data//x\n", "far\t/data/x/\n", "far\t/\n"})
        EXPECT_EQ(rec::parse(bad, shapes).status, rec::Status::Refused) << bad;
}

// Each hostile line is refused or damaged, never read; a record with one is not taken in part.
TEST(RecoveryRecord, HostileLinesAreNeverTaken)
{
    struct Case
    {
        QByteArray bytes;
        rec::Status status;
    };
    // Refused means a name that may not be used; Damaged means a wrong form, such as a missing
    // name, an unknown key, an empty line or invalid UTF-8. CutShort is a last line without its
    // newline, but a bad name in that unfinished line still gives Refused.
    const Case cases[] = {
        {"0\t../../victim.txt\tnothing\n", rec::Status::Refused},
        {"1\t/etc/passwd\tbuilt\n", rec::Status::Refused},
        {"0\tCard.mdb\tsub/built\n", rec::Status::Refused},
        {"0\t\tbuilt\n", rec::Status::Refused},
        {"0\t..\tbuilt\n", rec::Status::Refused},
        {QByteArray("0\tCard.mdb\0x\tbuilt\n", 18), rec::Status::Refused},
        {"0\tCard.mdb\tbuilt\n1\t../x\tb\n", rec::Status::Refused},
        {"0\tCard.mdb\n", rec::Status::Damaged},
        {"2\tCard.mdb\tbuilt\n", rec::Status::Damaged},
        {"\n", rec::Status::Damaged},
        {"0\tCard.mdb\tbuilt\n\n1\ta\tb\n", rec::Status::Damaged},
        {"0\tCard\xff.mdb\tbuilt\n", rec::Status::Damaged},
        {"0\tCard.mdb\tbuilt\n1\tYokin.mdb\tbu", rec::Status::CutShort},
        {"0\tCard.mdb\tbuilt\n1\t../x\tbu", rec::Status::Refused},
    };
    for (const Case& c : cases) {
        const rec::ReadResult r = rec::parse(c.bytes, kStage);
        EXPECT_EQ(int(r.status), int(c.status))
            << c.bytes.toStdString() << " " << r.why.toStdString();
        EXPECT_GE(r.badLine, 0);
    }
    // "bu" would pass as a name, so the missing newline alone shows the second line is incomplete.
    // The whole line before it is kept and the tail is dropped.
    const rec::ReadResult cut = rec::parse("0\tCard.mdb\tbuilt\n1\tYokin.mdb\tbu", kStage);
    ASSERT_EQ(cut.record.size(), 1u);
    EXPECT_EQ(cut.record[0].names, QStringList({"Card.mdb", "built"}));
}

TEST(RecoveryRecord, WrittenRecordReadsBackWithTheSuitesRights)
{
    ::umask(022);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/swap.lst";
    // Key "1" stands before "0" so that the comparison after reading also proves the order of
    // entries is kept.
    const rec::Record record = {{"1", {"Card.mdb", "Card.mdb"}}, {"0", {"名前.mdb", "b"}}};
    ASSERT_TRUE(rec::write(path, record));
    EXPECT_EQ(modeOf(path), 0600u);
    const rec::ReadResult r = rec::read(path, kStage);
    ASSERT_TRUE(r.ok()) << r.why.toStdString();
    EXPECT_EQ(r.record, record);
    EXPECT_FALSE(QFile::exists(path + ".new"));

    // A name that is not plain is never written, and the record in place stays.
    QString why;
    EXPECT_FALSE(rec::write(path, {{"0", {"../x", "b"}}}, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(rec::read(path, kStage).record, record);

    // In a folder the household shares, the record is the group's too.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 02770), 0);
    // Under umask 022 a file created with 0660 would end up 0640, so the expected 0660 shows the
    // group's write right survives the umask.
    ASSERT_TRUE(rec::write(path, record));
    EXPECT_EQ(modeOf(path), 0660u);
}

TEST(RecoveryRecord, ALinkOrFolderIsNoRecordAndNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString outside = dir.path() + "/outside.lst";
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\tCard.mdb\tbuilt\n");
    f.close();
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/in/sub"));
    ASSERT_TRUE(QFile::link(outside, dir.path() + "/in/swap.lst"));
    // The link's target is a valid record for these shapes, so the refusal comes from the link
    // itself.
    EXPECT_EQ(rec::read(dir.path() + "/in/swap.lst", kStage).status, rec::Status::Refused);
    EXPECT_EQ(rec::read(dir.path() + "/in/sub", kStage).status, rec::Status::Refused);
    EXPECT_EQ(rec::read(dir.path() + "/in/none", kStage).status, rec::Status::Missing);
    EXPECT_EQ(rec::kindOf(dir.path() + "/in", "swap.lst"), rec::Kind::Other);
    EXPECT_EQ(rec::kindOf(dir.path() + "/in", "sub"), rec::Kind::Other);
    EXPECT_EQ(rec::kindOf(dir.path() + "/in", "none"), rec::Kind::Missing);
    EXPECT_EQ(rec::kindOf(dir.path(), "outside.lst"), rec::Kind::File);
    // No such file was made above the temporary folder, yet the answer is Other and not Missing: a
    // name that is not plain is not treated as merely absent.
    EXPECT_EQ(rec::kindOf(dir.path(), "../outside.lst"), rec::Kind::Other);
    ASSERT_TRUE(QFile::link(dir.path() + "/in/sub", dir.path() + "/in/linked"));
    // The trailing slash matters, because the system follows a link when its path ends in one; the
    // check has to see the link despite it.
    EXPECT_TRUE(rec::isRealFolder(dir.path() + "/in/sub/"));
    EXPECT_FALSE(rec::isRealFolder(dir.path() + "/in/linked/"));
}

TEST(RecoveryRecord, ACopyGetsTheRightsOfTheFileItReplaces)
{
    ::umask(022);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString live = dir.path() + "/Card.mdb", copy = dir.path() + "/Card.mdb.rekey";
    for (const QString& p : {live, copy}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(modeOf(copy), 0644u);
    ASSERT_TRUE(QFile::setPermissions(
        live, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    ASSERT_TRUE(rec::giveRightsOf(copy, live));
    EXPECT_EQ(modeOf(copy), 0660u);
    // Others never keep a right a database had by mistake.
    ASSERT_EQ(::chmod(QFile::encodeName(live).constData(), 0644), 0);
    // 0644 without the rights of others is 0640; the group's read right stays.
    ASSERT_TRUE(rec::giveRightsOf(copy, live));
    EXPECT_EQ(modeOf(copy), 0640u);
    // A new file: the suite's own rights.
    ASSERT_TRUE(rec::giveRightsOf(copy, QString()));
    EXPECT_EQ(modeOf(copy), 0600u);
    // A model file that does not exist counts like an empty path: the copy falls back to 0600.
    ASSERT_TRUE(rec::giveRightsOf(copy, dir.path() + "/none.mdb"));
    EXPECT_EQ(modeOf(copy), 0600u);
}

// A link planted at a file's name is replaced, never written through.
TEST(RecoveryRecord, AFileReplacedWholeNeverWritesThroughALink)
{
    ::umask(022);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString victim = dir.path() + "/victim.txt", named = dir.path() + "/in/Orbwide6.ini";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/in"));
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("the victim's own");
    v.close();
    ASSERT_TRUE(QFile::link(victim, named));
    ASSERT_TRUE(rec::replaceFile(named, "[Setting]\r\nKey=1\r\n"));
    EXPECT_FALSE(QFileInfo(named).isSymLink());
    // The link's target has mode 0644, which would have given 0640; 0600 shows the link was
    // handled as a new file and its target's rights were not taken over.
    EXPECT_EQ(modeOf(named), 0600u);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("the victim's own"));
    // A plain file keeps its rights (others' taken away) and gets the new bytes.
    ASSERT_EQ(::chmod(QFile::encodeName(named).constData(), 0664), 0);
    ASSERT_TRUE(rec::replaceFile(named, "x"));
    EXPECT_EQ(modeOf(named), 0660u);
    // Hidden files are listed too, so a temporary file left behind by either replacement would
    // show up here.
    EXPECT_EQ(QDir(dir.path() + "/in").entryList(QDir::Files | QDir::Hidden),
              QStringList{"Orbwide6.ini"});
}

TEST(RecoveryRecord, RefusedRecordsNameTheirFolderOnce)
{
    EXPECT_TRUE(rec::takeRefusedNotice().isEmpty());
    // The file is noted twice but the notice names its folder once, and taking the notice empties
    // it.
    rec::noteRefused("/data/orb/.stage-x/swap.lst", "planted");
    rec::noteRefused("/data/orb/.stage-x/swap.lst", "planted");
    const QString notice = rec::takeRefusedNotice();
    EXPECT_EQ(notice, rec::refusedMessage("/data/orb/.stage-x"));
    EXPECT_TRUE(notice.contains("/data/orb/.stage-x"));
    EXPECT_TRUE(rec::takeRefusedNotice().isEmpty());
}
