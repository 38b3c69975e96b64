/*
 * Registers the three tables of the family registry in a template catalog. No file is written
 * here: that happens when the caller runs buildAll on the catalog.
 */
#include "common/family/FamilyTemplate.h"

#include "common/db/TemplateCatalog.h"

namespace common::family {

void addFamilyTemplate(common::TemplateCatalog& catalog)
{
    // The empty braces are the rows of each table. A row put here would turn up in every new
    // registry, and the first member added would no longer get code 1.
    catalog.database(kFolder, kFile)
        .addTable({QStringLiteral("家族名"),
                   QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
                   {}})
        .addTable({QStringLiteral("家族メンバー"),
                   QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                                  "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                                  "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), "
                                  "OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
                                  "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))"),
                   {}})
        .addTable({QStringLiteral("家族シール"),
                   QStringLiteral("CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(64))"),
                   {}});
}

}  // namespace common::family
