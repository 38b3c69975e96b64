// The program's file dialogs in Japanese show every text whole: the places at the left, the
// headings of the file list and its sizes, types and dates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QTreeView>
#include <memory>

#include "TestHelpers.h"
#include "common/ui/WindowRegistry.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/dialogs/CImageFileDialog.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/program/PostcardProgram.h"

using namespace postcardprint;

TEST(FileDialogTexts, EveryTextOfTheJapaneseFileDialogsShowsWhole)
{
    test::resetContext();
    RegisterPostcardWindows();
    // The disc notice of the picture dialog is not what this looks at.
    CImageFileDialog::discHintOff() = true;
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QStringLiteral("qtbase_ja"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&japanese);
    const QString folder = platform::testing::makeTempFolder();
    CHeadDoc layout;
    layout.CreatePostTextObject();
    ASSERT_TRUE(layout.OnSaveDocument(folder + "年賀状の宛名.QLF"));
    QFile other(folder + "memo.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(420, 'a'));
    other.close();

    for (const char* form : {"CHeadFileDialog", "CFileSaveDialog", "CImageFileDialog"}) {
        SCOPED_TRACE(form);
        std::unique_ptr<QWidget> made(
            common::WindowRegistry::Create(QString::fromLatin1(form), nullptr));
        auto* dialog = qobject_cast<QFileDialog*>(made.get());
        ASSERT_TRUE(dialog);
        dialog->setNameFilter(QStringLiteral("* (*)"));
        dialog->setDirectory(folder);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_TRUE(list && places);
        QElapsedTimer clock;
        clock.start();
        while (list->model()->rowCount(list->rootIndex()) < 2 && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 2);

        const QFontMetrics placeText(places->font());
        ASSERT_GT(places->model()->rowCount(), 0);
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QString name = places->model()->index(row, 0).data().toString();
            EXPECT_GE(places->viewport()->width(),
                      placeText.horizontalAdvance(name) + places->iconSize().width() + 8)
                << name.toStdString();
        }
        // A heading and the entries of a column show whole when the column is as wide as what
        // they ask for (their text and its margins).
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << heading.toStdString();
            if (column == 0) continue;
            for (int row = 0; row < 2; ++row) {
                const QModelIndex cell = list->model()->index(row, column, list->rootIndex());
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.font = list->font();
                option.features |= QStyleOptionViewItem::HasDisplay;
                option.text = cell.data().toString();
                EXPECT_GE(header->sectionSize(column),
                          list->itemDelegate()->sizeHint(option, cell).width())
                    << heading.toStdString() << ": " << option.text.toStdString();
            }
        }
        dialog->hide();
    }
    QCoreApplication::removeTranslator(&japanese);
}
