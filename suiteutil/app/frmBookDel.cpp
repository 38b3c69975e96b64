/*
 * Builds the window from a BookDelLook and carries out a deletion through hooks that the subclass
 * supplies. The first show fills the grid through addRows, and from then on grid row r stands for
 * entry r - 1, with row 0 as the header. The run button takes the current row through the
 * confirmation, authorize, deleteEntry and ensureActive in that order; a refusal at one of the
 * first three leaves the row in place. Both the close button and the title bar end in done, where
 * pack gets its turn.
 */
#include "suiteutil/app/frmBookDel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "suiteutil/data/UtilityMessages.h"

namespace suiteutil {
namespace {

const QString kMark = QStringLiteral("●");

}  // namespace

frmBookDel::frmBookDel(const BookDelLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_kind(look.kind)
{
    setObjectName(look.objectName);
    setWindowTitle(m_kind + QStringLiteral("削除"));
    resize(common::ui::twipsRect(0, 0, 7170, look.heightTwips).size());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(
        QStringLiteral("削除する") + m_kind + QStringLiteral("を選択してください"), this));
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(look.gridName);
    m_grid->setCols(3);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    // No fixed column: column 0 holds the selection mark and is rewritten as the current row
    // moves.
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("選択"));
    m_grid->setTextMatrix(0, 1, m_kind + QStringLiteral("名"));
    m_grid->setTextMatrix(0, 2, look.detailHeader);
    m_grid->setColWidth(0, 500);
    m_grid->setColWidth(1, look.nameWidth);
    m_grid->setColWidth(2, look.detailWidth);
    lay->addWidget(m_grid, 1);
    lay->addWidget(new QLabel(m_kind + QStringLiteral("削除実行ボタンをクリックすると、選択した") +
                                  m_kind + QStringLiteral("を削除します。"),
                              this));
    lay->addWidget(new QLabel(QStringLiteral("削除した") + m_kind +
                                  QStringLiteral("のデータは復活できませんので、"
                                                 "慎重に操作をおこなってください。"),
                              this));
    for (int i = 0; i < look.notes.size(); ++i) {
        auto* l = new QLabel(look.notes.at(i), this);
        l->setObjectName(QStringLiteral("lblTittle_%1").arg(i));
        lay->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    auto* run = new QPushButton(m_kind + QStringLiteral("削除実行"), this);
    run->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdEdit_1"));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press the
    // run button while the user is in the grid.
    run->setAutoDefault(false);
    close->setAutoDefault(false);
    row->addStretch();
    row->addWidget(run);
    row->addWidget(close);
    lay->addLayout(row);
    connect(run, &QPushButton::clicked, this, &frmBookDel::onDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &platform::flexgrid::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { markRow(oldRow, newRow); });
}

void frmBookDel::showEvent(QShowEvent* event)
{
    // fill calls the pure virtual addRows, which cannot be reached from this class's constructor,
    // so loading waits for the first show. m_loaded keeps a later show from reading the books
    // again and moving the window.
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        fill();
    }
    QDialog::showEvent(event);
}

void frmBookDel::fill()
{
    m_deleted = false;
    // addRows appends, so the grid is first cut back to its header row.
    m_grid->setRows(1);
    addRows();
    if (m_grid->Rows() > 1) {
        m_grid->setRow(1);
        // Marked directly, so that the first mark does not depend on setRow reporting a change of
        // row.
        markRow(-1, 1);
    }
}

void frmBookDel::markRow(int oldRow, int newRow)
{
    // The two rows are tested separately because either may be no book: fill passes -1 as the old
    // row, and row 0 is the header.
    if (oldRow >= 1 && oldRow < m_grid->Rows()) m_grid->setTextMatrix(oldRow, 0, QString());
    if (newRow >= 1 && newRow < m_grid->Rows()) m_grid->setTextMatrix(newRow, 0, kMark);
}

bool frmBookDel::authorize(int, const QString&) { return true; }

void frmBookDel::onDelete()
{
    const int r = m_grid->Row();
    // With no books Rows() is 1, so whatever r is, one of the first two tests ends the call. The
    // third keeps r - 1 a valid index for the entry hooks.
    if (r < 1 || r >= m_grid->Rows() || r - 1 >= entryCount()) return;
    const QString name = entryName(r - 1);
    const int16_t answer = common::basModalShow::FncMsgBox(
        m_kind + QStringLiteral("「") + name + QStringLiteral("」を削除します。\r\n") +
            QStringLiteral("削除すると") + m_kind +
            QStringLiteral("のデータはすべて削除されます。\r\n") +
            QStringLiteral("（復元することはできません）\r\n\r\n続行してもよろしいですか？"),
        common::basModalShow::vbOKCancel, m_kind + QStringLiteral("削除確認"));
    if (answer != common::basModalShow::vbOK) return;
    m_deleted = true;
    if (!authorize(r - 1, name)) return;
    QString message;
    if (!deleteEntry(r - 1, &message)) {
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly, msg::kAppTitle);
        return;
    }
    // Deleted; what was refused on the way (a link where its copy under backup/ was) is told.
    if (!message.isEmpty())
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly, msg::kAppTitle);
    // Rows and entries must stay in step, so deleteEntry has to drop the entry from the subclass's
    // list as well.
    m_grid->RemoveItem(r);
    ensureActive();
    if (m_grid->Rows() > 1) {
        // The book that moved up into the gap becomes current, or the new last one if the last was
        // deleted: with three books, deleting row 3 leaves Rows() at 3, and min(3, 2) gives row 2.
        const int next = qMin(r, m_grid->Rows() - 1);
        m_grid->setRow(next);
        // The removal shifted the row numbers, so every book row is marked afresh instead of
        // trusting an old row number.
        for (int i = 1; i < m_grid->Rows(); ++i)
            m_grid->setTextMatrix(i, 0, i == next ? kMark : QString());
    }
    common::basModalShow::FncMsgBox(
        m_kind + QStringLiteral("「") + name + QStringLiteral("」を削除しました"),
        common::basModalShow::vbOKOnly, msg::kAppTitle);
}

void frmBookDel::done(int result)
{
    if (m_deleted) {
        // Cleared before pack, so a second call of done does not pack again.
        m_deleted = false;
        pack();
    }
    QDialog::done(result);
}

}  // namespace suiteutil
