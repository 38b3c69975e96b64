// Every window the address book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <iostream>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/ListPrint.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/ui/WindowRegistry.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "tests/fixtures/family/FamilyRoot.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// The first count of the family's addresses, added to the open book as the card dialog adds them.
void addFamilyAddresses(int count)
{
    QString error;
    // A fatal assertion leaves just this helper, so both tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(familyfixture::addAddresses(addressbook::abk().store, count, &error))
        << error.toStdString();
}

TEST(LookFitAddressbook, EveryWindowShowsItsContentWhole)
{
    using namespace addressbook;
    resetAddressbook();
    RegisterAddressbookWindows();
    auto* frame = new CAddressbookFrame;
    // The book must be open before the addresses are added, since the helper writes straight into
    // its store.
    ASSERT_EQ(frame->NewBook(), 0);
    // The family's 300 addresses, written as the card dialog writes them.
    ASSERT_NO_FATAL_FAILURE(addFamilyAddresses(300));
    // The addresses went into the store without passing through the frame, so the frame is
    // refreshed before it is shown.
    frame->Refresh();
    frame->show();
    QApplication::processEvents();

    lookfit::ProgramRun run;
    run.program = QStringLiteral("addressbook");
    run.mainWindow = frame;
    // The main window is handed back as it stands; creating another would give a frame other than
    // the one filled above.
    run.openers.insert(QStringLiteral("CAddressbookFrame"),
                       [frame]() -> QWidget* { return frame; });
    for (const char* name : {"CSearchDlg", "CDuplicateDlg", "CPrintSideBatchDlg"}) {
        const QString form = QString::fromLatin1(name);
        // The name is captured by value because the loop's own string is gone by the time the run
        // calls the opener.
        run.openers.insert(form, [frame, form]() -> QWidget* {
            auto* dlg = common::WindowRegistry::CreateAs<IListDialog>(form, frame);
            if (!dlg) return nullptr;
            // These dialogs work on the frame's list, so they get it before the run sees them.
            dlg->SetListView(frame->list());
            return dynamic_cast<QWidget*>(dlg);
        });
    }
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    abk().store.m_modified = 0;
    delete frame;
}

// The record list printed with the list's 42 default columns, as the print dialog prints it: no
// word of the page lies over another, titles included.
TEST(LookFitAddressbook, ThePrintedListShowsEveryTextApart)
{
    using namespace addressbook;
    resetAddressbook();
    RegisterAddressbookWindows();
    auto* frame = new CAddressbookFrame;
    ASSERT_EQ(frame->NewBook(), 0);
    ASSERT_NO_FATAL_FAILURE(addFamilyAddresses(12));
    // The file name is joined on directly, so the folder's path has to end with a separator.
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("listprint")) + QStringLiteral("list.pdf");
    {
        // The printer lives only in this block: it is destroyed, and the PDF complete, before the
        // file is read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_GE(PrintRecordList(printer, {}, DefaultListColumns()), 1);
    }
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    QStringList overlaps;
    // Compares each pair of first-page words once, as j starts after i.
    for (size_t i = 0; i < doc.words.size(); ++i) {
        const pdftext::Word& a = doc.words[i];
        if (a.page != 0) continue;
        for (size_t j = i + 1; j < doc.words.size(); ++j) {
            const pdftext::Word& b = doc.words[j];
            if (b.page != 0) continue;
            // The shared width is the smaller right edge less the larger left edge, negative when
            // the words stand apart. Words spanning 10 to 50 and 48 to 90 share 2.
            const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            // Both measures must pass 0.5, so neighbours on one line, or words that barely touch,
            // do not count.
            if (w > 0.5 && h > 0.5)
                overlaps << QStringLiteral("\"%1\" over \"%2\"").arg(a.text, b.text);
        }
    }
    // The message gives the full count but quotes at most twelve pairs.
    EXPECT_TRUE(overlaps.isEmpty())
        << overlaps.size()
        << " words over others: " << overlaps.mid(0, 12).join(QStringLiteral(", ")).toStdString();
    abk().store.m_modified = 0;
    delete frame;
}

}  // namespace
