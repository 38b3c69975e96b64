/*
 * Lays out ten template previews beside a page scroll bar and fills them from one folder. LoadGrid
 * lists and sorts the matching files, loads the slice for the requested page and sets the bar's
 * range. Moving the bar calls LoadGrid again with the folder, pattern and paper index remembered
 * from the last call. The mark is kept in the previews themselves, and selectedCell and
 * selectedPath read it back from there.
 */
#include "postcardprint/dialogs/CTemplateGrid.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollBar>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

CTemplateGrid::CTemplateGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("grdTemplates"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kCells; ++i) {
        auto* c = new CLayoutPreviewUra(this);
        c->setObjectName(QStringLiteral("cell%1").arg(i));
        c->setMinimumSize(64, 80);
        // Row by row: cell 7 goes to row 1, column 2.
        grid->addWidget(c, i / 5, i % 5);
        connect(c, &CLayoutPreview::clicked, this, [this, i] { SelectCell(i); });
        connect(c, &CLayoutPreview::doubleClicked, this, [this, i, c] {
            if (c->path().isEmpty() || !c->GetDocument()) return;
            SelectCell(i);
            Q_EMIT chosen(c->path());
        });
        m_cells[size_t(i)] = c;
    }
    layout->addLayout(grid, 1);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("scrGrid"));
    m_scroll->setPageStep(1);
    m_scroll->hide();
    layout->addWidget(m_scroll);
    // A move within the pages shows that page; the bar's range keeps it within them.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int page) {
        // LoadGrid sets the bar's range and value itself; without the m_loading test those changes
        // would come back here and start another load in the middle of the first.
        if (m_loading || page == m_page) return;
        LoadGrid(m_folder, m_pattern, page, m_fitIndex);
        SelectCell(0);
        Q_EMIT pageShown(page);
    });
}

QStringList CTemplateGrid::OrderedFiles(const QString& folder, const QString& pattern)
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
    // The plain template first; the others by their names' bytes, as the file names are kept.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const bool am = a.compare(QLatin1String("MUJI.TER"), Qt::CaseInsensitive) == 0;
        const bool bm = b.compare(QLatin1String("MUJI.TER"), Qt::CaseInsensitive) == 0;
        // When both names match, which differing case allows, the bytes below decide, so the order
        // stays consistent for std::sort.
        if (am != bm) return am;
        return platform::text::toCp932(a) < platform::text::toCp932(b);
    });
    return names;
}

int CTemplateGrid::LoadGrid(const QString& folder, const QString& pattern, int page, int fitIndex)
{
    m_loading = true;
    m_folder = folder;
    m_pattern = pattern;
    m_fitIndex = fitIndex;
    m_page = std::max(0, page);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptying all the cells first leaves the unused ones blank on a short last page: with 23
    // files, page 2 fills three cells and seven stay empty.
    for (CLayoutPreviewUra* c : m_cells) {
        c->LoadFile(QString());
        c->update();
    }
    const QStringList names = folder.isEmpty() ? QStringList() : OrderedFiles(folder, pattern);
    if (progress) {
        progress->setRange(0, kCells);
        progress->setValue(0);
        progress->show();
    }
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Without a paper index this is a default QSize, which counts as empty, so the templates keep
    // their own paper.
    const QSize paper = fitIndex >= 0 ? CLane2App::instance().GetPaperSize(fitIndex) : QSize();
    int filled = 0;
    for (int k = 0; k < names.size() && filled < kCells; ++k) {
        // k / kCells is the file's page: for page 2, files 0 to 19 are skipped and filling begins
        // at 20.
        if (k / kCells < m_page) continue;
        CLayoutPreviewUra* c = m_cells[size_t(filled++)];
        c->LoadFile(base + names[k]);
        if (CBaseDocument* doc = c->GetDocument(); doc && !paper.isEmpty()) {
            // The template on the paper chosen, in its own orientation.
            doc->FitObjectsToPaper(paper, doc->orientation);
            doc->paperWidth = paper.width();
            doc->paperHeight = paper.height();
        }
        c->update();
        if (progress) progress->setValue(filled);
    }
    m_found = int(names.size());
    // Rounded up: 23 files give 2 + 1 = 3 pages and a bar range of 0 to 2, while 20 files give 2
    // pages.
    m_pages = m_found / kCells + (m_found % kCells ? 1 : 0);
    if (m_pages > 1) {
        m_scroll->setRange(0, m_pages - 1);
        m_scroll->setValue(m_page);
        m_scroll->show();
    } else {
        m_scroll->setRange(0, 0);
        m_scroll->hide();
    }
    if (progress) progress->hide();
    QApplication::restoreOverrideCursor();
    m_loading = false;
    return m_found;
}

void CTemplateGrid::SelectCell(int index)
{
    if (index < 0 || index >= kCells) return;
    CLayoutPreviewUra* c = m_cells[size_t(index)];
    // A request for an empty cell returns before the loop below, so a mark on another cell stays.
    if (c->path().isEmpty() || !c->GetDocument()) {
        c->setSelected(false);
        return;
    }
    for (CLayoutPreviewUra* other : m_cells)
        if (other != c && other->isSelected()) other->setSelected(false);
    c->setSelected(true);
}

int CTemplateGrid::selectedCell() const
{
    for (int i = 0; i < kCells; ++i)
        if (m_cells[size_t(i)]->isSelected()) return i;
    return -1;
}

QString CTemplateGrid::selectedPath() const
{
    // The -1 for no mark must be caught before the cast to size_t, which would turn it into a huge
    // index.
    const int i = selectedCell();
    return i < 0 ? QString() : m_cells[size_t(i)]->path();
}

}  // namespace postcardprint
