#include "liveupgrade/UpdaterPages.h"

#include "liveupgrade/CCheckSchedule.h"
#include "liveupgrade/CProcessHelper.h"
#include "liveupgrade/CUpdateDownloader.h"
#include "liveupgrade/CUpdateUnpacker.h"
#include "liveupgrade/CUpdateWizardDlg.h"
#include "liveupgrade/CUpdaterApp.h"
#include "liveupgrade/XmlSupport.h"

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

namespace liveupgrade {

namespace {
void joinThread(QThread*& thread)
{
    if (thread) {
        thread->wait();
        delete thread;
        thread = nullptr;
    }
}
}  // namespace

QString ItemLine(const CUpdateItem& item, const QString& label, bool withLabel)
{
    const int size = item.ExecSize();
    QString line = size <= 102400 ? QString::asprintf("%s [%1.1fKB]", item.Description.toUtf8().constData(), size / 1024.0)
                                  : QString::asprintf("%s [%1.1fMB]", item.Description.toUtf8().constData(), size / 1048576.0);
    if (withLabel)
        line += QLatin1Char(' ') + label;
    return line;
}

QString TotalText(float k)
{
    const float mb = k * 0.001f;
    const bool useMb = mb >= 1.0f;
    float t1 = k * 0.015625f * (1.0f / 6.0f);
    float t2 = k * 0.00066666666f * (1.0f / 6.0f);
    if (t1 < 1.0f)
        t1 = 1.0f;
    if (t2 < 1.0f)
        t2 = 1.0f;
    return QString::asprintf("合計サイズ：%.1f%s\n目安時間：%.0f分(64Kbps) / %.0f分(1.5Mbps)", double(useMb ? mb : k),
                             useMb ? "MB" : "KB", double(t1), double(t2));
}

CWizardPage::~CWizardPage()
{
    Destroy();
}

CUpdaterApp* CWizardPage::App() const
{
    return m_Frame->App();
}

void CWizardPage::Post(int event)
{
    m_Frame->PostEvent(event);
}

bool CWizardPage::Param(const QString& name, QString& value) const
{
    if (!m_Command) {
        value.clear();
        return false;
    }
    return m_Command->GetCommandParameter(name, value);
}

QWidget* CWizardPage::Create(QWidget* parent)
{
    Destroy();
    m_Window = new QWidget(parent);
    m_Window->setObjectName(QStringLiteral("dlg%1").arg(m_DialogId));
    m_Window->setVisible(false);
    auto* outer = new QVBoxLayout(m_Window);
    m_Body = new QVBoxLayout;
    outer->addLayout(m_Body, 1);
    m_Next = m_Cancel = m_Back = nullptr;
    Build();
    return m_Window;
}

void CWizardPage::Destroy()
{
    if (m_Window) {
        m_Window->hide();
        delete m_Window.data();
    }
    m_Window = nullptr;
}

QLabel* CWizardPage::AddLabel(const QString& text, const QString& name, bool sunken)
{
    auto* label = new QLabel(text, m_Window);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    if (sunken)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_Body->addWidget(label);
    return label;
}

void CWizardPage::AddButtonRow(const QString& back, const QString& next, const QString& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_Back = new QPushButton(back, m_Window);
    m_Back->setObjectName(QStringLiteral("ctl3"));
    m_Next = new QPushButton(next, m_Window);
    m_Next->setObjectName(QStringLiteral("ctl1"));
    m_Next->setDefault(true);
    m_Cancel = new QPushButton(cancel, m_Window);
    m_Cancel->setObjectName(QStringLiteral("ctl2"));
    row->addWidget(m_Back);
    row->addWidget(m_Next);
    row->addWidget(m_Cancel);
    static_cast<QVBoxLayout*>(m_Window->layout())->addLayout(row);
    QObject::connect(m_Next, &QPushButton::clicked, m_Window, [this] { OnNext(); });
    QObject::connect(m_Back, &QPushButton::clicked, m_Window, [this] { OnBack(); });
    QObject::connect(m_Cancel, &QPushButton::clicked, m_Window, [this] { OnCancel(); });
}

void CWizardPage::ApplyButtonParams(QPushButton* one, QPushButton* two, QPushButton* three, bool showBack)
{
    QString text;
    const std::pair<QString, QPushButton*> table[] = {
        {QStringLiteral("Btn1"), one}, {QStringLiteral("Btn2"), two}, {QStringLiteral("Btn3"), three}};
    for (const auto& [name, button] : table) {
        if (!button || !Param(name, text))
            continue;
        if (text.isEmpty()) {
            button->hide();
        } else {
            button->setText(text);
            if (button == two && showBack) {
                button->show();
                button->setEnabled(true);
            }
        }
    }
}

bool CWizardPage::ApplyGuidance(QLabel* label, bool withFile)
{
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty())
        label->setText(text);
    if (withFile) {
        QString file;
        if (Param(QStringLiteral("GuidanceFile"), file) && !file.isEmpty()) {
            QString guidance = text;
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                guidance = QString::fromUtf8(f.read(256));
                App()->log.Trace(QStringLiteral("Readed guidance from file(%1)").arg(file));
            } else {
                App()->log.Fatal(QStringLiteral("Could not read guidance from file(%1)").arg(file));
            }
            if (guidance.isEmpty()) {
                Post(1);
                return false;
            }
            label->setText(guidance);
        }
    }
    QString align;
    if (Param(QStringLiteral("GuidanceAlign"), align) && !align.isEmpty()) {
        if (align == QLatin1String("Left"))
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else if (align == QLatin1String("Right"))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            label->setAlignment(Qt::AlignCenter);
    }
    return true;
}

// --- 146 -------------------------------------------------------------------------------

void CConnectPromptPage::Build()
{
    AddLabel(QStringLiteral("Orvantaのアップデートサイトに接続して、最新のアップデートが登録されているかを確認します。\n\n開始してもよければ「次へ」を押してください。\n\nアップデートの確認をしたくない場合は「中止」を押してください"));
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

// --- 136 -------------------------------------------------------------------------------

void CGuidancePage::Build()
{
    QLabel* text = AddLabel(QStringLiteral("最新版のアップデートがダウンロードできます。\n\nアップデートを続ける場合は「次へ」を押してください。\n\nアップデートをしたくない場合は「中止」を押してください。"),
                            QStringLiteral("ctl1048"));
    AddButtonRow();
    m_Back->hide();
    m_Back->setEnabled(false);
    QString guidance;
    if (Param(QStringLiteral("GuidanceText"), guidance) && !guidance.isEmpty())
        text->setText(guidance);
    QString file;
    if (Param(QStringLiteral("GuidanceFile"), file) && !file.isEmpty()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            guidance = QString::fromUtf8(f.read(256));
            App()->log.Trace(QStringLiteral("Readed guidance from file(%1)").arg(file));
        } else {
            App()->log.Fatal(QStringLiteral("Could not read guidance from file(%1)").arg(file));
        }
        if (guidance.isEmpty())
            Post(1);
        else
            text->setText(guidance);
    }
    ApplyButtonParams(m_Next, m_Back, m_Cancel, true);
}

// --- 137 -------------------------------------------------------------------------------

void CUpdateSelectPage::Build()
{
    AddLabel(QStringLiteral("下記のアップデートがダウンロードできます。\nアップデートする項目を選択して「次へ」を押してください。"));
    m_List = new QListWidget(m_Window);
    m_List->setObjectName(QStringLiteral("ctl1039"));
    m_Body->addWidget(m_List);
    m_Guide = AddLabel(QStringLiteral("アップデート項目をクリックするとその項目の説明を表示します。"), QStringLiteral("ctl1019"), true);
    m_Total = AddLabel(QString(), QStringLiteral("ctl1040"), true);
    AddButtonRow();
    m_Rows.clear();
    if (App()->m_UpdateList) {
        for (auto& item : *App()->m_UpdateList) {
            if (!item->visible || item->ExecCount() <= 0)
                continue;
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
                                            : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable));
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

// --- 138 -------------------------------------------------------------------------------

void CDownloadConfirmPage::Build()
{
    AddLabel(QStringLiteral("下記のアップデートのダウンロードを開始します。\nダウンロードを開始してもよければ「次へ」を押してください。"));
    auto* list = new QListWidget(m_Window);
    list->setObjectName(QStringLiteral("ctl1037"));
    list->setEnabled(false);
    m_Body->addWidget(list);
    float k = 0;
    if (App()->m_UpdateList) {
        for (auto& item : *App()->m_UpdateList) {
            if (item->visible && item->ExecCount() > 0 && (item->requirement || item->selected))
                list->addItem(ItemLine(*item, QString(), false));
            if (item->selected)
                k += item->ExecSize() / 1024.0f;
        }
    }
    AddLabel(TotalText(k), QStringLiteral("ctl1040"), true);
    AddButtonRow();
}

// --- 139 -------------------------------------------------------------------------------

void CSimProgressPage::Build()
{
    QLabel* l1018 = AddLabel(QStringLiteral("アップデートファイルをダウンロードしています。"), QStringLiteral("ctl1018"));
    QLabel* l1017 = AddLabel(QStringLiteral("ダウンロード中ファイル："), QStringLiteral("ctl1017"));
    QLabel* l1015 = AddLabel(QStringLiteral("プログラムファイル[2.0MB]"), QStringLiteral("ctl1015"), true);
    auto* fileBar = new QProgressBar(m_Window);
    fileBar->setObjectName(QStringLiteral("ctl1012"));
    fileBar->setRange(0, 100);
    m_Body->addWidget(fileBar);
    AddLabel(QStringLiteral("全体の進捗："));
    auto* overall = new QProgressBar(m_Window);
    overall->setObjectName(QStringLiteral("ctl1014"));
    overall->setRange(0, 40);
    m_Body->addWidget(overall);
    QLabel* l1016 = AddLabel(QStringLiteral("プログラムファイル[2.0MB]"), QStringLiteral("ctl1016"), true);
    l1016->hide();
    AddButtonRow();
    m_Back->hide();
    for (int& p : m_Phase)
        p = 0;
    m_Overall = 0;
    fileBar->setValue(0);
    overall->setValue(0);
    auto* timer = new QTimer(m_Window);
    QObject::connect(timer, &QTimer::timeout, m_Window, [=, this] {
        for (int i = 0; i < 4; ++i) {
            if (m_Phase[i] >= 100)
                continue;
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
            if (v > 100)
                v = 10;   // the bar wraps like a stepped progress control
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
}

// --- 140 -------------------------------------------------------------------------------

void CCompletionPage::Build()
{
    QLabel* text = AddLabel(QStringLiteral("アップデートが完了しました。"), QStringLiteral("ctl1048"));
    text->setAlignment(Qt::AlignCenter);
    m_ReleaseNote = new QCheckBox(QStringLiteral("リリースノートを表示する"), m_Window);
    m_ReleaseNote->setObjectName(QStringLiteral("ctl1001"));
    m_Body->addWidget(m_ReleaseNote);
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("閉じる(&C)"), QStringLiteral("中止(&C)"));
    m_Back->hide();
    m_Cancel->hide();
    if (!ApplyGuidance(text, true))
        return;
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
        if (!Param(QStringLiteral("ReleaseNote"), note))
            note = QStringLiteral("ReleaseNote.htm");
        CProcessHelper(&App()->log).Run(note, {}, App()->InstallFolder(), 0);
    }
    Post(1);
}

// --- 141 -------------------------------------------------------------------------------

void CNothingNewPage::Build()
{
    QLabel* text = AddLabel(QStringLiteral("アップデートできるファイルは\nありませんでした。\n\n現在お使いのものが最新です。"));
    text->setAlignment(Qt::AlignCenter);
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("閉じる(&C)"), QStringLiteral("中止(&C)"));
    m_Back->hide();
    m_Cancel->hide();
}

// --- 142 -------------------------------------------------------------------------------

CConnectingPage::~CConnectingPage()
{
    Join();
}

void CConnectingPage::Join()
{
    joinThread(m_Worker);
}

void CConnectingPage::Build()
{
    QLabel* text = AddLabel(QStringLiteral("Orvantaのアップデートサイトに接続中です。\n\nしばらくお待ちください。"), QStringLiteral("ctl1018"));
    text->setAlignment(Qt::AlignCenter);
    ApplyGuidance(text, false);
    AddButtonRow();
    m_Next->hide();
    m_Back->hide();
    Join();
    m_Result = 0;
    const CCommandDef* command = m_Command;
    CUpdaterApp* app = App();
    m_Worker = QThread::create([this, command, app] {
        app->log.Trace(QStringLiteral("Begin:CommThreadFunction"));
        QString func;
        if (command)
            command->GetCommandParameter(QStringLiteral("ExecFunc"), func);
        const CCommandDef empty;
        const CCommandDef& c = command ? *command : empty;
        CFunctionExecuter& ex = app->executer;
        int result = 0;
        switch (numberOf(func)) {
        case 1: result = ex.execCheckUpdate(c); break;
        case 2: result = ex.execGetUpdateList(c); break;
        case 3: result = ex.execCountUpdates(c); break;
        case 4: result = ex.execDownload(c); break;
        case 5: result = ex.execSetup(c); break;
        case 15: result = ex.execCheckUpdaterUpdate(c); break;
        case 10:
            if (ex.execGetUpdateList(c) == 1 && ex.execCountUpdates(c) == 1 && ex.execDownload(c) == 1)
                ex.execSetup(c);
            result = 1;
            break;
        default: result = 0; break;
        }
        m_Result = result;
        app->log.Trace(QStringLiteral("End:CommThreadFunction"));
    });
    m_Worker->start();
    auto* timer = new QTimer(m_Window);
    QThread* worker = m_Worker;
    QObject::connect(timer, &QTimer::timeout, m_Window, [this, timer, worker] {
        if (worker->isRunning())
            return;
        timer->stop();
        Post(m_Result);
    });
    timer->start(100);
}

// --- 143 -------------------------------------------------------------------------------

void CConnectMethodPage::Build()
{
    AddLabel(QStringLiteral("インターネットへの接続方法を選択してください。"));
    auto* group = new QGroupBox(QStringLiteral("接続方法の選択"), m_Window);
    auto* g = new QVBoxLayout(group);
    m_Same = new QRadioButton(QStringLiteral("インターネットエクスプローラと同じ設定を使用する(&I) [推奨]"), group);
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
    for (QWidget* w : {static_cast<QWidget*>(m_Same), static_cast<QWidget*>(m_Settings), static_cast<QWidget*>(m_Dial),
                       static_cast<QWidget*>(m_Entries), static_cast<QWidget*>(m_Proxy)})
        g->addWidget(w);
    auto* proxyRow = new QHBoxLayout;
    proxyRow->addWidget(new QLabel(QStringLiteral("アドレス："), group));
    proxyRow->addWidget(m_Address);
    proxyRow->addWidget(new QLabel(QStringLiteral("ポート："), group));
    proxyRow->addWidget(m_Port);
    g->addLayout(proxyRow);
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
    if (port > 0)
        m_Port->setText(QString::number(port));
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

// --- 147 -------------------------------------------------------------------------------

void CSchedulePage::Build()
{
    AddLabel(QStringLiteral("定期的にOrvanta製品の最新アップデートがあるかを自動でチェックすることができます。"));
    auto* group = new QGroupBox(QStringLiteral("最新アップデートの自動チェック"), m_Window);
    auto* g = new QVBoxLayout(group);
    m_Auto = new QRadioButton(QStringLiteral("定期的に自動チェックする(&A) [推奨]"), group);
    m_Auto->setObjectName(QStringLiteral("ctl1044"));
    m_Interval = new QComboBox(group);
    m_Interval->setObjectName(QStringLiteral("ctl1025"));
    m_Interval->addItems({QStringLiteral("１日"), QStringLiteral("２日"), QStringLiteral("３日(推奨)"), QStringLiteral("１週間"),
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
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("設定(&N)"), QStringLiteral("取り消し(&C)"));
    m_Back->hide();
    ApplyButtonParams(m_Next, m_Back, m_Cancel, false);
    QObject::connect(settingsButton, &QPushButton::clicked, m_Window, [this] { Post(5); });

    CCheckSchedule schedule;
    schedule.Load();
    m_LastTime = schedule.m_LastCheckedTime;
    m_LastText = schedule.m_CheckedDateTime;
    m_Interval->setCurrentIndex(schedule.m_Interval >= 0 && schedule.m_Interval < 6 ? schedule.m_Interval : -1);
    (schedule.m_CheckMode ? m_Auto : m_Manual)->setChecked(true);
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty())
        guide->setText(text);
    m_Interval->setEnabled(m_Auto->isChecked());
    QObject::connect(m_Auto, &QRadioButton::clicked, m_Window, [this] { m_Interval->setEnabled(true); });
    QObject::connect(m_Manual, &QRadioButton::clicked, m_Window, [this] { m_Interval->setEnabled(false); });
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

// --- 148 -------------------------------------------------------------------------------

CApplyProgressPage::~CApplyProgressPage()
{
    Join();
}

void CApplyProgressPage::Join()
{
    joinThread(m_CommThread);
    joinThread(m_SetupThread);
}

int CApplyProgressPage::TotalKb() const
{
    float k = 0;
    if (App()->m_UpdateList)
        for (auto& item : *App()->m_UpdateList)
            if (item->selected)
                k += item->ExecSize() * (1.0f / 1024.0f);
    return static_cast<int>(k);
}

void CApplyProgressPage::Build()
{
    QString url;
    Param(QStringLiteral("URL"), url);
    // The page shows where its web page lies; the desktop's browser opens it on a click.
    QLabel* browser = AddLabel(url.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()),
                               QStringLiteral("ctl1049"));
    browser->setOpenExternalLinks(true);
    m_Status = AddLabel(QStringLiteral("ダウンロードしています。"), QStringLiteral("ctl1018"));
    m_Bar = new QProgressBar(m_Window);
    m_Bar->setObjectName(QStringLiteral("ctl1012"));
    m_Body->addWidget(m_Bar);
    AddButtonRow();
    m_Back->hide();
    QString text;
    m_Pause = Param(QStringLiteral("UpdatedPause"), text) && flagOf(text);
    if (!m_Pause)
        m_Next->hide();
    m_DownloadWanted = !(Param(QStringLiteral("SkipDownload"), text) && flagOf(text));
    m_SetupWanted = !(Param(QStringLiteral("SkipSetup"), text) && flagOf(text));
    m_Next->setEnabled(false);
    Join();
    CUpdaterApp* app = App();
    if (m_DownloadWanted) {
        m_Download = std::make_unique<CUpdateDownloader>(app, &app->downloader);
        m_Unpacker = std::make_unique<CUpdateUnpacker>(&app->log);
        m_Unpacker->SetFolder(app->InstallFolder());
        m_Download->SetUnpacker(m_Unpacker.get());
        // The bar keeps a 16-bit end value, as the progress control of the other system did.
        m_Bar->setRange(0, static_cast<quint16>(TotalKb()));
        m_CommThread = QThread::create([this, app] {
            app->log.Trace(QStringLiteral("Begin:CommThreadFunction"));
            m_State = 1;
            app->downloader.Connect();
            const int r = app->m_UpdateList ? m_Download->DownloadItems(*app->m_UpdateList) : 1;
            app->downloader.Disconnect();
            m_State = r == 1 ? 2 : 10;
            app->log.Trace(QStringLiteral("End:CommThreadFunction"));
        });
        m_CommThread->start();
    } else {
        m_State = 2;
    }
    m_Timer = new QTimer(m_Window);
    QObject::connect(m_Timer, &QTimer::timeout, m_Window, [this] { Tick(); });
    m_Timer->start(100);
}

void CApplyProgressPage::Tick()
{
    switch (m_State.load()) {
    case 0:
        m_Status->setText(QStringLiteral("準備中です....."));
        break;
    case 1:
        if (m_Download)
            m_Bar->setValue(m_Download->GetProgress() / 1024);
        break;
    case 2: {
        m_State = 3;
        m_Bar->setValue(TotalKb());
        m_Status->setText(QStringLiteral("ダウンロードが終了しました。"));
        if (m_SetupWanted) {
            m_Status->setText(QStringLiteral("アップデートを適用しています....."));
            joinThread(m_SetupThread);
            CUpdaterApp* app = App();
            const CCommandDef* command = m_Command;
            m_SetupThread = QThread::create([this, app, command] {
                app->log.Trace(QStringLiteral("Begin:SetupThreadFunction"));
                const CCommandDef empty;
                const int r = app->executer.execSetup(command ? *command : empty);
                m_State = r == 1 ? 4 : 11;
                app->log.Trace(QStringLiteral("End:SetupThreadFunction"));
            });
            m_SetupThread->start();
        } else {
            m_State = 9;
        }
        break;
    }
    case 3:
        break;
    case 4:
        m_Status->setText(QStringLiteral("アップデートが完了しました。"));
        m_State = 9;
        if (m_Pause) {
            m_Next->setEnabled(true);
            m_Timer->stop();
        }
        break;
    case 10:
    case 11:
        m_Timer->stop();
        Post(9);
        break;
    default:
        m_Timer->stop();
        Post(1);
        break;
    }
}

void CApplyProgressPage::OnNext()
{
    Post(1);
}

// --- 151 -------------------------------------------------------------------------------

CCloseAppsPage::~CCloseAppsPage()
{
    Join();
}

void CCloseAppsPage::Join()
{
    joinThread(m_Thread);
}

void CCloseAppsPage::Build()
{
    m_Text = AddLabel(QStringLiteral("アップデート対象のアプリケーションが動作中です。\nアップデートを実行するためにアプリケーションを終了します。\n\nアプリケーションを終了してアップデートを続ける場合は「次へ」を押してください。\n\nアップデートをしない場合は「中止」を押してください。"),
                      QStringLiteral("ctl1048"));
    m_Exit = new QCheckBox(QStringLiteral("アプリケーションを終了する(&E)"), m_Window);
    m_Exit->setObjectName(QStringLiteral("ctl1051"));
    m_Body->addWidget(m_Exit);
    AddButtonRow();
    m_Back->hide();
    m_Back->setEnabled(false);
    m_Next->setEnabled(false);
    QObject::connect(m_Exit, &QCheckBox::toggled, m_Window, [this](bool on) { m_Next->setEnabled(on); });
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty())
        m_Text->setText(text);
    if (Param(QStringLiteral("AppExitText"), text) && !text.isEmpty()) {
        m_Exit->setText(text);
    } else {
        m_Exit->hide();
        StartClosing();
    }
}

void CCloseAppsPage::OnNext()
{
    if (m_Exit->isChecked())
        StartClosing();
}

void CCloseAppsPage::StartClosing()
{
    m_Next->hide();
    m_Exit->hide();
    QString text;
    if (Param(QStringLiteral("GuidanceText2"), text))
        m_Text->setText(text);
    else
        m_Text->setText(QStringLiteral("アプリケーションを終了中です。\n\nしばらくお待ちください。"));
    m_Result = 0;
    Join();
    CUpdaterApp* app = App();
    const CCommandDef* command = m_Command;
    m_Thread = QThread::create([this, app, command] {
        app->log.Trace(QStringLiteral("Begin:CloseThreadFunction"));
        const CCommandDef empty;
        m_Result = app->executer.execCloseApplications(command ? *command : empty);
        app->log.Trace(QStringLiteral("End:CloseThreadFunction"));
    });
    m_Thread->start();
    auto* timer = new QTimer(m_Window);
    QThread* thread = m_Thread;
    QObject::connect(timer, &QTimer::timeout, m_Window, [this, timer, thread] {
        if (thread->isRunning())
            return;
        timer->stop();
        Post(m_Result);
    });
    timer->start(500);
}

}  // namespace liveupgrade
