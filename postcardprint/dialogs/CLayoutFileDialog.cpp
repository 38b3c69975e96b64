/*
 * Builds an open dialog for one side's layout files and adds an information panel to the file
 * dialog's own grid. Each change of the current file goes through onCurrentChanged(), which has
 * the preview load the file and then fills the labels from what was loaded. On acceptance done()
 * stores the path in the application object and the filter's position in a static for the side;
 * the next dialog's constructor reads both back.
 */
#include "postcardprint/dialogs/CLayoutFileDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/paths/ByteNames.h"
#include "platform/qln3cmn32/ColorProp.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/CViewFileDialog.h"
#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

namespace {

// The filter each side chose last in this run.
int& lastFilter(bool addressSide)
{
    // Zero is both the start value and the position of the first filter, so it needs no restoring.
    static int head = 0, tail = 0;
    return addressSide ? head : tail;
}

}  // namespace

CLayoutFileDialog::CLayoutFileDialog(bool addressSide, QWidget* parent)
    : platform::ui::ByteNameFileDialog(parent), m_addressSide(addressSide)
{
    setWindowTitle(QStringLiteral("開く"));
    // lastFilter() keeps a position in this list, not a text, so a change of order changes which
    // filter is restored.
    setNameFilters(addressSide ? QStringList{QStringLiteral("QLFﾌｧｲﾙ (*.QLF *.qlf)"),
                                             QStringLiteral("V2 のﾌｧｲﾙ (*.EAD *.ead)"),
                                             QStringLiteral("全てのﾌｧｲﾙ (*)")}
                               : QStringList{QStringLiteral("QLRﾌｧｲﾙ (*.QLR *.qlr)"),
                                             QStringLiteral("V2 のﾌｧｲﾙ (*.EFR *.efr)"),
                                             QStringLiteral("全てのﾌｧｲﾙ (*)")});
    new platform::qln3cmn32::CColorDlg(QColor(255, 252, 196), this);

    auto* panel = new QGroupBox(QStringLiteral("ファイルの情報"), this);
    auto* panelLayout = new QVBoxLayout(panel);
    m_preview = new CLayoutPreview(panel);
    m_preview->setObjectName(QStringLiteral("picPreview"));
    m_preview->setFixedSize(150, 150);
    panelLayout->addWidget(m_preview);
    auto* form = new QFormLayout;
    auto text = [panel](const char* name) {
        auto* l = new QLabel(panel);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    m_paper = text("lblPaper");
    m_orientation = text("lblOrientation");
    m_comment = text("lblComment");
    m_comment->setWordWrap(true);
    form->addRow(QStringLiteral("用紙サイズ"), m_paper);
    form->addRow(QStringLiteral("用紙の向き"), m_orientation);
    form->addRow(QStringLiteral("コメント"), m_comment);
    panelLayout->addLayout(form);
    panelLayout->addStretch();
    // The panel stands beside the file list and what is under it; the row of the folder
    // above runs over it too, so a long folder's path shows whole.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The column count is read before the panel goes in, so it is the index of the first free
        // column. In a grid of 4 rows and 3 columns the panel gets column 3 and rows 1 to 3.
        const int column = grid->columnCount();
        grid->addWidget(panel, 1, column, grid->rowCount() - 1, 1);
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            // Picks the item of the top row that ends at the old right edge without starting at
            // column 0. With 3 columns, an item at column 1 spanning 2 fits, as 1 + 2 = 3, and is
            // put back spanning 3.
            if (row != 0 || col + cols != column || col == 0) continue;
            QLayoutItem* folderRow = grid->takeAt(i);
            grid->addItem(folderRow, 0, col, 1, cols + 1);
            // takeAt() has shifted the indexes of the items behind it, so the loop must not go on.
            break;
        }
    }
    connect(this, &QFileDialog::currentChanged, this, &CLayoutFileDialog::onCurrentChanged);
    // The folder of the side's last file, and the filter the side chose last.
    const CLane2App& app = CLane2App::instance();
    const QString last = addressSide ? app.LastEADFile : app.LastEFRFile;
    // Only the folder has to exist; the last file itself may have been deleted or renamed.
    if (!last.isEmpty() && QFileInfo(last).absoluteDir().exists())
        setDirectory(QFileInfo(last).absolutePath());
    const int filter = lastFilter(addressSide);
    // A stored -1, from a filter text that was not found, is passed over here just like 0.
    if (filter > 0 && filter < nameFilters().size()) selectNameFilter(nameFilters().at(filter));
    connect(this, &QFileDialog::directoryEntered, this, [this] { clearPanel(); });
    FitFileDialogTexts(*this);
}

void CLayoutFileDialog::clearPanel()
{
    // An empty path makes the preview drop its document and its texts.
    m_preview->LoadFile(QString());
    m_paper->clear();
    m_orientation->clear();
    m_comment->clear();
}

void CLayoutFileDialog::onCurrentChanged(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool layout = m_addressSide ? (suffix == QLatin1String("qlf") || suffix == "ead")
                                      : (suffix == QLatin1String("qlr") || suffix == "efr");
    // On the address side the old texts stay until the new layout is loaded, while the picture
    // side starts from an empty panel at each change.
    if (!m_addressSide || !layout) clearPanel();
    if (!layout || !(QFileInfo(path).isFile() || platform::paths::onlyItsBytesName(path))) return;
    // Selecting the same address layout again does not read it a second time.
    if (path != m_preview->path() || !m_addressSide) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_preview->LoadFile(path);
        QApplication::restoreOverrideCursor();
    }
    m_preview->update();
    CBaseDocument* doc = m_preview->GetDocument();
    // The load failed, so the labels must not go on describing the layout selected before.
    if (!doc) {
        clearPanel();
        return;
    }
    if (m_addressSide) {
        // The preview's names: a layout that stores no paper name shows its paper's name
        // from the table, an envelope with its form.
        m_comment->setText(m_preview->comment());
        m_paper->setText(m_preview->paperName());
        m_orientation->setText(m_preview->paperName().isEmpty() ? QString()
                               : m_preview->orientation() == 1  ? QStringLiteral("横")
                                                                : QStringLiteral("縦"));
    } else {
        m_orientation->setText(doc->orientation == 1 ? QStringLiteral("横") : QStringLiteral("縦"));
    }
}

int CLayoutFileDialog::DoModal() { return exec(); }

void CLayoutFileDialog::done(int result)
{
    // The results are stored before the base class ends the dialog, so whatever its done() signals
    // already finds them in place. A cancelled dialog changes neither the last file nor the
    // filter.
    if (result == QDialog::Accepted && !chosenFile().isEmpty()) {
        CLane2App& app = CLane2App::instance();
        const QString path = chosenFile();
        lastFilter(m_addressSide) = int(nameFilters().indexOf(selectedNameFilter()));
        (m_addressSide ? app.LastEADFile : app.LastEFRFile) = path;
        setProperty("path", path);
    }
    platform::ui::ByteNameFileDialog::done(result);
}

}  // namespace postcardprint
