/*
 * Prints one collection sheet to a PDF through the real window and print dialog, then reads the
 * PDF back and checks its words and positions. The two cases sit on either side of the limit of
 * fifteen items: with 16, the sixteenth is left out and a note says so. The order of the clicks
 * matters, because the window refuses to print until the collection is saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CollectionFixture.h"
#include "common/print/PrintState.h"
#include "common/ui/WindowRegistry.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/collections/frmKondtsyu.h"

namespace recipebook::collectiontest {
namespace {

using collections::frmKondtsyu;

struct SheetCase
{
    // Used both as the PDF's file name and as the test's name, so it has to consist of letters and
    // digits.
    const char* name;
    int items;
    bool note;
};

// The page's words run together: a title in a bold face may come back in several words.
bool printed(const pdftext::Document& doc, const QString& text)
{
    QString all;
    for (const pdftext::Word& word : doc.words) all += word.text;
    return all.contains(text);
}

class CollectionSheet : public CollectionTest, public ::testing::WithParamInterface<SheetCase>
{
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        // The print target is global state, so one chosen in an earlier test must not carry over.
        common::PrnTarget = nullptr;
    }
};

TEST_P(CollectionSheet, PrintsFifteenItemsAtMost)
{
    common::WindowRegistry::Scoped dialogs("frmPr001",
                                           [](QWidget* p) { return new cards::frmPr001(p); });
    const QString pdf =
        platform::testing::artifactFolder() + QString::fromLatin1(GetParam().name) + ".pdf";
    // Removes the PDF of an earlier run; otherwise a print that wrote nothing could pass on the
    // old file.
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);

    auto w = std::make_unique<frmKondtsyu>();
    w->ProDispTYpe(1);
    w->show();
    for (int s = 0; s < GetParam().items; ++s)
        w->SubGetKondtData(int16_t(s), 1, 1, 0, s % 2 ? "12004" : "13003", 0, 0, 100, 30);
    // The rows handed over above are put on show by this call, so it comes after the last of them.
    w->SubDispFromKondt();
    auto* title = w->findChild<QLineEdit*>("txtTitle");
    title->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("たっぷり献立"));
    QApplication::sendEvent(title, &typed);
    // A changed collection is saved before it prints.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_4"), Qt::LeftButton);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("表示中の献立表を登録してから印刷してください"));
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_4"), Qt::LeftButton);
    auto* dialog = qobject_cast<cards::frmPr001*>(w->printDialog());
    ASSERT_NE(dialog, nullptr) << shownMessages.join('|').toStdString();
    EXPECT_EQ(dialog->prMode(), 31);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // Runs deletions the closed dialog may have left pending, as no event loop does so here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // The page is expected to be upright A4, 210 by 297 mm, within a millimetre.
    EXPECT_NEAR(doc.pages[0].width / pdftext::kPointsPerMm, 210, 1);
    EXPECT_NEAR(doc.pages[0].height / pdftext::kPointsPerMm, 297, 1);
    EXPECT_TRUE(printed(doc, QStringLiteral("献立集名：わが家の献立集")));
    EXPECT_TRUE(printed(doc, QStringLiteral("たっぷり献立")));
    // For 16 items this gives 15, so "15." must be on the page and "16." must not. For 15 items
    // the same two checks hold, but without the note.
    const int shown = std::min(GetParam().items, 15);
    EXPECT_NE(doc.find(QStringLiteral("%1.").arg(shown)), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("%1.").arg(shown + 1)), nullptr);
    EXPECT_EQ(printed(doc, QStringLiteral("※未表示料理あり")), GetParam().note);
    // Item k sits in the band from 100 + 5(k-1) mm.
    const pdftext::Word* first = doc.find(QStringLiteral("1."));
    ASSERT_NE(first, nullptr);
    // Item 1 has the band from 100 to 105 mm, whose middle is 102.5.
    EXPECT_NEAR((first->yMin + first->yMax) / 2 / pdftext::kPointsPerMm, 102.5, 1.5);
    EXPECT_NE(doc.find(QStringLiteral("100g")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("摂取値")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("メモ")), nullptr);
    w->SubFrmUnload();
}

INSTANTIATE_TEST_SUITE_P(Collections, CollectionSheet,
                         ::testing::Values(SheetCase{"collection15", 15, false},
                                           SheetCase{"collection16", 16, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recipebook::collectiontest
