/*
 * Chooses a paper on one of four pages and applies it to a document. SetPaper opens the page that
 * fits the present paper and gives it the values; each page then keeps its own choice while the
 * user works. A page that becomes active writes its marker into the shared m_active, and done uses
 * that marker to decide whose values to copy into the dialog. Apply works from those copies, so it
 * belongs after an accepted run. Paper id 10000 stands for a label sheet, which is carried as a
 * whole CSealSheet instead of a table index.
 */
#include "postcardprint/dialogs/CConfigPaperDialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/dialogs/CPage3Config.h"
#include "postcardprint/dialogs/DialogHelp.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

namespace {

struct ConfigKind
{
    // The even id of the upright design; base + 1 is the same kind turned sideways. The eight
    // pairs cover 454 to 469 without a gap, the range tested elsewhere in this code.
    int base;
    const char* text;
    const char* name;
};
const ConfigKind kConfigKinds[8] = {
    {454, "官製はがき", "cmdKansei"},         {456, "エコーはがき", "cmdEcho"},
    {458, "かもめーる", "cmdKamome"},         {460, "年賀はがき", "cmdNenga"},
    {462, "往復はがき（返信）", "cmdHensin"}, {464, "往復はがき（往信）", "cmdOusin"},
    {466, "はあとめーる", "cmdHeart"},        {468, "さくらめーる", "cmdSakura"},
};

// The paper settings show the size at the left, not centred as the new-file pages do.
QLabel* sizeLabel(QWidget* page, QLayout* into)
{
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("lblSize"));
    into->addWidget(label);
    return label;
}

}  // namespace

CPage1Config::CPage1Config(QWidget* parent) : CColorPropPage(QStringLiteral("はがき"), parent)
{
    setObjectName(QStringLiteral("CPage1Config"));
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QGroupBox(QStringLiteral("はがきの種類"), this);
    auto* grid = new QGridLayout(kinds);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kConfigKinds[i].text), kinds);
        b->setObjectName(QString::fromLatin1(kConfigKinds[i].name));
        b->setCheckable(true);
        // The kinds take the page's height, so that it is not half empty below them.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // Two kinds to a row in table order: index 5 lands in row 2, column 1.
        grid->addWidget(b, i / 2, i % 2);
        // Copied out so that the lambda keeps this button's own base after the loop has moved on.
        const int base = kConfigKinds[i].base;
        connect(b, &QPushButton::clicked, this, [this, base] { onKind(base); });
        m_kinds[size_t(i)] = b;
    }
    layout->addWidget(kinds, 1);
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, layout);
    connect(m_tate, &QRadioButton::clicked, this, [this] { onOrientation(0); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onOrientation(1); });
    m_size = sizeLabel(this, layout);
    show();
}

// Stores the three values unchecked. They should agree, with an odd id for orientation 1, because
// later turns work on the id's lowest bit.
void CPage1Config::SetPaper(int id, int orient, int index)
{
    templateId = id;
    orientation = orient;
    paperIndex = index;
    show();
}

// The marker pointer is optional; with it, the dialog learns which page's values to take on OK.
void CPage1Config::OnSetActive()
{
    if (activeMarker) *activeMarker = 0;
}

// Refreshes the controls from the members. It hides QWidget::show and does not make the page
// visible.
void CPage1Config::show()
{
    // Dropping the lowest bit finds the kind in either orientation: 461 gives 460, 年賀はがき. An id
    // outside the range gives -1, which matches no button and leaves all of them up.
    const int base = templateId >= 454 && templateId <= 469 ? templateId - (templateId & 1) : -1;
    // A checkable button toggles itself when clicked, so a click on the chosen kind would release
    // it. Setting every button from the id presses it again.
    for (int i = 0; i < 8; ++i) m_kinds[size_t(i)]->setChecked(kConfigKinds[i].base == base);
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    m_size->setText(
        templates::SizeText(CLane2App::instance().GetPaperSize(paperIndex), orientation));
}

void CPage1Config::onKind(int base)
{
    // The orientation is 0 or 1 and so picks the design of the pair: 460 turned sideways becomes
    // 461.
    templateId = base + orientation;
    paperIndex = templates::PaperEntryOfKind(base);
    show();
}

// Moves the id to the other design of its pair, 460 to 461 and back. The parity tests keep it from
// leaving the pair. paperIndex stays, since the table holds one entry for both orientations.
// Without a change of orientation this just refreshes the controls.
void CPage1Config::onOrientation(int value)
{
    if (value == 1 && orientation != 1) {
        if ((templateId & 1) == 0) templateId += 1;
        orientation = 1;
    } else if (value == 0 && orientation != 0) {
        if (templateId & 1) templateId -= 1;
        orientation = 0;
    }
    show();
}

CPageSealConfig::CPageSealConfig(QWidget* parent)
    : CColorPropPage(QStringLiteral("タックシール"), parent)
{
    setObjectName(QStringLiteral("CPageSealConfig"));
    auto* layout = new QVBoxLayout(this);
    const pages::LabelSheetLists sheets = pages::LabelSheetLists::add(this, layout);
    m_makers = sheets.makers;
    m_products = sheets.products;
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, layout);
    m_size = sizeLabel(this, layout);
    // Another maker means another product list, so that is filled before a product is taken from
    // it. While m_filling is set, the code changing the lists takes the product itself.
    connect(m_makers, &QListWidget::currentRowChanged, this, [this] {
        if (m_filling) return;
        fillProducts();
        takeProduct();
    });
    connect(m_products, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling) takeProduct();
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] {
        orientation = 0;
        m_tate->setChecked(true);
        m_yoko->setChecked(false);
        showSize();
    });
    connect(m_yoko, &QRadioButton::clicked, this, [this] {
        orientation = 1;
        m_yoko->setChecked(true);
        m_tate->setChecked(false);
        showSize();
    });
    connect(sheets.userDefined, &QPushButton::clicked, this, &CPageSealConfig::onUserDefined);
}

void CPageSealConfig::OnSetActive()
{
    if (activeMarker) *activeMarker = 3;
}

// Selects the present sheet in the lists, or the first maker if its own is not listed. m_filling
// matters here: without it, choosing the maker would run takeProduct and could overwrite sheet
// before its product name is looked up.
void CPageSealConfig::Fill()
{
    m_filling = true;
    m_makers->clear();
    pages::addSheetMakers(m_makers);
    // The sheet keeps its names as CP932 bytes and the list shows Unicode, so they are converted
    // before comparing.
    const auto mine = m_makers->findItems(platform::text::fromCp932(sheet.maker), Qt::MatchExactly);
    m_makers->setCurrentRow(mine.isEmpty() ? (m_makers->count() ? 0 : -1)
                                           : m_makers->row(mine.first()));
    fillProducts();
    const auto product =
        m_products->findItems(platform::text::fromCp932(sheet.product), Qt::MatchExactly);
    if (!product.isEmpty()) m_products->setCurrentItem(product.first());
    m_filling = false;
    takeProduct();
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    showSize();
}

// The former flag is restored at the end, because Fill and onUserDefined call this while they are
// still filling.
void CPageSealConfig::fillProducts()
{
    const bool filling = m_filling;
    m_filling = true;
    if (QListWidgetItem* maker = m_makers->currentItem())
        pages::listSheetProducts(m_products, maker->text());
    else
        m_products->clear();
    m_filling = filling;
}

void CPageSealConfig::takeProduct()
{
    QListWidgetItem* maker = m_makers->currentItem();
    QListWidgetItem* product = m_products->currentItem();
    // Without a complete selection or a matching sheet the previous sheet stays, so the page keeps
    // a usable value.
    if (maker && product)
        if (const CSealSheet* s = pages::findSheet(maker->text(), product->text())) sheet = *s;
    showSize();
}

void CPageSealConfig::showSize()
{
    m_size->setText(templates::SizeText(sheet.PaperSize, orientation));
}

void CPageSealConfig::onUserDefined()
{
    // The dialog is created by its registered name. The unique_ptr deletes it on every return;
    // being deleted also takes it off its parent's list of children, so it is not deleted twice.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CSealSheetDialog"), this));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog || dialog->exec() != QDialog::Accepted) return;
    // The signals are held back until both lists are ready, and then the product is taken once.
    m_filling = true;
    pages::addSheetMakers(m_makers);
    m_makers->setCurrentRow(0);
    fillProducts();
    m_filling = false;
    takeProduct();
}

CConfigPaperDialog::CConfigPaperDialog(QWidget* parent)
    : CColorProp(QStringLiteral("用紙の設定"), parent, 0, QColor(255, 251, 196))
{
    setObjectName(QStringLiteral("CConfigPaperDialog"));
    m_page1 = new CPage1Config(this);
    // All four pages write to the same m_active. The values are markers and not tab positions: the
    // second and third page bring their own.
    m_page1->activeMarker = &m_active;
    m_page2 = new CPage2Config(this);
    m_page2->activeMarker = &m_active;
    m_page3 = new CPage3Config(this);
    m_page3->SpreadOverThePage();
    m_page3->activeMarker = &m_active;
    m_seal = new CPageSealConfig(this);
    m_seal->activeMarker = &m_active;
    // The order of these calls gives the positions 0 to 3 that SetPaper passes to SetActivePage.
    AddPage(m_page1);
    AddPage(m_page2);
    AddPage(m_page3);
    AddPage(m_seal);
    m_seal->Fill();
}

void CConfigPaperDialog::SetPaper(int paperId, int orientation, int paperIndex,
                                  const CSealSheet* sheet)
{
    // The order of the tests matters because the ranges share their ends: 454 belongs to the
    // postcard kinds and 16 to the second page, which leaves 17 to 453 for the third.
    if (paperId >= 454 && paperId <= 469) {
        m_page1->SetPaper(paperId, orientation, paperIndex);
        SetActivePage(0);
    } else if (paperId >= 2 && paperId <= 16) {
        m_page2->SetPaper(paperId, orientation);
        SetActivePage(1);
    } else if (paperId >= 16 && paperId <= 454) {
        m_page3->SetPaper(paperIndex, orientation);
        SetActivePage(2);
    } else if (paperId == 10000 && sheet) {
        m_seal->sheet = *sheet;
        // The orientation argument is not used for a label sheet; its shape decides. A sheet 297
        // wide and 210 high gives 1, a square one 0.
        m_seal->orientation = sheet->PaperSize.height() < sheet->PaperSize.width() ? 1 : 0;
        m_seal->Fill();
        SetActivePage(3);
    } else {
        // An unknown id, or 10000 without a sheet, opens the first page with the values it already
        // has.
        SetActivePage(0);
    }
}

void CConfigPaperDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        if (m_active == 0) {
            m_paperId = m_templateId = m_page1->templateId;
            m_paperIndex = m_page1->paperIndex;
            m_orientation = m_page1->orientation;
        } else if (m_active == CPage2Config::kMarker) {
            // On this page and the next the paper id is the table index itself; the postcard kinds
            // alone have an id apart from it.
            m_paperId = m_paperIndex = m_page2->paperIndex();
            m_orientation = m_page2->orientation;
        } else if (m_active == m_page3->marker) {
            // A new size is registered first; a size that is there already keeps the sheet.
            if (!m_page3->Confirm()) return;
            m_paperId = m_paperIndex = m_page3->paperIndex;
            m_orientation = m_page3->orientation;
        } else if (m_active == 3) {
            m_paperId = 10000;
            m_orientation = m_seal->orientation;
            m_sheet = m_seal->sheet;
        }
    }
    CColorProp::done(result);
}

void CConfigPaperDialog::Apply(CHeadDoc& doc) const
{
    CLane2App& app = CLane2App::instance();
    if (m_paperId == 10000) {
        // Apply is const and may have to turn the sheet, so it works on a copy and m_sheet stays
        // as chosen.
        CSealSheet sheet = m_sheet;
        // A sheet that is already wider than high is not turned again: 210 by 297 is rotated for
        // orientation 1, 297 by 210 is left.
        if (m_orientation == 1 && sheet.PaperSize.width() < sheet.PaperSize.height())
            sheet = CHeadDoc::RotateSealSheet(sheet);
        // Measured after the turn, since the document page is one label and not the whole sheet.
        const QSize label = sheet.GetLabelSize();
        // The layout only ever shrinks onto the label; it is not enlarged or turned.
        doc.ScaleObjectsToSize(label.width(), label.height());
        doc.labelSheet = sheet;
        doc.paperWidth = label.width();
        doc.paperHeight = label.height();
        // Taken from the label's shape and not from the page's choice: a label 60 wide and 40 high
        // gives 1 even on an upright sheet.
        doc.orientation = label.width() > label.height() ? 1 : 0;
        doc.paperId = 10000;
        // The application's current paper is the whole sheet. A negative result of the search
        // becomes entry 0.
        app.currentHeadPaper =
            std::max(0, app.FindPaperBySize(sheet.PaperSize.width(), sheet.PaperSize.height()));
        doc.SetModifiedFlag(true);
        return;
    }
    // The table gives the paper shorter side first; the orientation turns it.
    const QSize size = app.GetPaperSize(m_paperIndex);
    // An index that yields no size leaves the document as it was, without marking it modified.
    if (size.isEmpty()) return;
    // A 100 by 148 entry becomes 148 by 100 for orientation 1.
    const QSize turned = m_orientation == 1 ? size.transposed() : size;
    // The layout only ever shrinks onto a smaller paper; on a larger one it stays as it is.
    doc.ScaleObjectsToSize(turned.width(), turned.height());
    app.currentHeadPaper = m_paperIndex;
    const bool design = m_paperId >= 454 && m_paperId <= 469;
    // A postcard kind is stored under its design id, such as 461, so that its kind and orientation
    // can be recognised later. Other papers are stored under their table index.
    pages::takeTablePaper(doc, m_paperIndex, design ? m_paperId : m_paperIndex, m_orientation);
    // A postcard kind sets its own background, and a plain paper drops the background pictures, so
    // none stays behind from the previous paper.
    if (design)
        doc.SetKindBackground(m_paperId);
    else
        doc.DeleteBackgroundPictures();
    doc.SetModifiedFlag(true);
}

void CConfigPaperDialog::OnHelp() { OpenHelpTopic(103); }

}  // namespace postcardprint
