// The utility's restore of an address book killed at every step, and then the social book
// started before the utility, as the family starts it: its start finishes the restore through
// the code the utility uses, so the book opens wholly old or wholly new, the family is told,
// and a card typed then is still there after the utility's later start. A journal another
// account changed keeps the book closed, touches nothing, and says to start the utility.
#include <QApplication>
#include <csignal>
#include <cstring>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/program/OtukiaiProgram.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"

namespace socialbook::test {
namespace {

const QString kArchive = QStringLiteral("住所録(住所録1).lzh");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class AddressRestoreStart : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "fast");  // the children work on this test's folders
        m_saved = basStart::hooks();
        SubRegisterProgramWindows();
        basStart::hooks().familyRead = [] {};
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            shown.append(r.prompt);
            return int16_t(common::basModalShow::vbOK);
        });
        suiteutil::resetUtility();
        suiteutil::utility().DataRoot = m_root;
        suiteutil::utility().OrbPath = "orb/";
        suiteutil::utility().ComPath = "com/";
        m_out = m_root + "../out-" + QFileInfo(m_root.chopped(1)).fileName() + u'/';
        QDir().mkpath(m_out);
        // The first start makes book 1; the family enters one card, backs the book up, and
        // enters another.
        startBook();
        ASSERT_TRUE(open());
        endBook();
        addCard(1, "青木");
        ASSERT_TRUE(suiteutil::backup::FncBackupAddress(m_out, 1, QStringLiteral("住所録1"), ui()));
        addCard(2, "井上");
    }
    void TearDown() override
    {
        platform::lzh::setStepHook({});
        endBook();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        basStart::hooks() = m_saved;
        platform::dataroot::clearRoot();
        OtukiaiTest::TearDown();
    }
    QString book() const { return dataFolder() + "Address1/"; }
    suiteutil::backup::BackupUi ui()
    {
        suiteutil::backup::BackupUi u;
        u.msgBox = [](const QString&, int32_t) { return int16_t(6); };
        return u;
    }
    void addCard(int code, const char* name)
    {
        exec(book() + "Address.mdb",
             QStringLiteral("INSERT INTO 住所録メイン (RecSeqCd, PersonNm) VALUES (%1, '%2')")
                 .arg(code)
                 .arg(QString::fromUtf8(name)));
    }
    QStringList names() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(book(), "Address.mdb")) return {"<cannot open>"};
        const int16_t h = db.RcOpen("SELECT PersonNm", "FROM 住所録メイン", "ORDER BY RecSeqCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << db.GetData(h, "PersonNm", QString()).toString();
        if (h > 0) db.RcClose(h);
        db.DbClose();
        return out;
    }
    // The restore in a child that the step hook kills at step n (or at the first rename once
    // the journal is written, n < 0).
    void killRestoreAt(int n)
    {
        const QString journal = book() + ".restore-journal";
        const auto child = [&] {
            int at = 0;
            platform::lzh::setStepHook([&at, n, &journal](const char* step) {
                const bool renaming = std::strcmp(step, "rename") == 0;
                if (n >= 0 ? at++ == n : renaming && QFileInfo::exists(journal)) ::raise(SIGKILL);
            });
            suiteutil::backup::FncRecoverAddress(m_out, kArchive, 1, ui());
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    }
    int stepsOfRestore()
    {
        int steps = 0;
        platform::lzh::setStepHook([&steps](const char*) { ++steps; });
        suiteutil::backup::FncRecoverAddress(m_out, kArchive, 1, ui());
        platform::lzh::setStepHook({});
        return steps;
    }
    // The family opens the social book (the panel's call), as a new process would.
    void startBook()
    {
        shown.clear();
        cls = std::make_unique<clsOtukiai>();
        cls->MainShow(QString());
        QApplication::processEvents();
    }
    bool open() const
    {
        return cls && cls->listWindow() && cls->listWindow()->isVisible() && cls->mainWindow() &&
               cls->mainWindow()->isVisible();
    }
    void endBook()
    {
        if (!cls) return;
        if (cls->mainWindow()) cls->mainWindow()->close();
        if (cls->listWindow()) cls->listWindow()->close();
        cls.reset();
        QApplication::processEvents();
    }

    QString m_out;
    QStringList shown;
    basStart::DispatchHooks m_saved;
    std::unique_ptr<clsOtukiai> cls;
};

TEST_F(AddressRestoreStart, ARestoreKilledAnywhereIsFinishedByTheSocialBooksStartFirst)
{
    const QStringList before{"青木", "井上"}, restored{"青木"};
    ASSERT_EQ(names(), before);
    const QByteArray live = bytesOf(book() + "Address.mdb");
    const int steps = stepsOfRestore();
    ASSERT_GT(steps, 3);
    int old = 0, fresh = 0, interrupted = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(recoverytest::writeFile(book() + "Address.mdb", live));
        ASSERT_EQ(names(), before);
        killRestoreAt(n);
        const bool journal = QFileInfo::exists(book() + ".restore-journal");
        interrupted += journal;
        startBook();
        EXPECT_TRUE(open()) << shown.join(u'\n').toStdString();
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(book()));
        const QStringList now = names();
        EXPECT_TRUE(now == before || now == restored) << now.join(' ').toStdString();
        old += now == before;
        fresh += now == restored;
        if (journal) {
            const QString told = shown.join(u'\n');
            EXPECT_TRUE(told.contains(QStringLiteral("前回中断した復元"))) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Address1"))) << told.toStdString();
        }
        // A card typed in the open book; the utility's start later keeps it.
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
        ASSERT_NE(db, nullptr);
        ASSERT_TRUE(db->DbExecute(
            QStringLiteral("INSERT INTO 住所録メイン (RecSeqCd, PersonNm) VALUES (9, '上田')")));
        endBook();
        suiteutil::JobJournal::FncFinishRestores(m_root);
        EXPECT_TRUE(names().contains(QStringLiteral("上田"))) << names().join(' ').toStdString();
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    EXPECT_GT(interrupted, 0);
}

TEST_F(AddressRestoreStart, AChangedJournalKeepsTheBookClosedAndSaysToStartTheUtility)
{
    killRestoreAt(-1);
    const QString journal = book() + ".restore-journal";
    QByteArray bytes = bytesOf(journal);
    ASSERT_TRUE(bytes.contains("item\t11\t1\n")) << bytes.toStdString();
    bytes.replace("item\t11\t1\n", "item\t11\t2\n");  // now it names another book
    ASSERT_TRUE(recoverytest::writeFile(journal, bytes));
    const recoverytest::Tree tree = recoverytest::treeOf(book());
    startBook();
    EXPECT_FALSE(open());
    EXPECT_EQ(recoverytest::treeOf(book()), tree);
    const QString told = shown.join(u'\n');
    EXPECT_TRUE(told.contains(QStringLiteral("ユーティリティを起動して"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("このソフトが作ったものではない")))
        << told.toStdString();
}

}  // namespace
}  // namespace socialbook::test
