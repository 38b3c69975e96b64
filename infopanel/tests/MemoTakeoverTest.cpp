/*
 * Runs the takeover of sticky notes from a previous version's cookie file into table t_memo and
 * checks the rows it leaves. setUpPrevious builds a suite with an empty memo table and an old
 * cookie file, insertMemos optionally fills the table, takeover_old_memos does the work, and
 * readMemo reads single rows back over a connection of its own. Two tests call the decoding and
 * cookie parsing functions directly, and others go through modMain::Main or PanelDatabase. The
 * registry value, the cookie reader and bootlog.ini outlive a single call, so set-up puts them
 * into a known state first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/modMain.h"
#include "infopanel/data/PanelDatabase.h"
#include "infopanel/data/modMemoTakeover.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"

using namespace infopanel;
using namespace infopanel::modMemoTakeover;

namespace {

// One row of t_memo as read back. The defaults describe a row that was not found, so a test has to
// look at present before an empty text or a missing date proves anything.
struct MemoRow
{
    bool present = false;
    QString text;
    bool hasDate = false;
    QDate date;
    int disporder = 0;
    int color = -1;
};

// Opens the database by folder and file name, apart from any connection the test or the panel
// holds. A database that does not open and an id without a row both come back with present false.
MemoRow readMemo(const QString& dbPath, int id)
{
    common::clsDBIO db;
    const QFileInfo info(dbPath);
    MemoRow row;
    if (!db.DbOpen(info.absolutePath() + u'/', info.fileName())) return row;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM t_memo"),
                                QStringLiteral("WHERE id=%1").arg(id));
    // RcOpen's result serves as the handle for GetData and RcClose, and only a positive one is
    // taken as an open record to read from.
    if (h <= 0) return row;
    row.present = true;
    row.text = db.GetData(h, QStringLiteral("text"), QString()).toString();
    // The table keeps the flag apart from the date, so whether a memo has a date is read from
    // hasdate and not guessed from the date column.
    row.hasDate = db.GetData(h, QStringLiteral("hasdate"), 0).toInt() != 0;
    row.date = db.GetData(h, QStringLiteral("date"), QVariant()).toDateTime().date();
    row.disporder = db.GetData(h, QStringLiteral("disporder"), 0).toInt();
    row.color = db.GetData(h, QStringLiteral("color"), -1).toInt();
    db.RcClose(h);
    db.DbClose();
    return row;
}

// A fresh suite whose panel folder holds the template database and whose previous version
// lives in a folder of its own with a cookie file carrying `cookies` for its address.
QString setUpPrevious(const QString& cookies, bool withPath = true)
{
    paneltest::setUpSuite();
    // Drops a reader that a test put in, so that the cookies come from the file written below. A
    // test that wants its own reader must therefore set it after this function.
    setCookieReader(nullptr);
    EXPECT_TRUE(PanelDatabase::ensureExists());
    const QString old = platform::testing::makeTempFolder(QStringLiteral("oldsuite"));
    using platform::registry::Root;
    // The value is deleted and not just left unwritten, since an earlier call may have stored a
    // path that would still lead to a previous version.
    if (withPath)
        platform::registry::setString(Root::LocalMachine, kOldSuiteKey, QStringLiteral("Path"),
                                      old);
    else
        platform::registry::deleteValue(Root::LocalMachine, kOldSuiteKey, QStringLiteral("Path"));
    QFile f(old + kCookieFile);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // A line for another address, with a valid note 1 ("A", dated 2020-01-01). Were the address
    // before the tab ignored, this note would turn up in tests that give no fusen1 of their own.
    f.write("file:///elsewhere/\tfusen1=20200101%2541\n");
    f.write((QStringLiteral("file://") + old + u'\t' + cookies + u'\n').toUtf8());
    return PanelDatabase::path();
}

// Writes each byte as the cookie holds it, a percent sign that is itself escaped and two
// hexadecimal digits: 'x' (0x78) becomes "%2578" and the two bytes of 漢 become "%258A%25BF".
QString ansiEscaped(const QByteArray& bytes)
{
    QString s;
    // QString::arg fills the lowest numbered marker, here %1, so the "%25" before it stays as
    // literal text although it looks like a marker too.
    for (unsigned char b : bytes)
        s += QStringLiteral("%25%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

}  // namespace

// Adds rows with disporder 1 to count. The tests then address them by ids 1 to count, which holds
// because the table is empty and numbers its rows itself. The function returns void because
// ASSERT_TRUE needs that.
void insertMemos(int count)
{
    common::clsDBIO dbio;
    ASSERT_TRUE(dbio.DbOpenWt(modConfig::paths().panelFolder, PanelDatabase::fileName()));
    // One arg call fills both places of %1, so i = 3 gives "3, 'old3', 255". The colour 255
    // differs from the 0 the takeover writes, which tells untouched rows from rewritten ones.
    for (int i = 1; i <= count; ++i)
        ASSERT_TRUE(dbio.DbInsertE(QStringLiteral("t_memo"),
                                   QStringLiteral("disporder, [text], color"),
                                   QStringLiteral("%1, 'old%1', 255").arg(i)));
}

TEST(MemoTakeover, OnlyNoteTwoIsWrittenAndAFifthEmptyMemoExists)
{
    const QString db = setUpPrevious(QStringLiteral("fusen2=20231224%2541%2542; other=1"));
    insertMemos(4);
    takeover_old_memos(db);
    // No cookie names these notes for the old suite's address, so text and colour must both be as
    // inserted.
    for (int id : {1, 3, 4}) {
        EXPECT_EQ(readMemo(db, id).text, QStringLiteral("old%1").arg(id));
        EXPECT_EQ(readMemo(db, id).color, 255);
    }
    // The first eight characters, 20231224, are the date; the rest, %2541%2542, decodes to 0x41
    // and 0x42, "AB". The colour goes from 255 to 0 while the row keeps its place in the order.
    const MemoRow two = readMemo(db, 2);
    EXPECT_EQ(two.text, QStringLiteral("AB"));
    EXPECT_TRUE(two.hasDate);
    EXPECT_EQ(two.date, QDate(2023, 12, 24));
    EXPECT_EQ(two.color, 0);
    EXPECT_EQ(two.disporder, 2);
    const MemoRow five = readMemo(db, 5);
    ASSERT_TRUE(five.present);
    EXPECT_EQ(five.text, QString());
    EXPECT_FALSE(five.hasDate);
    EXPECT_EQ(five.disporder, 5);
}

TEST(MemoTakeover, BadDatesKeepTheTextAndExistingRowsAreOverwrittenInPlace)
{
    const QString db = setUpPrevious(QStringLiteral(
        "fusen1=2024010A%2541; fusen2=20241301%2543; fusen3=20240229%25u3042; fusen4=20240101zz"));
    // With five rows present the takeover has no row to add: the fifth memo, 'old5' until then,
    // must be emptied in place, as the last check shows.
    insertMemos(5);
    takeover_old_memos(db);
    const MemoRow one = readMemo(db, 1);
    EXPECT_FALSE(one.hasDate);
    EXPECT_EQ(one.text, QStringLiteral("A"));
    const MemoRow two = readMemo(db, 2);
    EXPECT_FALSE(two.hasDate);  // month 13
    EXPECT_EQ(two.text, QStringLiteral("C"));
    EXPECT_EQ(two.disporder, 2);
    EXPECT_EQ(two.color, 0);
    // 29 February exists in 2024, so this date is kept, unlike the letter in note 1's date and the
    // month 13 of note 2.
    const MemoRow three = readMemo(db, 3);
    EXPECT_TRUE(three.hasDate);
    EXPECT_EQ(three.date, QDate(2024, 2, 29));
    EXPECT_EQ(three.text, QString::fromUtf8("あ"));
    // A text that cannot be decoded is stored empty, with its date.
    const MemoRow four = readMemo(db, 4);
    EXPECT_EQ(four.text, QString());
    EXPECT_TRUE(four.hasDate);
    EXPECT_EQ(readMemo(db, 5).text, QString());
}

TEST(MemoTakeover, ShortValuesAreSkippedLongTextsCutAndNewRowsNumbered)
{
    // 199 single-byte letters and one double-byte character: the cut character becomes a
    // blank, which is then removed.
    QByteArray bytes(199, 'x');
    // The character takes two bytes, which makes 201 in all. The cut after 200 bytes falls in its
    // middle, so 199 letters are left once the blank is removed.
    bytes += platform::text::toCp932(QString::fromUtf8("漢"));
    const QString db =
        setUpPrevious(QStringLiteral("fusen1=2024; fusen4=20240105") + ansiEscaped(bytes));
    takeover_old_memos(db);
    // Note 1 (four characters) is skipped; note 4 finds no row and takes the first number the
    // table gives, the empty fifth memo the next.
    const MemoRow four = readMemo(db, 1);
    ASSERT_TRUE(four.present);
    EXPECT_EQ(four.text, QString(199, u'x'));
    // A new row is numbered by its place in the table and not by the number of its note: note 4
    // gets disporder 1 here.
    EXPECT_EQ(four.disporder, 1);
    EXPECT_EQ(four.date, QDate(2024, 1, 5));
    const MemoRow five = readMemo(db, 2);
    ASSERT_TRUE(five.present);
    EXPECT_EQ(five.text, QString());
    // Notes 2 and 3 have no cookie and note 1 is too short, and none of them may leave a row
    // behind.
    EXPECT_FALSE(readMemo(db, 3).present);
}

TEST(MemoTakeover, NothingHappensWithoutAPreviousVersionOrCookies)
{
    const QString db = setUpPrevious(QStringLiteral("fusen1=20240101%2541"), false);
    takeover_old_memos(db);
    common::clsDBIO dbio;
    ASSERT_TRUE(dbio.DbOpen(modConfig::paths().panelFolder, PanelDatabase::fileName()));
    // Not even the empty fifth memo is added: without a previous version the takeover leaves the
    // table alone.
    EXPECT_EQ(dbio.GetRcCount(QStringLiteral("t_memo"), QString()), 0);
    dbio.DbClose();

    setUpPrevious(QString());
    // Set after setUpPrevious, which would clear it again. This time the old suite's path is
    // registered, so the missing cookies alone must stop the takeover.
    setCookieReader([](const QString&, const QString&) { return QString(); });
    takeover_old_memos(db);
    ASSERT_TRUE(dbio.DbOpen(modConfig::paths().panelFolder, PanelDatabase::fileName()));
    EXPECT_EQ(dbio.GetRcCount(QStringLiteral("t_memo"), QString()), 0);
    setCookieReader(nullptr);
}

TEST(MemoTakeover, UnescapeCases)
{
    struct Case
    {
        const char* escaped;
        bool ok;
        const char* text;
    };
    // After each "%25" come either two hexadecimal digits, an ANSI byte, or "u" or "U" with four
    // digits, a Unicode character. Both letter cases are accepted for the digits. One bad
    // character fails the whole text, even after a part that decoded well.
    const Case cases[] = {
        {"%2541%2542", true, "AB"},
        {"%2561%25U3042", true, "aあ"},
        {"%25u3042%25u3044", true, "あい"},
        {"%25B1", true, "ｱ"},              // a half-width kana by its ANSI code
        {"%258a%25bf%2541", true, "漢A"},  // the two ANSI codes of a double-byte character
        {"a%2541", true, "A"},             // a lone hexadecimal digit is passed over
        {"%2541%25", true, "A"},           // an unfinished sequence at the end is dropped
        {"", false, ""},
        {"%2541z", false, ""},
        {"%2641", false, ""},  // a wrong digit after "%"
        {"%2%41", false, ""},  // "%" inside a sequence
        {"%25u30g2", false, ""},
        {"u%2541", false, ""},  // "u" outside its place
        {"%2541%25%41", false, ""},
    };
    for (const Case& c : cases) {
        QString out;
        EXPECT_EQ(unescape_text(out, QString::fromUtf8(c.escaped)), c.ok) << c.escaped;
        // For a refused text only the return value is checked; what is left in out is not part of
        // the test.
        if (c.ok) {
            EXPECT_EQ(out, QString::fromUtf8(c.text)) << c.escaped;
        }
    }
}

TEST(MemoTakeover, CookieValueEnds)
{
    // A value ends at a semicolon, at a blank or at the end of the string; the three lookups take
    // these in turn.
    bool found = false;
    EXPECT_EQ(cookie_value(QStringLiteral("a=1; fusen1=xy; b=2"), QStringLiteral("fusen1"), &found),
              QStringLiteral("xy"));
    EXPECT_TRUE(found);
    EXPECT_EQ(cookie_value(QStringLiteral("fusen1=xy b=2"), QStringLiteral("fusen1"), &found),
              QStringLiteral("xy"));
    EXPECT_EQ(cookie_value(QStringLiteral("fusen1=xyz"), QStringLiteral("fusen1"), &found),
              QStringLiteral("xyz"));
    // found was set to true by the first lookup, so the check below also shows that a name not
    // present resets it.
    cookie_value(QStringLiteral("fusen2=1"), QStringLiteral("fusen1"), &found);
    EXPECT_FALSE(found);
}

TEST(MemoTakeover, FirstStartTakesOverThenThePanelHoldsTheDatabase)
{
    const QString db = setUpPrevious(QStringLiteral("fusen1=20240301%2548%2549"));
    // The conversion program reports success, so this start takes the memos over.
    PartRegistry::unregisterAll();
    registerStandInParts();
    paneltest::FakeMenuControl menu;
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    o.runConversion = [](const QString&) {
        platform::ini::writeString(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"),
                                   QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                   QStringLiteral("success"));
    };
    QStringList messages;
    o.showMessage = [&](const QString& m) { messages << m; };
    // A display of 256 colours: the warning comes while the splash window is up, and the
    // panel still starts.
    bool splashUp = false;
    // Looks for the splash window at the moment Main asks for the colour depth. The 8 bits
    // returned mean 2^8 = 256 colours, below the 16 bits the warning asks for.
    o.colorDepth = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            splashUp =
                splashUp || (w->objectName() == QStringLiteral("frmSplash") && w->isVisible());
        return 8;
    };
    QStringList sounds;
    o.playSound = [&](const QString& file) { sounds << file; };
    modMain::StartResult r = modMain::Main(o);
    ASSERT_TRUE(r.run) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(splashUp);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_TRUE(sounds[0].endsWith(QStringLiteral("res/orbwide6.wav")));
    EXPECT_TRUE(QFileInfo::exists(sounds[0]));
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            "お使いの画面設定では、Lumora６が正しく表示されない可能性があります。"
                            "16ビット以上のカラーモードに設定してください。")})
        << messages.join(u'\n').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSplash"));
    QFile log(modConfig::paths().panelFolder + QStringLiteral("Panel.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logText = platform::text::decodeUtf8OrCp932(log.readAll());
    EXPECT_TRUE(logText.contains(QString::fromUtf8("色数不足")));
    EXPECT_TRUE(logText.contains(QString::fromUtf8("メモデータ引継ぎ,OK")));
    EXPECT_TRUE(logText.contains(QString::fromUtf8("データベースオープン終了,OK")));
    // Read while the panel has the database open: a reading connection still gets in, whereas a
    // second panel is refused further down.
    EXPECT_EQ(readMemo(db, 1).text, QStringLiteral("HI"));
    EXPECT_TRUE(r.panel->panelDatabase().isOpen());
    // The memo part shown here edits no memo: the edit dialog gets nothing to fill.
    EXPECT_FALSE(r.panel->memo_dialog_load());
    // Nothing is asserted on the result; the call only has to return when no memo is being edited.
    int32_t command = 1;
    bool changed = false;
    r.panel->memo_dialog_action(command, changed);

    // A second holder of the database is refused with the message of a copy already running.
    PanelControlClass second(&menu);
    QString failure;
    EXPECT_FALSE(second.panel_initialize(&failure));
    EXPECT_EQ(failure, QString::fromUtf8("「Lumora」は、他のユーザーによって起動されています。\r\n"
                                         "起動中の「Lumora」を終了させた後、再度お試しください"));
    // The panel is ended and destroyed before the instance is released, and the recorded success
    // is removed so that it does not carry over to a later start.
    r.panel->panel_terminate();
    r.panel.reset();
    modMain::releaseInstance();
    QFile::remove(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"));
}

TEST(MemoTakeover, APanelFolderWithoutDatabaseGetsTheTemplate)
{
    paneltest::setUpSuite();
    QFile::remove(PanelDatabase::path());
    PanelDatabase db;
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.db()->GetRcCount(QStringLiteral("t_memo"), QString()), 0);
    db.close();
    // Without the template either, the database cannot be opened.
    QFile::remove(PanelDatabase::path());
    // Both files have to go: the first open made a database from the template, and with that one
    // left in place open would not need the template.
    QFile::remove(paneltest::templateFolder() + QStringLiteral("PanelDat.mdb"));
    EXPECT_FALSE(db.open());
}

// A first set-up that does not finish ends the start with a failure status, and the family is
// told in Japanese why the panel does not come up.
TEST(MemoTakeover, AFailedFirstSetUpIsToldAndEndsTheStartWithAFailure)
{
    setUpPrevious(QStringLiteral("fusen1=20240301%2548"));
    // No success may be on record beforehand, so that Main has to run the conversion. The counter
    // then shows that it is run once and not repeated after failing.
    QFile::remove(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"));
    paneltest::FakeMenuControl menu;
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    int runs = 0;
    o.runConversion = [&](const QString&) { ++runs; };  // records no success
    QStringList messages;
    o.showMessage = [&](const QString& m) { messages << m; };
    const modMain::StartResult r = modMain::Main(o);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(r.run);
    EXPECT_NE(r.status, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("「Lumora６」を起動できません")))
        << messages[0].toStdString();
}
