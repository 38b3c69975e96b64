/*
 * Lets the user choose a folder through a disk box and a directory tree, and hands the choice back
 * in one signal. The first show and a change of disk both go through moveTo, which moves the
 * tree's current index; the tree's currentChanged handler then updates m_current and the label.
 * The start folder must be set before the first show, because showEvent positions the tree just
 * once. OK, cancel and reject meet in finish.
 */
#include "suiteutil/app/frmDataConv2.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/data/OldInstallation.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/basUtility.h"

namespace suiteutil {

frmDataConv2::frmDataConv2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDataConv2"));
    setWindowTitle(QStringLiteral("旧バージョンデータの引き継ぎ"));
    auto* lay = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("旧バージョンのフォルダ指定"), this);
    frame->setObjectName(QStringLiteral("fraDir"));
    auto* inner = new QVBoxLayout(frame);
    auto* text = new QLabel(QStringLiteral("旧バージョンのフォルダを指定してください"), frame);
    text->setObjectName(QStringLiteral("lblText"));
    inner->addWidget(text);
    m_dir = new QLabel(frame);
    m_dir->setObjectName(QStringLiteral("lblDir"));
    m_dir->setFrameShape(QFrame::Panel);
    m_dir->setFrameShadow(QFrame::Sunken);
    inner->addWidget(m_dir);
    m_drive = new QComboBox(frame);
    m_drive->setObjectName(QStringLiteral("drvDrive"));
    // The search roots come first and "/" last. drvDrive_Change relies on this order: "/" begins
    // any absolute path, so it must be tried after the more specific roots.
    for (const QString& root : OldInstallation::FncSearchRoots()) m_drive->addItem(root);
    m_drive->addItem(QStringLiteral("/"));
    inner->addWidget(m_drive);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    m_tree = new QTreeView(frame);
    m_tree->setObjectName(QStringLiteral("dirFolder"));
    m_tree->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c) m_tree->setColumnHidden(c, true);
    m_tree->header()->hide();
    m_tree->setMinimumSize(360, 220);
    inner->addWidget(m_tree, 1);
    lay->addWidget(frame, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString captions[3] = {QStringLiteral("< 戻る"), QStringLiteral("OK"),
                                 QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        if (i == 0) b->setVisible(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 1) finish(1, folder());
            if (i == 2) finish(2, m_start);
        });
    }
    lay->addLayout(row);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!index.isValid()) return;
                m_current = platform::paths::withSlash(m_model->filePath(index));
                // The label works on a copy without the final slash, while m_current keeps the
                // path that OK reports. The root "/" is a single character and keeps its slash.
                QString full, shown = m_current;
                if (shown.size() > 1) shown.chop(1);
                basUtility::FncShortPathText(full, shown);
                m_dir->setText(shown);
            });
    connect(m_drive, &QComboBox::activated, this, &frmDataConv2::drvDrive_Change);
}

frmDataConv2::~frmDataConv2()
{
    utilityForms().Remove(objectName());
    emit UloadForm();
}

QString frmDataConv2::folder() const { return m_current; }

void frmDataConv2::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        // A start folder that is empty or not a directory gives way to the first entry of the disk
        // box. There is one even when the search yields no roots, since "/" is added in any case.
        const QString start = m_start.isEmpty() || !QFileInfo(m_start).isDir()
                                  ? m_drive->itemText(0)
                                  : platform::paths::withSlash(m_start);
        moveTo(start);
        utilityForms().Add(this);
    }
    QDialog::showEvent(event);
}

void frmDataConv2::moveTo(const QString& path)
{
    QString clean = path;
    // "/home/" becomes "/home", while "/" stays as it is. A path without a valid index leaves the
    // tree and m_current unchanged.
    if (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    const QModelIndex index = m_model->index(clean);
    if (!index.isValid()) return;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    m_tree->expand(index);
}

void frmDataConv2::drvDrive_Change(int index)
{
    const QString root = m_drive->itemText(index);
    if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable()) {
        common::basModalShow::FncMsgBox(
            msg::kDiskNotReady,
            common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        // The box goes back to the disk the tree shows.
        for (int i = 0; i < m_drive->count(); ++i) {
            // With m_current "/media/a/x/" and the entries "/media/a" and "/", the box returns to
            // "/media/a". The activated signal comes from user choices only, so setCurrentIndex
            // does not start this method again.
            if (m_current.startsWith(m_drive->itemText(i)) && m_drive->itemText(i) != root) {
                m_drive->setCurrentIndex(i);
                break;
            }
        }
        return;
    }
    moveTo(root);
}

void frmDataConv2::finish(quint8 mode, const QString& path)
{
    // The first report wins. hide() ends a running exec(), but exec() returns only after this
    // method is done, so the caller has the result of HideForm by then.
    if (m_done) return;
    m_done = true;
    hide();
    emit HideForm(mode, path.isEmpty() ? path : platform::paths::withSlash(path));
}

void frmDataConv2::reject() { finish(2, m_start); }

}  // namespace suiteutil
