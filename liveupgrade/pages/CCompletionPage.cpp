#include "liveupgrade/pages/CCompletionPage.h"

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

void CCompletionPage::Build()
{
    QLabel* text =
        AddLabel(QStringLiteral("アップデートが完了しました。"), QStringLiteral("ctl1048"));
    text->setAlignment(Qt::AlignCenter);
    m_ReleaseNote = new QCheckBox(QStringLiteral("リリースノートを表示する"), m_Window);
    m_ReleaseNote->setObjectName(QStringLiteral("ctl1001"));
    m_Body->addWidget(m_ReleaseNote);
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("閉じる(&C)"),
                 QStringLiteral("中止(&C)"));
    m_Back->hide();
    m_Cancel->hide();
    // The schedule button of the page's template; the page never shows it.
    auto* schedule = new QPushButton(QStringLiteral("スケジュール設定(&S)..."), m_Window);
    schedule->setObjectName(QStringLiteral("ctl1036"));
    schedule->hide();
    QObject::connect(schedule, &QPushButton::clicked, m_Window, [this] { Post(5); });
    if (!ApplyGuidance(text, true)) return;
    QString note;
    Param(QStringLiteral("ReleaseNote"), note);
    const bool exists = !note.isEmpty() && QFileInfo::exists(note);
    m_ReleaseNote->setChecked(exists);
    m_ReleaseNote->setVisible(exists);
}

void CCompletionPage::OnNext()
{
    if (m_ReleaseNote && m_ReleaseNote->isChecked()) {
        QString note;
        if (!Param(QStringLiteral("ReleaseNote"), note)) note = QStringLiteral("ReleaseNote.htm");
        CProcessHelper(&App()->log).Run(note, {}, App()->InstallFolder(), 0);
    }
    Post(1);
}

}  // namespace liveupgrade
