#include "liveupgrade/pages/CSchedulePage.h"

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

void CSchedulePage::Build()
{
    AddHeading(
        QStringLiteral(
            "定期的にOrvanta製品の最新アップデートがあるかを自動でチェックすることができます。"),
        160, QStyle::SP_BrowserReload);
    auto* group = new QGroupBox(QStringLiteral("最新アップデートの自動チェック"), m_Window);
    auto* g = new QVBoxLayout(group);
    m_Auto = new QRadioButton(QStringLiteral("定期的に自動チェックする(&A) [推奨]"), group);
    m_Auto->setObjectName(QStringLiteral("ctl1044"));
    m_Interval = new QComboBox(group);
    m_Interval->setObjectName(QStringLiteral("ctl1025"));
    m_Interval->addItems({QStringLiteral("１日"), QStringLiteral("２日"),
                          QStringLiteral("３日(推奨)"), QStringLiteral("１週間"),
                          QStringLiteral("２週間"), QStringLiteral("１ヶ月")});
    m_Manual = new QRadioButton(QStringLiteral("自動チェックしない(&M)"), group);
    m_Manual->setObjectName(QStringLiteral("ctl1045"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("自動チェック間隔："), group));
    row->addWidget(m_Interval);
    g->addWidget(m_Auto);
    g->addLayout(row);
    g->addWidget(m_Manual);
    QLabel* guide = new QLabel(group);
    guide->setObjectName(QStringLiteral("ctl1048"));
    guide->setWordWrap(true);
    g->addWidget(guide);
    m_Body->addWidget(group);
    auto* settingsButton = new QPushButton(QStringLiteral("接続方法設定(&S)..."), m_Window);
    settingsButton->setObjectName(QStringLiteral("ctl4"));
    m_Body->addWidget(settingsButton);
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("設定(&N)"),
                 QStringLiteral("取り消し(&C)"));
    m_Back->hide();
    ApplyButtonParams(m_Next, m_Back, m_Cancel, false);
    QObject::connect(settingsButton, &QPushButton::clicked, m_Window, [this] { Post(5); });

    CCheckSchedule schedule;
    schedule.Load();
    m_LastTime = schedule.m_LastCheckedTime;
    m_LastText = schedule.m_CheckedDateTime;
    m_Interval->setCurrentIndex(
        schedule.m_Interval >= 0 && schedule.m_Interval < 6 ? schedule.m_Interval : -1);
    (schedule.m_CheckMode ? m_Auto : m_Manual)->setChecked(true);
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty()) guide->setText(text);
    m_Interval->setEnabled(m_Auto->isChecked());
    QObject::connect(m_Auto, &QRadioButton::clicked, m_Window,
                     [this] { m_Interval->setEnabled(true); });
    QObject::connect(m_Manual, &QRadioButton::clicked, m_Window,
                     [this] { m_Interval->setEnabled(false); });
}

void CSchedulePage::OnNext()
{
    CCheckSchedule schedule;
    schedule.m_CheckMode = m_Auto->isChecked();
    schedule.m_Interval = m_Interval->currentIndex();
    schedule.m_LastCheckedTime = m_LastTime;
    schedule.m_CheckedDateTime = m_LastText;
    schedule.Save();
    Post(1);
}

}  // namespace liveupgrade
