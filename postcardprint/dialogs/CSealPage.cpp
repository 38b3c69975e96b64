/*
 * Builds the label page, on which a sheet and a set of layout choices lead to a template drawn in
 * the preview. The list handlers put the chosen sheet into m_sheet, the button handlers change
 * m_options, and both paths end in UpdatePreview, which loads the template and fits it to a label.
 * Filling the lists changes their current row, so m_filling keeps those changes from being taken
 * as the user's choice. The buttons and m_options describe the same state and have to be changed
 * together.
 */
#include "postcardprint/dialogs/CSealPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

CSealPage::CSealPage(QWidget* parent) : CColorPropPage(QStringLiteral("タックシール"), parent)
{
    setObjectName(QStringLiteral("CSealPage"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    const pages::LabelSheetLists sheets = pages::LabelSheetLists::add(this, left);
    m_makers = sheets.makers;
    m_products = sheets.products;

    auto* choices = new QGridLayout;
    m_tate = pages::plainRadio(this, "たて", "optTate");
    m_yoko = pages::plainRadio(this, "よこ", "optYoko");
    m_horizontal = pages::plainRadio(this, "横書き", "optHorizontal");
    m_vertical = pages::plainRadio(this, "縦書き", "optVertical");
    m_addressee = pages::plainRadio(this, "宛名をレイアウト", "optAddressee");
    m_sender = pages::plainRadio(this, "差出人をレイアウト", "optSender");
    choices->addWidget(new QLabel(QStringLiteral("用紙の向き"), this), 0, 0);
    choices->addWidget(m_tate, 0, 1);
    choices->addWidget(m_yoko, 0, 2);
    choices->addWidget(new QLabel(QStringLiteral("書き方向"), this), 1, 0);
    choices->addWidget(m_horizontal, 1, 1);
    choices->addWidget(m_vertical, 1, 2);
    choices->addWidget(m_addressee, 2, 0, 1, 2);
    choices->addWidget(m_sender, 2, 2);
    m_layout = new QComboBox(this);
    m_layout->setObjectName(QStringLiteral("cboLayout"));
    m_layout->addItems({QStringLiteral("自宅"), QStringLiteral("勤務先")});
    choices->addWidget(new QLabel(QStringLiteral("レイアウト"), this), 3, 0);
    choices->addWidget(m_layout, 3, 1, 1, 2);
    m_plain = new QCheckBox(QStringLiteral("無地"), this);
    m_plain->setObjectName(QStringLiteral("chkMuji"));
    choices->addWidget(m_plain, 4, 0, 1, 3);
    left->addLayout(choices);
    left->addStretch();
    layout->addLayout(left);
    std::tie(m_preview, m_size) = pages::previewColumn(this, layout);

    connect(m_makers, &QListWidget::currentRowChanged, this, [this] {
        if (m_filling) return;
        // The products are filled with m_filling set, so their own row change is ignored and the
        // new product has to be taken explicitly.
        fillProducts();
        takeProduct();
    });
    connect(m_products, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling) takeProduct();
    });
    // clicked fires for the user and not for setChecked, so the handlers can set the buttons
    // without calling themselves again.
    for (QRadioButton* r : {m_tate, m_yoko, m_horizontal, m_vertical})
        connect(r, &QRadioButton::clicked, this, [this, r] { onWritingOrOrientation(r); });
    connect(m_addressee, &QRadioButton::clicked, this, [this] { onLayoutTarget(true); });
    connect(m_sender, &QRadioButton::clicked, this, [this] { onLayoutTarget(false); });
    connect(m_layout, &QComboBox::activated, this, [this] { applyLayoutList(); });
    connect(m_plain, &QCheckBox::clicked, this, &CSealPage::onPlain);
    connect(sheets.userDefined, &QPushButton::clicked, this, &CSealPage::onUserDefined);

    // The start: upright, written horizontally, the addressee's home address.
    m_options = PaperLayoutOptions{0, 1, 0, 2, 0, 7, 0, 0};
    m_tate->setChecked(true);
    m_horizontal->setChecked(true);
    m_addressee->setChecked(true);
    m_layout->setCurrentIndex(0);
    fillMakers();
    // With no makers there is no row change to react to; the two calls below still bring the
    // product list and the preview into a defined state.
    m_makers->setCurrentRow(m_makers->count() ? 0 : -1);
    fillProducts();
    takeProduct();
}

int CSealPage::FindTemplate() const
{
    // The template depends on the four choices alone; the sheet comes in later, when UpdatePreview
    // fits the template to the label.
    return templates::SealFindTemplate(m_options.orientation, m_options.writing,
                                       m_options.addressee, m_options.sender);
}

QString CSealPage::TemplateFilePath() const
{
    return pages::inProgramFolder(
        templates::SealTemplatePath(templates::SealTemplateName(FindTemplate())));
}

void CSealPage::OnSetActive()
{
    // The marker is optional; when the owner has supplied one, it receives 3 as this page becomes
    // active.
    if (activeMarker) *activeMarker = kMarker;
}

void CSealPage::OnOK() { takeProduct(); }

void CSealPage::fillMakers()
{
    // The former value is restored instead of false, because onUserDefined calls fillMakers with
    // the guard already set and needs it to stay set afterwards.
    const bool filling = m_filling;
    m_filling = true;
    pages::addSheetMakers(m_makers);
    m_filling = filling;
}

void CSealPage::fillProducts()
{
    const bool filling = m_filling;
    m_filling = true;
    pages::listSheetProducts(m_products,
                             m_makers->currentItem() ? m_makers->currentItem()->text() : QString());
    m_filling = filling;
}

void CSealPage::takeProduct()
{
    const QString maker = m_makers->currentItem() ? m_makers->currentItem()->text() : QString();
    const QString product =
        m_products->currentItem() ? m_products->currentItem()->text() : QString();
    // The sheet is copied, so the page keeps no pointer to the found entry. If no sheet matches,
    // the previous one stays and is drawn again.
    if (const CSealSheet* s = pages::findSheet(maker, product)) m_sheet = *s;
    UpdatePreview();
}

void CSealPage::onWritingOrOrientation(QRadioButton* clicked)
{
    // Without an address block there is nothing to turn or write: the click is undone, so the
    // button checked before (the orientation kept) stays checked and an unchecked one stays so.
    if (m_options.addressee == 0 && m_options.sender == 0) {
        clicked->setChecked(!clicked->isChecked());
        return;
    }
    if (clicked == m_tate || clicked == m_yoko) {
        m_options.orientation = clicked == m_yoko ? 1 : 0;
        m_tate->setChecked(m_options.orientation == 0);
        m_yoko->setChecked(m_options.orientation == 1);
    } else {
        m_options.writing = clicked == m_horizontal ? 1 : 0;
        m_horizontal->setChecked(m_options.writing == 1);
        m_vertical->setChecked(m_options.writing == 0);
    }
    UpdatePreview();
}

// Makes the label carry either the addressee or the sender. The other side's code is set to 0
// here, and applyLayoutList then fills in the chosen side, so the two are not both set. While the
// plain box is checked, a click on either button is taken back.
void CSealPage::onLayoutTarget(bool addressee)
{
    if (m_plain->isChecked()) {
        m_addressee->setChecked(false);
        m_sender->setChecked(false);
        return;
    }
    m_addressee->setChecked(addressee);
    m_sender->setChecked(!addressee);
    if (addressee)
        m_options.sender = 0;
    else
        m_options.addressee = 0;
    applyLayoutList();
}

void CSealPage::applyLayoutList()
{
    // The first row of the list gives code 2 and the second gives 3. With the sender checked and
    // the second row chosen, sender becomes 3 while addressee stays 0 from onLayoutTarget.
    const int code = m_layout->currentIndex() == 1 ? 3 : 2;
    if (m_addressee->isChecked())
        m_options.addressee = code;
    else if (m_sender->isChecked())
        m_options.sender = code;
    UpdatePreview();
}

void CSealPage::onPlain(bool checked)
{
    if (checked) {
        // The four buttons stay pressed and unchecked: nothing of them applies.
        for (QRadioButton* r : {m_addressee, m_sender, m_horizontal, m_vertical}) {
            r->setChecked(false);
            r->setDown(true);
        }
        m_layout->setEnabled(false);
        // With both codes at 0, onWritingOrOrientation refuses clicks, so the orientation and
        // writing direction stay as they were while the label is plain.
        m_options.addressee = m_options.sender = 0;
        UpdatePreview();
        return;
    }
    // Leaving the plain state goes to the addressee written horizontally, whatever was chosen
    // before it.
    m_layout->setEnabled(true);
    m_options.addressee = 2;
    for (QRadioButton* r : {m_addressee, m_sender, m_horizontal, m_vertical}) r->setDown(false);
    m_horizontal->setChecked(true);
    m_vertical->setChecked(false);
    m_options.writing = 1;
    // The box is already unchecked when clicked arrives, so onLayoutTarget does not turn back. It
    // ends in applyLayoutList, which replaces the 2 set above with 3 if the second row is chosen.
    onLayoutTarget(true);
}

void CSealPage::onUserDefined()
{
    // The pointer deletes the dialog on every way out; without it the dialog would live on as a
    // child of this page.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CSealSheetDialog"), this));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog || dialog->exec() != QDialog::Accepted) return;
    // The guard covers the row change too, so the product list is filled and the preview drawn
    // once, by the calls after it. The makers are read again because the dialog adds its sheet to
    // the application's list.
    m_filling = true;
    fillMakers();
    m_makers->setCurrentRow(0);
    m_filling = false;
    fillProducts();
    takeProduct();
}

void CSealPage::UpdatePreview()
{
    // Loading comes first, as the document changed below is the one the preview then holds. If it
    // is not a CHeadDoc, the preview and the size text are left alone.
    m_preview->LoadFile(TemplateFilePath());
    auto* doc = dynamic_cast<CHeadDoc*>(m_preview->GetDocument());
    if (!doc) return;
    doc->paperId = 10000;
    // The turned sheet goes into a local variable. m_sheet is not replaced, so going back to the
    // other orientation needs no turning back.
    const CSealSheet used =
        m_options.orientation == 1 ? CHeadDoc::RotateSealSheet(m_sheet) : m_sheet;
    QSize label = used.GetLabelSize();
    // Horizontal writing swaps width and height before fitting: a label of 600 × 300 is passed as
    // 300 × 600.
    if (m_options.writing == 1) label = label.transposed();
    doc->FitObjectsToPaper(label, m_options.writing);
    doc->labelSheet = used;
    doc->orientation = m_options.orientation;
    // The picture is rendered after the sheet and orientation are in the document; rendering
    // earlier would show the previous values.
    m_preview->RenderToMetafile();
    m_preview->update();
    m_size->setText(templates::SizeText(used.PaperSize, 0));
}

}  // namespace postcardprint
