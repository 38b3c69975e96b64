#include "liveupgrade/pages/CConnectMethodPage.h"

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

void CConnectMethodPage::Build()
{
    AddHeading(QStringLiteral("インターネットへの接続方法を選択してください。"), 158,
               QStyle::SP_DriveNetIcon);
    auto* group = new QGroupBox(QStringLiteral("接続方法の選択"), m_Window);
    auto* g = new QVBoxLayout(group);
    m_Same = new QRadioButton(
        QStringLiteral("インターネットエクスプローラと同じ設定を使用する(&I) [推奨]"), group);
    m_Same->setObjectName(QStringLiteral("ctl1021"));
    m_Settings = new QPushButton(QStringLiteral("インターネット設定(&O)"), group);
    m_Settings->setObjectName(QStringLiteral("ctl1034"));
    m_Dial = new QRadioButton(QStringLiteral("ダイヤルアップ接続を選択する(&D)"), group);
    m_Dial->setObjectName(QStringLiteral("ctl1022"));
    m_Entries = new QComboBox(group);
    m_Entries->setObjectName(QStringLiteral("ctl1025"));
    m_Proxy = new QRadioButton(QStringLiteral("プロキシサーバを使用する(&P)"), group);
    m_Proxy->setObjectName(QStringLiteral("ctl1023"));
    m_Address = new QLineEdit(group);
    m_Address->setObjectName(QStringLiteral("ctl1046"));
    m_Port = new QLineEdit(group);
    m_Port->setObjectName(QStringLiteral("ctl1047"));
    for (QWidget* w : {static_cast<QWidget*>(m_Same), static_cast<QWidget*>(m_Settings),
                       static_cast<QWidget*>(m_Dial), static_cast<QWidget*>(m_Entries),
                       static_cast<QWidget*>(m_Proxy)})
        g->addWidget(w);
    auto* proxyRow = new QHBoxLayout;
    proxyRow->addWidget(new QLabel(QStringLiteral("アドレス："), group));
    proxyRow->addWidget(m_Address);
    proxyRow->addWidget(new QLabel(QStringLiteral("ポート："), group));
    proxyRow->addWidget(m_Port);
    g->addLayout(proxyRow);
    // The proxy details button and the automatic-choice box of the page's template: never
    // shown, and the button is never enabled.
    auto* proxySettings = new QPushButton(QStringLiteral("プロキシ設定(&X)..."), group);
    proxySettings->setObjectName(QStringLiteral("ctl1028"));
    proxySettings->setEnabled(false);
    proxySettings->hide();
    auto* autoChoice = new QCheckBox(QStringLiteral("次回からこの接続方法を自動選択(&A)"), group);
    autoChoice->setObjectName(QStringLiteral("ctl1001"));
    autoChoice->hide();
    m_Body->addWidget(group);
    AddButtonRow();
    m_Back->hide();
    ApplyButtonParams(m_Next, m_Back, m_Cancel, false);

    CConnectSetting settings;
    settings.Load();
    CRasDialer dialer;
    if (dialer.IsLoaded()) {
        QStringList entries;
        dialer.ListEntries(entries);
        m_Entries->addItems(entries);
        m_Entries->setCurrentIndex(static_cast<int>(entries.indexOf(settings.RasEntry())));
    } else {
        m_Dial->setEnabled(false);
    }
    if (settings.ConnectType() == 1)
        m_Dial->setChecked(true);
    else if (settings.ConnectType() == 2)
        m_Proxy->setChecked(true);
    else
        m_Same->setChecked(true);
    QString address;
    int port = 0;
    settings.GetProxy(address, port);
    m_Address->setText(address);
    if (port > 0) m_Port->setText(QString::number(port));
    Enable();
    for (QRadioButton* r : {m_Same, m_Dial, m_Proxy})
        QObject::connect(r, &QRadioButton::clicked, m_Window, [this] { Enable(); });
    QObject::connect(m_Settings, &QPushButton::clicked, m_Window, [this] {
        // The desktop's own network settings take the place of the system's internet settings.
        CProcessHelper(&App()->log).Run(QStringLiteral("nm-connection-editor"), {}, QString(), 0);
    });
}

void CConnectMethodPage::Enable()
{
    m_Settings->setEnabled(m_Same->isChecked());
    m_Entries->setEnabled(m_Dial->isChecked());
    m_Address->setEnabled(m_Proxy->isChecked());
    m_Port->setEnabled(m_Proxy->isChecked());
}

void CConnectMethodPage::OnNext()
{
    CConnectSetting settings;
    settings.Load();
    settings.SetConnectType(m_Same->isChecked() ? 0 : m_Dial->isChecked() ? 1 : 2);
    settings.SetRasEntry(m_Entries->currentText());
    settings.SetProxy(m_Address->text(), numberOf(m_Port->text()));
    settings.Save();
    Post(1);
}

}  // namespace liveupgrade
