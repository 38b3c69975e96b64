/*
 * Drives the settings sub-menu, the author introduction, the unit list and the placing of dialogs
 * through their widgets, signals and stored settings. The SmallWindows cases open a window, act on
 * it and check what it shows or reports; for the unit list a recorder takes the picker's place, so
 * no dialog is needed. The DialogPlaces cases share an owner, a dialog and a settings file: a
 * place is written as an offset from the owner, read back and turned into a position again. They
 * also replace process-wide screen figures, which the fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "platform/ui/WindowPlace.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/ListPicker.h"
#include "recipebook/shell/RyoriChildWindow.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/frmSub1.h"
#include "recipebook/shell/frmSyokai.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {
class SmallWindows : public ryoritest::RyoriTest
{
};

// Records what the unit list hands to a picker. The numbers start at -1 because 0 is a real value
// (opt is expected to be 0), so a call that was not made shows up as -1.
class FakePicker : public ListPicker
{
public:
    void ProFrmX(int16_t v) override { frmX = v; }
    void ProOpt(int16_t v) override { opt = v; }
    void SetCaption(const QString& c) override { caption = c; }
    void SubSetListData(int16_t n, const QList<QString>& t, const QList<int32_t>& v) override
    {
        count = n;
        texts = t;
        values = v;
    }
    void ShowPicker() override { shown = true; }
    int16_t frmX = -1, opt = -1, count = -1;
    QString caption;
    QList<QString> texts;
    QList<int32_t> values;
    bool shown = false;
};
}  // namespace

TEST_F(SmallWindows, SettingsButtonsOpenTheirWindowsOnceAndReportTheirClose)
{
    QWidget main;
    main.setObjectName("frmMain");
    // ryori() is shared state and MainForm points at a local widget here, so the end of the case
    // clears it before that widget is destroyed.
    ryori().MainForm = &main;
    frmSub1 sub;
    sub.ProDate(20241115);
    sub.show();
    QSignalSpy nin(&sub, &frmSub1::SetNinUnload);
    QSignalSpy kijun(&sub, &frmSub1::SetKijunUnload);
    QSignalSpy unloaded(&sub, &frmSub1::ULoadForm);
    struct Case
    {
        int button;
        const char* form;
    };
    // Button and window numbers do not run in step: 0 opens frmS003, 2 opens frmS002 and 1 opens
    // frmS010.
    for (const Case& c : {Case{0, "frmS003"}, Case{2, "frmS002"}, Case{1, "frmS010"}}) {
        QTest::mouseClick(sub.findChild<QPushButton*>(QStringLiteral("btnSELECT_%1").arg(c.button)),
                          Qt::LeftButton);
        RyoriChildWindow* child = sub.child(c.button);
        ASSERT_NE(child, nullptr) << c.form;
        EXPECT_EQ(child->objectName(), QString::fromLatin1(c.form));
        EXPECT_TRUE(child->isVisible());
        // While the child is open, both the sub-menu and the frame behind it are disabled. Closing
        // the child has to enable both again, or neither would take input any more.
        EXPECT_FALSE(sub.isEnabled());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(child->isEnabled());
        // A second click while it is open does nothing.
        sub.findChild<QPushButton*>(QStringLiteral("btnSELECT_%1").arg(c.button))->click();
        // The button sits in a disabled window and is therefore disabled too, and Qt's click()
        // does nothing on a disabled button. The slot must still hold the same child, not a new
        // one.
        EXPECT_EQ(sub.child(c.button), child);
        child->close();
        // The slot is empty as soon as close() returns, so child is not used from here on.
        EXPECT_EQ(sub.child(c.button), nullptr);
        EXPECT_TRUE(sub.isEnabled());
        EXPECT_TRUE(main.isEnabled());
    }
    // The three rounds raise these two signals once each, so at least one of the three windows
    // closes without either.
    EXPECT_EQ(nin.size(), 1);
    EXPECT_EQ(kijun.size(), 1);
    QTest::mouseClick(sub.findChild<QPushButton*>("btnEDIT"), Qt::LeftButton);
    // The spy has been counting since before the loop, so a size of 1 also shows that closing the
    // children did not raise ULoadForm.
    EXPECT_EQ(unloaded.size(), 1);
    ryori().MainForm = nullptr;
}

// The date given to the sub-menu has to reach the child it opens. DatedWindow keeps what ProDate
// receives; a date of 0 would mean that the call never came.
TEST_F(SmallWindows, TheHeadCountWindowStartsOnTheGivenDay)
{
    struct DatedWindow : RyoriChildWindow
    {
        void ProDate(int32_t ymd) override { date = ymd; }
        int32_t date = 0;
    };
    DatedWindow* made = nullptr;
    // The factory stands in for frmS002 only while registered is in scope, so it has to outlive
    // the click below. It stores the new window in made, which is how the test gets hold of it.
    common::WindowRegistry::Scoped registered("frmS002", [&](QWidget*) {
        made = new DatedWindow;
        made->setObjectName("frmS002");
        return made;
    });
    frmSub1 sub;
    sub.ProDate(20241115);
    sub.show();
    sub.findChild<QPushButton*>("btnSELECT_2")->click();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->date, 20241115);
    made->close();
}

// The key is free text in which a family name is looked for. Author 0 is tried before author 2, so
// a key naming both gives 0 although author 2 comes first in the text. A key without a known name
// gives -1.
TEST_F(SmallWindows, AuthorIntroductionChoosesByFamilyName)
{
    struct Case
    {
        QString key;
        int author;
    };
    const Case cases[] = {{"柚木健太郎の週末ごはん", 1},
                          {"白石さくらと朝霧真理子の献立", 0},  // the author tested first
                          {"白石さくら", 2},
                          {"どなたか", -1}};
    for (const Case& c : cases) {
        frmSyokai w;
        w.ProSakusyaNm(c.key);
        w.show();
        EXPECT_EQ(w.authorIndex(), c.author) << c.key.toStdString();
        const QString text = w.findChild<QPlainTextEdit*>("txtSyokai")->toPlainText();
        if (c.author < 0) {
            EXPECT_TRUE(text.isEmpty());
        } else {
            EXPECT_TRUE(text.startsWith(QStringLiteral("■□") +
                                        frmSyokai::authors()[c.author].fullName +
                                        QStringLiteral("先生のプロフィール■□")));
        }
        const QImage shown = w.findChild<QLabel*>("imgPhoto")->pixmap().toImage();
        // An index of -1 is raised to 0, so an unknown key shows author 0's portrait beside an
        // empty text. The portrait is made at the size of the shown image, because images of
        // different sizes do not compare equal.
        const QImage expected = frmSyokai::portrait(std::max(c.author, 0), shown.size()).toImage();
        EXPECT_EQ(shown, expected) << c.key.toStdString();
    }
}

TEST_F(SmallWindows, AuthorKeyChangesOnlyAfterTheWindowClosed)
{
    frmSyokai w;
    w.ProSakusyaNm("朝霧");
    w.show();
    // A key given while the window is open is held back: neither this call nor the second show()
    // changes the author, which stays 0. It is not lost, though. Once cmdEdit has closed the
    // window, the next show() uses it and gives 2.
    w.ProSakusyaNm("白石");
    w.show();
    EXPECT_EQ(w.authorIndex(), 0);
    QTest::mouseClick(w.findChild<QPushButton*>("cmdEdit"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_EQ(w.authorIndex(), 2);
}

TEST_F(SmallWindows, UnitListFillsThePicker)
{
    loadTables();
    // Two units of the food's own, with codes 50 and 30. Code 30 is g, which the list holds
    // anyway, so this row tests a duplicate.
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,1,50,120)");
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,2,30,1)");
    common::clsDBIO shoku;
    ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), "Shoku.mdb"));
    FakePicker picker;
    bas002E::SubSetTaniList(shoku, picker, 1, "01088", 0);
    EXPECT_EQ(picker.frmX, 20);
    EXPECT_EQ(picker.opt, 0);
    EXPECT_EQ(picker.caption, QStringLiteral("単位"));
    // The food's own g is the fixed g already: each unit is listed once.
    EXPECT_EQ(picker.count, 4);
    // Values and texts run in step: the empty entry with 0, g with 30, the two amounts 10 and 20,
    // then the food's own 50. These are five entries for a count of 4, as the empty one is not
    // counted.
    EXPECT_EQ(picker.values, (QList<int32_t>{0, 30, 10, 20, 50}));
    EXPECT_EQ(picker.texts, (QList<QString>{"", "g", "適量", "少々", "個"}));
    EXPECT_TRUE(picker.shown);
}

// Fixture for placing a dialog relative to its owner. Places are in twips, top before left. At 10
// twips per pixel the owner's top 1000 and left 500 are pixels 100 and 50, and the screen of 15360
// x 11520 twips is 1536 x 1152 pixels.
class DialogPlaces : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        ryori().KankyouIni = ryoriFolder() + "Rkankyou.ini";
        common::basFrmDisp::ScreenMetrics m = common::basFrmDisp::Metrics();
        m.twipsPerPixelX = m.twipsPerPixelY = 10;  // whole pixels for the twips of the cases
        common::basFrmDisp::SetMetrics(m);
        basFrPos::SetScreenSizeTwips(15360, 11520);
        // The owner's object name is the section its dialogs' places are stored under. The key is
        // the dialog's prefix with Top or Left added, such as MAINTop.
        owner.setObjectName("frmMain");
        basFrPos::MoveForm(&owner, 1000, 500);
        // A small window's size (a bare widget's default would not fit the screen at some of
        // the places, and would be moved inside the work area).
        dialog.resize(300, 200);
    }
    void TearDown() override
    {
        // Screen size and metrics belong to the whole process; left as they are, later tests would
        // go on computing with 10 twips per pixel.
        basFrPos::SetScreenSizeTwips(0, 0);
        common::basFrmDisp::ResetMetrics();
        RyoriTest::TearDown();
    }
    QWidget owner;
    QWidget dialog;
};

// The last two arguments are first tried as offsets from the owner: 1000 + 1000 = 2000 and 500 +
// 300 = 800. A top offset of 20000 gives 21000, past the screen height of 11520, and the dialog
// takes the owner's top instead.
TEST_F(DialogPlaces, DefaultsAreOffsetsFirstAndPlacesLast)
{
    ASSERT_FALSE(QFile::exists(ryori().KankyouIni));
    basFrPos::SubLoadFormPos(&owner, &dialog, "MAIN", 1000, 300);
    EXPECT_EQ(basFrPos::FormTop(&dialog), 2000);
    EXPECT_EQ(basFrPos::FormLeft(&dialog), 800);
    basFrPos::SubLoadFormPos(&owner, &dialog, "MAIN", 20000, 300);
    EXPECT_EQ(basFrPos::FormTop(&dialog), 1000);  // the owner's top
    // A stored offset that puts the dialog above the screen gives the default itself.
    basFrPos::SubPutEnvInt("frmMain", "TANITop", -1500);
    basFrPos::SubLoadFormPos(&owner, &dialog, "TANI", 700, 0);
    // 1000 - 1500 = -500 lies above the screen. The default of 700 is then a place on the screen,
    // not an offset, which would give 1700.
    EXPECT_EQ(basFrPos::FormTop(&dialog), 700);
}

// A place saved where the title bar would be off the screen (just above the bottom, beside the
// right edge, above the top) opens the dialog at its default place beside the owner.
TEST_F(DialogPlaces, APlaceThatHidesTheTitleBarOpensAtTheDefault)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The cases take their places from the real screen, so basFrPos has to compute with that
    // screen's size instead of the fixture's.
    basFrPos::SetScreenSizeTwips(screen.width() * 10, screen.height() * 10);
    dialog.resize(300, 200);
    const int ownerTop = basFrPos::FormTop(&owner), ownerLeft = basFrPos::FormLeft(&owner);
    const struct
    {
        const char* name;
        int top, left;  // the saved place on the screen, in pixels
    } cases[] = {
        {"4 px above the bottom", screen.bottom() - 4, 100},
        {"6 px from the right edge", 100, screen.right() - 6},
        {"both", screen.bottom() - 4, screen.right() - 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Places are stored as offsets, so the wanted pixel is turned into twips and the owner's
        // place taken off. With a screen bottom of 599 the first case stores (599 - 4) * 10 - 1000
        // = 4950.
        basFrPos::SubPutEnvInt("frmMain", "MAINTop", int16_t(c.top * 10 - ownerTop));
        basFrPos::SubPutEnvInt("frmMain", "MAINLeft", int16_t(c.left * 10 - ownerLeft));
        basFrPos::SubLoadFormPos(&owner, &dialog, "MAIN", 300, 200);
        EXPECT_EQ(basFrPos::FormTop(&dialog), ownerTop + 300);
        // One bad coordinate drops the whole stored place: the first case has a usable left of 100
        // pixels and still opens at the default left.
        EXPECT_EQ(basFrPos::FormLeft(&dialog), ownerLeft + 200);
        EXPECT_TRUE(platform::ui::titleBarOnScreen(dialog.pos(), dialog.frameGeometry().width()));
    }
    // A place that keeps the title bar on the screen stays.
    basFrPos::SubPutEnvInt("frmMain", "MAINTop", int16_t(1000));
    basFrPos::SubPutEnvInt("frmMain", "MAINLeft", int16_t(1200));
    basFrPos::SubLoadFormPos(&owner, &dialog, "MAIN", 300, 200);
    EXPECT_EQ(basFrPos::FormTop(&dialog), ownerTop + 1000);
    EXPECT_EQ(basFrPos::FormLeft(&dialog), ownerLeft + 1200);
}

// A dialog at 1600, 900 with its owner at 1000, 500 is stored as 600, 400. After the owner moves
// to 2000, 1500 it opens at 2600, 1900.
TEST_F(DialogPlaces, SavedPlacesFollowTheOwner)
{
    basFrPos::MoveForm(&dialog, 1600, 900);
    basFrPos::SubSaveFormPos(&owner, &dialog, "NUM1");
    EXPECT_EQ(basFrPos::FncGetEnvInt("FRMMAIN", "num1top", 0), 600);  // any letter case
    basFrPos::MoveForm(&owner, 2000, 1500);
    basFrPos::SubLoadFormPos(&owner, &dialog, "NUM1", 0, 0);
    EXPECT_EQ(basFrPos::FormTop(&dialog), 2600);
    EXPECT_EQ(basFrPos::FormLeft(&dialog), 1900);
    basFrPos::SubPutFormInt(&owner, "TKENSAKUTAB", 3);
    EXPECT_EQ(basFrPos::FncGetFormInt(&owner, "TKENSAKUTAB", 0), 3);
    // Nothing was stored under this name, so the given default of 7 comes back.
    EXPECT_EQ(basFrPos::FncGetEnvInt("Backup", "ExitFlg", 7), 7);
}

// A page inside the frame places its dialogs from where it is seen, not from the screen's
// corner; the number pad opens beside its field and the unit picker beside the pad, never on
// top of each other, and a stored place wins over both.
TEST_F(DialogPlaces, SmallWindowsOpenBesideTheirFieldAndClearOfEachOther)
{
    QWidget frame;
    frame.setGeometry(200, 150, 700, 500);
    QWidget page(&frame);
    page.setObjectName("frmC010");
    page.setGeometry(100, 40, 560, 420);
    QWidget field(&page);
    field.setGeometry(50, 60, 200, 30);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The page is a child widget, so its own x is just its offset of 100 in the frame. The frame's
    // x is read back, not taken as 200, because a window system may put the window elsewhere.
    EXPECT_EQ(basFrPos::FormLeft(&page), (frame.geometry().x() + 100) * 10);

    QWidget pad(nullptr, Qt::Tool);
    pad.resize(150, 180);
    basFrPos::SubPlaceBeside(&page, &pad, "NUM1", &field);
    // QRect::right() is left + width - 1. With the frame at 200 the field starts at 200 + 100 + 50
    // = 350 and ends at 549, so the pad has to start at 550 or later.
    const QRect at(field.mapToGlobal(QPoint(0, 0)), field.size());
    EXPECT_GT(pad.x(), at.right()) << pad.x() << " " << at.right();
    EXPECT_EQ(pad.y(), at.top());
    pad.show();
    QWidget picker(nullptr, Qt::Tool);
    picker.resize(120, 160);
    // The anchor is the pad, not the field; that is what keeps the picker clear of the pad.
    basFrPos::SubPlaceBeside(&page, &picker, "TANI", &pad);
    picker.show();
    EXPECT_FALSE(picker.frameGeometry().intersects(pad.frameGeometry()));
    const QRect screen = frame.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(pad.frameGeometry()));
    EXPECT_TRUE(screen.contains(picker.frameGeometry()));

    // Once moved and closed, the pad comes back where the family put it.
    pad.move(pad.x() + 30, pad.y() + 40);
    basFrPos::SubSaveFormPos(&page, &pad, "NUM1");
    const QPoint kept = pad.pos();
    // Moved away first, so that finding the pad at kept again proves that the stored place was
    // used and not simply left untouched.
    pad.move(0, 0);
    basFrPos::SubPlaceBeside(&page, &pad, "NUM1", &field);
    EXPECT_EQ(pad.pos(), kept);
}
