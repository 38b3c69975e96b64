#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/db/PasswordHash.h"
#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/frmKakeiboDel.h"
#include "suiteutil/app/frmPassword.h"
#include "suiteutil/app/tests/BookDeleteFixture.h"
#include "suiteutil/data/KakeiboDel.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

using testfiles::makeDb;

const QString kListTable =
    "CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm TEXT(50), PasswordFlg BYTE, "
    "KakeiPass TEXT(255))";
const QString kCashTable = "CREATE TABLE 出納帳 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG)";

class LedgerDelete : public BookDeleteFixture<frmKakeiboDel>
{
protected:
    void SetUp() override
    {
        startIn("ledgers", "frmKakeiboDel");
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        common::basModalShow::SetMsgBoxAnswerer([this](
                                                    const common::basModalShow::MsgBoxRequest& r) {
            boxes << r.prompt;
            return int16_t(
                r.buttons & common::basModalShow::vbOKCancel ? answer : common::basModalShow::vbOK);
        });
        const QString hashed = common::PasswordHash::FncHashPassword("ab12");
        makeDb(m_root + "kakeibo/Kakeibo.mdb",
               {kListTable, "INSERT INTO 家計簿設定 VALUES(1, 1, 'わが家''の家計簿', 0, '')",
                "INSERT INTO 家計簿設定 VALUES(0, 2, '予備', 0, '')",
                "INSERT INTO 家計簿設定 VALUES(0, 3, '秘密', 1, '" + hashed + "')"});
        makeDb(m_root + "kakeibo/Kakeibo1/Kakei26.mdb",
               {kCashTable, "INSERT INTO 出納帳 VALUES(1, 1, 20260512)",
                "INSERT INTO 出納帳 VALUES(1, 2, 20260401)"});
        makeDb(m_root + "kakeibo/Kakeibo1/Kakei89.mdb",
               {kCashTable, "INSERT INTO 出納帳 VALUES(1, 1, 20890105)"});
        makeDb(m_root + "kakeibo/Kakeibo1/Kakei90.mdb",
               {kCashTable, "INSERT INTO 出納帳 VALUES(1, 1, 19900401)"});
        makeDb(m_root + "kakeibo/Kakeibo1/Kakei27.mdb", {kCashTable});
        makeDb(m_root + "kakeibo/Kakeibo3/Kakei26.mdb", {kCashTable});
        QDir().mkpath(m_root + "backup/kakeibo/Kakeibo1");
        QFile(m_root + "backup/kakeibo/Kakeibo1/Kakei26.mdb").open(QIODevice::WriteOnly);
    }
    // The rows of 家計簿設定 as "code:active:name".
    QStringList listRows() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(m_root + "kakeibo/", "Kakeibo.mdb")) return {"(does not open)"};
        int16_t h = db.RcOpen("SELECT *", "FROM 家計簿設定", "ORDER BY KakeiCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QString("%1:%2:%3")
                       .arg(db.GetData(h, "KakeiCd", 0).toInt())
                       .arg(db.GetData(h, "ActiveFlg", 0).toInt())
                       .arg(db.GetData(h, "KakeiNm", "").toString());
        db.DbClose();
        return out;
    }
    int16_t answer = common::basModalShow::vbOK;
};

TEST_F(LedgerDelete, ListsEveryLedgerWithItsYearsOldestFirst)
{
    auto w = open();
    platform::flexgrid::FlexGrid* g = w->grid();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(0, 1), "家計簿名");
    EXPECT_EQ(g->TextMatrix(1, 0), "●");
    EXPECT_EQ(g->TextMatrix(1, 1), "わが家'の家計簿");
    // "90" is 1990, "89" is 2089; a year whose cash book is empty shows nothing.
    EXPECT_EQ(g->TextMatrix(1, 2),
              "1990年度(1990/4～)　\n2026年度(2026/4～)　\n2089年度(2089/1～)　");
    EXPECT_EQ(g->TextMatrix(2, 2), "出納帳に記入されていません");
    EXPECT_EQ(g->TextMatrix(3, 2), "出納帳に記入されていません");
    EXPECT_EQ(g->RowHeight(1), 3 * g->RowHeight(2));
    g->setRow(2);
    EXPECT_EQ(g->TextMatrix(1, 0), "");
    EXPECT_EQ(g->TextMatrix(2, 0), "●");
    QApplication::processEvents();
    w->grab().save(platform::testing::artifactFolder() + "suiteutil-frmKakeiboDel.png");
}

TEST_F(LedgerDelete, DeletingTheActiveLedgerRemovesItsFolderRowAndBackupAndActivatesTheNext)
{
    auto w = open();
    clickDelete(*w);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith("家計簿「わが家'の家計簿」を削除します。\r\n"));
    EXPECT_EQ(boxes[1], "家計簿「わが家'の家計簿」を削除しました");
    EXPECT_FALSE(QFileInfo::exists(m_root + "kakeibo/Kakeibo1"));
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/kakeibo/Kakeibo1"));
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/kakeibo/Kakeibo.mdb"));
    EXPECT_EQ(listRows(), QStringList({"2:1:予備", "3:0:秘密"}));
    EXPECT_EQ(w->grid()->Rows(), 3);
    EXPECT_EQ(w->grid()->TextMatrix(1, 0), "●");
    EXPECT_TRUE(QDir(m_root + "kakeibo").entryList({"*.deleting-*"}, QDir::Dirs).isEmpty());
}

TEST_F(LedgerDelete, CancelAtTheQuestionDeletesNothing)
{
    answer = common::basModalShow::vbCancel;
    auto w = open();
    clickDelete(*w);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(m_root + "kakeibo/Kakeibo1/Kakei26.mdb"));
    EXPECT_EQ(listRows().size(), 3);
}

TEST_F(LedgerDelete, ProtectedLedgerNeedsItsPasswordAndCancelIsSilent)
{
    struct Case
    {
        const char* name;
        QStringList typed;  // one entry per OK; empty: "中止"
        bool deleted;
        bool emptyPassword = false;  // protected, with an empty stored password
    };
    const Case cases[] = {
        {"cancel", {}, false},
        {"wrong then right", {"ab13", "ab12"}, true},
        {"empty password, cancel", {}, false, true},
        {"empty password, wrong then blank", {"ab12", "  "}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.emptyPassword) {
            common::clsDBIO db;
            ASSERT_TRUE(db.DbOpenWt(m_root + "kakeibo/", "Kakeibo.mdb"));
            ASSERT_TRUE(db.DbUpdate("家計簿設定", "KakeiPass=''", "KakeiCd=3"));
            db.DbClose();
        }
        auto w = open();
        w->grid()->setRow(3);
        int wrong = 0;
        QStringList typed = c.typed;
        std::function<void()> answerDialog = [&] {
            auto* p = qobject_cast<frmPassword*>(QApplication::activeModalWidget());
            if (!p) {
                QTimer::singleShot(10, answerDialog);
                return;
            }
            if (typed.isEmpty()) {
                QTest::mouseClick(p->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
                return;
            }
            auto* box = p->findChild<QLineEdit*>("txtPassword");
            box->selectAll();
            QTest::keyClicks(box, typed.takeFirst());
            QTest::mouseClick(p->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
            if (p->isVisible()) {
                ++wrong;
                EXPECT_EQ(box->selectedText(), box->text());
                QTimer::singleShot(10, answerDialog);
            }
        };
        QTimer::singleShot(10, answerDialog);
        clickDelete(*w);
        EXPECT_EQ(QFileInfo::exists(m_root + "kakeibo/Kakeibo3"), !c.deleted);
        EXPECT_EQ(listRows().size(), c.deleted ? 2 : 3);
        EXPECT_EQ(wrong, c.deleted ? 1 : 0);
        // The question, then the wrong-password message and the end message, or nothing more.
        EXPECT_EQ(boxes.size(), c.deleted ? 3 : 1) << boxes.join("|").toStdString();
        boxes.clear();
    }
}

TEST_F(LedgerDelete, APasswordSetAfterTheWindowOpenedIsAskedFor)
{
    auto w = open();
    // The household protects the spare ledger while the window is open.
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(m_root + "kakeibo/", "Kakeibo.mdb"));
        ASSERT_TRUE(db.DbUpdate(
            "家計簿設定",
            "PasswordFlg=1, KakeiPass='" + common::PasswordHash::FncHashPassword("zz99") + "'",
            "KakeiCd=2"));
        db.DbClose();
    }
    w->grid()->setRow(2);
    bool asked = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* p = qobject_cast<frmPassword*>(QApplication::activeModalWidget());
        if (!p) return;
        watch.stop();
        asked = true;
        QTest::mouseClick(p->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    });
    watch.start();
    clickDelete(*w);
    EXPECT_TRUE(asked);
    EXPECT_EQ(listRows().size(), 3);
    EXPECT_EQ(w->grid()->Rows(), 4);
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(LedgerDelete, AFailureAfterTheFolderWasRenamedPutsFolderAndRowBack)
{
    auto w = open();
    // The ledger list turns unreadable after the window read it.
    const QString list = m_root + "kakeibo/Kakeibo.mdb";
    QFile::rename(list, list + ".kept");
    QFile bad(list);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    clickDelete(*w);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], "家計簿の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
    EXPECT_TRUE(QFileInfo::exists(m_root + "kakeibo/Kakeibo1/Kakei26.mdb"));
    EXPECT_TRUE(QDir(m_root + "kakeibo").entryList({"*.deleting-*"}, QDir::Dirs).isEmpty());
    EXPECT_EQ(w->grid()->Rows(), 4);
    QFile::remove(list);
    QFile::rename(list + ".kept", list);
    EXPECT_EQ(listRows().size(), 3);
}

TEST(LedgerPassword, TheEntryHoldsFourBytesAsTheOlderLedgersCountedThem)
{
    frmPassword p;
    p.show();
    auto* box = p.findChild<QLineEdit*>("txtPassword");
    QTest::keyClicks(box, "abcde");
    EXPECT_EQ(box->text(), "abcd");
    box->clear();
    // Two double-byte characters fill it; nothing more goes in.
    box->insert(QStringLiteral("あい"));
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->text(), QStringLiteral("あい"));
    box->clear();
    box->insert(QStringLiteral("あ"));
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->text(), QStringLiteral("あx"));
    QTest::mouseClick(p.findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
}

TEST(LedgerYears, TwoDigitsBefore90AreThisCentury)
{
    const QString folder = platform::testing::makeTempFolder("years");
    for (const char* f :
         {"Kakei89.mdb", "kakei90.MDB", "Kakei00.mdb", "Kakei5.mdb", "Kakeix26.mdb", "Other26.mdb"})
        QFile(folder + f).open(QIODevice::WriteOnly);
    EXPECT_EQ(KakeiboDel::SubGetDataName("Kakei", folder), QStringList({"1990", "2000", "2089"}));
}

}  // namespace
}  // namespace suiteutil
