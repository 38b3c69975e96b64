/*
 * Lets the user find an address file and passes a work copy of it to the social book. The drive
 * box and the tree both lead to folderChanged, which sets m_folder and refills the file list from
 * it. The run button joins m_folder with the selected file, has basQuillImport place the copy,
 * calls the social book and then removes the work folder. The window registers itself with
 * utilityForms at its first show and takes itself out in the destructor.
 */
#include "suiteutil/app/frmCvtQuill.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "suiteutil/app/TakeOverApps.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/data/OldInstallation.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basOleRequest.h"
#include "suiteutil/data/basQuillImport.h"
#include "suiteutil/data/basUtility.h"

namespace suiteutil {
namespace {

namespace mb = common::basModalShow;

void systemBox(const QString& text)
{
    mb::FncMsgBox(text, mb::vbOKOnly | mb::vbSystemModal, msg::kAppTitle);
}

}  // namespace

frmCvtQuill::frmCvtQuill(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCvtQuill"));
    setWindowTitle(QStringLiteral("Quillane５、Quillane６データ読込"));
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Quillaneデータ指定"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lay->addWidget(title);
    m_dirNm = new QLabel(this);
    m_dirNm->setObjectName(QStringLiteral("lblDirNm"));
    m_dirNm->setFrameShape(QFrame::Panel);
    m_dirNm->setFrameShadow(QFrame::Sunken);
    lay->addWidget(m_dirNm);
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("drvDrive"));
    // The file system root is added last, so there is an entry to choose even if no search root is
    // found, and drvDrive_Change meets the more specific roots first.
    for (const QString& root : OldInstallation::FncSearchRoots()) m_drive->addItem(root);
    m_drive->addItem(QStringLiteral("/"));
    left->addWidget(m_drive);
    m_model = new QFileSystemModel(this);
    // The tree shows folders and no files; the address files of the current folder appear in
    // m_files.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("dirFolder"));
    m_tree->setModel(m_model);
    // Column 0 of a QFileSystemModel is the name; size, type and date are hidden.
    for (int c = 1; c < m_model->columnCount(); ++c) m_tree->setColumnHidden(c, true);
    m_tree->header()->hide();
    m_tree->setMinimumSize(240, 220);
    left->addWidget(m_tree, 1);
    middle->addLayout(left, 1);
    auto* panel = new QGroupBox(QStringLiteral("Quillaneデータファイル"), this);
    panel->setObjectName(QStringLiteral("fraFile"));
    auto* right = new QVBoxLayout(panel);
    m_files = new QListWidget(panel);
    m_files->setObjectName(QStringLiteral("lstFileNm"));
    m_files->setMinimumSize(200, 120);
    right->addWidget(m_files, 1);
    auto* about = new QGroupBox(QStringLiteral("【ファイル説明】"), panel);
    about->setObjectName(QStringLiteral("fraSetumei"));
    auto* aboutLay = new QVBoxLayout(about);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(about);
        l->setObjectName(QStringLiteral("lblSetumei_%1").arg(i));
        aboutLay->addWidget(l);
    }
    right->addWidget(about);
    middle->addWidget(panel, 1);
    lay->addLayout(middle, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString captions[2] = {QStringLiteral("読込実行"), QStringLiteral("閉じる")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        b->setAutoDefault(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
    }
    lay->addLayout(row);
    // Reached by the user's clicks and keys, and also by setCurrentIndex in setFolder.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid()) folderChanged(m_model->filePath(index));
            });
    // activated is sent for a choice by the user and not for setCurrentIndex, so putting the box
    // back in drvDrive_Change does not call that method again.
    connect(m_drive, &QComboBox::activated, this, &frmCvtQuill::drvDrive_Change);
}

frmCvtQuill::~frmCvtQuill() { utilityForms().Remove(objectName()); }

void frmCvtQuill::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        // A folder given through setFolder before the first show is kept. Otherwise the start is
        // the documents folder, or the data root if there is no such folder.
        if (m_folder.isEmpty()) {
            QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (start.isEmpty() || !QFileInfo(start).isDir()) start = utility().DataRoot;
            setFolder(start);
        }
        utilityForms().Add(this);
    }
    QDialog::showEvent(event);
}

void frmCvtQuill::setFolder(const QString& folder)
{
    QString clean = folder;
    // "/home/a/" becomes "/home/a", while "/" has size 1 and stays whole, as chopping it would
    // leave an empty path.
    if (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    const QModelIndex index = m_model->index(clean);
    // A path the model does not know changes nothing: tree, label and file list stay on the
    // previous folder.
    if (!index.isValid()) return;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    // Called here as well because the tree sends no currentChanged when index is already current.
    // A second run for the same folder does no harm, since the list is cleared before it is
    // filled.
    folderChanged(clean);
}

void frmCvtQuill::folderChanged(const QString& folder)
{
    m_folder = platform::paths::withSlash(folder);
    QString full, shown = folder;
    // shown goes in as the folder, and what it holds after the call is the label's text.
    basUtility::FncShortPathText(full, shown);
    m_dirNm->setText(shown);
    m_files->clear();
    m_files->addItems(basQuillImport::FncAdbFiles(m_folder));
    // The first file is preselected, so the run button has a file to work on without a click in
    // the list.
    if (m_files->count() > 0) m_files->setCurrentRow(0);
}

void frmCvtQuill::drvDrive_Change(int index)
{
    const QString root = m_drive->itemText(index);
    if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable()) {
        mb::FncMsgBox(msg::kQuillDeviceNotReady, mb::vbOKOnly | mb::vbExclamation,
                      QStringLiteral("ファイルを開く"));
        // The box already shows the unusable root, so it is set back to an entry that contains
        // m_folder. With "/media/a" and "/" listed and m_folder "/media/a/x/", the first match is
        // "/media/a"; "/" fits any absolute path but comes last.
        for (int i = 0; i < m_drive->count(); ++i) {
            if (m_folder.startsWith(m_drive->itemText(i)) && i != index) {
                m_drive->setCurrentIndex(i);
                break;
            }
        }
        return;
    }
    setFolder(root);
}

void frmCvtQuill::cmdEdit_Click(int index)
{
    // The index is the button's place in the captions array: 1 closes, 0 runs the import.
    if (index == 1) {
        close();
        return;
    }
    const QString file =
        m_files->currentItem() ? m_files->currentItem()->text().trimmed() : QString();
    if (file.isEmpty()) {
        systemBox(msg::kQuillChooseFile);
        return;
    }
    QString message;
    const QString copy = basQuillImport::FncPlaceWorkCopy(m_folder, file, &message);
    // An empty path means that no work copy was placed, and message holds the reason to show.
    if (copy.isEmpty()) {
        systemBox(message);
        return;
    }
    // Override cursors are stacked, so this one needs exactly one restore, done before any message
    // box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    basOleRequest::SubSetOleBusyMsg();
    // The text has the form "<copy> , QUILL". The second field is the place where the take-over
    // wizard puts the older version number when it calls the same ConvertStart.
    const bool imported =
        TakeOverApps::FncCall(QStringLiteral("socialbook"), QStringLiteral("clsOtukiai"),
                              QStringLiteral("ConvertStart"), copy + QStringLiteral(" , QUILL"));
    QApplication::restoreOverrideCursor();
    // Done before the result is looked at, so a failed import also has its work copy cleared away.
    const bool removed = basQuillImport::FncRemoveWorkFolder();
    // The user learns that the address book was not read rather than being told it was.
    if (!imported) {
        systemBox(msg::kQuillImportFailed);
        return;
    }
    if (removed) mb::FncMsgBox(msg::kQuillDone, mb::vbOKOnly, msg::kAppTitle);
}

}  // namespace suiteutil
