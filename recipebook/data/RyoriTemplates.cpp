/*
 * Describes the recipe databases as CREATE TABLE statements and starting rows, gathered in a
 * common::TemplateCatalog that buildRecipeTemplates() builds under a root folder. A row is the
 * text of an SQL value list, so its values must stand in the column order of its table's
 * statement, with strings quoted by q(). addRecipeTemplates() declares the tables and their code
 * lists; addSuppliedRecipes() adds recipes and menu collections to tables declared there, so it
 * has to run second. Many codes are positions in the constant arrays, and other data refers to
 * them by number: append entries instead of reordering them.
 */
#include "recipebook/data/RyoriTemplates.h"

#include <vector>

#include "common/db/TemplateCatalog.h"
#include "platform/text/Cp932.h"

namespace recipebook::RyoriTemplates {
namespace {

// Makes an SQL string literal. Inner quotes are doubled first and the outer pair is added
// afterwards, so the outer pair stays single: A'B becomes 'A''B', and an empty or null string
// becomes ''.
QString q(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// A row of "項目設定": kind, title, number, name, memo.
QString item(int kubun, const QString& title, int no, const QString& name,
             const QString& memo = QString())
{
    // Name and memo go into one arg() call, which fills both places at once, so a name holding
    // something like %5 is not taken for a place marker. The picture folder row comes out as
    // 2,'画像パス',1,'ryjpg',''.
    return QStringLiteral("%1,%2,%3,%4,%5").arg(kubun).arg(q(title)).arg(no).arg(q(name), q(memo));
}

// One row of 成分名称. The nutrient number is not a field: addSet() counts it from the position in
// kNutrients, so an entry put in the middle would shift the numbers of those after it.
struct Nutrient
{
    const char* name;
    const char* mark;
    const char* unit;
    int digits;
    // The shown nutrients are numbered 1 to 12 without gap or repeat. addSet() writes the value
    // twice, into StDispKo and StDispRy, so the two views share one order.
    int dispKoRy;  // order in the menu-table and recipe views (0: not shown)
    // Runs from 1 to 15 in an order of its own: sodium is 14 here but 0 in the field above.
    int dispSh;    // order in the standards views (0: not shown)
};

// The 46 nutrients in nutrient-number order. The food values of each number come from one
// column of the 2020 composition tables (NutrientColumns in recipebook/nutrition); the numbers
// the computation gives a meaning of its own are 1 kcal, 2 kJ, 8 sodium, 46 salt, the cooking
// losses of 23, 27, 28 and 35, and the standards by activity of 1, 5, 6 and 45.
constexpr Nutrient kNutrients[] = {
    {"エネルギー", "ｴﾈﾙｷﾞｰ", "kcal", 0, 1, 1},
    {"エネルギー（kJ）", "ｴﾈﾙｷﾞｰ", "kJ", 0, 0, 2},
    {"水分", "水分", "g", 1, 0, 0},
    {"たんぱく質", "ﾀﾝﾊﾟｸ質", "g", 1, 2, 3},
    {"脂質", "脂質", "g", 1, 3, 4},
    {"炭水化物", "炭水化物", "g", 1, 4, 5},
    {"灰分", "灰分", "g", 1, 0, 0},
    {"ナトリウム", "ﾅﾄﾘｳﾑ", "mg", 0, 0, 14},
    {"カリウム", "ｶﾘｳﾑ", "mg", 0, 0, 0},
    {"カルシウム", "ｶﾙｼｳﾑ", "mg", 0, 5, 6},
    {"マグネシウム", "ﾏｸﾞﾈｼｳﾑ", "mg", 0, 0, 0},
    {"リン", "ﾘﾝ", "mg", 0, 0, 0},
    {"鉄", "鉄", "mg", 1, 6, 7},
    {"亜鉛", "亜鉛", "mg", 1, 0, 0},
    {"銅", "銅", "mg", 2, 0, 0},
    {"マンガン", "ﾏﾝｶﾞﾝ", "mg", 2, 0, 0},
    {"ヨウ素", "ﾖｳ素", "μg", 0, 0, 0},
    {"セレン", "ｾﾚﾝ", "μg", 0, 0, 0},
    {"クロム", "ｸﾛﾑ", "μg", 0, 0, 0},
    {"モリブデン", "ﾓﾘﾌﾞﾃﾞﾝ", "μg", 0, 0, 0},
    {"レチノール", "ﾚﾁﾉｰﾙ", "μg", 0, 0, 0},
    {"βカロテン当量", "ｶﾛﾃﾝ", "μg", 0, 0, 0},
    {"ビタミンA（レチノール活性当量）", "ﾋﾞﾀﾐﾝA", "μg", 0, 7, 8},
    {"ビタミンD", "ﾋﾞﾀﾐﾝD", "μg", 1, 0, 9},
    {"ビタミンE（α-トコフェロール）", "ﾋﾞﾀﾐﾝE", "mg", 1, 0, 0},
    {"ビタミンK", "ﾋﾞﾀﾐﾝK", "μg", 0, 0, 0},
    {"ビタミンB1", "ﾋﾞﾀﾐﾝB1", "mg", 2, 8, 10},
    {"ビタミンB2", "ﾋﾞﾀﾐﾝB2", "mg", 2, 9, 11},
    {"ナイアシン", "ﾅｲｱｼﾝ", "mg", 1, 0, 0},
    {"ナイアシン当量", "ﾅｲｱｼﾝ当量", "mg", 1, 0, 0},
    {"ビタミンB6", "ﾋﾞﾀﾐﾝB6", "mg", 2, 0, 0},
    {"ビタミンB12", "ﾋﾞﾀﾐﾝB12", "μg", 1, 0, 0},
    {"葉酸", "葉酸", "μg", 0, 0, 0},
    {"パントテン酸", "ﾊﾟﾝﾄﾃﾝ酸", "mg", 2, 0, 0},
    {"ビタミンC", "ﾋﾞﾀﾐﾝC", "mg", 0, 10, 12},
    {"ビオチン", "ﾋﾞｵﾁﾝ", "μg", 1, 0, 0},
    {"コレステロール", "ｺﾚｽﾃﾛｰﾙ", "mg", 0, 0, 0},
    {"脂肪酸のトリアシルグリセロール当量", "TG当量", "g", 1, 0, 0},
    {"アミノ酸組成によるたんぱく質", "ｱﾐﾉ酸ﾀﾝﾊﾟｸ", "g", 1, 0, 0},
    {"利用可能炭水化物（単糖当量）", "単糖当量", "g", 1, 0, 0},
    {"利用可能炭水化物（質量計）", "利用可能炭水", "g", 1, 0, 0},
    {"差引き法による利用可能炭水化物", "差引き炭水", "g", 1, 0, 0},
    {"糖アルコール", "糖ｱﾙｺｰﾙ", "g", 1, 0, 0},
    {"有機酸", "有機酸", "g", 1, 0, 0},
    {"食物繊維総量", "食物繊維", "g", 1, 11, 13},
    {"食塩相当量", "食塩", "g", 1, 12, 15},
};

struct Unit
{
    // Data rows store this code: the supplied ingredients and the collection foods are written
    // with 30, the gram, so that number must keep its meaning.
    int code;
    const char* name;
    int asBought;
};

// Units 10-220: the two units without a quantity, the gram and the kilogram, pieces, and the
// household measures.
constexpr Unit kUnits[] = {
    {10, "適量", 0},  {20, "少々", 0},    {30, "g", 0},       {40, "kg", 0},      {50, "個", 1},
    {60, "本", 1},    {70, "枚", 1},      {80, "切れ", 0},    {90, "尾", 1},      {100, "袋", 1},
    {110, "缶", 1},   {120, "丁", 0},     {130, "株", 1},     {140, "束", 1},     {150, "ml", 0},
    {160, "cc", 0},   {170, "カップ", 0}, {180, "大さじ", 0}, {190, "小さじ", 0}, {200, "合", 0},
    {210, "かけ", 0}, {220, "片", 0},
};

// The position gives the shape code: みじん切り is 1 and くし形切り is 8. Code 0 is left to the plain food,
// which addShoku() writes separately and shapeNames() leaves out.
constexpr const char* kShapes[] = {"みじん切り",   "薄切り",     "せん切り", "乱切り",
                                   "さいの目切り", "すりおろし", "ぶつ切り", "くし形切り"};

struct Group
{
    // Written out and not counted, because the last group's 90 does not follow on from 6.
    int code;
    const char* name;
    // Sub-group codes are positions counted from 1; 0 is kept for the row of the main group
    // itself.
    std::vector<const char*> subs;
};

// Grouping scheme 3: the six basic food groups and 90 for what belongs to none of them.
const Group kGroups3[] = {
    {1, "第1群 魚・肉・卵・大豆", {"魚介類", "肉類", "卵類", "豆・大豆製品"}},
    {2, "第2群 牛乳・乳製品・海藻・小魚", {"乳類", "藻類", "小魚類"}},
    {3, "第3群 緑黄色野菜", {"緑黄色野菜"}},
    {4, "第4群 その他の野菜・果物", {"淡色野菜", "きのこ類", "果実類"}},
    {5, "第5群 穀類・いも類・砂糖", {"穀類", "いも類", "砂糖類"}},
    {6, "第6群 油脂", {"油脂類", "種実類"}},
    {90, "その他", {"調味料", "し好飲料", "菓子類"}},
};

// Grouping scheme 1: the groups of the food composition tables.
constexpr const char* kGroups1[] = {"穀類",
                                    "いも及びでん粉類",
                                    "砂糖及び甘味類",
                                    "豆類",
                                    "種実類",
                                    "野菜類",
                                    "果実類",
                                    "きのこ類",
                                    "藻類",
                                    "魚介類",
                                    "肉類",
                                    "卵類",
                                    "乳類",
                                    "油脂類",
                                    "菓子類",
                                    "し好飲料類",
                                    "調味料及び香辛料類",
                                    "調理済み流通食品類"};

// What the search windows offer: the collections of recipes, the recipe search methods with
// their buttons, and on the food side the food groups and the frequently used foods.
void addSearchLists(QStringList& items)
{
    // The position gives the collection number, which kSupplied repeats in kubun: its recipes
    // belong to 1, 家庭の和食, and 6, 料理家のレシピ.
    const char* collections[] = {"家庭の和食",       "家庭の洋食",     "家庭の中華",
                                 "お菓子とデザート", "季節の行事料理", "料理家のレシピ"};
    for (int i = 0; i < 6; ++i)
        items << item(2, QStringLiteral("料理集"), i + 1, QString::fromUtf8(collections[i]),
                      QStringLiteral("NO"));
    items << item(2, QStringLiteral("料理集"), 101, QStringLiteral("わが家の料理集"),
                  QStringLiteral("YES"));
    // Methods 1 to 3 and 6 are added here, 4 and 5 by addSet() to the same list. Together they
    // fill 1 to 6 once each, so a new method needs a number from 7 up.
    const char* methods[] = {"調理区分", "材料区分", "季節区分"};
    for (int i = 0; i < 3; ++i)
        items << item(2, QStringLiteral("検索区分"), i + 1, QString::fromUtf8(methods[i]),
                      QStringLiteral("YES"));
    items << item(2, QStringLiteral("検索区分"), 6, QStringLiteral("調理時間"),
                  QStringLiteral("YES"));
    // The tyori of kSupplied counts into this list, and zai and kisetu into the two after it: 肉じゃが
    // has 2, 1 and 5, which is 煮る, 肉 and 通年.
    const char* cooking[] = {"焼く", "煮る", "炒める", "揚げる", "蒸す", "和える", "生"};
    for (int i = 0; i < 7; ++i)
        items << item(2, QStringLiteral("調理区分"), i + 1, QString::fromUtf8(cooking[i]),
                      QStringLiteral("YES"));
    const char* ingredients[] = {"肉",   "魚介",     "卵",   "豆腐・大豆", "野菜",
                                 "いも", "ご飯・麺", "果物", "乳製品",     "その他"};
    for (int i = 0; i < 10; ++i)
        items << item(2, QStringLiteral("材料区分"), i + 1, QString::fromUtf8(ingredients[i]),
                      QStringLiteral("YES"));
    const char* seasons[] = {"春", "夏", "秋", "冬", "通年"};
    for (int i = 0; i < 5; ++i)
        items << item(2, QStringLiteral("季節区分"), i + 1, QString::fromUtf8(seasons[i]),
                      QStringLiteral("YES"));
    // Food collections: the delivered composition tables, and the family's own foods.
    items << item(1, QStringLiteral("食品集"), 1, QStringLiteral("食品成分表"),
                  QStringLiteral("NO"));
    items << item(1, QStringLiteral("食品集"), 3, QStringLiteral("わが家の食品"),
                  QStringLiteral("YES"));
    items << item(1, QStringLiteral("検索区分"), 1, QStringLiteral("食品群"),
                  QStringLiteral("YES"));
    // Key type 1 of the foods' keyword flags is the row numbered 2.
    items << item(1, QStringLiteral("検索区分"), 2, QStringLiteral("栄養素"),
                  QStringLiteral("YES"));
    items << item(1, QStringLiteral("検索区分"), 3, QStringLiteral("よく使う食品"),
                  QStringLiteral("YES"));
    // Ten keywords, as many as S_食品検索 has ShKeyFlg columns; an eleventh would have no flag to go
    // with it.
    const char* keywords[] = {"カルシウム", "鉄",         "ビタミンA", "ビタミンC", "食物繊維",
                              "たんぱく質", "ビタミンB1", "ビタミンD", "カリウム",  "低エネルギー"};
    for (int i = 0; i < 10; ++i)
        items << item(1, QStringLiteral("栄養素"), i + 1, QString::fromUtf8(keywords[i]),
                      QStringLiteral("YES"));
    // Counts kGroups1 in the same way as addShoku() does for grouping scheme 1, so a number here
    // equals ShGunBunruiCd1 there: 野菜類 is 6 in both.
    int group = 0;
    for (const char* g : kGroups1)
        items << item(1, QStringLiteral("食品群"), ++group, QString::fromUtf8(g),
                      QStringLiteral("YES"));
}

// Fills Set.mdb with 項目設定, a single table holding many small lists told apart by kind and title,
// and with 成分名称. Kind 1 covers the food side, 2 the recipe side, 4 the menu collections and 5
// eating out.
void addSet(common::TemplateCatalog& catalog)
{
    auto& db = catalog.database(kFolder, QStringLiteral("Set.mdb"));
    QStringList items;
    // Menu-collection kinds: five prepared kinds shown on the first five pictures (the three
    // authors' first, so that their introduction can be opened), and the family's own kind
    // on the sixth. Code 6 is also where the menus an older version kept are taken over.
    const char* prepared[] = {"朝霧真理子の季節の和食", "柚木健太郎の家族の洋食",
                              "白石さくらの野菜たっぷり献立", "行事とおもてなしの献立",
                              "お弁当の献立"};
    // The numbers 1 to 5 come back as kind in addSuppliedCollections(), so the order of the names
    // decides under which one a prepared menu appears.
    for (int i = 0; i < 5; ++i)
        items << item(4, QStringLiteral("献立集名"), i + 1, QString::fromUtf8(prepared[i]),
                      QStringLiteral("NO"));
    items << item(4, QStringLiteral("献立集名"), 6, QStringLiteral("わが家の献立集"),
                  QStringLiteral("YES"));
    // Eating-out kinds.
    const char* eatingOut[] = {"和食", "洋食", "中華", "ファストフード", "その他"};
    // No memo is given, so item() writes ''. The number is the SKubun of S_外食マスタ: the hamburger
    // there has 4, ファストフード.
    for (int i = 0; i < 5; ++i)
        items << item(5, QStringLiteral("外食分類"), i + 1, QString::fromUtf8(eatingOut[i]));
    // Cooking times.
    const char* times[] = {"10分以内", "20分以内", "30分以内", "1時間以内", "1時間以上"};
    // The time of kSupplied counts into this list: 3 means 30分以内.
    for (int i = 0; i < 5; ++i)
        items << item(2, QStringLiteral("調理時間"), i + 1, QString::fromUtf8(times[i]));
    // Picture folders of the supplied recipes and menu collections.
    items << item(2, QStringLiteral("画像パス"), 1, QStringLiteral("ryjpg"));
    items << item(2, QStringLiteral("献立画像パス"), 1, QStringLiteral("ryjpg"));
    // The two groups of search flags of the recipe card (rows 4 and 5) and their items.
    items << item(2, QStringLiteral("検索区分"), 4, QStringLiteral("料理の種類"),
                  QStringLiteral("YES"));
    items << item(2, QStringLiteral("検索区分"), 5, QStringLiteral("料理の特徴"),
                  QStringLiteral("YES"));
    // Eight kinds and eight traits match the eight RyKeyFlg columns of R_料理検索 and the eight items
    // of a KensakuKubunRecord.
    const char* kinds[] = {"主食",     "主菜",   "副菜",   "汁物",
                           "デザート", "飲み物", "お弁当", "その他"};
    const char* traits[] = {"簡単",         "作りおき",   "低カロリー", "減塩",
                            "野菜たっぷり", "おもてなし", "子ども向け", "季節の料理"};
    for (int i = 0; i < 8; ++i) {
        items << item(2, QStringLiteral("料理の種類"), i + 1, QString::fromUtf8(kinds[i]),
                      QStringLiteral("YES"));
        items << item(2, QStringLiteral("料理の特徴"), i + 1, QString::fromUtf8(traits[i]),
                      QStringLiteral("YES"));
    }
    // Has to come before addTable(), which is handed the list as it stands at that moment.
    addSearchLists(items);
    db.addTable({QStringLiteral("項目設定"),
                 QStringLiteral("CREATE TABLE 項目設定 (StKubun BYTE, StTitleNm TEXT(40), "
                                "StDispNo LONG, StNm TEXT(100), StMemo TEXT(255))"),
                 items});

    QStringList nutrients;
    int n = 0;
    for (const Nutrient& nu : kNutrients) {
        ++n;
        // The eating-out list keeps five values a serving: energy, protein, fat,
        // carbohydrate and sodium, in this order.
        const int me = n == 1 ? 1 : n == 4 ? 2 : n == 5 ? 3 : n == 6 ? 4 : n == 8 ? 5 : 0;
        // The nine values follow the columns of the statement below, with dispKoRy in two of them.
        // Energy gives 1,'エネルギー','ｴﾈﾙｷﾞｰ','kcal',0,1,1,1,1, and the row of sodium ends in
        // 0,0,0,5,14.
        nutrients << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9")
                         .arg(n)
                         .arg(q(QString::fromUtf8(nu.name)), q(QString::fromUtf8(nu.mark)),
                              q(QString::fromUtf8(nu.unit)))
                         .arg(nu.digits)
                         .arg(nu.dispKoRy)
                         .arg(nu.dispKoRy)
                         .arg(me)
                         .arg(nu.dispSh);
    }
    db.addTable({QStringLiteral("成分名称"),
                 QStringLiteral("CREATE TABLE 成分名称 (StIndexCd SHORT, StNm TEXT(40), "
                                "StMark TEXT(20), StTaniNm TEXT(10), StKetaNum BYTE, "
                                "StDispKo SHORT, StDispRy SHORT, StDispMe SHORT, StDispSh SHORT)"),
                 nutrients});
}

// Fills Shoku.mdb. The units, shapes and food groups get their rows here; the tables from S_食品マスタ
// on are declared without rows.
void addShoku(common::TemplateCatalog& catalog)
{
    auto& db = catalog.database(kFolder, QStringLiteral("Shoku.mdb"));
    QStringList units;
    for (const Unit& u : kUnits)
        units << QStringLiteral("%1,%2,%3,1")
                     .arg(u.code)
                     .arg(q(QString::fromUtf8(u.name)))
                     .arg(u.asBought);
    db.addTable({QStringLiteral("S_単位"),
                 QStringLiteral("CREATE TABLE S_単位 (ShTaniCd SHORT, ShTaniNm TEXT(20), "
                                "ShTaniHaikiFlg BYTE, ShTaniUseFlg BYTE)"),
                 units});
    // Code 0 is the plain food (no shape); it heads the table and is never named.
    QStringList shapes{QStringLiteral("0,''")};
    // Starts at 0, which the plain food's row has taken, so the first named shape becomes
    // 1,'みじん切り'.
    int code = 0;
    for (const char* s : kShapes)
        shapes << QStringLiteral("%1,%2").arg(++code).arg(q(QString::fromUtf8(s)));
    db.addTable({QStringLiteral("S_形状"),
                 QStringLiteral("CREATE TABLE S_形状 (ShKeijyoCd SHORT, ShKeijyoNm TEXT(20))"),
                 shapes});
    // Both grouping schemes share this table. The leading value, 1 or 3, tells them apart, and a 0
    // as third value marks a main group.
    QStringList groups;
    int disp = 0;
    // Code and display number are equal in this scheme. C++17 evaluates the chained calls from
    // left to right, so disp + 1 is read before ++disp raises it: the first row is 1,1,0,'穀類',1.
    for (const char* g : kGroups1)
        groups << QStringLiteral("1,%1,0,%2,%3")
                      .arg(disp + 1)
                      .arg(q(QString::fromUtf8(g)))
                      .arg(++disp);
    disp = 0;
    // Groups and sub-groups share one display count, so each group is followed directly by its
    // sub-groups. Group 1 takes 1 and its four sub-groups 2 to 5, which gives group 2 the number
    // 6.
    for (const Group& g : kGroups3) {
        groups << QStringLiteral("3,%1,0,%2,%3")
                      .arg(g.code)
                      .arg(q(QString::fromUtf8(g.name)))
                      .arg(++disp);
        int sub = 0;
        for (const char* s : g.subs)
            groups << QStringLiteral("3,%1,%2,%3,%4")
                          .arg(g.code)
                          .arg(++sub)
                          .arg(q(QString::fromUtf8(s)))
                          .arg(++disp);
    }
    db.addTable(
        {QStringLiteral("S_食品分類設定"),
         QStringLiteral("CREATE TABLE S_食品分類設定 (ShGunKubun BYTE, ShGunBunruiCd1 BYTE, "
                        "ShGunBunruiCd2 BYTE, ShGunNm TEXT(40), ShGunDispNo SHORT)"),
         groups});
    // This table and those after it open with ShKubun, ShCd and ShKeijyoCd, which together name
    // one food in one shape. ShCd is text, which keeps the leading zero of a code such as 06061.
    db.addTable({QStringLiteral("S_食品マスタ"),
                 QStringLiteral("CREATE TABLE S_食品マスタ (ShKubun BYTE, ShCd TEXT(7), "
                                "ShKeijyoCd SHORT, ShNm1 TEXT(100), ShNm2 TEXT(100), "
                                "ShYomi1 TEXT(100), ShYomi2 TEXT(100), ShSnm TEXT(100), "
                                "ShSnmSub TEXT(100), ShBnm TEXT(100), ShYear SHORT, "
                                "ShUpdate LONG, ShDispFlg BYTE, ShYobi1 LONG, ShYobi2 LONG, "
                                "ShUseFlg BYTE, ShYobi3 LONG)"),
                 {}});
    db.addTable({QStringLiteral("S_食品サブマスタ"),
                 QStringLiteral("CREATE TABLE S_食品サブマスタ (ShKubun BYTE, ShCd TEXT(7), "
                                "ShKeijyoCd SHORT, ShYobi1 LONG, ShSrchFlg BYTE, ShYobi2 LONG, "
                                "ShYobi3 LONG, ShYobi4 LONG)"),
                 {}});
    QString values = QStringLiteral(
        "CREATE TABLE S_栄養成分値 (ShKubun BYTE, ShCd TEXT(7), "
        "ShKeijyoCd SHORT, ShItemCd SHORT");
    // The square brackets are needed because the column names contain round ones, as in
    // ShSeibun(1). The statement itself is closed when it is handed to addTable().
    for (int i = 1; i <= 10; ++i) values += QStringLiteral(", [ShSeibun(%1)] SINGLE").arg(i);
    db.addTable({QStringLiteral("S_栄養成分値"), values + u')', {}});
    db.addTable({QStringLiteral("S_食品分類"),
                 QStringLiteral("CREATE TABLE S_食品分類 (ShKubun BYTE, ShCd TEXT(7), "
                                "ShKeijyoCd SHORT, ShGroupNo SHORT, ShGunKubun BYTE, "
                                "ShGunBunruiCd1 BYTE, ShGunBunruiCd2 BYTE, ShRate SINGLE, "
                                "ShKanzanRate SINGLE)"),
                 {}});
    db.addTable({QStringLiteral("S_換算値"),
                 QStringLiteral("CREATE TABLE S_換算値 (ShKubun BYTE, ShCd TEXT(7), "
                                "ShKeijyoCd SHORT, ShKanzanNo SHORT, ShTaniCd SHORT, "
                                "ShKanzanGram SINGLE)"),
                 {}});
    QString keys = QStringLiteral(
        "CREATE TABLE S_食品検索 (ShKubun BYTE, ShCd TEXT(7), "
        "ShKeijyoCd SHORT, ShKeyType SHORT");
    for (int i = 1; i <= 10; ++i) keys += QStringLiteral(", [ShKeyFlg(%1)] BYTE").arg(i);
    db.addTable({QStringLiteral("S_食品検索"), keys + u')', {}});
    db.addTable({QStringLiteral("S_食品成分構成"),
                 QStringLiteral("CREATE TABLE S_食品成分構成 (ShKubun BYTE, ShCd TEXT(7), "
                                "ShKeijyoCd SHORT, ShAniProtein SINGLE, ShAniFat SINGLE, "
                                "ShGreen SINGLE)"),
                 {}});
}

// The recipes that come with the program, written for it: two of the home-cooking collection
// and six of the cooks' collection (number 6), two by each of the three cooks, each with its
// introduction text (card 99). Foods are those of the delivered food tables (kind 1).
struct SuppliedRecipe
{
    // Collection number from 料理集, stored as RyKubun. Together with cd it identifies the recipe,
    // also for the menu collections.
    int kubun;
    // Counted from 1 within the collection, so the same number occurs in both; look a recipe up by
    // kubun and cd together.
    int cd;
    const char* name;
    const char* yomi;
    // Written to RyNmSub. Empty for the home-cooking recipes, which therefore get no picture of a
    // cook.
    const char* author;
    int num;
    // tyori, zai, kisetu and time are numbers from the lists 調理区分, 材料区分, 季節区分 and 調理時間; price goes
    // unchanged into RyPrice.
    int tyori, zai, kisetu, price, time;
    // Unused places are nullptr and are skipped. Each entry needs its colon, because both parts
    // are read by index after the split.
    const char* foods[4];  // "code:grams"
    const char* method;
    const char* memo;
    // Stored in the table of the methods under RyCdSub 99; an empty text leaves no row.
    const char* intro;
};

// The order decides the cook pictures: suppliedPictures() numbers the cooks by first appearance,
// so moving a recipe can change which cook belongs to cook1.png. The menu collections refer to
// recipes by kubun and cd, so a changed pair has to be changed in addSuppliedCollections() too.
constexpr SuppliedRecipe kSupplied[] = {
    {1,
     1,
     "肉じゃが",
     "にくじゃが",
     "",
     4,
     2,
     1,
     5,
     600,
     3,
     {"11130:200", "02017:400", "06153:200", "06212:100"},
     "1. じゃがいもは皮をむいて一口大に切る。\r\n2. 肉と野菜を炒め、だしと調味料で煮る。\r\n3. "
     "落としぶたをして15分煮含める。",
     "煮汁が少なくなるまで煮ると味がよくしみます。",
     ""},
    {1,
     2,
     "ほうれんそうのおひたし",
     "ほうれんそうのおひたし",
     "",
     2,
     6,
     5,
     4,
     200,
     1,
     {"06267:200", "17007:10", nullptr, nullptr},
     "1. ほうれんそうをゆでて水にとる。\r\n2. 水気をしぼって4cmに切り、しょうゆをかける。",
     "",
     ""},
    {6,
     1,
     "鶏むね肉の香味焼き",
     "とりむねにくのこうみやき",
     "朝霧真理子",
     2,
     1,
     1,
     5,
     500,
     2,
     {"11220:250", "06103:10", "17007:15", nullptr},
     "1. 鶏肉にしょうがとしょうゆをもみこむ。\r\n2. フライパンで両面を焼く。",
     "冷めてもおいしいのでお弁当にも。",
     "季節の素材を生かした和食を、毎日の食卓に届けています。"},
    {6,
     2,
     "豆腐とキャベツのみそ汁",
     "とうふとキャべつのみそしる",
     "朝霧真理子",
     4,
     2,
     4,
     5,
     300,
     1,
     {"04032:150", "06061:100", nullptr, nullptr},
     "1. だしを温め、キャベツを煮る。\r\n2. 豆腐を加えてみそを溶き入れる。",
     "",
     "季節の素材を生かした和食を、毎日の食卓に届けています。"},
    {6,
     3,
     "まいわしのトマト煮",
     "まいわしのとまとに",
     "柚木健太郎",
     2,
     2,
     2,
     2,
     700,
     3,
     {"10047:200", "06182:300", "06153:100", nullptr},
     "1. いわしに塩をして焼き色をつける。\r\n2. トマトと玉ねぎを加えて煮込む。",
     "パンを添えて。",
     "家族で囲む洋食を、手軽な材料で紹介しています。"},
    {6,
     4,
     "キャベツと卵の炒めもの",
     "きゃべつとたまごのいためもの",
     "柚木健太郎",
     2,
     3,
     3,
     5,
     250,
     1,
     {"06061:200", "12004:100", "17012:1", nullptr},
     "1. 卵を炒めて取り出す。\r\n2. キャベツを炒め、卵を戻して塩で調える。",
     "",
     "家族で囲む洋食を、手軽な材料で紹介しています。"},
    {6,
     5,
     "にんじんとさつまいものサラダ",
     "にんじんとさつまいものさらだ",
     "白石さくら",
     4,
     6,
     5,
     3,
     400,
     2,
     {"06214:150", "02045:200", nullptr, nullptr},
     "1. さつまいもを蒸してつぶす。\r\n2. せん切りのにんじんとあえる。",
     "作りおきに向きます。",
     "野菜をたっぷり使った、作りおきのできる料理を提案しています。"},
    {6,
     6,
     "まがれいの煮つけ",
     "まがれいのにつけ",
     "白石さくら",
     2,
     2,
     2,
     4,
     800,
     3,
     {"10100:250", "06103:10", "17008:30", nullptr},
     "1. 煮汁を煮立て、かれいを入れる。\r\n2. 落としぶたをして10分煮る。",
     "",
     "野菜をたっぷり使った、作りおきのできる料理を提案しています。"},
};

QString sq(const char* text) { return q(QString::fromUtf8(text)); }

// Method and memo texts are stored in pieces of at most 255 CP932 bytes.
void addPieces(QStringList& rows, int kubun, int cd, int sub, const QString& text)
{
    QString rest = text;
    int no = 0;
    // Ends on an empty or blank rest, so an empty memo gives no row and trailing blanks do not
    // make a piece of their own.
    while (!rest.trimmed().isEmpty()) {
        // The limit counts bytes. Kanji take two each in CP932, so at most 127 of them fit, and a
        // piece cannot exceed the 255 characters of RyHouHou or RyMemo.
        const QString piece = platform::text::cutCp932(rest, 255);
        // With nothing cut off, rest would stay the same and the loop would not end.
        if (piece.isEmpty()) break;
        // Relies on the piece being an unchanged beginning of rest.
        rest = rest.mid(piece.size());
        // Pieces are numbered from 1, so they can be joined again in order. The text goes in last,
        // so a % in it is not read as a place marker.
        rows
            << QStringLiteral("%1,%2,%3,%4,%5").arg(kubun).arg(cd).arg(sub).arg(++no).arg(q(piece));
    }
}

}  // namespace

// Derives the picture list from kSupplied: one picture of the dish for each recipe with sub 0, and
// one more with sub 99 where an author is given. Eight recipes, two of them without an author,
// give 14 entries.
QList<SuppliedPicture> suppliedPictures()
{
    QList<SuppliedPicture> list;
    QStringList authors;
    for (const SuppliedRecipe& r : kSupplied) {
        // Both numbers are padded to two digits: recipe 1 of collection 6 gives ry0601.png.
        list << SuppliedPicture{r.kubun, r.cd, 0, 0,
                                QStringLiteral("ry%1%2.png")
                                    .arg(r.kubun, 2, 10, QLatin1Char('0'))
                                    .arg(r.cd, 2, 10, QLatin1Char('0'))};
        const QString author = QString::fromUtf8(r.author);
        if (author.isEmpty()) continue;
        // A cook is entered at the first recipe, so later recipes of the same cook share the
        // number and the picture file.
        if (!authors.contains(author)) authors << author;
        // The name is in the list by now, so indexOf() finds it. The first cook has index 0 and
        // becomes 1, which gives cook1.png.
        const int n = int(authors.indexOf(author)) + 1;
        list << SuppliedPicture{r.kubun, r.cd, 99, n, QStringLiteral("cook%1.png").arg(n)};
    }
    return list;
}

namespace {

void addSuppliedRows(common::TemplateDatabase& db)
{
    QStringList master, zai, houhou, memo;
    for (const SuppliedRecipe& r : kSupplied) {
        // Sixteen values in the column order of R_料理マスタ. The fixed zeros are RyCdSub, RyTaniCd,
        // RySpFlg and RyDispFlg. The first recipe starts
        // 1,1,0,'肉じゃが','にくじゃが','',4,0,0,2,1,5,0,600,3.
        master << QStringLiteral("%1,%2,0,%3,%4,%5,%6,0,0,%7,%8,%9,0,%10,%11,20261201")
                      .arg(r.kubun)
                      .arg(r.cd)
                      .arg(sq(r.name), sq(r.yomi), sq(r.author))
                      .arg(r.num)
                      .arg(r.tyori)
                      .arg(r.zai)
                      .arg(r.kisetu)
                      .arg(r.price)
                      .arg(r.time);
        int no = 0;
        for (const char* f : r.foods) {
            // Skipped before no is raised, so the ingredient numbers run without gaps.
            if (!f) continue;
            const QStringList parts = QString::fromLatin1(f).split(u':');
            // Food kind 1, shape 0, unit 30 (the gram) and RyKeisu 100 are fixed. The first
            // recipe's 11130:200 gives 1,1,0,1,1,'11130',0,200,0,30,100,0,'','',1. The last value,
            // Ryzaikey, is 1 for the first ingredient and 0 for the others.
            zai << QStringLiteral("%1,%2,0,%3,1,'%4',0,%5,0,30,100,0,'','',%6")
                       .arg(r.kubun)
                       .arg(r.cd)
                       .arg(++no)
                       .arg(parts[0], parts[1])
                       .arg(no == 1 ? 1 : 0);
        }
        addPieces(houhou, r.kubun, r.cd, 0, QString::fromUtf8(r.method));
        addPieces(memo, r.kubun, r.cd, 0, QString::fromUtf8(r.memo));
        addPieces(houhou, r.kubun, r.cd, 99, QString::fromUtf8(r.intro));
    }
    db.addRows(QStringLiteral("R_料理マスタ"), master);
    db.addRows(QStringLiteral("R_料理材料"), zai);
    db.addRows(QStringLiteral("R_料理作り方"), houhou);
    db.addRows(QStringLiteral("R_料理メモ"), memo);
    QStringList photos;
    // Gives rows such as 1,1,0,'ry0101.png' and 6,1,99,'cook1.png'. The cook's number in the entry
    // has no column and is not written.
    for (const SuppliedPicture& p : suppliedPictures())
        photos << QStringLiteral("%1,%2,%3,%4").arg(p.kubun).arg(p.cd).arg(p.sub).arg(q(p.file));
    db.addRows(QStringLiteral("R_料理画像"), photos);
}

// Declares the tables of the remaining databases. Apart from S_外食マスタ they get no rows here;
// addSuppliedRecipes() later fills some of those in Ryori.mdb and Kondt.mdb.
void addOthers(common::TemplateCatalog& catalog)
{
    // The five values of a dish are the same five nutrients, in the same order, that addSet()
    // numbers 1 to 5 in StDispMe.
    catalog.database(kFolder, QStringLiteral("Shoku2.mdb"))
        .addTable(
            {QStringLiteral("S_外食マスタ"),
             QStringLiteral(
                 "CREATE TABLE S_外食マスタ (SKubun BYTE, SNo LONG, "
                 "Sname TEXT(60), [SSeibun(1)] SINGLE, [SSeibun(2)] SINGLE, [SSeibun(3)] SINGLE, "
                 "[SSeibun(4)] SINGLE, [SSeibun(5)] SINGLE)"),
             // A few dishes to start from: kind, number, name, then energy (kcal), protein,
             // fat, carbohydrate (g) and sodium (mg) of one serving.
             {QStringLiteral("1,11,'天ぷらそば',550,20,18,75,2400"),
              QStringLiteral("1,12,'焼き魚定食',650,32,18,88,2600"),
              QStringLiteral("2,13,'ハンバーグセット',850,30,45,80,2200"),
              QStringLiteral("2,14,'ミートソーススパゲティ',700,24,22,98,2000"),
              QStringLiteral("3,15,'ラーメン',500,20,15,70,2800"),
              QStringLiteral("3,16,'チャーハン',700,18,25,95,2100"),
              QStringLiteral("4,17,'ハンバーガー',480,20,22,48,1200"),
              QStringLiteral("5,18,'カレーライス',750,20,25,110,1900")}});
    auto& ryoriDb = catalog.database(kFolder, QStringLiteral("Ryori.mdb"));
    // A column added or moved here has to be matched in addSuppliedRows(), whose rows carry no
    // column names.
    ryoriDb.addTable({QStringLiteral("R_料理マスタ"),
                      QStringLiteral("CREATE TABLE R_料理マスタ (RyKubun BYTE, RyCd LONG, "
                                     "RyCdSub SHORT, RyNm TEXT(60), RyYomi TEXT(20), "
                                     "RyNmSub TEXT(100), RyNum SHORT, RyTaniCd BYTE, "
                                     "RySpFlg BYTE, RyTyoriKubun BYTE, RyZaiKubun BYTE, "
                                     "RyKisetuKubun BYTE, RyDispFlg BYTE, RyPrice LONG, "
                                     "RyTime BYTE, RyUpdate LONG)"),
                      {}});
    ryoriDb.addTable(
        {QStringLiteral("R_料理材料"),
         QStringLiteral("CREATE TABLE R_料理材料 (RyKubun BYTE, RyCd LONG, RyCdSub SHORT, "
                        "RyZaiNo SHORT, RyZaiKubun BYTE, RyZaiCd TEXT(10), RyZaiKeijyoCd SHORT, "
                        "RyBunryo SINGLE, RyDispType SHORT, RyZaiTaniCd SHORT, RyKeisu SHORT, "
                        "RyKanetuFlg SHORT, RyComment1 TEXT(40), RyComment2 TEXT(40), "
                        "Ryzaikey SHORT)"),
         {}});
    ryoriDb.addTable(
        {QStringLiteral("R_料理検索"),
         QStringLiteral("CREATE TABLE R_料理検索 (RyKubun BYTE, RyCd LONG, RyCdSub SHORT, "
                        "RyKeyType BYTE, [RyKeyFlg(1)] BYTE, [RyKeyFlg(2)] BYTE, "
                        "[RyKeyFlg(3)] BYTE, [RyKeyFlg(4)] BYTE, [RyKeyFlg(5)] BYTE, "
                        "[RyKeyFlg(6)] BYTE, [RyKeyFlg(7)] BYTE, [RyKeyFlg(8)] BYTE)"),
         {}});
    // RyCdSub tells the method (0) from the introduction (99), and RyHouHouNo keeps the pieces of
    // each in order.
    ryoriDb.addTable({QStringLiteral("R_料理作り方"),
                      QStringLiteral("CREATE TABLE R_料理作り方 (RyKubun BYTE, RyCd LONG, "
                                     "RyCdSub SHORT, RyHouHouNo SHORT, RyHouHou TEXT(255))"),
                      {}});
    ryoriDb.addTable({QStringLiteral("R_料理メモ"),
                      QStringLiteral("CREATE TABLE R_料理メモ (RyKubun BYTE, RyCd LONG, "
                                     "RyCdSub SHORT, RyMemoNo SHORT, RyMemo TEXT(255))"),
                      {}});
    ryoriDb.addTable({QStringLiteral("R_料理画像"),
                      QStringLiteral("CREATE TABLE R_料理画像 (RyKubun BYTE, RyCd LONG, "
                                     "RyCdSub SHORT, RyPhoto TEXT(255))"),
                      {}});
    ryoriDb.addTable({QStringLiteral("R_料理コメント"),
                      QStringLiteral("CREATE TABLE R_料理コメント (RyKubun BYTE, "
                                     "RyCommentCd LONG, RyComment TEXT(40))"),
                      {}});
    // Apart from K_日用品, the tables of Kondt.mdb open with the same six columns, KoGroupCd to
    // KoDate. That is why addSuppliedCollections() can build one key text and use it for three
    // tables.
    auto& kondt = catalog.database(kFolder, QStringLiteral("Kondt.mdb"));
    kondt.addTable(
        {QStringLiteral("K_献立材料"),
         QStringLiteral("CREATE TABLE K_献立材料 (KoGroupCd SHORT, KoKubun BYTE, "
                        "KoBunruiCd1 SHORT, KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, "
                        "KoSeqNo SHORT, KoZaiNo SHORT, KoZaiType BYTE, KoZaiKubun BYTE, "
                        "KoZaiRyCd LONG, KoZaiShCd TEXT(10), KoZaiCdSub SHORT, KoDispType BYTE, "
                        "KoBunryou SINGLE, KoZaiTaniCd SHORT, KoEiFlg BYTE)"),
         {}});
    kondt.addTable(
        {QStringLiteral("K_献立個人"),
         QStringLiteral(
             "CREATE TABLE K_献立個人 (KoGroupCd SHORT, KoKubun BYTE, "
             "KoBunruiCd1 SHORT, KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, KoSeqNo SHORT, "
             "KoDispType BYTE, KoBunryou SINGLE, KoZaiTaniCd SHORT, KoEiFlg BYTE)"),
         {}});
    // Who eats which meal: a member's row (KoBunruiCd1 1) or the outsiders' count (0), for a
    // day or for every day (KoDate 0).
    kondt.addTable(
        {QStringLiteral("K_献立食数"),
         QStringLiteral("CREATE TABLE K_献立食数 (KoGroupCd SHORT, KoKubun BYTE, "
                        "KoBunruiCd1 SHORT, KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, "
                        "KoShokuNum SHORT)"),
         {}});
    // Menu collections: one header row each, and at most one photo row.
    kondt.addTable(
        {QStringLiteral("K_おすすめ献立"),
         QStringLiteral("CREATE TABLE K_おすすめ献立 (KoGroupCd SHORT, KoKubun BYTE, "
                        "KoBunruiCd1 SHORT, KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, "
                        "KoSeqNo SHORT, KoTitle TEXT(30))"),
         {}});
    kondt.addTable(
        {QStringLiteral("K_献立画像"),
         QStringLiteral("CREATE TABLE K_献立画像 (KoGroupCd SHORT, KoKubun BYTE, "
                        "KoBunruiCd1 SHORT, KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, "
                        "KoPhotoNo SHORT, KoPhoto TEXT(255))"),
         {}});
    // The household goods the shopping list offers (numbers from 1001 for the user's own).
    kondt.addTable({QStringLiteral("K_日用品"),
                    QStringLiteral("CREATE TABLE K_日用品 (KItemNo SHORT, KItemNm TEXT(20), "
                                   "CONSTRAINT pk PRIMARY KEY (KItemNo))"),
                    {}});
    // The food-code conversion table of the take-over of older data: the system replacements
    // come with the installation (none are known), the user conversions are written by a run.
    auto& conv = catalog.database(kFolder + QStringLiteral("Cnv/"), QStringLiteral("変換.mdb"));
    for (const char* table : {"システム置換", "ユーザー変換"})
        conv.addTable({QString::fromUtf8(table),
                       QStringLiteral("CREATE TABLE %1 (ShKubun1 BYTE, ShCd1 TEXT(10), "
                                      "ShKeijyoCd1 SHORT, ShKubun2 BYTE, ShCd2 TEXT(10), "
                                      "ShKeijyoCd2 SHORT)")
                           .arg(QString::fromUtf8(table)),
                       {}});
    catalog.database(kFolder, QStringLiteral("KJNEi.mdb"))
        .addTable({QStringLiteral("J_栄養基準"),
                   QStringLiteral("CREATE TABLE J_栄養基準 (KjAge1 SHORT, KjAge2 SHORT, "
                                  "KjAgeMonth SHORT, KjSeibunNo SHORT, KjSexCd BYTE, "
                                  "KjActivCd BYTE, KjSeibunL SINGLE, KjSeibunU SINGLE)"),
                   {}});
    // KkGroupCd and the three KkIdNo columns stand at the head of all three tables of this
    // database and tie their rows together.
    auto& kjnko = catalog.database(kFolder, QStringLiteral("KJNKo.mdb"));
    kjnko.addTable({QStringLiteral("KK_個人"),
                    QStringLiteral("CREATE TABLE KK_個人 (KkGroupCd SHORT, KkIdNo1 SHORT, "
                                   "KkIdNo2 LONG, KkIdNo3 SHORT, KkNm TEXT(60), KkYomi TEXT(60), "
                                   "KkRekiFlg SHORT, KkBDate LONG, KkAge SHORT, KkSex BYTE, "
                                   "[KkRate(1)] SINGLE, [KkRate(2)] SINGLE, [KkRate(3)] SINGLE)"),
                    {}});
    kjnko.addTable({QStringLiteral("KK_個人累積"),
                    QStringLiteral("CREATE TABLE KK_個人累積 (KkGroupCd SHORT, KkIdNo1 SHORT, "
                                   "KkIdNo2 LONG, KkIdNo3 SHORT, KkSindanDate LONG, KkActiv BYTE, "
                                   "KkYobi1 SINGLE, KkYobi2 SINGLE)"),
                    {}});
    kjnko.addTable({QStringLiteral("KK_個人累積値"),
                    QStringLiteral("CREATE TABLE KK_個人累積値 (KkGroupCd SHORT, KkIdNo1 SHORT, "
                                   "KkIdNo2 LONG, KkIdNo3 SHORT, KKSindanDate LONG, KKKubun BYTE, "
                                   "KKNo1 SHORT, KKNo2 SHORT, KKNum SINGLE, KKYobi SINGLE)"),
                    {}});
}

}  // namespace

// Lists the seven databases that lie directly in kFolder; 変換.mdb in the Cnv folder below it is not
// among them. The list is kept by hand, apart from the functions that declare the databases.
QStringList databaseNames()
{
    return {QStringLiteral("Set.mdb"),   QStringLiteral("Shoku.mdb"), QStringLiteral("Shoku2.mdb"),
            QStringLiteral("Ryori.mdb"), QStringLiteral("Kondt.mdb"), QStringLiteral("KJNEi.mdb"),
            QStringLiteral("KJNKo.mdb")};
}

// Index 0 is shape code 1, so a code is the index plus one; code 0 has no name and no place in the
// list.
QStringList shapeNames()
{
    QStringList names;
    for (const char* s : kShapes) names << QString::fromUtf8(s);
    return names;
}

// The three calls work on different databases, so their order among themselves does not matter.
// The rows they bring are code lists and eating-out dishes, not recipes.
void addRecipeTemplates(common::TemplateCatalog& catalog)
{
    addSet(catalog);
    addShoku(catalog);
    addOthers(catalog);
}

namespace {

// One item of a prepared menu collection: a food (type 1, code and grams) or a supplied
// recipe (type 2, kind and number, one serving).
struct CollectionItem
{
    int type;
    // For a food the kind in the food tables, 1 in the menus below; for a recipe its collection
    // number.
    int kubun;
    // 0 for a food. For a recipe it must be a cd that kSupplied has under the same kubun.
    int ryCd;
    const char* shCd;
    // Grams for a food, servings for a recipe; the unit in the row, 30 or 0, is chosen from type
    // to match.
    float quantity;
};

struct Collection
{
    int kind;
    // Counted from 1 within a kind. It ends up in the KoDate column, so that column holds no date
    // for these rows.
    int number;
    // Stored as KoKubun, within 1 to 5. The titles below use 1 for breakfast, 2 for lunch, 3 for
    // dinner and 5 for a lunch box.
    int meal;
    const char* title;
    // The name is kondt with kind and number in two digits each: kondt0202.png is the second menu
    // of kind 2. It is typed out, not derived, so keep it in step.
    const char* photo;
    std::vector<CollectionItem> items;
};

// The prepared collections of the five prepared kinds: one-person menus of the supplied
// recipes and the foods of the 2020 tables.
void addSuppliedCollections(common::TemplateDatabase& db)
{
    const std::vector<Collection> collections = {
        {1,
         1,
         3,
         "秋の和定食",
         "kondt0101.png",
         {{1, 1, 0, "01088", 150}, {2, 6, 1, "", 1}, {2, 6, 2, "", 1}, {2, 1, 2, "", 1}}},
        {1,
         2,
         1,
         "焼き魚の朝ごはん",
         "kondt0102.png",
         {{1, 1, 0, "01088", 120},
          {1, 1, 0, "10134", 60},
          {2, 6, 2, "", 1},
          {1, 1, 0, "04046", 40}}},
        {2,
         1,
         3,
         "いわしのトマト煮の夕食",
         "kondt0201.png",
         {{2, 6, 3, "", 1}, {1, 1, 0, "01026", 60}, {1, 1, 0, "06182", 50}}},
        {2,
         2,
         2,
         "キャベツと卵のランチ",
         "kondt0202.png",
         {{2, 6, 4, "", 1}, {1, 1, 0, "01026", 90}, {1, 1, 0, "13003", 200}}},
        {3,
         1,
         1,
         "野菜たっぷり朝ごはん",
         "kondt0301.png",
         {{2, 6, 5, "", 1},
          {1, 1, 0, "13003", 200},
          {1, 1, 0, "13025", 100},
          {1, 1, 0, "06065", 30}}},
        {4,
         1,
         3,
         "おもてなしの和食膳",
         "kondt0401.png",
         {{1, 1, 0, "01088", 150}, {2, 6, 1, "", 1}, {2, 1, 2, "", 1}, {1, 1, 0, "06183", 30}}},
        {5,
         1,
         5,
         "鶏むね肉のお弁当",
         "kondt0501.png",
         {{1, 1, 0, "01088", 180},
          {2, 6, 1, "", 1},
          {1, 1, 0, "12004", 50},
          {1, 1, 0, "06212", 20}}},
    };
    QStringList heads, rows, photos;
    for (const Collection& c : collections) {
        // The shared first six columns: KoGroupCd 2, the meal, the kind, two zeros and the number.
        // The first menu, 秋の和定食, gets 2,3,1,0,0,1.
        const QString key = QStringLiteral("2,%1,%2,0,0,%3").arg(c.meal).arg(c.kind).arg(c.number);
        // arg() works on the literal alone, before the key is put in front. The 0 is KoSeqNo here
        // and KoPhotoNo in the photo row.
        heads << key + QStringLiteral(",0,%1").arg(q(QString::fromUtf8(c.title)));
        photos << key + QStringLiteral(",0,%1").arg(q(QString::fromUtf8(c.photo)));
        int seq = 0;
        for (const CollectionItem& i : c.items) {
            const bool food = i.type == 1;
            // The first food of the first menu gives 2,3,1,0,0,1,1,0,1,1,0,'01088',0,0,150,30,0.
            // The recipe after it has the same key and goes on with 2,0,2,6,1,'',0,0,1,0,0.
            rows << key + QStringLiteral(",%1,0,%2,%3,%4,%5,%6,0,%7,%8,0")
                              .arg(++seq)
                              .arg(i.type)
                              .arg(i.kubun)
                              .arg(food ? 0 : i.ryCd)
                              .arg(q(QString::fromUtf8(i.shCd)))
                              .arg(food ? 0 : 0)
                              .arg(double(i.quantity))
                              .arg(food ? 30 : 0);
        }
    }
    db.addRows(QStringLiteral("K_おすすめ献立"), heads);
    db.addRows(QStringLiteral("K_献立材料"), rows);
    db.addRows(QStringLiteral("K_献立画像"), photos);
}

}  // namespace

// Call it after addRecipeTemplates() on the same catalog: it asks for both databases by the folder
// and name used there and adds rows to their tables.
void addSuppliedRecipes(common::TemplateCatalog& catalog)
{
    addSuppliedRows(catalog.database(kFolder, QStringLiteral("Ryori.mdb")));
    addSuppliedCollections(catalog.database(kFolder, QStringLiteral("Kondt.mdb")));
}

// Builds the tables and code lists under root and passes on the result of buildAll(). The catalog
// is local and does not get the supplied recipes; a caller who wants those fills a catalog with
// both functions and calls buildAll() on it.
bool buildRecipeTemplates(const QString& root, QString* error)
{
    common::TemplateCatalog catalog;
    addRecipeTemplates(catalog);
    return catalog.buildAll(root, error);
}

}  // namespace recipebook::RyoriTemplates
