/*
 * Describes two databases to a TemplateCatalog as tables, starting rows, indexes and views, all in
 * SQL text. addAddressTemplates is the entry point; the other functions only build strings for it.
 * The address book is keyed by RecSeqCd: a main row holds the card, and the home, work, web,
 * grouping, family, event, memo and picture tables refer to it by the same number. No foreign keys
 * are declared, so code that writes or deletes cards has to keep those tables in step itself.
 */
#include "common/db/AddressTemplates.h"

#include "common/db/TemplateCatalog.h"

namespace common::AddressTemplates {
namespace {

// These strings are built during static initialisation, whose order across source files is not
// fixed. addAddressTemplates therefore has to be called after startup, not from another file's
// static initialiser, where the folders could still be empty.
const QString kComdef = QStringLiteral("Def/Comdef/");
const QString kOrbdef = QStringLiteral("Def/Orbdef/");

// Gives the column list shared by the home and work tables, so a change here alters both. It
// yields 26 columns: 11 fixed ones and three groups of five.
QString addressColumns()
{
    QString cols = QStringLiteral(
        "RecSeqCd LONG, Zip TEXT(10), Address TEXT(255), Tel TEXT(30), Fax TEXT(30), "
        "KeitaiNm1 TEXT(20), KeitaiTel1 TEXT(30), KeitaiNm2 TEXT(20), KeitaiTel2 TEXT(30), "
        "KuniNo TEXT(10), Keisyou TEXT(20)");
    // Each piece brings its own leading comma, so the fixed list above must not end in one. The
    // groups come one after another, Renmei1 to Renmei5 before RenmeiKeisyou1, not interleaved by
    // person; an INSERT without column names depends on this order.
    for (int i = 1; i <= 5; ++i) cols += QStringLiteral(", Renmei%1 TEXT(50)").arg(i);
    for (int i = 1; i <= 5; ++i) cols += QStringLiteral(", RenmeiKeisyou%1 TEXT(20)").arg(i);
    for (int i = 1; i <= 5; ++i) cols += QStringLiteral(", RenmeiPrintFlg%1 BYTE").arg(i);
    return cols;
}

// Builds the SELECT behind the QAll view, one flat row for a card with its home and work
// addresses. The LEFT JOINs keep a card that has no home or work row and give NULL in those
// columns. Both address tables use the same column names, hence the J prefix for home and K for
// work. RecSeqCd is not unique in either address table, so duplicates multiply: two home rows and
// three work rows for one card give six rows. Yomi2 must stay in the list because QYomi filters on
// it.
QString qAllSelect()
{
    return QStringLiteral(
        "SELECT M.RecSeqCd, M.PersonNm, M.Yomi1, M.Yomi2, M.BirthRekiFlg, M.BirthDate, "
        "M.OfficeNm, M.UnitNm, M.PostNm, M.BunruiNm1, M.BunruiNm2, M.BunruiNm3, M.JitakuFlg, "
        "M.Tyusyaku, M.KeitaiPrintFlg, M.Bunrui, M.SasidasiKotei, "
        "H.Zip AS JZip, H.Address AS JAddress, H.Tel AS JTel, H.Fax AS JFax, "
        "H.KeitaiTel1 AS JKeitaiTel1, H.KeitaiTel2 AS JKeitaiTel2, "
        "W.Zip AS KZip, W.Address AS KAddress, W.Tel AS KTel, W.Fax AS KFax, "
        "W.KeitaiTel1 AS KKeitaiTel1, W.KeitaiTel2 AS KKeitaiTel2 "
        "FROM (住所録メイン AS M LEFT JOIN 住所録自宅 AS H ON M.RecSeqCd = H.RecSeqCd) "
        "LEFT JOIN 住所録勤務先 AS W ON M.RecSeqCd = W.RecSeqCd");
}

}  // namespace

// Puts the kind before the quoted name, matching the column order KubunCd, Name of the table
// 選択入力項目. For example, kind 4 with 社長 gives 4,'社長'. The order of names is kept, and an empty list
// gives no rows.
QStringList choiceRows(int kubun, const QStringList& names)
{
    QStringList rows;
    for (const QString& n : names) rows << QStringLiteral("%1,'%2'").arg(kubun).arg(n);
    return rows;
}

// Tables come first, then the indexes and views that name them, and QAll comes before QYomi, which
// selects from it. QYomi pairs cards with the rows of QueryYomi, which starts empty: until a range
// is stored there the view returns nothing, and two overlapping ranges would list a card twice. A
// card whose Yomi2 is NULL matches no range.
void addAddressTemplates(TemplateCatalog& catalog)
{
    // Each table entry is its name, its CREATE TABLE text and its starting rows. Only 選択入力項目
    // starts with rows here: 6 of kind 1, 5 of kind 4, 5 of kind 5 and 9 of kind 6, 25 in all. The
    // name is written again inside the SQL, so a rename must change both, and the indexes and
    // views too.
    catalog.database(kComdef, QStringLiteral("Address.mdb"))
        .addTable(
            {QStringLiteral("住所録メイン"),
             QStringLiteral("CREATE TABLE 住所録メイン (RecSeqCd LONG, PersonNm TEXT(50), "
                            "Yomi1 TEXT(100), Yomi2 TEXT(100), BirthRekiFlg BYTE, BirthDate LONG, "
                            "OfficeNm TEXT(100), UnitNm TEXT(100), PostNm TEXT(50), "
                            "BunruiNm1 TEXT(50), BunruiNm2 TEXT(50), BunruiNm3 TEXT(50), "
                            "JitakuFlg BYTE, Tyusyaku TEXT(100), KeitaiPrintFlg TEXT(5), "
                            "Bunrui TEXT(20), SasidasiKotei TEXT(10))"),
             {}})
        .addTable({QStringLiteral("住所録自宅"),
                   QStringLiteral("CREATE TABLE 住所録自宅 (") + addressColumns() + ")",
                   {}})
        .addTable({QStringLiteral("住所録勤務先"),
                   QStringLiteral("CREATE TABLE 住所録勤務先 (") + addressColumns() + ")",
                   {}})
        .addTable(
            {QStringLiteral("住所録ウェブアドレス"),
             QStringLiteral("CREATE TABLE 住所録ウェブアドレス (RecSeqCd LONG, EmailNm1 TEXT(20), "
                            "EmailNm2 TEXT(20), EmailNm3 TEXT(20), Email1 TEXT(255), "
                            "Email2 TEXT(255), Email3 TEXT(255), EmailPrintFlg DOUBLE, "
                            "HPaddNm1 TEXT(20), HPaddNm2 TEXT(20), HPaddNm3 TEXT(20), "
                            "HPaddress1 TEXT(255), HPaddress2 TEXT(255), HPaddress3 TEXT(255), "
                            "HPaddressPrintFlg DOUBLE)"),
             {}})
        .addTable({QStringLiteral("住所録分類"),
                   [] {
                       // The lambda is called on the spot so that a loop can build the text within
                       // the initialiser. The result has 33 columns, RecSeqCd and Bunrui1 to
                       // Bunrui32.
                       QString sql = QStringLiteral("CREATE TABLE 住所録分類 (RecSeqCd LONG");
                       for (int i = 1; i <= 32; ++i)
                           sql += QStringLiteral(", Bunrui%1 TEXT(50)").arg(i);
                       return sql + ")";
                   }(),
                   {}})
        .addTable({QStringLiteral("抽出条件"),
                   QStringLiteral("CREATE TABLE 抽出条件 (Extraction1 TEXT(50), "
                                  "Extraction2 TEXT(50))"),
                   {}})
        .addTable({QStringLiteral("住所録家族メイン"),
                   QStringLiteral("CREATE TABLE 住所録家族メイン (RecSeqCd LONG, KzkSeqCd LONG, "
                                  "PersonNm TEXT(50), Zokugara TEXT(20), Flg BYTE)"),
                   {}})
        .addTable({QStringLiteral("住所録家族行事"),
                   QStringLiteral("CREATE TABLE 住所録家族行事 (RecSeqCd LONG, KzkSeqCd LONG, "
                                  "GyoujiCd SHORT, GyoujiNm TEXT(50), HyoujiFlg TEXT(10), "
                                  "GyoujiRekiFlg BYTE, GyoujiDate LONG, GyoujiNen SHORT, "
                                  "GyoujiTuki SHORT, GyoujiHi SHORT)"),
                   {}})
        .addTable({QStringLiteral("メモ"),
                   QStringLiteral("CREATE TABLE メモ (RecSeqCd LONG, CardMemo MEMO)"),
                   {}})
        .addTable({QStringLiteral("画像"),
                   QStringLiteral("CREATE TABLE 画像 (RecSeqCd LONG, PhotoName TEXT(255))"),
                   {}})
        .addTable(
            {QStringLiteral("選択入力項目"),
             QStringLiteral("CREATE TABLE 選択入力項目 (KubunCd SHORT, Name TEXT(50))"),
             choiceRows(1,
                        {QStringLiteral("家族"), QStringLiteral("親戚"), QStringLiteral("友人"),
                         QStringLiteral("知人"), QStringLiteral("仕事"), QStringLiteral("近所")}) +
                 choiceRows(4,
                            {QStringLiteral("社長"), QStringLiteral("部長"), QStringLiteral("課長"),
                             QStringLiteral("係長"), QStringLiteral("主任")}) +
                 choiceRows(
                     5, {QStringLiteral("誕生日"), QStringLiteral("入学"), QStringLiteral("卒業"),
                         QStringLiteral("結婚記念日"), QStringLiteral("命日")}) +
                 choiceRows(
                     6, {QStringLiteral("本人"), QStringLiteral("配偶者"), QStringLiteral("父"),
                         QStringLiteral("母"), QStringLiteral("子"), QStringLiteral("兄弟"),
                         QStringLiteral("姉妹"), QStringLiteral("祖父"), QStringLiteral("祖母")})})
        .addTable({QStringLiteral("QueryYomi"),
                   QStringLiteral("CREATE TABLE QueryYomi (YomiNo LONG, YomiFrom TEXT(100), "
                                  "YomiTo TEXT(100))"),
                   {}})
        .addStatement(QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON 住所録メイン (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX Yomi2Idx ON 住所録メイン (Yomi2)"))
        // Every row of a card is reached by its number: the list, the card and the hand-over
        // read and write thousands of cards one by one.
        .addStatement(QStringLiteral("CREATE INDEX JitakuIdx ON 住所録自宅 (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX KinmuIdx ON 住所録勤務先 (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX WebIdx ON 住所録ウェブアドレス (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX KazokuIdx ON 住所録家族メイン (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX GyoujiIdx ON 住所録家族行事 (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX MemoIdx ON メモ (RecSeqCd)"))
        .addStatement(QStringLiteral("CREATE INDEX GazouIdx ON 画像 (RecSeqCd)"))
        // The list's kana tabs read QYomi between the tab's first and last reading in the
        // engine's KANA collation, the rule by which a card's reading chooses its tab.
        .addStatement(QStringLiteral("CREATE VIEW QAll AS ") + qAllSelect())
        .addStatement(QStringLiteral("CREATE VIEW QYomi AS SELECT QAll.* FROM QAll, QueryYomi "
                                     "WHERE QAll.Yomi2 COLLATE KANA >= QueryYomi.YomiFrom "
                                     "AND QAll.Yomi2 COLLATE KANA <= QueryYomi.YomiTo"));

    // The starting row gives its values by position: ActiveFlg 1, AddressCd 1, then the name.
    // Reordering or adding columns means changing this row as well.
    catalog.database(kOrbdef, QStringLiteral("SetAdd.mdb"))
        .addTable({QStringLiteral("住所録設定"),
                   QStringLiteral("CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, "
                                  "AddressNm TEXT(50))"),
                   {QStringLiteral("1,1,'住所録1'")}});
}

}  // namespace common::AddressTemplates
