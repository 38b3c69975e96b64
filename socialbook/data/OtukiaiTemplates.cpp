/*
 * Describes the social book's template databases to a TemplateCatalog and has it build them. The
 * address templates come from the common module, while the two gift databases are described here
 * by one function, since they differ only in file name and main table. Building starts from a new
 * catalog at each call, so nothing is carried over from an earlier one.
 */
#include "socialbook/data/OtukiaiTemplates.h"

#include <QStringList>

#include "common/db/AddressTemplates.h"
#include "common/db/TemplateCatalog.h"

namespace socialbook::OtukiaiTemplates {
namespace {

using common::AddressTemplates::choiceRows;

const QString kOrbdef = QStringLiteral("Def/Orbdef/");

// Describes one gift file: the main table named by the caller, then memo, picture and choice
// tables with the same names in both files. The choice table is the only one given starting rows.
// The unique index covers the main table alone, so it refuses a second gift with the same RecSeqCd
// but does not limit the memo or picture rows.
void addGiftDatabase(common::TemplateCatalog& catalog, const QString& file, const QString& table)
{
    catalog.database(kOrbdef, file)
        .addTable({table,
                   QStringLiteral("CREATE TABLE ") + table +
                       QStringLiteral(
                           " (RecSeqCd LONG, BunruiNm TEXT(50), GiftRekiFlg BYTE, GiftDate LONG, "
                           "FromPersonNm TEXT(50), ToPersonNm TEXT(50), SinaNm TEXT(100), "
                           "SPrice LONG, OkaesiNm TEXT(100), OPrice LONG)"),
                   {}})
        .addTable({QStringLiteral("メモ"),
                   QStringLiteral("CREATE TABLE メモ (RecSeqCd LONG, CardMemo MEMO)"),
                   {}})
        .addTable({QStringLiteral("画像"),
                   QStringLiteral("CREATE TABLE 画像 (RecSeqCd LONG, PhotoName TEXT(255))"),
                   {}})
        .addTable({QStringLiteral("選択入力項目"),
                   QStringLiteral("CREATE TABLE 選択入力項目 (KubunCd SHORT, Name TEXT(50))"),
                   choiceRows(1, {QStringLiteral("お中元"), QStringLiteral("お歳暮"),
                                  QStringLiteral("お年賀"), QStringLiteral("結婚祝い"),
                                  QStringLiteral("出産祝い"), QStringLiteral("入学祝い"),
                                  QStringLiteral("お見舞い"), QStringLiteral("香典")})})
        .addStatement(QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON ") + table +
                      QStringLiteral(" (RecSeqCd)"));
}

}  // namespace

void addOtukiaiTemplates(common::TemplateCatalog& catalog)
{
    common::AddressTemplates::addAddressTemplates(catalog);
    addGiftDatabase(catalog, QStringLiteral("Okurimon.mdb"), QStringLiteral("おくり物メイン"));
    addGiftDatabase(catalog, QStringLiteral("Itadakim.mdb"), QStringLiteral("いただき物メイン"));
}

// Success and the error text are those of buildAll, passed on unchanged.
bool buildOtukiaiTemplates(const QString& root, QString* error)
{
    common::TemplateCatalog catalog;
    addOtukiaiTemplates(catalog);
    return catalog.buildAll(root, error);
}

}  // namespace socialbook::OtukiaiTemplates
