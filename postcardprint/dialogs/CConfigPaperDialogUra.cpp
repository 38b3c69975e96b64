/*
 * Builds the paper sheet of picture-side layouts from two pages: postcard or envelope, and
 * standard sizes. SetPaper opens the page that suits the paper id, and each page then edits its
 * own index and orientation. Both pages hold a pointer to m_active and the first writes its number
 * there when activated, so done knows whose values to copy into the sheet. Apply works only from
 * those copies, so it has to come after done.
 */
#include "postcardprint/dialogs/CConfigPaperDialogUra.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/dialogs/DialogHelp.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CTailDoc.h"

namespace postcardprint {

CPage1ConfigU::CPage1ConfigU(QWidget* parent)
    : CColorPropPage(QStringLiteral("はがき/封筒"), parent)
{
    setObjectName(QStringLiteral("CPage1ConfigU"));
    auto* layout = new QVBoxLayout(this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("cboPaperKind"));
    m_choice->addItems({QStringLiteral("はがき"), QStringLiteral("封筒")});
    layout->addWidget(m_choice);
    m_envelope = new EnvelopeChooser(this, layout);
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, layout);
    m_size = pages::sizeLabel(this, layout);
    layout->addStretch();
    // activated fires only for a user's choice, not for setCurrentIndex, which is why SetPaper
    // calls applyChoice itself.
    connect(m_choice, &QComboBox::activated, this, &CPage1ConfigU::applyChoice);
    connect(m_envelope, &EnvelopeChooser::changed, this, [this] {
        paperIndex = m_envelope->paperIndex();
        show();
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] {
        orientation = 0;
        show();
    });
    connect(m_yoko, &QRadioButton::clicked, this, [this] {
        orientation = 1;
        show();
    });
    SetPaper(454, 0, 0);
}

// The order matters: applyChoice resets paperIndex to 0 or to the first envelope, so the caller's
// index is put in afterwards, and only when it names an envelope form.
void CPage1ConfigU::SetPaper(int paperId, int orient, int index)
{
    m_paperId = paperId;
    orientation = orient;
    // The postcard for a template id, an envelope for an envelope; another paper acts as an
    // envelope without the list chosen.
    if (paperId >= 2 && paperId <= 16)
        m_choice->setCurrentIndex(1);
    else if (paperId >= 454 && paperId <= 469)
        m_choice->setCurrentIndex(0);
    else
        m_choice->setCurrentIndex(-1);
    applyChoice();
    if (templates::EnvelopeFormOf(index) >= 0) {
        paperIndex = index;
        m_envelope->select(index);
    }
    show();
}

// A combo index of -1 takes the envelope branch too. The postcard has paper index 0.
void CPage1ConfigU::applyChoice()
{
    if (m_choice->currentIndex() == 0) {
        m_envelope->setEnabled(false);
        m_envelope->clearSelection();
        paperIndex = 0;
    } else {
        m_envelope->setEnabled(true);
        m_envelope->selectFirst();
        paperIndex = m_envelope->paperIndex();
    }
    show();
}

void CPage1ConfigU::OnSetActive()
{
    if (activeMarker) *activeMarker = 0;
}

// Refreshes the controls from the public fields; it does not make the page visible. The buttons
// are wired to clicked, which setChecked does not emit, so this cannot call itself again.
void CPage1ConfigU::show()
{
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    m_size->setText(
        templates::SizeText(CLane2App::instance().GetPaperSize(paperIndex), orientation));
}

CConfigPaperDialogUra::CConfigPaperDialogUra(QWidget* parent)
    : CColorProp(QStringLiteral("用紙の設定"), parent, 0, QColor(255, 251, 196))
{
    setObjectName(QStringLiteral("CConfigPaperDialogUra"));
    m_page1 = new CPage1ConfigU(this);
    m_page1->activeMarker = &m_active;
    m_page2 = new CPage3Config(this, QStringLiteral("定型"), 1);
    m_page2->SpreadOverThePage();
    m_page2->setObjectName(QStringLiteral("CPage2ConfigU"));
    m_page2->activeMarker = &m_active;
    AddPage(m_page1);
    AddPage(m_page2);
}

void CConfigPaperDialogUra::SetPaper(int paperId, int orientation, int paperIndex)
{
    if ((paperId >= 454 && paperId <= 469) || (paperId >= 2 && paperId <= 16)) {
        m_page1->SetPaper(paperId, orientation, paperIndex);
        SetActivePage(0);
    } else {
        m_page2->SetPaper(paperIndex, orientation);
        SetActivePage(1);
    }
}

// The values are copied on cancel as well, so the result code must tell whether they count. For
// the first page the id follows from the index: index 0 gives 454, index 3 gives 3. When Confirm
// refuses, the early return leaves the sheet open with its former results.
void CConfigPaperDialogUra::done(int result)
{
    if (m_active == 0) {
        m_orientation = m_page1->orientation;
        m_paperIndex = m_page1->paperIndex;
        m_paperId = m_paperIndex == 0 ? 454 : m_paperIndex;
    } else if (m_active == m_page2->marker) {
        // A new size is registered first; a size that is there already keeps the sheet.
        if (result == QDialog::Accepted && !m_page2->Confirm()) return;
        m_orientation = m_page2->orientation;
        m_paperIndex = m_paperId = m_page2->paperIndex;
    }
    CColorProp::done(result);
}

void CConfigPaperDialogUra::Apply(CTailDoc& doc) const
{
    CLane2App& app = CLane2App::instance();
    const QSize size = app.GetPaperSize(m_paperIndex);
    // Without a usable size the layout is left wholly untouched, its modified flag included.
    if (size.isEmpty()) return;
    // The objects are refitted (to the paper given shorter side first, turned by the
    // orientation) only when they reach beyond the new paper; on one that holds them they stay
    // where they are.
    const QSize turned = m_orientation == 1 ? size.transposed() : size;
    // Example: a 1000 x 1480 paper with orientation 1 becomes 1480 x 1000, so an object whose
    // bottom is at 1200 causes a refit. With no objects both stay 0 and nothing is refitted.
    int right = 0, bottom = 0;
    for (int i = 0; i < int(doc.items().size()); ++i) {
        // Normalized, so that right and bottom are the larger edges even for a rectangle stored
        // backwards.
        const PRect r = doc.GetItemRect(i).normalized();
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    if (right > turned.width() || bottom > turned.height())
        doc.FitObjectsToPaper(size, m_orientation);
    pages::takeTablePaper(doc, m_paperIndex, m_paperId, m_orientation);
    app.currentTailPaper = m_paperIndex;
    doc.SetModifiedFlag(true);
}

void CConfigPaperDialogUra::OnHelp() { OpenHelpTopic(105); }

}  // namespace postcardprint
