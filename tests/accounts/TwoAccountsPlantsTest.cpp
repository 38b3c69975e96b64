// One member of the household plants, at a name of the shared data root that a program's start
// touches, a link to a private file or folder of hers, a FIFO, a hard link to her private file
// or a device; the other member starts the installed program as a person starts it, on a data
// root the install's set-up and the first start's conversion laid out. For every program and
// every such name: her private files keep their bytes, mode and existence, the start ends or goes
// on within its usual time and SIGTERM ends it (a FIFO never holds it), the planted thing stays,
// nothing of hers is copied into the data root, and the other member is told naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QUuid>
#include <vector>

#include "platform/dataroot/tests/Plants.h"
#include "tests/accounts/Household.h"

namespace {

using namespace accounts_tests;
using dataroot_tests::Plant;
using platform::testing::Account;

struct Name
{
    const char* at;  // below the data root
    bool folder;     // a folder belongs there
};

struct Start
{
    const char* program;
    std::vector<Name> names;
};

// The names each program's start touches on a data root the first start's conversion has run
// on: its own folder, its database, its INI, log, lock and journal files, the family's file and
// the templates. The household's presence folder every start touches; the postcard program
// touches nothing else before it asks for the address book.
const Start kStarts[] = {
    {"infopanel",
     {{"Panel", true},
      {"Panel/Panel.ini", false},
      {"Panel/PanelDat.mdb", false},
      {"Panel/PanelDat.ldb", false},
      {"Panel/Panel.log", false},
      {"bootlog.ini", false}}},
    {"homeledger",
     {{"kakeibo", true},
      {"kakeibo/Kakeibo.mdb", false},
      {"kakeibo/.restore-journal", false},
      {"com", true},
      {"backup/Operate.log", false},
      {"backup/.inilock", false}}},
    {"dailylog",
     {{"orb", true},
      {"orb/Orbwide6.ini", false},
      {"orb/.inilock", false},
      {"orb/CalBmp", true},
      {"com/Family.mdb", false},
      {"Panel/Panel.ini", false},
      {"backup/Operate.log", false}}},
    {"organizer",
     {{"orb", true},
      {"orb/Book.mdb", false},
      {"orb/Orbwide6.ini", false},
      {"orb/ZozUravi.dir", false},
      {"orb/.restore-journal", false},
      {"com/Family.mdb", false},
      {"backup/Operate.log", false}}},
    {"recipebook",
     {{"ryori", true},
      {"ryori/Set.mdb", false},
      {"ryori/.restore-journal", false},
      {"backup/Operate.log", false},
      {"backup/.inilock", false}}},
    {"socialbook",
     {{"orb", true},
      {"orb/OrbList.ini", false},
      {"orb/Orbwide6.ini", false},
      {"com/Family.mdb", false},
      {"Def", true},
      {"Def/Picture/Card/CardOtuk.bmp", false},
      {"Panel/Panel.ini", false},
      {"backup/Operate.log", false},
      {".presence/0.socialbook.lock", false}}},
    {"lifeplanner",
     {{"life", true},
      {"life/life.ini", false},
      {"life/.inilock", false},
      {"life/Lifebmp", true},
      {"life/.restore-journal", false},
      {"Dirname.ini", false},
      {"com", true},
      {"backup/Operate.log", false}}},
    {"addressbook", {{"Drafts", true}, {"Drafts/addressbook", true}}},
    {"postcardprint",
     {{".presence", true},
      {".presence/root.lock", false},
      {".presence/0.postcardprint.lock", false}}},
    {"suiteutil",
     {{"com", true},
      {"com/Family.mdb", false},
      {"kakeibo", true},
      {"kakeibo/Kakeibo.mdb", false},
      {"kakeibo/.deleting-journal", false},
      {"orb/.deleting-journal", false},
      {"ryori/.restore-journal", false},
      {"Def/Comdef/Family.mdb", false}}},
};

// Names a start does not read at all, with why: nothing is refused there, so nothing is told;
// the start is seen through to its first window painted, and the rest holds as for every row.
struct Unread
{
    const char* program;
    const char* at;
    const char* why;
};

const Unread kUnread[] = {
    {"dailylog", "orb/.inilock",
     "the start reads its settings and writes none, so it takes no lock; a refusal when a setting "
     "is written is told as it comes"},
    {"lifeplanner", "life/.inilock",
     "the start reads its settings and writes none, so it takes no lock; a refusal when a setting "
     "is written is told as it comes"},
    {"socialbook", "Def",
     "its templates and the card sheet's picture come from the install's own tree"},
    {"socialbook", "Def/Picture/Card/CardOtuk.bmp",
     "the card sheet's picture comes from the install's own tree"},
    {"suiteutil", "com/Family.mdb",
     "the menu's start does not open the family's file (the first start's conversion does)"},
    {"suiteutil", "Def/Comdef/Family.mdb",
     "the family's file is made from the install's own tree, never from the shared folder"},
};

struct Row
{
    const char* program;
    Name name;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.program << " at " << row.name.at; }

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Start& s : kStarts)
        for (const Name& n : s.names) out.push_back({s.program, n});
    return out;
}

const char* unreadOf(const Row& row)
{
    for (const Unread& u : kUnread)
        if (QByteArray(u.program) == row.program && QByteArray(u.at) == row.name.at) return u.why;
    return nullptr;
}

// What account sees of path and below it: kind, mode and size of every entry, the bytes of every
// file (a missing path shows as nothing).
QString snapshot(const Account& account, const QString& path)
{
    return runAs(account, {QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("find \"$0\" -printf '%P %y %m %s\\n' 2>/dev/null | "
                                          "sort; find \"$0\" -type f -exec sha256sum {} + | sort"),
                           path});
}

// The data root emptied of everything a row left, then laid out as a family's root is: the
// install's set-up (prepare-data.sh) and the first start's conversion (the panel's data port,
// on a bus of the install's own), both run by the planter. "" when the root is ready, else
// what the set-up said.
QString resetRoot(Household& h)
{
    if (::geteuid() == 0) {
        const QStringList entries = QDir(h.root).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entries) {
            const QString path = h.root + e;
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    } else {
        for (int round = 0; round < 2; ++round)
            for (const Account& a : h.accounts)
                runAs(a, {QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("find \"$0\" -mindepth 1 -delete 2>/dev/null"), h.root});
    }
    static const QString prepare = platform::testing::reachableCopy(
        QStringLiteral(SUITE_SOURCE_DIR) + QStringLiteral("/scripts/prepare-data.sh"));
    const Account& planter = h.accounts[0];
    const QString said =
        runAs(planter,
              {QStringLiteral("sh"), QStringLiteral("-c"),
               QStringLiteral("bash \"$0\" \"$1\" \"$2\" 2>&1 && dbus-run-session "
                              "--config-file=\"$1/share/lumora6/dbus-session.conf\" -- "
                              "\"$1/bin/dataport\" 2>&1; echo \"exit $?\""),
               prepare, installedPrefix(), h.root},
              h.environment(planter));
    const QString how = lastRunAsEnd();
    const QString bootlog =
        runAs(planter, {QStringLiteral("cat"), h.root + QStringLiteral("bootlog.ini")});
    return bootlog.contains(QStringLiteral("FirstSetup=success"))
               ? QString()
               : said + QStringLiteral("\n(the set-up's run: ") + how +
                     QStringLiteral("; bootlog.ini: ") + bootlog + u')';
}

// The planter's own things a plant points at: a private file and a private folder with a file,
// both holding bytes found nowhere else.
struct Private
{
    QString file;
    QString folder;
    QByteArray bytes;
};

Private makePrivate(const Household& h, const Account& planter)
{
    Private p;
    const QString home = h.homes.value(planter.name);
    p.folder = home + QStringLiteral("private");
    p.file = home + QStringLiteral("秘密.txt");
    p.bytes = "planter only " + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    runAs(planter, {QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("umask 077; rm -rf \"$0\" \"$1\"; mkdir \"$1\" && "
                                   "printf '%s' \"$2\" > \"$0\" && printf '%s' \"$2\" > "
                                   "\"$1/手紙.txt\" && chmod 600 \"$0\" && chmod 700 \"$1\""),
                    p.file, p.folder, QString::fromLatin1(p.bytes)});
    return p;
}

// Plants p at path as planter (a device needs root: made by root, then given to the planter);
// false with *why set when it cannot be planted here.
bool plantAs(const Account& planter, Plant p, const QString& path, bool folder, const Private& mine,
             QString* why)
{
    const QString parent = QFileInfo(path).path();
    QString make;
    switch (p) {
        case Plant::Link:
            make = QStringLiteral("ln -s \"$2\" \"$0\"");
            break;
        case Plant::Fifo:
            make = QStringLiteral("mkfifo -m 660 \"$0\"");
            break;
        case Plant::HardLink:
            make = QStringLiteral("ln \"$3\" \"$0\"");
            break;
        case Plant::Device:
            if (::geteuid() != 0) {
                *why = QStringLiteral("a device can be planted only as root (mknod)");
                return false;
            }
            break;
    }
    const QStringList args{path, parent, folder ? mine.folder : mine.file, mine.file};
    runAs(planter,
          QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("umask 007; rm -rf \"$0\"; mkdir -p \"$1\"; ") + make} +
              args);
    if (p == Plant::Device) {
        ::unlink(QFile::encodeName(path).constData());
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0660, makedev(1, 3)) != 0 ||
            ::lchown(QFile::encodeName(path).constData(), planter.uid, planter.gid) != 0) {
            *why = QStringLiteral("mknod failed");
            return false;
        }
    }
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path) &&
        runAs(planter, {QStringLiteral("stat"), QStringLiteral("-c"), QStringLiteral("%F"), path})
            .isEmpty()) {
        *why = QStringLiteral("the plant could not be made");
        return false;
    }
    return true;
}

// What stands at path, as the planter sees it: its kind, and where a link points or which file
// a hard link is.
QString plantAt(const Account& planter, const QString& path)
{
    return runAs(planter, {QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("stat -c '%F %i' \"$0\"; readlink \"$0\""), path});
}

class TwoAccountsPlants : public ::testing::TestWithParam<Row>
{
};

TEST_P(TwoAccountsPlants, AMembersPlantKeepsHerFilesAndNeitherHoldsNorFeedsTheOthersStart)
{
    Household& h = household();
    if (h.accounts.size() < 2) GTEST_SKIP() << h.why.toStdString();
    QString notInstalled;
    ASSERT_TRUE(installSuite(&notInstalled)) << notInstalled.toStdString();
    const Account& planter = h.accounts[0];
    const Account& member = h.accounts[1];
    const Row row = GetParam();
    ASSERT_TRUE(QFileInfo::exists(programPath(row.program))) << row.program;
    const QString memberHome = h.homes.value(member.name);
    const QString boxes = memberHome + QStringLiteral("boxes.log");
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(std::string(row.name.at) + ", " + dataroot_tests::nameOf(p));
        ASSERT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000))
            << h.running().join(u',').toStdString();
        const QString notReady = resetRoot(h);
        ASSERT_TRUE(notReady.isEmpty())
            << "the data root was not laid out: " << notReady.toStdString();
        // The utility the conversion started on its bus ends with that bus.
        ASSERT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000))
            << h.running().join(u',').toStdString();
        const Private mine = makePrivate(h, planter);
        const QString at = h.root + QString::fromUtf8(row.name.at);
        QString why;
        if (!plantAs(planter, p, at, row.name.folder, mine, &why)) {
            ASSERT_FALSE(why.isEmpty());
            std::printf("skipped: %s\n", qPrintable(why));
            continue;
        }
        const QString fileBefore = snapshot(planter, mine.file);
        const QString folderBefore = snapshot(planter, mine.folder);
        const QString planted = plantAt(planter, at);
        ASSERT_FALSE(fileBefore.isEmpty());
        runAs(member, {QStringLiteral("rm"), QStringLiteral("-f"), boxes});

        // A start that has nothing to tell is seen through its start trace: its first window
        // painted.
        const char* unread = unreadOf(row);
        const QString traces = memberHome + QStringLiteral("trace");
        if (unread) {
            runAs(member, {QStringLiteral("mkdir"), QStringLiteral("-p"), traces});
            qputenv("LUMORA6_START_TRACE", QFile::encodeName(traces));
        }
        auto run = start(member, program(row.program), true);
        qunsetenv("LUMORA6_START_TRACE");
        ASSERT_GT(run->pid, 0) << (run->readErrors(), run->errors.toStdString());
        const auto painted = [&] {
            return runAs(member, {QStringLiteral("cat"), traces + u'/' + QString::number(run->pid) +
                                                             QStringLiteral(".trace")})
                .contains(QStringLiteral("painted"));
        };
        // Told naming the plant (the name itself or, below a planted folder, the folder).
        const QRegularExpression naming(
            QStringLiteral("「%1/?」").arg(QRegularExpression::escape(at)));
        const auto told = [&] {
            return runAs(member, {QStringLiteral("cat"), boxes}).contains(naming);
        };
        const bool settled = waitFor(
            [&] {
                return (unread ? painted() : told()) ||
                       run->process->state() == QProcess::NotRunning;
            },
            20000);
        const bool ended = run->process->state() == QProcess::NotRunning;
        EXPECT_TRUE(settled) << "the start neither " << (unread ? "showed its window" : "told")
                             << " nor ended";
        std::printf("row %s at %s, %s: %s\n", row.program, row.name.at, dataroot_tests::nameOf(p),
                    settled ? (ended    ? "ended"
                               : unread ? "window shown"
                                        : "told")
                            : "neither told nor ended");
        if (unread)
            std::printf("  not read by this start (%s): nothing to tell\n", unread);
        else
            EXPECT_TRUE(told()) << "not told: "
                                << runAs(member, {QStringLiteral("cat"), boxes}).toStdString();
        if (run->process->state() != QProcess::NotRunning) {
            run->signal(SIGTERM);
            EXPECT_TRUE(run->process->waitForFinished(10000)) << "SIGTERM did not end it";
        }
        run.reset();
        endInstalledPrograms(member);

        EXPECT_EQ(snapshot(planter, mine.file), fileBefore) << "her private file changed";
        EXPECT_EQ(snapshot(planter, mine.folder), folderBefore) << "her private folder changed";
        EXPECT_EQ(plantAt(planter, at), planted) << "the plant did not stay";
        // Nothing of hers below the data root but the hard link she planted there herself.
        const QStringList grep{QStringLiteral("grep"),
                               QStringLiteral("-rlF"),
                               QStringLiteral("-D"),
                               QStringLiteral("skip"),
                               QStringLiteral("-e"),
                               QString::fromLatin1(mine.bytes),
                               h.root};
        QStringList holders;
        if (::geteuid() == 0) {
            QProcess search;
            search.start(grep.first(), grep.mid(1));
            search.waitForFinished(60000);
            holders = QString::fromLocal8Bit(search.readAllStandardOutput())
                          .split(u'\n', Qt::SkipEmptyParts);
        } else {
            holders = runAs(planter, grep).split(u'\n', Qt::SkipEmptyParts);
        }
        holders.removeAll(at);
        EXPECT_TRUE(holders.isEmpty())
            << "copied into the data root: " << holders.join(u',').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, TwoAccountsPlants, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             QString name = QLatin1String(info.param.program) + u'_' +
                                            QString::fromUtf8(info.param.name.at);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

}  // namespace
