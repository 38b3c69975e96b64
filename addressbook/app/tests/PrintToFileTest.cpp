// 印刷 on a machine without a printer: the print dialog offers a PDF file, and the list printed
// there is the one the preview shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CMyPrintDlg.h"
#include "addressbook/data/AddressbookState.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

class PrintToFileTest : public ::testing::Test, public test::FrameFixture
{
};

TEST_F(PrintToFileTest, WithoutAPrinterTheDialogOffersAPdfFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("abkprint")) + QStringLiteral("list.pdf");
    bool offered = false;
    QString suggested;
    test::whenModal(QStringLiteral("CMyPrintDlg"), [&](QWidget* d) {
        auto* dialog = static_cast<CMyPrintDlg*>(d);
        offered = dialog->testOption(QAbstractPrintDialog::PrintToFile) &&
                  dialog->printer()->outputFormat() == QPrinter::PdfFormat;
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file) {
            suggested = file->text();
            file->setText(pdf);
        }
        dialog->accept();
    });
    frame->findChild<QAction*>(QStringLiteral("cmdPrint"))->trigger();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("住所録.pdf"))) << suggested.toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    // Both records are on the page (how their cells wrap is the list print's own matter).
    const QString printed =
        QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression("\\s"));
    QFile::copy(
        pdf, platform::testing::artifactFolder() + QStringLiteral("addressbook-print-to-file.pdf"));
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("1阿.*部.*2伊.*藤"))))
        << printed.toStdString();
}

// With Qt's Japanese texts loaded, as every program loads them, the print dialog shows no
// English caption: its own record range, and the double-sided group Qt leaves untranslated.
TEST_F(PrintToFileTest, ThePrintDialogSpeaksJapaneseEvenWhereQtLeavesEnglish)
{
    QTranslator* qt = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt->load(QStringLiteral("qtbase_ja"), folder)) GTEST_SKIP() << "no Qt translations";
    QCoreApplication::installTranslator(qt);
    QStringList english;
    test::whenModal(QStringLiteral("CMyPrintDlg"), [&](QWidget* d) {
        // Every page of the dialog, the options shown.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral(">>"))) b->click();
        QCoreApplication::processEvents();
        // A word of Latin letters other than the names of file kinds (PDF).
        const QRegularExpression latin(QStringLiteral("(?!PDF)[A-Za-z]{3,}"));
        const auto check = [&](QWidget* w, const QString& text) {
            // The page list is hidden for good; every other part shows with some printer.
            if (w->objectName() != QLatin1String("pagesRadioButton") &&
                latin.match(text).hasMatch())
                english << text + QStringLiteral(" (") + w->objectName() + u')';
        };
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) check(b, b->text());
        for (QGroupBox* g : d->findChildren<QGroupBox*>()) check(g, g->title());
        for (QLabel* l : d->findChildren<QLabel*>()) check(l, l->text());
        static_cast<QDialog*>(d)->reject();
    });
    frame->findChild<QAction*>(QStringLiteral("cmdPrint"))->trigger();
    QCoreApplication::removeTranslator(qt);
    delete qt;
    english.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(PrintToFileTest, AColumnTooNarrowForTwoCharactersShowsNoTextAndMakesNoRowTaller)
{
    // Names far longer than a page could hold at two characters a line.
    for (int i = 0; i < 3; ++i) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QStringLiteral("あ%1").arg(i);
        r.m_items[kItemName] = QString(150, QChar(u'長'));
        abk().store.AddRecord(r, true);
    }
    frame->Refresh();
    // Only the row number and the name are printed, the name as narrow as the list lets it be
    // beside a row number wide enough to leave it less than a character on paper.
    std::vector<ColumnState> layout = frame->list()->ColumnLayout();
    for (ColumnState& c : layout) {
        const int item = DefaultListColumns()[size_t(c.column)].item;
        c.hidden = item != 999 && item != kItemName;
        c.width = item == kItemName ? 1 : 30000;
    }
    frame->list()->SetColumnLayout(layout);
    int pages = 0;
    test::whenModal(QStringLiteral("QPrintPreviewDialog"), [&](QWidget* d) {
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) {
            w->updatePreview();
            pages = w->pageCount();
        }
        static_cast<QDialog*>(d)->reject();
    });
    frame->findChild<QAction*>(QStringLiteral("cmdPrintPreview"))->trigger();
    // Each record takes one line: none is refused as taller than a page.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace addressbook
