#include "liveupgrade/pages/CSimProgressPage.h"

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

void CSimProgressPage::Build()
{
    QLabel* l1018 = AddLabel(QStringLiteral("アップデートファイルをダウンロードしています。"),
                             QStringLiteral("ctl1018"));
    QLabel* l1017 = AddLabel(QStringLiteral("ダウンロード中ファイル："), QStringLiteral("ctl1017"));
    QLabel* l1015 =
        AddLabel(QStringLiteral("プログラムファイル[2.0MB]"), QStringLiteral("ctl1015"), true);
    auto* fileBar = new QProgressBar(m_Window);
    fileBar->setObjectName(QStringLiteral("ctl1012"));
    fileBar->setRange(0, 100);
    m_Body->addWidget(fileBar);
    AddLabel(QStringLiteral("全体の進捗："));
    auto* overall = new QProgressBar(m_Window);
    overall->setObjectName(QStringLiteral("ctl1014"));
    overall->setRange(0, 40);
    m_Body->addWidget(overall);
    // The installing file's bar, name and heading of the page's template: never shown.
    auto* installBar = new QProgressBar(m_Window);
    installBar->setObjectName(QStringLiteral("ctl1013"));
    m_Body->addWidget(installBar);
    installBar->hide();
    QLabel* l1016 =
        AddLabel(QStringLiteral("プログラムファイル[2.0MB]"), QStringLiteral("ctl1016"), true);
    l1016->hide();
    AddLabel(QStringLiteral("インストール中ファイル："))->hide();
    AddButtonRow();
    m_Back->hide();
    for (int& p : m_Phase) p = 0;
    m_Overall = 0;
    fileBar->setValue(0);
    overall->setValue(0);
    auto* timer = new QTimer(m_Window);
    QObject::connect(timer, &QTimer::timeout, m_Window, [=, this] {
        for (int i = 0; i < 4; ++i) {
            if (m_Phase[i] >= 100) continue;
            if (i == 0) {
                l1018->setText(QStringLiteral("アップデートファイルをダウンロードしています。"));
                l1017->setText(QStringLiteral("ダウンロード中ファイル："));
            } else if (i == 1) {
                l1015->setText(QStringLiteral("パーツ：建具[10.5MB]"));
            } else if (i == 2) {
                l1018->setText(QStringLiteral("アップデートファイルをインストールしています。"));
                l1017->setText(QStringLiteral("インストール中ファイル："));
            } else {
                l1016->setText(QStringLiteral("パーツ：建具[10.5MB]"));
            }
            int v = fileBar->value() + 10;
            if (v > 100) v = 10;  // the bar wraps like a stepped progress control
            fileBar->setValue(v);
            m_Phase[i] = v;
            break;
        }
        if (m_Overall < 40) {
            overall->setValue(overall->value() + 1);
            m_Overall = overall->value();
        } else {
            Post(1);
            timer->stop();
        }
    });
    timer->start(100);
    m_Timer = timer;
}

void CSimProgressPage::OnNext()
{
    // Next ends the page: its demonstration does not move the wizard on a second time.
    if (m_Timer) m_Timer->stop();
    Post(1);
}

}  // namespace liveupgrade
