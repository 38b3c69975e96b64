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
    AddClosingRow();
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
