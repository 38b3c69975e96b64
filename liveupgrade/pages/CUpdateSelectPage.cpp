#include "liveupgrade/pages/CUpdateSelectPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

namespace liveupgrade {

void CUpdateSelectPage::Build()
{
    AddLabel(
        QStringLiteral("下記のアップデートがダウンロードできます。\nアップデートする項目を選択して"
                       "「次へ」を押してください。"));
    m_List = new QListWidget(m_Window);
    m_List->setObjectName(QStringLiteral("ctl1039"));
    m_Body->addWidget(m_List);
    m_Guide =
        AddLabel(QStringLiteral("アップデート項目をクリックするとその項目の説明を表示します。"),
                 QStringLiteral("ctl1019"), true);
    m_Total = AddLabel(QString(), QStringLiteral("ctl1040"), true);
    AddButtonRow();
    m_Rows.clear();
    if (App()->m_UpdateList) {
        for (auto& item : *App()->m_UpdateList) {
            if (!item->visible || item->ExecCount() <= 0) continue;
            m_Rows.push_back(item.get());
            QString label;
            Qt::CheckState state = Qt::Unchecked;
            if (item->requirement) {
                label = QStringLiteral("必須");
                state = Qt::Checked;
            } else if (item->selected) {
                label = QStringLiteral("推奨");
                state = Qt::Checked;
            }
            auto* row = new QListWidgetItem(ItemLine(*item, label, true), m_List);
            // A required update is ticked and locked.
            row->setFlags(item->requirement ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                            : (Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                               Qt::ItemIsUserCheckable));
            row->setCheckState(state);
        }
    }
    Refresh();
    QObject::connect(m_List, &QListWidget::currentRowChanged, m_Window, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_Rows.size()))
            m_Guide->setText(m_Rows[static_cast<size_t>(row)]->Guidance);
        Refresh();
    });
    QObject::connect(m_List, &QListWidget::itemChanged, m_Window, [this] { Refresh(); });
}

void CUpdateSelectPage::Refresh()
{
    float k = 0;
    for (int i = 0; i < m_List->count(); ++i) {
        QListWidgetItem* row = m_List->item(i);
        if (m_Rows[static_cast<size_t>(i)]->requirement && row->checkState() != Qt::Checked)
            row->setCheckState(Qt::Checked);
        if (row->checkState() == Qt::Checked)
            k += m_Rows[static_cast<size_t>(i)]->ExecSize() / 1024.0f;
    }
    m_Total->setText(TotalText(k));
}

void CUpdateSelectPage::OnNext()
{
    for (int i = 0; i < m_List->count(); ++i)
        m_Rows[static_cast<size_t>(i)]->selected = m_List->item(i)->checkState() == Qt::Checked;
    Post(1);
}

}  // namespace liveupgrade
