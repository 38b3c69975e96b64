/*
 * Gives a nutrition test its own copies of the food and standards databases. The templates are
 * built at most once per process and their folder is kept in a static; each SetUp replaces the
 * copies from it, builds a family database and only then loads the code tables. Tests can
 * therefore insert rows without changing the templates. addMember needs the family database that
 * SetUp has built.
 */
#include "recipebook/nutrition/tests/NutritionFixture.h"

#include <QFile>

#include "common/cards/CardsData.h"
#include "common/db/TemplateCatalog.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/nutrition/FoodTables.h"

namespace recipebook::nutrition::test {

QString NutritionTest::deliveredRoot()
{
    static QString root;
    // A failed build is not tried again: root stays empty, the failure is reported once here, and
    // later calls just return the empty path.
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString r = platform::testing::makeTempFolder("ryori-foods");
        common::TemplateCatalog catalog;
        RyoriTemplates::addRecipeTemplates(catalog);
        QString error;
        // The chain stops at the first step that fails. The food rows must be in the catalog
        // before either database is built from it.
        if (FoodTables::referenceFolder().isEmpty())
            ADD_FAILURE() << "SUITE_REFERENCE_FOODS names no folder (the tests run through CTest)";
        else if (!FoodTables::addFoodRows(catalog, FoodTables::referenceFolder(), &error) ||
                 !catalog.find(RyoriTemplates::kFolder, QStringLiteral("Shoku.mdb"))
                      ->build(r, &error) ||
                 !catalog.find(RyoriTemplates::kFolder, QStringLiteral("KJNEi.mdb"))
                      ->build(r, &error))
            ADD_FAILURE() << "delivered templates: " << error.toStdString();
        else
            root = r;
    }
    return root;
}

bool NutritionTest::haveFoods() { return !deliveredRoot().isEmpty(); }

void NutritionTest::SetUp()
{
    RyoriTest::SetUp();
    common::cards::resetCardsData();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on missing
    // foods.
    ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
    {
        for (const char* f : {"Shoku.mdb", "KJNEi.mdb"}) {
            const QString target = ryoriFolder() + QString::fromLatin1(f);
            // QFile::copy does not overwrite an existing file, so the old one has to go first.
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(deliveredRoot() + RyoriTemplates::kFolder + f, target));
            // The copy takes over the permissions of its source; tests need to write to it.
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    common::TemplateDatabase family(QStringLiteral("com/"), QStringLiteral("Family.mdb"));
    family.addTable({QStringLiteral("家族名"),
                     QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
                     {QStringLiteral("'山田'")}});
    family.addTable(
        {QStringLiteral("家族メンバー"),
         QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                        "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                        "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), OLDNikkiCd LONG, "
                        "OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, OLDRKijyunNm TEXT(20), "
                        "OLDKojinCd LONG, OLDKojinNm TEXT(20))"),
         {}});
    QString error;
    ASSERT_TRUE(family.build(m_root, &error)) << error.toStdString();
    loadTables();
    // A fixed day keeps ages and the standards chosen by them independent of the clock.
    ryori().NutritionToday = QDate(2010, 6, 20);
}

void NutritionTest::addMember(int32_t code, const QString& name, int32_t birth, int sex, int dispNo)
{
    exec(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb"),
         QStringLiteral("INSERT INTO 家族メンバー VALUES(%1, '%2', 0, %3, %4, 0, %5, 0, '', 0, "
                        "'', 0, '', 0, '')")
             .arg(code)
             .arg(name)
             .arg(birth)
             .arg(sex)
             .arg(dispNo));
    // The row was written straight to the file, so the registry in memory has to be read again.
    basKazoku::FncFamilyRead();
}

}  // namespace recipebook::nutrition::test
