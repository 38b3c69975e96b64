#include "suiteutil/app/frmAddressDel.h"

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

frmAddressDel::frmAddressDel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAddressDel"));
    setWindowTitle(QStringLiteral("住所録削除"));
    resize(common::ui::twipsRect(0, 0, 7170, 3000).size());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("削除する住所録を選択してください"), this));
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grdAddressNm"));
    m_grid->setCols(3);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("選択"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("住所録名"));
    m_grid->setTextMatrix(0, 2, QStringLiteral("件数"));
    m_grid->setColWidth(0, 500);
    m_grid->setColWidth(1, 3000);
    m_grid->setColWidth(2, 1500);
    lay->addWidget(m_grid, 1);
    lay->addWidget(new QLabel(
        QStringLiteral("住所録削除実行ボタンをクリックすると、選択した住所録を削除します。"),
        this));
    lay->addWidget(new QLabel(
        QStringLiteral(
            "削除した住所録のデータは復活できませんので、慎重に操作をおこなってください。"),
        this));
    auto* row = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("住所録削除実行"), this);
    run->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdEdit_1"));
    run->setAutoDefault(false);
    close->setAutoDefault(false);
    row->addStretch();
    row->addWidget(run);
    row->addWidget(close);
    lay->addLayout(row);
    connect(run, &QPushButton::clicked, this, &frmAddressDel::onDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &platform::flexgrid::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) {
                if (oldRow >= 1 && oldRow < m_grid->Rows())
                    m_grid->setTextMatrix(oldRow, 0, QString());
                if (newRow >= 1 && newRow < m_grid->Rows()) m_grid->setTextMatrix(newRow, 0, kMark);
            });
}

void frmAddressDel::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        fill();
    }
    QDialog::showEvent(event);
}

void frmAddressDel::fill()
{
    m_deleted = false;
    m_grid->setRows(1);
    m_del.FncLoad();
    for (const AddressBookEntry& e : m_del.entries()) {
        const int r = m_grid->Rows();
        m_grid->setRows(r + 1);
        m_grid->setTextMatrix(r, 1, e.AddressNm);
        m_grid->setTextMatrix(r, 2, QString::number(e.count) + QStringLiteral("件"));
    }
    if (m_grid->Rows() > 1) {
        m_grid->setRow(1);
        m_grid->setTextMatrix(1, 0, kMark);
    }
}

void frmAddressDel::onDelete()
{
    const int r = m_grid->Row();
    if (r < 1 || r >= m_grid->Rows() || r - 1 >= m_del.entries().size()) return;
    const QString name = m_del.entries().at(r - 1).AddressNm;
    const int16_t answer = common::basModalShow::FncMsgBox(
        QStringLiteral("住所録「") + name + QStringLiteral("」を削除します。\r\n") +
            QStringLiteral("削除すると住所録のデータはすべて削除されます。\r\n") +
            QStringLiteral("（復元することはできません）\r\n\r\n続行してもよろしいですか？"),
        common::basModalShow::vbOKCancel, QStringLiteral("住所録削除確認"));
    if (answer != common::basModalShow::vbOK) return;
    m_deleted = true;
    QString message;
    if (!m_del.FncDeleteBook(r - 1, &message)) {
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly, msg::kAppTitle);
        return;
    }
    m_grid->RemoveItem(r);
    m_del.SubEnsureActive();
    if (m_grid->Rows() > 1) {
        const int next = qMin(r, m_grid->Rows() - 1);
        m_grid->setRow(next);
        for (int i = 1; i < m_grid->Rows(); ++i)
            m_grid->setTextMatrix(i, 0, i == next ? kMark : QString());
    }
    common::basModalShow::FncMsgBox(
        QStringLiteral("住所録「") + name + QStringLiteral("」を削除しました"),
        common::basModalShow::vbOKOnly, msg::kAppTitle);
}

void frmAddressDel::done(int result)
{
    if (m_deleted) {
        m_deleted = false;
        AddressDel::FncPackSettings();
    }
    QDialog::done(result);
}

}  // namespace suiteutil
