// A layout copied from an older Windows machine keeps its name in CP932 bytes. The address
// side's 開く dialog, opened from the file menu, lists it under the name that machine shows,
// beside the folder's other layouts, and a person chooses it as any other: clicked and 開く,
// double-clicked, or taken with Enter, also after sorting the details; the layout opens in the
// frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/views/CBaseView.h"

using namespace postcardprint;

namespace {

enum class Way { ClickAndOpen, DoubleClick, Enter };

struct Choice
{
    const char* name;  // the layout chosen, as the list shows it
    Way way;
    const char* memo;  // what the opened layout's comment then is
};

// The rows the dialog's list shows in its folder.
QStringList listed(QListView* view)
{
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        names << view->model()->index(r, 0, root).data().toString();
    return names;
}

QModelIndex rowNamed(QListView* view, const QString& name)
{
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r) {
        const QModelIndex index = view->model()->index(r, 0, root);
        if (index.data().toString() == name) return index;
    }
    return {};
}

void writeLayout(const QByteArray& path, const QString& memo)
{
    CHeadDoc layout;
    layout.memo = platform::text::toCp932(memo);
    layout.CreatePostTextObject();
    const QByteArray bytes = layout.saveToBytes();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

}  // namespace

TEST(LayoutOpenList, TheOpenDialogListsALayoutNamedInCp932BytesAndOpensItWhenChosen)
{
    QStringList& told = test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("cp932list"));
    const QByteArray raw = QFile::encodeName(folder) + "\x94\x4e\x89\xea.QLF";  // 年賀.QLF
    struct Removed
    {
        QByteArray name;
        ~Removed() { ::unlink(name.constData()); }
    } removed{raw};
    writeLayout(raw, QStringLiteral("祖父母あて"));
    writeLayout(QFile::encodeName(folder + QStringLiteral("普通.QLF")), QStringLiteral("友人あて"));
    // A picture-side layout in CP932 bytes is left out under the address side's filter.
    const QByteArray other = QFile::encodeName(folder) + "\x94\x4e\x89\xea.QLR";
    Removed otherRemoved{other};
    writeLayout(other, QString());

    auto shell = std::make_unique<Lane2Shell>();
    test::standInBook(shell->link(), true);
    ASSERT_TRUE(shell->InitInstance(ParseLane2Command({QStringLiteral("/ORBWIDE6")})));
    auto* side = shell->mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdAddressSide"));
    ASSERT_TRUE(side);
    QTest::mouseClick(side, Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_TRUE(frame);
    QAction* open = frame->findChild<QAction*>(QStringLiteral("mnu57601"));
    ASSERT_TRUE(open);
    QMenu* file = nullptr;
    for (QObject* o : open->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) file = m;
    ASSERT_TRUE(file);

    const Choice choices[] = {
        {"年賀.QLF", Way::ClickAndOpen, "祖父母あて"},
        {"年賀.QLF", Way::DoubleClick, "祖父母あて"},
        {"年賀.QLF", Way::Enter, "祖父母あて"},
        {"普通.QLF", Way::ClickAndOpen, "友人あて"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(int(c.way));
        // The dialog starts in the folder of the side's last file.
        CLane2App::instance().LastEADFile = folder + QStringLiteral("普通.QLF");
        const QString name = QString::fromUtf8(c.name);
        QStringList shown;
        QString typed, comment;
        bool openOn = false;
        test::onNextDialog([&](QDialog* dialog) {
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (!view || !box || !buttons) return dialog->reject();
            if (!QTest::qWaitFor([&] { return listed(view).size() >= 2; }, 20000))
                return dialog->reject();
            shown = listed(view);
            const QModelIndex row = rowNamed(view, name);
            if (!row.isValid()) return dialog->reject();
            const QPoint at = view->visualRect(row).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            // A look at the details, sorted by size and by name again, keeps the choice.
            auto* detail = dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
            auto* list = dialog->findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
            auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!detail || !list || !tree) return dialog->reject();
            QTest::mouseClick(detail, Qt::LeftButton);
            QHeaderView* header = tree->header();
            for (int section : {1, 0}) {
                const QPoint on(header->sectionViewportPosition(section) + 5, header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, on);
            }
            QTest::mouseClick(list, Qt::LeftButton);
            typed = box->text();
            QPushButton* ok = buttons->button(QDialogButtonBox::Open);
            openOn = ok && ok->isEnabled();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblComment")))
                comment = label->text();
            switch (c.way) {
                case Way::ClickAndOpen:
                    if (ok) QTest::mouseClick(ok, Qt::LeftButton);
                    break;
                case Way::DoubleClick:
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                    break;
                case Way::Enter:
                    view->setFocus();
                    QTest::keyClick(view, Qt::Key_Return);
                    break;
            }
            // Whatever happened, the menu's command comes back.
            if (dialog->isVisible()) dialog->reject();
        });
        QMenuBar* bar = frame->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 10000));
        told.clear();
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(open).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 60000));

        // Both address-side layouts are listed, the CP932 one as the older machine reads it.
        shown.sort();
        EXPECT_EQ(shown, (QStringList{"年賀.QLF", "普通.QLF"}));
        EXPECT_EQ(typed, name);
        EXPECT_TRUE(openOn);
        EXPECT_EQ(comment, QString::fromUtf8(c.memo));
        CBaseDocument* doc = frame->view()->GetDocument();
        ASSERT_TRUE(doc);
        EXPECT_EQ(platform::text::fromCp932(doc->memo), QString::fromUtf8(c.memo));
        EXPECT_EQ(CLane2App::instance().LastEADFile, folder + name);
        EXPECT_EQ(told, QStringList{});
    }
    shell.reset();
}
