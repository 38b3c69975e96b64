/*
 * Prepares the recipe book's databases for the food card tests and gives them helpers to add and
 * read rows. SetUp loads the tables, adds food group 7, answers message boxes from a list and
 * opens Shoku.mdb for writing; TearDown closes that connection before the base class cleans up.
 * The reading helpers open a connection of their own for each call, so they see what has reached
 * the file.
 */
#include "FoodCardFixture.h"

#include <QVariant>

#include "common/ui/basModalShow.h"

namespace recipebook::foodtest {

void FoodCardTest::SetUp()
{
    RyoriTest::SetUp();
    loadTables();
    exec(ryoriFolder(), "Set.mdb",
         QStringLiteral("INSERT INTO 項目設定 VALUES(1,'食品群',7,'果実類','YES')"));
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        // The low three bits hold the set of buttons, so icon and default-button flags do not
        // disturb the comparison. A box without Yes and No gets OK and uses up no answer.
        if ((r.buttons & 7) == common::basModalShow::vbYesNo)
            return int16_t(answers.isEmpty() ? common::basModalShow::vbYes : answers.takeFirst());
        return int16_t(common::basModalShow::vbOK);
    });
    ASSERT_TRUE(db.DbOpenWt(ryoriFolder(), QStringLiteral("Shoku.mdb")));
}

void FoodCardTest::TearDown()
{
    db.DbClose();
    RyoriTest::TearDown();
}

void FoodCardTest::addFood(int kubun, const char* cd, int keijyo, const char* name)
{
    // Every food has a reading, as the card stores none without one.
    shoku(QStringLiteral("INSERT INTO S_食品マスタ VALUES(%1,'%2',%3,'%4','','しょくひん','','',"
                         "'','',"
                         "2000,0,0,0,0,0,0)")
              .arg(kubun)
              .arg(QString::fromUtf8(cd))
              .arg(keijyo)
              .arg(QString::fromUtf8(name)));
}

QString FoodCardTest::value(const QString& file, const QString& select, const QString& from,
                            const QString& where) const
{
    common::clsDBIO d;
    EXPECT_TRUE(d.DbOpen(ryoriFolder(), file));
    const int16_t h = d.RcOpen(QStringLiteral("SELECT ") + select, QStringLiteral("FROM ") + from,
                               QStringLiteral("WHERE ") + where);
    QString v;
    // A handle below 1 leaves nothing to read or close; the result is then an empty string, just
    // as for an empty field.
    if (h >= 1) {
        v = d.GetData(h, select, QString()).toString();
        d.RcClose(h);
    }
    d.DbClose();
    return v;
}

int FoodCardTest::count(const QString& table, const QString& where) const
{
    common::clsDBIO d;
    EXPECT_TRUE(d.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
    const int n = d.GetRcCount(table, where);
    d.DbClose();
    return n;
}

}  // namespace recipebook::foodtest
