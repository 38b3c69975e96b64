#include "liveupgrade/pages/CNothingNewPage.h"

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

void CNothingNewPage::Build()
{
    QLabel* text = AddLabel(QStringLiteral(
        "アップデートできるファイルは\nありませんでした。\n\n現在お使いのものが最新です。"));
    text->setAlignment(Qt::AlignCenter);
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("閉じる(&C)"),
                 QStringLiteral("中止(&C)"));
    m_Back->hide();
    m_Cancel->hide();
    // The schedule button of the page's template; the page never shows it.
    auto* schedule = new QPushButton(QStringLiteral("スケジュール設定(&S)..."), m_Window);
    schedule->setObjectName(QStringLiteral("ctl1036"));
    schedule->hide();
    QObject::connect(schedule, &QPushButton::clicked, m_Window, [this] { Post(5); });
}

}  // namespace liveupgrade
