#include "postcardprint/dialogs/CPage3New.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

CPage3New::CPage3New(QWidget* parent) : CPage3Config(parent, QStringLiteral("定型用紙"), 2)
{
    setObjectName(QStringLiteral("CPage3New"));
    auto* direction = new QHBoxLayout;
    auto radio = [this](const char* text, const char* name) {
        auto* r = new QRadioButton(QString::fromUtf8(text), this);
        r->setObjectName(QString::fromLatin1(name));
        r->setAutoExclusive(false);
        return r;
    };
    m_vertical = radio("縦書き", "optVertical");
    m_horizontal = radio("横書き", "optHorizontal");
    direction->addWidget(new QLabel(QStringLiteral("書き方向"), this));
    direction->addWidget(m_vertical);
    direction->addWidget(m_horizontal);
    mainColumn()->addLayout(direction);
    auto* blocks = new QGridLayout;
    m_addressee = pages::layoutList(this, "cboAddressee");
    m_sender = pages::layoutList(this, "cboSender");
    m_zip = pages::zipList(this, "cboZip", false);
    blocks->addWidget(new QLabel(QStringLiteral("宛名をﾚｲｱｳﾄ"), this), 0, 0);
    blocks->addWidget(m_addressee, 0, 1);
    blocks->addWidget(new QLabel(QStringLiteral("差出人をﾚｲｱｳﾄ"), this), 1, 0);
    blocks->addWidget(m_sender, 1, 1);
    blocks->addWidget(new QLabel(QStringLiteral("郵便番号"), this), 2, 0);
    blocks->addWidget(m_zip, 2, 1);
    m_plain = new QCheckBox(QStringLiteral("無地"), this);
    m_plain->setObjectName(QStringLiteral("chkMuji"));
    blocks->addWidget(m_plain, 3, 0, 1, 2);
    mainColumn()->addLayout(blocks);
    mainColumn()->addStretch();
    m_preview = new CLayoutPreview(this);
    m_preview->setObjectName(QStringLiteral("picPreview"));
    m_preview->setMinimumSize(180, 240);
    sideColumn()->addWidget(m_preview, 1);

    connect(m_vertical, &QRadioButton::clicked, this, [this] { onWriting(0); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onWriting(1); });
    connect(m_addressee, &QComboBox::activated, this, [this](int item) {
        m_options.addressee = pages::codeOfLayout(item);
        UpdatePreview();
    });
    connect(m_sender, &QComboBox::activated, this, [this](int item) {
        m_options.sender = pages::codeOfLayout(item);
        UpdatePreview();
    });
    connect(m_zip, &QComboBox::activated, this, [this](int item) {
        m_options.zip = pages::codeOfZip(item);
        UpdatePreview();
    });
    connect(m_plain, &QCheckBox::clicked, this, &CPage3New::onPlain);

    // The start: Ａ４ upright, written vertically, home addresses and seven digits.
    m_options = PaperLayoutOptions{0, 0, 0, 2, 2, 7, 0, paperIndex};
    m_addressee->setCurrentIndex(1);
    m_sender->setCurrentIndex(1);
    m_zip->setCurrentIndex(1);
    m_built = true;
    showChecks();
    UpdatePreview();
}

PaperLayoutOptions CPage3New::options() const
{
    PaperLayoutOptions o = m_options;
    o.orientation = orientation;
    o.paperIndex = paperIndex;
    return o;
}

QString CPage3New::TemplateName() const
{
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
    m_options.plain = checked ? 1 : 0;
    if (checked) {
        for (QComboBox* c : {m_addressee, m_sender, m_zip}) c->setCurrentIndex(0);
        m_options.addressee = m_options.sender = m_options.zip = 0;
    }
    for (QComboBox* c : {m_addressee, m_sender, m_zip}) c->setEnabled(!checked);
    UpdatePreview();
}

void CPage3New::UpdatePreview()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_preview->LoadFile(TemplateFilePath());
    const QSize paper = CLane2App::instance().GetPaperSize(paperIndex);
    if (auto* doc = dynamic_cast<CHeadDoc*>(m_preview->GetDocument())) {
        doc->FitObjectsToPaper(paper, orientation);
        doc->paperWidth = paper.width();
        doc->paperHeight = paper.height();
        doc->orientation = orientation;
        m_preview->update();
    }
    if (!userItemSelected()) sizeText()->setText(templates::SizeText(paper, orientation));
    orderSizes();
    QApplication::restoreOverrideCursor();
}

}  // namespace postcardprint
