/*
 * Fills the in-memory code tables of ryori() from database rows and answers unit and shape lookups
 * from them. The loaders pass a query and a row callback to eachRow, which opens, walks and closes
 * the result. Some tables keep a placeholder at element 0 so that real entries start at 1; when no
 * row arrives they are cleared completely, so an empty table means nothing was loaded. The lookups
 * at the end query no database and depend on SubLoadTani and SubLoadKeijyo having run.
 */
#include "recipebook/data/basSetTbl.h"

#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::basSetTbl {
namespace {

int16_t i16(common::clsDBIO& db, int16_t h, const char* col, int def = 0)
{
    return int16_t(db.GetData(h, QString::fromLatin1(col), def).toInt());
}
int32_t i32(common::clsDBIO& db, int16_t h, const char* col, int def = 0)
{
    return db.GetData(h, QString::fromLatin1(col), def).toInt();
}
// The cast keeps only the low eight bits, so a column value of 260 would arrive as 4.
uint8_t u8(common::clsDBIO& db, int16_t h, const char* col, int def = 0)
{
    return uint8_t(db.GetData(h, QString::fromLatin1(col), def).toInt());
}
QString text(common::clsDBIO& db, int16_t h, const char* col, const QString& def = QString())
{
    return db.GetData(h, QString::fromLatin1(col), def).toString();
}

// Runs the query and calls row() for each row; the handle is closed afterwards. Returns
// whether RcClose succeeded (true when nothing was opened).
template <class F>
bool eachRow(common::clsDBIO& db, const QString& select, const QString& from, const QString& where,
             F row)
{
    if (!db.isOpen()) return true;
    const int16_t h = db.RcOpen(select, from, where);
    // Returning true here keeps a query that did not open from being reported as a close error.
    if (h <= 0) return true;
    do {
        row(h);
    } while (db.RCNext(h));
    return db.RcClose(h);
}

const QString kSelectAll = QStringLiteral("SELECT *");
const QString kFromKoumoku = QStringLiteral("FROM 項目設定");

// The title goes into the SQL text unquoted, so pass only fixed titles without an apostrophe.
QString picFolder(common::clsDBIO& db, const QString& title)
{
    QString folder;
    bool first = true;
    eachRow(db, QStringLiteral("SELECT StDispNo, StNm"), kFromKoumoku,
            QStringLiteral("WHERE StKubun = 2 AND StTitleNm = '") + title + u'\'', [&](int16_t h) {
                // Only the first row counts: if its name is empty, "ryjpg" is used even when later
                // rows hold a name.
                if (first) folder = text(db, h, "StNm");
                first = false;
            });
    return folder.isEmpty() ? QStringLiteral("ryjpg") : folder;
}

// Builds one display order: the column's value selects a nutrient when it is not 0 and also gives
// its place. If nutrient 7 has 1 in the column and nutrient 3 has 2, the list becomes {0, 7, 3}.
// The column name becomes part of the SQL, so it must be a fixed name.
void dispList(common::clsDBIO& db, const char* column, std::vector<int16_t>& list)
{
    list.assign(1, 0);
    const QString col = QString::fromLatin1(column);
    eachRow(db, kSelectAll, QStringLiteral("FROM 成分名称"),
            QStringLiteral("WHERE StIndexCd > 0 and ") + col + QStringLiteral("<>0 ORDER BY ") +
                col + QStringLiteral(" ASC"),
            [&](int16_t h) { list.push_back(i16(db, h, "StIndexCd")); });
    // Only the placeholder is left, so the list is emptied to show that nothing is selected.
    if (list.size() == 1) list.clear();
}

}  // namespace

void SubLoadKondtSyu(common::clsDBIO& db)
{
    auto& t = ryori().KondtSyuTbl;
    t.clear();
    eachRow(db, kSelectAll, kFromKoumoku,
            QStringLiteral("WHERE StKubun = 4 and StTitleNm = '献立集名' ORDER BY StDispNo ASC"),
            [&](int16_t h) {
                // The flag becomes 1 only for a memo of exactly "YES"; another letter case or
                // surrounding blanks give 0.
                t.push_back(
                    {i16(db, h, "StDispNo"), text(db, h, "StNm"),
                     uint8_t(text(db, h, "StMemo", QStringLiteral("NO")) == QStringLiteral("YES")
                                 ? 1
                                 : 0)});
            });
}

// Works in two steps for each of two groups: one row supplies the group's title, and that title is
// then the StTitleNm under which the group's items are looked up.
void SubLoadKensakuKubun(common::clsDBIO& db, void (*reportCloseError)(const QString& text))
{
    auto& t = ryori().KensakuKubunTbl;
    t = {};
    auto closed = [&](bool ok) {
        if (!ok && reportCloseError)
            reportCloseError(QStringLiteral("項目設定") + QStringLiteral("RCCLOSE ERROR"));
    };
    for (int i = 0; i < 2; ++i) {
        bool first = true;
        closed(
            eachRow(db, kSelectAll, kFromKoumoku,
                    QStringLiteral("WHERE StKubun = 2 AND StTitleNm = '検索区分' AND StDispNo = ") +
                        QString::number(i + 4),
                    [&](int16_t h) {
                        if (!first) return;
                        first = false;
                        t[size_t(i)].Title = text(db, h, "StNm");
                        t[size_t(i)].TitleMemo = text(db, h, "StMemo");
                    }));
        // Without a title row there is nothing to look items up by; the group stays blank from the
        // reset above, and the other group is still tried.
        if (first) continue;
        // The group's own rows; only eight items fit a group, further rows are not read.
        QString title = t[size_t(i)].Title;
        // The title is data from a row, so its apostrophes are doubled to keep the SQL literal
        // whole: A'B becomes A''B.
        title.replace(u'\'', QStringLiteral("''"));
        int k = 0;
        closed(eachRow(db, kSelectAll, kFromKoumoku,
                       QStringLiteral("WHERE StKubun = 2 AND StTitleNm = '") + title + u'\'' +
                           QStringLiteral(" ORDER BY StDispNo ASC"),
                       [&](int16_t h) {
                           // The callback cannot stop eachRow, so rows after the eighth are passed
                           // over here; without this test Item would be written past its last
                           // slot.
                           if (k >= 8) return;
                           t[size_t(i)].Item[size_t(k)].Nm = text(db, h, "StNm");
                           t[size_t(i)].Item[size_t(k)].Memo =
                               platform::vb::Trim(text(db, h, "StMemo", QStringLiteral("NO")));
                           ++k;
                       }));
    }
}

// Records follow a blank element 0 in ascending StIndexCd. A record's position equals its
// StIndexCd only while the codes run from 1 without gaps or repeats. The four display lists hold
// StIndexCd values, not positions.
void SubLoadSeibun(common::clsDBIO& db)
{
    auto& t = ryori().SeibunTbl;
    t.assign(1, SeibunRecord{});
    eachRow(db, kSelectAll, QStringLiteral("FROM 成分名称"),
            QStringLiteral("WHERE StIndexCd > 0 ORDER BY StIndexCd ASC"), [&](int16_t h) {
                t.push_back({i16(db, h, "StIndexCd"), text(db, h, "StNm"), text(db, h, "StMark"),
                             text(db, h, "StTaniNm"), u8(db, h, "StKetaNum")});
            });
    if (t.size() == 1) t.clear();
    dispList(db, "StDispKo", ryori().SeibunDispKo);
    dispList(db, "StDispRy", ryori().SeibunDispRy);
    dispList(db, "StDispMe", ryori().SeibunDispMe);
    dispList(db, "StDispSh", ryori().SeibunDispSh);
}

void SubLoadTyoriTime(common::clsDBIO& db)
{
    auto& t = ryori().TyoriTimeTbl;
    t.clear();
    eachRow(db, kSelectAll, kFromKoumoku,
            QStringLiteral("WHERE StKubun = 2 and StTitleNm = '調理時間' ORDER BY StDispNo ASC"),
            [&](int16_t h) {
                t.push_back({u8(db, h, "StDispNo"), text(db, h, "StNm")});
            });
}

void SubLoadRyoriPicFolder(common::clsDBIO& db)
{
    ryori().RyoriPicFolder = picFolder(db, QStringLiteral("画像パス"));
}

void SubLoadKondtPicFolder(common::clsDBIO& db)
{
    ryori().KondtPicFolder = picFolder(db, QStringLiteral("献立画像パス"));
}

void SubLoadGaisyoku(common::clsDBIO& db)
{
    auto& t = ryori().GaisyokuTbl;
    t.clear();
    eachRow(db, kSelectAll, kFromKoumoku,
            QStringLiteral("WHERE StKubun = 5 and StTitleNm = '外食分類' ORDER BY StDispNo ASC"),
            [&](int16_t h) {
                t.push_back({i32(db, h, "StDispNo"), text(db, h, "StNm")});
            });
}

// Reads the groups first, as rows whose ShGunBunruiCd2 is 0, then runs one query per group for its
// subgroups. ShokuGunCnt counts the groups and ShokuGunSubCnt the subgroups of all groups
// together; neither counts placeholders.
void SubLoadShokuGun(common::clsDBIO& db, uint8_t grouping)
{
    auto& s = ryori();
    s.ShokuGunTbl.assign(1, ShokuGunRecord{});
    s.ShokuGunCnt = 0;
    s.ShokuGunSubCnt = 0;
    const QString g = QString::number(grouping);
    const QString from = QStringLiteral("FROM S_食品分類設定");
    eachRow(db, kSelectAll, from,
            QStringLiteral("WHERE ShGunKubun = ") + g +
                QStringLiteral(" AND ShGunBunruiCd2 = 0 ORDER BY ShGunDispNo ASC"),
            [&](int16_t h) {
                ShokuGunRecord r;
                r.ShGunBunruiCd1 = u8(db, h, "ShGunBunruiCd1");
                r.ShGunNm = text(db, h, "ShGunNm");
                s.ShokuGunTbl.push_back(std::move(r));
                ++s.ShokuGunCnt;
            });
    for (size_t i = 1; i < s.ShokuGunTbl.size(); ++i) {
        // The reference stays valid through the nested query because ShokuGunTbl no longer grows;
        // only the group's own Sub does.
        ShokuGunRecord& r = s.ShokuGunTbl[i];
        r.Sub.assign(1, ShokuGunSubRecord{});
        eachRow(db, kSelectAll, from,
                QStringLiteral("WHERE ShGunKubun = ") + g +
                    QStringLiteral(" AND ShGunBunruiCd1 = ") + QString::number(r.ShGunBunruiCd1) +
                    QStringLiteral(" AND ShGunBunruiCd2 <> 0 ORDER BY ShGunDispNo ASC"),
                [&](int16_t h) {
                    ShokuGunSubRecord sub;
                    sub.ShGunBunruiCd2 = u8(db, h, "ShGunBunruiCd2");
                    sub.ShGunNm = text(db, h, "ShGunNm");
                    r.Sub.push_back(std::move(sub));
                    ++s.ShokuGunSubCnt;
                });
        // The placeholder is left out: three subgroups make Sub four long and SubCnt 3. With no
        // subgroup, Sub is emptied as well.
        r.SubCnt = int16_t(r.Sub.size() - 1);
        if (r.SubCnt == 0) r.Sub.clear();
    }
    if (s.ShokuGunTbl.size() == 1) s.ShokuGunTbl.clear();
}

void SubLoadTani(common::clsDBIO& db)
{
    auto& t = ryori().TaniTbl;
    t.clear();
    eachRow(db, kSelectAll, QStringLiteral("FROM S_単位"), QStringLiteral("ORDER BY ShTaniCd ASC"),
            [&](int16_t h) {
                // A Null use flag reads as 0.
                t.push_back({i16(db, h, "ShTaniCd"), text(db, h, "ShTaniNm"),
                             u8(db, h, "ShTaniHaikiFlg"), u8(db, h, "ShTaniUseFlg")});
            });
}

void SubLoadKeijyo(common::clsDBIO& db)
{
    auto& t = ryori().KeijyoTbl;
    t.clear();
    eachRow(db, kSelectAll, QStringLiteral("FROM S_形状"),
            QStringLiteral("ORDER BY ShKeijyoCd ASC"), [&](int16_t h) {
                t.push_back({i16(db, h, "ShKeijyoCd"), text(db, h, "ShKeijyoNm")});
            });
}

int16_t FncTaniConv(int16_t mode, int16_t& taniCd, QString& taniNm)
{
    const auto& t = ryori().TaniTbl;
    if (mode == 1) {
        // The caller's variable keeps the 10 even when the table holds no such unit and the answer
        // is 0.
        if (taniCd == 0) taniCd = 10;
        for (const TaniRecord& r : t) {
            if (r.ShTaniCd == taniCd) {
                taniNm = r.ShTaniNm;
                return 1;
            }
        }
        return 0;
    }
    if (mode == 2) {
        // An empty name is searched for like any other, so it matches a unit whose stored name is
        // blank.
        const QString wanted = platform::vb::Trim(taniNm);
        for (const TaniRecord& r : t) {
            if (platform::vb::Trim(r.ShTaniNm) == wanted) {
                taniCd = r.ShTaniCd;
                return 1;
            }
        }
    }
    return 0;
}

QString FncKeijyoJoinedName(int16_t keijyoCd)
{
    // The leading "･" is part of the result, so callers can append it to a food name directly,
    // with no test for an unknown code.
    for (const KeijyoRecord& r : ryori().KeijyoTbl) {
        if (r.ShKeijyoCd == keijyoCd) return QStringLiteral("･") + r.ShKeijyoNm;
    }
    return QString();
}

}  // namespace recipebook::basSetTbl
