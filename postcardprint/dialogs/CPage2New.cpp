#include "postcardprint/dialogs/CPage2New.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

namespace pages {

std::pair<QRadioButton*, QRadioButton*> orientationButtons(QWidget* page, QVBoxLayout* into)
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

QLabel* sizeLabel(QWidget* page, QVBoxLayout* into)
{
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("lblSize"));
    label->setAlignment(Qt::AlignCenter);
    into->addWidget(label);
    return label;
}

QComboBox* layoutList(QWidget* page, const char* name)
{
    auto* c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems({QStringLiteral("なし"), QStringLiteral("自宅"), QStringLiteral("勤務先")});
    return c;
}

QComboBox* zipList(QWidget* page, const char* name, bool fivePlusTwo)
{
    auto* c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems({QStringLiteral("なし"), QStringLiteral("７桁")});
    if (fivePlusTwo) c->addItem(QStringLiteral("５＋２桁"));
    return c;
}

QRadioButton* plainRadio(QWidget* page, const char* text, const char* name)
{
    auto* r = new QRadioButton(QString::fromUtf8(text), page);
    r->setObjectName(QString::fromLatin1(name));
    // The page decides which of them is checked.
    r->setAutoExclusive(false);
    return r;
}

int codeOfLayout(int item) { return item == 1 ? 2 : item == 2 ? 3 : 0; }
int codeOfZip(int item) { return item == 1 ? 7 : item == 2 ? 52 : 0; }

QString inProgramFolder(const QString& relative)
{
    if (relative.isEmpty()) return {};
    QString folder = CLane2App::instance().programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + relative;
}

}  // namespace pages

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
        if (form < 0 || kind < 0) return;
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
        m_kind->setCurrentIndex(-1);
        m_index = paperIndex;
        return;
    }
    m_form->setCurrentIndex(form);
    fillKinds(form);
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
    auto* direction = new QHBoxLayout;
    m_vertical = pages::plainRadio(this, "縦書き", "optVertical");
    m_horizontal = pages::plainRadio(this, "横書き", "optHorizontal");
    direction->addWidget(new QLabel(QStringLiteral("書き方向"), this));
    direction->addWidget(m_vertical);
    direction->addWidget(m_horizontal);
    left->addLayout(direction);
    auto* blocks = new QGridLayout;
    m_addressee = pages::layoutList(this, "cboAddressee");
    m_sender = pages::layoutList(this, "cboSender");
    // An envelope carries no sender on its face.
    m_sender->setEnabled(false);
    m_zip = pages::zipList(this, "cboZip", true);
    blocks->addWidget(new QLabel(QStringLiteral("宛名をﾚｲｱｳﾄ"), this), 0, 0);
    blocks->addWidget(m_addressee, 0, 1);
    blocks->addWidget(new QLabel(QStringLiteral("差出人をﾚｲｱｳﾄ"), this), 1, 0);
    blocks->addWidget(m_sender, 1, 1);
    blocks->addWidget(new QLabel(QStringLiteral("郵便番号"), this), 2, 0);
    blocks->addWidget(m_zip, 2, 1);
    m_plain = new QCheckBox(QStringLiteral("無地"), this);
    m_plain->setObjectName(QStringLiteral("chkMuji"));
    blocks->addWidget(m_plain, 3, 0, 1, 2);
    left->addLayout(blocks);
    left->addStretch();
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    m_preview = new CLayoutPreview(this);
    m_preview->setObjectName(QStringLiteral("picPreview"));
    m_preview->setMinimumSize(180, 240);
    right->addWidget(m_preview, 1);
    m_size = pages::sizeLabel(this, right);
    layout->addLayout(right, 1);

    connect(m_envelope, &EnvelopeChooser::changed, this, [this] {
        m_options.paperIndex = m_envelope->paperIndex();
        UpdatePreview();
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] { onOrientation(0); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onOrientation(1); });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { onWriting(0); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onWriting(1); });
    connect(m_addressee, &QComboBox::activated, this, [this](int item) {
        m_options.addressee = m_options.plain ? 0 : pages::codeOfLayout(item);
        if (m_options.plain) m_addressee->setCurrentIndex(0);
        UpdatePreview();
    });
    connect(m_zip, &QComboBox::activated, this, [this](int item) {
        m_options.zip = m_options.plain ? 0 : pages::codeOfZip(item);
        if (m_options.plain) m_zip->setCurrentIndex(0);
        UpdatePreview();
    });
    connect(m_plain, &QCheckBox::clicked, this, &CPage2New::onPlain);

    // The start: 長形２号 upright, written vertically, the home address and seven digits.
    m_options = PaperLayoutOptions{0, 0, 0, 2, 0, 7, 5741, 2};
    m_addressee->setCurrentIndex(1);
    m_sender->setCurrentIndex(0);
    m_zip->setCurrentIndex(1);
    showChecks();
    UpdatePreview();
}

QString CPage2New::TemplateName() const
{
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
    m_options.plain = checked ? 1 : 0;
    if (checked) {
        for (QComboBox* c : {m_addressee, m_sender, m_zip}) c->setCurrentIndex(0);
        m_options.addressee = m_options.sender = m_options.zip = 0;
    }
    for (QComboBox* c : {m_addressee, m_zip}) c->setEnabled(!checked);
    UpdatePreview();
}

void CPage2New::UpdatePreview()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
    QApplication::restoreOverrideCursor();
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

void CPage2Config::show()
{
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    m_size->setText(templates::SizeText(
        CLane2App::instance().GetPaperSize(m_envelope->paperIndex()), orientation));
}

}  // namespace postcardprint
