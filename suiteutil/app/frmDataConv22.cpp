/*
 * Offers a list of older installations, takes one from it or from the folder picker, and lets the
 * user go on once the folder is recognised. The owner hands over the table, and the first show
 * fills the list and selects its first line. List clicks and the picker both write m_path and
 * m_version, the state that navigate checks and reports. The version is settled only on "next",
 * when FncRecognize examines the folder itself.
 */
#include "suiteutil/app/frmDataConv22.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/app/frmDataConv2.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/basUtility.h"

namespace suiteutil {

frmDataConv22::frmDataConv22(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDataConv22"));
    setWindowTitle(msg::kTakeOverCaption);
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("旧バージョンのフォルダ指定"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lay->addWidget(title);
    const QString texts[2] = {QStringLiteral("以下の「Lumora」のフォルダを検出しました。"),
                              QStringLiteral("引き継ぐデータをクリックしてください。")};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        lay->addWidget(l);
    }
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPathNm"));
    m_list->setMinimumSize(420, 120);
    lay->addWidget(m_list, 1);
    auto* pathRow = new QHBoxLayout;
    m_pathLabel = new QLabel(this);
    m_pathLabel->setObjectName(QStringLiteral("lblPathNm"));
    m_pathLabel->setFrameShape(QFrame::Panel);
    m_pathLabel->setFrameShadow(QFrame::Sunken);
    m_pathLabel->setMinimumWidth(300);
    pathRow->addWidget(m_pathLabel, 1);
    auto* dir = new QPushButton(QStringLiteral("手動で指定"), this);
    dir->setObjectName(QStringLiteral("cmdDir"));
    dir->setAutoDefault(false);
    pathRow->addWidget(dir);
    lay->addLayout(pathRow);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString captions[3] = {QStringLiteral("< 戻る"), QStringLiteral("次へ >"),
                                 QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        // The back button is hidden but still created, so that the loop index remains the mode
        // passed to navigate: 1 for next, 2 for cancel.
        if (i == 0) b->setVisible(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(quint8(i)); });
    }
    lay->addLayout(row);
    connect(m_list, &QListWidget::currentRowChanged, this, &frmDataConv22::lstPathNm_Click);
    connect(dir, &QPushButton::clicked, this, &frmDataConv22::cmdDir_Click);
}

frmDataConv22::~frmDataConv22()
{
    utilityForms().Remove(objectName());
    emit UloadForm();
}

void frmDataConv22::setProOldPathTbl(const QList<OldInstallation::Found>& table)
{
    m_table = table;
    // This resets the count, so setProOldPathCnt takes effect only when called afterwards, and it
    // does not refill a list already shown.
    m_count = int(table.size());
    if (m_loaded) fillList();
}

void frmDataConv22::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        fillList();
        // Filling and registering happen on the first show alone; a later show keeps the user's
        // selection.
        utilityForms().Add(this);
    }
    QDialog::showEvent(event);
}

void frmDataConv22::fillList()
{
    // Without the blocker, filling the list and setting the row would run lstPathNm_Click through
    // the signal. The first line is instead taken over by one direct call below. With an empty
    // list m_path stays as it was, at first empty, which navigate refuses.
    QSignalBlocker block(m_list);
    m_list->clear();
    // The smaller of count and table size decides: three entries with a count of 2 give two lines,
    // with a count of 5 three lines.
    for (int i = 0; i < m_count && i < int(m_table.size()); ++i)
        m_list->addItem(m_table[i].path + u'\t' +
                        OldInstallation::FncVersionName(m_table[i].version));
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        lstPathNm_Click(0);
    }
}

void frmDataConv22::lstPathNm_Click(int row)
{
    // Row -1 arrives when the list loses its current line; the path chosen before then stays.
    if (row < 0 || row >= int(m_table.size())) return;
    m_path = m_table[row].path;
    m_version = m_table[row].version.toInt();
    m_pathLabel->setText(m_path);
    // Removes the full path that cmdDir_Click may have left as the tooltip of another folder.
    m_pathLabel->setToolTip(QString());
}

void frmDataConv22::cmdDir_Click()
{
    frmDataConv2 picker(this);
    picker.setProOldInstallPath(m_path);
    // Starts as cancel, so a picker that ends without a report changes nothing. The handler writes
    // to these locals by reference, which works because exec() does not return before the signal
    // has been handled.
    quint8 mode = 2;
    QString chosen;
    connect(&picker, &frmDataConv2::HideForm, this, [&](quint8 m, const QString& folder) {
        mode = m;
        chosen = folder;
    });
    picker.exec();
    if (mode != 1) return;
    m_path = platform::paths::withSlash(chosen);
    QString full, shown = m_path;
    // The slash is taken off before the text is shortened and put back when the label is set; the
    // tooltip holds the full text.
    if (shown.endsWith(u'/')) shown.chop(1);
    basUtility::FncShortPathText(full, shown);
    m_pathLabel->setText(shown + u'/');
    m_pathLabel->setToolTip(full);
    // A folder the search found takes the version of its line.
    QSignalBlocker block(m_list);
    // The list's signals are blocked here, because selecting a line would run lstPathNm_Click and
    // overwrite the label and tooltip just set.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    for (int i = 0; i < int(m_table.size()); ++i) {
        // Both sides end in a slash and are compared without regard to case. If no line matches,
        // m_version keeps its former value until navigate recognises the folder.
        if (platform::paths::withSlash(m_table[i].path).toUpper() == m_path.toUpper()) {
            m_list->setCurrentRow(i);
            m_version = m_table[i].version.toInt();
            break;
        }
    }
}

void frmDataConv22::navigate(quint8 mode)
{
    if (mode == 1) {
        if (!m_path.isEmpty()) m_path = platform::paths::withSlash(m_path);
        const int version = m_path.isEmpty() ? 0 : OldInstallation::FncRecognize(m_path);
        // Version 0 means an empty or unknown folder: the step stays open and nothing is reported.
        // Back and cancel skip this check and leave the older data paths alone.
        if (version == 0) {
            common::basModalShow::FncMsgBox(
                msg::kWrongFolder,
                common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal,
                msg::kTakeOverTitle);
            return;
        }
        m_version = version;
        // The older paths are set before HideForm goes out, so its receiver can already work with
        // them.
        OldInstallation::SubSetOldPaths(version, m_path);
    }
    hide();
    emit HideForm(mode, m_path, qint16(m_version));
}

void frmDataConv22::reject()
{
    // Escape is the cancel button.
    navigate(2);
}

}  // namespace suiteutil
