/*
 * Drives clsOtukiai the way a launcher does: a start or job command goes in as a string, and the
 * outcome is read from its end signals, its two window pointers, the run flag and the messages
 * shown. The fixture swaps the start hooks and the message-box answerer, both global, and puts
 * them back after each test, so a test can fill in a job of its own or answer a question
 * differently. Spies are attached before the call they watch, since the signals can fire inside
 * it. The last tests cover the same-name question, the list columns per kind and the window
 * display modes directly.
 */
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "socialbook/app/basMenu.h"
#include "socialbook/app/basOtukiaiForm.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/program/OtukiaiProgram.h"
#include "socialbook/takeover/tests/OldSocialFiles.h"

namespace socialbook::test {
namespace {

// The naming dialog the list opens when there is no book, answered with its cancel button.
class CancelledName : public QWidget, public AddressNameDialog
{
public:
    void ProEditType(int16_t) override {}
    void ProAddressNum(int32_t) override {}
    void ProAddressNm(const QString&) override {}
    // Mode 0 is the cancel answer. The name is left as it came in, and the call returns at once,
    // so no modal loop runs.
    void FncShowModal(QWidget*, int16_t& mode, QString&) override { mode = 0; }
};

// Fixture for the start tests. It records message prompts in shown and answers OK to all of them
// unless a test installs its own answerer.
class DispatchTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        // Taken before a hook is replaced. TearDown restores this copy, so tests overwrite
        // takeover, csvImport or quillImport without undoing it themselves.
        m_saved = basStart::hooks();
        SubRegisterProgramWindows();
        basStart::hooks().familyRead = [] {};
        // The answerer captures this fixture, so it must not outlive it; TearDown removes it.
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            shown.append(r.prompt);
            return int16_t(common::basModalShow::vbOK);
        });
    }
    void TearDown() override
    {
        // Comes first because the installed answerer may capture locals of a test body that has
        // already returned. Nothing later in the teardown can then reach them.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }

    QStringList shown;
    basStart::DispatchHooks m_saved;
};

// A new user's first start: both windows open on book 1, closing them raises OtukiaiEnd once
// and the run flag goes back to 0 without a message.
TEST_F(DispatchTest, FirstStartOpensOnBookOneAndClosesCleanly)
{
    clsOtukiai cls;
    QSignalSpy end(&cls, &clsOtukiai::OtukiaiEnd);
    // The empty command stands for a plain start. The flag reads 1 while the windows are open and
    // must be back at 0 once the second one has closed.
    cls.MainShow(QString());
    ASSERT_NE(cls.mainWindow(), nullptr);
    ASSERT_NE(cls.listWindow(), nullptr);
    EXPECT_TRUE(cls.mainWindow()->isVisible());
    EXPECT_TRUE(cls.listWindow()->isVisible());
    EXPECT_EQ(orbFlag(), 1);
    auto* books = cls.listWindow()->findChild<QComboBox*>(QStringLiteral("cboAddressNm"));
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(books->currentText(), QStringLiteral("住所録1"));
    EXPECT_EQ(otukiai().ActiveAddressCd, 1);

    cls.mainWindow()->close();
    EXPECT_EQ(end.count(), 0);  // the list window is still open
    cls.listWindow()->close();
    ASSERT_EQ(end.count(), 1);
    EXPECT_TRUE(end.first().at(0).toBool());
    EXPECT_EQ(orbFlag(), 0);
    EXPECT_TRUE(shown.isEmpty());
}

// Whatever kind the start command chose for the card window, a new list window opens on the
// address book and brings the card window to it.
TEST_F(DispatchTest, KindsOneAndTwoOpenANewPairOnTheAddressBook)
{
    // Each command gets a fresh clsOtukiai, so the second pass really builds a new pair instead of
    // reusing the first one's windows.
    for (const QString& command : {QStringLiteral("1"), QStringLiteral("2")}) {
        clsOtukiai cls;
        cls.MainShow(command);
        ASSERT_NE(cls.mainWindow(), nullptr) << command.toStdString();
        ASSERT_NE(cls.listWindow(), nullptr) << command.toStdString();
        EXPECT_TRUE(cls.listWindow()->isVisible());
        EXPECT_EQ(cls.listWindow()->windowTitle(), QStringLiteral("rorov（住所録　一覧表）"))
            << command.toStdString();
        // The command was 1 or 2, yet the card window ends up on 0 and the shared card state on
        // kind 101, the address book.
        EXPECT_EQ(cls.mainWindow()->PROSelelct(), 0) << command.toStdString();
        EXPECT_EQ(common::cards::cardState().CardType, 101) << command.toStdString();
        EXPECT_EQ(cls.mainWindow()->windowTitle(), QStringLiteral("rorov(住所録 カード)"))
            << command.toStdString();
        EXPECT_TRUE(cls.FncEndCheck(0));
    }
}

// With code 3 both windows exist but stay hidden, unlike the case without a book, where the
// pointers are null afterwards.
TEST_F(DispatchTest, UnknownCodeOpensNothingAndRaisesNoEvent)
{
    clsOtukiai cls;
    QSignalSpy end(&cls, &clsOtukiai::OtukiaiEnd);
    cls.MainShow(QStringLiteral("3"));
    EXPECT_FALSE(cls.mainWindow()->isVisible());
    EXPECT_FALSE(cls.listWindow()->isVisible());
    EXPECT_EQ(end.count(), 0);
}

// An emptied settings table means no book, so the start has to ask for a name. Cancelling that
// must end the start with a single event, not one per window.
TEST_F(DispatchTest, NoBookClosesBothWindowsWithOneEvent)
{
    exec(m_root + "Def/Orbdef/SetAdd.mdb", QStringLiteral("DELETE FROM 住所録設定"));
    common::WindowRegistry::Scoped naming(QStringLiteral("frmAddressNm"),
                                          [](QWidget*) -> QWidget* { return new CancelledName; });
    clsOtukiai cls;
    QSignalSpy end(&cls, &clsOtukiai::OtukiaiEnd);
    cls.MainShow(QStringLiteral("0"));
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(cls.mainWindow(), nullptr);
    EXPECT_EQ(cls.listWindow(), nullptr);
}

// No book yet: the naming dialog's ｷｬﾝｾﾙ asks first; No keeps the dialog with the name box in
// focus, Yes closes it and with it both windows.
TEST_F(DispatchTest, NoBookTheNamingDialogAsksBeforeItCloses)
{
    exec(m_root + "Def/Orbdef/SetAdd.mdb", QStringLiteral("DELETE FROM 住所録設定"));
    namespace ms = common::basModalShow;
    QList<ms::MsgBoxRequest> boxes;
    QList<int16_t> replies = {int16_t(ms::vbNo), int16_t(ms::vbYes)};
    // Replaces the fixture's answerer and keeps the whole request, because the buttons are checked
    // below as well as the text. Replies are used in order, No then Yes; a third question would
    // get OK and fail the size check.
    ms::SetMsgBoxAnswerer([&](const ms::MsgBoxRequest& r) {
        boxes.append(r);
        return replies.isEmpty() ? int16_t(ms::vbOK) : replies.takeFirst();
    });
    bool stayed = false;
    bool focused = false;
    bool arrow = false;
    // MainShow blocks in the modal dialog, so the clicks are queued beforehand and run from the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        // Leaving here keeps all three flags false, so the expectations after MainShow report that
        // the dialog was not the active one.
        if (!d || d->objectName() != QStringLiteral("frmAddressNm")) return;
        // The name is typed under the arrow, not the start's busy pointer.
        const QCursor* pointer = QGuiApplication::overrideCursor();
        arrow = !pointer || pointer->shape() == Qt::ArrowCursor;
        auto* cancel = d->findChild<QPushButton*>(QStringLiteral("cmdEdit_1"));
        // The question is answered inside click(), so the next two lines already see the state
        // after No. The second click gets Yes and ends the dialog.
        cancel->click();
        stayed = QApplication::activeModalWidget() == d;
        focused = d->focusWidget() == d->findChild<QLineEdit*>(QStringLiteral("txtAddressNm"));
        cancel->click();
    });
    clsOtukiai cls;
    QSignalSpy end(&cls, &clsOtukiai::OtukiaiEnd);
    cls.MainShow(QStringLiteral("0"));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(arrow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(boxes.size(), 2);
    for (const ms::MsgBoxRequest& r : boxes) {
        EXPECT_EQ(r.prompt, QStringLiteral("住所録は、名前をつけないと使用できません。\r\n"
                                           "画面を閉じてよろしいですか？"));
        // The low four bits hold the button set and the default button is a separate flag above
        // them. With the usual VB values, 4 + 256 = 260: 260 & 0xF gives 4 and 260 & 256 gives
        // 256.
        EXPECT_EQ(r.buttons & 0xF, ms::vbYesNo);
        EXPECT_EQ(r.buttons & ms::vbDefaultButton2, ms::vbDefaultButton2);
    }
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(cls.mainWindow(), nullptr);
    EXPECT_EQ(cls.listWindow(), nullptr);
}

// A job replaces the data the windows show, so it waits until they are closed.
TEST_F(DispatchTest, JobsRefuseWhileTheWindowsAreOpen)
{
    int runs = 0;
    basStart::hooks().takeover = [&runs](const QString&, int16_t, const QString&, const QString&,
                                         const QString&) {
        ++runs;
        return true;
    };
    basStart::hooks().csvImport = [&runs](const QString&, const QString&, int32_t, const QString&) {
        ++runs;
        return true;
    };
    clsOtukiai cls;
    cls.MainShow(QStringLiteral("0"));
    QSignalSpy convert(&cls, &clsOtukiai::ConvertEnd);
    QSignalSpy backup(&cls, &clsOtukiai::BackupEnd);
    QSignalSpy csv(&cls, &clsOtukiai::CsvConvertEnd);
    cls.ConvertStart(QStringLiteral("/tmp/old/,4"));
    cls.BackUpShow(QStringLiteral("/tmp/old/,4"));
    cls.CsvConvertStart(QStringLiteral("/tmp/a.csv,ADD,,1"));
    // Zero runs shows that the refusal comes before the hook is called. Each job still answers
    // once on its own signal, with false, so a caller waiting for the end is not left hanging.
    EXPECT_EQ(runs, 0);
    for (QSignalSpy* spy : {&convert, &backup, &csv}) {
        ASSERT_EQ(spy->count(), 1);
        EXPECT_FALSE(spy->first().at(0).toBool());
    }
    EXPECT_TRUE(cls.FncEndCheck(0));
}

TEST_F(DispatchTest, GoodJobEndsWithTheRunFlagCleared)
{
    QString folder;
    // Starts at -1 so that the 4 checked below can only have come from the command.
    int16_t version = -1;
    basStart::hooks().takeover = [&](const QString& f, int16_t v, const QString&, const QString&,
                                     const QString&) {
        folder = f;
        version = v;
        return true;
    };
    clsOtukiai cls;
    QSignalSpy convert(&cls, &clsOtukiai::ConvertEnd);
    // The command is split at the comma: "/old/data/,4" reaches the hook as folder "/old/data/"
    // and version 4.
    cls.ConvertStart(QStringLiteral("/old/data/,4"));
    ASSERT_EQ(convert.count(), 1);
    EXPECT_TRUE(convert.first().at(0).toBool());
    EXPECT_EQ(folder, QStringLiteral("/old/data/"));
    EXPECT_EQ(version, 4);
    EXPECT_EQ(orbFlag(), 0);
    EXPECT_EQ(cls.mainWindow(), nullptr);
}

// QUILL in the second field, where other commands carry the version, sends the job to quillImport.
// The field matches despite the space before it, while the path keeps its trailing space.
TEST_F(DispatchTest, QuillFieldChoosesThePostcardImport)
{
    QString path;
    basStart::hooks().quillImport = [&path](const QString& p) {
        path = p;
        return true;
    };
    clsOtukiai cls;
    QSignalSpy convert(&cls, &clsOtukiai::ConvertEnd);
    cls.ConvertStart(QStringLiteral("/tmp/addr.dat , QUILL"));
    EXPECT_EQ(path, QStringLiteral("/tmp/addr.dat "));
    ASSERT_EQ(convert.count(), 1);
    EXPECT_TRUE(convert.first().at(0).toBool());
}

// An empty command must still be answered, with one CsvConvertEnd carrying false.
TEST_F(DispatchTest, UnfilledJobsAnswerFalse)
{
    clsOtukiai cls;
    QSignalSpy csv(&cls, &clsOtukiai::CsvConvertEnd);
    cls.CsvConvertStart(QString());
    ASSERT_EQ(csv.count(), 1);
    EXPECT_FALSE(csv.first().at(0).toBool());
    EXPECT_EQ(orbFlag(), 1);  // a failed job leaves the flag for the next start
}

// The suite utility's take-over through the public class: a good job ends with the run flag
// cleared; a refused one tells the user, answers false and leaves the flag for the next start.
TEST_F(DispatchTest, TakeOverThroughTheClass)
{
    // The other job tests put a lambda in the hooks; this one installs the program's own jobs,
    // which has to happen before the first command.
    SubInstallJobs();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old-social"));
    // One gift named ハム goes into the old data, and reading the same name back from Okurimon.mdb
    // below proves that the take-over moved it.
    ASSERT_TRUE(writeOtu(old, {otu(1, 1, QStringLiteral("ハム"), 100)}));
    clsOtukiai cls;
    QSignalSpy convert(&cls, &clsOtukiai::ConvertEnd);
    cls.ConvertStart(old + QStringLiteral(",4,,01,0"));
    ASSERT_EQ(convert.count(), 1);
    EXPECT_TRUE(convert.first().at(0).toBool());
    EXPECT_EQ(orbFlag(), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(
        scalar(dataFolder() + "Okurimon.mdb", "SELECT SinaNm", "FROM おくり物メイン", "SinaNm")
            .toString(),
        QStringLiteral("ハム"));

    QSignalSpy backup(&cls, &clsOtukiai::BackupEnd);
    cls.BackUpShow(QStringLiteral("old/data/,4,,,0"));
    ASSERT_EQ(backup.count(), 1);
    EXPECT_FALSE(backup.first().at(0).toBool());
    // Compares the whole list, which works because the good job before it left no message. The
    // flag, cleared by that job, is now back at 1.
    EXPECT_EQ(shown, QStringList{QStringLiteral("データの引継ぎに失敗しました。(4)")});
    EXPECT_EQ(orbFlag(), 1);

    QSignalSpy csv(&cls, &clsOtukiai::CsvConvertEnd);
    cls.CsvConvertStart(old + QStringLiteral(",ADD.CSV,,0"));
    ASSERT_EQ(csv.count(), 1);
    EXPECT_FALSE(csv.first().at(0).toBool());
    // Only the last entry is compared, since the list still holds the message from the refused
    // backup.
    EXPECT_EQ(shown.last(), QStringLiteral("ＣＳＶファイルの読込に失敗しました。"));
}

// The question about a name already in the book: only for the address book, never counting
// the card in hand on an overwrite, Cancel stopping the save.
TEST_F(DispatchTest, SameNameQuestion)
{
    otukiai().ActiveAddressCd = 1;
    basMDBIoOrb::SubDBOpen(101);
    otukiai().AddressMainRec = {};
    otukiai().AddressMainRec.RecSeqCd = 1;
    // The apostrophe is deliberate: it would end a quoted SQL text early if the name were put into
    // a query as it is.
    otukiai().AddressMainRec.PersonNm = QStringLiteral("O'Hara");
    ASSERT_TRUE(OtukiaiCards::FncCardStore(101, false, QString(), QString()));
    // Supplies the name as a card window would, with spaces around it. The question below shows it
    // trimmed.
    otukiai().CardNameText = [] { return QStringLiteral(" O'Hara "); };
    // True means overwriting: the only O'Hara stored is the card in hand, so nothing is asked.
    // With false the same card counts as another person's and the question appears.
    EXPECT_TRUE(basOtukiai::FncSaveConfirm(101, true));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(basOtukiai::FncSaveConfirm(103, false));
    EXPECT_TRUE(basOtukiai::FncSaveConfirm(101, false));  // answered OK
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              QStringLiteral("同じ名前「O'Hara」が登録されています。\r\nよろしいですか？"));
    // From here on shown collects titles instead of prompts, and the answer is Cancel, which must
    // turn the confirmation into false.
    common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
        shown.append(r.title);
        return int16_t(common::basModalShow::vbCancel);
    });
    EXPECT_FALSE(basOtukiai::FncSaveConfirm(101, false));
    EXPECT_EQ(shown.last(), QStringLiteral("保存の確認"));
    EXPECT_EQ(basOtukiai::FncSameNameCheck(QStringLiteral("保存"), QStringLiteral("別人"), 1, 1),
              0);
    basMDBIoOrb::FncDBClose(101);
}

// The list columns of each kind come through the card services; a kind the social book has no
// columns for leaves the caller's captions and count untouched.
TEST(SocialColumns, CaptionsAndKindNamesPerKind)
{
    // There is no fixture here, so the test resets the shared card state and installs the card
    // services itself.
    common::cards::resetCards();
    OtukiaiCards::SubInstallCardData();
    const struct
    {
        int16_t kind;
        int16_t count;
        const char* first;
        const char* last;
        const char* name;
    } cases[] = {{101, 23, " 名前", " 分類３", "住所録"},
                 {102, 8, " 分類", " 金額2", "おくり物"},
                 {103, 8, " 分類", " 金額2", "いただき物"}};
    for (const auto& c : cases) {
        QStringList captions;
        int16_t count = 0;
        common::cards::basCard::SubGetColumnCaptions(c.kind, captions, count);
        EXPECT_EQ(count, c.count) << c.kind;
        // An assertion rather than an expectation, because first() and last() must not be called
        // on an empty list.
        ASSERT_EQ(captions.size(), c.count) << c.kind;
        EXPECT_EQ(captions.first(), QString::fromUtf8(c.first)) << c.kind;
        EXPECT_EQ(captions.last(), QString::fromUtf8(c.last)) << c.kind;
        EXPECT_EQ(OtukiaiCards::FncCardKindName(c.kind), QString::fromUtf8(c.name));
    }
    for (int16_t other : {int16_t(104), int16_t(0)}) {
        // The old caption and the 77 are markers: an unknown kind that cleared or zeroed its
        // outputs would be caught.
        QStringList captions{QStringLiteral("前のまま")};
        int16_t count = 77;
        common::cards::basCard::SubGetColumnCaptions(other, captions, count);
        EXPECT_EQ(count, 77) << other;
        EXPECT_EQ(captions, QStringList{QStringLiteral("前のまま")}) << other;
        EXPECT_EQ(OtukiaiCards::FncCardKindName(other), QString());
    }
}

TEST(TopMost, ModesShowTheWindowAndOthersDoNothing)
{
    QWidget w;
    basMenu::SubTopMostShow(&w, 5);
    EXPECT_FALSE(w.isVisible());
    basMenu::SubTopMostShow(&w, 1);
    EXPECT_TRUE(w.isVisible());
    basMenu::SubTopMostShow(&w, 0);
    // Asked again because changing a Qt widget's window flags hides it until it is shown once
    // more.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// MainShow was never called, so there is nothing to close and the check must agree without
// touching a window.
TEST_F(DispatchTest, EndCheckWithoutWindowsIsTrue)
{
    clsOtukiai cls;
    EXPECT_TRUE(cls.FncEndCheck(5));
}

}  // namespace
}  // namespace socialbook::test
