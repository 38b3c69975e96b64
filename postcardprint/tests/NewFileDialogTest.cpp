// The address side's new-file sheet as a person uses it, on the templates written at build time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "LayoutDialogTestHelpers.h"
#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/dialogs/BunreiFile.h"
#include "postcardprint/dialogs/CBunreiDlg.h"
#include "postcardprint/dialogs/CConfigPaperDialog.h"
#include "postcardprint/dialogs/CHeadMakeFrame.h"
#include "postcardprint/dialogs/CLayoutFileDialog.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/CNewFileDialog.h"
#include "postcardprint/dialogs/CPage1New.h"
#include "postcardprint/dialogs/CPage3Config.h"
#include "postcardprint/dialogs/CSealSheetDialog.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"

using namespace postcardprint;

namespace {

using test::child;
using test::click;
using test::countOf;
using test::kProgramFolder;
using test::loadTemplate;
using test::relative;

// Sets a combo box the way a user's pick does. setCurrentIndex alone does not raise activated,
// which Qt keeps for user interaction, so the signal is emitted by hand for whatever listens to
// it. The ASSERT leaves this helper and not the calling test.
void choose(QWidget* parent, const char* name, int index)
{
    auto* c = parent->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(c, nullptr) << name;
    c->setCurrentIndex(index);
    Q_EMIT c->activated(index);
}

}  // namespace

TEST(LayoutFileVersion, HeaderGivesTheVersion)
{
    // The length 8 takes in the terminating NUL of a seven-character literal, so a header is
    // "Post", three digits and a zero byte. An unlisted number, a lower-case tag, a non-digit, a
    // short header and an empty one are expected to give -1.
    const std::pair<QByteArray, int> cases[] = {
        {QByteArray("Post600", 8), 600},   {QByteArray("Post030", 8), 30},
        {QByteArray("Post301\0", 8), 301}, {QByteArray("Post500", 8), -1},
        {QByteArray("post600", 8), -1},    {QByteArray("Post60x", 8), -1},
        {QByteArray("Post", 4), -1},       {QByteArray(), -1},
    };
    for (const auto& [header, version] : cases)
        EXPECT_EQ(PostVersion(header), version) << header.constData();
}

// Checks the mapping from the sheet's choices to an entry number and to a file path. Within a
// folder the two numbers run in step: entries 6621, 6664 and 6713 belong to NENGA011, 054 and 103,
// so a shift in one without the other shows up here.
TEST(NewFileTemplates, ChoicesNameTheirTemplate)
{
    struct Case
    {
        NewFileOptions o;
        int entry;
        const char* path;
    };
    // Orientation is taken from the lowest bit of the kind: 460 is upright and 461 is the same
    // card on its side. Rows in the table below therefore give no orientation of their own.
    auto opt = [](int kind, int writing, int addressee, int sender, int zip) {
        NewFileOptions o;
        o.kind = kind;
        o.orientation = kind & 1;
        o.writing = writing;
        o.addressee = addressee;
        o.sender = sender;
        o.zip = zip;
        return o;
    };
    const Case cases[] = {
        {opt(460, 0, 2, 2, 7), 6621, "TEMPLATE/NENGA/NENGA011.TEM"},
        {opt(461, 1, 2, 2, 7), 6713, "TEMPLATE/NENGA/NENGA103.TEM"},
        {opt(457, 1, 0, 0, 0), 6044, "TEMPLATE/ECHO/ECHO140.TEM"},
        {opt(454, 0, 0, 0, 0), 6480, "TEMPLATE/KANSEI/KANSE010.TEM"},
        {opt(460, 0, 0, 0, 52), 6664, "TEMPLATE/NENGA/NENGA054.TEM"},
        {opt(463, 1, 0, 0, 52), 6238, "TEMPLATE/HENSIN/HENSN050.TEM"},
        {opt(463, 1, 0, 3, 0), 6326, "TEMPLATE/HENSIN/HENSN138.TEM"},
        {opt(469, 1, 0, 3, 0), 8083, "TEMPLATE/SAKURA/SAKUR138.TEM"},
        {opt(462, 0, 2, 2, 7), 0, ""},  // a reply half on its side is written horizontally
        {opt(500, 0, 2, 2, 7), 0, ""},
    };
    // Both functions are checked for the same options, because a combination without a template
    // has to give entry 0 and an empty path together.
    for (const Case& c : cases) {
        EXPECT_EQ(templates::FindTemplate(c.o), c.entry) << c.path;
        EXPECT_EQ(templates::TemplatePath(c.o), QString::fromLatin1(c.path)) << c.path;
    }
}

// Loads the file behind every offered combination, then looks closer at three of them. The loop
// compares orientation and paper only; the fields inside a layout are counted on the named files
// after it.
TEST(NewFileTemplates, EveryTemplateIsWrittenAndLaysOutItsFields)
{
    for (const NewFileOptions& o : templates::AllTemplateChoices()) {
        const QString path = templates::TemplatePath(o);
        auto doc = loadTemplate(path);
        // Stops the test at the first template that cannot be loaded, since the lines after it
        // read through the pointer.
        ASSERT_NE(doc, nullptr) << path.toStdString();
        EXPECT_EQ(doc->orientation, o.orientation) << path.toStdString();
        EXPECT_EQ(doc->paperIndex, templates::PaperEntryOfKind(o.kind)) << path.toStdString();
    }
    auto nenga = loadTemplate(QStringLiteral("TEMPLATE/NENGA/NENGA011.TEM"));
    ASSERT_NE(nenga, nullptr);
    EXPECT_EQ(countOf<CPostDataObject>(*nenga), 3);  // postal code, address, name
    EXPECT_EQ(countOf<CMyDataObject>(*nenga), 3);
    auto work = loadTemplate(QStringLiteral("TEMPLATE/KANSEI/KANSE003.TEM"));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(countOf<CPostDataObject>(*work), 6);  // with company, department and title
    auto plain = loadTemplate(QStringLiteral("TEMPLATE/ECHO/ECHO140.TEM"));
    ASSERT_NE(plain, nullptr);
    // The plain card is a layout that loads but holds no items, which is different from a path
    // that has no template.
    EXPECT_TRUE(plain->items().empty());
    EXPECT_TRUE(
        QFile::exists(kProgramFolder + QStringLiteral("TEMPLATE/URA/HAGAKI/TATE/MUJI.TER")));
    EXPECT_TRUE(
        QFile::exists(kProgramFolder + QStringLiteral("TEMPLATE/URA/HAGAKI/YOKO/MUJI.TER")));
}

// Gives each test a reset context and a new-file sheet already on screen. The sheet is held here
// and the page pointer is taken from it, so the page must not be used once the sheet has been
// released.
class NewFileSheet : public ::testing::Test
{
protected:
    // The program folder is set after the context reset and before the sheet is built, so any
    // lookup the sheet makes from its constructor on already goes to the folder with the built
    // templates.
    void SetUp() override
    {
        // Keeps the address of the list that resetContext returns by reference, so messages raised
        // later in the test can be read through it.
        messages = &test::resetContext();
        CLane2App::instance().programFolder = kProgramFolder;
        sheet = std::make_unique<CNewFileDialog>();
        sheet->show();
        page = sheet->postcardPage();
    }
    QString sizeText() { return child<QLabel>(page, "lblSize")->text(); }

    QStringList* messages = nullptr;
    std::unique_ptr<CNewFileDialog> sheet;
    CPage1New* page = nullptr;
};

// Follows one card from the sheet's starting state, through a turn onto its side, to the accepted
// result. Entries 6621 and 6713 are the ones the option table gives for kinds 460 and 461.
TEST_F(NewFileSheet, StartsOnANewYearCardAndTurnsItOnItsSide)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("新規作成"));
    EXPECT_TRUE(child<QPushButton>(page, "cmdNenga")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "optTate")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "optVertical")->isChecked());
    EXPECT_EQ(child<QComboBox>(page, "cboZip")->currentText(), QStringLiteral("７桁"));
    // 6621 is the entry for kind 460 with vertical writing, addressee and sender both 2 and a
    // seven-digit postal code, so this one number confirms the starting choices together.
    EXPECT_EQ(page->FindTemplate(), 6621);
    EXPECT_EQ(relative(page->TemplateFilePath()), QStringLiteral("TEMPLATE/NENGA/NENGA011.TEM"));
    EXPECT_EQ(sizeText(), QStringLiteral("100×148mm"));

    click(page, "optYoko");
    EXPECT_TRUE(child<QRadioButton>(page, "optYoko")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(page, "optTate")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());
    // The mark is separate from the writing direction: it is set here although optHorizontal is
    // the checked button.
    EXPECT_TRUE(page->verticalMarked());
    EXPECT_EQ(sizeText(), QStringLiteral("148×100mm"));
    // Vertical writing cannot be chosen on a card on its side.
    click(page, "optVertical");
    // Writing 1 is horizontal. The click on optVertical must leave both the stored option and the
    // visible button as they were, so the two are checked separately.
    EXPECT_EQ(page->options().writing, 1);
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());

    click(sheet.get(), "cmdOK");
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    // The id follows the turn: 460 upright has become 461 on its side, and the template path has
    // moved from NENGA011 to NENGA103 with it.
    EXPECT_EQ(sheet->paperId(), 461);
    EXPECT_EQ(relative(sheet->templatePath()), QStringLiteral("TEMPLATE/NENGA/NENGA103.TEM"));
    EXPECT_TRUE(QFile::exists(sheet->templatePath()));
}

// Runs through several kinds on one page without resetting it, so each step starts from the
// choices the step before left. Reordering the blocks changes what they test.
TEST_F(NewFileSheet, KindsOrientationAndBlocksFollowTheCardsRules)
{
    // Only a postal code laid out: a new-year card cannot lie on its side.
    click(page, "optYoko");
    // The card is laid on its side while it still has name and address blocks. Taking both blocks
    // away must then turn it back by itself, from 461 to 460.
    choose(page, "cboAddressee", 0);
    choose(page, "cboSender", 0);
    EXPECT_EQ(page->options().kind, 460);
    EXPECT_TRUE(child<QRadioButton>(page, "optTate")->isChecked());
    EXPECT_FALSE(page->verticalMarked());
    // The same for かもめーる.
    click(page, "cmdKamome");
    click(page, "optYoko");
    // Here the blocks are already gone when よこ is clicked, so the turn itself is refused and the
    // kind stays at the even, upright 458.
    EXPECT_EQ(page->options().kind, 458);

    // The reply-paid card's outgoing half starts written horizontally, marked; よこ stands it up.
    choose(page, "cboAddressee", 1);
    click(page, "cmdOusin");
    EXPECT_EQ(page->options().kind, 464);
    EXPECT_EQ(page->options().writing, 1);
    // For this kind the mark goes with the starting position and is cleared by the turn to 465.
    // The new-year card does the reverse and gains the mark when turned.
    EXPECT_TRUE(page->verticalMarked());
    EXPECT_EQ(sizeText(), QStringLiteral("148×200mm"));
    click(page, "optYoko");
    EXPECT_EQ(page->options().kind, 465);
    EXPECT_FALSE(page->verticalMarked());

    // The reply half takes no five-plus-two postal code.
    click(page, "cmdHensin");
    choose(page, "cboZip", 2);
    // Asserted and not just expected, because the next line reads the first message. The count
    // also shows that none of the earlier automatic corrections raised a message.
    ASSERT_EQ(messages->size(), 1);
    EXPECT_EQ(messages->at(0),
              QStringLiteral("返信はがきでは、郵便番号を5+2桁に設定することはできません。\n"
                             "7桁の郵便番号で設定します。"));
    // The refusal has to reach both the stored option and the box. If the box alone were reset,
    // the template would still be looked up with the rejected choice.
    EXPECT_EQ(page->options().zip, 7);
    EXPECT_EQ(child<QComboBox>(page, "cboZip")->currentText(), QStringLiteral("７桁"));

    // 無地 on a landscape echo card: the plain card on its side.
    click(page, "cmdEcho");
    click(page, "optYoko");
    click(page, "chkMuji");
    EXPECT_FALSE(child<QComboBox>(page, "cboZip")->isEnabled());
    // 6044 is the table's entry for kind 457 with horizontal writing and no addressee, sender or
    // postal code. Ticking the plain card must therefore drop the addressee and postal code chosen
    // earlier.
    EXPECT_EQ(page->FindTemplate(), 6044);
    EXPECT_EQ(relative(page->TemplateFilePath()), QStringLiteral("TEMPLATE/ECHO/ECHO140.TEM"));
    ASSERT_NE(page->findChild<CLayoutPreview*>(QStringLiteral("picPreview")), nullptr);
}

// A cancelled sheet reports paper id 0 and an empty path, which a caller can tell apart from a
// real choice such as 461 with its template.
TEST_F(NewFileSheet, CancelGivesNoResult)
{
    click(sheet.get(), "cmdCancel");
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(sheet->paperId(), 0);
    EXPECT_TRUE(sheet->templatePath().isEmpty());
}

// Takes the whole way a user goes: start the shell, open the address side from the launcher, press
// the new-file tool, answer the sheet, and find the chosen card in the frame's document.
TEST(NewFileCommand, ANewUserMakesALandscapeNewYearCard)
{
    test::resetContext();
    RegisterPostcardWindows();
    // A profile in a folder of its own keeps saved settings apart from those of other tests.
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    Lane2Shell shell;
    test::standInBook(shell.link(), false);
    // The record source is replaced before the shell starts, so the address side works from listed
    // records when its frame is opened.
    shell.makeAddressRecords = [] { return std::make_unique<test::ListedRecords>(); };
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    // Set after InitInstance, so this value is the one in force when the sheet looks for
    // templates, whatever start-up put there.
    CLane2App::instance().programFolder = kProgramFolder;
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_NE(frame, nullptr);

    // The answer is registered before the click that opens the sheet. The checks after the click
    // rely on the sheet having been filled in and closed by then.
    test::onNextDialog([](QDialog* d) {
        auto* page = d->findChild<CPage1New*>();
        ASSERT_NE(page, nullptr);
        click(page, "cmdNenga");
        click(page, "optYoko");
        click(d, "cmdOK");
    });
    auto* tool = frame->findChild<QToolButton*>(QStringLiteral("cmd57600"));
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);

    CHeadDoc* doc = shell.GetHeadDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->paperId, 461);
    EXPECT_EQ(doc->orientation, 1);
    // Document sizes are in tenths of a millimetre: a 100 by 148 mm card on its side is 1480 by
    // 1000.
    EXPECT_EQ(doc->GetPaperSize(), QSize(1480, 1000));
    EXPECT_EQ(countOf<CPostDataObject>(*doc), 3);
    EXPECT_EQ(countOf<CMyDataObject>(*doc), 3);
    // Every addressee field must run horizontally on the turned card. The seven-digit postal code
    // also matches CPostDataObject, so it is passed over explicitly.
    for (const auto& item : doc->items())
        if (auto* field = dynamic_cast<CPostDataObject*>(item.get());
            field && !dynamic_cast<CZipCode7Object*>(field))
            EXPECT_FALSE(field->IsVertical());

    // Cancelling the sheet keeps the layout.
    test::onNextDialog([](QDialog* d) { click(d, "cmdCancel"); });
    QTest::mouseClick(tool, Qt::LeftButton);
    // Comparing the pointers shows that the same document object is still in place, not an equal
    // one built anew.
    EXPECT_EQ(shell.GetHeadDoc(), doc);
    EXPECT_EQ(doc->paperId, 461);
}

// Each case ticks boxes on a new sheet and compares the list of frame numbers it asks for after
// OK. The second half covers the joint-names setting, cancelling, and the sender-only sheet of the
// picture side.
TEST(FieldFrameSheet, TicksBecomeTheDefaultFramesAskedFor)
{
    test::resetContext();
    struct Case
    {
        // Shown when a case fails, since the numbers in the result do not tell which ticks led to
        // them.
        const char* what;
        std::function<void(CHeadMakeFrame&)> ticks;
        QVariantList entries;
    };
    auto tick = [](QWidget* page, const char* name) { click(page, name); };
    const Case cases[] = {
        {"postal code in seven boxes",
         [&](CHeadMakeFrame& s) { tick(s.addressPage(), "chkZip"); },
         {5}},
        {"postal code five plus two",
         [&](CHeadMakeFrame& s) {
             // The choice of five plus two refines the ticked postal code: 5 is replaced by 6, and
             // the list does not become 5 and 6.
             tick(s.addressPage(), "chkZip");
             tick(s.addressPage(), "optZip52");
         },
         {6}},
        {"name and address",
         [&](CHeadMakeFrame& s) {
             tick(s.addressPage(), "chkName");
             tick(s.addressPage(), "chkAddress");
         },
         {7, 17}},
        {"country code among the others",
         [&](CHeadMakeFrame& s) {
             // The tick alone asks for no frame, as the next case shows. The row selected in the
             // list is what adds number 14.
             tick(s.addressPage(), "chkOther");
             auto* list = s.addressPage()->findChild<QListWidget*>(QStringLiteral("lstOther"));
             list->setCurrentRow(4);
         },
         {14}},
        {"others without a choice",
         [&](CHeadMakeFrame& s) { tick(s.addressPage(), "chkOther"); },
         {}},
        {"joint names while the layout is automatic",
         [&](CHeadMakeFrame& s) {
             // Both joint-name boxes are clicked while jointNames is false, and neither may add a
             // frame.
             tick(s.addressPage(), "chkRenmei");
             s.SetActivePage(1);
             tick(s.senderPage(), "chkMyRenmei");
         },
         {}},
        {"the sender's name, postal code and mail",
         [&](CHeadMakeFrame& s) {
             // The sender's boxes are on the second page, so it is brought to the front before
             // they are clicked.
             s.SetActivePage(1);
             tick(s.senderPage(), "chkMyName");
             tick(s.senderPage(), "chkMyZip");
             tick(s.senderPage(), "chkMyEmail");
         },
         {23, 28, 30}},
    };
    for (const Case& c : cases) {
        // A sheet per case keeps ticks from carrying over into the next one. The jointNames
        // property is set before the sheet is shown.
        CHeadMakeFrame sheet;
        sheet.setProperty("jointNames", false);
        sheet.show();
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("住所データ枠の作成"));
        c.ticks(sheet);
        click(&sheet, "cmdOK");
        EXPECT_EQ(sheet.property("entries").toList(), c.entries) << c.what;
    }
    // Joint names may be chosen outside the automatic layout; cancel asks for nothing.
    CHeadMakeFrame joint;
    joint.setProperty("jointNames", true);
    joint.show();
    click(joint.addressPage(), "chkRenmei");
    click(&joint, "cmdOK");
    // The same tick on chkRenmei that gave nothing in the loop gives frame 1 here, so the property
    // alone makes the difference.
    EXPECT_EQ(joint.property("entries").toList(), QVariantList{1});
    CHeadMakeFrame cancelled;
    cancelled.show();
    click(cancelled.addressPage(), "chkAddress");
    click(&cancelled, "cmdCancel");
    // With OK the ticked address would give 17; after cancel the list must be empty even though
    // the box was ticked.
    EXPECT_TRUE(cancelled.property("entries").toList().isEmpty());

    CTailMakeFrame tail;
    tail.show();
    EXPECT_EQ(tail.windowTitle(), QStringLiteral("差出人データ枠の追加"));
    // The picture side has no addressee, so its sheet consists of the sender page alone.
    EXPECT_EQ(tail.GetPageCount(), 1);
    click(tail.senderPage(), "chkMyAddress");
    click(&tail, "cmdOK");
    EXPECT_EQ(tail.property("entries").toList(), QVariantList{24});
}

// Prints part of a record list the way a user does: add two frames, open the print dialog, have a
// bad range refused, correct it, and read the text back from the PDF that was written.
TEST(RecordPrint, ANewUserPrintsRecordsThreeToFiveToPdf)
{
    QStringList& messages = test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    Lane2Shell shell;
    test::standInBook(shell.link(), true);
    // Six records are supplied, which sets the range limits the dialog shows and the upper bound
    // named in the refusal.
    shell.makeAddressRecords = test::namedRecords(6);
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    // Uses EXPECT because ASSERT returns without a value and cannot be used in a lambda that
    // returns the button.
    auto tool = [frame](const char* name) {
        auto* b = frame->findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };

    // The name and the address through the field-frame sheet.
    test::onNextDialog([](QDialog* d) {
        click(d, "chkName");
        click(d, "chkAddress");
        click(d, "cmdOK");
    });
    QTest::mouseClick(tool("cmd32780"), Qt::LeftButton);
    // One frame for the name and one for the address. The name frame is the one whose text is
    // looked for in the PDF.
    ASSERT_EQ(shell.GetHeadDoc()->items().size(), 2u);

    const QString pdf = platform::testing::makeTempFolder() + QStringLiteral("cards.pdf");
    // A range outside the records is refused with a message; then 3 to 5 on the PDF printer.
    test::onNextDialog([pdf, &messages](QDialog* d) {
        auto* printer = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        // The PDF entry is found by its text, so the test does not depend on which printers are
        // installed or on their order. Choosing it must also make the file name field usable.
        printer->setCurrentIndex(printer->findText(QStringLiteral("PDF")));
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("txtPdfFile"));
        ASSERT_TRUE(file->isEnabled());
        file->setText(pdf);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblFrom"))->text(),
                  QStringLiteral("レコードから"));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblTo"))->text(),
                  QStringLiteral("レコードまで"));
        auto* from = d->findChild<QLineEdit*>(QStringLiteral("txtFrom"));
        auto* to = d->findChild<QLineEdit*>(QStringLiteral("txtTo"));
        EXPECT_EQ(from->text(), QStringLiteral("1"));
        EXPECT_EQ(to->text(), QStringLiteral("6"));
        click(d, "optRange");
        // Selecting first makes the typed 9 replace the 6; without it the digit would be added to
        // the old number.
        to->selectAll();
        QTest::keyClicks(to, QStringLiteral("9"));
        click(d, "cmdOK");
        // The refusal must leave the dialog open with exactly one message, so the range can be
        // corrected in the same dialog.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.size(), 1);
        from->selectAll();
        QTest::keyClicks(from, QStringLiteral("3"));
        to->selectAll();
        QTest::keyClicks(to, QStringLiteral("5"));
        click(d, "cmdOK");
    });
    QTest::mouseClick(tool("cmd57607"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    const auto words = test::pdfWords(pdf);
    QStringList pages;
    // Three records should fill three pages. A fourth is read as well, to show that nothing is
    // printed after record 5.
    for (int page = 1; page <= 4; ++page) pages << test::pageCharacters(words, page);
    // Record n is on page n - 2, which is index n - 3 in the list. U+FF10 is the full-width zero,
    // so adding 3 gives the full-width ３ that ends the name on the first page.
    for (int n = 3; n <= 5; ++n)
        EXPECT_TRUE(pages[n - 3].endsWith(QString::fromUtf8("宛名") + QChar(0xFF10 + n)))
            << pages[n - 3].toStdString();
    EXPECT_TRUE(pages[3].isEmpty());
    // Still the one message from the refused range: the corrected range must have gone through
    // without another.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("レコードは 1 から 6 の範囲で指定してください。"));
}

// Changes the paper of a layout that is already open. The sheet is checked on the way, and
// afterwards the document's id, size, orientation and background picture have to agree with one
// another.
TEST(PaperSettings, TheReplyCardsOutgoingHalfTurnedOnItsSide)
{
    test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    Lane2Shell shell;
    test::standInBook(shell.link(), false);
    shell.makeAddressRecords = [] { return std::make_unique<test::ListedRecords>(); };
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    CHeadDoc* doc = shell.GetHeadDoc();
    // Puts the open document on a new-year card by hand, so the sheet has a known kind to start
    // from and to move away from.
    doc->paperId = 460;
    CLane2App::instance().programFolder = kProgramFolder;

    // The size labels are copied out while the sheet is open and compared once it has closed.
    QString shownPortrait, shownLandscape;
    test::onNextDialog([&](QDialog* d) {
        auto* page = d->findChild<CPage1Config*>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(child<QPushButton>(page, "cmdNenga")->isChecked());
        click(page, "cmdOusin");
        shownPortrait = child<QLabel>(page, "lblSize")->text();
        EXPECT_TRUE(child<QPushButton>(page, "cmdOusin")->isChecked());
        // The kind buttons exclude one another, so picking the new kind must release the old one.
        EXPECT_FALSE(child<QPushButton>(page, "cmdNenga")->isChecked());
        click(page, "optYoko");
        shownLandscape = child<QLabel>(page, "lblSize")->text();
        click(d, "cmdOK");
    });
    QAction* command = test::menuCommand(frame, QStringLiteral("用紙の設定..."));
    ASSERT_NE(command, nullptr);
    command->trigger();
    EXPECT_EQ(shownPortrait, QStringLiteral("148×200mm"));
    EXPECT_EQ(shownLandscape, QStringLiteral("200×148mm"));
    // The outgoing half is 464 upright and 465 on its side. The document's size of 2000 by 1480
    // tenths of a millimetre matches the 200×148mm the sheet showed.
    EXPECT_EQ(doc->paperId, 465);
    EXPECT_EQ(doc->paperIndex, 1);
    EXPECT_EQ(doc->orientation, 1);
    EXPECT_EQ(doc->GetPaperSize(), QSize(2000, 1480));
    // The kind's printed picture (the outgoing half's is drawn on its side) lies under the
    // layout, over the whole turned paper.
    ASSERT_EQ(doc->backgroundPictures().size(), 1u);
    const auto& background = doc->backgroundPictures().front();
    EXPECT_TRUE(background->GetFileName().endsWith(QStringLiteral("TEMPLATE/OUSIN/OUSIN.BMP")))
        << background->GetFileName().toStdString();
    // A file name alone is not enough; the picture must actually have been loaded.
    ASSERT_NE(background->image(), nullptr);
    EXPECT_EQ(background->GetRect().width(), 2000);
    EXPECT_EQ(background->GetRect().height(), 1480);
}

// Opens the paper sheet for a layout made on labels and accepts it unchanged, expecting the same
// id and the same label sheet back.
TEST(PaperSettings, ALabelLayoutOpensOnItsLabelSheet)
{
    test::resetContext();
    CSealSheet a4{};
    a4.Col = 2;
    a4.Row = 5;
    a4.PaperSize = QSize(2970, 2100);
    a4.maker = "Maker";
    a4.product = "A4-10";
    // The sheet is listed before the dialog is built, so its maker can appear and be selected on
    // the label page.
    CLane2App::instance().labelSheets = {a4};
    CConfigPaperDialog sheet;
    sheet.SetPaper(10000, 1, 0, &a4);
    sheet.show();
    EXPECT_EQ(sheet.GetActiveIndex(), 3);
    CPageSealConfig* page = sheet.labelPage();
    EXPECT_TRUE(child<QRadioButton>(page, "optYoko")->isChecked());
    EXPECT_EQ(child<QListWidget>(page, "lstMaker")->currentItem()->text(), QStringLiteral("Maker"));
    // The stored size is 2970 by 2100 and the orientation is 1. The label shows the sides the
    // other way round, as 210×297mm.
    EXPECT_EQ(child<QLabel>(page, "lblSize")->text(), QStringLiteral("210×297mm"));
    click(&sheet, "cmdOK");
    EXPECT_EQ(sheet.GetPaperId(), 10000);
    EXPECT_EQ(sheet.sealSheet(), a4);
}

namespace {

// Joins pieces into the bytes of a sentence file; a lone "\1" at the end is the closing mark. The
// escapes are octal because a hexadecimal one would swallow the letter: "\x1A" is a single byte,
// while "\1A" is the mark followed by A.
QByteArray sentences(std::initializer_list<const char*> parts)
{
    // "\1A" begins a category, "\2a1" a sentence.
    QByteArray out;
    for (const char* p : parts) out += p;
    return out;
}

QString writeBunrei(const QByteArray& bytes)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("bunrei"));
    CLane2App::instance().profilePath = folder + QStringLiteral("lane65.ini");
    QFile file(folder + QStringLiteral("Bunrei.bun"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Returns the raw bytes, so the tests can compare marks and line ends as well as sentences.
QByteArray readBack(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

// Compares the whole file before and after each edit. That shows the edited sentence and also that
// the other categories, the leading bytes and the marks come through as expected.
TEST(ExampleSentences, ChangesRewriteTheFileInPlace)
{
    // Category 0 is A with a1 and a2, category 1 is B with b1. The cases below count from this.
    const QByteArray base = sentences({"\1A", "\2a1", "\2a2", "\1B", "\2b1", "\1"});
    struct Case
    {
        const char* what;
        QByteArray before;
        // The sentence index may equal the number of sentences, which means append: B holds one,
        // so index 1 adds b2. One step further is refused: A holds two, so index 3 changes
        // nothing.
        int category, sentence;
        // An empty text deletes the sentence at the index.
        const char* text;
        bool changed;
        QByteArray after;
    };
    const Case cases[] = {
        {"delete a1", base, 0, 0, "", true, sentences({"\1A", "\2a2", "\1B", "\2b1", "\1"})},
        {"add to B", base, 1, 1, "b2", true,
         sentences({"\1A", "\2a1", "\2a2", "\1B", "\2b1", "\2b2", "\1"})},
        {"add to an empty category", sentences({"\1A", "\1B", "\2b1", "\1"}), 0, 0, "a1", true,
         sentences({"\1A", "\2a1", "\1B", "\2b1", "\1"})},
        {"a longer sentence", base, 0, 1, "a22", true,
         sentences({"\1A", "\2a1", "\2a22", "\1B", "\2b1", "\1"})},
        // The end of the file closes the last category.
        {"edit without the final mark", sentences({"\1A", "\2a1", "\1B", "\2b1"}), 1, 0, "bb", true,
         sentences({"\1A", "\2a1", "\1B", "\2bb", "\1"})},
        // What stands before the first category is no sentence and is kept.
        {"bytes before the first category", sentences({"head\r\n", "\1A", "\2a1", "\1"}), 0, 0,
         "a2", true, sentences({"head\r\n", "\1A", "\2a2", "\1"})},
        {"a category that is not there", base, 2, 0, "x", false, base},
        {"a sentence past the end", base, 0, 3, "x", false, base},
    };
    for (const Case& c : cases) {
        const QString path = writeBunrei(c.before);
        // The return value is checked together with the bytes, because a refused edit has to leave
        // the file exactly as it was.
        EXPECT_EQ(bunrei::ReplaceSentence(path, c.category, c.sentence, QString::fromUtf8(c.text)),
                  c.changed)
            << c.what;
        EXPECT_EQ(readBack(path), c.after) << c.what;
    }
    const QString path = writeBunrei(base);
    EXPECT_EQ(bunrei::ReadTitles(path), (QStringList{"A", "B"}));
    EXPECT_EQ(bunrei::ReadSentences(path, 0), (QStringList{"a1", "a2"}));
    // Asking for a category that does not exist gives an empty list. In the same way, a file that
    // does not exist makes ReplaceSentence return false.
    EXPECT_TRUE(bunrei::ReadSentences(path, 5).isEmpty());
    EXPECT_FALSE(
        bunrei::ReplaceSentence(path + QStringLiteral(".none"), 0, 0, QStringLiteral("x")));
}

// The sentence file where another member put a link to their own: the link is replaced by the
// edited file, theirs keeps its bytes.
TEST(ExampleSentences, AnEditReplacesALinkAtTheFilesNameNotWhatItPointsAt)
{
    const QByteArray base = sentences({"\1A", "\2a1", "\1"});
    const QString outside = writeBunrei(base);
    // The link goes into a second folder, so both files can carry the name Bunrei.bun and be
    // inspected separately.
    const QString path =
        platform::testing::makeTempFolder(QStringLiteral("bunlink")) + QStringLiteral("Bunrei.bun");
    ASSERT_TRUE(QFile::link(outside, path));
    ASSERT_TRUE(bunrei::ReplaceSentence(path, 0, 0, QStringLiteral("x")));
    EXPECT_EQ(readBack(outside), base);
    // Reading through a link would show the target's text too, so the kind of file at this path is
    // checked before its content.
    ASSERT_TRUE(platform::testing::isPlainFile(path));
    EXPECT_EQ(bunrei::ReadSentences(path, 0), (QStringList{"x"}));
}

// Uses the dialog from opening to OK and reads the file after the deletion and the addition, so
// the list on screen and the bytes on disk are shown to move together.
TEST(ExampleSentences, ANewUserPicksEditsAndDeletesSentences)
{
    test::resetContext();
    const QString path = writeBunrei(sentences({"\1A", "\2a1", "\2a2", "\1B", "\2b1", "\1"}));
    CBunreiDlg dialog;
    QStringList asked;
    // Stands in for the question box: it answers yes and keeps the text, so the wording can be
    // checked.
    dialog.confirm = [&asked](const QString& q) {
        asked << q;
        return true;
    };
    // Stands in for the text box. The caption tells adding from editing: a new sentence becomes
    // a3, and an existing one gets an exclamation mark after its present text.
    dialog.editText = [](const QString& caption, QString& text) {
        text = caption == QStringLiteral("文例の追加") ? QStringLiteral("a3") : text + "!";
        return true;
    };
    // The place to open at is handed over before the dialog is shown, and row 1 is then expected
    // to be current with OK enabled.
    dialog.setProperty("groupIndex", 0);
    dialog.setProperty("phraseIndex", 1);
    dialog.show();
    EXPECT_EQ(dialog.path(), path);
    auto* categories = child<QListWidget>(&dialog, "lstCategory");
    auto* list = child<QListWidget>(&dialog, "lstSentence");
    EXPECT_EQ(categories->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(child<QPushButton>(&dialog, "cmdOK")->isEnabled());

    list->setCurrentRow(0);
    click(&dialog, "cmdDelete");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("選択された文例を本当に削除してよろしいですか？"));
    EXPECT_EQ(readBack(path), sentences({"\1A", "\2a2", "\1B", "\2b1", "\1"}));
    // After a deletion no sentence is selected. OK must be disabled with it, or the dialog could
    // be accepted without a phrase.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(child<QPushButton>(&dialog, "cmdOK")->isEnabled());

    click(&dialog, "cmdNew");
    EXPECT_EQ(readBack(path), sentences({"\1A", "\2a2", "\2a3", "\1B", "\2b1", "\1"}));
    // The new sentence goes to the end of the current category and is selected, which is why the
    // following edit acts on a3 without another click.
    EXPECT_EQ(list->currentRow(), 1);
    click(&dialog, "cmdEdit");
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("a3!"));

    categories->setCurrentRow(1);
    // Moving to the other category fills the list anew: one sentence from B in place of two from
    // A.
    EXPECT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.property("phrase").toString(), QStringLiteral("b1"));
    // The position is handed back along with the phrase. It has moved from the 0 and 1 given at
    // the start to category 1, sentence 0.
    EXPECT_EQ(dialog.property("groupIndex").toInt(), 1);
    EXPECT_EQ(dialog.property("phraseIndex").toInt(), 0);
}

// Starts with a profile folder that has no sentence file and expects one to be there once the path
// has been asked for, outside the program folder.
TEST(ExampleSentences, TheBuildWritesGreetingsThatAUserGetsACopyOf)
{
    test::resetContext();
    CLane2App::instance().programFolder = kProgramFolder;
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    const QString mine = CBunreiDlg::BunreiPath();
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_FALSE(mine.startsWith(kProgramFolder));
    const QStringList titles = bunrei::ReadTitles(mine);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.first(), QStringLiteral("年賀状"));
    EXPECT_FALSE(bunrei::ReadSentences(mine, 0).isEmpty());
}

// Defines a label sheet through the dialog, with unusable values first, then tries the same name
// again, and finally reads both accepted sheets back from the profile.
TEST(UserLabelSheet, ANewUserDefinesASheetAndFindsItOnTheLabelPage)
{
    QStringList& messages = test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    CLane2App::instance().labelSheets.clear();
    // Replaces a field's text as typing would. The window is activated first, so that focus can
    // really move into the field.
    auto type = [](QWidget* d, const char* name, const QString& text) {
        auto* e = d->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        // Clicked into first, as a person does.
        d->window()->activateWindow();
        QApplication::setActiveWindow(d->window());
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        // Japanese text arrives as the input method commits it.
        bool ascii = true;
        // ASCII goes in as separate key strokes. Text with even one other character is inserted in
        // one piece.
        for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(e, text);
        else
            e->insert(text);
    };

    CConfigPaperDialog paper;
    paper.show();
    paper.SetActivePage(3);
    CPageSealConfig* page = paper.labelPage();
    EXPECT_EQ(child<QListWidget>(page, "lstMaker")->count(), 0);
    test::onNextDialog([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("ユーザ定義"));
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("cboPaper"))->currentText(),
                  QStringLiteral("Ａ４"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // OK stays disabled until there is a name, a row count and a column count. The steps below
        // add them one at a time and then break one again with a column count of 0.
        EXPECT_FALSE(ok->isEnabled());
        type(d, "txtName", QStringLiteral("　"));
        type(d, "txtRows", QStringLiteral("5"));
        type(d, "txtCols", QStringLiteral("2"));
        EXPECT_FALSE(ok->isEnabled());  // a name of blanks only
        type(d, "txtName", QStringLiteral("住所ラベル"));
        EXPECT_TRUE(ok->isEnabled());
        type(d, "txtCols", QStringLiteral("0"));
        EXPECT_FALSE(ok->isEnabled());
        // 25 across with margins of 100 mm leave no room for a label.
        type(d, "txtCols", QStringLiteral("25"));
        type(d, "txtTop", QStringLiteral("100"));
        type(d, "txtLeft", QStringLiteral("100"));
        // With 100 mm taken on both sides, 10 mm of the 210 remain for 25 columns. The explaining
        // picture is at measure 1 after the left margin was typed.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("picExplain"))->property("measure"), 1);
        click(d, "cmdOK");
        // These values pass the checks that enable OK but fail when it is pressed, so the dialog
        // must stay open for the correction below.
        EXPECT_TRUE(d->isVisible());
        type(d, "txtCols", QStringLiteral("2"));
        type(d, "txtTop", QStringLiteral("10"));
        type(d, "txtLeft", QStringLiteral("10"));
        type(d, "txtVGap", QStringLiteral("0"));
        type(d, "txtHGap", QStringLiteral("0"));
        click(d, "cmdOK");
    });
    click(page, "cmdUserDefined");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("設定した値ではタックシールを作成できません。"));
    // Just one sheet: the refused attempt must not have been stored.
    ASSERT_EQ(CLane2App::instance().labelSheets.size(), 1u);
    const CSealSheet made = CLane2App::instance().labelSheets[0];
    EXPECT_EQ(made.PaperSize, QSize(2100, 2970));
    // Margins count on both sides and the gaps are 0, so the width is (2100 - 2 × 100) / 2 = 950
    // and the height is (2970 - 2 × 100) / 5 = 554, in tenths of a millimetre.
    EXPECT_EQ(made.GetLabelSize(), QSize(950, 554));
    EXPECT_EQ(child<QListWidget>(page, "lstMaker")->currentItem()->text(),
              QStringLiteral("その他"));
    EXPECT_EQ(child<QListWidget>(page, "lstProduct")->currentItem()->text(),
              QStringLiteral("住所ラベル"));
    // The page must also have switched to the new sheet, not merely listed it under its maker and
    // name.
    EXPECT_EQ(page->sheet, made);

    // The same name again is refused, and the name field emptied.
    CSealSheetDialog again;
    again.show();
    type(&again, "txtName", QStringLiteral("住所ラベル"));
    type(&again, "txtRows", QStringLiteral("1"));
    type(&again, "txtCols", QStringLiteral("1"));
    again.findChild<QComboBox*>(QStringLiteral("cboPaper"))
        ->setCurrentText(QStringLiteral("はがき"));
    click(&again, "cmdOK");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1],
              QStringLiteral("同名のタックシール、名刺が存在します。名前を変えてください。"));
    // The other fields are expected to stay usable: only the name is typed again before the next
    // OK succeeds.
    EXPECT_TRUE(again.findChild<QLineEdit*>(QStringLiteral("txtName"))->text().isEmpty());
    type(&again, "txtName", QStringLiteral("はがきラベル"));
    click(&again, "cmdOK");
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(again.sheet().PaperSize, QSize(1000, 1480));
    // Both are kept in the profile.
    CLane2App::instance().labelSheets.clear();
    // The list was emptied just before, so the two sheets found here can only have come from the
    // profile.
    CLane2App::instance().LoadProfileSettings();
    EXPECT_EQ(CLane2App::instance().labelSheets.size(), 2u);
}

// Visits the standard paper page three times: a size that is refused, one that is registered, and
// its removal. The table's entry count is compared after each visit.
TEST(StandardPaper, ANewUserRegistersAndRemovesASizeOfTheirOwn)
{
    QStringList& messages = test::resetContext();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    // The count before the test serves two purposes: it is the expected total after a refusal or a
    // removal, and the index the new entry will get.
    const int before = CLane2App::instance().paperCount();
    auto type = [](QLineEdit* e, const QString& text) {
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        e->insert(text);
        // Emitted explicitly, so that whatever listens for a user's typing runs after the insert.
        Q_EMIT e->textEdited(e->text());
    };
    // Opens a new dialog for each visit on paper 18, which is Ａ４. Result and visibility are read
    // before the dialog goes; visibility is needed because a new QDialog already has the result
    // Rejected, which would make a refused OK look like a cancel.
    auto run = [&](std::function<void(CConfigPaperDialog&, CPage3Config*)> steps) {
        CConfigPaperDialog sheet;
        sheet.SetPaper(18, 0, 18, nullptr);
        sheet.show();
        // Some of the checks run when a field loses focus, so the dialog has to be the active
        // window.
        QApplication::setActiveWindow(&sheet);
        steps(sheet, sheet.standardPage());
        return std::make_pair(sheet.result(), sheet.isVisible());
    };
    // The entry for a user's own size is the last one in the list, so it is found by position. The
    // removal step checks that it stays last.
    auto chooseUser = [](CPage3Config* page) {
        auto* list = child<QComboBox>(page, "cboPaper");
        list->setCurrentIndex(list->count() - 1);
        Q_EMIT list->activated(list->count() - 1);
    };

    // A size that is there already is refused, naming the paper.
    auto refused = run([&](CConfigPaperDialog& sheet, CPage3Config* page) {
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(child<QLineEdit>(page, "txtWidth")->text(), QStringLiteral("210"));
        EXPECT_FALSE(child<QPushButton>(page, "cmdDelete")->isEnabled());
        chooseUser(page);
        EXPECT_TRUE(child<QLineEdit>(page, "txtWidth")->text().isEmpty());
        EXPECT_FALSE(sheet.okButton()->isEnabled());
        type(child<QLineEdit>(page, "txtName"), QStringLiteral("横長"));
        type(child<QLineEdit>(page, "txtWidth"), QStringLiteral("297"));
        // Name and width are not enough; OK becomes available only once the height is there too.
        EXPECT_FALSE(sheet.okButton()->isEnabled());
        // 297 by 210 is Ａ４ turned on its side. The comparison must therefore ignore which side is
        // the width, or the size would be taken as new.
        type(child<QLineEdit>(page, "txtHeight"), QStringLiteral("210"));
        EXPECT_TRUE(sheet.okButton()->isEnabled());
        click(&sheet, "cmdOK");
    });
    // The dialog is still open after OK, so the user can change the size; the table has not grown.
    EXPECT_TRUE(refused.second);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("設定したサイズの用紙はすでにあるため登録できません。\n"
                                          "同じサイズの用紙  : Ａ４"));
    EXPECT_EQ(CLane2App::instance().paperCount(), before);

    // 150 × 150 under a new name becomes the next table entry; the name "Ａ４" is refused.
    auto added = run([&](CConfigPaperDialog& sheet, CPage3Config* page) {
        chooseUser(page);
        type(child<QLineEdit>(page, "txtName"), QStringLiteral("Ａ４"));
        // Moving the focus away from the name is what sets off the check for a duplicate, which
        // then empties the field.
        child<QLineEdit>(page, "txtWidth")->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(child<QLineEdit>(page, "txtName")->text().isEmpty());
        type(child<QLineEdit>(page, "txtWidth"), QStringLiteral("5"));
        child<QLineEdit>(page, "txtHeight")->setFocus(Qt::MouseFocusReason);
        // A width of 5 is not accepted and turns into 0 when the field is left. This raises no
        // message: the later count of two covers only the duplicate size and the duplicate name.
        EXPECT_EQ(child<QLineEdit>(page, "txtWidth")->text(), QStringLiteral("0"));
        type(child<QLineEdit>(page, "txtName"), QStringLiteral("正方形"));
        type(child<QLineEdit>(page, "txtWidth"), QStringLiteral("150"));
        type(child<QLineEdit>(page, "txtHeight"), QStringLiteral("150"));
        click(&sheet, "cmdOK");
        // Entries count from 0, so the first new one gets the old count as its id.
        EXPECT_EQ(sheet.GetPaperId(), before);
        EXPECT_EQ(sheet.orientation(), 0);
    });
    EXPECT_EQ(added.first, QDialog::Accepted);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1],
              QStringLiteral("同じ名前の用紙サイズが既に存在します。別の名前にしてください。"));
    ASSERT_EQ(CLane2App::instance().paperCount(), before + 1);
    EXPECT_EQ(CLane2App::instance().GetPaperSize(before), QSize(1500, 1500));

    // The size can be removed again; the list is made anew from the table.
    run([&](CConfigPaperDialog&, CPage3Config* page) {
        auto* list = child<QComboBox>(page, "cboPaper");
        const int item = list->findText(QStringLiteral("正方形"));
        ASSERT_GE(item, 0);
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
        EXPECT_TRUE(child<QPushButton>(page, "cmdDelete")->isEnabled());
        click(page, "cmdDelete");
        // findText gives -1 when an entry is missing, so a negative result means the size is gone
        // from the list.
        EXPECT_LT(list->findText(QStringLiteral("正方形")), 0);
        EXPECT_EQ(list->itemText(list->count() - 1), QStringLiteral("ユーザ定義..."));
        EXPECT_EQ(list->currentText(), QStringLiteral("Ａ４"));
    });
    // The steps end without pressing OK: the delete button alone has to take the entry out of the
    // table.
    EXPECT_EQ(CLane2App::instance().paperCount(), before);
}

// Adds sender frames to the picture side through its tool button and checks that exactly the two
// ticked ones arrive in the document.
TEST(FieldFrameSheet, ThePictureSideTakesTheSenderFramesTicked)
{
    test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    Lane2Shell shell;
    test::standInBook(shell.link(), false);
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    ASSERT_NE(shell.GetTailFrame(), nullptr);
    CTailDoc* doc = shell.GetTailDoc();
    ASSERT_NE(doc, nullptr);
    // Counted beforehand, so the check does not assume that a new picture side starts empty.
    const size_t before = doc->items().size();
    test::onNextDialog([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("差出人データ枠の追加"));
        click(d, "chkMyName");
        click(d, "chkMyAddress");
        click(d, "cmdOK");
    });
    auto* tool = shell.GetTailFrame()->findChild<QToolButton*>(QStringLiteral("cmd32853"));
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);
    EXPECT_EQ(doc->items().size(), before + 2);
    EXPECT_EQ(countOf<CMyDataObject>(*doc), 2);
}

// Saves a landscape card with a memo, then opens it through the dialog. The paper, orientation and
// comment shown for it are checked, and then that the file is remembered as the last one used.
TEST(LayoutFileDialogs, TheOpenDialogShowsTheSelectedLayoutAndRemembersItsFolder)
{
    test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("layouts"));
    const QString card = folder + QStringLiteral("card.QLF");
    {
        CHeadDoc doc;
        NewFileOptions o;
        o.kind = 461;
        o.orientation = 1;
        o.writing = 1;
        // The options describe a new-year card on its side with horizontal writing, so the saved
        // file has an orientation the dialog must read back as 横.
        templates::BuildTemplate(o, doc);
        doc.memo = platform::text::toCp932(QStringLiteral("年賀状の宛名"));
        QFile file(card);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(doc.saveToBytes());
    }
    CLane2App::instance().LastEADFile = folder + QStringLiteral("older.QLF");

    Lane2Shell shell;
    test::standInBook(shell.link(), false);
    shell.makeAddressRecords = [] { return std::make_unique<test::ListedRecords>(); };
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    // Set again once the shell has started, so the value is in force when the dialog opens. Only
    // its folder matters here: no file named older.QLF is written.
    CLane2App::instance().LastEADFile = folder + QStringLiteral("older.QLF");
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_NE(frame, nullptr);

    QString paper, orientation, comment, shownFolder;
    test::onNextDialog([&](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        // absolutePath has no slash at its end, while the test's folder string has one, so it is
        // added before the two are compared.
        shownFolder = dialog->directory().absolutePath() + QLatin1Char('/');
        // The name is typed into the file name box: a file chosen in the list is only chosen
        // once the dialog has listed the folder, which it does on a thread of its own, and OK
        // with nothing chosen leaves the dialog open.
        child<QLineEdit>(d, "fileNameEdit")->setText(QFileInfo(card).fileName());
        // Emitted by hand, since typing a name does not select a file in the list; the labels are
        // filled in response to this signal.
        Q_EMIT dialog->currentChanged(card);
        paper = child<QLabel>(d, "lblPaper")->text();
        orientation = child<QLabel>(d, "lblOrientation")->text();
        comment = child<QLabel>(d, "lblComment")->text();
        d->accept();
    });
    auto* tool = frame->findChild<QToolButton*>(QStringLiteral("cmd57601"));
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);
    EXPECT_EQ(shownFolder, folder);
    EXPECT_EQ(paper, QStringLiteral("はがき"));
    EXPECT_EQ(orientation, QStringLiteral("横"));
    EXPECT_EQ(comment, QStringLiteral("年賀状の宛名"));
    // Opening the card replaces the remembered older.QLF, so the next dialog would start from the
    // card's folder.
    EXPECT_EQ(CLane2App::instance().LastEADFile, card);
    ASSERT_NE(shell.GetHeadDoc(), nullptr);
    EXPECT_EQ(shell.GetHeadDoc()->orientation, 1);
}

// Writes small layouts with and without a stored paper name and checks what the dialog shows for
// them, including a size that matches no known paper.
TEST(LayoutFileDialogs, TheOpenDialogNamesThePaperOfALayoutThatStoresNoName)
{
    test::resetContext();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("layouts"));
    struct Case
    {
        QString storedName;
        QSize paper;
        int orientation;
        QString paperShown, orientationShown;
    };
    // Sizes are stored upright, with the orientation kept apart: 1000 by 1480 with orientation 1
    // is still the postcard, shown as 横. The table is therefore searched by the upright size.
    const Case cases[] = {
        {QStringLiteral("はがき"), QSize(1000, 1480), 1, QStringLiteral("はがき"),
         QStringLiteral("横")},
        // No stored name: the paper table's name, an envelope with its form.
        {QString(), QSize(1200, 2350), 0, QStringLiteral("長形３号"), QStringLiteral("縦")},
        {QString(), QSize(1200, 1760), 1, QStringLiteral("洋形１号"), QStringLiteral("横")},
        // A size the table does not hold has no name, and then no orientation either.
        {QString(), QSize(1234, 1777), 0, QString(), QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A file name per case, so no case can read what an earlier one wrote.
        const QString card = folder + QStringLiteral("card%1.QLF").arg(++n);
        {
            CHeadDoc doc;
            doc.paperName = platform::text::toCp932(c.storedName);
            doc.paperWidth = c.paper.width();
            doc.paperHeight = c.paper.height();
            doc.orientation = c.orientation;
            QFile file(card);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(doc.saveToBytes());
        }
        // A new dialog per case starts with no text from the last one, which matters for the case
        // that expects empty labels. It is never shown; emitting the signal is enough to fill
        // them.
        CHeadFileDialog dialog;
        Q_EMIT dialog.currentChanged(card);
        EXPECT_EQ(child<QLabel>(&dialog, "lblPaper")->text(), c.paperShown) << n;
        EXPECT_EQ(child<QLabel>(&dialog, "lblOrientation")->text(), c.orientationShown) << n;
    }
}
