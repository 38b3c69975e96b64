/*
 * Extends the standard paper page with a writing direction, address blocks and a miniature of the
 * template they select. Paper and orientation stay in the base class, which reports changes
 * through OnPaperChanged(); the other choices are kept in m_options. Accepted changes end in
 * UpdatePreview(), which loads the template and fits it to the paper.
 */
#include "postcardprint/dialogs/CPage3New.h"

#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

// The base constructor fills its list before this part of the object exists, so its
// OnPaperChanged() call does not reach the override here. The checks and the preview are therefore
// set at the end of this constructor.
CPage3New::CPage3New(QWidget* parent) : CPage3Config(parent, QStringLiteral("定型用紙"), 2)
{
    setObjectName(QStringLiteral("CPage3New"));
    std::tie(m_vertical, m_horizontal) = pages::writingButtons(this, mainColumn());
    m_blocks = pages::AddressBlocks::add(this, mainColumn(), false);
    mainColumn()->addStretch();
    m_preview = pages::layoutPreview(this, sideColumn());

    connect(m_vertical, &QRadioButton::clicked, this, [this] { onWriting(0); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onWriting(1); });
    connect(m_blocks.addressee, &QComboBox::activated, this, [this](int item) {
        m_options.addressee = pages::codeOfLayout(item);
        UpdatePreview();
    });
    connect(m_blocks.sender, &QComboBox::activated, this, [this](int item) {
        m_options.sender = pages::codeOfLayout(item);
        UpdatePreview();
    });
    connect(m_blocks.zip, &QComboBox::activated, this, [this](int item) {
        m_options.zip = pages::codeOfZip(item);
        UpdatePreview();
    });
    connect(m_blocks.plain, &QCheckBox::clicked, this, &CPage3New::onPlain);

    // The start: Ａ４ upright, written vertically, home addresses and seven digits.
    m_options = PaperLayoutOptions{0, 0, 0, 2, 2, 7, 0, paperIndex};
    m_blocks.addressee->setCurrentIndex(1);
    m_blocks.sender->setCurrentIndex(1);
    m_blocks.zip->setCurrentIndex(1);
    m_built = true;
    showChecks();
    UpdatePreview();
}

PaperLayoutOptions CPage3New::options() const
{
    PaperLayoutOptions o = m_options;
    // The base class's handlers change its own two fields, not m_options, so the current values
    // are copied in here.
    o.orientation = orientation;
    o.paperIndex = paperIndex;
    return o;
}

QString CPage3New::TemplateName() const
{
    // Unlike the envelope's name, this one also depends on the sender and postal code, so
    // UpdatePreview() adds no postal-code boxes itself.
    return templates::StandardTemplateName(orientation, m_options.writing, m_options.addressee,
                                           m_options.sender, m_options.zip);
}

QString CPage3New::TemplateFilePath() const
{
    return pages::inProgramFolder(templates::StandardTemplatePath(TemplateName()));
}

void CPage3New::showChecks()
{
    m_vertical->setChecked(m_options.writing == 0);
    m_horizontal->setChecked(m_options.writing == 1);
    // The pressed look tells that vertical writing cannot be chosen now.
    m_vertical->setDown(m_mark);
}

void CPage3New::OnPaperChanged(bool)
{
    if (!m_built) return;
    // Landscape paper is written horizontally.
    m_mark = orientation == 1;
    // Turning the paper upright again lifts the mark but does not bring vertical writing back.
    if (m_mark) m_options.writing = 1;
    showChecks();
    UpdatePreview();
}

void CPage3New::onWriting(int value)
{
    if (value == 0 && orientation == 1) {
        showChecks();
        return;
    }
    m_options.writing = value;
    showChecks();
    UpdatePreview();
}

void CPage3New::onPlain(bool checked)
{
    m_blocks.applyPlain(m_options, checked);
    UpdatePreview();
}

void CPage3New::UpdatePreview()
{
    pages::WaitCursor wait;
    m_preview->LoadFile(TemplateFilePath());
    const QSize paper = CLane2App::instance().GetPaperSize(paperIndex);
    if (auto* doc = dynamic_cast<CHeadDoc*>(m_preview->GetDocument())) {
        doc->FitObjectsToPaper(paper, orientation);
        doc->paperWidth = paper.width();
        doc->paperHeight = paper.height();
        doc->orientation = orientation;
        m_preview->update();
    }
    // For the user item the label stays empty, as onSelection() left it.
    if (!userItemSelected()) sizeText()->setText(templates::SizeText(paper, orientation));
    // orderSizes() writes the fields with setText and does not call OnPaperChanged(), so this does
    // not loop back here.
    orderSizes();
}

}  // namespace postcardprint
