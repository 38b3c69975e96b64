// The envelope, standard-paper and label pages of the new-file and paper sheets as a person
// uses them, on the templates written at build time, down to a layout printed on PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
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
#include "postcardprint/dialogs/CConfigPaperDialog.h"
#include "postcardprint/dialogs/CConfigPaperDialogUra.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/CNewFileDialog.h"
#include "postcardprint/dialogs/CNewFileDialogUra.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/dialogs/CPage3New.h"
#include "postcardprint/dialogs/CSealPage.h"
#include "postcardprint/dialogs/CTemplateGrid.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"

using namespace postcardprint;

// Named apart: the test files of one program are compiled together.
namespace paperpages {

namespace {

// The sheets' shared test helpers (child, click, relative, loadTemplate, countOf).
using namespace test;

// Picks a combo box entry by its visible text, as a person would, and then reports the pick. The
// ASSERT lines leave this helper only, so after a missing box or text the calling test runs on
// with the old choice.
void choose(QWidget* parent, const char* name, const QString& text)
{
    auto* c = parent->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(c, nullptr) << name;
    // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) would quietly
    // clear the box, so the index is checked first.
    const int index = c->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    c->setCurrentIndex(index);
    // Qt sends activated for a person's choice, not for setCurrentIndex, so it is sent by hand.
    // Without it, a page that listens to activated would not notice the new entry.
    Q_EMIT c->activated(index);
}

// The size as the page words it, in whole millimetres such as "119×277mm", while the documents
// count in tenths of a millimetre (1190 by 2770).
QString sizeText(QWidget* page) { return child<QLabel>(page, "lblSize")->text(); }

// The size of the PDF's first page in whole millimetres, as the PDF reader reports it.
QSize pdfPageMillimetres(const QString& pdf)
{
    // Needs the pdfinfo program on the search path. If it cannot start, the output stays empty,
    // the pattern below finds nothing and the result is an invalid size.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto m =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    // A default QSize is -1 by -1, which equals no real page, so the caller's comparison fails
    // instead of passing by chance.
    if (!m.hasMatch()) return {};
    // A point is 1/72 inch and an inch 25.4 mm. A width of 340.16 pts gives 340.16 * 25.4 / 72 =
    // 120.0, so 120; rounding removes the small fraction left by the conversion to points.
    auto mm = [](const QString& pts) { return int(std::lround(pts.toDouble() * 25.4 / 72.0)); };
    return QSize(mm(m.captured(1)), mm(m.captured(2)));
}

}  // namespace

// Checks the naming functions alone, without opening a file. An empty name in a table means that
// the combination has no template.
TEST(PaperTemplates, ChoicesNameTheirTemplates)
{
    using namespace templates;
    // Envelopes: orientation, writing, addressee.
    const std::tuple<int, int, int, const char*> envelopes[] = {
        {0, 0, 2, "OFU01"}, {0, 0, 3, "OFU03"}, {0, 0, 0, "OFU00"}, {0, 1, 2, "OFU04"},
        {0, 1, 0, "OFU00"}, {1, 1, 3, "OFU09"}, {1, 1, 0, "OFU10"}, {1, 0, 2, ""},
    };
    // The plain envelope (addressee 0) gives OFU00 for both kinds of writing when upright. Lying
    // with writing 0 has no template, so that row expects an empty name.
    for (const auto& [orientation, writing, addressee, name] : envelopes)
        EXPECT_EQ(EnvelopeTemplateName(orientation, writing, addressee), QString::fromLatin1(name))
            << name;
    EXPECT_EQ(EnvelopeTemplatePath(QStringLiteral("OFU01")),
              QStringLiteral("TEMPLATE/封筒/OFU01.TEM"));
    // No name must give no path at all, rather than a path made of the folder and the extension,
    // so that callers can test for isEmpty().
    EXPECT_TRUE(EnvelopeTemplatePath(QString()).isEmpty());

    // Standard papers: orientation, writing, addressee, sender, postal code.
    const std::tuple<int, int, int, int, int, const char*> standard[] = {
        {0, 0, 2, 2, 7, "TEIK011"}, {0, 0, 0, 0, 0, "TEIK010"}, {0, 1, 0, 0, 0, "TEIK010"},
        {0, 1, 3, 3, 0, "TEIK092"}, {1, 1, 0, 0, 0, "TEIK139"}, {1, 1, 0, 0, 7, ""},
        {1, 1, 3, 2, 7, "TEIK105"}, {1, 0, 2, 2, 7, ""},        {0, 0, 2, 1, 7, ""},
    };
    // With addressee and sender both 0 the writing makes no difference upright: TEIK010 both
    // times. Asking for a postal code on such a plain lying paper (1, 1, 0, 0, 7) has no template.
    for (const auto& [orientation, writing, addressee, sender, zip, name] : standard)
        EXPECT_EQ(StandardTemplateName(orientation, writing, addressee, sender, zip),
                  QString::fromLatin1(name))
            << name;

    // Labels: writing, addressee, sender; the orientation changes nothing.
    const std::tuple<int, int, int, int, const char*> seals[] = {
        {1, 2, 0, 61295, "AYTS01"}, {0, 2, 0, 61299, "ATTS01"}, {1, 0, 0, 61298, "AYTS04"},
        {0, 0, 0, 61302, "ATTS04"}, {0, 0, 3, 61309, "STTS03"}, {1, 0, 2, 61303, "SYTS01"},
        {1, 2, 2, 0, ""},
    };
    // Labels are found in two steps: the choices give an entry number, and the number gives the
    // name. Addressee and sender together (1, 2, 2) give entry 0, whose name is empty.
    for (const auto& [writing, addressee, sender, entry, name] : seals)
        for (int orientation : {0, 1}) {
            EXPECT_EQ(SealFindTemplate(orientation, writing, addressee, sender), entry) << name;
            EXPECT_EQ(SealTemplateName(entry), QString::fromLatin1(name)) << name;
        }
}

// Opens each template in the three lists and compares the objects in it with the options it is
// listed under, so that a list and the files written from it cannot drift apart.
TEST(PaperTemplates, EveryTemplateIsWrittenWithItsFields)
{
    // One group of templates: the listed names with their options, and the function that turns a
    // name of this group into its path below the program folder.
    struct Family
    {
        std::vector<std::pair<QString, PaperLayoutOptions>> templates;
        QString (*path)(const QString&);
    };
    const Family families[] = {
        {templates::AllEnvelopeTemplates(), templates::EnvelopeTemplatePath},
        {templates::AllStandardTemplates(), templates::StandardTemplatePath},
        {templates::AllSealTemplates(), templates::SealTemplatePath},
    };
    int files = 0;
    for (const Family& f : families)
        for (const auto& [name, o] : f.templates) {
            // A template that is missing or cannot be read ends the whole test here, since the
            // checks below need the document.
            auto doc = loadTemplate(f.path(name));
            ASSERT_NE(doc, nullptr) << f.path(name).toStdString();
            ++files;
            // Address blocks: the addressee's name and address, with company, department and
            // title for the work address; the sender's the same way.
            const int addressee = o.addressee == 0 ? 0 : o.addressee == 2 ? 2 : 5;
            // The postal code counts as one more data object of the addressee. Addressee 2 with
            // zip 7 gives 2 + 1 = 3, and a work address with zip 7 gives 5 + 1 = 6.
            const int zip = o.zip == 7 ? 1 : 0;
            EXPECT_EQ(countOf<CPostDataObject>(*doc), addressee + zip) << name.toStdString();
            // The sender's block has one object more than the addressee's for the same choice: 3
            // against 2 for the plain address, 6 against 5 for the work address.
            EXPECT_EQ(countOf<CMyDataObject>(*doc), o.sender == 0   ? 0
                                                    : o.sender == 2 ? 3
                                                                    : 6)
                << name.toStdString();
            // Every field lies on the template's paper.
            // A label template is drawn on one wide label of the ten-label sheet.
            const QRect paper(QPoint(0, 0),
                              doc->paperId == 10000 ? QSize(950, 554) : doc->GetPaperSize());
            for (const auto& item : doc->items())
                EXPECT_TRUE(paper.contains(item->GetRect().toQRect()))
                    << name.toStdString() << " " << item->className();
        }
    // The lists must add up to 71 loaded files. Without this sum, an empty list would pass,
    // because its loop body would not run.
    EXPECT_EQ(files, 8 + 51 + 12);
    // Two samples checked by value: a lying envelope keeps its turned state and its paper number
    // in the file, and the lying Ａ４ sheet comes back with its sides exchanged.
    auto envelope = loadTemplate(QStringLiteral("TEMPLATE/封筒/OFU07.TEM"));
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->orientation, 1);
    EXPECT_EQ(envelope->paperIndex, 3);
    auto a4 = loadTemplate(QStringLiteral("TEMPLATE/定型/TEIK139.TEM"));
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->GetPaperSize(), QSize(2970, 2100));
    // TEIK139 is the plain lying paper, the one named for addressee 0 and sender 0, so it must
    // hold a paper but no objects.
    EXPECT_TRUE(a4->items().empty());
}

// Loads the background bitmap of each card kind and looks at its shape and at one pixel, which is
// enough to notice a turned or fully covered picture.
TEST(PaperTemplates, BackgroundsOfTheKindsAreWrittenUprightAndLying)
{
    test::resetContext();
    int found = 0;
    // Sixteen kinds, taken as pairs: the even ids are the upright cards and the odd ones the lying
    // cards, which the width and height comparison below relies on.
    for (int kind = 454; kind <= 469; ++kind) {
        const QString folder = templates::KindFolder(kind);
        // The folder text ends with its separator, which is cut off to get the file name. A folder
        // "X/" gives X/X.BMP for the upright card and X/XY.BMP for the lying one.
        const QString name = folder.left(folder.size() - 1) +
                             (templates::IsUpright(kind) ? QString() : QStringLiteral("Y"));
        QImage image(kProgramFolder + QStringLiteral("TEMPLATE/") + folder + name + ".BMP");
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        ++found;
        // Drawn in the shape of the card: lying cards wider than high.
        EXPECT_EQ(image.width() > image.height(), (kind & 1) == 1) << name.toStdString();
        // White in the middle, where the addresses go.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() * 2 / 3), QColor(Qt::white))
            << name.toStdString();
    }
    EXPECT_EQ(found, 16);
}

// Reads the picture-side files back from disk: the templates by paper and orientation, then the
// samples by occasion. Both parts use the same loader.
TEST(PaperTemplates, PictureSideTemplatesAndSamplesLoadBack)
{
    test::resetContext();
    // Gives the document, or null when the file cannot be opened or its content is refused with an
    // ArchiveException. The callers then fail with the path in the message instead of an uncaught
    // exception.
    auto loadTail = [](const QString& path) -> std::unique_ptr<CTailDoc> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return nullptr;
        auto doc = std::make_unique<CTailDoc>();
        try {
            doc->loadFromBytes(file.readAll(), path);
        } catch (const ArchiveException&) {
            return nullptr;
        }
        return doc;
    };
    // Every template folder of the picture side, upright and lying, starts with "MUJI.TER".
    const std::pair<const char*, QSize> folders[] = {
        {"HAGAKI", QSize(1000, 1480)}, {"封筒", QSize(1200, 2350)}, {"定型", QSize(2100, 2970)}};
    for (const auto& [folder, paper] : folders)
        for (const char* turn : {"TATE", "YOKO"}) {
            const QDir dir(kProgramFolder + QStringLiteral("TEMPLATE/URA/") +
                           QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(turn));
            const QStringList files = dir.entryList({QStringLiteral("*.TER")}, QDir::Files);
            // The plain MUJI.TER and at least two templates with a picture. A missing folder gives
            // an empty list and fails here, where the loop below would have nothing to check.
            EXPECT_GE(files.size(), 3) << dir.path().toStdString();
            EXPECT_TRUE(files.contains(QStringLiteral("MUJI.TER"))) << dir.path().toStdString();
            for (const QString& name : files) {
                auto doc = loadTail(dir.filePath(name));
                ASSERT_NE(doc, nullptr) << dir.filePath(name).toStdString();
                // The table holds the upright sizes, so the YOKO folders expect them exchanged:
                // 1000 by 1480 becomes 1480 by 1000.
                const QSize shown =
                    QLatin1String(turn) == QLatin1String("YOKO") ? paper.transposed() : paper;
                EXPECT_EQ(doc->GetPaperSize(), shown) << dir.filePath(name).toStdString();
                if (name == QStringLiteral("MUJI.TER")) {
                    // The plain template must be empty, and the checks below take the first
                    // object, so the loop has to go on before front() is called on an empty list.
                    EXPECT_TRUE(doc->items().empty());
                    continue;
                }
                // A picture over the whole paper, under everything else.
                ASSERT_FALSE(doc->items().empty());
                // The first object in the list lies at the bottom. The cast gives null if that
                // object is of another class, which the next line reports.
                auto* picture = dynamic_cast<CPostPictureObject*>(doc->items().front().get());
                ASSERT_NE(picture, nullptr) << name.toStdString();
                EXPECT_TRUE(picture->hasPicture());
                EXPECT_EQ(picture->GetRect().toQRect(), QRect(QPoint(0, 0), shown));
            }
        }
    // A sample in every kind folder the picture-side page lists, the calendar on Ａ４.
    const char* kinds[] = {"HAGAKI/TATE", "HAGAKI/YOKO", "年賀状",   "寒中見舞", "暑中見舞", "喪中",
                           "ｸﾘｽﾏｽ",       "移転",        "ｳｴﾃﾞｨﾝｸﾞ", "出産",     "ﾊﾞｰｽﾃﾞｰ",  "お礼",
                           "お祝い",      "ｶﾚﾝﾀﾞｰ",      "見舞",     "挨拶",     "OTHERS"};
    for (const char* kind : kinds) {
        const QDir dir(kProgramFolder + QStringLiteral("ｻﾝﾌﾟﾙ/") + QString::fromUtf8(kind));
        // A folder that does not exist gives an empty list too, so this one check covers both a
        // missing folder and a folder without samples.
        const QStringList files = dir.entryList({QStringLiteral("*.QLR")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << kind;
        for (const QString& name : files) {
            auto doc = loadTail(dir.filePath(name));
            ASSERT_NE(doc, nullptr) << dir.filePath(name).toStdString();
            EXPECT_EQ(countOf<CPostTextObject>(*doc), 1) << kind;
            // Some samples lie on their side, so the shorter edge is put first before comparing:
            // 1480 by 1000 and 1000 by 1480 both become 1000 by 1480.
            const QSize stored(std::min(doc->paperWidth, doc->paperHeight),
                               std::max(doc->paperWidth, doc->paperHeight));
            EXPECT_EQ(stored, QString::fromUtf8(kind) == QStringLiteral("ｶﾚﾝﾀﾞｰ")
                                  ? QSize(2100, 2970)
                                  : QSize(1000, 1480))
                << kind;
        }
    }
}

// Follows the list of label sheets through the profile in both directions: an empty profile yields
// the built-in sheets, and a saved list replaces them completely.
TEST(PaperTemplates, GenericLabelSheetsAreOfferedUntilTheUserKeepsTheirOwn)
{
    test::resetContext();
    CLane2App& app = CLane2App::instance();
    // A new user: the profile holds no label sheets yet.
    app.profilePath = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    // The path has to point at the new, empty folder before this call, as the settings are read
    // from the file named there.
    app.LoadProfileSettings();
    ASSERT_FALSE(app.labelSheets.empty());
    EXPECT_EQ(app.labelSheets, CSealSheet::GenericSheets());
    // A row of labels has one gap fewer than it has columns, which is why the width sum below uses
    // Col - 1. The sum may fall short of the 2100 of the paper but not exceed it.
    for (const CSealSheet& s : app.labelSheets) {
        // The maker's name is held as Cp932 bytes, so it has to be converted before it can be
        // compared with a QString.
        EXPECT_EQ(platform::text::fromCp932(s.maker), QStringLiteral("汎用"));
        EXPECT_EQ(s.PaperSize, QSize(2100, 2970));
        const QSize label = s.GetLabelSize();
        EXPECT_GT(label.width(), 0);
        EXPECT_GT(label.height(), 0);
        // The labels fill the sheet inside its margins.
        EXPECT_LE(
            s.LeftMargin + s.Col * label.width() + (s.Col - 1) * s.HCardMargin + s.RightMargin,
            2100);
    }
    // Two columns of five rows are the ten-label sheet. Its label of 950 by 554, or 95 by 55.4 mm,
    // is the paper on which the label templates are drawn.
    const auto ten = std::find_if(app.labelSheets.begin(), app.labelSheets.end(),
                                  [](const CSealSheet& s) { return s.Col == 2 && s.Row == 5; });
    ASSERT_NE(ten, app.labelSheets.end());
    EXPECT_EQ(ten->GetLabelSize(), QSize(950, 554));

    // Sheets of the user's own are kept instead.
    CSealSheet mine = CSealSheet::GenericSheets()[0];
    // Only the maker differs from a built-in sheet, so the comparison at the end shows that the
    // name also survives the way through the profile.
    mine.maker = platform::text::toCp932(QStringLiteral("自作"));
    app.labelSheets = {mine};
    app.SaveProfileSettings();
    // The list is emptied between saving and loading, so that what is compared below comes from
    // the file and not from what was still in memory.
    app.labelSheets.clear();
    app.LoadProfileSettings();
    ASSERT_EQ(app.labelSheets.size(), 1u);
    EXPECT_EQ(app.labelSheets[0], mine);
}

// A shown new-file sheet for the tests of its pages. The test framework builds a new fixture for
// each test, so choices made in one do not reach the next.
class NewFilePages : public ::testing::Test
{
protected:
    // The context is reset first, because the program folder and the label sheets are set on the
    // state it leaves. Both are in place before the sheet is created, so that its pages can find
    // the templates and labels.
    void SetUp() override
    {
        messages = &test::resetContext();
        CLane2App::instance().programFolder = kProgramFolder;
        CLane2App::instance().labelSheets = CSealSheet::GenericSheets();
        sheet = std::make_unique<CNewFileDialog>();
        sheet->show();
    }
    QStringList* messages = nullptr;
    std::unique_ptr<CNewFileDialog> sheet;
};

// Walks through one long series of choices on the same page. Each step starts from the state the
// one before left, so a step cannot be moved or removed without changing what is expected later.
TEST_F(NewFilePages, EnvelopePageFollowsItsRules)
{
    EXPECT_EQ(sheet->GetPageCount(), 4);
    sheet->SetActivePage(1);
    CPage2New* page = sheet->envelopePage();
    EXPECT_EQ(page->caption(), QStringLiteral("封筒"));
    EXPECT_EQ(child<QComboBox>(page, "cboForm")->currentText(), QStringLiteral("長形"));
    EXPECT_EQ(child<QComboBox>(page, "cboKind")->currentText(), QStringLiteral("２号"));
    EXPECT_EQ(sizeText(page), QStringLiteral("119×277mm"));
    // The sender box is disabled from the start, and it stays so at the end of this test, after
    // the plain envelope has been switched on and off.
    EXPECT_FALSE(child<QComboBox>(page, "cboSender")->isEnabled());
    EXPECT_EQ(page->TemplateName(), QStringLiteral("OFU01"));
    EXPECT_EQ(page->options().entry, 5741);
    // The miniature shows the template on the envelope, with its postal-code boxes.
    auto* preview = child<CLayoutPreview>(page, "picPreview");
    // Ends the test if no miniature was loaded, since the next lines use the document directly.
    ASSERT_NE(preview->GetDocument(), nullptr);
    EXPECT_EQ(preview->GetDocument()->GetPaperSize(), QSize(1190, 2770));
    EXPECT_EQ(countOf<CZipCode7Object>(*preview->GetDocument()), 1);

    // The form comes first because "４号" exists in more than one form; together with 角形 it is paper
    // 7.
    choose(page, "cboForm", QStringLiteral("角形"));
    choose(page, "cboKind", QStringLiteral("４号"));
    EXPECT_EQ(page->paperIndex(), 7);
    EXPECT_EQ(sizeText(page), QStringLiteral("197×267mm"));
    // Turning exchanges the sides shown. The button for horizontal writing stays checked, while
    // verticalMarked() now answers true.
    click(page, "optYoko");
    EXPECT_EQ(sizeText(page), QStringLiteral("267×197mm"));
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());
    EXPECT_TRUE(page->verticalMarked());
    click(page, "optVertical");
    EXPECT_EQ(page->options().writing, 1);
    EXPECT_EQ(page->TemplateName(), QStringLiteral("OFU07"));
    // Standing the envelope up again takes the writing back to horizontal, although vertical had
    // been clicked. The template becomes OFU04, listed in the first test for orientation 0,
    // writing 1 and addressee 2.
    click(page, "optTate");
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());
    EXPECT_FALSE(page->verticalMarked());
    EXPECT_EQ(page->TemplateName(), QStringLiteral("OFU04"));

    // The plain envelope disables the addressee and drops the postal code. The orientation still
    // counts: OFU00 upright and OFU10 once it is turned.
    click(page, "chkMuji");
    EXPECT_FALSE(child<QComboBox>(page, "cboAddressee")->isEnabled());
    EXPECT_EQ(page->options().zip, 0);
    EXPECT_EQ(page->TemplateName(), QStringLiteral("OFU00"));
    click(page, "optYoko");
    EXPECT_EQ(page->TemplateName(), QStringLiteral("OFU10"));
    // Leaving the plain state enables the addressee box again but does not bring an addressee
    // back, so the sheet accepted below still gives the plain template OFU10.
    click(page, "chkMuji");
    EXPECT_TRUE(child<QComboBox>(page, "cboAddressee")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(page, "cboSender")->isEnabled());

    click(sheet.get(), "cmdOK");
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    // For an envelope, the id handed out by the sheet is the same number as the page's paper
    // index, here 7.
    EXPECT_EQ(sheet->paperId(), 7);
    EXPECT_EQ(relative(sheet->templatePath()), QStringLiteral("TEMPLATE/封筒/OFU10.TEM"));
    EXPECT_EQ(sheet->Choice().horizontal, 1);
    EXPECT_EQ(sheet->Choice().paperIndex, 7);
}

// Visiting the envelope and label pages leaves no trace in the result: after the return to page 0
// the sheet gives that page's own card, 460, and its template.
TEST_F(NewFilePages, ThePageShownLastDecides)
{
    sheet->SetActivePage(1);
    sheet->SetActivePage(3);
    sheet->SetActivePage(0);
    click(sheet.get(), "cmdOK");
    EXPECT_EQ(sheet->paperId(), 460);
    EXPECT_EQ(relative(sheet->templatePath()), QStringLiteral("TEMPLATE/NENGA/NENGA011.TEM"));
}

// Like the envelope test, one series of choices in which each expectation depends on the earlier
// ones. It ends with a new paper size being added to the application.
TEST_F(NewFilePages, StandardPaperPageFollowsItsRules)
{
    sheet->SetActivePage(2);
    CPage3New* page = sheet->standardPage();
    EXPECT_EQ(child<QComboBox>(page, "cboPaper")->currentText(), QStringLiteral("Ａ４"));
    EXPECT_EQ(sizeText(page), QStringLiteral("210×297mm"));
    EXPECT_EQ(page->TemplateName(), QStringLiteral("TEIK011"));
    auto* preview = child<CLayoutPreview>(page, "picPreview");
    ASSERT_NE(preview->GetDocument(), nullptr);

    choose(page, "cboPaper", QStringLiteral("Ｂ５"));
    EXPECT_EQ(page->paperIndex, 21);
    EXPECT_EQ(preview->GetDocument()->GetPaperSize(), QSize(1820, 2570));
    // Ｂ５ is 182 by 257 mm. Turned, the two edit fields exchange their values, so the width reads
    // 257 and the height 182.
    click(page, "optYoko");
    EXPECT_EQ(child<QLineEdit>(page, "txtWidth")->text(), QStringLiteral("257"));
    EXPECT_EQ(child<QLineEdit>(page, "txtHeight")->text(), QStringLiteral("182"));
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());
    click(page, "optVertical");
    EXPECT_EQ(page->options().writing, 1);
    // The miniature is turned along with the page: 2570 by 1820 is the same Ｂ５ sheet in tenths of
    // a millimetre.
    EXPECT_EQ(preview->GetDocument()->GetPaperSize(), QSize(2570, 1820));
    EXPECT_EQ(page->TemplateName(), QStringLiteral("TEIK103"));
    // The sender and the postal code both take part in the template's name, so these two choices
    // lead from TEIK103 to TEIK135.
    choose(page, "cboSender", QStringLiteral("勤務先"));
    choose(page, "cboZip", QStringLiteral("なし"));
    EXPECT_EQ(page->TemplateName(), QStringLiteral("TEIK135"));
    click(page, "chkMuji");
    EXPECT_EQ(page->TemplateName(), QStringLiteral("TEIK139"));

    // A new size of the user's own is registered on OK.
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    // Papers are numbered from 0, so the count before the addition is the id of the new paper. The
    // checks after OK use it in that way.
    const int before = CLane2App::instance().paperCount();
    auto* list = child<QComboBox>(page, "cboPaper");
    choose(page, "cboPaper", QStringLiteral("ユーザ定義..."));
    // The entry for a size of one's own has no usable name or size yet, so OK stays disabled until
    // the three fields below are filled in.
    EXPECT_FALSE(sheet->okButton()->isEnabled());
    // The first pair gives the list its element type, and the two entries after it are written as
    // bare braces and converted to that type.
    for (auto [name, text] :
         {std::pair{"txtName", "正方形"}, {"txtWidth", "150"}, {"txtHeight", "150"}}) {
        auto* e = child<QLineEdit>(page, name);
        e->setText(QString::fromUtf8(text));
        // setText sends textChanged but not textEdited, which Qt keeps for typing. Sending it by
        // hand makes the page treat the text as typed.
        Q_EMIT e->textEdited(e->text());
    }
    EXPECT_TRUE(sheet->okButton()->isEnabled());
    click(sheet.get(), "cmdOK");
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(CLane2App::instance().paperCount(), before + 1);
    EXPECT_EQ(sheet->paperId(), before);
    // The 150 mm typed in each field are stored as 1500 tenths of a millimetre.
    EXPECT_EQ(CLane2App::instance().GetPaperSize(before), QSize(1500, 1500));
    // The plain lying choice made before the size was defined still holds, so the square paper
    // starts from TEIK139.
    EXPECT_EQ(relative(sheet->templatePath()), QStringLiteral("TEMPLATE/定型/TEIK139.TEM"));
    EXPECT_EQ(list->currentText(), QStringLiteral("正方形"));
}

// The label page keeps the sheet and the template apart: the list chooses a sheet of labels, while
// the buttons choose what is drawn on one label.
TEST_F(NewFilePages, LabelPageFollowsItsRules)
{
    sheet->SetActivePage(3);
    CSealPage* page = sheet->labelPage();
    auto* makers = child<QListWidget>(page, "lstMaker");
    auto* products = child<QListWidget>(page, "lstProduct");
    EXPECT_EQ(makers->currentItem()->text(), QStringLiteral("汎用"));
    // The product is chosen by its exact name, so that the checks do not depend on its place in
    // the list. Taking element 0 requires the name to be present.
    products->setCurrentItem(products->findItems(QStringLiteral("A4 10面"), Qt::MatchExactly)[0]);
    EXPECT_EQ(page->sealSheet().GetLabelSize(), QSize(950, 554));
    EXPECT_TRUE(child<QRadioButton>(page, "optHorizontal")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "optAddressee")->isChecked());
    // The entry number and the file path are two views of one choice: 61295 is the entry named
    // AYTS01 in the naming test.
    EXPECT_EQ(page->FindTemplate(), 61295);
    EXPECT_EQ(relative(page->TemplateFilePath()), QStringLiteral("TEMPLATE/SEAL/AYTS01.TEM"));
    EXPECT_EQ(sizeText(page), QStringLiteral("210×297mm"));
    auto* preview = child<CLayoutPreview>(page, "picPreview");
    ASSERT_NE(preview->GetDocument(), nullptr);

    // Turning changes the size shown for the whole sheet, 210 by 297 to 297 by 210. The template
    // does not depend on it, as the naming test shows for both orientations.
    click(page, "optYoko");
    EXPECT_EQ(sizeText(page), QStringLiteral("297×210mm"));
    click(page, "optSender");
    choose(page, "cboLayout", QStringLiteral("勤務先"));
    click(page, "optVertical");
    // Vertical writing with the sender's work address is writing 0, addressee 0, sender 3 in the
    // naming test, entry 61309.
    EXPECT_EQ(page->FindTemplate(), 61309);
    EXPECT_EQ(relative(page->TemplateFilePath()), QStringLiteral("TEMPLATE/SEAL/STTS03.TEM"));

    // Plain: nothing to turn or write; the template follows the writing kept.
    click(page, "chkMuji");
    // With plain labels, a click on the other orientation must be undone: the button does not stay
    // checked and the orientation remains 1, as chosen before.
    click(page, "optTate");
    EXPECT_FALSE(child<QRadioButton>(page, "optTate")->isChecked());
    EXPECT_EQ(page->options().orientation, 1);
    // A click on the orientation kept changes nothing either: よこ stays checked.
    click(page, "optYoko");
    EXPECT_TRUE(child<QRadioButton>(page, "optYoko")->isChecked());
    EXPECT_EQ(page->options().orientation, 1);
    // ATTS04 is the empty label for writing 0, so the vertical writing chosen before the plain
    // labels is still in force.
    EXPECT_EQ(relative(page->TemplateFilePath()), QStringLiteral("TEMPLATE/SEAL/ATTS04.TEM"));
    // Leaving the plain state goes to the addressee, not back to the sender that was chosen before
    // it.
    click(page, "chkMuji");
    EXPECT_TRUE(child<QRadioButton>(page, "optAddressee")->isChecked());
    EXPECT_EQ(page->FindTemplate(), 61297);

    click(sheet.get(), "cmdOK");
    // Labels have no paper number of their own. The sheet gives 10000 for them and hands over the
    // label sheet separately.
    EXPECT_EQ(sheet->paperId(), 10000);
    EXPECT_EQ(sheet->sealSheet(), page->sealSheet());
    EXPECT_EQ(relative(sheet->templatePath()), QStringLiteral("TEMPLATE/SEAL/AYTS03.TEM"));
}

// Loads one good layout after the other into a single preview and then a broken file, to see that
// a load replaces or clears what was shown before.
TEST(LayoutPreview, ShowsTheLoadedPaperAndItsName)
{
    test::resetContext();
    CLane2App::instance().programFolder = kProgramFolder;
    CLayoutPreview preview;
    preview.resize(120, 160);
    EXPECT_TRUE(preview.LoadFile(kProgramFolder + QStringLiteral("TEMPLATE/封筒/OFU01.TEM")));
    EXPECT_EQ(preview.paperName(), QStringLiteral("長形３号"));
    EXPECT_EQ(preview.paperSize(), QSize(1200, 2350));
    EXPECT_TRUE(preview.LoadFile(kProgramFolder + QStringLiteral("TEMPLATE/封筒/OFU07.TEM")));
    EXPECT_EQ(preview.orientation(), 1);
    EXPECT_EQ(preview.paperSize(), QSize(2350, 1200));
    EXPECT_TRUE(preview.RenderToMetafile());
    // The recorded picture has the size of the fitted page, not of the widget. A lying 2350 by
    // 1200 envelope in 120 by 160 fills the width and leaves room above and below.
    EXPECT_EQ(preview.metafile().boundingRect().size(),
              CLayoutPreview::FittedPage(QSize(120, 160), QSize(2350, 1200)).size());

    // Two clicks leave it unselected; a file that is no layout leaves it empty.
    QTest::mouseClick(&preview, Qt::LeftButton);
    EXPECT_TRUE(preview.isSelected());
    QTest::mouseClick(&preview, Qt::LeftButton);
    EXPECT_FALSE(preview.isSelected());
    const QString junk = platform::testing::makeTempFolder() + QStringLiteral("junk.QLF");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a layout");
    // Closed before loading, so that the bytes are in the file and no longer in the buffer of this
    // QFile.
    file.close();
    // A failed load must not leave the envelope loaded before on show: the document, the name and
    // the size are cleared, not just the result reported.
    EXPECT_FALSE(preview.LoadFile(junk));
    EXPECT_EQ(preview.GetDocument(), nullptr);
    EXPECT_TRUE(preview.paperName().isEmpty());
    EXPECT_EQ(preview.paperSize(), QSize(0, 0));
    EXPECT_FALSE(preview.isSelected());
    // The height limits here: 100 / 2000 = 0.05, so the page is 1000 * 0.05 = 50 wide. The
    // remaining 50 are split evenly, which puts the left edge at 25.
    EXPECT_EQ(CLayoutPreview::FittedPage(QSize(100, 100), QSize(1000, 2000)),
              QRect(25, 0, 50, 100));
}

// The sheet picks its first page from the paper it is given, and after OK the answers come from
// the page in front.
TEST(PaperSettings, EnvelopePageOpensOnAnEnvelopeAndChangesIt)
{
    test::resetContext();
    CConfigPaperDialog sheet;
    // The arguments are the paper id, the orientation and the paper index, set before the sheet is
    // shown.
    sheet.SetPaper(16, 0, 16, nullptr);
    sheet.show();
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    CPage2Config* page = sheet.envelopePage();
    EXPECT_EQ(child<QComboBox>(page, "cboForm")->currentText(), QStringLiteral("洋形"));
    EXPECT_EQ(child<QComboBox>(page, "cboKind")->currentText(), QStringLiteral("６号"));
    EXPECT_EQ(sizeText(page), QStringLiteral("98×190mm"));
    choose(page, "cboForm", QStringLiteral("角形"));
    choose(page, "cboKind", QStringLiteral("４号"));
    click(page, "optYoko");
    EXPECT_EQ(sizeText(page), QStringLiteral("267×197mm"));
    click(&sheet, "cmdOK");
    EXPECT_EQ(sheet.GetPaperId(), 7);
    EXPECT_EQ(sheet.paperIndex(), 7);
    EXPECT_EQ(sheet.orientation(), 1);

    // A layout with a postcard opens on the postcard page; an index outside the envelopes
    // shows 長形 without a kind.
    CConfigPaperDialog other;
    other.SetPaper(454, 0, 0, nullptr);
    EXPECT_EQ(other.GetActiveIndex(), 0);
    // Index 20 is a standard paper. The page selects no kind but keeps the number, so that looking
    // at it does not change the paper.
    other.envelopePage()->SetPaper(20, 0);
    EXPECT_EQ(child<QComboBox>(other.envelopePage(), "cboKind")->currentIndex(), -1);
    EXPECT_EQ(other.envelopePage()->paperIndex(), 20);
}

namespace {

// A running postcard program with six address records and an address-side frame.
struct Program
{
    // Starts the program in the order it needs: profile path, address book and record source are
    // set before InitInstance runs. The address-side frame is asked for last, as the click on the
    // launcher button opens it.
    Program()
    {
        test::resetContext();
        RegisterPostcardWindows();
        CLane2App::instance().profilePath =
            platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
        test::standInBook(shell.link(), true);
        shell.makeAddressRecords = test::namedRecords(2);
        started = shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")}));
        // Set after the start, so that the templates are taken from this folder whatever the start
        // has put there.
        CLane2App::instance().programFolder = kProgramFolder;
        QTest::mouseClick(
            shell.mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdAddressSide")),
            Qt::LeftButton);
        frame = shell.GetHeadFrame();
    }
    // Finds a tool button of the current frame by its object name and gives null if there is none.
    QToolButton* tool(const char* name) const
    {
        return frame->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Prints every record on the PDF printer and gives the file.
    QString printToPdf()
    {
        // The folder is new for each call, so a file found there afterwards was written by this
        // print and not by an earlier one.
        const QString pdf = platform::testing::makeTempFolder() + QStringLiteral("layout.pdf");
        // The answer to the print dialog is set up before the click that opens it, because the
        // code after the click already expects the file. The path is captured by value, as the
        // callback runs outside this function's own code.
        test::onNextDialog([pdf](QDialog* d) {
            auto* printer = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            printer->setCurrentIndex(printer->findText(QStringLiteral("PDF")));
            d->findChild<QLineEdit*>(QStringLiteral("txtPdfFile"))->setText(pdf);
            click(d, "cmdOK");
        });
        QTest::mouseClick(tool("cmd57607"), Qt::LeftButton);
        return pdf;
    }

    Lane2Shell shell;
    // Whether InitInstance succeeded. A constructor cannot end a test, so the tests check this
    // themselves before going on.
    bool started = false;
    // Borrowed from the shell, not owned. It is fetched again after another document has been
    // opened.
    CHeadFrame* frame = nullptr;
};

}  // namespace

// Takes one layout from each kind of page through the whole way: new-file sheet, document, saved
// file, opened again, printed. Each stage is compared with the same expected paper.
TEST(NewFileCommand, EachPageGivesALayoutThatOpensAndPrints)
{
    struct Case
    {
        const char* what;
        // Runs on the open sheet before OK is clicked. It has the name of the helper, but the
        // lambdas are written outside this struct, so choose inside them is the free function.
        std::function<void(QDialog*)> choose;
        int paperId;
        QSize paper;  // of the layout, as shown
        QSize page;   // of the printed PDF, in millimetres
        // How many data objects of the addressee the layout must have, the postal code included: 3
        // for a plain address and 6 for a work address.
        int fields;
    };
    const Case cases[] = {
        {"envelope 長形３号 upright",
         [](QDialog* d) {
             // The cast relies on the new-file command opening this very class as its next dialog;
             // nothing checks it at run time.
             auto* s = static_cast<CNewFileDialog*>(d);
             s->SetActivePage(1);
             choose(s->envelopePage(), "cboKind", QStringLiteral("３号"));
         },
         3, QSize(1200, 2350), QSize(120, 235), 3},
        {"envelope 角形２号 lying, work address",
         [](QDialog* d) {
             auto* s = static_cast<CNewFileDialog*>(d);
             s->SetActivePage(1);
             choose(s->envelopePage(), "cboForm", QStringLiteral("角形"));
             // 角形２号 is 2400 by 3320 upright, so the lying layout is 3320 by 2400 and the printed
             // page 332 by 240 mm.
             click(s->envelopePage(), "optYoko");
             choose(s->envelopePage(), "cboAddressee", QStringLiteral("勤務先"));
         },
         5, QSize(3320, 2400), QSize(332, 240), 6},
        {"standard Ａ５ upright",
         [](QDialog* d) {
             auto* s = static_cast<CNewFileDialog*>(d);
             s->SetActivePage(2);
             choose(s->standardPage(), "cboPaper", QStringLiteral("Ａ５"));
         },
         19, QSize(1480, 2100), QSize(148, 210), 3},
        {"label sheet A4 10面",
         [](QDialog* d) {
             auto* s = static_cast<CNewFileDialog*>(d);
             s->SetActivePage(3);
             // For labels the two sizes differ on purpose: the layout is a single label of 950 by
             // 554, while the printer gets the whole sheet of 210 by 297 mm.
             auto* products = s->labelPage()->findChild<QListWidget*>(QStringLiteral("lstProduct"));
             products->setCurrentItem(
                 products->findItems(QStringLiteral("A4 10面"), Qt::MatchExactly)[0]);
         },
         10000, QSize(950, 554), QSize(210, 297), 3},
    };
    for (const Case& c : cases) {
        // A new program for each case, so that the paper and template chosen in one case cannot
        // influence the next.
        Program program;
        ASSERT_TRUE(program.started);
        ASSERT_NE(program.frame, nullptr);
        test::onNextDialog([&c](QDialog* d) {
            c.choose(d);
            click(d, "cmdOK");
        });
        // The click opens the new-file sheet, which the callback set up above fills in and
        // accepts. Only then is there a document to look at.
        QTest::mouseClick(program.tool("cmd57600"), Qt::LeftButton);
        CHeadDoc* doc = program.shell.GetHeadDoc();
        ASSERT_NE(doc, nullptr) << c.what;
        EXPECT_EQ(doc->paperId, c.paperId) << c.what;
        EXPECT_EQ(doc->GetPaperSize(), c.paper) << c.what;
        EXPECT_EQ(countOf<CPostDataObject>(*doc), c.fields) << c.what;
        // Every field on the paper.
        for (const auto& item : doc->items())
            EXPECT_TRUE(QRect(QPoint(0, 0), c.paper).contains(item->GetRect().toQRect()))
                << c.what << " " << item->className();

        // Saved and opened again, it prints on its paper.
        const QString path = platform::testing::makeTempFolder() + QStringLiteral("made.QLF");
        {
            // The inner block ends the life of the file object, which closes the file and writes
            // its buffer out before the same path is opened below.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(doc->saveToBytes());
        }
        // The test wrote the bytes itself and not through a save command, so it takes the changed
        // mark off by hand before another file is opened.
        doc->SetModifiedFlag(false);
        CBaseDocument* opened = program.shell.OpenDocumentFile(path);
        ASSERT_NE(opened, nullptr) << c.what;
        EXPECT_EQ(opened->GetPaperSize(), c.paper) << c.what;
        // The frame is asked for again after opening, so that the print button is looked up in the
        // frame that now shows the layout.
        program.frame = program.shell.GetHeadFrame();
        const QString pdf = program.printToPdf();
        ASSERT_TRUE(QFile::exists(pdf)) << c.what;
        EXPECT_EQ(pdfPageMillimetres(pdf), c.page) << c.what;
    }
}

namespace {

// A folder of picture-side templates with the given names, each a copy of the plain card.
QString templateFolder(const QStringList& names)
{
    // The names are appended directly to this path, so the folder text has to end with a
    // separator.
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("grid"));
    const QString plain = kProgramFolder + QStringLiteral("TEMPLATE/URA/HAGAKI/TATE/MUJI.TER");
    // QFile::copy does not overwrite an existing file, so the names given should differ if the
    // number of files matters.
    for (const QString& name : names) QFile::copy(plain, folder + name);
    return folder;
}

QStringList numbered(int count)
{
    QStringList names;
    // Two digits with a leading zero keep the order by name equal to the order by number: T02
    // comes before T10. This holds for up to 100 names.
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("T%1.TER").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Counts the cells of the page in view that have a document loaded, not the files in the folder.
int filledCells(const CTemplateGrid& grid)
{
    int n = 0;
    for (int i = 0; i < CTemplateGrid::kCells; ++i)
        if (grid.cell(i)->GetDocument()) ++n;
    return n;
}

}  // namespace

// Uses one grid for several folders in turn, so each LoadGrid also has to clear away the pages,
// cells and selection of the folder before it.
TEST(TemplateGrid, PagesOfTenWithThePlainCardFirst)
{
    test::resetContext();
    CTemplateGrid grid;
    grid.resize(500, 240);
    grid.show();
    // 25 files make pages of 10, 10 and 5. The return value counts the files, not the cells
    // filled.
    EXPECT_EQ(grid.LoadGrid(templateFolder(numbered(25)), QStringLiteral("*.TER"), 0), 25);
    EXPECT_EQ(grid.pageCount(), 3);
    EXPECT_TRUE(grid.scrollBar()->isVisible());
    EXPECT_EQ(filledCells(grid), 10);
    // One single step of the scroll bar turns one whole page, so two steps lead from page 0 to
    // page 2.
    grid.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    grid.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.currentPage(), 2);
    EXPECT_EQ(filledCells(grid), 5);
    EXPECT_TRUE(grid.cell(0)->isSelected());
    // Page 2 starts after 2 * 10 files. As numbering begins at 0, its first cell shows T20 and
    // becomes the selected one.
    EXPECT_TRUE(grid.cell(0)->path().endsWith(QStringLiteral("T20.TER")));

    const QString twenty = templateFolder(numbered(20));
    EXPECT_EQ(grid.LoadGrid(twenty, QStringLiteral("*.TER"), 1), 20);
    EXPECT_EQ(grid.pageCount(), 2);
    // Kept to compare with after the step: the page number goes up to 1, while the first cell
    // keeps the same file in a grid loaded this way.
    const QString first = grid.cell(0)->path();
    grid.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.currentPage(), 1);
    EXPECT_EQ(grid.cell(0)->path(), first);

    // By name AAA.TER would come first, so this folder shows that the plain card is moved to the
    // front.
    EXPECT_EQ(grid.LoadGrid(templateFolder({QStringLiteral("AAA.TER"), QStringLiteral("MUJI.TER")}),
                            QStringLiteral("*.TER"), 0),
              2);
    EXPECT_TRUE(grid.cell(0)->path().endsWith(QStringLiteral("/MUJI.TER")));
    EXPECT_FALSE(grid.scrollBar()->isVisible());
    // A cell without a file cannot be chosen; a click on one with a file marks it alone.
    grid.SelectCell(5);
    EXPECT_EQ(grid.selectedCell(), -1);
    QTest::mouseClick(grid.cell(1), Qt::LeftButton);
    EXPECT_EQ(grid.selectedCell(), 1);
    QTest::mouseClick(grid.cell(0), Qt::LeftButton);
    EXPECT_EQ(grid.selectedCell(), 0);
    EXPECT_FALSE(grid.cell(1)->isSelected());
    QStringList chosen;
    QObject::connect(&grid, &CTemplateGrid::chosen, [&](const QString& p) { chosen << p; });
    // A double click on an empty cell must stay silent. The list is checked before the next double
    // click, so that the single entry expected later can only come from cell 1.
    QTest::mouseDClick(grid.cell(7), Qt::LeftButton);
    EXPECT_TRUE(chosen.isEmpty());
    QTest::mouseDClick(grid.cell(1), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen[0].endsWith(QStringLiteral("/AAA.TER")));

    // No folder: every cell empty, nothing to scroll.
    EXPECT_EQ(grid.LoadGrid(kProgramFolder + QStringLiteral("none"), QStringLiteral("*.TER"), 0),
              0);
    EXPECT_EQ(filledCells(grid), 0);
    EXPECT_FALSE(grid.scrollBar()->isVisible());
}

// Covers both ways of working on the page: samples by occasion, with the orientation buttons
// hidden, and templates, where the card can be turned.
TEST(NewFileSheetUra, PostcardPageOffersSamplesAndTemplates)
{
    test::resetContext();
    CLane2App::instance().programFolder = kProgramFolder;
    CNewFileDialogUra sheet;
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("新規作成"));
    EXPECT_EQ(sheet.GetPageCount(), 3);
    CPage1NewUra* page = sheet.postcardPage();
    auto* kinds = child<QComboBox>(page, "cboKind");
    // Every occasion whose folder is there, in the table's order.
    ASSERT_EQ(kinds->count(), 16);
    EXPECT_EQ(kinds->itemText(0), QStringLiteral("テンプレート"));
    EXPECT_EQ(kinds->itemText(3), QStringLiteral("暑中/残暑見舞"));
    EXPECT_TRUE(child<QPushButton>(page, "chkSample")->isChecked());
    EXPECT_TRUE(page->sampleMode());
    EXPECT_FALSE(child<QRadioButton>(page, "optTate")->isVisible());
    // The folders are named in half-width letters while the list shows full-width ones, so the
    // page translates between them. A name it does not know gives an empty folder.
    EXPECT_EQ(page->KindFolder(QStringLiteral("クリスマス")), QStringLiteral("ｸﾘｽﾏｽ"));
    EXPECT_EQ(page->KindFolder(QStringLiteral("テンプレート")), QStringLiteral("HAGAKI/TATE"));
    EXPECT_TRUE(page->KindFolder(QStringLiteral("なし")).isEmpty());
    // "テンプレート" shows the card's templates, the plain card first.
    EXPECT_TRUE(page->grid()->cell(0)->path().endsWith(QStringLiteral("HAGAKI/TATE/MUJI.TER")));

    choose(page, "cboKind", QStringLiteral("カレンダ"));
    // The paper follows the occasion: the calendar samples are Ａ４, and going on to the new-year
    // cards brings the postcard size back.
    EXPECT_EQ(sizeText(page), QStringLiteral("210×297mm"));
    EXPECT_TRUE(page->grid()->cell(0)->path().endsWith(QStringLiteral(".QLR")));
    choose(page, "cboKind", QStringLiteral("年賀状"));
    EXPECT_EQ(sizeText(page), QStringLiteral("100×148mm"));
    EXPECT_EQ(filledCells(*page->grid()), 2);

    // Templates of the card lying on its side.
    click(page, "chkTemplate");
    EXPECT_FALSE(page->sampleMode());
    EXPECT_TRUE(child<QRadioButton>(page, "optYoko")->isVisible());
    click(page, "optYoko");
    EXPECT_EQ(sizeText(page), QStringLiteral("148×100mm"));
    EXPECT_TRUE(page->grid()->cell(0)->path().endsWith(QStringLiteral("HAGAKI/YOKO/MUJI.TER")));
    // Changing the orientation loads another folder, and the plain card in its first cell is
    // selected again.
    EXPECT_EQ(page->grid()->selectedCell(), 0);
    // A double click on a template chooses it and closes the sheet.
    const QString second = page->grid()->cell(1)->path();
    QTest::mouseDClick(page->grid()->cell(1), Qt::LeftButton);
    // Waits up to five seconds while events are handled, as the sheet need not have closed by the
    // time the double click returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.isVisible(); }, 5000));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.templatePath(), second);
    // A lying postcard has the same id as an upright one on this side; only the orientation tells
    // them apart.
    EXPECT_EQ(sheet.paperId(), 454);
    EXPECT_EQ(sheet.orientation(), 1);
}

// Two pages are changed and only one may count. The envelope page is set first, the standard page
// is changed after it, and the result must still be the envelope's.
TEST(NewFileSheetUra, EnvelopeAndStandardPagesFitTheirTemplates)
{
    test::resetContext();
    CLane2App::instance().programFolder = kProgramFolder;
    CNewFileDialogUra sheet;
    sheet.show();
    sheet.SetActivePage(1);
    CPage2NewUra* envelope = sheet.envelopePage();
    EXPECT_EQ(envelope->paperIndex(), 2);
    EXPECT_TRUE(envelope->grid()->cell(0)->path().endsWith(QStringLiteral("封筒/TATE/MUJI.TER")));
    // Another form starts at its own first kind: 洋形 gives paper 12, of 120 by 176 mm.
    choose(envelope, "cboForm", QStringLiteral("洋形"));
    EXPECT_EQ(envelope->paperIndex(), 12);
    // Each miniature on the envelope chosen.
    EXPECT_EQ(envelope->grid()->cell(1)->GetDocument()->GetPaperSize(), QSize(1200, 1760));
    click(envelope, "optYoko");
    EXPECT_TRUE(envelope->grid()->cell(0)->path().endsWith(QStringLiteral("封筒/YOKO/MUJI.TER")));
    EXPECT_EQ(sizeText(envelope), QStringLiteral("176×120mm"));
    // A single click selects the template but leaves the sheet open. The choice must still be
    // there when the sheet comes back to this page.
    QTest::mouseClick(envelope->grid()->cell(2), Qt::LeftButton);

    // Looking at the standard page and back leaves the envelope page deciding.
    sheet.SetActivePage(2);
    CPage3NewUra* standard = sheet.standardPage();
    EXPECT_TRUE(standard->grid()->cell(0)->path().endsWith(QStringLiteral("定型/TATE/MUJI.TER")));
    choose(standard, "cboPaper", QStringLiteral("Ｂ５"));
    EXPECT_EQ(standard->grid()->cell(1)->GetDocument()->GetPaperSize(), QSize(1820, 2570));
    click(standard, "optYoko");
    EXPECT_TRUE(standard->grid()->cell(0)->path().endsWith(QStringLiteral("定型/YOKO/MUJI.TER")));
    sheet.SetActivePage(1);
    // OK takes the page in front, so the paper, template and orientation are the envelope's,
    // although Ｂ５ and a lying sheet were chosen on the standard page.
    click(&sheet, "cmdOK");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(sheet.templatePath().endsWith(QStringLiteral("封筒/YOKO/FUTO02.TER")))
        << sheet.templatePath().toStdString();
    EXPECT_EQ(sheet.paperId(), 12);
    EXPECT_EQ(sheet.orientation(), 1);
    EXPECT_EQ(sheet.Choice().horizontal, 1);
}

// Each case opens the sheet with a paper, does a few steps and compares what OK gives. On this
// side the postcard and the envelopes share page 0, and the standard papers are on page 1.
TEST(PaperSettingsUra, CardOrEnvelopeAndStandardPapers)
{
    test::resetContext();
    struct Case
    {
        int paperId, orientation, index;
        int page;
        std::function<void(CConfigPaperDialogUra&)> steps;
        // The id and the index part ways for the postcard only: it gives id 454 with index 0,
        // while an envelope gives the same number for both.
        int resultId, resultIndex, resultOrientation;
    };
    const Case cases[] = {
        // The postcard stays the postcard id, also lying.
        {454, 1, 0, 0, [](CConfigPaperDialogUra&) {}, 454, 0, 1},
        // An envelope opens with its form and kind; はがき takes the postcard again.
        {7, 0, 7, 0,
         [](CConfigPaperDialogUra& s) {
             // These checks run after the sheet is shown and before OK, so they see how the sheet
             // opened for paper 7.
             EXPECT_EQ(child<QComboBox>(s.cardPage(), "cboKind")->currentText(),
                       QStringLiteral("４号"));
             EXPECT_EQ(sizeText(s.cardPage()), QStringLiteral("197×267mm"));
             choose(s.cardPage(), "cboPaperKind", QStringLiteral("はがき"));
             // A postcard has no kinds to choose from, so the box is disabled as soon as はがき is
             // chosen.
             EXPECT_FALSE(child<QComboBox>(s.cardPage(), "cboKind")->isEnabled());
         },
         454, 0, 0},
        {454, 0, 0, 0,
         [](CConfigPaperDialogUra& s) {
             choose(s.cardPage(), "cboPaperKind", QStringLiteral("封筒"));
             choose(s.cardPage(), "cboForm", QStringLiteral("洋形"));
             click(s.cardPage(), "optYoko");
         },
         12, 12, 1},
        {20, 1, 20, 1,
         [](CConfigPaperDialogUra& s) {
             EXPECT_EQ(child<QComboBox>(s.standardPage(), "cboPaper")->currentText(),
                       QStringLiteral("Ｂ４"));
             EXPECT_EQ(s.standardPage()->caption(), QStringLiteral("定型"));
         },
         20, 20, 1},
    };
    for (const Case& c : cases) {
        // A new sheet for each case; SetPaper comes before show, as the paper decides which page
        // opens.
        CConfigPaperDialogUra sheet;
        sheet.SetPaper(c.paperId, c.orientation, c.index);
        sheet.show();
        EXPECT_EQ(sheet.GetActiveIndex(), c.page) << c.paperId;
        c.steps(sheet);
        click(&sheet, "cmdOK");
        EXPECT_EQ(sheet.GetPaperId(), c.resultId) << c.paperId;
        EXPECT_EQ(sheet.paperIndex(), c.resultIndex) << c.paperId;
        EXPECT_EQ(sheet.orientation(), c.resultOrientation) << c.paperId;
    }
}

// The paper command of the address side shrinks the layout onto a smaller paper and leaves it
// as it is on a larger one; a paper that is no postcard design takes the design's picture away.
TEST(PaperSettings, TheAddressSideOnlyShrinksOntoTheNewPaper)
{
    test::resetContext();
    // One change of paper: what the sheet is opened with, where one text object lies before and
    // after, and the paper the document must end with.
    struct Case
    {
        const char* what;
        int paperId, orientation, index;  // what the sheet opens with and hands back on OK
        QSize before;                     // the layout's paper, upright
        PRect frame, after;
        QSize paper;  // afterwards, as shown
    };
    const Case cases[] = {
        {"onto a larger envelope, lying",
         7,
         1,
         7,
         QSize(1000, 1480),
         {100, 100, 500, 500},
         {100, 100, 500, 500},
         QSize(2670, 1970)},
        {"onto an envelope half the size",
         16,
         0,
         16,
         QSize(1960, 3800),
         {100, 200, 1000, 1800},
         {50, 100, 500, 900},
         QSize(980, 1900)},
    };
    for (const Case& c : cases) {
        CHeadDoc doc;
        doc.paperWidth = c.before.width();
        doc.paperHeight = c.before.height();
        // The document starts as a card with a design and a background picture, so that each case
        // can also show the picture being taken away.
        doc.paperId = 460;
        doc.addBackgroundPicture(std::make_unique<CPostBitmapObjectNp>(nullptr));
        // The document owns the object. The pointer is used again after Apply, which must
        // therefore move the object and not replace it.
        CPostTextObject* text = doc.CreatePostTextObject();
        text->SetPosition(c.frame, &doc);
        CConfigPaperDialog sheet;
        sheet.SetPaper(c.paperId, c.orientation, c.index, nullptr);
        sheet.show();
        click(&sheet, "cmdOK");
        // Apply works on what OK has stored, so the click has to come first. In the second case
        // 980 / 1960 and 1900 / 3800 are both 0.5, which turns 100, 200, 1000, 1800 into 50, 100,
        // 500, 900.
        sheet.Apply(doc);
        EXPECT_EQ(text->GetRect(), c.after) << c.what;
        EXPECT_EQ(doc.GetPaperSize(), c.paper) << c.what;
        EXPECT_EQ(doc.paperId, c.index) << c.what;
        EXPECT_EQ(doc.paperIndex, c.index) << c.what;
        // The application also remembers the new paper as the current one of the address side,
        // apart from the document's own number.
        EXPECT_EQ(CLane2App::instance().currentHeadPaper, c.index) << c.what;
        EXPECT_TRUE(doc.backgroundPictures().empty()) << c.what;
        EXPECT_TRUE(doc.IsModified()) << c.what;
    }
}

// The paper command of the picture side leaves objects that fit on the new paper where they are
// and refits them when they reach beyond it.
TEST(PaperSettingsUra, ObjectsAreRefittedOnlyWhenTheyReachBeyondTheNewPaper)
{
    // One document goes through two changes of paper, so the second change starts from the
    // envelope that the first one left.
    test::resetContext();
    CTailDoc doc;
    CPostTextObject* text = doc.CreatePostTextObject();
    text->SetPosition({100, 100, 500, 500}, &doc);
    // Makes one complete change: a new sheet is opened on the paper, accepted without further
    // choices and applied to the shared document.
    auto change = [&doc](int paperId, int orientation, int index) {
        CConfigPaperDialogUra sheet;
        sheet.SetPaper(paperId, orientation, index);
        sheet.show();
        click(&sheet, "cmdOK");
        sheet.Apply(doc);
    };
    // A postcard onto 角形４号 upright: larger, nothing moves.
    change(7, 0, 7);
    EXPECT_EQ(doc.GetPaperSize(), QSize(1970, 2670));
    EXPECT_EQ(text->GetRect(), (PRect{100, 100, 500, 500}));
    // Spread over the envelope, then back onto the postcard: refitted into it.
    text->SetPosition({100, 100, 1900, 2600}, &doc);
    change(454, 0, 0);
    EXPECT_EQ(doc.GetPaperSize(), QSize(1000, 1480));
    // Each direction has its own factor. Across, 1000 / 1970 turns 100 and 1900 into 50.8 and
    // 964.5, stored as 51 and 964; down, 1480 / 2670 turns 100 and 2600 into 55.4 and 1441.2,
    // stored as 55 and 1441.
    EXPECT_EQ(text->GetRect(), (PRect{51, 55, 964, 1441}));
}

// The picture side's way from the new-file sheet to paper and print, with a change of paper at the
// end. The same document is used throughout.
TEST(NewFileCommand, APictureSideOnAnEnvelopeOpensChangesPaperAndPrints)
{
    Program program;
    ASSERT_TRUE(program.started);
    QTest::mouseClick(
        program.shell.mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdPictureSide")),
        Qt::LeftButton);
    CTailFrame* frame = program.shell.GetTailFrame();
    ASSERT_NE(frame, nullptr);
    // Looks in the picture-side frame. The helper of the same name in Program searches the
    // address-side frame, where a button would act on the other document.
    auto tool = [frame](const char* name) {
        return frame->findChild<QToolButton*>(QString::fromLatin1(name));
    };

    // 長形３号 lying, with the leaves.
    test::onNextDialog([](QDialog* d) {
        auto* s = static_cast<CNewFileDialogUra*>(d);
        s->SetActivePage(1);
        choose(s->envelopePage(), "cboKind", QStringLiteral("３号"));
        click(s->envelopePage(), "optYoko");
        // The double click both chooses the template and closes the sheet, so this callback needs
        // no click on OK.
        QTest::mouseDClick(s->envelopePage()->grid()->cell(2), Qt::LeftButton);
    });
    QTest::mouseClick(tool("cmd57600"), Qt::LeftButton);
    CTailDoc* doc = program.shell.GetTailDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->paperId, 3);
    EXPECT_EQ(doc->GetPaperSize(), QSize(2350, 1200));
    ASSERT_FALSE(doc->items().empty());
    // The picture was made for the template's own envelope size; on the lying 長形３号 it must cover
    // the paper exactly.
    EXPECT_EQ(doc->items().front()->GetRect().toQRect(), QRect(0, 0, 2350, 1200));

    const QString pdf = platform::testing::makeTempFolder() + QStringLiteral("picture.pdf");
    test::onNextDialog([pdf](QDialog* d) {
        auto* printer = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        printer->setCurrentIndex(printer->findText(QStringLiteral("PDF")));
        d->findChild<QLineEdit*>(QStringLiteral("txtPdfFile"))->setText(pdf);
        click(d, "cmdOK");
    });
    QTest::mouseClick(tool("cmd57607"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    // The printed page is lying as well: 2350 by 1200 tenths of a millimetre are 235 by 120 mm.
    EXPECT_EQ(pdfPageMillimetres(pdf), QSize(235, 120));

    // The paper command puts it on a postcard, upright; the picture follows.
    test::onNextDialog([](QDialog* d) {
        auto* s = static_cast<CConfigPaperDialogUra*>(d);
        // An envelope belongs to the first page of this sheet, where the choice between envelope
        // and postcard is made.
        EXPECT_EQ(s->GetActiveIndex(), 0);
        choose(s->cardPage(), "cboPaperKind", QStringLiteral("はがき"));
        click(s->cardPage(), "optTate");
        click(d, "cmdOK");
    });
    QAction* command = test::menuCommand(frame, QStringLiteral("用紙の設定..."));
    ASSERT_NE(command, nullptr);
    // The answer to the paper sheet was set up above, so when this call returns the document is
    // expected to have its new paper.
    command->trigger();
    EXPECT_EQ(doc->paperId, 454);
    EXPECT_EQ(doc->GetPaperSize(), QSize(1000, 1480));
    // The picture reached beyond the postcard, 2350 against 1000, and was refitted. Width and
    // height are scaled separately, so it covers the card again although the shape has changed.
    EXPECT_EQ(doc->items().front()->GetRect().toQRect(), QRect(0, 0, 1000, 1480));
}

}  // namespace paperpages

// The postcard and the standard-paper pages of both paper dialogs use their whole height: the
// lowest of their controls ends in the lower quarter of the page.
TEST(PaperSettings, ThePostcardAndStandardPaperPagesAreNotHalfEmpty)
{
    test::resetContext();
    // Finds the lowest edge of the visible controls, measured from the top of the page. Nested
    // controls count too, because their edge is converted to the page's coordinates; child windows
    // such as a combo box's list are left out.
    const auto lowestBottom = [](QWidget* page) {
        int bottom = 0;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow())
                bottom = std::max(bottom, w->mapTo(page, QPoint(0, w->height())).y());
        return bottom;
    };
    CConfigPaperDialog address;
    address.SetPaper(454, 0, 0, nullptr);
    address.show();
    CConfigPaperDialogUra picture;
    picture.SetPaper(454, 0, 0);
    picture.show();
    // One page to measure. The common base class lets the address-side and picture-side sheets
    // stand in the same table.
    struct Page
    {
        platform::qln3cmn32::CColorProp* sheet;
        int index;
        const char* name;
    } pages[] = {{&address, 0, "CPage1Config"},
                 {&address, 2, "CPage3Config"},
                 {&picture, 1, "CPage2ConfigU"}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        p.sheet->SetActivePage(p.index);
        // Lets the waiting layout and show events run, so that the controls have their final
        // places before they are measured.
        QApplication::processEvents();
        auto* page = p.sheet->findChild<QWidget*>(QString::fromLatin1(p.name));
        // Checked before the page is used: a wrong name gives null, and a hidden page would give a
        // height of 0 for its controls.
        ASSERT_TRUE(page && page->isVisible());
        EXPECT_GT(lowestBottom(page), page->height() * 3 / 4)
            << lowestBottom(page) << " of " << page->height();
        // Saved whether or not the check above holds, as EXPECT does not end the test, so a
        // failure can be looked at in the picture.
        page->window()->grab().save(platform::testing::artifactFolder() + "postcard-paper-" +
                                    p.name + ".png");
    }
}
