#include "liveupgrade/pages/CModeSelectDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace liveupgrade {

CModeSelectDlg::CModeSelectDlg(const QStringList& modes, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("モード選択"));
    auto* layout = new QVBoxLayout(this);
    m_List = new QListWidget(this);
    m_List->setObjectName(QStringLiteral("ctl1039"));
    m_List->addItems(modes);
    m_List->setCurrentRow(-1);
    layout->addWidget(m_List);
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ctl1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("ctl2"));
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &CModeSelectDlg::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_List, &QListWidget::itemDoubleClicked, this, &CModeSelectDlg::Choose);
}

void CModeSelectDlg::Choose()
{
    QListWidgetItem* item = m_List->currentItem();
    if (!item || !item->isSelected()) return;
    m_Mode = item->text();
    accept();
}

}  // namespace liveupgrade
