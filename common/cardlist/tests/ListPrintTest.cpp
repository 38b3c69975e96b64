// The card-list print dialog driving whole jobs over a small set of cards, to PDF files that
// are read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariantMap>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "common/cardlist/CardFormats.h"
#include "common/cardlist/FixedLayouts.h"
#include "common/cardlist/ListOrder.h"
#include "common/cardlist/ListPrintJob.h"
#include "common/cardlist/frmPrintList.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace common::cardlist {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;

constexpr double kPointsPerMm = 72.0 / 25.4;

// The list in view: rows of card codes, some selected.
class FakeRows : public ListRows
{
public:
    // An empty list gives -1, which the dialog takes as nothing to print.
    int lastRow() const override { return int(codes.size()) - 1; }
    bool isSelected(int row) const override { return selected.count(row) > 0; }
    // The row is not checked against the size, so callers must stay between 0 and lastRow.
    int32_t code(int row) const override { return codes[size_t(row)]; }
    // A code may name a card that cardsByCode lacks; such a row plays a card deleted after the
    // list was filled.
    std::vector<int32_t> codes;
    // Row numbers counted from 0, not card codes: {0, 2, 4} marks the first, third and fifth row.
    std::set<int> selected;
};

// Runs the real dialog with fakes at its edges: rows from FakeRows, card fields from maps, message
// boxes answered from a queue, and a printer that writes a PDF. A test fills the cards, queues its
// answers in the order the dialog asks, clicks a button, and then checks the questions asked and
// the file read back.
class ListPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The card state, forms, printer and print target are shared by the whole process, so each
        // is put back to a known state before a test starts.
        cc::resetCards();
        cc::resetCardForms();
        folder = platform::testing::makeTempFolder(QStringLiteral("cardlist"));
        pdf = folder + QStringLiteral("list.pdf");
        auto& printer = platform::printer::systemPrinter();
        // All jobs of a test write to this one path. A second print replaces the first, so
        // readBack shows the latest job, and a job that sent nothing leaves no file.
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
        ms::SubSetModalFlg(0);
        // Answers are taken from the front. Once the queue is empty each box gets OK, so a test
        // may leave out the OKs at the end but must queue any other answer together with the ones
        // before it.
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            // The note naming the PDF file after each print is kept apart from the questions.
            if (r.prompt == common::printedToPdfText(pdf)) {
                printedNotes.push_back(r.prompt);
                return int16_t(ms::vbOK);
            }
            asked.push_back(r.prompt);
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
        auto& data = cc::cards().Data;
        // A successful read makes the card the one that Field looks at. A failed read returns
        // false and leaves the earlier card in place, so fields are meaningful only after a read
        // that worked.
        data.ReadCard = [this](int16_t, int32_t code) {
            // Raised before the lookup, as if the user pressed cancel while this very card was
            // being fetched. The read itself still succeeds, so the job has to notice the flag and
            // not a failure.
            if (code == cancelOn) frmPrCancel::Instance()->setProFlgCancel(-1);
            auto it = cardsByCode.find(code);
            if (it == cardsByCode.end()) return false;
            current = it->second;
            return true;
        };
        // A column the card does not hold gives an invalid QVariant, which lets a test name just
        // the columns it is about.
        data.Field = [this](int16_t, const QString& column) { return current.value(column); };
        // Looked up with count first, because the index operator of a map would add an empty memo
        // for a code that has none. The photo path is emptied for all cards, so no test here
        // prints a picture.
        data.ReadMemoPhoto = [this](int16_t, int32_t code, QString& memo, QString& photo) {
            memo = memos.count(code) ? memos[code] : QString();
            photo.clear();
        };
        rows = std::make_shared<FakeRows>();
    }
    void TearDown() override
    {
        frmPrCancel::Unload();
        // The answerer holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        ms::SetMsgBoxAnswerer(nullptr);
        ms::SubSetModalFlg(0);
        // Also drops the three Data functions, which capture the fixture in the same way.
        cc::resetCards();
    }

    // Gives codes 1 to count, with the title "本" and the number, and a price of 1000 times the
    // number: card 5 prints "5,000円". Rows are appended, so a second call needs the codes cleared
    // first or it lists the same cards twice.
    void addBooks(int count)
    {
        for (int i = 1; i <= count; ++i) {
            cardsByCode[i] = QVariantMap{{QStringLiteral("BookNm"), QStringLiteral("本%1").arg(i)},
                                         {QStringLiteral("Price"), 1000 * i}};
            rows->codes.push_back(i);
        }
    }

    std::unique_ptr<frmPrintList> open(int16_t kind)
    {
        // Must come before the constructor, which reads the kind from the card state and fits the
        // title, the paper hint and the password box to it.
        cc::cardState().CardType = kind;
        auto dialog = std::make_unique<frmPrintList>();
        dialog->SubSetRows(rows);
        dialog->show();
        return dialog;
    }

    // Finds the button by object name. A failed ASSERT leaves this helper only, so a wrong name is
    // reported while the calling test goes on.
    static void click(QWidget* dialog, const char* name)
    {
        auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        // The handlers run inside this call. It returns when the job is over, with its questions
        // answered and a preview closed, so checks can follow at once.
        b->click();
    }

    pdftext::Document readBack()
    {
        // The error is reported here, but the document is still returned, so the caller's own page
        // checks fail next to the cause.
        pdftext::Document d = pdftext::read(pdf);
        EXPECT_TRUE(d.ok) << d.error.toStdString();
        return d;
    }

    // The vertical middle of a word, measured from the top of the page: yMin 85 and yMax 95 points
    // have their middle at 90 points, which is 31.75 mm.
    static double middleMm(const pdftext::Word* w)
    {
        return (w->yMin + w->yMax) / 2 / kPointsPerMm;
    }

    QString folder;
    QString pdf;
    // The dialog holds this same object, so a test can add, clear or select rows while the dialog
    // is open and the next job sees the change.
    std::shared_ptr<FakeRows> rows;
    std::map<int32_t, QVariantMap> cardsByCode;
    std::map<int32_t, QString> memos;
    // The card read last; it stays in place until another read succeeds or a test sets it
    // directly.
    QVariantMap current;
    // No card has the code -1, so jobs run to the end unless a test names the card at which the
    // cancel comes.
    int32_t cancelOn = -1;
    // Grows through the whole test. It is cleared before a step whose questions are to be counted.
    std::vector<QString> asked;
    std::vector<QString> printedNotes;
    // Usually assigned whole before a click, which also throws away answers an earlier job did not
    // need.
    std::deque<int16_t> answers;
};

// Amounts of zero or less give no text at all; others are grouped in threes and take the yen sign
// word. This is the rule of this one function: the price of a valuable (kind 507) does print a
// negative amount.
TEST(ListPrintValues, AmountTexts)
{
    struct Case
    {
        int32_t amount;
        const char* text;
    };
    for (const Case& c : {Case{0, ""}, Case{-5, ""}, Case{1000, "1,000円"}, Case{999, "999円"},
                          Case{1234567, "1,234,567円"}})
        EXPECT_EQ(SubKingakuText(c.amount), QString::fromUtf8(c.text)) << c.amount;
}

// SubTakeLine cuts one line off the front of the text and leaves the remainder in it. The width is
// in bytes, two for a wide character: at 16, twenty wide characters come out as 8, 8 and 4. Narrow
// text stops one short of the limit, so twenty letters come out as 15 and 5. Line breaks are
// swallowed, and an empty line between two breaks disappears.
TEST(ListPrintValues, LinesAreTakenByShiftJisBytes)
{
    struct Case
    {
        QString text;
        int width;
        QStringList lines;
    };
    // 0x3042 is "あ", two bytes in Shift-JIS, so this text is 40 bytes long against the 20 of the
    // narrow one.
    const QString wide20 = QString(20, QChar(0x3042));
    const QString narrow20 = QString(20, QLatin1Char('a'));
    const Case cases[] = {
        {wide20,
         16,
         {QString(8, QChar(0x3042)), QString(8, QChar(0x3042)), QString(4, QChar(0x3042))}},
        {narrow20, 16, {QString(15, QLatin1Char('a')), QString(5, QLatin1Char('a'))}},
        {QStringLiteral("前\r\n\r\n後"), 16, {QStringLiteral("前"), QStringLiteral("後")}},
        // A multi-line box breaks its lines with a lone LF; a lone CR breaks a line too.
        {QStringLiteral("前\n\n後"), 16, {QStringLiteral("前"), QStringLiteral("後")}},
        {QStringLiteral("前\r後"), 16, {QStringLiteral("前"), QStringLiteral("後")}},
        {QStringLiteral("ああああ\r\nいい"),
         6,
         {QStringLiteral("あああ"), QStringLiteral("あ"), QStringLiteral("いい")}},
        {QStringLiteral("ああああ\nいい"),
         6,
         {QStringLiteral("あああ"), QStringLiteral("あ"), QStringLiteral("いい")}},
        {QStringLiteral("短い"), 16, {QStringLiteral("短い")}},
    };
    for (const Case& c : cases) {
        QString rest = c.text;
        QStringList got;
        // A do loop, as a text is taken at least once. It ends only because each call shortens the
        // remainder; a call that took nothing would hang the test here.
        do {
            got << SubTakeLine(rest, c.width);
        } while (!rest.isEmpty());
        EXPECT_EQ(got, c.lines) << c.text.toStdString();
    }
}

// Three cards, the second of them 50 lines tall. The first page holds card 1, the tall row begins
// on the second page and runs on to the third, and card 3 follows it. At least three pages are
// asked for and no exact number, since the rest depends on the line height.
TEST_F(ListPrint, TheListOrderPrintsEveryItemAndContinuesATallRow)
{
    addBooks(3);
    // A title of 50 lines: taller than a page, it goes on over the next.
    QStringList many;
    for (int i = 1; i <= 50; ++i) many << QStringLiteral("行%1").arg(i);
    cardsByCode[2][QStringLiteral("BookNm")] = many.join(QStringLiteral("\r\n"));
    // A data folder whose "OrbList.ini" has no section for the books.
    cc::cards().DataPath = folder;
    // The same name goes to all entries, so the test does not depend on which one belongs to the
    // kind.
    for (QString& name : cc::cards().ListName) name = QStringLiteral("書籍");
    auto dialog = open(301);
    click(dialog.get(), "opt2_1");
    dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))
        ->setCurrentText(QStringLiteral("8"));
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 1u);  // no memo question for the list order
    const pdftext::Document text = readBack();
    ASSERT_GE(text.pages.size(), 3u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    EXPECT_TRUE(text.find(QStringLiteral("本1"), 0));
    // The tall row starts a new page, as a row that does not fit does, and runs on to the next.
    EXPECT_TRUE(text.find(QStringLiteral("行1"), 1));
    EXPECT_FALSE(text.find(QStringLiteral("行50"), 1));
    EXPECT_TRUE(text.find(QStringLiteral("行50"), 2));
    EXPECT_TRUE(text.find(QStringLiteral("本3")));
    // Without a stored layout every item is a column of the same width: 13 for books.
    const pdftext::Word* title = text.find(QStringLiteral("書名"), 0);
    // The first two captions are neighbours, so the distance between their left edges is one
    // column: 250 mm over 13 items, about 19.2 mm.
    const pdftext::Word* writer = text.find(QStringLiteral("著者"), 0);
    ASSERT_TRUE(title && writer);
    EXPECT_NEAR((writer->xMin - title->xMin) / kPointsPerMm, 250.0 / 13, 0.5);
    EXPECT_TRUE(text.find(QStringLiteral("ＵＲＬ"), 0));
}

// Saves an arrangement in which order, caption, width and visibility all differ from the default,
// and then checks each of them on paper.
TEST_F(ListPrint, TheListOrderFollowsTheColumnsTheUserArranged)
{
    addBooks(2);
    cardsByCode[1][QStringLiteral("WriterNm")] = QStringLiteral("作者甲");
    cc::cards().DataPath = folder;
    for (QString& name : cc::cards().ListName) name = QStringLiteral("書籍");
    // The layout functions take no kind as argument, so the card state has to name it before items
    // are loaded or saved, earlier than open would do it.
    cc::cardState().CardType = 301;
    // The author first under a caption of the user's, then the title; every other item hidden.
    std::vector<cc::ListLayout::Item> items = cc::ListLayout::FncLoadItems();
    ASSERT_GE(items.size(), 13u);
    cc::ListLayout::Item author = items[1];
    author.caption = QStringLiteral("書いた人");
    author.width = 30;
    cc::ListLayout::Item title = items[0];
    title.width = 10;
    // The third item onwards. Together with the two shown ones, each item is handed back once,
    // either shown or hidden.
    std::vector<cc::ListLayout::Item> hidden(items.begin() + 2, items.end());
    ASSERT_TRUE(cc::ListLayout::SubSaveItems({author, title}, hidden));

    auto dialog = open(301);
    click(dialog.get(), "opt2_1");
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    // The new caption heads the first column. The second starts 187.5 mm to its right, 30 of 40
    // parts of the 250 mm.
    const pdftext::Word* first = text.find(QStringLiteral("書いた人"), 0);
    const pdftext::Word* second = text.find(QStringLiteral("書名"), 0);
    ASSERT_TRUE(first && second);
    // The widths share the 250 mm in proportion: 30 to 10.
    EXPECT_NEAR((second->xMin - first->xMin) / kPointsPerMm, 250.0 * 30 / 40, 0.5);
    const pdftext::Word* writer = text.find(QStringLiteral("作者甲"), 0);
    ASSERT_TRUE(writer);
    EXPECT_NEAR(writer->xMin / kPointsPerMm, 12, 1.5);  // the first column, from the left edge
    // The author's name must end before the second column begins, so the value is shown to stand
    // in the column whose caption was moved.
    EXPECT_LT(writer->xMax, second->xMin);
    EXPECT_TRUE(text.find(QStringLiteral("本2"), 0));
    EXPECT_FALSE(text.find(QStringLiteral("著者"), 0));
    EXPECT_FALSE(text.find(QStringLiteral("ＵＲＬ"), 0));
    EXPECT_FALSE(text.find(QStringLiteral("1,000円"), 0));
}

// The edge case of a layout without columns: the shared width has nothing to be divided among, and
// the rows have nothing to show.
TEST_F(ListPrint, TheListOrderWithEveryColumnHiddenPrintsOnePage)
{
    addBooks(60);
    cc::cards().DataPath = folder;
    for (QString& name : cc::cards().ListName) name = QStringLiteral("書籍");
    cc::cardState().CardType = 301;
    // The first argument lists the shown items and the second the hidden ones, so the whole
    // default set goes into hiding.
    ASSERT_TRUE(cc::ListLayout::SubSaveItems({}, cc::ListLayout::FncLoadItems()));

    auto dialog = open(301);
    click(dialog.get(), "opt2_1");
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    // Sixty cards would not fit on one page if their rows were drawn. One page with just the list
    // name shows that the rows were left out and not printed empty.
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_TRUE(text.find(QStringLiteral("書籍"), 0));  // the list name
    EXPECT_FALSE(text.find(QStringLiteral("本1"), 0));
}

// The dialog is written in 9.75-point Gothic, every caption drawn whole in its place, in a
// portrait and in a landscape kind.
TEST_F(ListPrint, TheDialogIsWrittenInGothicWithEveryCaptionWhole)
{
    // 301 shows the landscape hint and 401 the portrait one, so both texts are measured.
    for (int16_t kind : {int16_t(301), int16_t(401)}) {
        auto dialog = open(kind);
        // Lets the layout settle; before that the widgets do not have the sizes compared below.
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(dialog->font().pointSizeF(), 9.75) << kind;
        // The face asked for may not be installed, so the expected family goes through the same
        // substitution as the dialog's font.
        EXPECT_EQ(dialog->font().family(),
                  platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")))
            << kind;
        int captions = 0;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // Hidden widgets have no place on the dialog. The password box is one of them for
            // kinds without a secret.
            if (!w->isVisibleTo(dialog.get())) continue;
            QString caption;
            if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
            if (caption.isEmpty()) continue;
            ++captions;
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 9.75) << caption.toStdString();
            // The drawn width of the caption in the widget's own font must fit inside the widget,
            // or its end would be cut off. The height is checked in the same way below.
            EXPECT_LE(w->fontMetrics().horizontalAdvance(caption), w->width())
                << caption.toStdString();
            EXPECT_LE(w->fontMetrics().height(), w->height()) << caption.toStdString();
        }
        // Without this the test would also pass if the loop had found no caption to measure.
        EXPECT_GT(captions, 0) << kind;
    }
}

// One dialog goes through the outcomes in turn: empty list, empty selection, declined
// confirmation, finished job, format switch and close. The recorded questions are cleared between
// steps, so each count belongs to one click.
TEST_F(ListPrint, TheDialogChecksTheRowsAndAsksAsItShould)
{
    auto dialog = open(301);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("書籍の印刷"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPRType_0"))->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    // An empty list.
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("印刷する項目がありません"));

    // The rows arrive after the dialog was opened on an empty list. That works because the dialog
    // asks the shared rows object at each click.
    addBooks(5);
    asked.clear();
    // Chooses the selected rows while none is selected. The dialog has to stop with a message and
    // must not take the count of 0 as all rows.
    click(dialog.get(), "opt_0");
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("印刷する行が選択されていません"));

    // Three selected rows; the confirmation is declined: nothing is printed.
    rows->selected = {0, 2, 4};
    asked.clear();
    answers = {ms::vbCancel};
    // The counter belongs to the printer shared by all tests and may already be above zero, so
    // only the difference before and after counts.
    const int sent = platform::printer::systemPrinter().documentsSent();
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("3件印刷します。プリンターの準備はよろしいですか?"));
    EXPECT_EQ(platform::printer::systemPrinter().documentsSent(), sent);

    // All rows, no memos: the confirmation, then the memo question; five rows printed.
    click(dialog.get(), "opt_1");
    asked.clear();
    // In the order of asking: OK to the confirmation, then No to the memos. Swapped, the No would
    // decline the print.
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], QStringLiteral("全件印刷します。プリンターの準備はよろしいですか?"));
    EXPECT_EQ(asked[1], QStringLiteral("メモの印刷をしますか？"));
    EXPECT_TRUE(dialog->isVisible());
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);  // A4 landscape
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(text.find(QStringLiteral("本%1").arg(i))) << i;
    EXPECT_TRUE(text.find(QStringLiteral("5,000円")));

    // Switching to the list order enables the font sizes; back again disables them.
    auto* font = dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"));
    // Still disabled after a whole job in the fixed format; the two clicks that follow show that
    // the format alone decides this.
    EXPECT_FALSE(font->isEnabled());
    EXPECT_EQ(font->currentText(), QStringLiteral("9"));
    click(dialog.get(), "opt2_1");
    EXPECT_TRUE(font->isEnabled());
    click(dialog.get(), "opt2_0");
    EXPECT_FALSE(font->isEnabled());
    // Closing runs unload, which gives up the modal guard, so the flag is back at 0 although the
    // dialog object still exists.
    click(dialog.get(), "cmdPR_2");
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
}

// The table begins 20 mm from the top with a header band of 10 mm, and bands of 10 mm follow. A
// card without memo takes one band, so fifteen fit; with its memo it takes three, so five fit.
TEST_F(ListPrint, FifteenRowsAPageOrFiveWithMemos)
{
    addBooks(16);
    auto dialog = open(301);
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 2u);
    ASSERT_TRUE(text.find(QStringLiteral("本15"), 0));
    ASSERT_TRUE(text.find(QStringLiteral("本16"), 1));
    // The 16th row is the first of page 2, in band 2 under the header band (upper line 0-5).
    EXPECT_NEAR(middleMm(text.find(QStringLiteral("本16"), 1)), 20 + 10 + 2.5, 1.0);
    // 20 for the top, 10 for the header band and 2.5 for the middle of the upper 5 mm line: 32.5
    // mm. Card 1 on the first page and card 16 on the second stand at the same height, so the page
    // break starts again from the top.
    EXPECT_NEAR(middleMm(text.find(QStringLiteral("本1"), 0)), 20 + 10 + 2.5, 1.0);

    // With memos: rows in bands 2, 5, 8, 11, 14; the 6th on a new page.
    cardsByCode.clear();
    // The dialog stays open and keeps its rows object; emptying it before addBooks avoids listing
    // the first cards twice.
    rows->codes.clear();
    addBooks(6);
    // The break inside the memo is there to be dropped: the text is looked for as one word further
    // down.
    for (int i = 1; i <= 6; ++i) memos[i] = QStringLiteral("メモ%1\r\n続き").arg(i);
    answers = {ms::vbOK, ms::vbYes};
    click(dialog.get(), "cmdPR_0");
    text = readBack();
    ASSERT_EQ(text.pages.size(), 2u);
    for (int i = 1; i <= 5; ++i) {
        const pdftext::Word* w = text.find(QStringLiteral("本%1").arg(i), 0);
        ASSERT_TRUE(w) << i;
        // Three bands a card, starting with band 2 under the header. Card 3 is in band 8, whose
        // upper line has its middle at 20 + 70 + 2.5 = 92.5 mm.
        const int band = 2 + 3 * (i - 1);
        EXPECT_NEAR(middleMm(w), 20 + 10 * (band - 1) + 2.5, 1.0) << i;
        // The memo joined without its line break.
        EXPECT_TRUE(text.find(QStringLiteral("メモ%1続き").arg(i), 0)) << i;
    }
    EXPECT_TRUE(text.find(QStringLiteral("本6"), 1));
}

// Two rules share this job: a secret prints as "****" until the box is ticked, and a card that
// cannot be read is left out, counted and reported once at the end while the others still print.
TEST_F(ListPrint, PinsPrintMaskedUnlessTickedAndUnreadableCardsAreCounted)
{
    for (int i = 1; i <= 3; ++i) {
        cardsByCode[i] = QVariantMap{{QStringLiteral("CardNm"), QStringLiteral("カード%1").arg(i)},
                                     {QStringLiteral("CardPassWord"), QStringLiteral("1234")},
                                     {QStringLiteral("SimeDay"), 15},
                                     {QStringLiteral("HikiMonth"), QStringLiteral("翌月")},
                                     {QStringLiteral("HikiDay"), 10}};
        rows->codes.push_back(i);
    }
    rows->codes.push_back(99);  // deleted after the list was filled
    auto dialog = open(502);
    auto* tick = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
    ASSERT_TRUE(tick->isVisible());
    EXPECT_FALSE(tick->isChecked());
    // The confirmation, the memo question, and last the notice about the card that could not be
    // printed.
    answers = {ms::vbOK, ms::vbNo, ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], QStringLiteral("印刷できなかったカードがあります（1件）。"));
    pdftext::Document text = readBack();
    EXPECT_TRUE(text.find(QStringLiteral("カード3")));
    EXPECT_TRUE(text.find(QStringLiteral("15日締/")));
    EXPECT_TRUE(text.find(QStringLiteral("****")));
    EXPECT_FALSE(text.find(QStringLiteral("1234")));
    EXPECT_TRUE(text.find(QStringLiteral("<<")));
    EXPECT_TRUE(text.find(QStringLiteral(">>・・・ziv")));

    // The same dialog prints again. Each job reads the box as it stands at that moment, so a tick
    // set between two jobs counts for the second.
    tick->setChecked(true);
    asked.clear();
    answers = {ms::vbOK, ms::vbNo, ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    text = readBack();
    EXPECT_TRUE(text.find(QStringLiteral("1234")));
    EXPECT_FALSE(text.find(QStringLiteral("****")));
}

// The unit changes the text behind the number and not the number itself: 150 with unit 2 prints
// "150万円". A balance of 0 prints nothing, not "0円".
TEST_F(ListPrint, DepositAmountsKeepTheirUnit)
{
    cardsByCode[1] = QVariantMap{{QStringLiteral("BankNm"), QStringLiteral("銀行")},
                                 {QStringLiteral("Balance"), 150},
                                 {QStringLiteral("BalanceTani"), 2}};
    cardsByCode[2] = QVariantMap{{QStringLiteral("BankNm"), QStringLiteral("信金")},
                                 {QStringLiteral("Balance"), 0}};
    rows->codes = {1, 2};
    auto dialog = open(501);
    // This kind offers no choice to print secrets, so the box is hidden and not merely left
    // unticked.
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"))->isVisible());
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);  // A4 landscape
    EXPECT_TRUE(text.find(QStringLiteral("150万円")));
    EXPECT_TRUE(text.find(QStringLiteral("信金")));
    EXPECT_FALSE(text.find(QStringLiteral("0円")));
}

// Cancels once in a preview and once in a print. In both cases the pages are dropped, no document
// is counted and the dialog is shown again, ready for another job.
TEST_F(ListPrint, ACancelledPreviewLeavesNothingAndTheDialogComesBack)
{
    addBooks(5);
    // The third of five cards, so the cancel comes in the middle of the drawing with some rows
    // already on the page.
    cancelOn = 3;
    auto dialog = open(301);
    const int sent = platform::printer::systemPrinter().documentsSent();
    answers = {ms::vbNo};  // the memo question; the preview asks no confirmation
    click(dialog.get(), "cmdPR_3");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(platform::printer::systemPrinter().documentsSent(), sent);
    // A preview is created as a child of the dialog, so one left behind would be found here.
    EXPECT_FALSE(dialog->findChild<frmPreViewMain*>());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(common::PrnTarget, nullptr);

    // The same cancel while printing: nothing reaches the printer.
    asked.clear();
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(platform::printer::systemPrinter().documentsSent(), sent);
    // The printer would have written this path, so no file at all means that not even an empty
    // document was sent.
    EXPECT_FALSE(QFile::exists(pdf));
}

// Kind 404 asks nothing in a preview: the confirmation belongs to printing, and asksMemo leaves
// this kind out. The preview must therefore come up straight from the click.
TEST_F(ListPrint, APreviewShowsUntilClosedAndNoMemoQuestionForPortraitKinds)
{
    addBooks(2);
    auto dialog = open(404);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPRType_0"))->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。"));
    bool seen = false;
    // The sheets let events run while they are drawn: the preview is closed once it is up.
    QTimer closer;
    // The click below does not return while the preview is open, so the closing has to come from a
    // timer that runs inside the preview's own event loop.
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        auto* preview = qobject_cast<frmPreViewMain*>(QApplication::activeModalWidget());
        // The timer already fires while the pages are being drawn, when another window or none is
        // modal, so it waits for the next turn.
        if (!preview) return;
        seen = true;
        preview->close();
    });
    closer.start(10);
    click(dialog.get(), "cmdPR_3");
    EXPECT_TRUE(seen);
    // Looked at after the click has returned; an unexpected question would have been answered with
    // OK and would show up here.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(dialog->isVisible());
}

// Presses the print button inside a running preview. The second job runs within the first click,
// with the memo answer given for the preview, and the dialog returns when both are over.
TEST_F(ListPrint, PrintingFromThePreviewSendsTheSameJobToThePrinter)
{
    addBooks(3);
    auto dialog = open(301);
    const int sent = platform::printer::systemPrinter().documentsSent();
    bool pressed = false;
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&pressed] {
        auto* preview = qobject_cast<frmPreViewMain*>(QApplication::activeModalWidget());
        // The timer goes on firing while the job prints, so without the flag the button could be
        // pressed twice and two documents sent.
        if (!preview || pressed) return;
        // Looked for inside the preview, because the dialog has a button of the same object name.
        auto* print = preview->findChild<QPushButton*>(QStringLiteral("cmdPR_0"));
        ASSERT_TRUE(print);
        EXPECT_EQ(print->text(), QStringLiteral("印刷実行"));
        pressed = true;
        print->click();
    });
    presser.start(10);
    answers = {ms::vbNo};  // the memo question, asked once for the preview
    click(dialog.get(), "cmdPR_3");
    EXPECT_TRUE(pressed);
    // One question in all: the printout reuses the memo answer, and pressing print in the preview
    // counts as the confirmation.
    EXPECT_EQ(asked.size(), 1u);
    // One more document and not two, as showing the preview does not count as sending.
    EXPECT_EQ(platform::printer::systemPrinter().documentsSent(), sent + 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(dialog->isVisible());
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(text.find(QStringLiteral("本%1").arg(i))) << i;
}

// The memo question comes after the confirmation but before any preview or printer is set up, so
// Cancel there leaves nothing to clean away. Without a provider it closes the dialog, unlike a
// declined confirmation, which leaves it open.
TEST_F(ListPrint, CancelAtTheMemoQuestionClosesTheDialogAndPrintsNothing)
{
    addBooks(2);
    for (int index : {0, 3}) {
        auto dialog = open(301);
        bool unloaded = false;
        QObject::connect(dialog.get(), &frmPrintList::UnloadForm, [&unloaded] { unloaded = true; });
        const int sent = platform::printer::systemPrinter().documentsSent();
        asked.clear();
        // Printing asks for confirmation first, so Cancel is the second answer there; a preview
        // skips that question and Cancel comes first.
        answers = index == 0 ? std::deque<int16_t>{ms::vbOK, ms::vbCancel}
                             : std::deque<int16_t>{ms::vbCancel};
        click(dialog.get(), index == 0 ? "cmdPR_0" : "cmdPR_3");
        ASSERT_FALSE(asked.empty()) << index;
        EXPECT_EQ(asked.back(), QStringLiteral("メモの印刷をしますか？")) << index;
        // Callers learn of the closing through this signal. It was connected after open, so it
        // shows the closing and nothing from the construction.
        EXPECT_TRUE(unloaded) << index;
        EXPECT_FALSE(dialog->isVisible()) << index;
        EXPECT_EQ(ms::FncGetModalFlg(), 0) << index;
        EXPECT_EQ(platform::printer::systemPrinter().documentsSent(), sent) << index;
        // The question is put before the preview is created, so there is no window to find, and no
        // file either.
        EXPECT_FALSE(dialog->findChild<frmPreViewMain*>()) << index;
        EXPECT_FALSE(QFile::exists(pdf)) << index;
    }
}

// The list order needs landscape for all kinds, while the fixed format depends on the kind. For
// 301 and 501 the text therefore stays the same through both clicks, and for 401, 404 and 406 it
// changes and changes back.
TEST_F(ListPrint, TheFormatChoiceShowsThePaperTheLayoutNeeds)
{
    const QString portrait =
        QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。");
    const QString landscape =
        QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。");
    struct Case
    {
        int16_t kind;
        bool portraitFixed;
    };
    for (const Case& c :
         {Case{301, false}, Case{501, false}, Case{401, true}, Case{404, true}, Case{406, true}}) {
        auto dialog = open(c.kind);
        auto* hint = dialog->findChild<QLabel*>(QStringLiteral("lblPRType_0"));
        const QString fixed = c.portraitFixed ? portrait : landscape;
        // This first text comes from the constructor and the later ones from opt2Clicked. The two
        // work out the orientation separately, so the test holds them to the same result.
        EXPECT_EQ(hint->text(), fixed) << c.kind;
        click(dialog.get(), "opt2_1");
        EXPECT_EQ(hint->text(), landscape) << c.kind;
        click(dialog.get(), "opt2_0");
        EXPECT_EQ(hint->text(), fixed) << c.kind;
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPRType_1"))->text(),
                  QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"));
    }
}

// The heading is centred over the table, so its place depends on the table's edges: for 301 the
// middle of 15 and 275 is 145 mm, for 404 the middle of 10 and 190 is 100 mm.
TEST_F(ListPrint, ThePageHeadingStandsAboveTheLayoutOfItsOrientation)
{
    addBooks(1);
    struct Case
    {
        int16_t kind;
        std::deque<int16_t> answers;
        double left, right, top;  // heading band: x left-right, y top to top + 10
        double pageTop;           // band of the page number
    };
    // The portrait layout puts its page number 10 mm lower than the heading, at 15; the landscape
    // one has both in the band at 5.
    for (const Case& c :
         {Case{301, {ms::vbOK, ms::vbNo}, 15, 275, 5, 5}, Case{404, {ms::vbOK}, 10, 190, 5, 15}}) {
        auto dialog = open(c.kind);
        answers = c.answers;
        click(dialog.get(), "cmdPR_0");
        const pdftext::Document text = readBack();
        ASSERT_FALSE(text.pages.empty()) << c.kind;
        const pdftext::Word* open = text.find(QStringLiteral("<<"), 0);
        ASSERT_TRUE(open) << c.kind;
        // Searched by its beginning, because the closing mark runs together with the text after it
        // into one printed word.
        const pdftext::Word* close = nullptr;
        for (const pdftext::Word& w : text.words)
            if (w.page == 0 && w.text.startsWith(QStringLiteral(">>"))) close = &w;
        ASSERT_TRUE(close) << c.kind;
        // From the start of the opening mark to the end of the closing word: the middle of the
        // whole heading, whatever the title between them is.
        EXPECT_NEAR((open->xMin + close->xMax) / 2 / kPointsPerMm, (c.left + c.right) / 2, 1.0)
            << c.kind;
        EXPECT_NEAR(middleMm(open), c.top + 5, 1.0) << c.kind;
        const pdftext::Word* page = text.find(QStringLiteral("page:"), 0);
        ASSERT_TRUE(page) << c.kind;
        EXPECT_NEAR(middleMm(page), c.pageTop + 5, 1.0) << c.kind;
        // A lone "1" may stand elsewhere on the page, so it counts only to the right of "page:"
        // and within 1 mm of its height.
        const pdftext::Word* number = nullptr;
        for (const pdftext::Word& w : text.words)
            if (w.page == 0 && w.text == QStringLiteral("1") && w.xMin > page->xMax &&
                std::abs(middleMm(&w) - middleMm(page)) < 1)
                number = &w;
        ASSERT_TRUE(number) << c.kind;
        // The number is set against the right edge: it must end inside the band, and no more than
        // 3 mm from its edge.
        EXPECT_LE(number->xMax / kPointsPerMm, c.right) << c.kind;
        EXPECT_GE(number->xMax / kPointsPerMm, c.right - 3) << c.kind;
    }
}

// The set-up's choices are kept in shared state, yet a job overrules the paper with the A4 its
// layout needs. Both halves matter: the choice must not be lost, and it must not bend the layout.
TEST_F(ListPrint, ThePrinterSetUpKeepsTheChosenPaperAndColour)
{
    addBooks(1);
    auto dialog = open(301);
    // Stands in for the system's printer dialog: it changes the printer as a user would and
    // returns true, as for OK.
    platform::printer::setPrintDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::JisB5));
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    });
    click(dialog.get(), "cmdPR_1");
    platform::printer::setPrintDialogRunner(nullptr);
    // The set-up has copied the choice into the shared print state, where later jobs look. B5
    // shows that the default was really replaced.
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperB5);
    EXPECT_EQ(common::PrnColorMode, 1);
    // The job still prints on the A4 its layout needs.
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    // 297 mm is the long side of A4, so the page is A4 laid sideways although B5 was chosen
    // before.
    EXPECT_NEAR(text.pages[0].width / kPointsPerMm, 297, 1.0);
}

// Each kind's ruled row: one card with its fields, and where each value must stand in the row
// band under the header (x from the row's left edge, the middle of the line from the row top).
struct PlacedValue
{
    const char* text;
    float xMm;  // start of a left-aligned value, end of a right-aligned one; below 0 not checked
    bool right;
    // Counted from the top of the 10 mm row band: a single line has its middle near 5, two lines
    // near 2.5 and 7.5, three near 1.5, 4.5 and 7.5.
    float middleMm;
};

struct PlacedCaption
{
    const char* text;
    float xMm;  // centre, or start when left-aligned
    bool left;
    float middleMm;  // from the top of the header band
};

struct KindRow
{
    int16_t kind;
    const char* title;
    QVariantMap card;
    // The first entry must be a left-aligned value at x 0: the test takes the row's left edge from
    // it and measures the others against that.
    std::vector<PlacedValue> placed;
    // This and the members after it have defaults, so a kind without such checks can end its
    // braces early.
    std::vector<PlacedCaption> captions = {};
    std::vector<const char*> absent = {};  // no printed word contains these
    // Runs before the dialog is opened, for a kind whose title and captions are taken from the
    // card state.
    std::function<void()> setUp = {};
};

// One entry for each case and not for each kind: 507 appears four times, as its loan column looks
// different with a bonus, without one, without a loan and with a loan amount below 1. A value may
// hold more than its cell takes, to show where the text is cut. Secrets are given in clear and
// expected as "****".
std::vector<KindRow> kindRows()
{
    auto s = [](const char* v) { return QVariant(QString::fromUtf8(v)); };
    return {
        {302,
         "音 楽",
         {{QStringLiteral("TitleNm"), s("題名甲")},
          {QStringLiteral("Performer"), s("歌手乙")},
          {QStringLiteral("GenreNm"), s("ジャズ")},
          {QStringLiteral("CompanyNm"), s("会社丙")},
          {QStringLiteral("ShopNm"), s("店丁")},
          {QStringLiteral("BunruiNm1"), s("分甲")},
          {QStringLiteral("BunruiNm2"), s("分乙")},
          {QStringLiteral("Price"), 2500},
          {QStringLiteral("PersonNm"), s("父")},
          {QStringLiteral("PlaceNm"), s("棚")},
          {QStringLiteral("MusicList"), s("曲一\r\n曲二")}},
         {{"題名甲", 0, false, 2.5},
          {"歌手乙", 0, false, 7.5},
          {"ジャズ", 30, false, 7.5},
          {"会社丙", 60, false, 2.5},
          {"店丁", 60, false, 7.5},
          {"分甲", 90, false, 2.5},
          {"分乙", 90, false, 7.5},
          {"2,500円", 145, true, 7.5},
          {"父", 145, false, 2.5},
          {"棚", 145, false, 7.5},
          {"曲一", 175, false, 3},
          {"曲二", -1, false, 3}}},
        {303,
         "映 像",
         {{QStringLiteral("TitleNm"), s("映画甲")},
          {QStringLiteral("GenreNm"), s("喜劇")},
          {QStringLiteral("Performer"), s("俳優乙")},
          {QStringLiteral("DirecterNm"), s("監督丙")},
          {QStringLiteral("BunruiNm1"), s("分甲")},
          {QStringLiteral("BunruiNm2"), s("分乙")},
          {QStringLiteral("BunruiNm3"), s("分丙")},
          {QStringLiteral("Price"), 4800},
          {QStringLiteral("ShopNm"), s("店丁")},
          {QStringLiteral("PersonNm"), s("母")},
          {QStringLiteral("PlaceNm"), s("箱")},
          {QStringLiteral("Music"), s("作曲戊")},
          {QStringLiteral("Clothes"), s("衣装己")},
          {QStringLiteral("FineArts"), s("美術庚")}},
         {{"映画甲", 0, false, 2.5},
          {"喜劇", 0, false, 7.5},
          {"俳優乙", 60, false, 2.5},
          {"監督丙", 60, false, 7.5},
          {"分甲", 90, false, 1.5},
          {"分乙", 90, false, 4.5},
          {"分丙", 90, false, 8},
          {"4,800円", 170, true, 5},
          {"店丁", 170, false, 5},
          {"母", 200, false, 2.5},
          {"箱", 200, false, 7.5},
          {"作曲戊", 230, false, 1.5},
          {"衣装己", 230, false, 4.5},
          {"美術庚", 230, false, 7.5}}},
        {304,
         "購入ソフト",
         {{QStringLiteral("SoftNm"), s("表計算")},
          {QStringLiteral("SerNo"), s("SN-1")},
          {QStringLiteral("PersonNm"), s("兄")},
          {QStringLiteral("PlaceNm"), s("机")},
          {QStringLiteral("Version"), s("v2")},
          {QStringLiteral("Price"), 9800},
          {QStringLiteral("CompanyNm"), s("発売甲")},
          {QStringLiteral("ShopNm"), s("店乙")},
          {QStringLiteral("UserId"), s("U-7")},
          {QStringLiteral("BunruiNm"), s("事務")},
          {QStringLiteral("ComTel"), s("03-1")},
          {QStringLiteral("ComFax"), s("03-2")},
          {QStringLiteral("ComZip"), s("100-0001")},
          {QStringLiteral("ComAddress"), s("\t東京都\r\n港区 ")},
          {QStringLiteral("ComEmail"),
           QVariant(QString(77, QLatin1Char('m')) + QStringLiteral("全角"))},
          {QStringLiteral("SupportTime"), s("平日")}},
         {{"表計算", 0, false, 1.5},
          {"SN-1", 0, false, 4.5},
          {"兄", 0, false, 7.5},
          {"机", 30, false, 7.5},
          {"v2", 60, false, 1.5},
          {"9,800円", 85, true, 4.5},
          {"発売甲", 85, false, 1.5},
          {"店乙", 85, false, 4.5},
          {"U-7", 85, false, 7.5},
          {"事務", 115, false, 1.5},
          {"03-1", 115, false, 4.5},
          {"03-2", 115, false, 7.5},
          {"100-0001", 145, false, 1.5},
          {"東京都港区", 145, false, 4.5},
          // Cut at 78 bytes: the double-byte character over the limit is left out.
          {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", 145,
           false, 7.5},
          {"平日", 173, false, 1.5}},
         // The list window's captions, each after one half-width blank (1.4 mm at 8 pt).
         {{"所有者", 15, false, 7.5},
          {"保管場所", 45, false, 7.5},
          {"〒", 147.4f, true, 1.5},
          {"ｻﾎﾟｰﾄ時間", 175.4f, true, 1.5},
          {"E-mail", 147.4f, true, 7.5}}},
        {305,
         "衣 類",
         {{QStringLiteral("BunruiNm"), s("上着")},
          {QStringLiteral("MakerNm"), s("銘柄甲")},
          {QStringLiteral("SpringFlg"), 1},
          {QStringLiteral("AutumnFlg"), 1},
          {QStringLiteral("PersonNm"), s("父")},
          {QStringLiteral("PlaceNm"), s("箪笥")},
          {QStringLiteral("IruiSize"), s("Ｌ")},
          {QStringLiteral("ShopNm"), s("店乙")},
          {QStringLiteral("Price"), 1234567},
          {QStringLiteral("Form"), s("綿")},
          {QStringLiteral("WearHistory"), QVariant(QString(50, QLatin1Char('w')))},
          {QStringLiteral("HPaddress"), s("http://clothes.example")}},
         {{"上着", 0, false, 2.5},
          {"銘柄甲", 0, false, 7.5},
          {"春", 31, false, 5},
          {"秋", -1, false, 5},
          {"父", 51, false, 2.5},
          {"箪笥", 51, false, 7.5},
          {"Ｌ", 81, false, 2.5},
          {"店乙", 81, false, 7.5},
          {"1,234,567円", 137, true, 7.5},
          {"綿", 137, false, 2},
          // 40 bytes a line, the second line 4 mm lower.
          {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", 198, false, 2},
          {"wwwwwwwwww", 198, false, 6}},
         {{"購入店", 96.5, false, 7}, {"着用履歴", 229, false, 4.5}},
         {"夏", "冬", "http://clothes.example"}},
        {403,
         "グルメ",
         {{QStringLiteral("TitleNm"), s("食堂甲")},
          {QStringLiteral("Tel"), s("03-9")},
          {QStringLiteral("BunruiNm1"), s("分甲")},
          {QStringLiteral("BunruiNm2"), s("分乙")},
          {QStringLiteral("BunruiNm3"), s("分丙")},
          {QStringLiteral("PersonNm"), s("姉")},
          {QStringLiteral("Holiday"), s("月曜")},
          {QStringLiteral("Price"), 3000},
          {QStringLiteral("Sankasya"), s("友人")},
          {QStringLiteral("Place"), s("横浜")},
          {QStringLiteral("HPaddress"), s("http://food.example")}},
         {{"食堂甲", 0, false, 2.5},
          {"03-9", 0, false, 7.5},
          {"分甲", 60, false, 1.5},
          {"分乙", 60, false, 4.5},
          {"分丙", 60, false, 7.5},
          {"姉", 90, false, 2.5},
          {"月曜", 90, false, 7.5},
          {"3,000円", 145, true, 7.5},
          {"友人", 145, false, 3},
          {"横浜", 202.25f, false, 3}},
         {{"ＴＥＬ", 30, false, 7}},
         // The address prints on the memo band only, and no memo was asked for.
         {"http://food.example"}},
        {405,
         "ホームページ",
         {{QStringLiteral("SiteNm"), s("サイト甲")},
          {QStringLiteral("HPNm"), s("頁乙")},
          {QStringLiteral("GenreNm"), s("趣味")},
          {QStringLiteral("PersonNm"), s("妹")},
          {QStringLiteral("HPaddress"), QVariant(QString(120, QLatin1Char('u')))},
          {QStringLiteral("HPPassWord"), s("pw99")},
          {QStringLiteral("UserId"), s("id-5")},
          {QStringLiteral("NickName"), s("ニック")},
          {QStringLiteral("MailAddress"), s("a@b.jp")}},
         {{"サイト甲", 0, false, 1.5},
          {"頁乙", 0, false, 4.5},
          {"趣味", 0, false, 7.5},
          {"妹", 30, false, 7.5},
          // 46 bytes a line: two lines, the last 28 not printed.
          {"uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu", 60, false, 3},
          {"****", 130, false, 1.5},
          {"id-5", 130, false, 4.5},
          {"ニック", 130, false, 7.5},
          {"a@b.jp", 190, false, 3}},
         {{"ﾊﾟｽﾜｰﾄﾞ", 145.7f, false, 1.5}, {"ﾒｰﾙｱﾄﾞﾚｽ", 225.7f, false, 4.5}},
         {"pw99", "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu"}},
        {504,
         "保 険",
         {{QStringLiteral("BunruiNm"), s("終身")},
          {QStringLiteral("PersonNm"), s("夫")},
          {QStringLiteral("Securities"), s("S-1")},
          {QStringLiteral("BankNm"), s("銀行甲")},
          {QStringLiteral("SitenNm"), s("本店")},
          {QStringLiteral("KouzaNo"), s("1234567")},
          {QStringLiteral("HokenPayRhythm"), s("月払い")},
          {QStringLiteral("HokenPay"), 12345},
          {QStringLiteral("HokenPayTani"), 0},
          {QStringLiteral("CompanyNm"), s("生命乙")},
          {QStringLiteral("HokenCost"), 1000},
          {QStringLiteral("HokenCostTani"), 2},
          {QStringLiteral("MankiCost"), 300},
          {QStringLiteral("MankiCostTani"), 2},
          {QStringLiteral("PlaceNm"), s("金庫")}},
         {{"終身", 0, false, 5},
          {"夫", 31, false, 2.5},
          {"S-1", 31, false, 7.5},
          {"銀行甲", 62, false, 2.5},
          {"本店", 62, false, 7.5},
          // The account number is masked: this kind offers no tick to print secrets.
          {"****", 93, false, 5},
          {"月払い", 124, false, 2.5},
          {"12,345円", 158, true, 7.5},
          {"生命乙", 158, false, 2.5},
          {"1,000万円", 192, true, 7.5},
          {"300万円", 228, true, 7.5},
          {"金庫", 228, false, 5},
          {">>・・・ziv", -1, false, -20.2f}},
         {{"保険料", 141, false, 4.5}},
         {"1234567"}},
        {505,
         "健康保険証",
         {{QStringLiteral("BunruiNm"), s("社保")},
          {QStringLiteral("Kigou"), s("K1")},
          {QStringLiteral("Bangou"), s("B2")},
          {QStringLiteral("PersonNm"), s("子")},
          {QStringLiteral("Contact"), QVariant(QString(60, QLatin1Char('c')))},
          {QStringLiteral("PlaceNm"), s("棚")}},
         {{"社保", 0, false, 5},
          {"K1", 61, false, 2.5},
          {"B2", 61, false, 7.5},
          {"子", 95, false, 5},
          // 45 bytes a line.
          {"ccccccccccccccccccccccccccccccccccccccccccccc", 154, false, 3},
          {"ccccccccccccccc", 154, false, 7},
          {"棚", 225, false, 5}}},
        {506,
         "年 金",
         {{QStringLiteral("BunruiNm"), s("厚生")},
          {QStringLiteral("PersonNm"), s("祖父")},
          {QStringLiteral("Kigou"), s("記1")},
          {QStringLiteral("Bangou"), s("番2")},
          {QStringLiteral("BankNm"), s("銀行")},
          {QStringLiteral("SitenNm"), s("駅前")},
          {QStringLiteral("KouzaNo"), s("7654321")},
          {QStringLiteral("UkeMonth"), s("毎月")},
          {QStringLiteral("UkeDay"), 15},
          {QStringLiteral("PlaceNm"), s("箱")}},
         {{"厚生", 0, false, 5},
          {"祖父", 60, false, 5},
          {"記1", 95, false, 2.5},
          {"番2", 95, false, 7.5},
          {"銀行", 130, false, 2.5},
          {"駅前", 130, false, 7.5},
          {"****", 165, false, 5},
          {"毎月15日", 200, false, 7.5},
          {"箱", 225, false, 5}},
         {},
         {"7654321"}},
        // Stocks: the face value grouped per share, the shares as a plain number, the
        // name-transfer flag in its narrow column.
        {503,
         "株 券",
         {{QStringLiteral("CompanyNm"), s("会社甲")},
          {QStringLiteral("PersonNm"), s("母")},
          {QStringLiteral("Gakumen"), 1500},
          {QStringLiteral("KabuNum"), 1000},
          {QStringLiteral("Tanka"), 0},
          {QStringLiteral("BuyRekiFlg"), 1},
          {QStringLiteral("BuyDate"), 20030630},
          {QStringLiteral("BankNm"), s("銀行")},
          {QStringLiteral("KakikaeFlg"), 0},
          {QStringLiteral("PlaceNm"), s("金庫")}},
         {{"会社甲", 0, false, 2.5},
          {"母", 0, false, 7.5},
          {"1,500円/株", 85, true, 5},
          {"1000株", 110, true, 2.5},
          // A date kept with the era flag prints in the era form.
          {"平成15年", 110, false, 5},
          {"6月30日", -1, false, 5},
          {"銀行", 135, false, 2.5},
          {"無", 195, false, 5},
          {"金庫", 230, false, 5}},
         {{"書", 197.5, false, 2.5}, {"換", 197.5, false, 7}},
         {"1,000株"}},
        // Valuables: a loan with a bonus takes both halves of its column.
        {507,
         "物 品",
         {{QStringLiteral("ItemNm"), s("時計")},
          {QStringLiteral("Price"), -5000},
          {QStringLiteral("GoingPrice"), 0},
          {QStringLiteral("RoonFlg"), 1},
          {QStringLiteral("RoonPrice"), 10000},
          {QStringLiteral("RoonCount"), 24},
          {QStringLiteral("BonusPrice"), 50000},
          {QStringLiteral("PersonNm"), s("父")}},
         {{"時計", 0, false, 5},
          {"-5,000円", 155, true, 2.5},
          {"10,000円", 155, false, 2.5},
          {"24回払", -1, false, 2.5},
          {"ﾎﾞｰﾅｽ時50,000円", 155, false, 7.5},
          {"父", 197, false, 5}}},
        // Without a loan: "無" in the middle of the row.
        {507,
         "物 品",
         {{QStringLiteral("ItemNm"), s("指輪")}, {QStringLiteral("RoonFlg"), 0}},
         {{"指輪", 0, false, 5}, {"無", 155, false, 5}}},
        // A loan without a bonus stands alone in the middle of the row.
        {507,
         "物 品",
         {{QStringLiteral("ItemNm"), s("車")},
          {QStringLiteral("RoonFlg"), 1},
          {QStringLiteral("RoonPrice"), 10000},
          {QStringLiteral("RoonCount"), 24}},
         {{"車", 0, false, 5}, {"10,000円", 155, false, 5}}},
        // A loan amount below 1 prints nothing above the bonus.
        {507,
         "物 品",
         {{QStringLiteral("ItemNm"), s("船")},
          {QStringLiteral("RoonFlg"), 1},
          {QStringLiteral("RoonPrice"), -5000},
          {QStringLiteral("BonusPrice"), 50000}},
         {{"船", 0, false, 5}, {"ﾎﾞｰﾅｽ時50,000円", 155, false, 7.5}},
         {},
         {"回払", "-5,000"}},
        {508,
         "ワイン",
         {{QStringLiteral("Title1"), s("銘柄Ａ")},
          {QStringLiteral("Title2"), s("産地Ｂ")},
          {QStringLiteral("Title3"), s("品種Ｃ")},
          {QStringLiteral("BunruiNm1"), s("赤")},
          {QStringLiteral("BunruiNm2"), s("辛口")},
          {QStringLiteral("BunruiNm3"), s("瓶")},
          {QStringLiteral("BunruiNm4"), s("棚１")},
          {QStringLiteral("BunruiNm5"), s("箱２")}},
         {{"銘柄Ａ", 0, false, 5},
          {"産地Ｂ", 60, false, 5},
          {"品種Ｃ", 120, false, 5},
          {"赤", 180, false, 1.5},
          {"辛口", 180, false, 4.5},
          {"瓶", 180, false, 7.5},
          {"棚１", 220, false, 1.5},
          {"箱２", 220, false, 4.5}},
         // The value of item 3 stands under its caption, the date's caption at the foot of c5.
         {{"項目３", 200, false, 1.5}, {"項目６", 150, false, 4.5}, {"項目５", 240, false, 7.5}},
         {"ziv"},
         [] {
             // The title and the item captions of this kind are not built in; they are read from
             // slot 1 of the card state, which is filled here.
             auto& c = cc::cards();
             c.TuikaTitleNm[1] = QStringLiteral("ワイン");
             // The full-width digits in order, so index k gives the digit k: item 3 becomes "項目３".
             // Item numbers begin at 1, and index 0 stays untouched.
             const QString digits = QStringLiteral("０１２３４５６７８９");
             for (int k = 1; k <= 9; ++k)
                 c.TuikaKoumokuNm[1][size_t(k)] = QStringLiteral("項目") + digits[k];
         }},
    };
}

// Prints one card of each case alone on a page and measures where its values and captions stand.
// Because the card is the only row, its band begins 30 mm from the top of the page: 20 for the
// margin and 10 for the header.
TEST_F(ListPrint, EveryKindPrintsItsValuesInTheirCells)
{
    for (const KindRow& k : kindRows()) {
        SCOPED_TRACE(k.kind);
        // Without a fixed layout the dialog would print no rows, so this fails with a clear cause
        // before anything is measured.
        ASSERT_TRUE(FncFixedLayout(k.kind));
        // Must precede open, as the window title checked below is worked out in the constructor.
        if (k.setUp) k.setUp();
        // Both are replaced and not added to, so no card of an earlier case gets onto this page.
        cardsByCode = {{1, k.card}};
        rows->codes = {1};
        auto dialog = open(k.kind);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(k.title) + QStringLiteral("の印刷"));
        answers = {ms::vbOK, ms::vbNo};
        click(dialog.get(), "cmdPR_0");
        const pdftext::Document text = readBack();
        ASSERT_EQ(text.pages.size(), 1u);
        // The first value starts 1 mm right of the row's left edge.
        const pdftext::Word* first = text.find(QString::fromUtf8(k.placed.front().text));
        ASSERT_TRUE(first);
        // The origin of the x values. It is taken from the printed row and not from a constant, so
        // the table's own left margin does not enter the cell checks.
        const double left = first->xMin / kPointsPerMm - 1;
        for (const PlacedValue& v : k.placed) {
            const pdftext::Word* w = text.find(QString::fromUtf8(v.text));
            ASSERT_TRUE(w) << v.text;
            // A right-aligned value is known by its end and a left-aligned one by its start; the
            // other side depends on the font.
            const double x = (v.right ? w->xMax : w->xMin) / kPointsPerMm - left;
            // Text keeps 1 mm from the cell's edge on either side. With an edge at 145, "2,500円"
            // ends at 144 and "父" starts at 146. A value below 0 skips this check, for words that
            // follow another in the same cell.
            if (v.xMm >= 0) EXPECT_NEAR(x, v.right ? v.xMm - 1 : v.xMm + 1, 1.0) << v.text;
            // A negative middle reaches above the table: -20.2 places the mark of the page heading
            // at 9.8 mm from the top.
            EXPECT_NEAR(middleMm(w), 20 + 10 + v.middleMm, 1.0) << v.text;
        }
        for (const PlacedCaption& c : k.captions) {
            const pdftext::Word* w = text.find(QString::fromUtf8(c.text));
            ASSERT_TRUE(w) << c.text;
            // Captions are centred in their cell unless marked left, so the middle of the word is
            // compared with the middle of the cell.
            const double x = c.left ? w->xMin / kPointsPerMm - left
                                    : (w->xMin + w->xMax) / 2 / kPointsPerMm - left;
            EXPECT_NEAR(x, c.xMm, 1.0) << c.text;
            // Captions count from the top of the header band, so the 10 mm of that band are not
            // added as they are for values.
            EXPECT_NEAR(middleMm(w), 20 + c.middleMm, 1.0) << c.text;
        }
        // Looked for inside the words and not as whole words, so a hidden value fails the test
        // even when it is joined to other text.
        for (const char* gone : k.absent)
            for (const pdftext::Word& w : text.words)
                EXPECT_FALSE(w.text.contains(QString::fromUtf8(gone)))
                    << gone << " in " << w.text.toStdString();
    }
}

// A multi-line box gives LF line breaks where older data holds CR LF: the printed list treats
// both alike, breaking a cell's lines or running them together as each value asks.
TEST_F(ListPrint, ALineBreakTypedInABoxPrintsAsAStoredOneDoes)
{
    struct Case
    {
        int16_t kind;
        // Chooses the list order instead of the fixed format before printing; both have to treat
        // line breaks alike.
        bool listOrder;
        QVariantMap card;
        std::vector<const char*> words;  // printed words, whole
        std::vector<const char*> absent;
        const char* below = nullptr;  // printed on the line under words[0], in its column
    };
    auto s = [](const char* v) { return QVariant(QString::fromUtf8(v)); };
    // The first two cases differ only in the kind of break and expect the same result, two lines
    // in one cell. In the others the value is run together, so the joined text must appear and its
    // halves must not stand alone.
    const Case cases[] = {
        {301, true, {{QStringLiteral("BookNm"), s("上の行\n下の行")}}, {"上の行"}, {}, "下の行"},
        {301, true, {{QStringLiteral("BookNm"), s("上の行\r\n下の行")}}, {"上の行"}, {}, "下の行"},
        {402,
         true,
         {{QStringLiteral("TitleNm"), s("遊園地")}, {QStringLiteral("Place"), s("東京都\n港区")}},
         {"遊園地", "東京都港区"},
         {"東京都", "港区"}},
        {406,
         false,
         {{QStringLiteral("TitleNm"), s("記録甲")},
          {QStringLiteral("FreeMemo"), s("前の行\n次の行")}},
         {"記録甲", "前の行次の行"},
         {"前の行", "次の行"}},
        {304,
         false,
         {{QStringLiteral("SoftNm"), s("表計算")},
          {QStringLiteral("ComAddress"), s("東京都\n港区")}},
         {"表計算", "東京都港区"},
         {"東京都", "港区"}},
    };
    cc::cards().DataPath = folder;  // no "OrbList.ini" here
    for (QString& name : cc::cards().ListName) name = QStringLiteral("一覧");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cardsByCode = {{1, c.card}};
        rows->codes = {1};
        asked.clear();
        auto dialog = open(c.kind);
        if (c.listOrder) {
            click(dialog.get(), "opt2_1");
            dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))
                ->setCurrentText(QStringLiteral("8"));
        }
        // Two answers are enough for any case. The list order and kind 406 ask no memo question;
        // the answer left over is replaced in the next round.
        answers = {ms::vbOK, ms::vbNo};
        click(dialog.get(), "cmdPR_0");
        const pdftext::Document text = readBack();
        for (const char* w : c.words) EXPECT_TRUE(text.find(QString::fromUtf8(w))) << w;
        // Whole words are compared, because the joined "東京都港区" contains both halves and a search
        // inside words would fail on the right result.
        for (const char* gone : c.absent)
            for (const pdftext::Word& w : text.words)
                EXPECT_NE(w.text, QString::fromUtf8(gone)) << gone;
        if (c.below) {
            const pdftext::Word* top = text.find(QString::fromUtf8(c.words.front()));
            const pdftext::Word* under = text.find(QString::fromUtf8(c.below));
            // Same left edge and at least 2 mm lower: a new line in the same cell, not a word
            // further along the line.
            ASSERT_TRUE(top && under);
            EXPECT_NEAR(under->xMin, top->xMin, 1.0);
            EXPECT_GT(middleMm(under), middleMm(top) + 2);
        }
    }
}

// The list order's cleaned items run a text's lines together whichever break it holds.
TEST_F(ListPrint, CleanedItemsDropEveryKindOfLineBreak)
{
    struct Case
    {
        int16_t kind;
        const char* column;
        // Items count from 1, in the numbering of the list order: 13 is the track list of kind
        // 302.
        size_t item;
        const char* stored;
        const char* printed;
    };
    // Blanks go together with the breaks in some items: "曲 二" becomes "曲二", and the full-width
    // blank before "港区" goes as well. A break at the very end leaves nothing behind.
    const Case cases[] = {
        {302, "MusicList", 13, "曲一\n曲 二", "曲一曲二"},
        {302, "MusicList", 13, "曲一\r\n曲二\r", "曲一曲二"},
        {402, "Place", 6, "東京都\n　港区", "東京都港区"},
        {502, "Contact", 14, "窓口\n0120", "窓口0120"},
        // Not trimmed and cut at 80 bytes: a LF would take a byte of its own.
        {305, "WearHistory", 11, "春\n夏\n秋", "春夏秋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set directly, as no dialog runs here: SubSetListValues takes the fields through
        // Data.Field, which looks at this card.
        current = QVariantMap{{QString::fromLatin1(c.column), QString::fromUtf8(c.stored)}};
        ListPrintJob job;
        job.kind = c.kind;
        ASSERT_TRUE(SubSetListValues(job));
        EXPECT_EQ(job.cell(c.item), QString::fromUtf8(c.printed));
    }
}

// The same masking as for PINs, on a kind whose secret is a site's password. Both jobs run in one
// dialog, so only the tick differs between them.
TEST_F(ListPrint, WebPasswordsPrintOnlyWhenTicked)
{
    cardsByCode[1] = QVariantMap{{QStringLiteral("SiteNm"), QStringLiteral("サイト")},
                                 {QStringLiteral("HPPassWord"), QStringLiteral("pw99")}};
    rows->codes = {1};
    auto dialog = open(405);
    auto* tick = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
    ASSERT_TRUE(tick->isVisible());
    ASSERT_FALSE(tick->isChecked());
    // Queues the confirmation only. The memo question also comes up for this kind and gets the OK
    // of the empty queue, which is neither Yes nor Cancel.
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    pdftext::Document text = readBack();
    EXPECT_TRUE(text.find(QStringLiteral("****")));
    EXPECT_FALSE(text.find(QStringLiteral("pw99")));

    tick->setChecked(true);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    text = readBack();
    EXPECT_TRUE(text.find(QStringLiteral("pw99")));
    EXPECT_FALSE(text.find(QStringLiteral("****")));
}

// Account numbers are secrets as PINs are: the card kind prints them only when its tick asks,
// the kinds without the tick always masked, in the fixed layout and in the list order alike.
TEST_F(ListPrint, AccountNumbersPrintMaskedUnlessTheTickAsks)
{
    struct Case
    {
        int16_t kind;
        bool listOrder;
        bool tick;          // the kind offers the tick to print secrets
        const char* named;  // a column printed beside the number
    };
    // Kinds 501 and 502 are tried in both formats. Those without a tick are expected to mask the
    // number with no way to change that.
    const Case cases[] = {{502, false, true, "CardNm"},     {502, true, true, "CardNm"},
                          {501, false, false, "BankNm"},    {501, true, false, "BankNm"},
                          {503, false, false, "CompanyNm"}, {504, true, false, "BunruiNm"},
                          {506, true, false, "BunruiNm"}};
    cc::cards().DataPath = folder;  // no "OrbList.ini" here
    for (QString& name : cc::cards().ListName) name = QStringLiteral("一覧");
    for (const Case& c : cases) {
        // Names the format too, because a kind can occur twice and the number alone would not tell
        // which case failed.
        SCOPED_TRACE(std::to_string(c.kind) + (c.listOrder ? " list order" : " fixed"));
        // The second column proves that the row was printed, so the absence of the number means
        // that it was masked and not that the card was skipped.
        cardsByCode = {{1, QVariantMap{{QString::fromLatin1(c.named), QStringLiteral("名前甲")},
                                       {QStringLiteral("KouzaNo"), QStringLiteral("9876543")}}}};
        rows->codes = {1};
        auto dialog = open(c.kind);
        if (c.listOrder) {
            click(dialog.get(), "opt2_1");
            dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))
                ->setCurrentText(QStringLiteral("8"));
        }
        auto* tick = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
        ASSERT_EQ(tick->isVisible(), c.tick);
        answers = {ms::vbOK, ms::vbNo};
        click(dialog.get(), "cmdPR_0");
        pdftext::Document text = readBack();
        EXPECT_TRUE(text.find(QStringLiteral("名前甲")));
        EXPECT_TRUE(text.find(QStringLiteral("****")));
        EXPECT_FALSE(text.find(QStringLiteral("9876543")));
        // Without a tick there is no second job to try; the masked print above is the whole check.
        if (!c.tick) continue;
        tick->setChecked(true);
        answers = {ms::vbOK, ms::vbNo};
        click(dialog.get(), "cmdPR_0");
        text = readBack();
        EXPECT_TRUE(text.find(QStringLiteral("9876543")));
        EXPECT_FALSE(text.find(QStringLiteral("****")));
    }
}

// The list order of each kind: every item in its own column, in item order when the kind has
// no stored layout (columns of 250 / N mm).
TEST_F(ListPrint, EveryKindFillsItsItemsInTheListOrder)
{
    struct Item
    {
        const char* text;
        int item;
    };
    struct Case
    {
        int16_t kind;
        // How many columns share the 250 mm. It sets the pitch against which the places are
        // measured.
        int items;
        QVariantMap card;
        // The first entry marks the left edge of column 1, and the others are measured from there.
        std::vector<Item> shown;          // item 1 first
        std::vector<const char*> absent;  // words not printed
        // -1 skips the count. It is used where a long value is broken over several lines of a
        // narrow column and cannot be looked for as one word.
        int printedW = -1;                // how many of the card's "w" reach the paper
    };
    auto s = [](const char* v) { return QVariant(QString::fromUtf8(v)); };
    // Besides the places, the cases show what an item does with its value: 90 letters of wearing
    // history are cut to 80, four golf scores join as "45/47/33/12", zero shares print nothing,
    // and loan items stay empty when the loan flag is 0.
    const Case cases[] = {
        {302,
         14,
         {{QStringLiteral("TitleNm"), s("題名甲")},
          {QStringLiteral("Price"), 2500},
          {QStringLiteral("MusicList"), s("曲一\r\n曲 二")}},
         {{"題名甲", 1}, {"2,500円", 8}, {"曲一曲二", 13}},
         {}},
        {305,
         12,
         {{QStringLiteral("BunruiNm"), s("上着")},
          {QStringLiteral("SpringFlg"), 1},
          {QStringLiteral("IruiSize"), s("Ｌ")},
          {QStringLiteral("WearHistory"), QVariant(QString(90, QLatin1Char('w')))}},
         {{"上着", 1}, {"春", 2}, {"Ｌ", 5}},
         {},
         80},
        // Golf rounds and shares have their list order too.
        {401,
         13,
         {{QStringLiteral("PersonNm"), s("太郎")},
          {QStringLiteral("CompeNm"), s("月例杯")},
          {QStringLiteral("Player"), s("花子\n次郎")},
          {QStringLiteral("Price"), 12000},
          {QStringLiteral("ScoreOut"), 45},
          {QStringLiteral("ScoreIn"), 47},
          {QStringLiteral("ScorePutt"), 33},
          {QStringLiteral("Handicap"), 12}},
         {{"太郎", 1}, {"月例杯", 5}, {"花子次郎", 6}, {"12,000円", 10}, {"45/47/33/12", 12}},
         {}},
        {503,
         13,
         {{QStringLiteral("CompanyNm"), s("商事甲")},
          {QStringLiteral("Gakumen"), 50000},
          {QStringLiteral("KabuNum"), 1000},
          {QStringLiteral("Tanka"), 1250},
          {QStringLiteral("KakikaeFlg"), 1}},
         {{"商事甲", 1}, {"50,000円/株", 3}, {"1000株", 4}, {"1,250円", 5}, {"有", 11}},
         {}},
        {503,
         13,
         {{QStringLiteral("CompanyNm"), s("商事乙")}, {QStringLiteral("KabuNum"), 0}},
         {{"商事乙", 1}, {"無", 11}},
         {"株"}},
        {405,
         10,
         {{QStringLiteral("SiteNm"), s("サイト甲")}, {QStringLiteral("HPPassWord"), s("pw99")}},
         {{"サイト甲", 1}, {"****", 7}},
         {"pw99"}},
        {504,
         13,
         {{QStringLiteral("BunruiNm"), s("終身")},
          {QStringLiteral("MankiCost"), 300},
          {QStringLiteral("MankiCostTani"), 2},
          {QStringLiteral("HokenCost"), -300},
          {QStringLiteral("HokenCostTani"), 2}},
         {{"終身", 1}, {"300万円", 4}, {"-300万円", 11}},
         {}},
        // Without a loan the loan items stay empty whatever the card holds.
        {507,
         14,
         {{QStringLiteral("ItemNm"), s("時計")},
          {QStringLiteral("RoonFlg"), 0},
          {QStringLiteral("RoonPrice"), 10000},
          {QStringLiteral("GoingPrice"), 5000}},
         {{"時計", 1}, {"5,000円", 12}},
         {"有", "10,000円"}},
        {507,
         14,
         {{QStringLiteral("ItemNm"), s("車")},
          {QStringLiteral("RoonFlg"), 1},
          {QStringLiteral("RoonPrice"), 10000},
          {QStringLiteral("RoonCount"), 24},
          {QStringLiteral("BonusPrice"), 50000}},
         {{"車", 1}, {"有", 8}, {"10,000円", 9}, {"24", 10}, {"50,000円", 11}},
         {}},
        {508,
         9,
         {{QStringLiteral("Title1"), s("銘柄Ａ")}, {QStringLiteral("BunruiNm5"), s("箱２")}},
         {{"銘柄Ａ", 1}, {"箱２", 8}},
         {}},
    };
    cc::cards().DataPath = folder;  // no "OrbList.ini" here
    for (QString& name : cc::cards().ListName) name = QStringLiteral("一覧");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cardsByCode = {{1, c.card}};
        rows->codes = {1};
        auto dialog = open(c.kind);
        click(dialog.get(), "opt2_1");
        dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))
            ->setCurrentText(QStringLiteral("8"));
        // One answer suffices: the list order has no memo question for any kind.
        answers = {ms::vbOK};
        click(dialog.get(), "cmdPR_0");
        const pdftext::Document text = readBack();
        const pdftext::Word* first = text.find(QString::fromUtf8(c.shown.front().text));
        ASSERT_TRUE(first);
        for (const Item& i : c.shown) {
            const pdftext::Word* w = text.find(QString::fromUtf8(i.text));
            ASSERT_TRUE(w) << i.text;
            // Item n begins n - 1 columns after the first. With 14 items, item 8 is 7 columns of
            // about 17.9 mm further on, at 125 mm.
            EXPECT_NEAR((w->xMin - first->xMin) / kPointsPerMm, 250.0 / c.items * (i.item - 1), 1.0)
                << i.text;
            EXPECT_NEAR(middleMm(w), middleMm(first), 0.5) << i.text;
        }
        for (const char* gone : c.absent) EXPECT_FALSE(text.find(QString::fromUtf8(gone))) << gone;
        if (c.printedW >= 0) {
            // Adds up the words made of "w" alone, wherever the cell broke its lines. The total
            // shows where the text was cut, whatever the column width.
            int printed = 0;
            for (const pdftext::Word& w : text.words)
                if (w.text.count(QLatin1Char('w')) == w.text.size()) printed += int(w.text.size());
            EXPECT_EQ(printed, c.printedW);
        }
    }
}

}  // namespace
}  // namespace common::cardlist

namespace common::cardlist {
namespace {

// Words of a page whose text is a whole number, left of x (in mm).
std::set<int> numbersLeftOf(const pdftext::Document& d, int page, double xMm)
{
    // A set, so a number printed twice counts once and two pages can be compared without regard to
    // the order of their words.
    std::set<int> out;
    for (const pdftext::Word& w : d.words) {
        bool ok = false;
        const int v = w.text.toInt(&ok);
        // The whole word has to lie left of the limit, so a number that merely starts there, such
        // as one in the graph, is not taken in.
        if (ok && w.page == page && w.xMax / kPointsPerMm < xMm) out.insert(v);
    }
    return out;
}

double leftMm(const pdftext::Word* w) { return w->xMin / kPointsPerMm; }
// In points, unlike leftMm; it is used for ratios, where the unit cancels out.
double heightOf(const pdftext::Word* w) { return w->yMax - w->yMin; }

// The same set-up with golf rounds added, for the formats that draw cards or blocks in place of
// the ruled table.
class CardFormatPrint : public ListPrint
{
protected:
    // The play date is a number of year, month and day, so count must stay within the 31 days of
    // May. The scores go round in small steps (40 to 46, 42 to 46, 30 to 33), so pages differ in
    // content but not much in range. Only round 1 has a price.
    void addRounds(int count)
    {
        for (int i = 1; i <= count; ++i) {
            cardsByCode[i] = QVariantMap{{QStringLiteral("CompeNm"), QStringLiteral("杯%1").arg(i)},
                                         {QStringLiteral("PlayDate"), 20240500 + i},
                                         {QStringLiteral("ScoreOut"), 40 + i % 7},
                                         {QStringLiteral("ScoreIn"), 42 + i % 5},
                                         {QStringLiteral("ScorePutt"), 30 + i % 4},
                                         {QStringLiteral("Price"), i == 1 ? 12345 : 0}};
            rows->codes.push_back(i);
        }
    }
};

// One job prints two series of pages, first the list and then the score graphs. They break at
// different counts: 23 rounds give 11, 11 and 1 on the list and 10, 10 and 3 on the score pages,
// six pages in all.
TEST_F(CardFormatPrint, GolfListsElevenRoundsAPageAndScorePagesOfTenOnOneScale)
{
    addRounds(23);
    auto dialog = open(401);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(asked.size(), 1u);  // no memo question for golf
    EXPECT_EQ(printedNotes, std::vector<QString>{common::printedToPdfText(pdf)});
    const pdftext::Document text = readBack();
    // Three list pages (11, 11, 1 rounds) and three score pages (10, 10, 3), all portrait.
    ASSERT_EQ(text.pages.size(), 6u);
    for (const pdftext::PageSize& p : text.pages) EXPECT_LT(p.width, p.height);
    EXPECT_TRUE(text.find(QStringLiteral("杯11"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("杯12"), 1));
    EXPECT_TRUE(text.find(QStringLiteral("杯23"), 2));
    EXPECT_TRUE(text.find(QStringLiteral("12,345円"), 0));
    for (int page : {0, 1, 2})
        EXPECT_TRUE(text.find(QStringLiteral("%1ページ").arg(page + 1), page)) << page;
    for (int page : {3, 4, 5}) {
        // The score pages are numbered from 1 again: the fourth page of the document, index 3,
        // says "1ページ".
        EXPECT_TRUE(text.find(QStringLiteral("%1ページ").arg(page - 2), page)) << page;
        EXPECT_TRUE(text.find(QStringLiteral("ＴＯＴＡＬ"), page)) << page;
    }
    // List blocks 20 mm apart from 31 mm below the top edge at 10; the competition on the
    // block's fourth line.
    for (int i : {1, 2, 11}) {
        const pdftext::Word* w = text.find(QStringLiteral("杯%1").arg(i), 0);
        ASSERT_TRUE(w) << i;
        // Round 2 has its competition at 10 + 31 + 20 + 17.5 = 78.5 mm. Round 11 is the last block
        // that fits on the page.
        EXPECT_NEAR(middleMm(w), 10 + 31 + 20 * (i - 1) + 17.5, 0.8) << i;
        // The left edge at 5, a label column of 20, and 1 mm before the text.
        EXPECT_NEAR(leftMm(w), 5 + 20 + 1, 0.8) << i;
    }
    // Score columns 15 mm wide from 25 mm right of the left edge at 5.
    for (int n : {1, 10}) {
        const pdftext::Word* w = text.find(QStringLiteral("5月%1日").arg(n), 3);
        ASSERT_TRUE(w) << n;
        // Dates are centred in their column: the tenth has its middle at 5 + 25 + 135 + 7.5 =
        // 172.5 mm. The first and the last column of the page are enough to fix both start and
        // pitch.
        EXPECT_NEAR((w->xMin + w->xMax) / 2 / kPointsPerMm, 5 + 25 + 15 * (n - 1) + 7.5, 0.8);
        EXPECT_NEAR(middleMm(w), 10 + 150 + 32.5, 0.8);
    }
    // The score table: the third page holds rounds 21-23 as columns 1-3 only.
    EXPECT_TRUE(text.find(QStringLiteral("5月21日"), 5));
    // Round 20 closes the second score page; found here, it would mean that a page repeats or
    // shifts rounds.
    EXPECT_FALSE(text.find(QStringLiteral("5月20日"), 5));
    EXPECT_TRUE(text.find(QStringLiteral("5月20日"), 4));
    // Every graph shares one value scale: the same labels left of the axis on every page.
    const std::set<int> scale = numbersLeftOf(text, 3, 12.5);
    // At least three labels, so that the comparisons below do not succeed on empty sets. The scale
    // has to come from all rounds and not from those of one page, or graphs on different pages
    // could not be compared.
    EXPECT_GE(scale.size(), 3u);
    EXPECT_EQ(numbersLeftOf(text, 4, 12.5), scale);
    EXPECT_EQ(numbersLeftOf(text, 5, 12.5), scale);
}

// The values to draw are 50, 45, 30 and their total out and in, 95. The axis starts at the lowest
// and rises by tens to the first full ten above the highest, 100.
TEST_F(CardFormatPrint, OneRoundGivesTheAxisThirtyToAHundredByTens)
{
    cardsByCode[1] = QVariantMap{{QStringLiteral("ScoreOut"), 50},
                                 {QStringLiteral("ScoreIn"), 45},
                                 {QStringLiteral("ScorePutt"), 30},
                                 {QStringLiteral("CompeNm"), QStringLiteral("月例")}};
    rows->codes = {1};
    cc::cards().GraphColor = 5;  // what the screen graph drew last
    auto dialog = open(401);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 2u);
    // 12.5 mm lies to the right of the axis labels and to the left of the score table, so just the
    // labels are taken.
    EXPECT_EQ(numbersLeftOf(text, 1, 12.5), (std::set<int>{30, 40, 50, 60, 70, 80, 90, 100}));
    // The totals in the score table and the list block.
    EXPECT_TRUE(text.find(QStringLiteral("95"), 1));
    EXPECT_TRUE(text.find(QStringLiteral("95"), 0));
    // One circle a series in the screen graph's colours, whatever the screen drew last; the
    // legend's circles in black.
    std::map<QRgb, int> circles;
    // The recorded drawing is used instead of the PDF, because the words read back say nothing of
    // circles or colours.
    const auto& document = platform::printer::systemPrinter().lastDocument();
    ASSERT_EQ(document.pages.size(), 2u);
    // Page 1 is the score page. Circles are counted by the colour of their outline; with one
    // round, each series leaves a single one.
    for (const auto& item : document.pages[1].items)
        if (item.kind == platform::printer::PageItem::Kind::Ellipse)
            ++circles[item.pen.color.rgb()];
    EXPECT_EQ(circles[qRgb(0, 0, 255)], 1);  // OUT
    EXPECT_EQ(circles[qRgb(255, 0, 0)], 1);  // IN
    EXPECT_EQ(circles[qRgb(0, 128, 0)], 1);  // TOTAL
    EXPECT_EQ(circles[qRgb(0, 0, 0)], 6);    // the legend's samples
}

// The second card has no scores at all and counts as zero, not as a gap. The axis must then reach
// down to 0 and still up to the 95 of the first round.
TEST_F(CardFormatPrint, ARoundWithoutScoresBringsTheAxisDownToNought)
{
    cardsByCode[1] = QVariantMap{{QStringLiteral("ScoreOut"), 50},
                                 {QStringLiteral("ScoreIn"), 45},
                                 {QStringLiteral("ScorePutt"), 30},
                                 {QStringLiteral("CompeNm"), QStringLiteral("月例")}};
    cardsByCode[2] = QVariantMap{{QStringLiteral("CompeNm"), QStringLiteral("雨天")}};
    rows->codes = {1, 2};
    auto dialog = open(401);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 2u);
    const std::set<int> scale = numbersLeftOf(text, 1, 12.5);
    // Guards the two look-ups below, which need at least one label.
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(*scale.begin(), 0);
    EXPECT_GE(*scale.rbegin(), 95);
}

// Whole grades get one decimal, 72 becomes "72.0", and a second decimal is kept if there is one.
// The five-digit value prints without a decimal. All these values are exact in a float, so no
// rounding enters the comparison.
TEST(ListPrintValues, GradeNumbers)
{
    struct Case
    {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{72, "72.0"}, Case{72.5f, "72.5"}, Case{100, "100.0"},
                          Case{12345, "12345"}, Case{48.25f, "48.25"}})
        EXPECT_EQ(FncSeisekiNumber(c.value), QString::fromUtf8(c.text)) << c.value;
}

// Five cards at four a page need two pages. Each card has 13 subjects, one more than the left
// table holds, so the last one opens the right table.
TEST_F(CardFormatPrint, GradesPrintFourCardsAPage)
{
    for (int i = 1; i <= 5; ++i) {
        // The blanks around the name must be gone in print, where it stands in brackets as "［子1］".
        QVariantMap card{{QStringLiteral("PersonNm"), QStringLiteral(" 子%1 ").arg(i)},
                         {QStringLiteral("SchoolNm"), QStringLiteral("第%1小").arg(i)}};
        for (int s = 1; s <= 13; ++s) {
            // Numbered fields carry their number behind a "#"; the fake returns them by that full
            // name.
            card[QStringLiteral("SubjectNm#%1").arg(s)] = QStringLiteral("科%1").arg(s);
            card[QStringLiteral("Score#%1").arg(s)] = s == 2 ? 0 : 80;
        }
        // Chosen for the three forms of a grade number: one with a decimal added, one without room
        // for it, and one that has its own.
        card[QStringLiteral("AverageScore#1")] = 72.0;
        card[QStringLiteral("ClassCurve#1")] = 12345.0;
        card[QStringLiteral("AverageScore#3")] = 72.5;
        cardsByCode[i] = card;
        rows->codes.push_back(i);
    }
    auto dialog = open(404);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(asked.size(), 1u);
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 2u);
    EXPECT_LT(text.pages[0].width, text.pages[0].height);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(text.find(QStringLiteral("［子%1］").arg(i), 0)) << i;
    EXPECT_TRUE(text.find(QStringLiteral("［子5］"), 1));
    EXPECT_TRUE(text.find(QStringLiteral("72.0"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("72.5"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("12345"), 0));
    EXPECT_TRUE(text.find(QStringLiteral(">>・・・記録"), 0));
    // The 13th subject heads the right table (x 92 from the left edge at 10).
    const pdftext::Word* right = text.find(QStringLiteral("科13"), 1);
    ASSERT_TRUE(right);
    EXPECT_NEAR(leftMm(right), 10 + 92 + 1, 1.0);
    const pdftext::Word* first = text.find(QStringLiteral("科12"), 1);
    ASSERT_TRUE(first);
    // From the top of the page: 15 margin, 15 to the card's table, 10 for its heading and half of
    // a 3.75 mm line, 41.875 mm. Subject 13 is thus in the first line of the right table and not
    // below subject 12.
    EXPECT_NEAR(middleMm(right), 15 + 15 + 10 + 1.875, 1.0);
}

// Seven cards and one that cannot be read. The unreadable one is reported but leaves no gap, so
// the pages still hold three, three and one.
TEST_F(CardFormatPrint, FreeRecordsPrintThreeCardsAPage)
{
    for (int i = 1; i <= 7; ++i) {
        cardsByCode[i] = QVariantMap{
            {QStringLiteral("TitleNm"), QStringLiteral("記録%1").arg(i)},
            {QStringLiteral("FreeMemo"), QStringLiteral("前の行\r\n次の行%1").arg(i)},
            {QStringLiteral("HPaddress"), QStringLiteral("https://example.jp/%1").arg(i)}};
        rows->codes.push_back(i);
        // Placed right at a page boundary: if it took up a place, card 4 would move to the second
        // place of the next page.
        if (i == 3) rows->codes.push_back(99);  // deleted after the list was filled
    }
    auto dialog = open(406);
    answers = {ms::vbOK, ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 2u);  // no memo question; the card that could not be read
    EXPECT_EQ(asked[1], QStringLiteral("印刷できなかったカードがあります（1件）。"));
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 3u);
    // Indexed by card number; entry 0 is filler, since the cards count from 1.
    const int pageOf[] = {0, 0, 0, 0, 1, 1, 1, 2};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(text.find(QStringLiteral("記録%1").arg(i), pageOf[i])) << i;
        // The memo's lines run together.
        EXPECT_TRUE(text.find(QStringLiteral("前の行次の行%1").arg(i), pageOf[i])) << i;
    }
    // The second card of a page stands 75 mm below the first.
    const double y1 = middleMm(text.find(QStringLiteral("記録4"), 1));
    // Cards 4 and 5 are the first two of the second page, so their distance is the height of one
    // card.
    const double y2 = middleMm(text.find(QStringLiteral("記録5"), 1));
    EXPECT_NEAR(y2 - y1, 75, 0.5);
    // Card 4 as first of its page: 15 margin, 24 to the title and 3.5 to its middle, 42.5 mm. This
    // also shows that a new page starts at the top again.
    EXPECT_NEAR(y1, 15 + 24 + 3.5, 1.0);
}

// Fills a record beyond its room. The memo takes 16 lines in the first column, one more that
// crosses over, and 16 in the second; the seven left over are dropped without a second page.
TEST_F(CardFormatPrint, AFreeRecordHoldsThirtyThreeMemoLinesAndThreeUrlLines)
{
    // Lines of 49 half-width characters, each a word of its own once printed.
    QString memo;
    // A three-character mark and 46 letters make 49, one full line. No break is put in, so the
    // lines found later come from the width alone, and the mark tells which line is which.
    for (int i = 0; i < 40; ++i)
        memo +=
            QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')) + QString(46, QLatin1Char('x'));
    cardsByCode[1] = QVariantMap{{QStringLiteral("TitleNm"), QStringLiteral("長い記録")},
                                 {QStringLiteral("FreeMemo"), memo},
                                 {QStringLiteral("HPaddress"), QString(150, QLatin1Char('u'))}};
    rows->codes = {1};
    auto dialog = open(406);
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    // Builds the text of line i again and looks for it; the result is null if that line was not
    // printed.
    auto line = [&text](int i) {
        return text.find(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')) +
                         QString(46, QLatin1Char('x')));
    };
    const pdftext::Word* top = line(0);
    ASSERT_TRUE(top);
    for (int i = 0; i < 16; ++i) {
        const pdftext::Word* w = line(i);
        ASSERT_TRUE(w) << i;
        EXPECT_NEAR(leftMm(w), 10 + 1, 0.5) << i;
        EXPECT_NEAR(middleMm(w) - middleMm(top), 3.75 * i, 0.5) << i;
    }
    // The 17th line goes over to the second column, which takes 16 more; the rest is left out.
    EXPECT_TRUE(line(16));
    for (int i = 17; i < 33; ++i) {
        const pdftext::Word* w = line(i);
        ASSERT_TRUE(w) << i;
        EXPECT_NEAR(leftMm(w), 10 + 91, 0.5) << i;
    }
    EXPECT_FALSE(line(33));
    // The address in lines of 54 bytes, three at most.
    const pdftext::Word* first = text.find(QString(54, QLatin1Char('u')));
    ASSERT_TRUE(first);
    EXPECT_NEAR(leftMm(first), 10 + 90 + 1, 1.0);
    // 150 letters in lines of 54 make 54, 54 and 42. Two full lines and the short one use up the
    // three lines allowed.
    int full = 0;
    for (const pdftext::Word& w : text.words)
        if (w.text == QString(54, QLatin1Char('u'))) ++full;
    EXPECT_EQ(full, 2);
    EXPECT_TRUE(text.find(QString(42, QLatin1Char('u'))));
}

// The ruled table and the golf list both print the search keys but place them differently: the
// table closes up the gap of an empty key, and the golf list goes by the key's number.
TEST_F(CardFormatPrint, SearchKeysStandAboveTheTableAndTheGolfList)
{
    addBooks(1);
    auto dialog = open(301);
    // The second key is empty. The other three must still stand 40 mm apart, with no hole between
    // the first and the third.
    dialog->SubSetSearchKeys(
        {QStringLiteral("文庫"), QString(), QStringLiteral("父"), QStringLiteral("旅")});
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    pdftext::Document text = readBack();
    const pdftext::Word* label = text.find(QStringLiteral("検索キー"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(middleMm(label), 15, 1.0);
    struct Placed
    {
        const char* key;
        double x;
    };
    for (const Placed& p : {Placed{"文庫", 30}, Placed{"父", 70}, Placed{"旅", 110}}) {
        const pdftext::Word* w = text.find(QString::fromUtf8(p.key));
        ASSERT_TRUE(w) << p.key;
        // The table's left edge at 15, the key's place, and 1 mm before the text: the first key
        // starts at 46 mm.
        EXPECT_NEAR(leftMm(w), 15 + p.x + 1, 1.0) << p.key;
    }

    // Without keys nothing is printed above the table.
    dialog->SubSetSearchKeys({});
    // The empty list was set on purpose and replaces the earlier keys; it does not make the dialog
    // fall back on the list window.
    answers = {ms::vbOK, ms::vbNo};
    click(dialog.get(), "cmdPR_0");
    text = readBack();
    EXPECT_FALSE(text.find(QStringLiteral("検索キー")));

    // The golf list prints the keys by their place, 30 mm apart, under its heading.
    cardsByCode[1][QStringLiteral("ScoreOut")] = 45;
    auto golf = open(401);
    golf->SubSetSearchKeys({QStringLiteral("文庫"), QStringLiteral("父")});
    answers = {ms::vbOK};
    click(golf.get(), "cmdPR_0");
    text = readBack();
    for (const Placed& p : {Placed{"文庫", 0}, Placed{"父", 30}}) {
        const pdftext::Word* w = text.find(QString::fromUtf8(p.key), 0);
        ASSERT_TRUE(w) << p.key;
        // The left edge at 5, another 5 for the indent, the key's place and 1 mm: the second key
        // starts at 41 mm.
        EXPECT_NEAR(leftMm(w), 5 + 5 + p.x + 1, 1.0) << p.key;
        EXPECT_NEAR(middleMm(w), 10 + 11.5, 1.0) << p.key;
    }
}

// The social book's side, as a small program would give it: gifts from its records, address
// entries with a home part and, for some, a work part.
class TestSocialBook : public SocialBookListPrint
{
public:
    // Handles the address book itself and passes other kinds to the base class, which knows the
    // titles of the gift lists.
    bool SubSetKindCaptions(ListPrintJob& job) override
    {
        if (job.kind == 101) {
            job.KindTitle = QStringLiteral("住所録");
            return true;
        }
        return SocialBookListPrint::SubSetKindCaptions(job);
    }
    // Called for one part of an entry at a time. Part 0 is the home part, and the other one the
    // work part; it fills the cells and says through AddrNextPart whether another part follows.
    void SubSetAddressPart(ListPrintJob& job, int part) override
    {
        const auto& f = cc::cards().Data.Field;
        auto v = [&](const char* c) { return f(101, QString::fromLatin1(c)).toString(); };
        if (part == 0) {
            job.CellValue[1] = v("Name");
            job.CellValue[2] = QStringLiteral("【生年月日】") + v("Birth");
            job.CellValue[3] = v("Tel");
            job.CellValue[7] =
                QStringLiteral("〒") + v("Zip") + QStringLiteral("　") + v("Address");
            // Only an entry with an office goes on to part 1. The work part sets 0, so an entry
            // ends after two parts at most.
            job.AddrNextPart = v("Office").isEmpty() ? 0 : 1;
            job.AddrPartKind = 0;
        } else {
            job.CellValue[1] = v("Office");
            job.CellValue[4] = v("OfficeTel");
            job.CellValue[8] = v("OfficeAddress");
            job.AddrNextPart = 0;
            job.AddrPartKind = 1;
        }
    }
};

// Whether the row of pixels at y (mm) of the first page is dotted: dark runs broken by gaps.
struct RuleLook
{
    // Dark pixels along the row tell how much of the rule is inked, and the number of unbroken
    // runs tells a solid rule from a dotted one: one long run against many short ones.
    int dark = 0;
    int runs = 0;
};

// Rules are not words, so the first page is rendered to a grey picture by pdftoppm and looked at
// pixel by pixel. The height may be off by a few pixels; the darkest row nearby is taken as the
// rule. A picture that could not be made has height 0, gives all zeros, and so fails the caller's
// checks.
RuleLook ruleAt(const QString& pdf, double yMm, double x1Mm, double x2Mm)
{
    const QString base = pdf + QStringLiteral(".page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), pdf, base});
    // Waits for the tool to finish, a minute at most, because the picture is read right after.
    p.waitForFinished(60000);
    QImage image(base + QStringLiteral(".pgm"));
    RuleLook best;
    // At 150 dots to the inch one mm is about 5.9 pixels, so the three rows tried on each side
    // reach about half a mm.
    const double px = 150 / 25.4;
    for (int dy = -3; dy <= 3; ++dy) {
        const int y = int(yMm * px) + dy;
        RuleLook look;
        bool inRun = false;
        for (int x = int(x1Mm * px); x < int(x2Mm * px) && y >= 0 && y < image.height(); ++x) {
            // Anything darker than this level counts, so the greyed edges of a thin line still
            // belong to it.
            const bool dark = qGray(image.pixel(x, y)) < 160;
            if (dark) ++look.dark;
            // A run is counted at its first dark pixel after a light one.
            if (dark && !inRun) ++look.runs;
            inRun = dark;
        }
        // Keeps the row with the most ink, so a neighbouring row that catches only part of the
        // line does not decide.
        if (look.dark > best.dark) best = look;
    }
    return best;
}

// Two entries, one with an office and one without. An entry is as tall as its parts: the first
// takes seven lines of 5 mm and the second begins right below it.
TEST_F(CardFormatPrint, AddressRowsOfTheSocialBook)
{
    cardsByCode[1] = QVariantMap{{QStringLiteral("Name"), QStringLiteral("山田太郎")},
                                 {QStringLiteral("Tel"), QStringLiteral("03-1111-2222")},
                                 {QStringLiteral("Zip"), QStringLiteral("100-0001")},
                                 {QStringLiteral("Address"), QStringLiteral("東京都千代田区")},
                                 {QStringLiteral("Office"), QStringLiteral("山田商事")},
                                 {QStringLiteral("OfficeTel"), QStringLiteral("03-3333-4444")}};
    cardsByCode[2] = QVariantMap{{QStringLiteral("Name"), QStringLiteral("佐藤花子")}};
    rows->codes = {1, 2};
    // The steps of open are written out here, so that the provider is in place before the dialog
    // is shown.
    cc::cardState().CardType = 101;
    auto dialog = std::make_unique<frmPrintList>();
    dialog->SubSetRows(rows);
    dialog->SubSetProvider(std::make_shared<TestSocialBook>());
    dialog->show();
    // The provider came after the constructor had set a title; this one shows that SubSetProvider
    // works it out again.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("住所録の印刷"));
    answers = {ms::vbOK};
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document text = readBack();
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    // Lines of 5 mm from 15: the home part 1-4, the work part 5-7, the next entry from 8.
    struct Line
    {
        const char* word;
        int line;
    };
    for (const Line& l : {Line{"山田太郎", 1}, Line{"【自宅】", 2}, Line{"03-1111-2222", 3},
                          Line{"FAX", 4}, Line{"【勤務先】", 5}, Line{"山田商事", 5},
                          Line{"03-3333-4444", 6}, Line{"佐藤花子", 8}}) {
        const pdftext::Word* w = text.find(QString::fromUtf8(l.word));
        ASSERT_TRUE(w) << l.word;
        EXPECT_NEAR(middleMm(w), 15 + 5 * (l.line - 1) + 2.5, 0.8) << l.word;
    }
    // The address from line 2 at 10 mm right of the second column.
    const pdftext::Word* zip = text.find(QStringLiteral("〒100-0001"));
    ASSERT_TRUE(zip);
    // 15 left edge, 1 and 115 to the second column, 10 indent and 1 before the text: 142 mm.
    EXPECT_NEAR(leftMm(zip), 15 + 1 + 115 + 10 + 1, 1.0);
    EXPECT_NEAR(middleMm(zip), 15 + 5 + 2.5, 0.8);
    EXPECT_TRUE(text.find(QStringLiteral("東京都千代田区")));
    // A dotted rule between the parts of one entry, a solid one after the work part.
    const RuleLook between = ruleAt(pdf, 35, 20, 270);
    const RuleLook after = ruleAt(pdf, 50, 20, 270);
    EXPECT_GT(between.runs, 50);
    EXPECT_LE(after.runs, 2);
    // The stretch from 20 to 270 mm is about 1476 pixels wide. More than 1000 dark ones in two
    // runs at most mean a line drawn nearly all the way across.
    EXPECT_GT(after.dark, 1000);
}

// Checks what is special to the gift lists: titles and captions from the social book's side, a
// memo question, no closing mark in the page heading, and a smaller font for names that are too
// long.
TEST_F(CardFormatPrint, GiftListsOfTheSocialBook)
{
    // Nineteen wide characters of two bytes each are the longest name printed in the normal size;
    // the "x" added for the second name makes it 39 and tips it over.
    const QString wide38 = QString(19, QChar(0x54C1));  // 38 bytes
    cardsByCode[1] = QVariantMap{{QStringLiteral("SinaNm"), wide38},
                                 {QStringLiteral("OkaesiNm"), wide38 + QStringLiteral("x")},
                                 {QStringLiteral("SPrice"), 1234567},
                                 {QStringLiteral("OPrice"), 0},
                                 {QStringLiteral("FromPersonNm"), QStringLiteral("伯母")}};
    rows->codes = {1};
    cc::cardState().CardType = 103;
    auto dialog = std::make_unique<frmPrintList>();
    dialog->SubSetRows(rows);
    dialog->SubSetProvider(std::make_shared<TestSocialBook>());
    dialog->show();
    // TestSocialBook does not name this kind itself, so the title shows that the call went on to
    // the base class.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("いただき物の印刷"));
    // Kind 103 is among those asked about memos, unlike the address book, so two answers are
    // needed.
    answers = {ms::vbOK, ms::vbYes};
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], QStringLiteral("メモの印刷をしますか？"));
    const pdftext::Document text = readBack();
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    EXPECT_TRUE(text.find(QStringLiteral("誰から")));
    EXPECT_TRUE(text.find(QStringLiteral("伯母")));
    EXPECT_FALSE(text.find(QStringLiteral(">>・・・ziv")));
    const pdftext::Word* price = text.find(QStringLiteral("1,234,567円"));
    ASSERT_TRUE(price);
    EXPECT_NEAR(price->xMax / kPointsPerMm, 15 + 126.4, 0.8);
    // 38 bytes print at 8 pt, 39 at 7.4 pt.
    const pdftext::Word* at8 = text.find(wide38);
    // Both names are on the same page, so the ratio of their heights gives the ratio of the font
    // sizes, 7.4 to 8 or 0.925, whatever font is installed.
    const pdftext::Word* at74 = text.find(wide38 + QStringLiteral("x"));
    ASSERT_TRUE(at8 && at74);
    EXPECT_NEAR(heightOf(at74) / heightOf(at8), 7.4 / 8, 0.03);
}

}  // namespace
}  // namespace common::cardlist
