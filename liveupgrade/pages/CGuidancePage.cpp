#include "liveupgrade/pages/CGuidancePage.h"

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

void CGuidancePage::Build()
{
    QLabel* text = AddLabel(
        QStringLiteral(
            "最新版のアップデートがダウンロードできます。\n\nアップデートを続ける場合は「次へ」を押"
            "してください。\n\nアップデートをしたくない場合は「中止」を押してください。"),
        QStringLiteral("ctl1048"));
    AddButtonRow();
    m_Back->hide();
    m_Back->setEnabled(false);
    // This page keeps its own alignment, and sets its buttons even when it skips itself.
    ApplyGuidanceText(text, true);
    ApplyButtonParams(m_Next, m_Back, m_Cancel, true);
}

}  // namespace liveupgrade
