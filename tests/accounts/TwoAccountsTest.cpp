// Two members of the household on one data root, as a family's machine has them: two accounts
// of the household group, each with its own settings and session bus, sharing the data root.
// For every program of the suite, started as a person starts it (the desktop entry's switch),
// headless: while the first member's program runs, the second member's start is refused in the
// family's words naming the first, before it touches anything of the data root; the utility
// (whose jobs back up, restore and delete the family's data) is refused the same while the first
// member's ledger or diary runs. After the first member's program was killed, the second
// member's start goes through: nothing stale is left behind.
#include <gtest/gtest.h>

#include "platform/dataroot/Presence.h"
#include "tests/accounts/Household.h"

namespace {

using namespace accounts_tests;
using platform::testing::Account;

struct Row
{
    const char* first;   // the first member's program
    const char* second;  // what the second member starts meanwhile
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.first << " then " << row.second; }

class TwoAccounts : public ::testing::TestWithParam<Row>
{
};

TEST_P(TwoAccounts, TheSecondMembersStartIsRefusedNamingTheFirstUntilTheFirstsProgramIsKilled)
{
    Household& h = household();
    if (h.accounts.size() < 2) GTEST_SKIP() << h.why.toStdString();
    const Account& mother = h.accounts[0];
    const Account& father = h.accounts[1];
    const Row row = GetParam();
    const Program& first = program(row.first);
    const Program& second = program(row.second);
    ASSERT_TRUE(QFileInfo::exists(programPath(first.name))) << first.name;
    ASSERT_TRUE(h.running().isEmpty()) << h.running().join(u',').toStdString();

    auto held = start(mother, first, true);
    const QString heldLine = mother.name + u' ' + QLatin1String(first.name);
    ASSERT_TRUE(waitFor([&] { return h.running().contains(heldLine); }))
        << "the first member's " << first.name
        << " did not start: " << (held->readErrors(), held->errors.toStdString());

    const QStringList fathersBefore = h.ownedBy(father);
    auto refused = start(father, second, false);
    const QString words = platform::dataroot::presence::refusalText(mother.name)
                              .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    EXPECT_TRUE(waitFor([&] {
        refused->process->waitForReadyRead(50);
        refused->readErrors();
        return refused->errors.contains(words) || refused->process->state() == QProcess::NotRunning;
    }));
    refused->readErrors();
    EXPECT_TRUE(refused->errors.contains(words)) << refused->errors.toStdString();
    // Refused before it touched anything: no run of its own, no entry of the data root made.
    EXPECT_EQ(h.running(), QStringList{heldLine});
    EXPECT_EQ(h.ownedBy(father), fathersBefore);
    kill(father, *refused);

    // The first member's program is killed: the kernel let go of its run, nothing is left
    // that claims it, and the second member's program starts.
    kill(mother, *held);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000))
        << h.running().join(u',').toStdString();
    auto after = start(father, second, true);
    const QString afterLine = father.name + u' ' + QLatin1String(second.name);
    EXPECT_TRUE(waitFor([&] { return h.running().contains(afterLine); }))
        << (after->readErrors(), after->errors.toStdString());
    after->readErrors();
    EXPECT_FALSE(after->errors.contains(words)) << after->errors.toStdString();
    kill(father, *after);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000));
}

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Program& p : kPrograms) out.push_back({p.name, p.name});
    // The utility's backups, restores and deletions: not while the ledger or the diary runs.
    out.push_back({"homeledger", "suiteutil"});
    out.push_back({"dailylog", "suiteutil"});
    return out;
}

// One member plants, in the shared data root, a FIFO where the recipes' restore journal belongs
// and a link to the other member's private file where the ledgers' deletion journal belongs;
// the other member's utility starts: it is held by neither, reaches nothing through the link
// (the private file keeps its bytes and rights), leaves both as they are, and tells its member
// in Japanese naming each and what it is.
TEST(TwoAccountsPlants, OneMembersPlantsNeitherHoldTheOthersUtilityNorReachThroughIt)
{
    Household& h = household();
    if (h.accounts.size() < 2) GTEST_SKIP() << h.why.toStdString();
    const Account& mother = h.accounts[0];
    const Account& father = h.accounts[1];
    ASSERT_TRUE(QFileInfo::exists(programPath("suiteutil")));
    ASSERT_TRUE(h.running().isEmpty()) << h.running().join(u',').toStdString();
    const QString home = h.homes.value(father.name);
    const QString secret = home + QStringLiteral("secret.txt");
    runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("umask 077; printf 'father only' > \"$0\""), secret});
    const QString fifo = h.root + QStringLiteral("ryori/.restore-journal");
    const QString link = h.root + QStringLiteral("kakeibo/.deleting-journal");
    runAs(mother, {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("umask 007; mkdir -p \"$0ryori\" \"$0kakeibo\" && "
                                  "mkfifo \"$1\" && ln -s \"$3\" \"$2\""),
                   h.root, fifo, link, secret});
    const QString stat = QStringLiteral("stat -c '%F %a %s' \"$0\"");
    const QString secretBefore = runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                                                stat + QStringLiteral("; cat \"$0\""), secret});
    ASSERT_TRUE(secretBefore.contains(QStringLiteral("father only"))) << secretBefore.toStdString();

    auto run = start(father, program("suiteutil"), true);
    const auto boxes = [&] {
        return runAs(father, {QStringLiteral("cat"), home + QStringLiteral("boxes.log")});
    };
    const QString fifoWords = QStringLiteral("「%1」は名前付きパイプ（FIFO）です。").arg(fifo);
    const QString linkWords = QStringLiteral("「%1」はリンクです。").arg(link);
    // Told at its start, before its menu: a start a FIFO held would never get there.
    EXPECT_TRUE(
        waitFor([&] { return boxes().contains(fifoWords) && boxes().contains(linkWords); }, 60000))
        << boxes().toStdString() << (run->readErrors(), run->errors.toStdString());
    EXPECT_EQ(runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                             stat + QStringLiteral("; cat \"$0\""), secret}),
              secretBefore);
    EXPECT_EQ(runAs(mother, {QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("stat -c '%F' \"$0\"; readlink \"$1\""), fifo, link}),
              QStringLiteral("fifo\n") + secret + u'\n');
    kill(father, *run);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000));
    runAs(mother, {QStringLiteral("rm"), QStringLiteral("-f"), fifo, link});
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, TwoAccounts, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.first) + "_then_" + info.param.second;
                         });

}  // namespace
