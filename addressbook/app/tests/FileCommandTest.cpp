// The file and record commands as the family meets them: the prompts the status bar shows,
// saving under a name (a CSV copy, a refused extension, only the chosen records) and deleting.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

// Drives the address book's commands through a real frame and checks what comes out: prompts,
// files, record marks, enabled actions and the printed page. GoogleTest builds a new object for
// each case, so the FrameFixture constructor has made the frame and its new book before SetUp
// swaps in an answerer that also notes captions. A case then fills abk().store, which the frame
// works on too, gives the frame a file chooser that returns a prepared path, triggers an action by
// its object name, and reads boxes, titles, the store or the written file. Records or flags put
// straight into abk() need a Refresh before the frame's actions are checked.
class FileCommandTest : public ::testing::Test, public test::FrameFixture
{
protected:
    void SetUp() override
    {
        // This replaces the answerer set by the FrameFixture constructor, which notes prompts but
        // no captions. It has to answer the same way, or cases that count on Yes to a question
        // would take another path.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                namespace box = common::basModalShow;
                boxes << r.prompt;
                titles << r.title;
                // The low three bits hold the button set and the higher ones icons and defaults.
                // With Visual Basic's values, 36 is vbYesNo (4) plus the question icon (32), and
                // 36 & 7 gives 4, so the answer is Yes.
                const int kind = r.buttons & 7;
                return int16_t(kind == box::vbYesNo || kind == box::vbYesNoCancel ? box::vbYes
                                                                                  : box::vbOK);
            });
    }
    QAction* action(const char* name)
    {
        return frame->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The ASSERT here leaves this helper alone, not the calling case: with an unknown name the
    // failure is recorded and the case runs on without the command. Handlers connected directly
    // have finished when this returns, so callers check results at once.
    void trigger(const char* name)
    {
        QAction* a = action(name);
        ASSERT_TRUE(a) << name;
        a->trigger();
    }
    // Adds records that carry a name and nothing else, then refreshes once at the end so that the
    // list and the actions follow the store. Cases on closing and saving rely on the book counting
    // as changed afterwards.
    void addPeople(const QStringList& names)
    {
        for (const QString& n : names) {
            addressbookrec_c r;
            r.m_items[kItemName] = n;
            abk().store.AddRecord(r, false);
        }
        frame->Refresh();
    }
    // Takes row numbers from 1, as the store's GetRecord does, while the model counts from 0:
    // select({1, 3}) marks model rows 0 and 2. The old selection is cleared first because each
    // Select adds to what is there.
    void select(std::initializer_list<int> rows)
    {
        frame->list()->clearSelection();
        for (int row : rows)
            frame->list()->selectionModel()->select(
                frame->list()->model()->index(row - 1, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A file that cannot be opened reads as an empty string. A check that some text is absent
    // would pass on it, so pair such a check with one for text that must be there.
    static QString readText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? platform::text::decodeUtf8OrCp932(f.readAll())
                                           : QString();
    }
    // Captions of the message boxes, in the same order as the prompts in boxes. The two lists are
    // cleared separately, so a case that compares both after an earlier prompt has to clear both.
    QStringList titles;
    // File names are appended to this with no separator between, so the path has to end in one.
    QString dir = platform::testing::makeTempFolder(QStringLiteral("abkfilecmd"));
};

TEST_F(FileCommandTest, TheStatusBarTellsWhatTheFileCommandsDo)
{
    const struct
    {
        const char* name;
        const char* prompt;
    } cases[] = {
        {"cmdNew", "新しい住所録の作成"},
        {"cmdOpen", "住所録の読み込み"},
        {"cmdSave", "上書きで住所録ファイルに保存"},
        {"cmdSaveAs", "別のファイルとして保存"},
        {"cmdSavePart", "選択したレコードをファイルへ保存"},
        {"cmdAppend", "住所録データの追加読み込み"},
        {"cmdWriteBack", "Lumoraへ住所録の変更内容を送り返す"},
        {"cmdDelete", "選択したレコードの削除"},
        {"cmdDuplicates", "氏名の重複したデータを探す"},
        {"cmdPostalBatch", "郵便番号の７桁変換を一括で行います"},
    };
    // The command name goes into each message, since a failure inside the loop would otherwise not
    // tell which action it was.
    for (const auto& c : cases) {
        QAction* a = action(c.name);
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(c.prompt)) << c.name;
    }
    EXPECT_EQ(action("cmdNew")->toolTip(), QStringLiteral("新規作成"));
    EXPECT_EQ(action("cmdDelete")->toolTip(), QStringLiteral("削除"));
    // Pointing at the command in the open menu shows its prompt in the status bar.
    QMenu* file = frame->menuBar()->findChildren<QMenu*>().value(0);
    ASSERT_TRUE(file);
    frame->activateWindow();
    // Making the title active in the menu bar opens its menu. The pointer can be moved over an
    // entry only once that popup is exposed, hence the wait that follows.
    frame->menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::mouseMove(file, file->actionGeometry(action("cmdSaveAs")).center());
    // The hover reaches the status bar through the event loop, so the text is polled for and not
    // read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return frame->statusBar()->currentMessage() == QStringLiteral("別のファイルとして保存");
    })) << frame->statusBar()->currentMessage().toStdString();
    // An open popup holds the mouse and keyboard, so it is closed before the frame is torn down.
    file->close();
}

TEST_F(FileCommandTest, SavingAsCsvWritesACopyAndKeepsTheBookAsItWas)
{
    addPeople({QStringLiteral("山田 太郎"), QStringLiteral("阿部 花子")});
    const QString book = dir + QStringLiteral("家族.adb");
    frame->setFileChooser([&](bool, const QString&) { return book; });
    // The first save gives the book a path and a caption of its own. Without it the later
    // comparisons would have no .adb path to tell from the CSV path.
    ASSERT_TRUE(frame->SaveAsCommand(false));
    const QString title = frame->windowTitle();

    const QString csv = dir + QStringLiteral("写し.csv");
    frame->setFileChooser([&](bool, const QString&) { return csv; });
    boxes.clear();
    trigger("cmdSaveAs");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString text = readText(csv);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("阿部 花子"))) << text.toStdString();
    EXPECT_EQ(abk().store.m_path, book);
    EXPECT_EQ(frame->windowTitle(), title);
    // The newest recent entry must not be the copy: a CSV export does not become the current book.
    EXPECT_NE(abk().recentFiles.value(0), csv);
}

TEST_F(FileCommandTest, ANameOfAnotherKindIsRefusedAndNothingIsWritten)
{
    addPeople({QStringLiteral("山田 太郎")});
    for (const char* command : {"cmdSaveAs", "cmdSavePart"}) {
        // The saving of chosen records asks for a selection before it asks for a name, so without
        // a selected row cmdSavePart would stop at that other prompt and never reach the
        // extension.
        select({1});
        const QString path = dir + QStringLiteral("住所.txt");
        frame->setFileChooser([&](bool, const QString&) { return path; });
        boxes.clear();
        trigger(command);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("拡張子が不正です")}) << command;
        EXPECT_FALSE(QFile::exists(path)) << command;
    }
}

TEST_F(FileCommandTest, SavingTheChosenRecordsAsksForAChoiceAndWritesOnlyThose)
{
    addPeople({QStringLiteral("一郎"), QStringLiteral("二郎"), QStringLiteral("三郎")});
    // Set by the chooser itself, so it shows that the missing selection is noticed before a file
    // name is asked for.
    bool asked = false;
    frame->setFileChooser([&](bool, const QString&) {
        asked = true;
        return QString();
    });
    frame->list()->clearSelection();
    boxes.clear();
    trigger("cmdSavePart");
    EXPECT_EQ(boxes, QStringList{QStringLiteral("保存するデータを選択して下さい")});
    EXPECT_FALSE(asked);

    const QString csv = dir + QStringLiteral("一部.csv");
    frame->setFileChooser([&](bool, const QString&) { return csv; });
    select({1, 3});
    boxes.clear();
    trigger("cmdSavePart");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString text = readText(csv);
    EXPECT_TRUE(text.contains(QStringLiteral("一郎"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("三郎"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("二郎"))) << text.toStdString();
    // The export takes nothing out of the book: 二郎, left out of the file, still counts among the
    // three.
    EXPECT_EQ(abk().store.RecordCount(), 3);
}

TEST_F(FileCommandTest, DeletingAsksInItsOwnWordsAndTellsWhenNothingIsChosen)
{
    addPeople({QStringLiteral("一郎"), QStringLiteral("二郎")});
    // With this on, the delete puts its question; the answerer says Yes, so the record does go.
    abk().confirmDelete = true;
    frame->list()->clearSelection();
    trigger("cmdDelete");
    EXPECT_EQ(boxes, QStringList{QStringLiteral("削除するデータを選択して下さい")});
    EXPECT_EQ(abk().store.VisibleCount(), 2);

    select({2});
    boxes.clear();
    titles.clear();
    trigger("cmdDelete");
    EXPECT_EQ(boxes, QStringList{QStringLiteral("削除します。宜しいですか？")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("削除")});
    EXPECT_EQ(abk().store.VisibleCount(), 1);

    // Deleted and cut records keep their rows with the mark 3, for a hand-over book's owner.
    addPeople({QStringLiteral("三郎")});
    // The place of the added record in the list is not taken for granted. Two records are visible
    // here, so if 三郎 is not at position 1 it is at position 2.
    const int saburo =
        abk().store.GetRecord(1)->m_items[kItemName] == QStringLiteral("三郎") ? 1 : 2;
    frame->list()->clearSelection();
    frame->list()->SelectRow(saburo);
    trigger("cmdCut");
    EXPECT_EQ(abk().store.VisibleCount(), 1);
    QStringList marked;
    // FetchRecord goes by stored number and still reaches deleted records, while GetRecord goes by
    // visible position. The walk starts at 1 and ends at the first null.
    for (int rec = 1; const addressbookrec_c* r = abk().store.FetchRecord(rec); ++rec)
        if (r->m_rflag == 3) marked << r->m_items[kItemName];
    // One mark comes from cmdDelete and one from cmdCut. Which of 一郎 and 二郎 was deleted depends on
    // the list order, so the last check compares with whichever record is still visible instead of
    // a fixed name.
    EXPECT_EQ(marked.size(), 2) << marked.join('|').toStdString();
    EXPECT_TRUE(marked.contains(QStringLiteral("三郎")));
    EXPECT_FALSE(marked.contains(abk().store.GetRecord(1)->m_items[kItemName]));
}

TEST_F(FileCommandTest, ANewBookThatCannotBeMadeSaysSo)
{
    // The folders for the working copy are a plain file, so no new book can be made.
    const QString missing = dir + QStringLiteral("plain-file");
    {
        // The inner scope closes the file, leaving an empty plain file at the path where a folder
        // is expected; no folder can be created beneath it.
        QFile f(missing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The environment belongs to the whole process, so the values are kept here and put back right
    // after the command, ahead of the checks, for the cases that follow.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    const QByteArray config = qgetenv("LUMORA6_CONFIG_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(missing));
    qputenv("TMPDIR", QFile::encodeName(missing));
    // Settings of their own, which name no data root an earlier case may have left standing:
    // the working copy then has only the folders above to go to.
    qputenv("LUMORA6_CONFIG_DIR", QFile::encodeName(dir + QStringLiteral("no-data-root/")));
    abk().newBookNoticeOff = true;  // a book made after all must not wait on its notice
    boxes.clear();
    titles.clear();
    trigger("cmdNew");
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", tmp);
    qputenv("LUMORA6_CONFIG_DIR", config);
    // This prompt has no closing 。, while the one for a file that finds no book to go into has it.
    // The comparison is exact, so the two texts must not be merged.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("住所録ファイルを作成できませんでした")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("住所録")});
}

TEST_F(FileCommandTest, AFileThatFindsNoNewBookToGoIntoSaysSo)
{
    const QString path = dir + QStringLiteral("handover.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first line is the tag #GENCSV100 followed by two places, each after a slash:
        // \x\infopanel and \x once the escapes are resolved. A header without them is refused
        // before a book is needed, and this case would then see another prompt.
        f.write(platform::text::toCp932(
            QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n\"氏名\",\"レコードフラグ\"\r\n"
                           "\"山田太郎\",\"0\"\r\n")));
    }
    // The folders for the working copy are a plain file, so no book can be made to read into.
    const QString missing = dir + QStringLiteral("plain-file");
    {
        QFile f(missing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    const QByteArray config = qgetenv("LUMORA6_CONFIG_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(missing));
    qputenv("TMPDIR", QFile::encodeName(missing));
    // Settings of their own, which name no data root an earlier case may have left standing:
    // the working copy then has only the folders above to go to.
    qputenv("LUMORA6_CONFIG_DIR", QFile::encodeName(dir + QStringLiteral("no-data-root/")));
    boxes.clear();
    titles.clear();
    // The header is valid, so reading gets as far as making the book that is to receive the
    // records, and fails there.
    frame->OpenFile(path);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", tmp);
    qputenv("LUMORA6_CONFIG_DIR", config);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("住所録ファイルを作成できませんでした。")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("住所録")});
    abk().handOverMode = false;
}

TEST_F(FileCommandTest, WhatIsAddedToAHandedOverBookGoesBackAsNewCards)
{
    // Card 7 came from the social book; then another address book and an older line file
    // are added to it.
    addressbookrec_c own;
    own.m_items[kItemName] = QStringLiteral("阿部");
    own.m_id = 7;
    ASSERT_EQ(abk().store.AddRecord(own, true), 0);
    const QString other = dir + QStringLiteral("別.adb");
    {
        // A second store, apart from abk().store, builds the file to be added. The book on screen
        // still holds 阿部 alone when the commands start.
        recstore_c book;
        ASSERT_EQ(book.NewBook(), 0);
        addressbookrec_c r;
        r.m_items[kItemName] = QStringLiteral("伊藤");
        r.m_id = 3;  // a number of another hand-over, which means nothing here
        ASSERT_EQ(book.AddRecord(r, true), 0);
        ASSERT_EQ(book.SaveBookAs(other, false), 0);
    }
    const QString qla = dir + QStringLiteral("古い.qla");
    {
        QFile f(qla);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The fields go by position: 上田 is the fourth on its line, under the fourth title 名前.
        f.write(platform::text::toCp932(
            QStringLiteral("会社:,部署:,役職:,名前:\r\n#GN,友人\r\n,,,上田,,,,,,,,,うえだ\r\n")));
    }
    // Turned on after 阿部 was added and before the two files are, so that just the records from the
    // files come in as additions to a handed-over book.
    abk().handOverMode = true;
    frame->Refresh();
    for (const QString& path : {other, qla}) {
        if (path == qla)  // the older file asks for the side; the home side stays chosen
            test::whenModal(QStringLiteral("COlderFileDlg"),
                            [](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
        frame->setFileChooser([path](bool, const QString&) { return path; });
        trigger("cmdAppend");
    }
    abk().handOverMode = false;
    EXPECT_FALSE(abk().store.m_mergingHandOver);
    QStringList marks;
    for (int p = 1; p <= abk().store.VisibleCount(); ++p) {
        const addressbookrec_c* r = abk().store.GetRecord(p);
        // Each record becomes name, flag and number. For flag 2 the number is printed as 0
        // whatever it holds, so it is not tested: 伊藤, stored with 3, gives "伊藤 2 0", while 阿部
        // keeps its own as "阿部 0 7".
        marks << QStringLiteral("%1 %2 %3")
                     .arg(r->m_items[kItemName])
                     .arg(r->m_rflag)
                     .arg(r->m_rflag == 2 ? 0 : r->m_id);
    }
    // Sorting makes the comparison independent of the list order. It goes by character code, which
    // puts 上 before 伊 before 阿, and the expected list has to be written in that order.
    marks.sort();
    EXPECT_EQ(marks, (QStringList{"上田 2 0", "伊藤 2 0", "阿部 0 7"}));
}

TEST_F(FileCommandTest, AHandOverFileWithoutItsReturnPlacesIsRefusedAndTheBookStays)
{
    addPeople({QStringLiteral("一郎")});
    // Three ways to fail: the tag with nothing after it, a longer tag that merely begins the same
    // although places follow, and the tag with a slash but an empty place.
    for (const char* header : {"#GENCSV100", "#GENCSV1000/a/b", "#GENCSV100/"}) {
        SCOPED_TRACE(header);
        const QString path = dir + QStringLiteral("handover.csv");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(header) + "\r\n氏名,読み,レコードフラグ\r\n\"二郎\",\"じろう\",0\r\n");
        // Closing writes out the buffered bytes; OpenFile reads the path through a handle of its
        // own and could otherwise find the file empty.
        f.close();
        boxes.clear();
        frame->OpenFile(path);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("汎用フォーマット ヘッダ異常")});
        EXPECT_FALSE(abk().handOverMode);
        // An ASSERT, because the next line dereferences record 1.
        ASSERT_EQ(abk().store.VisibleCount(), 1);
        EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], QStringLiteral("一郎"));
    }
}

TEST_F(FileCommandTest, ThePaperChosenInPrinterSetUpIsThePaperPrintedOn)
{
    addPeople({QStringLiteral("一郎")});
    // Reads the page size from the first /MediaBox in the PDF: "[0 0 595 842]" splits into four
    // numbers, of which the last two give 595 by 842. When anything is missing it returns
    // QSizeF(), which is -1 by -1, so both strict comparisons below fail instead of passing by
    // accident.
    auto mediaBox = [](const QString& pdf) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return QSizeF();
        const QByteArray data = f.readAll();
        const int at = data.indexOf("/MediaBox");
        if (at < 0) return QSizeF();
        const QList<QByteArray> n =
            data.mid(at, 80).split('[').value(1).split(']').value(0).simplified().split(' ');
        return n.size() == 4 ? QSizeF(n[2].toDouble(), n[3].toDouble()) : QSizeF();
    };
    const QString before = dir + QStringLiteral("before.pdf");
    frame->setPrintTarget(before);
    trigger("cmdPrint");
    const QSizeF upright = mediaBox(before);
    // The page must start out upright, or a lying page at the end would not prove that the dialog
    // changed anything.
    ASSERT_GT(upright.height(), upright.width());

    QString title;
    bool turned = false;
    test::whenModal(QStringLiteral("QPageSetupDialog"), [&](QWidget* d) {
        title = d->windowTitle();
        // The button is found by its object name. If the dialog never shows or has no such button,
        // turned stays false and the case stops before the second print.
        if (auto* landscape = d->findChild<QRadioButton*>(QStringLiteral("landscape"))) {
            landscape->click();
            turned = true;
        }
        static_cast<QDialog*>(d)->accept();
    });
    trigger("cmdPrintSetup");
    EXPECT_EQ(title, QStringLiteral("プリンタの設定"));
    ASSERT_TRUE(turned);
    const QString after = dir + QStringLiteral("after.pdf");
    frame->setPrintTarget(after);
    trigger("cmdPrint");
    const QSizeF lying = mediaBox(after);
    EXPECT_GT(lying.width(), lying.height());
}

TEST_F(FileCommandTest, AHandedOverBookCannotBeReplacedUntilItGoesBack)
{
    EXPECT_TRUE(action("cmdNew")->isEnabled());
    EXPECT_TRUE(action("cmdOpen")->isEnabled());
    abk().handOverMode = true;
    // The flag is set directly in the shared state, so Refresh is what brings the actions into
    // line with it, here and again after the flag is cleared.
    frame->Refresh();
    EXPECT_FALSE(action("cmdNew")->isEnabled());
    EXPECT_FALSE(action("cmdOpen")->isEnabled());
    EXPECT_TRUE(action("cmdWriteBack")->isEnabled());
    EXPECT_TRUE(action("cmdAppend")->isEnabled());
    abk().handOverMode = false;
    frame->Refresh();
    EXPECT_TRUE(action("cmdNew")->isEnabled());
}

TEST_F(FileCommandTest, AHandedOverBookIsSavedInPlaceIntoTheHandOverFile)
{
    // A book of its own first, so that a recent book is offered in the menu.
    addPeople({QStringLiteral("一郎")});
    const QString own = dir + QStringLiteral("家族.adb");
    frame->setFileChooser([&](bool, const QString&) { return own; });
    ASSERT_TRUE(frame->SaveAsCommand(false));
    // The entry has to be visible and enabled first, so that finding it disabled later can be put
    // down to the hand-over.
    ASSERT_TRUE(action("cmdRecent1")->isVisible());
    EXPECT_TRUE(action("cmdRecent1")->isEnabled());

    const QString path = dir + QStringLiteral("handover.csv");
    {
        QStringList columns;
        // The title line has 76 columns, t0 to t75, while the record line fills just the first
        // two.
        for (int i = 0; i < 76; ++i) columns << QStringLiteral("\"t%1\"").arg(i);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(platform::text::toCp932(QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n") +
                                        columns.join(u',') +
                                        QStringLiteral("\r\n\"山田太郎\",\"やまだ\"\r\n")));
    }
    frame->OpenFile(path);
    ASSERT_TRUE(abk().handOverMode);
    EXPECT_FALSE(action("cmdRecent1")->isEnabled());

    // 上書き保存 asks for no name: the card added goes into the hand-over file.
    bool asked = false;
    frame->setFileChooser([&](bool, const QString&) {
        asked = true;
        return QString();
    });
    addPeople({QStringLiteral("佐藤花子")});
    // The added card marks the book as changed. Without this check, the 0 expected after the save
    // could have been there all along.
    ASSERT_EQ(abk().store.m_modified, 1);
    boxes.clear();
    trigger("cmdSave");
    EXPECT_FALSE(asked);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    EXPECT_EQ(abk().store.m_modified, 0);
    const QString written = readText(path);
    // The save must put the header line back at the top, since a file without its places would be
    // refused when opened again.
    EXPECT_TRUE(written.startsWith(QStringLiteral("#GENCSV100/")));
    EXPECT_TRUE(written.contains(QStringLiteral("佐藤花子")));
    EXPECT_TRUE(written.contains(QStringLiteral("山田太郎")));
    abk().handOverMode = false;
}

TEST_F(FileCommandTest, AHandOverFileIsReadByItsColumnTitlesInAnyOrder)
{
    const QString path = dir + QStringLiteral("order.csv");
    {
        QStringList head = {"\"読み\"", "\"氏名\"", "\"自宅住所\"", "\"RID\"",
                            "\"レコードフラグ\""};
        QStringList line = {"\"やまだ\"", "\"山田太郎\"", "\"東京都港区\"", "\"5\"", "\"0\""};
        // Titles and values are appended in step, so each value stays under its title: 5 columns
        // plus 32 make 37. Class 1 holds 友人 and the rest are empty.
        for (int i = 1; i <= 32; ++i) {
            head << QStringLiteral("\"F分類%1\"").arg(i);
            line << (i == 1 ? QStringLiteral("\"友人\"") : QStringLiteral("\"\""));
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(platform::text::toCp932(QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n") +
                                        head.join(u',') + QStringLiteral("\r\n") + line.join(u',') +
                                        QStringLiteral("\r\n")));
    }
    frame->OpenFile(path);
    ASSERT_TRUE(abk().handOverMode);
    ASSERT_EQ(abk().store.RecordCount(), 1) << boxes.join(u'\n').toStdString();
    const addressbookrec_c* r = abk().store.GetRecord(1);
    EXPECT_EQ(r->m_items[kItemName], "山田太郎");
    EXPECT_EQ(r->m_items[kItemReading], "やまだ");
    EXPECT_EQ(r->m_items[kItemAddress], "東京都港区");
    EXPECT_EQ(r->m_id, 5);
    // Classes are numbered from 1 in the file and from 0 in the store, so the value and the title
    // of F分類1 both land at index 0.
    EXPECT_EQ(abk().store.m_classNames[0], "友人");
    EXPECT_EQ(abk().store.m_handOverTitles[0], "F分類1");
    abk().handOverMode = false;
}

TEST_F(FileCommandTest, TheCloseQuestionAsksToKeepTheBookUnderItsOwnCaption)
{
    addPeople({QStringLiteral("一郎")});
    // Cancel replaces the usual Yes, so close() is turned down at the question and nothing is
    // saved. The lists are not cleared beforehand, so the checks also show that no earlier step
    // raised a box.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        boxes << r.prompt;
        titles << r.title;
        return int16_t(common::basModalShow::vbCancel);
    });
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("現住所録の内容を保存しますか？")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("保存確認")});
}

TEST_F(FileCommandTest, TheSaveQuestionAsksForANameUnderItsOwnTitle)
{
    addPeople({QStringLiteral("一郎")});
    // An empty path stands for a cancelled file dialog.
    frame->setFileChooser([](bool, const QString&) { return QString(); });
    // はい to the question at the close: the name is asked under 保存; cancelled, the book stays.
    boxes.clear();
    // The answerer from SetUp says Yes here, so the close goes on to ask for a name; the empty
    // answer then calls off the close as well.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("現住所録の内容を保存しますか？")});
    EXPECT_EQ(frame->lastFileDialogTitle(), QStringLiteral("保存"));
    EXPECT_TRUE(frame->isVisible());
    // The menu's 上書き保存 of the same book asks under the save-as title.
    trigger("cmdSave");
    EXPECT_EQ(frame->lastFileDialogTitle(), QStringLiteral("ファイル名を付けて保存"));
    abk().store.m_modified = 0;
}

TEST_F(FileCommandTest, WhileTheBatchPrintSideWindowIsOpenTheRecordsCannotBeReplaced)
{
    addPeople({QStringLiteral("一郎"), QStringLiteral("二郎")});
    frame->list()->clearSelection();
    EXPECT_FALSE(action("cmdCopy")->isEnabled());
    EXPECT_FALSE(action("cmdCut")->isEnabled());
    select({1});
    EXPECT_TRUE(action("cmdCopy")->isEnabled());
    EXPECT_TRUE(action("cmdCut")->isEnabled());

    // The side window does not block: the trigger returns while it is open, so the case can look
    // at the frame's actions meanwhile.
    trigger("cmdPrintSide");
    auto* batch = frame->findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(batch);
    for (const char* name :
         {"cmdNew", "cmdOpen", "cmdAppend", "cmdNewRecord", "cmdEditRecord", "cmdDelete", "cmdCut"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    // Copying leaves the records as they are, so it stays available while row 1 is selected.
    EXPECT_TRUE(action("cmdCopy")->isEnabled());
    // Nor does a double click on a record open its card.
    auto* list = frame->list();
    // Emits the view's signal directly, with no real mouse events, so what is tested is the
    // frame's response to it.
    auto doubleClickFirstRow = [list] { emit list->doubleClicked(list->model()->index(0, 1)); };
    doubleClickFirstRow();
    // Gives a card opened through the event loop time to appear; checking for its absence at once
    // would prove little.
    QTest::qWait(50);
    EXPECT_EQ(frame->findChild<QDialog*>(QStringLiteral("CPropAddressbookCard")), nullptr);
    QTest::mouseClick(batch->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    // The actions come back once the closing has been handled, so the first one is waited for
    // before the others are checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return action("cmdNewRecord")->isEnabled(); }));
    for (const char* name : {"cmdNew", "cmdOpen", "cmdAppend", "cmdEditRecord", "cmdDelete"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // The same signal now has to open the card, which shows that the open side window was what
    // held it back before.
    doubleClickFirstRow();
    QDialog* card = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The assignment is intended: the wait ends as soon as the search gives a non-null
        // pointer, which is kept for closing the card.
        return (card = frame->findChild<QDialog*>(QStringLiteral("CPropAddressbookCard")));
    }));
    if (card) card->close();
}

}  // namespace
}  // namespace addressbook
