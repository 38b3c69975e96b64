/*
 * Drives the family windows as a user would and compares the signals of ComFamily with the rows
 * left in the databases. A modal window blocks the call that opens it, so a test first registers
 * what to do with whenShown and then opens the window; windows opened with FamilyShow do not block
 * and are found with shownWindow. The fixture builds a new data root for a test, with the registry
 * in "com/" and the settings databases in "orb/". The later tests check names, dates and settings
 * without a window, and last what happens to a damaged registry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/familyctl/ComFamily.h"
#include "platform/familyctl/FamilySettings.h"
#include "platform/familyctl/FamilyStore.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace platform;

namespace {

// An ASSERT in a helper leaves the helper but not its caller, so callers wrap this in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void makeDb(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    jet::Error err;
    auto db = jet::Database::create(path, &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    for (const QString& s : statements)
        ASSERT_TRUE(db->execute(s, &err)) << s.toStdString() << err.text.toStdString();
}

// Turns a record into one string with its fields joined by '|', such as "1|1". A database that
// cannot be opened gives an empty list, just like a query without rows, so an expected empty
// result does not prove that the file is there.
QStringList rows(const QString& path, const QString& sql)
{
    jet::Error err;
    auto db = jet::Database::open(path, true, &err);
    QStringList out;
    if (!db) return out;
    auto rs = db->openRecordset(sql, &err);
    for (; rs && !rs->eof(); rs->moveNext()) {
        QStringList values;
        for (int i = 0; i < rs->fieldCount(); ++i) values << rs->value(i).toString();
        out << values.join('|');
    }
    return out;
}

// Acts on the modal window whose name is name (or on a message box for "box") once it is up.
void whenShown(const QString& name, std::function<void(QWidget*)> act)
{
    // The timer has no parent and lives until its window turns up. It then deletes itself, through
    // deleteLater because it is still inside its own signal.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        const bool match =
            name == "box" ? qobject_cast<QMessageBox*>(w) != nullptr : w->objectName() == name;
        if (!match) return;
        // Stopped before act runs: act may open another modal window, whose event loop would let
        // this timer fire again and repeat the action.
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

// Looks for a QAbstractButton, so it serves push buttons and radio buttons alike. If the click
// opens a modal window, the call returns after that window has closed.
void click(QWidget* w, const char* name)
{
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

void type(QWidget* w, const char* name, const QString& text)
{
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(e, nullptr) << name;
    e->clear();
    // Japanese text arrives as the input method commits it; digits are typed key by key.
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(e, text);
    else
        e->insert(text);
    // Tab leaves the field as a user would, so that work bound to the end of editing is done, such
    // as storing the family name.
    QTest::keyClick(e, Qt::Key_Tab);
}

// Starts each test with empty tables in a folder of its own, so the first member added gets code
// 1. The SQL of the tests relies on the column names and the column order given here.
class FamilyWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("family-window");
        com = root + "com/";
        ASSERT_NO_FATAL_FAILURE(makeDb(
            com + "Family.mdb",
            {"CREATE TABLE 家族名 (FamilyNm TEXT(40))",
             "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
             "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
             "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
             "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
             "CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(255))"}));
        ASSERT_NO_FATAL_FAILURE(makeDb(
            root + "orb/SetNikki.mdb",
            {"CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg BYTE, NikkiCd LONG, "
             "NikkiNm TEXT(20), NikkiPassWordFlg BYTE, NikkiPassWord TEXT(255), FontNm TEXT(64), "
             "FontSize SHORT, FontBold BYTE, FontItalic BYTE, BackColor LONG)"}));
        ASSERT_NO_FATAL_FAILURE(makeDb(
            root + "orb/SetKenko.mdb",
            {"CREATE TABLE 健康設定 (UseFlg BYTE, KenkouSeqCd LONG, KazokuFlg BYTE, KenkouCd "
             "LONG, KenkouNm TEXT(20), A1 LONG, A2 LONG, A3 LONG, A4 LONG, A5 LONG, A6 LONG, A7 "
             "LONG, A8 LONG, A9 LONG, A10 LONG)"}));
    }
    // Takes the text of all 15 columns in table order. The connection closes when the function
    // returns, before a window opens the file.
    void insert(const QString& values)
    {
        jet::Error err;
        auto db = jet::Database::open(com + "Family.mdb", false, &err);
        ASSERT_TRUE(db->execute("INSERT INTO 家族メンバー VALUES(" + values + ")", &err));
    }
    // Shows seven of the 15 columns, sorted by code and not by place, so a row keeps its position
    // in the result when members are reordered; the place is the last field.
    QStringList members() const
    {
        return rows(com + "Family.mdb",
                    "SELECT KazokuCd, KazokuNm, BirthRekiFlg, BirthDate, SexFlg, IconCd, DispNo "
                    "FROM 家族メンバー ORDER BY KazokuCd");
    }
    // Opens the window as the applications do and answers what its end reported.
    QList<int> edit()
    {
        // The result holds the value of each RegistrationEnd signal, followed by the number of
        // FamilyChange signals. {2, 1} is a member added and one change signalled, {0, 0} a window
        // closed without a change.
        familyctl::ComFamily fam;
        fam.setComFolder(com);
        QSignalSpy ends(&fam, &familyctl::ComFamily::RegistrationEnd);
        QSignalSpy changed(&fam, &familyctl::ComFamily::FamilyChange);
        fam.FamilyEdit(nullptr, 1);
        QList<int> out;
        for (const auto& e : ends) out << e.at(0).toInt();
        out << int(changed.count());
        return out;
    }
    QString root, com;
};

TEST_F(FamilyWindow, AMemberAddedWithAnEraDateSexAndPictureGetsTheDailyLogsSettings)
{
    QString shownList;
    whenShown("frmFamily", [&](QWidget* w) {
        whenShown("frmFamilyMember", [](QWidget* m) {
            type(m, "txtKazokuNm", "花子");
            m->findChild<QComboBox*>("cboGengou")->setCurrentIndex(3);  // 昭和
            // 昭和 1 is 1926, so year 50 is 1925 + 50 = 1975 and the stored date is 19750310.
            type(m, "txtYear", "50");
            type(m, "txtMonth", "3");
            type(m, "txtDay", "10");
            click(m, "optSex_1");
            // Row 3 is stored as IconCd 3, so row numbers and picture codes agree and row 0 stands
            // for no picture.
            m->findChild<QListWidget*>("lstIcon")->setCurrentRow(3);
            m->grab().save(platform::testing::artifactFolder() + "familyctl-frmFamilyMember.png");
            click(m, "cmdOK");
        });
        // Returns when the member window has closed, so the new member is already in the list on
        // the next line.
        click(w, "cmdAdd");
        shownList = w->findChild<QListWidget*>("lstKazoku")->item(0)->text();
        w->grab().save(platform::testing::artifactFolder() + "familyctl-frmFamily.png");
        click(w, "cmdClose");
    });
    EXPECT_EQ(edit(), QList<int>({2, 1}));
    // The date is stored in the Western calendar, and BirthRekiFlg 1 keeps the fact that it was
    // typed in an era. That is how the list can show it as 昭和50年 again.
    EXPECT_EQ(members(), QStringList({"1|花子|1|19750310|1|3|1"}));
    EXPECT_EQ(shownList, "花子　女性　昭和50年3月10日生");
    EXPECT_EQ(rows(root + "orb/SetNikki.mdb",
                   "SELECT UseFlg, NikkiSeqCd, KazokuFlg, NikkiCd FROM 日記設定"),
              QStringList({"0|1|1|1"}));
    EXPECT_EQ(rows(root + "orb/SetKenko.mdb",
                   "SELECT UseFlg, KenkouSeqCd, KazokuFlg, KenkouCd, A9, A10 FROM 健康設定"),
              QStringList({"0|1|1|1|55|1"}));
    // The folder name carries the member's code: 1 gives 1001 here, and 7 gives 1007 in the
    // settings test further down.
    EXPECT_TRUE(QFileInfo(root + "orb/Nikk1001").isDir());
    EXPECT_TRUE(QFileInfo(root + "orb/Kenk1001").isDir());
}

TEST_F(FamilyWindow, ANewMembersSettingsGoToTheOrganizerFolderTheInstallNames)
{
    // An installation whose organizer data live in "seiri\" rather than "orb\".
    const QString install = platform::testing::makeTempFolder("family-install");
    // The blanks and the trailing backslash are deliberate: the value must still lead to the
    // folder "seiri/" beside "com/".
    ASSERT_TRUE(ini::writeString(install + "DirName.ini", "DirName", "orbPath", " seiri\\ "));
    const QByteArray savedInstall = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    // Moves the settings databases the fixture made, so they exist under the configured name
    // alone.
    ASSERT_TRUE(QDir(root).rename("orb", "seiri"));
    whenShown("frmFamily", [](QWidget* w) {
        whenShown("frmFamilyMember", [](QWidget* m) {
            type(m, "txtKazokuNm", "一郎");
            click(m, "cmdOK");
        });
        click(w, "cmdAdd");
        click(w, "cmdClose");
    });
    const QList<int> ends = edit();
    // Put back before the results are checked, as the variable belongs to the whole process and
    // later tests read it too.
    qputenv("LUMORA6_INSTALL_DIR", savedInstall);

    EXPECT_EQ(ends, QList<int>({2, 1}));
    EXPECT_EQ(rows(root + "seiri/SetNikki.mdb", "SELECT NikkiSeqCd, NikkiCd FROM 日記設定"),
              QStringList({"1|1"}));
    EXPECT_EQ(rows(root + "seiri/SetKenko.mdb", "SELECT KenkouSeqCd, KenkouCd FROM 健康設定"),
              QStringList({"1|1"}));
    EXPECT_TRUE(QFileInfo(root + "seiri/Nikk1001").isDir());
    // A folder "orb" here would mean that some step still used the default name.
    EXPECT_FALSE(QFileInfo::exists(root + "orb"));
}

TEST_F(FamilyWindow, AMemberTakenOffTheListKeepsItsRowAndTheOthersAreReordered)
{
    // This member also has values in OLDKenkouCd and OLDKenkouNm, which the window does not show;
    // the end of the test checks that the name is still there.
    insert("1, '太郎', 0, 19700101, 2, 1, 1, 3, 'old', 0, '', 0, '', 0, ''");
    insert("2, '花子', 0, 19720202, 1, 2, 2, 0, '', 0, '', 0, '', 0, ''");
    insert("3, '次郎', 0, 20000303, 2, 3, 3, 0, '', 0, '', 0, '', 0, ''");
    whenShown("frmFamily", [](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("lstKazoku");
        list->setCurrentRow(0);
        // The question comes up inside the click on cmdHide, so the answer must be waiting before
        // that click.
        whenShown("box", [](QWidget* box) {
            static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
        click(w, "cmdHide");
        // 次郎 goes above 花子.
        list->setCurrentRow(1);
        // With 太郎 gone, 花子 is row 0 and 次郎 row 1, so moving row 1 up swaps the two.
        click(w, "cmdUp");
        click(w, "cmdClose");
    });
    // Two edits were made, but the window reports once, when it ends: 1 for a change without a new
    // member.
    EXPECT_EQ(edit(), QList<int>({1, 1}));
    // 太郎 keeps its row with place -1. The members still listed are numbered from 1 in their new
    // order, so 次郎 gets 1 and 花子 gets 2.
    EXPECT_EQ(members(), QStringList({"1|太郎|0|19700101|2|1|-1", "2|花子|0|19720202|1|2|2",
                                      "3|次郎|0|20000303|2|3|1"}));
    EXPECT_EQ(rows(com + "Family.mdb", "SELECT OLDKenkouNm FROM 家族メンバー WHERE KazokuCd=1"),
              QStringList({"old"}));
}

TEST_F(FamilyWindow, TheFamilyNameIsStoredAndAWindowClosedUnchangedReportsNothing)
{
    // The first round changes nothing, which shows that the 1 reported in the second round comes
    // from the name and not from opening the window.
    whenShown("frmFamily", [](QWidget* w) { click(w, "cmdClose"); });
    EXPECT_EQ(edit(), QList<int>({0, 0}));
    whenShown("frmFamily", [](QWidget* w) {
        type(w, "txtFamilyNm", "山田家");
        click(w, "cmdClose");
    });
    EXPECT_EQ(edit(), QList<int>({1, 1}));
    EXPECT_EQ(rows(com + "Family.mdb", "SELECT FamilyNm FROM 家族名"), QStringList({"山田家"}));
}

// Needed for windows that do not block, which activeModalWidget does not return. The result is
// null once the window is closed or hidden, and the tests use that to check that it has gone.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

TEST_F(FamilyWindow, OpenedAtAPlaceTheWindowPicksAddsChangesAndReportsItsEnd)
{
    insert("1, '太郎', 0, 19700101, 2, 1, 1, 0, '', 0, '', 0, '', 0, ''");
    familyctl::ComFamily fam;
    fam.setComFolder(com);
    QSignalSpy picked(&fam, &familyctl::ComFamily::MemberPicked);
    QSignalSpy changed(&fam, &familyctl::ComFamily::MemberChanged);
    QSignalSpy closed(&fam, &familyctl::ComFamily::WindowClosed);
    // Mode 1, which FamilyEdit takes, is refused here; mode 2 opens the registration window beside
    // its caller.
    EXPECT_FALSE(fam.FamilyShow(nullptr, 1, 0, 0));
    ASSERT_TRUE(fam.FamilyShow(nullptr, 2, 3000, 1500));
    QApplication::processEvents();
    QWidget* w = shownWindow("frmFamily");
    ASSERT_NE(w, nullptr);
    // Beside its caller, which it does not block; one window at a time.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NEAR(w->x(), 200, 1);  // 3000 twips at 15 twips a pixel
    EXPECT_NEAR(w->y(), 100, 1);
    EXPECT_FALSE(fam.FamilyShow(nullptr, 2, 0, 0));

    // "選択" hands over the member under the cursor, with its sex and birth date.
    w->findChild<QListWidget*>("lstKazoku")->setCurrentRow(0);
    click(w, "cmdSelect");
    ASSERT_EQ(picked.count(), 1);
    // MemberPicked carries code, name, sex and birth date, in that order.
    EXPECT_EQ(picked.at(0), QVariantList({1, QString("太郎"), 2, 19700101}));
    EXPECT_TRUE(w->isVisible());

    // A member added, then one changed.
    whenShown("frmFamilyMember", [](QWidget* m) {
        type(m, "txtKazokuNm", "花子");
        type(m, "txtYear", "2010");
        type(m, "txtMonth", "4");
        type(m, "txtDay", "1");
        click(m, "optSex_1");
        click(m, "cmdOK");
    });
    click(w, "cmdAdd");
    ASSERT_EQ(changed.count(), 1);
    // MemberChanged has another order than MemberPicked: kind, code, name, birth date, sex,
    // picture. The birth date comes before the sex here. 太郎 holds code 1, so the new member gets
    // 2.
    EXPECT_EQ(changed.at(0), QVariantList({1, 2, QString("花子"), 20100401, 1, 0}));
    // Just the name is typed again. The birth date and the sex in the next signal must come from
    // the stored member that the window was filled with.
    whenShown("frmFamilyMember", [](QWidget* m) {
        type(m, "txtKazokuNm", "はなこ");
        click(m, "cmdOK");
    });
    // No row is chosen first: after adding, the cursor has to be on the new member, as the code 2
    // in the signal shows.
    click(w, "cmdEdit");
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1), QVariantList({2, 2, QString("はなこ"), 20100401, 1, 0}));

    // Moved by the user, closed: the change and the last place are reported.
    w->move(300, 60);
    click(w, "cmdClose");
    QApplication::processEvents();
    ASSERT_EQ(closed.count(), 1);
    // The last action was a change, yet the window reports 2: an added member is not overridden by
    // a later change.
    EXPECT_EQ(closed.at(0).at(0).toInt(), 2);
    // The place is reported in twips, at 15 to a pixel: 300 * 15 = 4500 across and 60 * 15 = 900
    // down. The tolerance is one pixel.
    EXPECT_NEAR(closed.at(0).at(1).toFloat(), 4500, 15);
    EXPECT_NEAR(closed.at(0).at(2).toFloat(), 900, 15);
    EXPECT_FALSE(fam.isShown());

    // Opened and closed without a change reports 0.
    ASSERT_TRUE(fam.FamilyShow(nullptr, 2, 0, 0));
    QApplication::processEvents();
    // Closes the window itself instead of clicking cmdClose, so this way out must send
    // WindowClosed too.
    shownWindow("frmFamily")->close();
    QApplication::processEvents();
    ASSERT_EQ(closed.count(), 2);
    EXPECT_EQ(closed.at(1).at(0).toInt(), 0);
}

TEST_F(FamilyWindow, ThePickerOpenedAtAPlaceHandsOverTheChosenMember)
{
    insert("1, '太郎', 0, 19700101, 2, 1, 1, 0, '', 0, '', 0, '', 0, ''");
    insert("2, '花子', 0, 20100401, 1, 2, 2, 0, '', 0, '', 0, '', 0, ''");
    familyctl::ComFamily fam;
    fam.setComFolder(com);
    QSignalSpy picked(&fam, &familyctl::ComFamily::MemberPicked);
    QSignalSpy closed(&fam, &familyctl::ComFamily::WindowClosed);
    // Mode 0 opens the member picker, a different window from the one of mode 2.
    ASSERT_TRUE(fam.FamilyShow(nullptr, 0, 1500, 1500));
    QApplication::processEvents();
    QWidget* w = shownWindow("frmFamilySelect");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NEAR(w->x(), 100, 1);
    auto* list = w->findChild<QListWidget*>("lstKazoku");
    ASSERT_EQ(list->count(), 2);
    // A list gets its mouse events through its viewport, and visualItemRect is in viewport
    // coordinates, so the click is sent there and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(list->currentRow(), 1);
    w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QApplication::processEvents();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0), QVariantList({2, QString("花子"), 1, 20100401}));
    ASSERT_EQ(closed.count(), 1);
    // The picker ends with 1 after a member was chosen.
    EXPECT_EQ(closed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(shownWindow("frmFamilySelect"), nullptr);

    // Closed by its caller: gone without a report.
    ASSERT_TRUE(fam.FamilyShow(nullptr, 0, 0, 0));
    QApplication::processEvents();
    // FamilyClose ends the window without WindowClosed, so both counts below stay at the 1 left by
    // the first window.
    fam.FamilyClose();
    QApplication::processEvents();
    EXPECT_EQ(shownWindow("frmFamilySelect"), nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(FamilyWindow, TheBlockingMemberListHandsOverTheMembersSex)
{
    insert("1, '太郎', 0, 19700101, 2, 1, 1, 0, '', 0, '', 0, '', 0, ''");
    insert("2, '花子', 0, 20100401, 1, 2, 2, 0, '', 0, '', 0, '', 0, ''");
    familyctl::ComFamily fam;
    fam.setComFolder(com);
    QSignalSpy picked(&fam, &familyctl::ComFamily::MemberPicked);
    // Takes the second row first, so the expected signals differ from the list order and a picker
    // that always returned the first row would fail. The two members also differ in sex.
    for (const int row : {1, 0}) {
        // The row is captured by value because the action runs later, inside the event loop of
        // FamilySelect.
        whenShown("frmFamilySelect", [row](QWidget* w) {
            auto* list = w->findChild<QListWidget*>("lstKazoku");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_TRUE(fam.FamilySelect(nullptr));
    }
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked.at(0), QVariantList({2, QString("花子"), 1, 20100401}));
    EXPECT_EQ(picked.at(1), QVariantList({1, QString("太郎"), 2, 19700101}));
}

TEST_F(FamilyWindow, AMemberThatCannotBeStoredKeepsTheMemberWindowOpen)
{
    QString told;
    whenShown("frmFamily", [&](QWidget* w) {
        whenShown("frmFamilyMember", [&](QWidget* m) {
            type(m, "txtKazokuNm", "太郎");
            // 1867-12-31 is the last day before the allowed range, so the message must name the
            // range and not call the date malformed.
            type(m, "txtYear", "1867");
            type(m, "txtMonth", "12");
            type(m, "txtDay", "31");
            click(m, "cmdOK");
            told = m->findChild<QLabel*>("lblMessage")->text();
            EXPECT_TRUE(m->isVisible());
            // The refused OK left the window open. Without Cancel the click on cmdAdd would not
            // return and the test would hang.
            click(m, "cmdCancel");
        });
        click(w, "cmdAdd");
        click(w, "cmdClose");
    });
    EXPECT_EQ(edit(), QList<int>({0, 0}));
    EXPECT_EQ(told, "生年月日は1868年～2200年の間で指定してください。");
    EXPECT_TRUE(members().isEmpty());
}

// One input for FncCheckMember with its expected result. The era is the index used by the era box:
// 0 is the Western calendar, 1 令和, 2 平成, 3 昭和 and 5 明治. An empty message means the input is
// accepted; stored is the date as yyyymmdd, or 0 when there is none or the input is refused.
struct MemberCase
{
    const char* name;
    const char* member;
    int era, year, month, day;
    int32_t stored;
    const char* message;
};

class MemberCheck : public ::testing::TestWithParam<MemberCase>
{
};

TEST_P(MemberCheck, NamesAndDatesThatCanBeStored)
{
    const MemberCase& c = GetParam();
    // Starts at -1, a value no case expects, so a 0 shows that the function wrote the result
    // itself, also when it refuses the input.
    int32_t birth = -1;
    EXPECT_EQ(familyctl::FncCheckMember(QString::fromUtf8(c.member), c.era, c.year, c.month, c.day,
                                        &birth),
              QString::fromUtf8(c.message));
    EXPECT_EQ(birth, c.stored);
}

const char* const kWrong = "生年月日を正しく入力してください。";

// Era years are tested at their edges. 令和 1 is 2019 and starts on May 1, so April 30 is refused
// there but accepted as 平成 31 (1988 + 31 = 2019). 明治 45 is 1867 + 45 = 1912, and July 29 is still
// inside it. All zeros mean no birth date, which is allowed. The long name has 11 full-width
// characters, which count as 22 half-width ones against a limit of 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberCheck,
    ::testing::Values(MemberCase{"NoDate", "太郎", 0, 0, 0, 0, 0, ""},
                      MemberCase{"Western", "太郎", 0, 1980, 1, 2, 19800102, ""},
                      MemberCase{"Reiwa", "太郎", 1, 1, 5, 1, 20190501, ""},
                      MemberCase{"ReiwaBeforeItsFirstDay", "太郎", 1, 1, 4, 30, 0, kWrong},
                      MemberCase{"HeiseiThirtyOne", "太郎", 2, 31, 4, 30, 20190430, ""},
                      MemberCase{"HeiseiThirtyTwo", "太郎", 2, 32, 1, 1, 0, kWrong},
                      MemberCase{"Meiji", "太郎", 5, 45, 7, 29, 19120729, ""},
                      MemberCase{"NoLeapDay", "太郎", 0, 2001, 2, 29, 0, kWrong},
                      MemberCase{"BeforeTheRange", "太郎", 0, 1867, 12, 31, 0,
                                 "生年月日は1868年～2200年の間で指定してください。"},
                      MemberCase{"EmptyName", "  ", 0, 0, 0, 0, 0, "名前を入力してください。"},
                      MemberCase{"LongName", "あいうえおかきくけこさ", 0, 0, 0, 0, 0,
                                 "名前は全角10文字（半角20文字）以内で入力してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FamilySettings, MemberSevenOnEmptyTablesGetsTheFirstRowsAndItsFolders)
{
    const QString orb = platform::testing::makeTempFolder("settings") + "orb/";
    ASSERT_NO_FATAL_FAILURE(makeDb(orb + "SetNikki.mdb",
                                   {"CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, "
                                    "KazokuFlg BYTE, NikkiCd LONG, NikkiNm TEXT(20), P1 BYTE, "
                                    "P2 TEXT(255), F1 TEXT(64), F2 SHORT, F3 BYTE, F4 BYTE, "
                                    "B LONG)",
                                    "INSERT INTO 日記設定 VALUES(0, 4, 1, 2, '', 0, '', '', 0, 0, "
                                    "0, 0)"}));
    // The table already holds a row with sequence number 4, so the new row gets 5. The sequence
    // number is separate from the member's code, which is 7.
    EXPECT_EQ(familyctl::FncAddNikkiSet(orb, 7), 0);
    EXPECT_EQ(familyctl::FncAddKenkouSet(orb, 7), 0);  // no health settings: nothing, no folder
    EXPECT_EQ(rows(orb + "SetNikki.mdb", "SELECT NikkiSeqCd, NikkiCd FROM 日記設定 ORDER BY 1"),
              QStringList({"4|2", "5|7"}));
    EXPECT_TRUE(QFileInfo(orb + "Nikk1007").isDir());
    EXPECT_FALSE(QFileInfo(orb + "Kenk1007").exists());
    // Swaps the last folder for "orb" by name alone; the path does not exist on disk.
    EXPECT_EQ(familyctl::FncOrbFolderBeside("/data/root/com/"), "/data/root/orb/");
    // Without a "DirName.ini" in the install folder the organizer folder keeps its name.
    EXPECT_EQ(familyctl::FncOrbFolderOf("/data/root/com/"), "/data/root/orb/");
}

}  // namespace

namespace {

// A damaged registry names its file and the two ways back; answered Yes, a new registry comes
// from the template and the damaged file stays beside it.
TEST_F(FamilyWindow, ADamagedRegistryNamesItsFileAndStartsANewOneWhenAsked)
{
    const QString file = com + "Family.mdb";
    // The template is the install's own.
    const QString install = platform::testing::makeTempFolder("family-install");
    ASSERT_TRUE(QDir().mkpath(install + "Def/Comdef"));
    // Copied while the registry is still intact, because the same file is cut short below. The
    // template therefore has the tables of the fixture and no members.
    ASSERT_TRUE(QFile::copy(file, install + "Def/Comdef/Family.mdb"));
    const QByteArray savedInstall = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("LUMORA6_INSTALL_DIR", savedInstall); });
    {
        // The inner block closes the file before the window opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Cutting the file to 100 bytes makes it unreadable as a database, and the size serves
        // later to recognise the damaged file.
        ASSERT_TRUE(f.resize(100));
    }
    QStringList told;
    whenShown("box", [&](QWidget* box) {
        told << static_cast<QMessageBox*>(box)->text();
        // Registered before the click on Yes, since the second message comes up after it. It
        // cannot catch the first box, because no events are handled between this line and the
        // click.
        whenShown("box", [&](QWidget* done) {
            told << static_cast<QMessageBox*>(done)->text();
            static_cast<QMessageBox*>(done)->button(QMessageBox::Ok)->click();
        });
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    // Waits at the same time as the box action. Each acts when its own window is the active modal
    // one, so the order of registration does not matter.
    whenShown("frmFamily", [&](QWidget* w) { click(w, "cmdClose"); });
    edit();
    ASSERT_EQ(told.size(), 2) << told.join('\n').toStdString();
    // The path may be shown with or without its redundant parts, so both spellings pass.
    EXPECT_TRUE(told[0].contains(QDir::cleanPath(file)) || told[0].contains(file))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("ユーティリティの「バックアップ」")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("新しく作り直す")) << told[0].toStdString();
    const QStringList aside = QDir(com).entryList({"Family.mdb.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    // The size of 100 proves that the file set aside is the damaged one and not the new registry.
    EXPECT_EQ(QFileInfo(com + aside[0]).size(), 100);
    EXPECT_TRUE(told[1].contains(aside[0])) << told[1].toStdString();
    // Loads the registry through a new store, which shows that the file now in place can be read
    // again.
    familyctl::FamilyStore store(com);
    QString error;
    EXPECT_TRUE(store.FncLoad(&error)) << error.toStdString();
}

// Answered No, nothing is changed: the damaged file stays for a restore.
TEST_F(FamilyWindow, ADamagedRegistryAnsweredNoIsLeftAsItIs)
{
    const QString file = com + "Family.mdb";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(100));
    }
    // Expects a single box: after No there is no second message to answer.
    whenShown("box", [&](QWidget* box) {
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    whenShown("frmFamily", [&](QWidget* w) { click(w, "cmdClose"); });
    edit();
    // The unchanged size shows that the file was neither replaced nor rebuilt, and the next check
    // that no copy was set aside.
    EXPECT_EQ(QFileInfo(file).size(), 100);
    EXPECT_TRUE(QDir(com).entryList({"Family.mdb.damaged-*"}).isEmpty());
}

}  // namespace
