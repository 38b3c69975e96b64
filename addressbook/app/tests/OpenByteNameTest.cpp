// Books and CSV files copied from an older Windows machine keep their names in CP932 bytes. The
// address book opens such a book given as its argument, handed over by a second start, or
// chosen in its 開く dialog, whose list shows such names as that machine reads them beside the
// folder's other books.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "FrameFixture.h"
#include "addressbook/app/AddressbookStart.h"
#include "platform/paths/ByteNames.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using test::whenModal;

enum class Way { Argument, HandOver, Dialog };

// Gives the names of the shown cards, sorted so that a comparison doesn't depend on the book's own
// order. GetRecord counts from 1 here, hence the loop's bounds.
QStringList cardNames()
{
    QStringList names;
    for (int i = 1; i <= abk().store.VisibleCount(); ++i)
        names << abk().store.GetRecord(i)->m_items[kItemName];
    names.sort();
    return names;
}

// Gives the names the view shows directly under its root folder, sorted by character code:
// 住所録.csv, 年賀.adb, 普通.adb.
QStringList listed(QListView* view)
{
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        names << view->model()->index(r, 0, root).data().toString();
    names.sort();
    return names;
}

// Gives each test a folder of its own with two books, a CSV file and a text file. The folder is
// kept twice: as a QString for what the program shows and takes, and as raw bytes to which CP932
// names can be appended unchanged.
class OpenByteName : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        folder = platform::testing::makeTempFolder(QStringLiteral("abkbytes"));
        raw = QFile::encodeName(folder);
        // 年賀.adb, 住所録.csv and メモ.txt as the older machine names them.
        makeBook(raw + "\x94\x4e\x89\xea.adb", {{"やまだ", "山田 太郎"}, {"すずき", "鈴木 花子"}});
        // This one has an ordinary name in the system's encoding, so the dialog's list has to show
        // both kinds together.
        makeBook(QFile::encodeName(folder + QStringLiteral("普通.adb")), {{"さとう", "佐藤 一郎"}});
        writeBytes(raw + "\x8f\x5a\x8f\x8a\x98\x5e.csv",
                   platform::text::toCp932(QStringLiteral("田中 次郎,たなか\r\n")));
        // A file that the dialog's filter has to leave out.
        writeBytes(raw + "\x83\x81\x83\x82.txt", "memo\r\n");
    }
    // The book is closed before its file goes. The files are unlinked by their raw bytes, as the
    // shown name of a CP932 file is not the name it has on disk.
    void TearDown() override
    {
        abk().store.CloseBook();
        for (const auto& e : platform::paths::listByteNames(folder))
            ::unlink((raw + e.raw).constData());
        FrameFixture::TearDown();
    }
    // Saves a book under a plain name and then renames it to the exact bytes wanted. The rename
    // also takes made.adb away, so the next book can use that name and the dialog never lists it.
    void makeBook(const QByteArray& path,
                  std::initializer_list<std::pair<const char*, const char*>> cards)
    {
        const QString made = folder + QStringLiteral("made.adb");
        {
            // The block ends the maker's life before the rename, so the store is finished with the
            // file by then.
            recstore_c maker;
            ASSERT_EQ(maker.NewBook(), 0);
            for (const auto& [reading, name] : cards) {
                addressbookrec_c r;
                r.m_items[kItemReading] = QString::fromUtf8(reading);
                r.m_items[kItemName] = QString::fromUtf8(name);
                ASSERT_EQ(maker.AddRecord(r, true), 0);
            }
            ASSERT_EQ(maker.SaveBookAs(made, true), 0);
        }
        ASSERT_EQ(::rename(QFile::encodeName(made).constData(), path.constData()), 0);
    }
    static void writeBytes(const QByteArray& path, const QByteArray& bytes)
    {
        // The bytes go straight to the system call, with no conversion of the name. O_EXCL makes
        // the call fail if the name is already there.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    // 読み込み from the file menu, the dialog answered by the action.
    void openFromTheMenu(std::function<void(QFileDialog*)> act)
    {
        QAction* open = frame->findChild<QAction*>(QStringLiteral("cmdOpen"));
        ASSERT_TRUE(open);
        QMenu* file = nullptr;
        // An action can be associated with other widgets as well as menus, so only a QMenu is
        // taken.
        for (QObject* o : open->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) file = m;
        ASSERT_TRUE(file);
        // Set up before the clicks, because the modal dialog may run its own event loop inside the
        // last click and return only once it is closed.
        whenModal(QStringLiteral("OpenFileDialog"),
                  [act](QWidget* d) { act(static_cast<QFileDialog*>(d)); });
        QMenuBar* bar = frame->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        // The entry can be clicked only once the menu is on the screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 10000));
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(open).center());
    }
    // In the dialog, as a person: the folder typed and entered, then the name clicked and 開く.
    QStringList choose(QFileDialog* dialog, const QString& name)
    {
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Every way out of this function closes the dialog, since one left open would hold up the
        // test behind it.
        if (!box || !view || !buttons) {
            dialog->reject();
            return {};
        }
        box->setFocus();
        box->setText(folder);
        QTest::keyClick(box, Qt::Key_Return);
        // The folder fills in over time. Three names are expected, two books and the CSV file; if
        // they don't come, the names found so far are returned for the caller to compare.
        if (!QTest::qWaitFor([&] { return listed(view).size() >= 3; }, 20000)) {
            dialog->reject();
            return listed(view);
        }
        // Read before the click, while the dialog still shows the folder.
        const QStringList names = listed(view);
        QModelIndex row;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            if (view->model()->index(r, 0, root).data().toString() == name)
                row = view->model()->index(r, 0, root);
        QPushButton* ok = buttons->button(QDialogButtonBox::Open);
        // The row stays invalid if no shown name equals the wanted one.
        if (!row.isValid() || !ok) {
            dialog->reject();
            return names;
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        if (ok->isEnabled()) QTest::mouseClick(ok, Qt::LeftButton);
        // Still visible means the choice was not accepted, so the dialog is dismissed and the
        // caller's checks on the cards fail instead of the test hanging.
        if (dialog->isVisible()) dialog->reject();
        return names;
    }

    QString folder;
    QByteArray raw;
};

TEST_F(OpenByteName, ABookNamedInCp932BytesOpensByArgumentHandOverAndTheDialog)
{
    const QString shown = folder + QStringLiteral("年賀.adb");
    const QStringList cards{"山田 太郎", "鈴木 花子"};
    for (const Way way : {Way::Argument, Way::HandOver, Way::Dialog}) {
        SCOPED_TRACE(int(way));
        // Each round starts from an empty book. Without this the two cards of the round before
        // would satisfy the wait below at once.
        ASSERT_EQ(frame->NewBook(), 0);
        ASSERT_EQ(cardNames(), QStringList{});
        boxes.clear();
        QStringList names;
        switch (way) {
            case Way::Argument: {
                char program[] = "addressbook";
                char lane[] = "/LANE6";
                // The argument holds the file's bytes as a shell would pass them. ShownArguments
                // has to turn them into the readable name before the command line is parsed; the
                // count of 3 leaves out the closing null.
                QByteArray given = raw + "\x94\x4e\x89\xea.adb";
                char* argv[] = {program, lane, given.data(), nullptr};
                const StartCommand command = ParseCommandLine(ShownArguments(3, argv));
                ASSERT_EQ(command.file, shown);
                frame->OpenFile(command.file);
                break;
            }
            case Way::HandOver:
                WriteHandedOverFile(shown);
                // The answer 1 comes before the file is opened, so the cards appear only during
                // the wait below, which runs the queued opening.
                EXPECT_EQ(link.QLNCMD_LOADFILE(), 1);
                break;
            case Way::Dialog:
                openFromTheMenu([&](QFileDialog* d) { names = choose(d, "年賀.adb"); });
                break;
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return cardNames().size() == 2; }, 20000))
            << boxes.join('|').toStdString();
        EXPECT_EQ(cardNames(), cards);
        // The book keeps the readable name as its path, whichever way it was opened.
        EXPECT_EQ(abk().store.m_path, shown);
        EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("年賀.adb")))
            << frame->windowTitle().toStdString();
        EXPECT_EQ(boxes, QStringList{});
        // The dialog lists the books and CSV files under its filter, the CP932 ones as the
        // older machine reads them; the text file is left out.
        if (way == Way::Dialog)
            EXPECT_EQ(names, (QStringList{"住所録.csv", "年賀.adb", "普通.adb"}));
    }
}

// The CSV file named in CP932 bytes, chosen in the dialog, opens through the column mapping.
TEST_F(OpenByteName, ACsvNamedInCp932BytesIsChosenInTheDialogAndItsCardsComeIn)
{
    bool mapped = false;
    openFromTheMenu([&](QFileDialog* d) {
        // Registered before the file is chosen, as the mapping dialog comes up in answer to that
        // choice. It is accepted with its columns as proposed, and the flag proves that it was
        // shown.
        whenModal(QStringLiteral("CCsvMappingDlg"), [&](QWidget* m) {
            mapped = true;
            static_cast<QDialog*>(m)->accept();
        });
        choose(d, "住所録.csv");
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return cardNames().size() == 1; }, 20000));
    EXPECT_TRUE(mapped);
    // The file's single line, 田中 次郎,たなか, has to arrive as one card with the first column as its
    // name.
    EXPECT_EQ(cardNames(), QStringList{"田中 次郎"});
    EXPECT_EQ(boxes, QStringList{});
}

}  // namespace
}  // namespace addressbook
