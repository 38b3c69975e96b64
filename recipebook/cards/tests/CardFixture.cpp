/*
 * Fills the test installation's databases through plain SQL and reads single results back. SetUp
 * loads the tables and three foods; the add functions then write foods to "Shoku.mdb", and cards
 * and their ingredient rows to "Ryori.mdb". value() and count() open a connection of their own for
 * each call and close it again.
 */
#include "CardFixture.h"

#include <QVariant>

#include "common/db/clsDBIO.h"

namespace recipebook::cardtest {

void CardTest::SetUp()
{
    // The base set-up has to run first; the inserts go into the folder it provides.
    RyoriTest::SetUp();
    loadTables();
    addFood(1, "06061", 0, "キャベツ", "きゃべつ");
    addFood(1, "01088", 0, "こめ", "こめ");
    addFood(1, "11220", 0, "鶏肉", "とりにく");
}

void CardTest::addFood(int kubun, const char* cd, int keijyo, const char* name, const char* yomi)
{
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_食品マスタ VALUES(%1,'%2',%3,'%4','','%5','','','','',"
                        "0,0,0,0,0,0,0)")
             .arg(kubun)
             .arg(QString::fromUtf8(cd))
             .arg(keijyo)
             .arg(QString::fromUtf8(name), QString::fromUtf8(yomi)));
}

void CardTest::addCard(int kubun, int cd, int sub, const QString& name, const QString& yomi,
                       int num)
{
    exec(
        ryoriFolder(), "Ryori.mdb",
        QStringLiteral("INSERT INTO R_料理マスタ VALUES(%1,%2,%3,'%4','%5','',%6,0,0,1,1,1,0,800,0,"
                       "20240101)")
            .arg(kubun)
            .arg(cd)
            .arg(sub)
            .arg(name, yomi)
            .arg(num));
}

void CardTest::addRow(int kubun, int cd, int sub, int no, const char* zaiCd, float bunryo, int tani,
                      int keisu, int dispType)
{
    // The columns do not follow the parameter order: the display type goes in before the unit and
    // the factor.
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理材料 VALUES(%1,%2,%3,%4,1,'%5',0,%6,%7,%8,%9,0,'','',0)")
             .arg(kubun)
             .arg(cd)
             .arg(sub)
             .arg(no)
             .arg(QString::fromUtf8(zaiCd))
             .arg(double(bunryo))
             .arg(dispType)
             .arg(tani)
             .arg(keisu));
}

QString CardTest::value(const QString& select, const QString& from, const QString& where) const
{
    common::clsDBIO db;
    // A failed open is reported but does not end the function.
    EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Ryori.mdb")));
    const int16_t h = db.RcOpen(QStringLiteral("SELECT ") + select, QStringLiteral("FROM ") + from,
                                QStringLiteral("WHERE ") + where);
    // Stays a null string when the query gives no handle of 1 or more. The select text is also
    // passed to GetData as the field, so it should name a single column.
    QString v;
    if (h >= 1) {
        v = db.GetData(h, select, QString()).toString();
        db.RcClose(h);
    }
    db.DbClose();
    return v;
}

int CardTest::count(const QString& table, const QString& where) const
{
    common::clsDBIO db;
    EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Ryori.mdb")));
    const int n = db.GetRcCount(table, where);
    db.DbClose();
    return n;
}

}  // namespace recipebook::cardtest
