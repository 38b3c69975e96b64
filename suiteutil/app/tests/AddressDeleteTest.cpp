#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/frmAddressDel.h"
#include "suiteutil/app/tests/BookDeleteFixture.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

using testfiles::makeDb;

class AddressDelete : public BookDeleteFixture<frmAddressDel>
{
protected:
    void SetUp() override
    {
        startIn("books", "frmAddressDel");
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        makeDb(m_root + "orb/SetAdd.mdb",
               {"CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, AddressNm TEXT(50))",
                "INSERT INTO 住所録設定 VALUES(1, 1, '親戚')",
                "INSERT INTO 住所録設定 VALUES(0, 2, '友人')",
                "INSERT INTO 住所録設定 VALUES(0, 3, '消えた本')"});
        const QString main = "CREATE TABLE 住所録メイン (RecSeqCd LONG, PersonNm TEXT(50))";
        makeDb(m_root + "orb/Address1/Address.mdb",
               {main, "INSERT INTO 住所録メイン VALUES(1, '伯父')",
                "INSERT INTO 住所録メイン VALUES(2, '叔母')"});
        makeDb(m_root + "orb/Address2/Address.mdb", {main});
        QDir().mkpath(m_root + "backup/orb/Address1");
    }
    QStringList rows() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(m_root + "orb/", "SetAdd.mdb")) return {"(does not open)"};
        int16_t h = db.RcOpen("SELECT *", "FROM 住所録設定", "ORDER BY AddressCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QString("%1:%2")
                       .arg(db.GetData(h, "AddressCd", 0).toInt())
                       .arg(db.GetData(h, "ActiveFlg", 0).toInt());
        db.DbClose();
        return out;
    }
};

TEST_F(AddressDelete, ListsEveryBookWithItsCountAnEmptyOrMissingOneZero)
{
    auto w = open();
    platform::flexgrid::FlexGrid* g = w->grid();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 0), "●");
    EXPECT_EQ(g->TextMatrix(1, 2), "2件");
    EXPECT_EQ(g->TextMatrix(2, 2), "0件");
    EXPECT_EQ(g->TextMatrix(3, 1), "消えた本");
    EXPECT_EQ(g->TextMatrix(3, 2), "0件");
}

TEST_F(AddressDelete, DeletingTheActiveBookActivatesTheNextAndABookWithoutFolderGoesToo)
{
    auto w = open();
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(boxes.last(), "住所録「親戚」を削除しました");
    EXPECT_FALSE(QFileInfo::exists(m_root + "orb/Address1"));
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/orb/Address1"));
    EXPECT_EQ(rows(), QStringList({"2:1", "3:0"}));
    w->grid()->setRow(2);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(boxes.last(), "住所録「消えた本」を削除しました");
    EXPECT_EQ(rows(), QStringList({"2:1"}));
}

TEST_F(AddressDelete, AFailureAfterTheFolderWasRenamedPutsFolderAndRowBack)
{
    auto w = open();
    const QString settings = m_root + "orb/SetAdd.mdb";
    QFile::rename(settings, settings + ".kept");
    QFile bad(settings);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(boxes.last(),
              "住所録の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
    EXPECT_TRUE(QFileInfo::exists(m_root + "orb/Address1/Address.mdb"));
    QFile::remove(settings);
    QFile::rename(settings + ".kept", settings);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(w->grid()->Rows(), 4);
}

}  // namespace
}  // namespace suiteutil
