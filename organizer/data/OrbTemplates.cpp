/*
 * Turns the column descriptors of the table modules into CREATE TABLE texts and registers each
 * database, with its tables, default rows and unique indexes, in a common::TemplateCatalog.
 * buildOrbTemplates fills a local catalogue through addOrbTemplates and then lets it build
 * everything below the root folder. The fixed card kinds go through addKind; the added lists,
 * ComCard.mdb and ZozUravi.dir are put together directly in addOrbTemplates. Default rows are
 * passed as ready value lists in text form, so the order of their values must follow the columns
 * of the table they belong to.
 */
#include "organizer/data/OrbTemplates.h"

#include <QStringList>

#include "common/db/TemplateCatalog.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::OrbTemplates {

namespace {

using namespace organizer::cardcolumns;

// Texts hold up to 255 characters (every input limit of the cards is below that); the free
// card's text is a memo.
template <class Rec>
QString createSql(const QString& table, const Columns<Rec>& columns)
{
    using Ty = typename Column<Rec>::Type;
    // The table gets its columns in descriptor order.
    QStringList parts;
    for (const auto& c : columns) {
        QString type;
        // There is no default branch: a column type added to the descriptors needs its own case
        // here, otherwise its column is declared without a type.
        switch (c.type) {
            case Ty::Long:
            // Dates are kept as whole numbers in a LONG column, not in a date type of the
            // database.
            case Ty::Date:
                type = QStringLiteral("LONG");
                break;
            case Ty::Integer:
                type = QStringLiteral("SHORT");
                break;
            case Ty::Byte:
                type = QStringLiteral("BYTE");
                break;
            case Ty::Single:
                type = QStringLiteral("SINGLE");
                break;
            case Ty::Text:
                // The memo type is chosen by column name, so renaming FreeMemo in FreeColumns
                // without changing this test would limit the text to 255 characters.
                type = c.name == u"FreeMemo" ? QStringLiteral("MEMO") : QStringLiteral("TEXT(255)");
                break;
        }
        parts << c.name + u' ' + type;
    }
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + parts.join(", ") + u')';
}

// Doubles each single quote inside the text so that it cannot end the literal early: O'Neil
// becomes 'O''Neil'. The inner copy is needed because replace changes the string it is called on.
QString quoted(const QString& s) { return u'\'' + QString(s).replace("'", "''") + u'\''; }

// Default choice-list rows: KubunCd and the names in order.
QStringList items(int kubun, const QStringList& names)
{
    // items(2, {"小説", "絵本"}) gives the rows "2, '小説'" and "2, '絵本'", in the column order KubunCd,
    // Name. An empty name list gives no rows.
    QStringList rows;
    for (const QString& n : names) rows << QString::number(kubun) + ", " + quoted(n);
    return rows;
}

// The tables every card-kind database has besides its main table.
void addCommon(common::TemplateDatabase& db, const QStringList& itemRows)
{
    db.addTable({QStringLiteral("メモ"),
                 QStringLiteral("CREATE TABLE メモ (RecSeqCd LONG, CardMemo MEMO)"),
                 {}});
    db.addTable({QStringLiteral("画像"),
                 QStringLiteral("CREATE TABLE 画像 (RecSeqCd LONG, PhotoName TEXT(255))"),
                 {}});
    // Several choice lists share this table and are told apart by KubunCd, which therefore repeats
    // and gets no unique index.
    db.addTable({QStringLiteral("選択入力項目"),
                 QStringLiteral("CREATE TABLE 選択入力項目 (KubunCd SHORT, Name TEXT(255))"),
                 itemRows});
    // The unique indexes allow at most one memo row and one picture row for each card number.
    db.addStatement(QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON メモ (RecSeqCd)"));
    db.addStatement(QStringLiteral("CREATE UNIQUE INDEX PhotoKey ON 画像 (RecSeqCd)"));
}

template <class Rec>
common::TemplateDatabase& addKind(common::TemplateCatalog& catalog, int16_t kind,
                                  const Columns<Rec>& columns, const QStringList& itemRows)
{
    // The table modules repeat this table name as a literal, such as 書籍メイン for kind 301, so both
    // places must agree.
    const QString table = basMDBIoOrb::FncMainTableName(kind);
    auto& db = catalog.database(kFolder, basMDBIoOrb::FncDBFileName(kind));
    db.addTable({table, createSql(table, columns), {}});
    db.addStatement(QStringLiteral("CREATE UNIQUE INDEX MainKey ON ") + table +
                    QStringLiteral(" (RecSeqCd)"));
    addCommon(db, itemRows);
    // Returned so that the caller can add row tables to the same database, as kinds 401 and 404
    // do.
    return db;
}

QStringList cardSetRows()
{
    // The position in a list becomes KoumokuCd, counted from 1, and follows the card kinds: 書籍 is
    // item 1 of box 1 and kind 301, 物品 is item 7 of box 3 and kind 507. Inserting a name in the
    // middle would renumber those after it.
    const QStringList names[3] = {
        {"書籍", "音楽", "映像", "購入ソフト", "衣類", "小物"},
        {"ゴルフ", "レジャー", "グルメ", "成績", "ホームページ", "フリー"},
        {"預金", "カード", "株券", "保険", "健康保険証", "年金", "物品"}};
    QStringList rows;
    for (int box = 1; box <= 3; ++box) {
        // The turn number runs on through both inner loops, so the added lists come after the
        // fixed cards. Box 1 starts with "1, 1, '書籍', 1, 1" and its first added list is "1, 11,
        // 'カード[1]', 0, 7"; box 3 has seven fixed cards, so there the added lists start at turn 8.
        int turn = 0;
        const QStringList& fixed = names[box - 1];
        for (int i = 0; i < fixed.size(); ++i)
            rows << QStringLiteral("%1, %2, %3, 1, %4")
                        .arg(box)
                        .arg(i + 1)
                        .arg(quoted(fixed[i]))
                        .arg(++turn);
        // Added lists take the codes 11-14, clear of the fixed codes, which reach 7, and begin
        // with DispFlg 0 where the fixed cards have 1.
        for (int n = 1; n <= 4; ++n)
            rows << QStringLiteral("%1, %2, %3, 0, %4")
                        .arg(box)
                        .arg(10 + n)
                        .arg(quoted(QStringLiteral("カード[%1]").arg(n)))
                        .arg(++turn);
    }
    return rows;
}

QStringList koumokuRows()
{
    // One name for each of the columns KoumokuNm1 to KoumokuNm9; the count must stay equal to the
    // loop that writes those columns.
    const QStringList names = {"項目1", "項目2", "分類1", "分類2", "日付",
                               "項目3", "分類3", "分類4", "分類5"};
    QStringList quotedNames;
    for (const QString& n : names) quotedNames << quoted(n);
    QStringList rows;
    // Gives 3 x 4 = 12 rows with the same nine names, the first starting "1, 11, '項目1'". The codes
    // 10 + n must match those of the added lists in cardSetRows.
    for (int box = 1; box <= 3; ++box)
        for (int n = 1; n <= 4; ++n)
            rows << QStringLiteral("%1, %2, ").arg(box).arg(10 + n) + quotedNames.join(", ");
    return rows;
}

}  // namespace

void addOrbTemplates(common::TemplateCatalog& catalog)
{
    // KubunCd counts within one database: kinds 301-304 get defaults under 2, while 305 and 306
    // get them under 1.
    addKind(catalog, 301, basMDBBook::BookColumns(),
            items(2, {"小説", "実用書", "専門書", "漫画", "雑誌", "絵本"}));
    addKind(catalog, 302, basMDBOngaku::OngakuColumns(),
            items(2, {"ポップス", "ロック", "ジャズ", "クラシック", "演歌", "童謡"}));
    addKind(catalog, 303, basMDBEizou::EizouColumns(),
            items(2, {"映画", "ドラマ", "アニメ", "ドキュメンタリー", "音楽", "家族の記録"}));
    addKind(catalog, 304, basMDBSoft::SoftColumns(),
            items(2, {"ビジネス", "家庭", "教育", "趣味", "ゲーム", "ユーティリティ"}));
    addKind(catalog, 305, basMDBIrui::IruiColumns(),
            items(1, {"スーツ", "ジャケット", "コート", "シャツ", "セーター", "パンツ", "スカート",
                      "ワンピース"}));
    addKind(catalog, 306, basMDBKomono::KomonoColumns(),
            items(1, {"バッグ", "財布", "時計", "アクセサリー", "帽子", "靴", "傘"}));
    // All twelve added lists have the same layout and the same table name 追加項目, each in the file
    // of its own kind. Their choice lists start without rows.
    for (int16_t kind : {307, 308, 309, 310, 407, 408, 409, 410, 508, 509, 510, 511}) {
        auto& db = catalog.database(kFolder, basMDBIoOrb::FncDBFileName(kind));
        db.addTable({QStringLiteral("追加項目"),
                     createSql(QStringLiteral("追加項目"), basMDBTuika::TuikaColumns()),
                     {}});
        db.addStatement(QStringLiteral("CREATE UNIQUE INDEX MainKey ON 追加項目 (RecSeqCd)"));
        addCommon(db, {});
    }
    auto& golf = addKind(catalog, 401, basMDBGolf::GolfColumns(), {});
    {
        QStringList cols;
        const QStringList& names = basMDBGolf::GolfScoreColumnNames();
        // The types go by position: index 0 (RecSeqCd) is LONG, index 2 (PlayerNm) is text and the
        // other 38 columns are SHORT, so reordering GolfScoreColumnNames means changing this test
        // too.
        for (int i = 0; i < names.size(); ++i)
            cols << names[i] + (i == 0 ? " LONG" : i == 2 ? " TEXT(255)" : " SHORT");
        golf.addTable({QStringLiteral("ゴルフスコア"),
                       QStringLiteral("CREATE TABLE ゴルフスコア (") + cols.join(", ") + u')',
                       {}});
        // A card has several score lines, so only the pair of card number and line number is
        // unique.
        golf.addStatement(
            QStringLiteral("CREATE UNIQUE INDEX ScoreKey ON ゴルフスコア (RecSeqCd, RecSeqCdSub)"));
    }
    addKind(catalog, 402, basMDBRejya::RejyaColumns(),
            items(1, {"旅行", "観光", "スポーツ", "イベント", "レクリエーション"}));
    addKind(catalog, 403, basMDBGurume::GurumeColumns(),
            items(1, {"和食", "洋食", "中華", "イタリアン", "フレンチ", "エスニック", "カフェ"}));
    // Two lists go into one table: four names under KubunCd 2 and five under 3, nine rows in all.
    auto& seiseki = addKind(catalog, 404, basMDBSeiseki::SeisekiColumns(),
                            items(2, {"定期テスト", "実力テスト", "模擬試験", "通知表"}) +
                                items(3, {"1学期", "2学期", "3学期", "前期", "後期"}));
    seiseki.addTable({QStringLiteral("成績表"),
                      QStringLiteral("CREATE TABLE 成績表 (RecSeqCd LONG, RecSeqCdSub LONG, "
                                     "SubjectNm TEXT(255), Score SHORT, ClassCurve SINGLE, "
                                     "AverageScore SINGLE, Ranking TEXT(255))"),
                      {}});
    seiseki.addTable(
        {QStringLiteral("科目パターン"),
         QStringLiteral("CREATE TABLE 科目パターン (KmkPtnCd LONG, KmkPtnNm TEXT(255))"),
         {}});
    seiseki.addTable({QStringLiteral("科目パターン明細"),
                      QStringLiteral("CREATE TABLE 科目パターン明細 (KmkPtnCd LONG, KmkPtnCdSub "
                                     "SHORT, SubjectNm TEXT(255))"),
                      {}});
    seiseki.addStatement(
        QStringLiteral("CREATE UNIQUE INDEX HyoKey ON 成績表 (RecSeqCd, RecSeqCdSub)"));
    addKind(catalog, 405, basMDBHomePage::HomePageColumns(),
            items(1, {"ニュース", "ショッピング", "趣味", "仕事", "学校", "地域"}));
    // From here on the card kinds have no default choices, but addCommon still creates their
    // 選択入力項目.
    addKind(catalog, 406, basMDBFree::FreeColumns(), {});
    addKind(catalog, 501, basMDBKinkoban::YokinColumns(), {});
    addKind(catalog, 502, basMDBKinkoban::CardColumns(), {});
    addKind(catalog, 503, basMDBKinkoban::KabukenColumns(), {});
    addKind(catalog, 504, basMDBKinkoban::HokenColumns(), {});
    addKind(catalog, 505, basMDBKinkoban::KenhoColumns(), {});
    addKind(catalog, 506, basMDBKinkoban::NenkinColumns(), {});
    addKind(catalog, 507, basMDBKinkoban::BuppinColumns(), {});

    auto& com = catalog.database(kFolder, QStringLiteral("ComCard.mdb"));
    com.addTable(
        {QStringLiteral("選択入力項目"),
         QStringLiteral("CREATE TABLE 選択入力項目 (KubunCd SHORT, Name TEXT(255))"),
         items(1, {"本棚", "押入れ", "クローゼット", "タンス", "机の引出し", "物置", "金庫"})});

    auto& set = catalog.database(kFolder, QStringLiteral("ZozUravi.dir"));
    set.addTable({QStringLiteral("カード設定"),
                  QStringLiteral("CREATE TABLE カード設定 (MenuFlg LONG, KoumokuCd SHORT, "
                                 "TitleNm TEXT(255), DispFlg BYTE, DispTurnNo BYTE)"),
                  cardSetRows()});
    QStringList names;
    // Together with MenuFlg and KoumokuCd this makes eleven columns, the number of values in each
    // row of koumokuRows.
    for (int n = 1; n <= 9; ++n) names << QStringLiteral("KoumokuNm%1 TEXT(255)").arg(n);
    set.addTable({QStringLiteral("入力項目名"),
                  QStringLiteral("CREATE TABLE 入力項目名 (MenuFlg BYTE, KoumokuCd SHORT, ") +
                      names.join(", ") + u')',
                  koumokuRows()});
    set.addTable({QStringLiteral("パスワード"),
                  QStringLiteral("CREATE TABLE パスワード (KinkoPassWordFlg BYTE, "
                                 "KinkoPassWord TEXT(255))"),
                  {}});
}

bool buildOrbTemplates(const QString& root, QString* error)
{
    // Being local, the catalogue starts empty on each call, so a second build does not register
    // the same tables again.
    common::TemplateCatalog catalog;
    addOrbTemplates(catalog);
    return catalog.buildAll(root, error);
}

}  // namespace organizer::OrbTemplates
