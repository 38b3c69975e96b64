/*
 * Builds widgets that several pages share and links what they show to the program's data. The
 * widgets are parented to the page or to a box inside it, so Qt destroys them with the page and
 * the returned pointers own nothing. List positions become option codes through codeOfLayout and
 * codeOfZip. The label-sheet functions form a chain, from makers to the products of one maker to
 * the sheet that both texts name; they read the application's labelSheets and compare its CP932
 * text after decoding.
 */
#include "postcardprint/dialogs/PageParts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/CSealSheet.h"

namespace postcardprint::pages {

using platform::text::fromCp932;

// Returns portrait first, then landscape. With auto-exclusion off, Qt neither clears the other
// button nor keeps a clicked one checked, so the page must set the state of both after a click.
std::pair<QRadioButton*, QRadioButton*> orientationButtons(QWidget* page, QLayout* into)
{
    auto* box = new QGroupBox(QStringLiteral("用紙の向き"), page);
    auto* row = new QHBoxLayout(box);
    auto* tate = new QRadioButton(QStringLiteral("たて"), box);
    tate->setObjectName(QStringLiteral("optTate"));
    auto* yoko = new QRadioButton(QStringLiteral("よこ"), box);
    yoko->setObjectName(QStringLiteral("optYoko"));
    for (QRadioButton* r : {tate, yoko}) {
        // The page decides which of them is checked.
        r->setAutoExclusive(false);
        row->addWidget(r);
    }
    into->addWidget(box);
    return {tate, yoko};
}

// These two have the page itself as parent, where Qt would group them with any other
// auto-exclusive radio buttons of the page; plainRadio turns that off.
std::pair<QRadioButton*, QRadioButton*> writingButtons(QWidget* page, QVBoxLayout* into)
{
    auto* direction = new QHBoxLayout;
    QRadioButton* vertical = plainRadio(page, "縦書き", "optVertical");
    QRadioButton* horizontal = plainRadio(page, "横書き", "optHorizontal");
    direction->addWidget(new QLabel(QStringLiteral("書き方向"), page));
    direction->addWidget(vertical);
    direction->addWidget(horizontal);
    into->addLayout(direction);
    return {vertical, horizontal};
}

QLabel* sizeLabel(QWidget* page, QLayout* into)
{
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("lblSize"));
    label->setAlignment(Qt::AlignCenter);
    into->addWidget(label);
    return label;
}

CLayoutPreview* layoutPreview(QWidget* page, QVBoxLayout* into)
{
    auto* preview = new CLayoutPreview(page);
    preview->setObjectName(QStringLiteral("picPreview"));
    preview->setMinimumSize(180, 240);
    into->addWidget(preview, 1);
    return preview;
}

std::pair<CLayoutPreview*, QLabel*> previewColumn(QWidget* page, QBoxLayout* columns)
{
    // The preview goes in before the label, which puts the size text underneath, and its stretch
    // of 1 leaves the label only the height it needs.
    auto* right = new QVBoxLayout;
    CLayoutPreview* preview = layoutPreview(page, right);
    QLabel* size = sizeLabel(page, right);
    columns->addLayout(right, 1);
    return {preview, size};
}

QComboBox* layoutList(QWidget* page, const char* name)
{
    auto* c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(name));
    // codeOfLayout depends on this order, and applyPlain on "なし" being item 0.
    c->addItems({QStringLiteral("なし"), QStringLiteral("自宅"), QStringLiteral("勤務先")});
    return c;
}

QComboBox* zipList(QWidget* page, const char* name, bool fivePlusTwo)
{
    auto* c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(name));
    // The order is tied to codeOfZip: item 1 is 7 and item 2 is 52. Leaving out the last item
    // keeps the other positions unchanged.
    c->addItems({QStringLiteral("なし"), QStringLiteral("７桁")});
    if (fivePlusTwo) c->addItem(QStringLiteral("５＋２桁"));
    return c;
}

// The text is decoded as UTF-8 because it is Japanese; the object name must stay within Latin-1.
QRadioButton* plainRadio(QWidget* page, const char* text, const char* name)
{
    auto* r = new QRadioButton(QString::fromUtf8(text), page);
    r->setObjectName(QString::fromLatin1(name));
    // The page decides which of them is checked.
    r->setAutoExclusive(false);
    return r;
}

// The codes skip 1, so a position cannot be used as a code: item 2 is work, code 3. An empty
// selection (-1) counts as none, as it does in codeOfZip.
int codeOfLayout(int item) { return item == 1 ? 2 : item == 2 ? 3 : 0; }
int codeOfZip(int item) { return item == 1 ? 7 : item == 2 ? 52 : 0; }

QString inProgramFolder(const QString& relative)
{
    if (relative.isEmpty()) return {};
    QString folder = CLane2App::instance().programFolder;
    // Adds the slash only where it is missing; with no program folder set, the path stays relative
    // instead of starting at the root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + relative;
}

AddressBlocks AddressBlocks::add(QWidget* page, QBoxLayout* into, bool fivePlusTwo)
{
    AddressBlocks b;
    auto* blocks = new QGridLayout;
    b.addressee = layoutList(page, "cboAddressee");
    b.sender = layoutList(page, "cboSender");
    b.zip = zipList(page, "cboZip", fivePlusTwo);
    blocks->addWidget(new QLabel(QStringLiteral("宛名をﾚｲｱｳﾄ"), page), 0, 0);
    blocks->addWidget(b.addressee, 0, 1);
    blocks->addWidget(new QLabel(QStringLiteral("差出人をﾚｲｱｳﾄ"), page), 1, 0);
    blocks->addWidget(b.sender, 1, 1);
    blocks->addWidget(new QLabel(QStringLiteral("郵便番号"), page), 2, 0);
    blocks->addWidget(b.zip, 2, 1);
    b.plain = new QCheckBox(QStringLiteral("無地"), page);
    b.plain->setObjectName(QStringLiteral("chkMuji"));
    // Spans both columns, under the three label-and-list rows.
    blocks->addWidget(b.plain, 3, 0, 1, 2);
    into->addLayout(blocks);
    return b;
}

LabelSheetLists LabelSheetLists::add(QWidget* page, QBoxLayout* into)
{
    LabelSheetLists l;
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("メーカー名"), page), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("品番"), page), 0, 1);
    l.makers = new QListWidget(page);
    l.makers->setObjectName(QStringLiteral("lstMaker"));
    l.products = new QListWidget(page);
    l.products->setObjectName(QStringLiteral("lstProduct"));
    // Sorting makes a row differ from the sheet's position in labelSheets, so a product has to be
    // looked up by its text, as findSheet does.
    l.products->setSortingEnabled(true);
    lists->addWidget(l.makers, 1, 0);
    lists->addWidget(l.products, 1, 1);
    into->addLayout(lists);
    l.userDefined = new QPushButton(QStringLiteral("ユーザ定義..."), page);
    l.userDefined->setObjectName(QStringLiteral("cmdUserDefined"));
    into->addWidget(l.userDefined);
    return l;
}

void addSheetMakers(QListWidget* makers)
{
    for (const CSealSheet& s : CLane2App::instance().labelSheets) {
        const QString maker = fromCp932(s.maker);
        // Makers keep the order in which they first appear. Calling this again after a sheet was
        // added appends only new names and leaves the existing items in place.
        if (makers->findItems(maker, Qt::MatchExactly).isEmpty()) makers->addItem(maker);
    }
}

void listSheetProducts(QListWidget* products, const QString& maker)
{
    products->clear();
    for (const CSealSheet& s : CLane2App::instance().labelSheets)
        if (fromCp932(s.maker) == maker) products->addItem(fromCp932(s.product));
    // Row 0 is the first product in sorted order, not in the order of labelSheets; a maker without
    // sheets leaves the list empty with nothing selected.
    if (products->count()) products->setCurrentRow(0);
}

const CSealSheet* findSheet(const QString& maker, const QString& product)
{
    // The result points into the application's own list, so it should not be held across a change
    // to labelSheets. Where two sheets share both texts, the later one cannot be reached from
    // here.
    for (const CSealSheet& s : CLane2App::instance().labelSheets)
        if (fromCp932(s.maker) == maker && fromCp932(s.product) == product) return &s;
    return nullptr;
}

void takeTablePaper(CBaseDocument& doc, int paperIndex, int paperId, int orientation)
{
    CLane2App& app = CLane2App::instance();
    const QSize size = app.GetPaperSize(paperIndex);
    doc.paperIndex = paperIndex;
    // The sides are not exchanged for landscape; the orientation field alone tells it.
    doc.paperWidth = size.width();
    doc.paperHeight = size.height();
    doc.orientation = orientation;
    doc.paperName = app.GetPaperName(paperIndex);
    doc.paperId = paperId;
}

// Qt stacks override cursors, so each object must undo exactly its own; the destructor does so on
// an early return or exception too, and nested objects work.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace postcardprint::pages
