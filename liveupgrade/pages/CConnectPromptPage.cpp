#include "liveupgrade/pages/CConnectPromptPage.h"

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

void CConnectPromptPage::Build()
{
    AddLabel(
        QStringLiteral("Orvantaのアップデートサイトに接続して、最新のアップデートが登録されているか"
                       "を確認します。\n\n開始してもよければ「次へ」を押してください。\n\nアップデ"
                       "ートの確認をしたくない場合は「中止」を押してください"));
    auto* settings = new QPushButton(QStringLiteral("接続方法を設定する(&S)"), m_Window);
    settings->setObjectName(QStringLiteral("ctl1038"));
    m_Body->addWidget(settings);
    QObject::connect(settings, &QPushButton::clicked, m_Window, [this] { Post(5); });
    AddButtonRow();
    m_Back->hide();
    m_Back->setEnabled(false);
    QString text;
    if (Param(QStringLiteral("OptBtn1"), text)) {
        if (text.isEmpty())
            settings->hide();
        else
            settings->setText(text);
    }
}

}  // namespace liveupgrade
