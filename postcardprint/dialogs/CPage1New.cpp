#include "postcardprint/dialogs/CPage1New.h"

#include <QApplication>
#include <QCheckBox>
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

int codeOfBlock(int index) { return index == 1 ? 2 : index == 2 ? 3 : 0; }
int codeOfZip(int index) { return index == 1 ? 7 : index == 2 ? 52 : 0; }

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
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
    auto radio = [this](const char* text, const char* name) {
        auto* r = new QRadioButton(QString::fromUtf8(text), this);
        r->setObjectName(QString::fromLatin1(name));
        // The page decides which of them is checked.
        r->setAutoExclusive(false);
        return r;
    };
    m_tate = radio("たて", "optTate");
    m_yoko = radio("よこ", "optYoko");
    m_vertical = radio("縦書き", "optVertical");
    m_horizontal = radio("横書き", "optHorizontal");
    direction->addWidget(new QLabel(QStringLiteral("用紙の向き"), this), 0, 0);
    direction->addWidget(m_tate, 0, 1);
    direction->addWidget(m_yoko, 0, 2);
    direction->addWidget(new QLabel(QStringLiteral("書き方向"), this), 1, 0);
    direction->addWidget(m_vertical, 1, 1);
    direction->addWidget(m_horizontal, 1, 2);
    left->addLayout(direction);

    auto* blocks = new QGridLayout;
    auto list = [this](const QStringList& items, const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        return c;
    };
    const QStringList layoutItems = {QStringLiteral("なし"), QStringLiteral("自宅"),
                                     QStringLiteral("勤務先")};
    m_addressee = list(layoutItems, "cboAddressee");
    m_sender = list(layoutItems, "cboSender");
    m_zip = list({QStringLiteral("なし"), QStringLiteral("７桁"), QStringLiteral("５＋２桁")},
                 "cboZip");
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
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("lblSize"));
    m_size->setAlignment(Qt::AlignCenter);
    right->addWidget(m_size);
    layout->addLayout(right, 1);

    connect(m_vertical, &QRadioButton::clicked, this, [this] { onVertical(); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { onHorizontal(); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onLandscape(); });
    connect(m_tate, &QRadioButton::clicked, this, [this] { onPortrait(); });
    connect(m_addressee, &QComboBox::activated, this, &CPage1New::onAddressee);
    connect(m_sender, &QComboBox::activated, this, &CPage1New::onSender);
    connect(m_zip, &QComboBox::activated, this, &CPage1New::onZip);
    connect(m_plain, &QCheckBox::clicked, this, &CPage1New::onPlain);

    // The start: 年賀はがき upright, written vertically, home addresses and seven digits.
    m_options = NewFileOptions{};
    m_addressee->setCurrentIndex(1);
    m_sender->setCurrentIndex(1);
    m_zip->setCurrentIndex(1);
    showChecks();
    UpdatePreview();
}

QString CPage1New::TemplateFilePath() const
{
    const QString relative = templates::TemplatePath(m_options);
    if (relative.isEmpty()) return {};
    QString folder = CLane2App::instance().programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + relative;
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
            m_zip->setCurrentIndex(1);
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
    m_options.addressee = codeOfBlock(index);
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onSender(int index)
{
    if (m_busy) return;
    m_options.sender = codeOfBlock(index);
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onZip(int index)
{
    if (m_busy) return;
    m_options.zip = codeOfZip(index);
    if (m_options.zip == 52 && (m_options.kind == 462 || m_options.kind == 463)) {
        CLane2App::instance().showMessage(QString::fromUtf16(DialogMessages::kReplyNoFivePlusTwo));
        m_options.zip = 7;
        m_zip->setCurrentIndex(1);
    }
    postalOnlyRule();
    showChecks();
    UpdatePreview();
}

void CPage1New::onPlain(bool checked)
{
    m_options.plain = checked ? 1 : 0;
    if (checked) {
        for (QComboBox* c : {m_addressee, m_sender, m_zip}) c->setCurrentIndex(0);
        m_options.addressee = m_options.sender = m_options.zip = 0;
    }
    for (QComboBox* c : {m_addressee, m_sender, m_zip}) c->setEnabled(!checked);
    UpdatePreview();
}

void CPage1New::UpdatePreview()
{
    WaitCursor wait;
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
