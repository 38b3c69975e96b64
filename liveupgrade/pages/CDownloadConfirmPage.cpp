#include "liveupgrade/pages/CDownloadConfirmPage.h"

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

void CDownloadConfirmPage::Build()
{
    AddLabel(
        QStringLiteral("下記のアップデートのダウンロードを開始します。\nダウンロードを開始してもよ"
                       "ければ「次へ」を押してください。"));
    auto* list = new QListWidget(m_Window);
    list->setObjectName(QStringLiteral("ctl1037"));
    list->setEnabled(false);
    m_Body->addWidget(list);
    float k = 0;
    if (App()->m_UpdateList) {
        for (auto& item : *App()->m_UpdateList) {
            if (item->visible && item->ExecCount() > 0 && (item->requirement || item->selected))
                list->addItem(ItemLine(*item, QString(), false));
            if (item->selected) k += item->ExecSize() / 1024.0f;
        }
    }
    AddLabel(TotalText(k), QStringLiteral("ctl1040"), true);
    AddButtonRow();
}

}  // namespace liveupgrade
