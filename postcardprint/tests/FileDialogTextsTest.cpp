// The program's file dialogs in Japanese show every text whole: the places at the left, the
// headings of the file list and its sizes, types and dates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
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

// The text a box of the file dialogs shows in its field (the folder it looks in, the kind of
// file it lists) fits the field at the dialog's first size: a folder a few levels down the
// temporary folder, as the desktop's run of the family opens them, and the picture dialog's
// first kind of file.
TEST(FileDialogTexts, TheFolderAndTheKindOfFileShowWholeInTheirBoxes)
{
    test::resetContext();
    RegisterPostcardWindows();
    CImageFileDialog::discHintOff() = true;
    const QString folder = platform::testing::makeTempFolder() + QStringLiteral("はがき");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct
    {
        const char* form;
        const char* box;
        QString shows;  // the text the box shows, where it is known
    } cases[] = {
        {"CTailFileDialog", "lookInCombo", folder},
        {"CHeadFileDialog", "lookInCombo", folder},
        // The kind's own name, without the endings it lists in both spellings.
        {"CImageFileDialog", "fileTypeCombo", QStringLiteral("貼り付けられるすべてのファイル")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.box);
        std::unique_ptr<QWidget> made(
            common::WindowRegistry::Create(QString::fromLatin1(c.form), nullptr));
        auto* dialog = qobject_cast<QFileDialog*>(made.get());
        ASSERT_TRUE(dialog);
        dialog->setDirectory(folder);
        dialog->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        auto* combo = dialog->findChild<QComboBox*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(combo);
        const QString text = combo->currentText();
        EXPECT_EQ(QDir::cleanPath(text), QDir::cleanPath(c.shows));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(text), field.width() + 1)
            << text.toStdString() << " in a field of " << field.width() << " px, the dialog "
            << dialog->width() << " px wide";
        EXPECT_LE(dialog->frameGeometry().width(), 800);
        dialog->hide();
    }
}
