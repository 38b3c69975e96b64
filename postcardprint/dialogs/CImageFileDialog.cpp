#include "postcardprint/dialogs/CImageFileDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CThumbnailList.h"
#include "postcardprint/dialogs/ThumbnailPictures.h"

namespace postcardprint {

using namespace thumbnails;

namespace {

// One disc notice on the screen at a time, whichever dialog asked for it.
bool& hintOnScreen()
{
    static bool shown = false;
    return shown;
}

}  // namespace

bool& CImageFileDialog::discHintOff()
{
    static bool off = false;
    return off;
}

CImageFileDialog::CImageFileDialog(QWidget* parent, const QString& initialFolder)
    : CViewFileDialog(parent)
{
    setObjectName(QStringLiteral("CImageFileDialog"));
    setWindowTitle(QStringLiteral("画像ファイルを開く"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setOption(QFileDialog::ReadOnly, true);
    // The kinds' own names only: the patterns behind them name every ending twice (the list
    // matches case by case), and the first kind's would not fit the box.
    setOption(QFileDialog::HideNameFilterDetails, true);
    setNameFilters(PictureNameFilters());
    selectNameFilter(nameFilters().constFirst());
    // A notice the family asked never to see again stays away in later runs too.
    m_hintDone = discHintOff() || CLane2App::instance().AskImageMessaege != 0;
    const QString disc = FindDiscDrive(DiscLabel());
    if (!disc.isEmpty()) {
        m_hintDone = true;
        setDirectory(disc);
    } else if (!initialFolder.isEmpty()) {
        setDirectory(initialFolder);
    }

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlPicture"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new QCheckBox(QStringLiteral("プレビュー表示"), bottom);
    m_preview->setObjectName(QStringLiteral("chkPreview"));
    bottomLayout->addWidget(m_preview);
    m_panel = new QWidget(bottom);
    m_panel->setObjectName(QStringLiteral("pnlThumbnails"));
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    m_thumbnails = new CThumbnailList(m_panel);
    m_progress = new QProgressBar(m_panel);
    m_progress->setObjectName(QStringLiteral("prgThumbnails"));
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(8);
    // Two rows of four thumbnails and the scroll bar beside them.
    const int frame = 2 * m_thumbnails->frameWidth();
    m_thumbnails->setFixedHeight(2 * kRowHeight + frame);
    m_thumbnails->setMinimumWidth(kPerRow * kColumnWidth + frame +
                                  m_thumbnails->verticalScrollBar()->sizeHint().width());
    panelLayout->addWidget(m_thumbnails);
    panelLayout->addWidget(m_progress);
    bottomLayout->addWidget(m_panel);
    m_panelHeight = m_thumbnails->height() + 10;
    m_progress->hide();
    m_panel->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(bottom, grid->rowCount(), 0, 1, grid->columnCount());

    connect(m_preview, &QCheckBox::toggled, this, &CImageFileDialog::onPreviewToggled);
    // The model's root follows every change of folder, typed, clicked or set.
    if (auto* model = findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::rootPathChanged, this,
                &CImageFileDialog::onFolderChanged);
    connect(this, &QFileDialog::directoryEntered, this, &CImageFileDialog::onFolderChanged);
    connect(this, &QFileDialog::filterSelected, this, &CImageFileDialog::onFilterChanged);
    connect(this, &QFileDialog::currentChanged, this, &CImageFileDialog::onSelectionChanged);
    connect(m_thumbnails, &CThumbnailList::itemSelected, this,
            [this](const QString& name) { selectFile(name); });
    connect(m_thumbnails, &CThumbnailList::itemOpened, this, [this](const QString& name) {
        selectFile(name);
        accept();
    });
    m_folder = directory().absolutePath();
    enablePreview();
    // The first size has room for the check box under the file list.
    if (layout()) layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
}

int CImageFileDialog::filterIndex() const
{
    // The box of kinds shows the kinds' names only: its place in the box is the filter's.
    if (auto* kinds = findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        return kinds->currentIndex() + 1;
    return int(nameFilters().indexOf(selectedNameFilter())) + 1;
}

void CImageFileDialog::enablePreview()
{
    m_preview->setEnabled(HasPictures(directory().absolutePath(), filterIndex()));
}

void CImageFileDialog::showPanel(bool shown)
{
    if (m_panel->isVisible() == shown) return;
    const QRect was = geometry();
    m_panel->setVisible(shown);
    // The panel's own layout, then the dialog's, learn of it now, not when the loop runs.
    m_panel->parentWidget()->layout()->invalidate();
    m_panel->parentWidget()->updateGeometry();
    if (layout()) layout()->activate();
    const int height = was.height() + (shown ? m_panelHeight : -m_panelHeight);
    resize(was.width(), height);
}

void CImageFileDialog::onPreviewToggled(bool checked)
{
    if (checked) {
        showPanel(true);
        fillThumbnails();
        m_thumbnails->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_thumbnails->Clear();
    showPanel(false);
    m_preview->setFocus(Qt::OtherFocusReason);
}

void CImageFileDialog::fillThumbnails()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString folder = directory().absolutePath();
    m_thumbnails->Clear();
    m_thumbnails->SetFolder(folder);
    m_lastFilter = filterIndex();
    const QStringList names = ListPictures(folder, m_lastFilter);
    QScrollBar* bar = m_thumbnails->verticalScrollBar();
    bar->setRange(0, int(names.size()) / kPerRow);
    m_thumbnails->setVerticalScrollBarPolicy(names.size() > kPerRow ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    if (!names.isEmpty()) {
        m_progress->setRange(0, int(names.size()));
        m_progress->show();
        int done = 0;
        for (const QString& name : names) {
            m_progress->setValue(++done);
            m_thumbnails->AddPicture(name);
        }
        m_progress->setValue(0);
        m_progress->hide();
    }
    QApplication::restoreOverrideCursor();
}

void CImageFileDialog::onFolderChanged()
{
    const QString folder = directory().absolutePath();
    if (folder == m_folder) return;
    m_folder = folder;
    enablePreview();
    if (m_preview->isChecked()) fillThumbnails();
}

void CImageFileDialog::onFilterChanged()
{
    enablePreview();
    const int index = filterIndex();
    if (m_preview->isChecked() && index != m_lastFilter) {
        m_lastFilter = index;
        fillThumbnails();
    }
}

void CImageFileDialog::onSelectionChanged(const QString& path)
{
    if (!m_preview->isChecked() || path.isEmpty()) return;
    ThumbnailItem* item = m_thumbnails->FindItem(QFileInfo(path).fileName());
    if (!item || item == m_thumbnails->selectedItem()) return;
    m_thumbnails->ScrollToRow(item->position / kPerRow);
    m_thumbnails->SelectItem(item, false);
}

void CImageFileDialog::showEvent(QShowEvent* event)
{
    CViewFileDialog::showEvent(event);
    if (m_started) return;
    m_started = true;
    // After the dialog is on the screen, so that the notice stands over it.
    QTimer::singleShot(0, this, &CImageFileDialog::showDiscHint);
}

void CImageFileDialog::showDiscHint()
{
    if (m_hintDone || hintOnScreen()) return;
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CMessageDlg"), this));
    auto* notice = qobject_cast<QDialog*>(made.get());
    if (notice) {
        hintOnScreen() = true;
        const bool closed = notice->exec() == QDialog::Accepted;
        hintOnScreen() = false;
        // Its ticked box, closed with its button, is kept in the settings for good.
        int never = 0;
        if (closed &&
            QMetaObject::invokeMethod(notice, "dontShowAgain", Q_RETURN_ARG(int, never)) && never)
            CLane2App::instance().AskImageMessaege = 1;
        // The notice is given once a run: a person who has read it is not asked to read it
        // again at every picture (ticking its box says the same for good measure).
        discHintOff() = true;
    }
    m_hintDone = true;
    const QString disc = FindDiscDrive(DiscLabel());
    if (!disc.isEmpty()) {
        setDirectory(disc);
        onFolderChanged();
    }
}

void CImageFileDialog::done(int result)
{
    if (result == QDialog::Accepted && !selectedFiles().isEmpty())
        setProperty("path", selectedFiles().constFirst());
    m_thumbnails->Clear();
    CViewFileDialog::done(result);
}

}  // namespace postcardprint
