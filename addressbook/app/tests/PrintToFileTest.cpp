// 印刷 on a machine without a printer: the print dialog offers a PDF file, and the list printed
// there is the one the preview shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CMyPrintDlg.h"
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

}  // namespace
}  // namespace addressbook
