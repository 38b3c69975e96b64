/*
 * Checks that the family members are read from the suite's registry and found by name or by code.
 * The fixture points ryori().DataRoot at its own folder, and makeRegistry() builds Family.mdb
 * there. Each test calls FncFamilyRead() first and then asks FncKazokuIndex() for positions.
 */
#include <gtest/gtest.h>

#include "common/cards/CardsData.h"
#include "common/db/TemplateCatalog.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {

class FamilyIndex : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        // The card data lives outside the test object, so members read by an earlier test would
        // otherwise still be there.
        common::cards::resetCardsData();
        ryori().DataRoot = m_root;
    }
    void TearDown() override
    {
        common::cards::resetCardsData();
        RyoriTest::TearDown();
    }
    // The suite's family registry in the common folder.
    void makeRegistry(const QStringList& members)
    {
        common::TemplateDatabase db(QStringLiteral("com/"), QStringLiteral("Family.mdb"));
        db.addTable({QStringLiteral("家族名"),
                     QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
                     {QStringLiteral("'山田'")}});
        db.addTable(
            {QStringLiteral("家族メンバー"),
             QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                            "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                            "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), OLDNikkiCd LONG, "
                            "OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, OLDRKijyunNm TEXT(20), "
                            "OLDKojinCd LONG, OLDKojinNm TEXT(20))"),
             members});
        QString error;
        ASSERT_TRUE(db.build(m_root, &error)) << error.toStdString();
    }
    // Values of one member row, in column order. The name goes between quotes as it is, so it must
    // not contain an apostrophe.
    static QString member(int code, const QString& name, int dispNo)
    {
        return QStringLiteral("%1, '%2', 0, 19800101, 2, 0, %3, 0, '', 0, '', 0, '', 0, ''")
            .arg(code)
            .arg(name)
            .arg(dispNo);
    }
};

}  // namespace

TEST_F(FamilyIndex, ByNameOrCodeOverTheVisibleMembers)
{
    makeRegistry({member(11, "  花子 ", 2), member(12, "太郎", 1), member(13, "次郎", -1)});
    // Three rows, but the display number -1 hides 次郎, so two are counted.
    EXPECT_EQ(basKazoku::FncFamilyRead(), 2);
    // Positions follow the display number: 太郎 is 0 and 花子 is 1. Outer blanks are ignored on both
    // sides.
    EXPECT_EQ(basKazoku::FncKazokuIndex(QStringLiteral(" 花子"), 1), 1);
    EXPECT_EQ(basKazoku::FncKazokuIndex(12, 0), 0);
    EXPECT_EQ(basKazoku::FncKazokuIndex(13, 0), -1);  // hidden
    EXPECT_EQ(basKazoku::FncKazokuIndex(QStringLiteral("三郎"), 1), -1);
}

TEST_F(FamilyIndex, ARegistryThatDoesNotOpenFindsNobody)
{
    // No registry, and an install without its template to copy.
    const QByteArray install = qgetenv("LUMORA6_INSTALL_DIR");
    // The variable holds for the whole process, so it is put back right after the read.
    qputenv("LUMORA6_INSTALL_DIR", platform::testing::makeTempFolder().toUtf8());
    EXPECT_EQ(basKazoku::FncFamilyRead(), -1);
    qputenv("LUMORA6_INSTALL_DIR", install);
    EXPECT_EQ(basKazoku::FncKazokuIndex(11, 0), -1);
    EXPECT_EQ(basKazoku::FncKazokuIndex(QStringLiteral("花子"), 1), -1);
}
