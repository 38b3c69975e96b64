#include "postcardprint/dialogs/CNewFileDialogUra.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/dialogs/CTemplateGrid.h"
#include "postcardprint/dialogs/DialogHelp.h"
#include "postcardprint/dialogs/PaperTemplates.h"

namespace postcardprint {

namespace {

// The occasions of the samples: the folder below "ｻﾝﾌﾟﾙ/" and the text the kind list shows.
struct SampleKind
{
    const char* folder;
    const char* shown;
};
const SampleKind kSampleKinds[] = {
    {"HAGAKI", "テンプレート"},    {"年賀状", "年賀状"}, {"寒中見舞", "寒中見舞"},
    {"暑中見舞", "暑中/残暑見舞"}, {"喪中", "喪中"},     {"ｸﾘｽﾏｽ", "クリスマス"},
    {"移転", "引越/移転"},         {"ｳｴﾃﾞｨﾝｸﾞ", "結婚"}, {"出産", "出産"},
    {"ﾊﾞｰｽﾃﾞｰ", "誕生日"},         {"お礼", "お礼状"},   {"お祝い", "お祝い"},
    {"ｶﾚﾝﾀﾞｰ", "カレンダ"},        {"見舞", "お見舞"},   {"挨拶", "挨拶状"},
    {"OTHERS", "その他"},
};

bool isCardTemplateFolder(const QString& f)
{
    return f == QLatin1String("HAGAKI/TATE") || f == QLatin1String("HAGAKI/YOKO");
}

// A double click on a miniature presses the sheet's OK once the click has been handled.
void pressOkSoon(platform::qln3cmn32::CColorPropPage* page)
{
    QTimer::singleShot(0, page, [page] { page->PressOK(); });
}

QProgressBar* sheetProgress(QWidget* sheet)
{
    return sheet ? sheet->findChild<QProgressBar*>(QStringLiteral("prgGrid")) : nullptr;
}

}  // namespace

CPage1NewUra::CPage1NewUra(QWidget* parent) : CColorPropPage(QStringLiteral("はがき"), parent)
{
    setObjectName(QStringLiteral("CPage1NewUra"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_sample = new QPushButton(QStringLiteral("サンプル"), this);
    m_sample->setObjectName(QStringLiteral("chkSample"));
    m_template = new QPushButton(QStringLiteral("テンプレート"), this);
    m_template->setObjectName(QStringLiteral("chkTemplate"));
    for (QPushButton* b : {m_sample, m_template}) {
        b->setCheckable(true);
        top->addWidget(b);
    }
    m_kindLabel = new QLabel(QStringLiteral("種類"), this);
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(QStringLiteral("cboKind"));
    top->addWidget(m_kindLabel);
    top->addWidget(m_kinds);
    m_orientationLabel = new QLabel(QStringLiteral("用紙の向き"), this);
    m_tate = pages::plainRadio(this, "たて", "optTate");
    m_yoko = pages::plainRadio(this, "よこ", "optYoko");
    top->addWidget(m_orientationLabel);
    top->addWidget(m_tate);
    top->addWidget(m_yoko);
    top->addStretch();
    layout->addLayout(top);
    auto* box = new QGroupBox(QStringLiteral("プレビュー"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_grid = new CTemplateGrid(box);
    boxLayout->addWidget(m_grid);
    layout->addWidget(box, 1);
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("lblSize"));
    layout->addWidget(m_size);

    connect(m_sample, &QPushButton::clicked, this, [this] { applyMode(true); });
    connect(m_template, &QPushButton::clicked, this, [this] { applyMode(false); });
    connect(m_kinds, &QComboBox::activated, this, [this] {
        LoadGrid(KindFolder(m_kinds->currentText()), 0);
        m_grid->SelectCell(0);
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] { onOrientation(0); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onOrientation(1); });
    connect(m_grid, &CTemplateGrid::chosen, this, [this](const QString& path) {
        m_chosen = path;
        m_paperId = 454;
        pressOkSoon(this);
    });

    // The kinds whose folders are there, in the table's order.
    const QDir samples(CLane2App::instance().programFolder + QStringLiteral("ｻﾝﾌﾟﾙ"));
    const QStringList folders = samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const SampleKind& k : kSampleKinds)
        if (folders.contains(QString::fromUtf8(k.folder)))
            m_kinds->addItem(QString::fromUtf8(k.shown));
    m_kinds->setCurrentIndex(m_kinds->count() ? 0 : -1);
    m_tate->setChecked(true);
    m_yoko->setChecked(false);
    m_orientation = 0;
    const bool samplesThere = m_kinds->count() > 0;
    m_sample->setChecked(samplesThere);
    m_template->setChecked(!samplesThere);
    applyMode(samplesThere);
}

QString CPage1NewUra::KindFolder(const QString& shown) const
{
    for (size_t i = 0; i < std::size(kSampleKinds); ++i)
        if (shown == QString::fromUtf8(kSampleKinds[i].shown)) {
            if (i == 0)
                return m_orientation ? QStringLiteral("HAGAKI/YOKO")
                                     : QStringLiteral("HAGAKI/TATE");
            return QString::fromUtf8(kSampleKinds[i].folder);
        }
    return {};
}

bool CPage1NewUra::sampleMode() const { return m_sample->isChecked() && m_kinds->count() > 0; }

void CPage1NewUra::applyMode(bool sampleClicked)
{
    // The two buttons check themselves; the other takes the opposite.
    if (sampleClicked)
        m_template->setChecked(!m_sample->isChecked());
    else
        m_sample->setChecked(!m_template->isChecked());
    const bool sample = sampleMode();
    m_kindLabel->setVisible(sample);
    m_kinds->setVisible(sample);
    m_orientationLabel->setVisible(!sample);
    m_tate->setVisible(!sample);
    m_yoko->setVisible(!sample);
    if (sample)
        LoadGrid(KindFolder(m_kinds->currentText()), 0);
    else
        LoadGrid(m_orientation ? QStringLiteral("HAGAKI/YOKO") : QStringLiteral("HAGAKI/TATE"), 0);
    m_grid->SelectCell(0);
}

void CPage1NewUra::onOrientation(int value)
{
    m_tate->setChecked(value == 0);
    m_yoko->setChecked(value == 1);
    if (value == m_orientation) return;
    m_orientation = value;
    m_template->setChecked(true);
    applyMode(false);
}

int CPage1NewUra::LoadGrid(const QString& folder, int page)
{
    const QString program = CLane2App::instance().programFolder;
    const bool card = isCardTemplateFolder(folder);
    m_grid->progress = sheetProgress(sheet());
    const int found = folder.isEmpty() ? m_grid->LoadGrid(QString(), QString(), page)
                      : card ? m_grid->LoadGrid(program + QStringLiteral("TEMPLATE/URA/") + folder,
                                                QStringLiteral("*.TER"), page)
                             : m_grid->LoadGrid(program + QStringLiteral("ｻﾝﾌﾟﾙ/") + folder,
                                                QStringLiteral("*.QLR"), page);
    showSize(sampleMode() && m_kinds->currentText() == QStringLiteral("カレンダ"));
    return found;
}

void CPage1NewUra::showSize(bool calendar)
{
    CLane2App& app = CLane2App::instance();
    if (sampleMode())
        m_size->setText(templates::SizeText(app.GetPaperSize(calendar ? 18 : 0), 0));
    else
        m_size->setText(templates::SizeText(app.GetPaperSize(0), m_orientation));
}

void CPage1NewUra::takeChosen()
{
    const QString path = m_grid->selectedPath();
    if (path.isEmpty()) return;
    m_chosen = path;
    m_paperId = 454;
}

void CPage1NewUra::OnSetActive()
{
    if (activeMarker) *activeMarker = 0;
}

bool CPage1NewUra::OnKillActive()
{
    takeChosen();
    return true;
}

void CPage1NewUra::OnOK() { takeChosen(); }

CPage2NewUra::CPage2NewUra(QWidget* parent) : CColorPropPage(QStringLiteral("封筒"), parent)
{
    setObjectName(QStringLiteral("CPage2NewUra"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_envelope = new EnvelopeChooser(this, left);
    top->addLayout(left);
    auto* right = new QVBoxLayout;
    std::tie(m_tate, m_yoko) = pages::orientationButtons(this, right);
    top->addLayout(right);
    layout->addLayout(top);
    auto* box = new QGroupBox(QStringLiteral("プレビュー"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_grid = new CTemplateGrid(box);
    boxLayout->addWidget(m_grid);
    layout->addWidget(box, 1);
    m_size = pages::sizeLabel(this, layout);

    connect(m_envelope, &EnvelopeChooser::changed, this, [this] {
        reload(m_grid->scrollBar()->value());
        m_grid->SelectCell(0);
    });
    connect(m_yoko, &QRadioButton::clicked, this, [this] {
        m_orientation = 1;
        reload(0);
        m_grid->SelectCell(0);
    });
    connect(m_tate, &QRadioButton::clicked, this, [this] {
        m_orientation = 0;
        reload(m_grid->scrollBar()->value());
        m_grid->SelectCell(0);
    });
    connect(m_grid, &CTemplateGrid::chosen, this, [this](const QString& path) {
        m_chosen = path;
        pressOkSoon(this);
    });
    reload(0);
    m_grid->SelectCell(0);
}

int CPage2NewUra::paperIndex() const { return m_envelope->paperIndex(); }

void CPage2NewUra::reload(int page)
{
    m_tate->setChecked(m_orientation == 0);
    m_yoko->setChecked(m_orientation == 1);
    m_grid->progress = sheetProgress(sheet());
    const QString folder =
        m_orientation ? QStringLiteral("封筒/YOKO") : QStringLiteral("封筒/TATE");
    m_grid->LoadGrid(CLane2App::instance().programFolder + QStringLiteral("TEMPLATE/URA/") + folder,
                     QStringLiteral("*.TER"), page, paperIndex());
    m_size->setText(
        templates::SizeText(CLane2App::instance().GetPaperSize(paperIndex()), m_orientation));
}

void CPage2NewUra::takeChosen()
{
    const QString path = m_grid->selectedPath();
    if (!path.isEmpty()) m_chosen = path;
    m_paperId = paperIndex();
}

void CPage2NewUra::OnSetActive()
{
    if (activeMarker) *activeMarker = kMarker;
}

bool CPage2NewUra::OnKillActive()
{
    takeChosen();
    return true;
}

void CPage2NewUra::OnOK() { takeChosen(); }

CPage3NewUra::CPage3NewUra(QWidget* parent) : CPage3Config(parent, QStringLiteral("定型用紙"), 2)
{
    setObjectName(QStringLiteral("CPage3NewUra"));
    // The size is shown by the edits alone on this page.
    sizeText()->hide();
    auto* box = new QGroupBox(QStringLiteral("プレビュー"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_grid = new CTemplateGrid(box);
    boxLayout->addWidget(m_grid);
    sideColumn()->addWidget(box, 1);
    mainColumn()->addStretch();
    connect(m_grid, &CTemplateGrid::chosen, this, [this](const QString& path) {
        m_chosen = path;
        pressOkSoon(this);
    });
    m_built = true;
    reload(0);
    m_grid->SelectCell(0);
}

void CPage3NewUra::reload(int page)
{
    m_grid->progress = sheetProgress(sheet());
    const QString folder = orientation ? QStringLiteral("定型/YOKO") : QStringLiteral("定型/TATE");
    m_grid->LoadGrid(CLane2App::instance().programFolder + QStringLiteral("TEMPLATE/URA/") + folder,
                     QStringLiteral("*.TER"), page, paperIndex);
    orderSizes();
}

void CPage3NewUra::OnPaperChanged(bool userItem)
{
    // A size still being typed leaves the grid as it is.
    if (!m_built || userItem) return;
    reload(m_grid->scrollBar()->value());
    m_grid->SelectCell(0);
}

void CPage3NewUra::takeChosen()
{
    const QString path = m_grid->selectedPath();
    if (!path.isEmpty()) m_chosen = path;
}

bool CPage3NewUra::OnKillActive()
{
    takeChosen();
    return CPage3Config::OnKillActive();
}

void CPage3NewUra::OnOK() { takeChosen(); }

bool CPage3NewUra::ConfirmPaper()
{
    if (!Confirm()) return false;
    m_paperId = paperIndex;
    return true;
}

CNewFileDialogUra::CNewFileDialogUra(QWidget* parent, int startPage)
    : CColorProp(QStringLiteral("新規作成"), parent, startPage, QColor(255, 251, 196))
{
    setObjectName(QStringLiteral("CNewFileDialogUra"));
    // Shown while a page fills its grid.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgGrid"));
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_page1 = new CPage1NewUra(this);
    m_page1->activeMarker = &m_active;
    m_page2 = new CPage2NewUra(this);
    m_page2->activeMarker = &m_active;
    m_page3 = new CPage3NewUra(this);
    m_page3->activeMarker = &m_active;
    AddPage(m_page1);
    AddPage(m_page2);
    AddPage(m_page3);
    for (CTemplateGrid* g : {m_page1->grid(), m_page2->grid(), m_page3->grid()})
        g->progress = m_progress;
}

void CNewFileDialogUra::done(int result)
{
    if (result == QDialog::Accepted) {
        if (m_active == 0) {
            m_templatePath = m_page1->chosenPath();
            m_paperId = m_page1->paperId();
            m_orientation = m_page1->orientation();
        } else if (m_active == CPage2NewUra::kMarker) {
            m_templatePath = m_page2->chosenPath();
            m_paperId = m_page2->paperId();
            m_orientation = m_page2->orientation();
        } else if (m_active == m_page3->marker) {
            // A new size is registered first; a size that is there already keeps the sheet.
            if (!m_page3->ConfirmPaper()) return;
            m_templatePath = m_page3->chosenPath();
            m_paperId = m_page3->paperId();
            m_orientation = m_page3->orientation;
        }
    }
    setProperty("paperId", m_paperId);
    setProperty("templatePath", m_templatePath);
    setProperty("orientation", m_orientation);
    CColorProp::done(result);
}

TailNewFileChoice CNewFileDialogUra::Choice() const
{
    TailNewFileChoice choice;
    choice.paperId = m_paperId;
    choice.templatePath = m_templatePath;
    choice.horizontal = m_orientation;
    return choice;
}

void CNewFileDialogUra::resizeEvent(QResizeEvent* event)
{
    CColorProp::resizeEvent(event);
    // Beside the buttons at the bottom left.
    m_progress->setGeometry(8, height() - 26, 192, 20);
    m_progress->raise();
}

void CNewFileDialogUra::OnHelp() { OpenHelpTopic(107); }

}  // namespace postcardprint
