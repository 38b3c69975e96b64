#include "suiteutil/app/frmKakeiboDel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "suiteutil/app/frmPassword.h"
#include "suiteutil/data/UtilityMessages.h"

namespace suiteutil {
namespace {

const QString kMark = QStringLiteral("●");

}  // namespace

frmKakeiboDel::frmKakeiboDel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKakeiboDel"));
    setWindowTitle(QStringLiteral("家計簿削除"));
    resize(common::ui::twipsRect(0, 0, 7170, 4500).size());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("削除する家計簿を選択してください"), this));
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grdKakeiNm"));
    m_grid->setCols(3);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("選択"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("家計簿名"));
    m_grid->setTextMatrix(0, 2, QStringLiteral("年度"));
    m_grid->setColWidth(0, 500);
    m_grid->setColWidth(1, 2000);
    m_grid->setColWidth(2, 3800);
    lay->addWidget(m_grid, 1);
    lay->addWidget(new QLabel(
        QStringLiteral("家計簿削除実行ボタンをクリックすると、選択した家計簿を削除します。"),
        this));
    lay->addWidget(new QLabel(
        QStringLiteral(
            "削除した家計簿のデータは復活できませんので、慎重に操作をおこなってください。"),
        this));
    const QString notes[4] = {
        QStringLiteral("◎ 参考"),
        QStringLiteral("家計簿の設定（口座・クレジットカードなど）を残し、年度ごとの"),
        QStringLiteral("記入データだけを削除することができます。"),
        QStringLiteral("その場合は、家計簿の[設定]-[データの初期化]で操作をおこなってください。")};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(notes[i], this);
        l->setObjectName(QStringLiteral("lblTittle_%1").arg(i));
        lay->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("家計簿削除実行"), this);
    run->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdEdit_1"));
    run->setAutoDefault(false);
    close->setAutoDefault(false);
    row->addStretch();
    row->addWidget(run);
    row->addWidget(close);
    lay->addLayout(row);
    connect(run, &QPushButton::clicked, this, &frmKakeiboDel::onDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &platform::flexgrid::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { markRow(oldRow, newRow); });
}

void frmKakeiboDel::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        fill();
    }
    QDialog::showEvent(event);
}

void frmKakeiboDel::fill()
{
    m_deleted = false;
    m_grid->setRows(1);
    if (!m_del.FncLoad()) return;
    const int standard = m_grid->RowHeight(0);
    for (const LedgerEntry& e : m_del.entries()) {
        const int r = m_grid->Rows();
        m_grid->setRows(r + 1);
        m_grid->setTextMatrix(r, 1, e.row.KakeiNm);
        m_grid->setTextMatrix(
            r, 2, QString(e.years).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_grid->setRowHeight(r, standard * e.lines);
    }
    if (m_grid->Rows() > 1) {
        m_grid->setRow(1);
        markRow(-1, 1);
    }
}

void frmKakeiboDel::markRow(int oldRow, int newRow)
{
    if (oldRow >= 1 && oldRow < m_grid->Rows()) m_grid->setTextMatrix(oldRow, 0, QString());
    if (newRow >= 1 && newRow < m_grid->Rows()) m_grid->setTextMatrix(newRow, 0, kMark);
}

void frmKakeiboDel::onDelete()
{
    const int r = m_grid->Row();
    if (r < 1 || r >= m_grid->Rows() || r - 1 >= m_del.entries().size()) return;
    const LedgerEntry entry = m_del.entries().at(r - 1);
    const QString name = entry.row.KakeiNm;
    const int16_t answer = common::basModalShow::FncMsgBox(
        QStringLiteral("家計簿「") + name + QStringLiteral("」を削除します。\r\n") +
            QStringLiteral("削除すると家計簿のデータはすべて削除されます。\r\n") +
            QStringLiteral("（復元することはできません）\r\n\r\n続行してもよろしいですか？"),
        common::basModalShow::vbOKCancel, QStringLiteral("家計簿削除確認"));
    if (answer != common::basModalShow::vbOK) return;
    m_deleted = true;
    if (entry.row.PasswordFlg == 1 && !entry.row.KakeiPass.isEmpty()) {
        frmPassword password(this);
        password.setProKakeiNm(name);
        password.setProKakeiPass(entry.row.KakeiPass);
        password.exec();
        if (password.outcome() != 0) return;
    }
    QString message;
    if (!m_del.FncDeleteLedger(r - 1, &message)) {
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
        QStringLiteral("家計簿「") + name + QStringLiteral("」を削除しました"),
        common::basModalShow::vbOKOnly, msg::kAppTitle);
}

void frmKakeiboDel::done(int result)
{
    if (m_deleted) {
        m_deleted = false;
        KakeiboDel::FncPackList();
    }
    QDialog::done(result);
}

}  // namespace suiteutil
