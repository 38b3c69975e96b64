// The memo, password and picture dialogs, used as a person uses them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/frmCardMemo.h"
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/tests/CardTestWindows.h"
#include "common/cards/tests/ImeTyping.h"
#include "common/db/PasswordHash.h"
#include "common/ui/basModalShow.h"
#include "platform/scanner/tests/SaneTestDevice.h"
#include "platform/testing/TestSupport.h"

namespace common::cards {
namespace {

namespace ms = common::basModalShow;

// These tests drive the memo, password and picture dialogs through their child widgets, found by
// object name, with simulated keys and clicks. What a dialog did is then read from the shared card
// state, from the signal it sends or from the message prompts. The fixture resets card and form
// state before each test, points the data path at a temporary folder and answers message boxes
// with OK, collecting their prompts in asked. File and scanner choices are replaced through the
// hooks in cardForms(), so a test sets its hook before the click that needs it.
class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        resetCardForms();
        cards().DataPath = platform::testing::makeTempFolder(QStringLiteral("data"));
        ms::SubSetModalFlg(0);
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked.push_back(r.prompt);
            return int16_t(ms::vbOK);
        });
    }
    // The answerer writes into this fixture's asked, so it has to go before the fixture does; a
    // message box in a later test would otherwise write into a destroyed vector.
    void TearDown() override { ms::SetMsgBoxAnswerer(nullptr); }
    template <class T>
    T* child(QWidget* w, const char* name)
    {
        // The search covers nested children too. A missing widget is recorded as a failure with
        // its name, but the null pointer is still returned, because an ASSERT cannot be used in a
        // function that returns a value.
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::vector<QString> asked;
};

TEST_F(Dialogs, TypingAMemoMarksItAndUpdatesTheBalloon)
{
    cardtest::TestCardWindow card;
    // Starting from 1 shows that typing adds ten to an earlier mark instead of replacing it. The
    // committed text and the two typed spaces are several edits, yet the flag ends at 11, so the
    // ten is added once.
    cardState().ChgFlg = 1;
    auto* memo = new frmCardMemo();
    memo->show();
    EXPECT_EQ(cardState().MemoOpen, 1);
    // Showing the window must not count as a change.
    EXPECT_EQ(cardState().ChgFlg, 1);
    auto* box = child<QPlainTextEdit>(memo, "txtMemo");
    box->setFocus();
    cardtest::commitText(box, QStringLiteral("今日の買い物メモです"));
    QTest::keyClicks(box, QStringLiteral("  "));
    EXPECT_EQ(cardState().ChgFlg, 11);
    QTest::mouseClick(child<QPushButton>(memo, "cmdClose"), Qt::LeftButton);
    // The two spaces typed at the end are not stored.
    EXPECT_EQ(cardState().MemoText, QStringLiteral("今日の買い物メモです"));
    EXPECT_EQ(cardState().MemoOpen, 0);
    // The balloon text breaks after five characters: the ten typed ones make two lines, each ended
    // by CR LF, with one more CR LF after them.
    EXPECT_EQ(card.balloon->text(), QStringLiteral("今日の買い\r\n物メモです\r\n\r\n"));
}

TEST_F(Dialogs, OpeningOnAStoredMemoChangesNothingAndTheBoxStopsAt800Bytes)
{
    cardtest::TestCardWindow card;
    // The leading spaces are stripped on loading, so the box differs from the stored text from the
    // start. That difference must not set the change flag.
    cardState().MemoText = QStringLiteral("  前からのメモ");
    auto memo = std::make_unique<frmCardMemo>();
    auto* box = child<QPlainTextEdit>(memo.get(), "txtMemo");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("前からのメモ"));
    EXPECT_EQ(cardState().ChgFlg, 0);
    // 500 full-width characters count two bytes each, 1000 in all; the box keeps the first 800
    // bytes, which is 400 characters.
    box->setPlainText(QString(500, QChar(0x3042)));
    EXPECT_EQ(box->toPlainText().size(), 400);
}

TEST_F(Dialogs, TheMemoWindowHasItsPictureAtTheTopLeftAndAFixedBorder)
{
    cardtest::TestCardWindow card;
    auto memo = std::make_unique<frmCardMemo>();
    memo->show();
    auto* img = child<QLabel>(memo.get(), "img");
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->pixmap().isNull());
    auto* note = child<QLabel>(memo.get(), "lbl");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("全角400文字(半角800文字)"));
    EXPECT_DOUBLE_EQ(memo->font().pointSizeF(), 9.75);
    auto* box = child<QPlainTextEdit>(memo.get(), "txtMemo");
    // Both corners are mapped to window coordinates, so the comparison holds even if the two
    // widgets have different parents. The picture may start up to two pixels to the right of the
    // box.
    EXPECT_LT(img->mapTo(memo.get(), QPoint()).y(), box->mapTo(memo.get(), QPoint()).y());
    EXPECT_LE(img->mapTo(memo.get(), QPoint()).x(), box->mapTo(memo.get(), QPoint()).x() + 2);
    const QSize designed = memo->size();
    // Qt clamps a resize to the minimum and maximum size, so equal limits leave the window as
    // designed.
    memo->resize(designed + QSize(200, 100));
    EXPECT_EQ(memo->size(), designed);
    EXPECT_EQ(memo->minimumSize(), memo->maximumSize());
    QTest::mouseClick(child<QPushButton>(memo.get(), "cmdClose"), Qt::LeftButton);
}

// A paste into the memo's middle keeps what fits where it goes and all the text that was
// there (a line break counts two bytes); a typed key past the limit is refused.
TEST_F(Dialogs, APasteIntoTheMemoKeepsWhatFitsAndTheTextThatWasThere)
{
    cardtest::TestCardWindow card;
    auto memo = std::make_unique<frmCardMemo>();
    memo->show();
    auto* box = child<QPlainTextEdit>(memo.get(), "txtMemo");
    box->setFocus();
    const QString there = QString(390, QChar(0x3042)) + QStringLiteral("\n") + QString(6, u'z');
    cardtest::commitText(box, there);
    ASSERT_EQ(box->toPlainText(), there);  // 780 + 2 + 6 bytes
    // Pasting at the start tells the two ways of cutting apart: trimming the end of the whole text
    // would lose the old letters, while trimming the paste keeps them.
    box->moveCursor(QTextCursor::Start);
    // The text there takes 788 of the 800 bytes, which leaves 12. The eight pasted characters need
    // 16, so six of them go in.
    QGuiApplication::clipboard()->setText(QString(8, QChar(0x3044)));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QString(6, QChar(0x3044)) + there);
    // The box is now exactly full, so even a one-byte letter is refused.
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(box->toPlainText(), QString(6, QChar(0x3044)) + there);
    QTest::mouseClick(child<QPushButton>(memo.get(), "cmdClose"), Qt::LeftButton);
    EXPECT_EQ(cardState().MemoText, QString(6, QChar(0x3044)) + there);
}

// Runs the password dialog modelessly and gives back what its ULoadForm reported.
struct PasswordRun
{
    std::unique_ptr<frmPassword> dialog = std::make_unique<frmPassword>();
    // The signal carries unsigned bytes, so -1 cannot come from the dialog and means that nothing
    // was reported yet.
    int result = -1;
    QString password;
    int flag = -1;
    PasswordRun()
    {
        // The lambda writes through this, so a PasswordRun has to stay where it was constructed.
        QObject::connect(dialog.get(), &frmPassword::ULoadForm,
                         [this](uint8_t f, const QString& p, uint8_t pf) {
                             result = f;
                             password = p;
                             flag = pf;
                         });
    }
};

// Edit type 0 asks for an existing password. The dialog is given the hash, compares the typed text
// with it, and reports 1 only on a match.
TEST_F(Dialogs, AWrongPasswordIsRefused)
{
    PasswordRun run;
    run.dialog->ProEditType(0);
    run.dialog->ProLabelTitle(QStringLiteral("ziv"));
    run.dialog->ProPassWord(PasswordHash::FncHashPassword(QStringLiteral("ab12")));
    run.dialog->ProPassWordFlg(1);
    run.dialog->show();
    // The modal flag is raised while the dialog is open, even though the test shows it without
    // blocking, and is down again after the accepted password.
    EXPECT_EQ(ms::FncGetModalFlg(), 1);
    EXPECT_EQ(child<QLabel>(run.dialog.get(), "lblTitle")->text(),
              QStringLiteral("◎ 「ziv」のパスワードを入力"));
    auto* pass = child<QLineEdit>(run.dialog.get(), "txtPass_0");
    // The same letters in upper case must fail: the comparison is case-sensitive.
    QTest::keyClicks(pass, QStringLiteral("AB12"));
    QTest::mouseClick(child<QPushButton>(run.dialog.get(), "cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<QString>{
                         QStringLiteral("パスワードが一致しません。入力しなおしてください。")});
    // A refusal sends no signal; the dialog stays usable for a second try.
    EXPECT_EQ(run.result, -1);
    pass->clear();
    QTest::keyClicks(pass, QStringLiteral("ab12"));
    QTest::mouseClick(child<QPushButton>(run.dialog.get(), "cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
}

// One typed password and what should come of it. The name becomes part of the test's name, so it
// may hold only letters and digits; result and flag are not looked at when refused is true.
struct NewPasswordCase
{
    const char* name;
    const char* typed;
    int result;
    int flag;
    bool refused;
};

// The fixture already derives from Test, so only the parameter interface is added; each case gets
// the same reset and message answerer.
class NewPassword : public Dialogs, public ::testing::WithParamInterface<NewPasswordCase>
{
};

// Edit type 1 sets a new password. Success is reported as 2, and the flag tells whether a password
// is now set.
TEST_P(NewPassword, TakesFourHalfWidthLettersOrDigitsOrNothing)
{
    const NewPasswordCase& c = GetParam();
    PasswordRun run;
    run.dialog->ProEditType(1);
    run.dialog->ProPassWordFlg(0);
    run.dialog->show();
    // Password flag 0 means there is no old password to ask for, so its box is disabled and the
    // new one goes into txtPass_1.
    EXPECT_FALSE(child<QLineEdit>(run.dialog.get(), "txtPass_0")->isEnabled());
    auto* next = child<QLineEdit>(run.dialog.get(), "txtPass_1");
    next->setText(QString::fromUtf8(c.typed));
    QTest::mouseClick(child<QPushButton>(run.dialog.get(), "cmdEdit_0"), Qt::LeftButton);
    if (c.refused) {
        EXPECT_EQ(asked, std::vector<QString>{
                             QStringLiteral("パスワードは半角英数字４文字で入力してください。")});
        EXPECT_EQ(run.result, -1);
        return;
    }
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.flag, c.flag);
    EXPECT_EQ(run.password, QString::fromUtf8(c.typed).trimmed());
}

// An empty entry is accepted and removes the password, hence flag 0. "a-b!" has the right length
// but wrong characters. The two full-width letters would fill four bytes in a double-byte
// encoding, so a check on bytes alone would let them through.
INSTANTIATE_TEST_SUITE_P(Cases, NewPassword,
                         ::testing::Values(NewPasswordCase{"Four", "ab12", 2, 1, false},
                                           NewPasswordCase{"Removed", "", 2, 0, false},
                                           NewPasswordCase{"TooShort", "ab", 0, 0, true},
                                           NewPasswordCase{"NotAlphanumeric", "a-b!", 0, 0, true},
                                           NewPasswordCase{"FullWidth", "ａｂ", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture opens at full size; the second zoom entry is 75 percent, so 1000 by 600 becomes 750
// by 450.
TEST_F(Dialogs, ZoomShowsThePictureAtItsShare)
{
    const QString path =
        platform::testing::makeTempFolder(QStringLiteral("pic")) + QStringLiteral("p.bmp");
    QImage image(1000, 600, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    frmPhoto photo;
    photo.ProPhotoNm(path);
    photo.ProDispTYpe(QStringLiteral("0"));
    photo.ProDispMode(0);
    photo.show();
    auto* lead = child<LeadImage>(&photo, "LEAD1");
    EXPECT_EQ(lead->shownSize(), QSize(1000, 600));
    EXPECT_EQ(child<QLabel>(&photo, "lblPhotoNm")->text(), path);
    child<QComboBox>(&photo, "cmb")->setCurrentIndex(1);
    EXPECT_EQ(lead->shownSize(), QSize(750, 450));
}

// With no picture set the area is a fixed 4800 by 3600, not an empty size.
TEST_F(Dialogs, AnEmptyPictureGivesTheDefaultArea)
{
    frmPhoto photo;
    photo.show();
    EXPECT_EQ(photo.pictureArea(), QSize(4800, 3600));
}

TEST_F(Dialogs, CancellingTheFileDialogKeepsEverything)
{
    // An empty path from the chooser stands for Cancel.
    cardForms().ChooseFile = [](QWidget*, bool, const QString&, QString&) { return QString(); };
    frmPhoto photo;
    photo.ProPhotoNm(QStringLiteral("/nowhere/old.jpg"));
    photo.show();
    asked.clear();
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_10"), Qt::LeftButton);
    EXPECT_FALSE(photo.changed());
    EXPECT_EQ(photo.currentPath(), QStringLiteral("/nowhere/old.jpg"));
}

TEST_F(Dialogs, AFifoChosenAsThePhotoIsRefusedAtOnceAndKeepsThePicture)
{
    // Reading a FIFO would wait for a writer for good.
    const QString fifo = platform::testing::makeTempFolder(QStringLiteral("fifo")) + "pipe.jpg";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cardForms().ChooseFile = [&fifo](QWidget*, bool, const QString&, QString&) { return fifo; };
    frmPhoto photo;
    photo.ProPhotoNm(QStringLiteral("/nowhere/old.jpg"));
    photo.show();
    // Prompts from showing the missing old picture are dropped, so the count below covers the
    // choice alone.
    asked.clear();
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_10"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), fifo + QStringLiteral(" はファイルではないため、開けません。"));
    EXPECT_FALSE(photo.changed());
    EXPECT_EQ(photo.currentPath(), QStringLiteral("/nowhere/old.jpg"));
}

// The whole path of a scan: the scan button, the save dialog, then the close button, which sends
// PhotoUnload with the new path.
TEST_F(Dialogs, AScanFromTheTestDeviceIsSavedAsJpeg)
{
    sanetest::useTestDevice();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("scan"));
    // The last argument goes both ways: it arrives with the JPEG filter already selected, and a
    // chooser could change it.
    cardForms().ChooseFile = [&folder](QWidget*, bool save, const QString&, QString& selected) {
        EXPECT_TRUE(save);
        EXPECT_EQ(selected, QStringLiteral("JPEG（*.jpg） (*.jpg)"));
        // The name is given without an extension; the dialog has to add ".jpg" to match the
        // filter.
        return folder + QStringLiteral("scan");
    };
    bool changed = false;
    QString reported;
    frmPhoto photo;
    QObject::connect(&photo, &frmPhoto::PhotoUnload, [&](bool c, const QString& p) {
        changed = c;
        reported = p;
    });
    photo.show();
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_11"), Qt::LeftButton);
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? "" : asked.front().toStdString());
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_4"), Qt::LeftButton);
    EXPECT_TRUE(changed);
    EXPECT_EQ(reported, folder + QStringLiteral("scan.jpg"));
    QFile file(reported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A JPEG file begins with these three bytes, so this checks the format written and not just
    // the file's name.
    EXPECT_TRUE(file.read(3).startsWith("\xFF\xD8\xFF"));
}

// The scan itself succeeds but is given no file to go to, so the old path must stay and nothing
// may count as changed.
TEST_F(Dialogs, ACancelledSaveAfterAScanKeepsTheOldPicture)
{
    sanetest::useTestDevice();
    cardForms().ChooseFile = [](QWidget*, bool, const QString&, QString&) { return QString(); };
    frmPhoto photo;
    photo.ProPhotoNm(QStringLiteral("/pictures/old.bmp"));
    photo.show();
    asked.clear();
    photo.SubScan();
    EXPECT_FALSE(photo.changed());
    EXPECT_EQ(photo.currentPath(), QStringLiteral("/pictures/old.bmp"));
}

TEST_F(Dialogs, ClearThenCloseReportsNoPicture)
{
    bool changed = false;
    // The starting text is not empty, so an empty path at the end proves that the signal came.
    QString reported = QStringLiteral("unset");
    frmPhoto photo;
    QObject::connect(&photo, &frmPhoto::PhotoUnload, [&](bool c, const QString& p) {
        changed = c;
        reported = p;
    });
    photo.ProPhotoNm(QStringLiteral("/nowhere/old.jpg"));
    photo.show();
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_2"), Qt::LeftButton);
    photo.close();
    EXPECT_TRUE(changed);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Dialogs, ViewModeOnlyZoomsAndCloses)
{
    // Starts as true so that the false below has to come from the signal. In view mode closing
    // still reports, with the path it was given.
    bool changed = true;
    QString reported;
    frmPhoto photo;
    QObject::connect(&photo, &frmPhoto::PhotoUnload, [&](bool c, const QString& p) {
        changed = c;
        reported = p;
    });
    photo.ProPhotoNm(QStringLiteral("/nowhere/view.jpg"));
    photo.ProDispMode(1);
    photo.show();
    // The buttons are checked after show(), because children of a hidden window are never visible;
    // cmdEdit_4 being visible shows that the others were hidden on purpose.
    for (const char* hidden : {"cmdEdit_10", "cmdEdit_11", "cmdEdit_12", "cmdEdit_2"})
        EXPECT_FALSE(child<QPushButton>(&photo, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(child<QPushButton>(&photo, "cmdEdit_4")->isVisible());
    photo.close();
    EXPECT_FALSE(changed);
    EXPECT_EQ(reported, QStringLiteral("/nowhere/view.jpg"));
}

TEST_F(Dialogs, TheScannerChosenIsUsedForTheNextScan)
{
    sanetest::useTestDevice();
    QStringList offered;
    // The hook gets the device names and returns the chosen one, which is kept in ScanSource.
    // value(0) gives an empty string for an empty list, where an index would assert.
    cardForms().ChooseSource = [&offered](QWidget*, const QStringList& devices) {
        offered = devices;
        return devices.value(0);
    };
    frmPhoto photo;
    photo.show();
    QTest::mouseClick(child<QPushButton>(&photo, "cmdEdit_12"), Qt::LeftButton);
    EXPECT_TRUE(offered.contains(QStringLiteral("test:0")));
    EXPECT_EQ(cardForms().ScanSource, QStringLiteral("test:0"));
}

TEST_F(Dialogs, ErrorTexts)
{
    EXPECT_EQ(frmPhoto::FncDecodeError(20079),
              QStringLiteral("Twain - ｿｰｽﾏﾈｰｼﾞｬが見つかりません。"));
    EXPECT_EQ(frmPhoto::FncDecodeError(20040), QStringLiteral("内部ｴﾗｰ"));
    // A code without a text of its own gives an empty string.
    EXPECT_EQ(frmPhoto::FncDecodeError(12345), QString());
}

}  // namespace
}  // namespace common::cards
