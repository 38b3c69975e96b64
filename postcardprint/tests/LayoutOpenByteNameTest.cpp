// A layout copied from an older Windows machine keeps its name in CP932 bytes. Qt's file list
// leaves such a name out (and cannot be told otherwise); typed as that machine shows it, 開く
// takes it and the layout opens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/dialogs/CLayoutFileDialog.h"
#include "postcardprint/document/CHeadDoc.h"

using namespace postcardprint;

namespace {

// Japanese is typed through the input method: its commit, then the ASCII keys.
void type(QLineEdit* box, const QString& japanese, const char* ascii)
{
    QInputMethodEvent commit;
    commit.setCommitString(japanese);
    QApplication::sendEvent(box, &commit);
    QTest::keyClicks(box, QString::fromLatin1(ascii));
}

}  // namespace

TEST(LayoutOpenByteName, ALayoutNamedInCp932BytesOpensWhenItsShownNameIsTyped)
{
    QStringList& told = test::resetContext();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("cp932layout"));
    const QByteArray raw = QFile::encodeName(folder) + "\x94\x4e\x89\xea.QLF";  // 年賀.QLF
    struct Removed
    {
        QByteArray name;
        ~Removed() { ::unlink(name.constData()); }
    } removed{raw};
    QByteArray memo;
    {
        CHeadDoc layout;
        layout.memo = memo = platform::text::toCp932(QStringLiteral("祖父母あて"));
        layout.CreatePostTextObject();
        const QByteArray bytes = layout.saveToBytes();
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }

    {
        CHeadDoc plain;
        ASSERT_TRUE(plain.OnSaveDocument(folder + QStringLiteral("普通.QLF")));
    }

    CHeadFileDialog dialog;
    dialog.setDirectory(folder);
    dialog.show();
    // Qt's list, once the folder is read, shows the UTF-8 name and leaves the CP932 one out.
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(model);
    const auto shown = [&] {
        QStringList names;
        const QModelIndex root = model->index(folder);
        for (int r = 0; r < model->rowCount(root); ++r)
            names << model->index(r, 0, root).data().toString();
        return names;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown().isEmpty(); }, 10000));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("普通.QLF")});
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(name && buttons);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    ASSERT_TRUE(open);
    // A name nothing holds leaves 開く off; the shown name of the CP932 file turns it on.
    name->setFocus();
    type(name, QStringLiteral("年賀状"), ".QLF");
    EXPECT_FALSE(open->isEnabled());
    name->clear();
    type(name, QStringLiteral("年賀"), ".QLF");
    ASSERT_TRUE(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString path = dialog.property("path").toString();
    EXPECT_EQ(path, folder + QStringLiteral("年賀.QLF"));

    told.clear();
    CHeadDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(told, QStringList{});  // nothing was told
    EXPECT_EQ(opened.memo, memo);
    EXPECT_EQ(opened.items().size(), 1u);
}
