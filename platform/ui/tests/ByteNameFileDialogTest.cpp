// The open dialog's list holds the plain files whose names are in CP932 bytes, under the dialog's
// filter as Qt applies it to its own files: the chosen filter's patterns, hidden names left out,
// and never a link or a folder of such a name (neither can be opened by it). A file copied into
// the folder while the dialog is open shows up as Qt's own do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "platform/paths/ByteNames.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/ByteNameFileDialog.h"

namespace {

void writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

QStringList listed(QListView* view)
{
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        names << view->model()->index(r, 0, root).data().toString();
    names.sort();
    return names;
}

}  // namespace

TEST(ByteNameFileDialog, ListsTheCp932NamedFilesUnderTheFilterAndOpensOneTyped)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("bytelist"));
    const QByteArray raw = QFile::encodeName(folder);
    struct Removed
    {
        QByteArray folder;
        ~Removed()
        {
            for (const auto& e : platform::paths::listByteNames(QFile::decodeName(folder))) {
                const QByteArray path = folder + e.raw;
                if (e.folder && !e.link)
                    ::rmdir(path.constData());
                else
                    ::unlink(path.constData());
            }
        }
    } removed{raw};
    writeBytes(raw + "plain.csv", "a\r\n");
    writeBytes(raw + "\x8f\x5a\x8f\x8a\x98\x5e.csv", "b\r\n");  // 住所録.csv
    writeBytes(raw + ".\x94\x4e\x89\xea.csv", "hidden\r\n");    // .年賀.csv
    writeBytes(raw + "\x83\x81\x83\x82.txt", "memo\r\n");       // メモ.txt
    ASSERT_EQ(::symlink("plain.csv", (raw + "\x83\x8a\x83\x93\x83\x4e.csv").constData()), 0);
    ASSERT_EQ(::mkdir((raw + "\x8c\xc3\x82\xa2.csv").constData(), 0700), 0);  // 古い.csv/

    platform::ui::ByteNameFileDialog dialog(nullptr, QStringLiteral("開く"), folder,
                                            QStringLiteral("CSV (*.csv *.CSV);;すべて (*)"));
    dialog.show();
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(view && types && box && buttons);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("開く"));
    const QStringList csv{"plain.csv", "住所録.csv"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(view) == csv; }, 20000))
        << listed(view).join(' ').toStdString();

    // すべて: the text file too; the hidden one, the link and the folder still not.
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    const QStringList all{"plain.csv", "メモ.txt", "住所録.csv"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(view) == all; }, 20000))
        << listed(view).join(' ').toStdString();

    // Copied in while the dialog is open.
    writeBytes(raw + "\x94\x4e\x89\xea.csv", "c\r\n");  // 年賀.csv
    const QStringList more{"plain.csv", "メモ.txt", "住所録.csv", "年賀.csv"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(view) == more; }, 20000))
        << listed(view).join(' ').toStdString();

    // Typed as the older machine shows it, 開く takes it.
    box->setFocus();
    box->setText(QStringLiteral("住所録.csv"));
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenFile(), folder + QStringLiteral("住所録.csv"));
}
