/*
 * Lets the user pick an envelope by form and kind and turns the choice into an entry of the paper
 * table. EnvelopeChooser holds the entry and reports a user's choice through changed(). CPage2New
 * copies it into m_options beside the orientation, writing direction and address blocks, derives a
 * template name and reloads the miniature. CPage2Config puts the same chooser in the paper
 * settings, with only an orientation and a size text. Setting the chooser from code emits nothing,
 * so callers refresh themselves afterwards.
 */
#include "postcardprint/dialogs/CPage2New.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

// The chooser is a QObject child of the page and is destroyed with it; its widgets belong to the
// page directly. Both lists react to activated, which Qt sends for a user's choice and not for
// setCurrentIndex.
EnvelopeChooser::EnvelopeChooser(QWidget* page, QVBoxLayout* into) : QObject(page)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("形名"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("種類"), page), 0, 1);
    m_form = new QComboBox(page);
    m_form->setObjectName(QStringLiteral("cboForm"));
    for (const auto& form : templates::EnvelopeForms()) m_form->addItem(form.name);
    m_kind = new QComboBox(page);
    m_kind->setObjectName(QStringLiteral("cboKind"));
    grid->addWidget(m_form, 1, 0);
    grid->addWidget(m_kind, 1, 1);
    into->addLayout(grid);
    m_form->setCurrentIndex(0);
    fillKinds(0);
    connect(m_form, &QComboBox::activated, this, [this](int form) {
        fillKinds(form);
        Q_EMIT changed();
    });
    connect(m_kind, &QComboBox::activated, this, [this](int kind) {
        const int form = m_form->currentIndex();
        // After clearSelection() the kinds are still listed but no form is selected; a kind picked
        // then is ignored.
        if (form < 0 || kind < 0) return;
        // The item's position is added to the form's first entry: with firstIndex 2, item 3 is
        // entry 5.
        m_index = templates::EnvelopeForms()[size_t(form)].firstIndex + kind;
        Q_EMIT changed();
    });
}

void EnvelopeChooser::fillKinds(int form)
{
    // Each kind's name once, in the order of the paper table.
    CLane2App& app = CLane2App::instance();
    const auto& f = templates::EnvelopeForms()[size_t(std::max(0, form))];
    m_kind->clear();
    // Both ends of the range are listed, one item per entry in table order; the kind handler and
    // select() rely on this to convert between item and entry.
    for (int i = f.firstIndex; i <= f.lastIndex; ++i)
        m_kind->addItem(platform::text::fromCp932(app.GetPaperName(i)));
    m_kind->setCurrentIndex(0);
    m_index = f.firstIndex;
}

void EnvelopeChooser::select(int paperIndex)
{
    const int form = templates::EnvelopeFormOf(paperIndex);
    if (form < 0) {
        m_form->setCurrentIndex(0);
        fillKinds(0);
        // fillKinds() has just selected the first kind and set m_index to its entry, so both are
        // overwritten only after it.
        m_kind->setCurrentIndex(-1);
        m_index = paperIndex;
        return;
    }
    m_form->setCurrentIndex(form);
    fillKinds(form);
    // The reverse of the kind handler's sum: entry 5 in a form starting at 2 selects item 3. It
    // must follow fillKinds(), which rebuilds the list.
    m_kind->setCurrentIndex(paperIndex - templates::EnvelopeForms()[size_t(form)].firstIndex);
    m_index = paperIndex;
}

void EnvelopeChooser::setEnabled(bool enabled)
{
    m_form->setEnabled(enabled);
    m_kind->setEnabled(enabled);
}

void EnvelopeChooser::clearSelection()
{
    m_form->setCurrentIndex(-1);
    m_kind->setCurrentIndex(-1);
}

void EnvelopeChooser::selectFirst()
{
    m_form->setCurrentIndex(0);
    fillKinds(0);
}

CPage2New::CPage2New(QWidget* parent) : CColorPropPage(QStringLiteral("封筒"), parent)
{
    setObjectName(QStringLiteral("CPage2New"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_envelope = new EnvelopeChooser(this, left);
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, left);
    std::tie(m_vertical, m_horizontal) = pages::writingButtons(this, left);
    m_blocks = pages::AddressBlocks::add(this, left, true);
    // An envelope carries no sender on its face.
    m_blocks.sender->setEnabled(false);
    left->addStretch();
    layout->addLayout(left);
    std::tie(m_preview, m_size) = pages::previewColumn(this, layout);

    connect(m_envelope, &EnvelopeChooser::changed, this, [this] {
        m_options.paperIndex = m_envelope->paperIndex();
        UpdatePreview();
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] { onOrientation(0); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onOrientation(1); });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { onWriting(0); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onWriting(1); });
    connect(m_blocks.addressee, &QComboBox::activated, this, [this](int item) {
        // With plain checked, the code stays 0 and the list goes back to its first item, whatever
        // was picked.
        m_options.addressee = m_options.plain ? 0 : pages::codeOfLayout(item);
        if (m_options.plain) m_blocks.addressee->setCurrentIndex(0);
        UpdatePreview();
    });
    connect(m_blocks.zip, &QComboBox::activated, this, [this](int item) {
        m_options.zip = m_options.plain ? 0 : pages::codeOfZip(item);
        if (m_options.plain) m_blocks.zip->setCurrentIndex(0);
        UpdatePreview();
    });
    connect(m_blocks.plain, &QCheckBox::clicked, this, &CPage2New::onPlain);

    // The start: 長形２号 upright, written vertically, the home address and seven digits.
    m_options = PaperLayoutOptions{0, 0, 0, 2, 0, 7, 5741, 2};
    // The lists are set to the items that match the codes above. This does not run their handlers,
    // so the preview is loaded once, at the end.
    m_blocks.addressee->setCurrentIndex(1);
    m_blocks.sender->setCurrentIndex(0);
    m_blocks.zip->setCurrentIndex(1);
    showChecks();
    UpdatePreview();
}

QString CPage2New::TemplateName() const
{
    // The postal code is not part of the name, which is why UpdatePreview() adds its boxes to the
    // loaded document.
    return templates::EnvelopeTemplateName(m_options.orientation, m_options.writing,
                                           m_options.addressee);
}

QString CPage2New::TemplateFilePath() const
{
    return pages::inProgramFolder(templates::EnvelopeTemplatePath(TemplateName()));
}

void CPage2New::OnSetActive()
{
    if (activeMarker) *activeMarker = kMarker;
}

void CPage2New::showChecks()
{
    m_tate->setChecked(m_options.orientation == 0);
    m_yoko->setChecked(m_options.orientation == 1);
    m_vertical->setChecked(m_options.writing == 0);
    m_horizontal->setChecked(m_options.writing == 1);
    // The pressed look tells that vertical writing cannot be chosen now.
    m_vertical->setDown(m_mark);
}

void CPage2New::onOrientation(int value)
{
    m_options.orientation = value;
    if (value == 1) {
        // Landscape forces horizontal writing. Going back to upright lifts the mark but leaves
        // writing at 1 until the user picks vertical again.
        m_options.writing = 1;
        m_mark = true;
    } else {
        m_mark = false;
    }
    showChecks();
    UpdatePreview();
}

void CPage2New::onWriting(int value)
{
    // The click has already changed the button, so showChecks() must undo a refused choice on
    // screen; the options and the preview stay as they were.
    if (value == 0 && m_options.orientation == 1) {
        showChecks();
        return;
    }
    m_options.writing = value;
    showChecks();
    UpdatePreview();
}

void CPage2New::onPlain(bool checked)
{
    // The sender's list stays locked: an envelope carries no sender on its face.
    m_blocks.applyPlain(m_options, checked, false);
    UpdatePreview();
}

void CPage2New::UpdatePreview()
{
    pages::WaitCursor wait;
    // Loading comes first, since the changes below are made to the loaded document. If that is not
    // a CHeadDoc they are skipped and only the size text is updated.
    m_preview->LoadFile(TemplateFilePath());
    const QSize paper = CLane2App::instance().GetPaperSize(m_options.paperIndex);
    if (auto* doc = dynamic_cast<CHeadDoc*>(m_preview->GetDocument())) {
        // The postal-code boxes where the new layout puts them, then the envelope chosen.
        doc->AddZipCodeFrame(m_options.zip, m_options.orientation);
        doc->FitObjectsToPaper(paper, m_options.orientation);
        doc->paperWidth = paper.width();
        doc->paperHeight = paper.height();
        doc->orientation = m_options.orientation;
        m_preview->update();
    }
    m_size->setText(templates::SizeText(paper, m_options.orientation));
}

CPage2Config::CPage2Config(QWidget* parent) : CColorPropPage(QStringLiteral("封筒"), parent)
{
    setObjectName(QStringLiteral("CPage2Config"));
    auto* layout = new QVBoxLayout(this);
    m_envelope = new EnvelopeChooser(this, layout);
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, layout);
    m_size = pages::sizeLabel(this, layout);
    layout->addStretch();
    connect(m_envelope, &EnvelopeChooser::changed, this, &CPage2Config::show);
    connect(m_tate, &QRadioButton::clicked, this, [this] {
        orientation = 0;
        show();
    });
    connect(m_yoko, &QRadioButton::clicked, this, [this] {
        orientation = 1;
        show();
    });
    show();
}

void CPage2Config::SetPaper(int paperIndex, int orient)
{
    orientation = orient;
    m_envelope->select(paperIndex);
    show();
}

void CPage2Config::OnSetActive()
{
    if (activeMarker) *activeMarker = kMarker;
}

// Hides QWidget's show(): it writes the orientation and paper size to the controls and does not
// make the page visible. It needs the chooser, buttons and label, so the constructor calls it
// last.
void CPage2Config::show()
{
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    m_size->setText(templates::SizeText(
        CLane2App::instance().GetPaperSize(m_envelope->paperIndex()), orientation));
}

}  // namespace postcardprint
