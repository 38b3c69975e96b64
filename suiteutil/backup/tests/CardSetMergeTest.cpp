/*
 * Checks how restoring one added card list treats the settings file ZozUravi.dir, which it shares
 * with the other lists. A table of names first pins down how a backup's file name yields a box and
 * a kind. The restore tests then build a settings file and a list database, back them up, change
 * the live files and restore, comparing either the settings rows as text or whole files as bytes.
 * An added list has its own rows merged into the current settings, while the standard kind brings
 * its settings file back whole.
 */
#include "common/db/clsDBIO.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/CardSetMerge.h"
#include "suiteutil/backup/tests/BackupFixture.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

namespace {

// One backup name with the box and kind it should yield; box 0 with kind 0 marks a name that must
// be refused.
struct KindCase
{
    // Becomes part of the test's name, so it keeps to ASCII letters, digits and underscores, which
    // the Japanese file names could not.
    const char* label;
    const char* name;
    int32_t box;
    int16_t kind;
};

class AddedCardKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(AddedCardKind, FindsTheBoxAndKindInTheBackupName)
{
    const KindCase& c = GetParam();
    // Starting at -1 shows that a refused name still has both outputs set to 0, not left
    // untouched.
    int32_t box = -1;
    int16_t kind = -1;
    // The expected box doubles as the expected result: 0 means the call must return false.
    EXPECT_EQ(FncAddedCardKind(QString::fromUtf8(c.name), box, kind), c.box != 0);
    EXPECT_EQ(box, c.box);
    EXPECT_EQ(kind, c.kind);
}

// Full-width digits １ to ４ map to kinds 11 to 14, so "記録追加２" gives box 2, kind 12. The text may
// stand inside a longer name or before an extension, but a half-width digit or a name without "追加"
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, AddedCardKind,
    ::testing::Values(KindCase{"belongings_first", "持ち物リスト追加１", 1, 11},
                      KindCase{"belongings_last", "持ち物リスト追加４.lzh", 1, 14},
                      KindCase{"records", "記録追加２", 2, 12},
                      KindCase{"safe_keeper", "ziv追加３", 3, 13},
                      KindCase{"inside_a_longer_name", "古い記録追加４の控え", 2, 14},
                      KindCase{"standard_kind", "持ち物リスト", 0, 0},
                      KindCase{"half_width_digit", "持ち物リスト追加1", 0, 0},
                      KindCase{"empty", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The organizer's settings and the second added list of the belongings box on a fresh data
// root: the user named the list, then backed it up.
class CardSetRestore : public BackupFixture
{
protected:
    QString orb() const { return utility().DataRoot + "orb/"; }

    // Builds the SQL for a settings file: the three CREATE TABLE statements come first because the
    // given rows insert into those tables.
    static QStringList settings(const QStringList& rows)
    {
        QStringList names;
        for (int n = 1; n <= 9; ++n) names << QStringLiteral("KoumokuNm%1 TEXT(255)").arg(n);
        QStringList s{QStringLiteral("CREATE TABLE カード設定 (MenuFlg LONG, KoumokuCd SHORT, "
                                     "TitleNm TEXT(255), DispFlg BYTE, DispTurnNo BYTE)"),
                      QStringLiteral("CREATE TABLE 入力項目名 (MenuFlg BYTE, KoumokuCd SHORT, ") +
                          names.join(", ") + u')',
                      QStringLiteral("CREATE TABLE パスワード (KinkoPassWordFlg BYTE, "
                                     "KinkoPassWord TEXT(255))")};
        return s + rows;
    }

    // Makes a row whose nine names are the stem plus 1 to 9, so "項目" gives 項目1 to 項目9. The stem
    // goes into the SQL literal as it is, so an apostrophe must already be doubled by the caller.
    static QString itemRow(int box, int kind, const QString& stem)
    {
        QStringList v;
        for (int n = 1; n <= 9; ++n) v << QStringLiteral("'%1%2'").arg(stem).arg(n);
        return QStringLiteral("INSERT INTO 入力項目名 VALUES (%1, %2, %3)")
            .arg(box)
            .arg(kind)
            .arg(v.join(", "));
    }

    void makeList(const QString& text)
    {
        makeDb(orb() + "TuikaML2.mdb",
               {QStringLiteral("CREATE TABLE 追加項目 (CardCd LONG, Item1 TEXT(255))"),
                QStringLiteral("INSERT INTO 追加項目 VALUES (1, '%1')").arg(text)});
    }

    // Every row of both tables as text, in key order.
    QStringList rows() const
    {
        // Only the first and last of the nine item names are listed, enough to show that a row's
        // names came across from end to end. The key order makes the result comparable with a
        // fixed list.
        QStringList out;
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(orb(), "ZozUravi.dir"));
        int16_t h = db.RcOpen("SELECT *", "FROM カード設定", "ORDER BY MenuFlg, KoumokuCd");
        // The body runs before the first RCNext, so an open recordset already stands on its first
        // row; a handle of 0 or less adds nothing.
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QStringLiteral("set %1/%2 %3 %4 %5")
                       .arg(db.GetData(h, "MenuFlg", 0).toInt())
                       .arg(db.GetData(h, "KoumokuCd", 0).toInt())
                       .arg(db.GetData(h, "TitleNm", "").toString())
                       .arg(db.GetData(h, "DispFlg", 0).toInt())
                       .arg(db.GetData(h, "DispTurnNo", 0).toInt());
        h = db.RcOpen("SELECT *", "FROM 入力項目名", "ORDER BY MenuFlg, KoumokuCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QStringLiteral("names %1/%2 %3 %4")
                       .arg(db.GetData(h, "MenuFlg", 0).toInt())
                       .arg(db.GetData(h, "KoumokuCd", 0).toInt())
                       .arg(db.GetData(h, "KoumokuNm1", "").toString())
                       .arg(db.GetData(h, "KoumokuNm9", "").toString());
        h = db.RcOpen("SELECT *", "FROM パスワード", "");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QStringLiteral("password %1").arg(db.GetData(h, "KinkoPassWord", "").toString());
        db.DbClose();
        return out;
    }

    // Backs up item 3 ("持ち物リスト追加２") of the belongings box with these settings.
    void backUp(const QStringList& settingRows)
    {
        makeDb(orb() + "ZozUravi.dir", settings(settingRows));
        makeList("本の貸し借り");
        ASSERT_TRUE(FncBackupItems(m_out, 2, {3}, ui())) << boxes.join("|").toStdString();
        ASSERT_TRUE(QFileInfo::exists(m_out + QStringLiteral("持ち物リスト追加２.lzh")));
    }
};

}  // namespace

TEST_F(CardSetRestore, AnExistingKindTakesTheBackupsTitleAndNamesAndKeepsItsPlaceInTheTabs)
{
    backUp({QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, '貸し借り', 1, 3)"),
            itemRow(1, 12, QStringLiteral("項目"))});
    // Read before makeList overwrites the file below, as this is the content the restore has to
    // bring back.
    const QByteArray listBytes = bytesOf(orb() + "TuikaML2.mdb");
    // Since the backup the user renamed the list, moved and hid its tab, named another list
    // and set the safe keeper's password; the list's cards were lost.
    makeDb(orb() + "ZozUravi.dir",
           settings({QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, '今の題', 0, 5)"),
                     QStringLiteral("INSERT INTO カード設定 VALUES (2, 11, '成績表', 1, 1)"),
                     itemRow(1, 12, QStringLiteral("今")), itemRow(2, 11, QStringLiteral("科目")),
                     QStringLiteral("INSERT INTO パスワード VALUES (1, 'stored-hash')")}));
    makeList("消えた");

    ASSERT_TRUE(FncRecoverItems(m_out, 2, 3, ui())) << boxes.join("|").toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
    // Row 1/12 mixes both sides: title 貸し借り and names 項目1 to 項目9 from the backup, but 0 and 5 from
    // the current settings instead of the backup's 1 and 3. The other box's rows and the password
    // stay.
    EXPECT_EQ(rows(),
              (QStringList{"set 1/12 貸し借り 0 5", "set 2/11 成績表 1 1", "names 1/12 項目1 項目9",
                           "names 2/11 科目1 科目9", "password stored-hash"}));
    EXPECT_EQ(bytesOf(orb() + "TuikaML2.mdb"), listBytes);
    // The crash-restore copy holds the merged settings too.
    EXPECT_EQ(bytesOf(utility().DataRoot + "backup/orb/ZozUravi.dir"),
              bytesOf(orb() + "ZozUravi.dir"));
}

// With no current row to keep a place from, the display flag 1 and turn number 4 come from the
// backup too. The doubled apostrophes are stored as single ones, so the merge must carry a quote
// in both a title and an item name.
TEST_F(CardSetRestore, AKindTheCurrentSettingsLackIsAddedWhole)
{
    backUp({QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, 'It''s mine', 1, 4)"),
            itemRow(1, 12, QStringLiteral("名''"))});
    makeDb(orb() + "ZozUravi.dir",
           settings({QStringLiteral("INSERT INTO カード設定 VALUES (1, 11, '別の表', 1, 1)")}));

    ASSERT_TRUE(FncRecoverItems(m_out, 2, 3, ui())) << boxes.join("|").toStdString();
    EXPECT_EQ(rows(), (QStringList{"set 1/11 別の表 1 1", "set 1/12 It's mine 1 4",
                                   "names 1/12 名'1 名'9"}));
}

TEST_F(CardSetRestore, ABackupWithoutRowsForTheKindLeavesTheSettingsAsTheyAre)
{
    // The backed-up settings have all three tables but no rows, so there is no title to take over
    // and the current one must not be blanked or removed.
    backUp({});
    const QStringList now{QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, '今の題', 0, 5)")};
    makeDb(orb() + "ZozUravi.dir", settings(now));
    ASSERT_TRUE(FncRecoverItems(m_out, 2, 3, ui())) << boxes.join("|").toStdString();
    EXPECT_EQ(rows(), QStringList{"set 1/12 今の題 0 5"});
}

TEST_F(CardSetRestore, DamagedCurrentSettingsStopTheRestoreBeforeAnyFileIsReplaced)
{
    backUp({QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, '貸し借り', 1, 3)")});
    // Differs from the text backUp stored, so a list file replaced too early would show up in the
    // byte comparison.
    makeList("今のカード");
    const QByteArray listNow = bytesOf(orb() + "TuikaML2.mdb");
    putBytes(orb() + "ZozUravi.dir", "not a database");

    EXPECT_FALSE(FncRecoverItems(m_out, 2, 3, ui()));
    EXPECT_EQ(bytesOf(orb() + "TuikaML2.mdb"), listNow);
    EXPECT_EQ(bytesOf(orb() + "ZozUravi.dir"), QByteArray("not a database"));
}

// Here the settings are not merged: the row for kind 12, added after the backup, is gone
// afterwards and the file equals the saved one byte for byte.
TEST_F(CardSetRestore, TheStandardKindRestoresTheSettingsWhole)
{
    makeDb(orb() + "ZozUravi.dir",
           settings({QStringLiteral("INSERT INTO カード設定 VALUES (1, 1, '本', 1, 1)")}));
    for (const char* f : {"Buppin.mdb", "Book.mdb", "Ongaku.mdb", "Soft.mdb"})
        makeDb(orb() + f, {QStringLiteral("CREATE TABLE t (Cd LONG)")});
    ASSERT_TRUE(FncBackupItems(m_out, 2, {1}, ui()));
    const QByteArray saved = bytesOf(orb() + "ZozUravi.dir");
    makeDb(orb() + "ZozUravi.dir",
           settings({QStringLiteral("INSERT INTO カード設定 VALUES (1, 12, '新しい表', 1, 2)")}));
    ASSERT_TRUE(FncRecoverItems(m_out, 2, 1, ui())) << boxes.join("|").toStdString();
    EXPECT_EQ(bytesOf(orb() + "ZozUravi.dir"), saved);
}
