#include "postcardprint/dialogs/CPage1New.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/DialogMessages.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

namespace {

struct Kind
{
    int base;
    const char* text;
    const char* name;
};
// The kind buttons in the page's order.
const Kind kKinds[8] = {
    {460, "年賀はがき", "cmdNenga"},    {454, "官製はがき", "cmdKansei"},
    {458, "かもめーる", "cmdKamome"},   {456, "エコーはがき", "cmdEcho"},
    {468, "さくらめーる", "cmdSakura"}, {464, "往復はがき（往信）", "cmdOusin"},
    {466, "はあとめーる", "cmdHeart"},  {462, "往復はがき（返信）", "cmdHensin"},
};

}  // namespace

CPage1New::CPage1New(QWidget* parent) : CColorPropPage(QStringLiteral("はがき"), parent)
{
    setObjectName(QStringLiteral("CPage1New"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* kinds = new QGroupBox(QStringLiteral("はがきの種類"), this);
    auto* kindGrid = new QGridLayout(kinds);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kKinds[i].text), kinds);
        b->setObjectName(QString::fromLatin1(kKinds[i].name));
        b->setCheckable(true);
        kindGrid->addWidget(b, i / 2, i % 2);
        const int base = kKinds[i].base;
        connect(b, &QPushButton::clicked, this, [this, base] { onKind(base); });
        m_kinds[size_t(i)] = b;
    }
    left->addWidget(kinds);

    auto* direction = new QGridLayout;
    m_tate = pages::plainRadio(this, "たて", "optTate");
    m_yoko = pages::plainRadio(this, "よこ", "optYoko");
    m_vertical = pages::plainRadio(this, "縦書き", "optVertical");
    m_horizontal = pages::plainRadio(this, "横書き", "optHorizontal");
    direction->addWidget(new QLabel(QStringLiteral("用紙の向き"), this), 0, 0);
    direction->addWidget(m_tate, 0, 1);
    direction->addWidget(m_yoko, 0, 2);
    direction->addWidget(new QLabel(QStringLiteral("書き方向"), this), 1, 0);
    direction->addWidget(m_vertical, 1, 1);
    direction->addWidget(m_horizontal, 1, 2);
    left->addLayout(direction);

    m_blocks = pages::AddressBlocks::add(this, left, true);
    left->addStretch();
    layout->addLayout(left);

    std::tie(m_preview, m_size) = pages::previewColumn(this, layout);

    connect(m_vertical, &QRadioButton::clicked, this, [this] { onVertical(); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onHorizontal(); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onLandscape(); });
    connect(m_tate, &QRadioButton::clicked, this, [this] { onPortrait(); });
    connect(m_blocks.addressee, &QComboBox::activated, this, &CPage1New::onAddressee);
    connect(m_blocks.sender, &QComboBox::activated, this, &CPage1New::onSender);
    connect(m_blocks.zip, &QComboBox::activated, this, &CPage1New::onZip);
    connect(m_blocks.plain, &QCheckBox::clicked, this, &CPage1New::onPlain);

    // The start: 年賀はがき upright, written vertically, home addresses and seven digits.
    m_options = NewFileOptions{};
    m_blocks.addressee->setCurrentIndex(1);
    m_blocks.sender->setCurrentIndex(1);
    m_blocks.zip->setCurrentIndex(1);
    showChecks();
    UpdatePreview();
}

QString CPage1New::TemplateFilePath() const
{
    return pages::inProgramFolder(templates::TemplatePath(m_options));
}

void CPage1New::OnSetActive()
{
    if (activeMarker) *activeMarker = 0;
}

bool CPage1New::liesOnItsSide() const { return !templates::IsUpright(m_options.kind); }

void CPage1New::setMark(bool on)
{
    m_mark = on;
    // The pressed look tells that vertical writing cannot be chosen now.
    m_vertical->setProperty("marked", on);
    m_vertical->setDown(on);
}

void CPage1New::showChecks()
{
    const int base = m_options.kind - (m_options.kind & 1);
    for (int i = 0; i < 8; ++i) m_kinds[size_t(i)]->setChecked(kKinds[i].base == base);
    m_tate->setChecked(m_options.orientation == 0);
    m_yoko->setChecked(m_options.orientation == 1);
    m_vertical->setChecked(m_options.writing == 0);
    m_horizontal->setChecked(m_options.writing == 1);
}

void CPage1New::postalOnlyRule()
{
    if (m_options.addressee != 0 || m_options.sender != 0 || m_options.zip == 0) return;
    const bool reply = templates::IsReplyHalf(m_options.kind);
    if (!reply && m_options.orientation == 1) {
        m_options.kind -= 1;
        m_options.orientation = 0;
        setMark(false);
    } else if (reply && m_options.orientation == 0) {
        m_options.kind += 1;
        m_options.orientation = 1;
        setMark(false);
    }
}

void CPage1New::onKind(int base)
{
    if (m_busy) return;
    m_options.kind = base + m_options.orientation;
    if (templates::IsReplyHalf(base)) {
        if (m_options.orientation == 0) {
            setMark(true);
            m_options.writing = 1;
        } else {
            setMark(false);
        }
        if (base == 462 && m_options.zip == 52) {
            m_options.zip = 7;
            m_blocks.zip->setCurrentIndex(1);
        }
    } else if (m_options.orientation == 0) {
        setMark(false);
    } else {
        setMark(true);
        m_options.writing = 1;
    }
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onVertical()
{
    if (m_busy) return;
    if (liesOnItsSide()) {
        setMark(true);
        showChecks();
        return;
    }
    m_options.writing = 0;
    showChecks();
    UpdatePreview();
}

void CPage1New::onHorizontal()
{
    if (m_busy) return;
    m_options.writing = 1;
    showChecks();
    UpdatePreview();
}

void CPage1New::onLandscape()
{
    if (m_busy) return;
    if (m_options.orientation == 0) {
        if ((m_options.kind & 1) == 0) m_options.kind += 1;
        m_options.orientation = 1;
    }
    if (templates::IsReplyHalf(m_options.kind)) {
        setMark(false);
    } else {
        m_options.writing = 1;
        setMark(true);
    }
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onPortrait()
{
    if (m_busy) return;
    if (m_options.orientation == 1) {
        if (m_options.kind & 1) m_options.kind -= 1;
        m_options.orientation = 0;
    }
    postalOnlyRule();
    if (liesOnItsSide()) {
        setMark(true);
        m_options.writing = 1;
    } else {
        setMark(false);
    }
    showChecks();
    UpdatePreview();
}

void CPage1New::onAddressee(int index)
{
    if (m_busy) return;
    m_options.addressee = pages::codeOfLayout(index);
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onSender(int index)
{
    if (m_busy) return;
    m_options.sender = pages::codeOfLayout(index);
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onZip(int index)
{
    if (m_busy) return;
    m_options.zip = pages::codeOfZip(index);
    if (m_options.zip == 52 && (m_options.kind == 462 || m_options.kind == 463)) {
        CLane2App::instance().showMessage(QString::fromUtf16(DialogMessages::kReplyNoFivePlusTwo));
        m_options.zip = 7;
        m_blocks.zip->setCurrentIndex(1);
    }
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onPlain(bool checked)
{
    m_blocks.applyPlain(m_options, checked);
    UpdatePreview();
}

void CPage1New::UpdatePreview()
{
    pages::WaitCursor wait;
    m_busy = true;
    m_preview->LoadFile(TemplateFilePath());
    if (auto* doc = dynamic_cast<CBaseDocument*>(m_preview->GetDocument()))
        doc->RearrangeNameFields(0);
    m_preview->update();
    const QSize s = CLane2App::instance().GetPaperSize(templates::PaperEntryOfKind(m_options.kind));
    m_size->setText(templates::SizeText(s, m_options.orientation ? 1 : 0));
    m_busy = false;
}

}  // namespace postcardprint
