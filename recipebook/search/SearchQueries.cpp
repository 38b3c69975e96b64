/*
 * Turns the buttons of the search windows into SQL and keeps what the statements find. A button's
 * caption is looked up in the settings table, its number becomes a condition, and a SubDisp method
 * runs that condition and appends the rows to Shoku or Ryori, with the hit count as text in
 * countText. The search by ingredients works from the three slots of ZaikenJoken instead. The
 * flags compact, DSPMODE1, DSPMODE2, DispChk and orderByCode are read while a search runs, so they
 * have to be set before it starts.
 */
#include "recipebook/search/SearchQueries.h"

#include <QVariant>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "recipebook/nutrition/bas000.h"

namespace recipebook {

namespace {

const QString kSetFrom = QStringLiteral("FROM 項目設定");
const QString kShokuSelect = QStringLiteral("SELECT ShKubun,ShCd,ShKeijyoCd,ShNm1,ShNm2");
const QString kShokuFrom = QStringLiteral("FROM S_食品マスタ");
const QString kRyoriSelect = QStringLiteral("SELECT RyKubun,RyNm,RyCd,RyCdSub ");
const QString kRyoriFrom = QStringLiteral("FROM R_料理マスタ");
const QString kNone = QStringLiteral("指定なし");
const QString kUnit = QStringLiteral("件");
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

// Text values enter the statements below through here; numbers are inserted directly.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + common::FncSqlQuote(text) + QLatin1Char('\'');
}

// Runs the statement and calls row(handle) for every row; the handle is closed afterwards. A
// failed statement stays recorded in the connection and calls nothing.
template <class F>
void eachRow(common::clsDBIO* db, const QString& select, const QString& from, const QString& where,
             F row)
{
    if (!db || !db->isOpen()) return;
    const int16_t h = db->RcOpen(select, from, where);
    if (h <= 0) return;
    // The row is handled before RCNext is called, so a positive handle is taken to stand on its
    // first row already. A return inside the callback skips that row only, and the handle is still
    // closed.
    do {
        row(h);
    } while (db->RCNext(h));
    db->RcClose(h);
}

QString text(common::clsDBIO* db, int16_t h, const char* column)
{
    return db->GetData(h, QString::fromLatin1(column), QString()).toString();
}

int32_t number(common::clsDBIO* db, int16_t h, const char* column)
{
    return db->GetData(h, QString::fromLatin1(column), 0).toInt();
}

}  // namespace

QString FncGojuonList()
{
    // Fourteen rows of five entries, 70 in all. The blank entry after わ fills the row of や up to
    // five, so that the rows after it keep their places.
    return QStringLiteral("あ,い,う,え,お,") + QStringLiteral("か,き,く,け,こ,") +
           QStringLiteral("さ,し,す,せ,そ,") + QStringLiteral("た,ち,つ,て,と,") +
           QStringLiteral("な,に,ぬ,ね,の,") + QStringLiteral("は,ひ,ふ,へ,ほ,") +
           QStringLiteral("ま,み,む,め,も,") + QStringLiteral("や,ゆ,よ,わ,  ,") +
           QStringLiteral("ら,り,る,れ,ろ,") + QStringLiteral("が,ぎ,ぐ,げ,ご,") +
           QStringLiteral("ざ,じ,ず,ぜ,ぞ,") + QStringLiteral("だ,ぢ,づ,で,ど,") +
           QStringLiteral("ば,び,ぶ,べ,ぼ,") + QStringLiteral("ぱ,ぴ,ぷ,ぺ,ぽ");
}

QString FncYomiJoken(const QString& column, const QString& kana)
{
    // Every reading that the kana collation places from the key up to the key followed by
    // the highest character: the readings that begin with it, in hiragana, katakana or
    // half-width katakana alike.
    const QString from = quoted(kana);
    const QString to = quoted(kana + QChar(0xFFFF));
    // For the column ShYomi1 and the key か this asks for readings from 'か' up to, but not
    // including, 'か' followed by U+FFFF. The brackets keep it a single term when callers put other
    // conditions around it with AND.
    return QLatin1Char('(') + column + QStringLiteral(" COLLATE KANA >= ") + from +
           QStringLiteral(" AND ") + column + QStringLiteral(" COLLATE KANA < ") + to +
           QLatin1Char(')');
}

// A connection may be null or closed: eachRow then reads nothing, and the searches that need it
// end with no rows.
SearchQueries::SearchQueries(common::clsDBIO* set, common::clsDBIO* shoku, common::clsDBIO* ryori)
    : m_set(set), m_shoku(shoku), m_ryori(ryori)
{
}

// Finds the number stored for a caption: kubun is 1 for food settings and 2 for recipe settings,
// title the group and name the entry. If several rows match, the first one counts. found tells a
// stored 0 from a missing row, which also returns 0.
int32_t SearchQueries::dispNo(uint8_t kubun, const QString& title, const QString& name,
                              bool* found) const
{
    int32_t no = 0;
    bool any = false;
    // The two texts are filled in by one arg call, so a percent sign with a digit inside the title
    // is not taken for the place of the name.
    eachRow(m_set, QStringLiteral("SELECT StDispNo"), kSetFrom,
            QStringLiteral("WHERE Stkubun = %1 AND StTitleNm = %2 AND StNm = %3")
                .arg(kubun)
                .arg(quoted(title), quoted(name)),
            [&](int16_t h) {
                if (!any) no = number(m_set, h, "StDispNo");
                any = true;
            });
    if (found) *found = any;
    return no;
}

// Collects the options and button captions for a window: kenOpt 1 loads foods, 2 and 9 load
// recipes, 3 loads both, and other values give an empty result. The option, button and count lists
// run parallel, so an entry has to be added to all three at once.
SearchButtonData SearchQueries::FncLoadButtonData(int16_t kenOpt) const
{
    SearchButtonData d;
    const QString cols = QStringLiteral("SELECT StNm, StDispNo, StMemo");
    // Returns the captions of one group joined by commas, in StDispNo order, and their number in
    // count. With inUseOnly, rows whose StMemo is not YES are left out.
    auto listOf = [this, &cols](uint8_t kubun, const QString& title, bool inUseOnly,
                                int16_t& count) {
        QStringList names;
        eachRow(m_set, cols, kSetFrom,
                QStringLiteral("WHERE Stkubun = %1 AND StTitleNm = %2 ORDER BY StDispNo")
                    .arg(kubun)
                    .arg(quoted(title)),
                [&](int16_t h) {
                    if (inUseOnly &&
                        platform::vb::Trim(text(m_set, h, "StMemo")) != QLatin1String("YES"))
                        return;
                    names << text(m_set, h, "StNm");
                });
        count = int16_t(names.size());
        return names.join(QLatin1Char(','));
    };
    struct Row
    {
        QString name;
        int32_t no;
        QString memo;
    };
    // Reads the rows into memory first, so the handle is closed before listOf opens the next one
    // inside the loops below.
    auto rowsOf = [this, &cols](uint8_t kubun, const QString& title) {
        std::vector<Row> rows;
        eachRow(m_set, cols, kSetFrom,
                QStringLiteral("WHERE Stkubun = %1 AND StTitleNm = %2 ORDER BY StDispNo")
                    .arg(kubun)
                    .arg(quoted(title)),
                [&](int16_t h) {
                    rows.push_back({text(m_set, h, "StNm"), number(m_set, h, "StDispNo"),
                                    platform::vb::Trim(text(m_set, h, "StMemo"))});
                });
        return rows;
    };

    if (kenOpt == 1 || kenOpt == 3) {
        for (const Row& r : rowsOf(1, QStringLiteral("検索区分"))) {
            // Rows numbered below 3 are offered whatever their memo says; from 3 on, a row needs
            // YES in StMemo.
            if (!(r.no < 3 || r.memo == QLatin1String("YES"))) continue;
            // The windows have three places for food options; further rows are not offered.
            if (d.shOptions.size() >= 3) break;
            int16_t count = 0;
            d.shOptions << r.name;
            d.shButtons << listOf(1, r.name, false, count);
            d.shCounts << count;
        }
    }
    if (kenOpt == 2 || kenOpt == 3 || kenOpt == 9) {
        bool any = false;
        for (const Row& r : rowsOf(2, QStringLiteral("検索区分"))) {
            if (r.memo != QLatin1String("YES")) continue;
            // Set before 材料区分 is skipped: that row is no option of its own, but in use it is
            // enough to switch on the search by ingredients below.
            any = true;
            if (r.name == QStringLiteral("材料区分")) continue;
            // Seven places: six methods and "材料から".
            if (d.ryOptions.size() >= 6) continue;
            int16_t count = 0;
            QString list = listOf(2, r.name, true, count);
            // This method gets one more button for no choice, and the count has to grow with it:
            // five kinds give six captions.
            if (r.name == QStringLiteral("調理区分")) {
                list += QLatin1Char(',') + kNone;
                ++count;
            }
            d.ryOptions << r.name;
            d.ryButtons << list;
            d.ryCounts << count;
        }
        if (any) {
            int16_t count = 0;
            const QString kinds = listOf(2, QStringLiteral("材料区分"), false, count);
            // Without kinds the list stays empty and does not hold 指定なし alone; with eight kinds
            // the count becomes 9.
            if (count > 0) {
                d.zaiKubunList = kinds + QLatin1Char(',') + kNone;
                d.zaiKubunCount = int16_t(count + 1);
            }
            d.hasZairyouOption = true;
        }
        // Collections are taken without asking for YES in StMemo, and each keeps its StDispNo
        // beside the name.
        for (const Row& r : rowsOf(2, QStringLiteral("料理集")))
            d.collections.append({r.name, r.no});
    }
    return d;
}

// ---- Foods ----------------------------------------------------------------------------------

void SearchQueries::SubMakeShokuJoken(int16_t pass, const QString& method, const QString& key,
                                      QString& condition) const
{
    // Pass 1 works on the first name and reading of a food, pass 2 on the second. Here condition
    // is left as the caller passed it; SubDispShokuList makes the same test and returns too, so
    // the two tests have to change together.
    if (pass == 2 && DSPMODE2 == 1 && !compact) return;
    if (method == QStringLiteral("50音")) {
        condition =
            QLatin1Char(' ') +
            FncYomiJoken(pass == 1 ? QStringLiteral("ShYomi1") : QStringLiteral("ShYomi2"), key);
        return;
    }
    if (method == QStringLiteral("食品群")) {
        bool found = false;
        const int32_t group = dispNo(1, compact ? method : QStringLiteral("食品群"), key, &found);
        // A button without its row stands for no group: nothing is listed.
        if (!found) {
            condition.clear();
            return;
        }
        // Group 90 is chosen by text order, with codes padded to seven characters, while other
        // groups match their two-digit prefix: group 5 gives ShCd LIKE '05*'. The outer brackets
        // around the OR are needed because a filter goes before the condition and, in pass 2,
        // another term after it.
        if (group == 90 && compact)
            condition = QStringLiteral(" ShCd > '79     '");
        else if (group == 90)
            condition =
                QStringLiteral("((ShCd > '79     ') OR (ShCd BETWEEN '19     ' AND '79     '))");
        else
            condition = QStringLiteral(" ShCd LIKE '%1*'").arg(group, 2, 10, QLatin1Char('0'));
        // Foods without a second name would otherwise appear in pass 2 as a bare ☆.
        if (pass == 2)
            condition +=
                compact ? QStringLiteral(" AND ShNm2<>''") : QStringLiteral(" AND (ShNm2 <> '')");
        return;
    }
    // An unknown method leaves no condition, and SubDispShokuList then lists nothing.
    condition.clear();
}

void SearchQueries::SubMakeShokuKeyJoken(int16_t pass, const QString& method, const QString& key,
                                         QString& condition) const
{
    if (pass == 2 && DSPMODE2 == 1) return;
    bool typeFound = false, flagFound = false;
    // The key type is the method's number less one, and the flag is the number of the button
    // within that method. Numbers 3 and 4 give ShKeyType=2 and [ShKeyFlg(4)]=1. The flag is part
    // of a column name, and that name needs the square brackets because it contains round ones.
    const int32_t keyType = dispNo(1, QStringLiteral("検索区分"), method, &typeFound) - 1;
    const int32_t flag = typeFound ? dispNo(1, method, key, &flagFound) : 0;
    // Without both rows there is no flag to ask for: the list stays empty.
    if (!typeFound || !flagFound) {
        condition.clear();
        return;
    }
    condition = QStringLiteral("S_食品検索.ShKeyType=%1 AND S_食品検索.[ShKeyFlg(%2)]=1")
                    .arg(keyType)
                    .arg(flag);
}

// Appends the rows to Shoku without clearing it, and count runs on from the value passed in.
// Twelve foods in pass 1 and three in pass 2 therefore end as 15件.
void SearchQueries::addFoodRows(const QString& select, const QString& from, const QString& where,
                                int16_t pass, int16_t& count, bool useList)
{
    eachRow(m_shoku, select, from, where, [&](int16_t h) {
        FoodRow row;
        row.key.ShKubun = uint8_t(number(m_shoku, h, "ShKubun"));
        row.key.ShCd = text(m_shoku, h, "ShCd");
        row.key.ShKeijyoCd = int16_t(number(m_shoku, h, "ShKeijyoCd"));
        // The ☆ marks a food listed under its second name. The statement has to select the name
        // column of its pass.
        row.text =
            pass == 1 ? text(m_shoku, h, "ShNm1") : QStringLiteral("☆") + text(m_shoku, h, "ShNm2");
        if (row.key.ShKeijyoCd != 0)
            row.text += nutrition::bas000::FncGetKeijyoNm(row.key.ShKeijyoCd, 1);
        // A row that no branch matches keeps the default colour of FoodRow. With compact set,
        // ShKubun 4 is magenta in the list of foods in use, but keeps the default in the other
        // lists.
        if (!compact) {
            if (row.key.ShKubun != 1) row.color = kBlack;
        } else if (row.key.ShKubun == 2) {
            row.color = kBlue;
        } else if (row.key.ShKubun == 3 || (useList && row.key.ShKubun != 1)) {
            row.color = kMagenta;
        }
        Shoku.push_back(row);
        ++count;
    });
    countText = QString::number(count) + kUnit;
}

void SearchQueries::SubDispShokuList(int16_t pass, const QString& condition, int16_t& count)
{
    if (pass == 2 && DSPMODE2 == 1 && !compact) return;
    // An empty condition means nothing to list. Going on would leave an AND with no term after it
    // in the statement; the count of an earlier pass is still shown.
    if (condition.trimmed().isEmpty()) {
        countText = QString::number(count) + kUnit;
        return;
    }
    // The order holds within one pass only, since pass 2 rows are added after those of pass 1.
    // Sorting by reading with compact off also uses ShCd and ShKubun, so that foods with equal
    // readings keep a fixed order.
    QString order;
    if (orderByCode)
        order = QStringLiteral(" ORDER BY ShCd , ShKubun");
    else if (compact)
        order = pass == 1 ? QStringLiteral(" ORDER BY ShYomi1 COLLATE KANA")
                          : QStringLiteral(" ORDER BY ShYomi2 COLLATE KANA");
    else if (pass == 1)
        order = QStringLiteral(" ORDER BY ShYomi1 COLLATE KANA,ShCd,ShKubun");
    else
        order = QStringLiteral(" ORDER BY ShYomi2 COLLATE KANA,ShCd , ShKubun");
    // Hidden foods are left out unless DSPMODE1 is 1 and compact is off.
    const QString filter =
        DSPMODE1 == 1 && !compact ? QString() : QStringLiteral("ShDispFlg=0 AND ");
    addFoodRows(kShokuSelect, kShokuFrom, QStringLiteral("WHERE ") + filter + condition + order,
                pass, count);
}

void SearchQueries::SubDispShokuKeyList(int16_t pass, const QString& condition, int16_t& count)
{
    if (pass == 2 && DSPMODE2 == 1) return;
    if (condition.trimmed().isEmpty()) {
        countText = QString::number(count) + kUnit;
        return;
    }
    // ShNm2 is not selected here, which is why addFoodRows below is given pass 1 whatever pass
    // came in. The columns carry their table name because both joined tables have the key columns.
    const QString select = QStringLiteral(
        "SELECT S_食品マスタ.ShKubun,S_食品マスタ.ShCd,S_食品マスタ.ShKeijyoCd,S_食品マスタ.ShNm1");
    const QString from = QStringLiteral(
        "FROM S_食品マスタ INNER JOIN S_食品検索 ON (S_食品マスタ.ShKubun = S_食品検索.ShKubun) "
        "AND (S_食品マスタ.ShCd = S_食品検索.ShCd) AND (S_食品マスタ.ShKeijyoCd = "
        "S_食品検索.ShKeijyoCd)");
    const QString filter = (DSPMODE1 == 1 || DispChk == 1)
                               ? QStringLiteral("S_食品マスタ.ShDispFlg=0 AND ")
                               : QString();
    addFoodRows(select, from,
                QStringLiteral("WHERE ") + filter + condition +
                    QStringLiteral(" ORDER BY S_食品マスタ.ShYomi1 COLLATE KANA"),
                1, count);
}

// Lists the foods with ShUseFlg set. DSPMODE2 is not looked at, so second names are listed here
// even where the other food searches leave them out; pass 2 takes only foods that have a second
// reading.
void SearchQueries::SubDispShokuUse(int16_t pass, int16_t& count)
{
    const QString filter = DispChk == 1 || compact ? QStringLiteral("ShDispFlg=0 AND ") : QString();
    const QString where =
        QStringLiteral("WHERE ") + filter + QStringLiteral("ShUseFlg = 1 ") +
        (pass == 2 ? QStringLiteral("AND ShYomi2<>'' ORDER BY ShYomi2 COLLATE KANA ASC")
                   : QStringLiteral("ORDER BY ShYomi1 COLLATE KANA ASC"));
    addFoodRows(kShokuSelect, kShokuFrom, where, pass, count, true);
}

void SearchQueries::FncShokuSearch(const QString& method, const QString& key)
{
    SubListClearLocal(1);
    int16_t count = 0;
    // Both passes share one count, but each starts with a fresh condition, so nothing from pass 1
    // can carry over. A food that matches under both names is listed twice, the second time with
    // ☆.
    for (int16_t pass : {int16_t(1), int16_t(2)}) {
        QString condition;
        SubMakeShokuJoken(pass, method, key, condition);
        SubDispShokuList(pass, condition, count);
    }
}

void SearchQueries::FncShokuKeySearch(const QString& method, const QString& key)
{
    SubListClearLocal(1);
    int16_t count = 0;
    QString condition;
    SubMakeShokuKeyJoken(1, method, key, condition);
    // A single pass is enough: the flags belong to the food and not to one of its names.
    SubDispShokuKeyList(1, condition, count);
}

void SearchQueries::FncShokuUse()
{
    SubListClearLocal(1);
    int16_t count = 0;
    SubDispShokuUse(1, count);
    SubDispShokuUse(2, count);
}

// ---- Recipes --------------------------------------------------------------------------------

void SearchQueries::SubMakeRyoriJoken(const QString& method, const QString& key,
                                      QString& condition) const
{
    // The condition stays empty for an unknown method or a button without its row.
    // SubDispRyoriList leaves an empty condition out and so does not narrow the list, whereas
    // SubDispShokuList lists nothing for one.
    condition.clear();
    if (method == QStringLiteral("50音")) {
        condition = FncYomiJoken(QStringLiteral("RyYomi"), key);
        return;
    }
    bool found = false;
    const int32_t no = dispNo(2, method, key, &found);
    if (!found) return;
    if (method == QStringLiteral("調理区分"))
        condition = QStringLiteral("RyTyoriKubun = %1").arg(no);
    else if (method == QStringLiteral("材料区分"))
        condition = QStringLiteral("RyZaiKubun = %1").arg(no);
    else if (method == QStringLiteral("季節区分"))
        condition = QStringLiteral("RyKisetuKubun = %1").arg(no);
}

void SearchQueries::SubMakeRyoriKeyJoken(const QString& method, const QString& key,
                                         QString& condition) const
{
    condition.clear();
    bool found = false;
    // The key type is the stored number itself, without the subtraction made for foods in
    // SubMakeShokuKeyJoken.
    const int32_t keyType = dispNo(2, QStringLiteral("検索区分"), method, &found);
    if (!found) return;
    const int32_t flag = dispNo(2, method, key, &found);
    if (!found) return;
    condition = QStringLiteral("R_料理検索.RyKeyType=%1 AND R_料理検索.[RyKeyFlg(%2)]=1")
                    .arg(keyType)
                    .arg(flag);
}

// Neither clears Ryori nor writes countText: callers run it once per collection and do both
// themselves, around their loop.
void SearchQueries::addRecipeLines(const QString& select, const QString& from, const QString& where,
                                   int16_t& count)
{
    eachRow(m_ryori, select, from, where, [&](int16_t h) {
        RecipeLine line;
        line.name = text(m_ryori, h, "RyNm");
        line.key.RyKubun = uint8_t(number(m_ryori, h, "RyKubun"));
        line.key.RyCd = number(m_ryori, h, "RyCd");
        line.key.RyCdSub = int16_t(number(m_ryori, h, "RyCdSub"));
        Ryori.push_back(line);
        ++count;
    });
}

void SearchQueries::SubDispRyoriList(const QString& condition1, const QString& condition2,
                                     const QList<int32_t>& collections)
{
    // With no collection chosen the method returns before clearing, so the previous list and its
    // count stay.
    if (collections.isEmpty()) return;
    // Kind 0 empties the ingredient slots as well, so after a recipe search the foods have to be
    // added again before FncZaiKensaku can find anything.
    SubListClearLocal(0);
    int16_t count = 0;
    QString further;
    if (!condition1.isEmpty() && !condition2.isEmpty())
        further = QStringLiteral(" AND ") + condition1 + QStringLiteral(" AND ") + condition2;
    else if (!condition1.isEmpty())
        further = QStringLiteral(" AND ") + condition1;
    else if (!condition2.isEmpty())
        further = QStringLiteral(" AND ") + condition2;
    const QString hidden = DispChk == 1 ? QStringLiteral(" AND RyDispFlg <>1 ") : QString();
    // One statement per collection: results follow the order of collections and are sorted by
    // reading only within each. RyCdSub = 0 keeps the list to main cards.
    for (int32_t kubun : collections)
        addRecipeLines(kRyoriSelect, kRyoriFrom,
                       QStringLiteral("WHERE RyKubun=%1").arg(kubun) + hidden +
                           QStringLiteral(" AND RyCdSub = 0 ") + further +
                           QStringLiteral(" ORDER BY RyYomi COLLATE KANA"),
                       count);
    countText = QString::number(count) + kUnit;
}

void SearchQueries::SubDispRyoriKeyList(const QString& condition, const QList<int32_t>& collections)
{
    if (collections.isEmpty()) return;
    SubListClearLocal(0);
    int16_t count = 0;
    // A button without its rows asks for no flag: nothing is listed.
    if (!condition.isEmpty()) {
        const QString select = QStringLiteral(
            "SELECT R_料理マスタ.RyKubun,R_料理マスタ.RyCd,R_料理マスタ.RyCdSub,R_料理マスタ.RyNm");
        const QString from = QStringLiteral(
            "FROM R_料理マスタ INNER JOIN R_料理検索 ON (R_料理マスタ.RyKubun = "
            "R_料理検索.RyKubun) AND (R_料理マスタ.RyCd = R_料理検索.RyCd) AND "
            "(R_料理マスタ.RyCdSub = R_料理検索.RyCdSub)");
        // Both forms end in AND, because the RyCdSub term follows directly.
        const QString hidden = DispChk == 1 ? QStringLiteral(" AND R_料理マスタ.RyDispFlg <>1 AND ")
                                            : QStringLiteral(" AND ");
        for (int32_t kubun : collections)
            addRecipeLines(select, from,
                           QStringLiteral("WHERE R_料理マスタ.RyKubun=%1").arg(kubun) + hidden +
                               QStringLiteral("R_料理マスタ.RyCdSub = 0  AND ") + condition +
                               QStringLiteral(" ORDER BY R_料理マスタ.RyYomi COLLATE KANA"),
                           count);
    }
    countText = QString::number(count) + kUnit;
}

void SearchQueries::SubDispRyoriTime(uint8_t timeCd, const QList<int32_t>& collections)
{
    if (collections.isEmpty()) return;
    SubListClearLocal(0);
    int16_t count = 0;
    const QString hidden = DispChk == 1 ? QStringLiteral(" AND RyDispFlg <>1 ") : QString();
    for (int32_t kubun : collections)
        addRecipeLines(kRyoriSelect, kRyoriFrom,
                       QStringLiteral("WHERE RyKubun=%1").arg(kubun) + hidden +
                           QStringLiteral(" AND RyCdSub = 0 ") +
                           QStringLiteral(" AND RyTime = %1").arg(timeCd) +
                           QStringLiteral(" ORDER BY RyYomi COLLATE KANA"),
                       count);
    countText = QString::number(count) + kUnit;
}

void SearchQueries::SubDispRyoriYosan(const QString& budget, const QList<int32_t>& collections)
{
    if (collections.isEmpty()) return;
    SubListClearLocal(0);
    int16_t count = 0;
    // Decimals are cut off, so 350.5 searches up to 350. An empty budget counts as 0, and BETWEEN
    // 1 AND 0 matches nothing. The lower bound of 1 also leaves out recipes whose price is 0.
    const qint64 yen = qint64(platform::vb::Val(budget.isEmpty() ? QStringLiteral("0") : budget));
    const QString hidden = DispChk == 1 ? QStringLiteral(" AND RyDispFlg <>1 ") : QString();
    for (int32_t kubun : collections)
        addRecipeLines(kRyoriSelect, kRyoriFrom,
                       QStringLiteral("WHERE RyPrice BETWEEN 1 AND %1 AND ").arg(yen) +
                           QStringLiteral("RyKubun=%1").arg(kubun) + hidden +
                           QStringLiteral(" AND RyCdSub = 0 ") +
                           QStringLiteral(" ORDER BY RyYomi COLLATE KANA"),
                       count);
    countText = QString::number(count) + kUnit;
}

// ---- Ingredients ----------------------------------------------------------------------------

int SearchQueries::zairyouCount() const
{
    int n = 0;
    for (const ZaikenJokenRec& s : ZaikenJoken)
        if (s.InUse) ++n;
    return n;
}

bool SearchQueries::FncAddZairyou(uint8_t kubun, const QString& cd, int16_t keijyo)
{
    const int n = zairyouCount();
    if (n >= 3) return false;
    // The number of slots in use is also the index of the first free one, as long as they are
    // filled without gaps; SubRemoveZairyou moves later slots up to keep it so.
    ZaikenJokenRec& s = ZaikenJoken[size_t(n)];
    // The reset removes a code range left over from an earlier food; FncZaiKensaku would otherwise
    // search that range instead of the new code.
    s = ZaikenJokenRec();
    s.InUse = 1;
    s.ZaiKubun = kubun;
    s.ZaiCd = cd;
    s.ZaiKeijyoCd = keijyo;
    return true;
}

// Widens a slot from one food to a range of codes. It has to come after FncAddZairyou, which
// resets the slot, and it does not mark the slot as in use.
void SearchQueries::SubSetZairyouRange(int slot, uint8_t fromKubun, const QString& fromCd,
                                       int16_t fromKeijyo, uint8_t toKubun, const QString& toCd,
                                       int16_t toKeijyo)
{
    if (slot < 0 || slot >= 3) return;
    ZaikenJokenRec& s = ZaikenJoken[size_t(slot)];
    s.FromKubun = fromKubun;
    s.FromCd = fromCd;
    s.FromKeijyoCd = fromKeijyo;
    s.ToKubun = toKubun;
    s.ToCd = toCd;
    s.ToKeijyoCd = toKeijyo;
}

void SearchQueries::SubRemoveZairyou(int index)
{
    if (index < 0 || index >= 3) return;
    // With A, B and C stored, removing index 0 leaves B, C and an empty slot. Ranges move along
    // with their foods.
    for (int i = index; i < 2; ++i) ZaikenJoken[size_t(i)] = ZaikenJoken[size_t(i + 1)];
    ZaikenJoken[2] = ZaikenJokenRec();
}

bool SearchQueries::listed(const KekkaRyoriRec& key, int upTo) const
{
    // Looks only at the first upTo entries; FncZaiKensaku passes its running count, which equals
    // the size of Ryori there.
    for (int i = 0; i < upTo && i < int(Ryori.size()); ++i)
        if (Ryori[size_t(i)].key == key) return true;
    return false;
}

void SearchQueries::addCard(const QString& where, const KekkaRyoriRec& key, int16_t& count)
{
    bool found = false;
    QString name;
    eachRow(m_ryori, kRyoriSelect, kRyoriFrom, where, [&](int16_t h) {
        if (!found) name = text(m_ryori, h, "RyNm");
        found = true;
    });
    // A card without a row in the recipe table is left out, and count grows only with Ryori, so
    // the two stay equal.
    if (!found) return;
    Ryori.push_back({name, key});
    ++count;
}

// Fills Ryori with the cards that use one of the chosen foods or, with andSearch, all of them, and
// returns their number. It clears Ryori directly and not through SubListClearLocal, which would
// also empty the slots it is about to read.
int16_t SearchQueries::FncZaiKensaku(bool andSearch, const QList<int32_t>& collections)
{
    ProKekkaNum = 0;
    Ryori.clear();
    // Pointers and not copies, because the ranges filled in below are written back to ZaikenJoken
    // and stay there for the next search.
    std::vector<ZaikenJokenRec*> slots;
    for (ZaikenJokenRec& s : ZaikenJoken)
        if (s.InUse != 0) slots.push_back(&s);
    if (slots.empty()) return 0;
    for (ZaikenJokenRec* s : slots) {
        // A slot without a range gets one that starts and ends at its own code, so a single food
        // and a range can share one condition.
        if (s->FromCd.isEmpty()) {
            s->FromKubun = s->ZaiKubun;
            s->FromCd = s->ZaiCd;
            s->FromKeijyoCd = s->ZaiKeijyoCd;
            s->ToKubun = s->ZaiKubun;
            s->ToCd = s->ZaiCd;
            s->ToKeijyoCd = s->ZaiKeijyoCd;
        }
    }
    // BETWEEN includes both ends and compares the codes as text. From the range only the two codes
    // enter the statement; the kubun comes from the slot's own ZaiKubun.
    auto slotCondition = [](const ZaikenJokenRec& s) {
        return QStringLiteral(
                   " AND RyZaiKubun = %1 AND RyZaiCd BETWEEN %2 And %3 AND "
                   "Ryzaikey = 1 ")
            .arg(s.ZaiKubun)
            .arg(quoted(s.FromCd), quoted(s.ToCd));
    };
    auto cardsOf = [this](const QString& where) {
        std::vector<KekkaRyoriRec> rows;
        // The keys are collected before they are used, so this handle is closed when addCard or
        // the next cardsOf opens its own.
        eachRow(
            m_ryori, QStringLiteral("SELECT RyKubun,RyCd,RyCdSub "),
            QStringLiteral("FROM R_料理材料"), where, [&](int16_t h) {
                rows.push_back({uint8_t(number(m_ryori, h, "RyKubun")), number(m_ryori, h, "RyCd"),
                                int16_t(number(m_ryori, h, "RyCdSub"))});
            });
        return rows;
    };
    auto cardKey = [](const KekkaRyoriRec& k) {
        return QStringLiteral("RyKubun = %1 AND RyCd = %2 AND RyCdSub = %3")
            .arg(k.RyKubun)
            .arg(k.RyCd)
            .arg(k.RyCdSub);
    };

    int16_t k = 0;
    for (int32_t kubun : collections) {
        if (!andSearch) {
            for (ZaikenJokenRec* s : slots) {
                const auto rows =
                    cardsOf(QStringLiteral("WHERE RyKubun = %1").arg(kubun) + slotCondition(*s));
                for (const KekkaRyoriRec& row : rows) {
                    // A card found through one food can turn up again through another, or through
                    // a second row of the same food; it is listed once.
                    if (listed(row, k)) continue;
                    // The main card's name; the entry keeps the row's own card.
                    addCard(QStringLiteral("WHERE RyKubun = %1 AND RyCd = %2 AND RyCdSub = 0")
                                .arg(row.RyKubun)
                                .arg(row.RyCd),
                            row, k);
                }
            }
            continue;
        }
        // The cards with the first food are the candidates, and each is then tested for the
        // remaining foods. With one food in use there is nothing left to test and every candidate
        // counts.
        const auto first =
            cardsOf(QStringLiteral("WHERE RyKubun=%1").arg(kubun) + slotCondition(*slots[0]));
        for (const KekkaRyoriRec& row : first) {
            // A card with several rows for one food is still one card.
            if (listed(row, k)) continue;
            bool all = true;
            // Stops at the first food that is missing: for a card with A and C but not B, the
            // question for B comes back empty and C is not asked. The key includes RyCdSub, so all
            // the foods must be on the same card, not spread over a recipe's cards.
            for (size_t i = 1; i < slots.size() && all; ++i)
                all = !cardsOf(QStringLiteral("WHERE ") + cardKey(row) + slotCondition(*slots[i]))
                           .empty();
            if (all) addCard(QStringLiteral("WHERE ") + cardKey(row), row, k);
        }
    }
    countText = QString::number(k) + kUnit;
    ProKekkaNum = k;
    return k;
}

void SearchQueries::SubListClearLocal(uint8_t kind)
{
    // Kind 1 clears the foods, 0 the recipes together with the ingredient slots, and 2 all of
    // these. The count text is cleared for every kind.
    if (kind == 1 || kind == 2) Shoku.clear();
    if (kind == 0 || kind == 2) {
        Ryori.clear();
        ZaikenJoken = {};
    }
    countText.clear();
}

}  // namespace recipebook
