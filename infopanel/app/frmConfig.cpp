#include "infopanel/app/frmConfig.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/data/modWeather.h"
#include "platform/ui/Twips.h"

namespace infopanel {

using namespace common::basModalShow;

namespace {
constexpr int kPages = 6;
constexpr int kDesignPage = 3;

// The whole text as a number when it is one (blanks around allowed), like the old IsNumeric.
bool numberOf(const QString& text, int64_t& value)
{
    bool ok = false;
    const QString t = text.trimmed();
    const double d = t.toDouble(&ok);
    if (!ok || t.isEmpty()) return false;
    value = int64_t(d);
    return double(value) == d;
}

QLabel* label(const char* text, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setWordWrap(true);
    return l;
}

QLineEdit* lineEdit(const char* name, int maxLength, QWidget* parent, bool right = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    if (right) e->setAlignment(Qt::AlignRight);
    return e;
}

template <typename T>
T* named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}
}  // namespace

frmConfig::frmConfig(PanelControlClass* panel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_panel(panel)
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QString::fromUtf8("パネル設定"));
    setModal(true);
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QString::fromUtf8("実行ファイル (*.exe *.com *bat)"));
    };
    buildPages();
    setFixedSize(platform::ui::twipsToPixelsX(6795), platform::ui::twipsToPixelsY(7470));
    fitTabCaptions();
    Form_Load();
}

void frmConfig::fitTabCaptions()
{
    // The six page captions share the fixed dialog's width: their font is made smaller until
    // every tab shows whole, without scroll arrows.
    QTabBar* bar = sstConfig->tabBar();
    int left = 0, top = 0, right = 0, bottom = 0;
    layout()->getContentsMargins(&left, &top, &right, &bottom);
    const int room = width() - left - right - 4;
    QFont captions = bar->font();
    const qreal full = captions.pointSizeF() > 0 ? captions.pointSizeF() : 9;
    for (qreal points = full; points >= 7.0; points -= 0.5) {
        captions.setPointSizeF(points);
        bar->setFont(captions);
        if (bar->sizeHint().width() <= room) break;
    }
}

void frmConfig::buildPages()
{
    auto* root = new QVBoxLayout(this);
    sstConfig = named(new QTabWidget(this), "sstConfig");
    root->addWidget(sstConfig);

    // 0 表示
    auto* page0 = new QWidget;
    auto* l0 = new QVBoxLayout(page0);
    l0->addWidget(label("画面のデザインを変更できます", page0));
    lstSkins = named(new QListWidget(page0), "lstSkins");
    l0->addWidget(lstSkins);
    sstConfig->addTab(page0, QString::fromUtf8("表示"));

    // 1 時計
    auto* page1 = new QWidget;
    auto* l1 = new QVBoxLayout(page1);
    l1->addWidget(label("時計の設定を行います", page1));
    chkSynchronize_ntp =
        named(new QCheckBox(QString::fromUtf8("インターネットを利用して時刻を合わせる(&S)"), page1),
              "chkSynchronize_ntp");
    l1->addWidget(chkSynchronize_ntp);
    l1->addWidget(
        label("この機能を使うと、コンピューターの時刻を正確に保つことができます。", page1));
    auto* ntpGroup = new QButtonGroup(page1);
    optNtp_server_type[0] =
        named(new QRadioButton(modConfig::defaultNtpServer() + QString::fromUtf8("（既定値）(&D)"),
                               page1),
              "optNtp_server_type0");
    optNtp_server_type[1] =
        named(new QRadioButton(
                  QString::fromUtf8("別のサーバーを指定（SNTPプロトコルを使用します）(&O)"), page1),
              "optNtp_server_type1");
    for (int i = 0; i < 2; ++i) {
        ntpGroup->addButton(optNtp_server_type[size_t(i)], i);
        l1->addWidget(optNtp_server_type[size_t(i)]);
    }
    txtNtp_server = lineEdit("txtNtp_server", 128, page1);
    txtNtp_server->setToolTip(QString::fromUtf8("サーバー名またはIPアドレスを記入します"));
    l1->addWidget(txtNtp_server);
    l1->addStretch();
    sstConfig->addTab(page1, QString::fromUtf8("時計"));

    // 2 画像スライドショー
    auto* page2 = new QWidget;
    auto* l2 = new QVBoxLayout(page2);
    l2->addWidget(label("画像スライドショーの設定を行います", page2));
    chkSlide_show =
        named(new QCheckBox(QString::fromUtf8("スライドショーを行う(&S)"), page2), "chkSlide_show");
    l2->addWidget(chkSlide_show);
    l2->addWidget(label("登録した写真を一定時間間隔で切替えて表示します", page2));
    auto* frame = new QGroupBox(QString::fromUtf8("表示間隔"), page2);
    auto* lf = new QHBoxLayout(frame);
    hsbInterval = named(new QScrollBar(Qt::Horizontal, frame), "hsbInterval");
    hsbInterval->setRange(5, 300);
    hsbInterval->setValue(30);
    txtInterval = lineEdit("txtInterval", 3, frame, true);
    auto* seconds = new QLabel(QString::fromUtf8("秒(&J)"), frame);
    seconds->setBuddy(txtInterval);
    lf->addWidget(hsbInterval, 1);
    lf->addWidget(txtInterval);
    lf->addWidget(seconds);
    lf->addWidget(new QLabel(QString::fromUtf8("5～300秒"), frame));
    l2->addWidget(frame);
    l2->addStretch();
    sstConfig->addTab(page2, QString::fromUtf8("画像スライドショー"));

    // 3 インターネット
    auto* page3 = new QWidget;
    auto* l3 = new QVBoxLayout(page3);
    l3->addWidget(label("インターネットへの接続環境定を選択します", page3));
    auto* connGroup = new QButtonGroup(page3);
    optConnection_type[0] = named(
        new QRadioButton(QString::fromUtf8("常時接続（ADSL, CATV, 会社内LANなど）(&L)"), page3),
        "optConnection_type0");
    optConnection_type[1] =
        named(new QRadioButton(QString::fromUtf8("ダイヤルアップ接続(&D)"), page3),
              "optConnection_type1");
    optConnection_type[2] =
        named(new QRadioButton(QString::fromUtf8("この機能は利用しない(&C)"), page3),
              "optConnection_type2");
    for (int i = 0; i < 3; ++i) connGroup->addButton(optConnection_type[size_t(i)], i);
    chkShow_connection_dialog =
        named(new QCheckBox(QString::fromUtf8("接続時にダイアログを表示する(&V)"), page3),
              "chkShow_connection_dialog");
    chkDisconnect_after_sync =
        named(new QCheckBox(QString::fromUtf8("情報チェックが完了したら切断する(&F)"), page3),
              "chkDisconnect_after_sync");
    l3->addWidget(optConnection_type[0]);
    l3->addWidget(label("インターネットに常時接続している環境におすすめです", page3));
    l3->addWidget(optConnection_type[1]);
    l3->addWidget(chkShow_connection_dialog);
    l3->addWidget(chkDisconnect_after_sync);
    l3->addWidget(optConnection_type[2]);
    l3->addWidget(label("インターネット接続されていない場合におすすめです。", page3));
    auto* syncRow = new QHBoxLayout;
    chkAuto_sync = named(new QCheckBox(QString::fromUtf8("自動的に情報を取得する(&S)"), page3),
                         "chkAuto_sync");
    txtSync_interval = lineEdit("txtSync_interval", 2, page3, true);
    txtSync_interval->setText(QStringLiteral("30"));
    auto* minutes = new QLabel(QString::fromUtf8("分毎(&T)"), page3);
    minutes->setBuddy(txtSync_interval);
    syncRow->addWidget(chkAuto_sync);
    syncRow->addWidget(txtSync_interval);
    syncRow->addWidget(minutes);
    syncRow->addStretch();
    l3->addLayout(syncRow);
    l3->addStretch();
    sstConfig->addTab(page3, QString::fromUtf8("インターネット"));

    // 4 メール
    auto* page4 = new QWidget;
    auto* l4 = new QVBoxLayout(page4);
    l4->addWidget(label("お使いのメールサーバの設定を行います", page4));
    auto* grid = new QGridLayout;
    txtPop3_server = lineEdit("txtPop3_server", 128, page4);
    txtPop3_port = lineEdit("txtPop3_port", 5, page4, true);
    txtPop3_user = lineEdit("txtPop3_user", 128, page4);
    txtPop3_pass = lineEdit("txtPop3_pass", 128, page4);
    txtPop3_pass->setEchoMode(QLineEdit::Password);
    const std::array<std::pair<const char*, QLineEdit*>, 4> rows{
        {{"POPサーバー名(&S)：", txtPop3_server},
         {"ポート番号(&P)：", txtPop3_port},
         {"アカウント名(&A)：", txtPop3_user},
         {"パスワード(&W)：", txtPop3_pass}}};
    for (int r = 0; r < 4; ++r) {
        auto* caption = new QLabel(QString::fromUtf8(rows[size_t(r)].first), page4);
        caption->setBuddy(rows[size_t(r)].second);
        grid->addWidget(caption, r, 0);
        grid->addWidget(rows[size_t(r)].second, r, 1);
    }
    l4->addLayout(grid);
    auto* mailerGroup = new QButtonGroup(page4);
    optMailer_type[0] =
        named(new QRadioButton(QString::fromUtf8("普段お使いのメールソフトウェア(&D)"), page4),
              "optMailer_type0");
    optMailer_type[1] = named(
        new QRadioButton(QString::fromUtf8("お使いのソフトウェア名が表示されない場合(&C)"), page4),
        "optMailer_type1");
    mailerGroup->addButton(optMailer_type[0], 0);
    mailerGroup->addButton(optMailer_type[1], 1);
    cboMailer_name = named(new QComboBox(page4), "cboMailer_name");
    txtMailer_command = lineEdit("txtMailer_command", 256, page4);
    cmdMailer_command =
        named(new QPushButton(QString::fromUtf8("参照(&B)"), page4), "cmdMailer_command");
    l4->addWidget(optMailer_type[0]);
    l4->addWidget(cboMailer_name);
    l4->addWidget(optMailer_type[1]);
    auto* cmdRow = new QHBoxLayout;
    cmdRow->addWidget(txtMailer_command, 1);
    cmdRow->addWidget(cmdMailer_command);
    l4->addLayout(cmdRow);
    l4->addStretch();
    sstConfig->addTab(page4, QString::fromUtf8("メール"));

    // 5 天気・降水確率
    auto* page5 = new QWidget;
    auto* l5 = new QVBoxLayout(page5);
    l5->addWidget(label("お天気・降水確率の設定を行います", page5));
    const auto areaBox = [page5, l5](const char* title, const char* prefCaption,
                                     const char* localCaption, std::array<QComboBox*, 2>& combos,
                                     const char* baseName) {
        auto* box = new QGroupBox(QString::fromUtf8(title), page5);
        auto* g = new QGridLayout(box);
        for (int i = 0; i < 2; ++i) {
            combos[size_t(i)] = new QComboBox(box);
            combos[size_t(i)]->setObjectName(QLatin1String(baseName) + QString::number(i));
            auto* caption = new QLabel(QString::fromUtf8(i == 0 ? prefCaption : localCaption), box);
            caption->setBuddy(combos[size_t(i)]);
            g->addWidget(caption, i, 0);
            g->addWidget(combos[size_t(i)], i, 1);
        }
        l5->addWidget(box);
    };
    areaBox("地域１（お住まいの地域をお選びください）", "都道府県名(&P):", "地域(&E):", cboArea1,
            "cboArea1_");
    areaBox("地域２", "都道府県名(&Q):", "地域(&F):", cboArea2, "cboArea2_");
    l5->addStretch();
    sstConfig->addTab(page5, QString::fromUtf8("天気・降水確率"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdCancel = named(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this), "cmdCancel");
    cmdApply = named(new QPushButton(QString::fromUtf8("適用(&A)"), this), "cmdApply");
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    root->addLayout(buttons);

    // The number boxes are checked when they lose the focus; Cancel never checks.
    for (QLineEdit* box : {txtSync_interval, txtPop3_port, txtInterval})
        box->installEventFilter(this);
    cmdCancel->setFocusPolicy(Qt::NoFocus);

    connect(chkSynchronize_ntp, &QCheckBox::clicked, this, [this] {
        updateNtpControls();
        config_set_changed();
    });
    for (QRadioButton* o : optNtp_server_type)
        connect(o, &QRadioButton::clicked, this, [this] {
            updateNtpControls();
            config_set_changed();
        });
    connect(txtNtp_server, &QLineEdit::textChanged, this, [this] { config_set_changed(); });
    for (QRadioButton* o : optConnection_type)
        connect(o, &QRadioButton::clicked, this, [this] {
            updateConnectionControls();
            config_set_changed();
            config_set_inet_changed();
        });
    for (QLineEdit* e : {txtPop3_user, txtPop3_pass})
        connect(e, &QLineEdit::textEdited, this, [this] { m_bMail_secret_typed = true; });
    for (QCheckBox* c : {chkShow_connection_dialog, chkDisconnect_after_sync})
        connect(c, &QCheckBox::clicked, this, [this] { config_set_changed(); });
    connect(chkAuto_sync, &QCheckBox::clicked, this, [this] {
        updateConnectionControls();
        config_set_changed();
    });
    connect(txtSync_interval, &QLineEdit::textChanged, this, [this] { config_set_changed(); });
    for (QLineEdit* e : {txtPop3_server, txtPop3_port, txtPop3_user, txtPop3_pass})
        connect(e, &QLineEdit::textChanged, this, [this] {
            config_set_changed();
            config_set_inet_changed();
        });
    for (QRadioButton* o : optMailer_type)
        connect(o, &QRadioButton::clicked, this, [this] {
            updateMailerControls();
            config_set_changed();
        });
    connect(cboMailer_name, &QComboBox::activated, this, [this] { config_set_changed(); });
    connect(txtMailer_command, &QLineEdit::textChanged, this, [this] { config_set_changed(); });
    connect(cmdMailer_command, &QPushButton::clicked, this, [this] {
        const QString file = chooseFile ? chooseFile() : QString();
        if (file.isEmpty()) return;
        txtMailer_command->setText(file);
        config_set_changed();
    });
    for (auto* combos : {&cboArea1, &cboArea2}) {
        QComboBox* local = (*combos)[1];
        connect((*combos)[0], &QComboBox::activated, this, [this, combos, local] {
            modWeather::FillSubAreaCombo(local,
                                         modWeather::GetAreaCode((*combos)[0]->currentText()), 0);
            config_set_changed();
            config_set_inet_changed();
        });
        connect(local, &QComboBox::activated, this, [this] {
            config_set_changed();
            config_set_inet_changed();
        });
    }
    connect(chkSlide_show, &QCheckBox::clicked, this, [this](bool on) {
        hsbInterval->setEnabled(on);
        txtInterval->setEnabled(on);
        config_set_changed();
    });
    connect(hsbInterval, &QScrollBar::sliderMoved, this,
            [this](int v) { txtInterval->setText(QString::number(v)); });
    connect(hsbInterval, &QScrollBar::valueChanged, this, [this](int v) {
        const QSignalBlocker quiet(txtInterval);
        txtInterval->setText(QString::number(v));
        config_set_changed();
    });
    connect(txtInterval, &QLineEdit::textChanged, this, [this] { config_set_changed(); });
    connect(lstSkins, &QListWidget::itemClicked, this, [this] {
        if (m_bLoading) return;
        FncMsgBox(QString::fromUtf8("表示設定の変更は、生活情報パネルの再起動後に有効になります"),
                  vbOKOnly | vbInformation);
        config_set_changed();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmConfig::onOk);
    connect(cmdApply, &QPushButton::clicked, this, &frmConfig::onApply);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmConfig::Form_Load()
{
    m_bLoading = true;
    if (!m_panel || !m_panel->get_panel_settings(m_edit_config)) {
        m_bLoading = false;
        return;
    }
    const int page = m_panel->get_config_page();
    sstConfig->setCurrentIndex(page >= 0 && page < kPages ? page : kDesignPage);

    const modConfig::PanelConfigType& c = m_edit_config;
    const QString server = c.clock_strNTP_server.toLower();
    const bool other = server != modConfig::defaultNtpServer();
    optNtp_server_type[other ? 1 : 0]->setChecked(true);
    if (other) txtNtp_server->setText(server);
    chkSynchronize_ntp->setChecked(c.clock_lngSynchronize_NTP != 0);
    updateNtpControls();

    optConnection_type[c.inet_lngConnection_type == 2   ? 0
                       : c.inet_lngConnection_type == 1 ? 1
                                                        : 2]
        ->setChecked(true);
    chkShow_connection_dialog->setChecked(c.inet_lngShow_connection_dialog != 0);
    chkDisconnect_after_sync->setChecked(c.inet_lngDisconnect_after_sync != 0);
    chkAuto_sync->setChecked(c.inet_lngAuto_sync != 0);
    txtSync_interval->setText(QString::number(c.inet_lngSync_interval));
    updateConnectionControls();

    txtPop3_server->setText(c.mail_strPOP3_server);
    txtPop3_port->setText(QString::number(c.mail_lngPOP3_port));
    txtPop3_user->setText(c.mail_strUser);
    txtPop3_pass->setText(c.mail_strPass);
    optMailer_type[c.mail_lngMailer_type != 0 ? 1 : 0]->setChecked(true);
    cboMailer_name->addItems(modConfig::list_mail_clients());
    cboMailer_name->setCurrentIndex(cboMailer_name->findText(c.mail_strMailer_name));
    txtMailer_command->setText(c.mail_strMailer_command);
    updateMailerControls();

    const auto fillArea = [](std::array<QComboBox*, 2>& combos, const QString& code) {
        int prefecture = 0, sub = 0;
        if (modWeather::isAreaCode(code)) {
            prefecture = code.left(2).toInt();
            sub = code.mid(2).toInt();
        }
        modWeather::FillPrefCombo(combos[0], prefecture);
        modWeather::FillSubAreaCombo(combos[1], prefecture, sub);
    };
    fillArea(cboArea1, c.weather_strArea_code1);
    fillArea(cboArea2, c.weather_strArea_code2);

    hsbInterval->setValue(c.pictures_lngSlide_show_interval);
    txtInterval->setText(QString::number(c.pictures_lngSlide_show_interval));
    chkSlide_show->setChecked(c.pictures_lngSlide_show != 0);
    hsbInterval->setEnabled(chkSlide_show->isChecked());
    txtInterval->setEnabled(chkSlide_show->isChecked());

    // A missing or unreadable skins folder simply lists nothing.
    const QString skin = c.strSkin_name.toLower();
    const QDir skins(modConfig::paths().programFolder + QStringLiteral("skins"));
    for (const QString& folder :
         skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        modConfig::SkinCapsType caps;
        if (!modConfig::skin_check_caps(caps, folder)) continue;
        const QString name = folder.toLower();
        auto* item =
            new QListWidgetItem(u'[' + name + QStringLiteral("] ") + caps.strDescription, lstSkins);
        item->setData(Qt::UserRole, folder);
        if (name == skin) lstSkins->setCurrentItem(item);
    }

    config_clear_changed();
    m_bLoading = false;
    m_bLoaded = true;
}

void frmConfig::updateNtpControls()
{
    const bool on = chkSynchronize_ntp->isChecked();
    optNtp_server_type[0]->setEnabled(on);
    optNtp_server_type[1]->setEnabled(on);
    txtNtp_server->setEnabled(on && optNtp_server_type[1]->isChecked());
}

void frmConfig::updateConnectionControls()
{
    const bool used = !optConnection_type[2]->isChecked();
    chkAuto_sync->setEnabled(used);
    txtSync_interval->setEnabled(used && chkAuto_sync->isChecked());
    chkShow_connection_dialog->setEnabled(optConnection_type[1]->isChecked());
    chkDisconnect_after_sync->setEnabled(optConnection_type[1]->isChecked());
}

void frmConfig::updateMailerControls()
{
    const bool list = optMailer_type[0]->isChecked();
    cboMailer_name->setEnabled(list);
    txtMailer_command->setEnabled(!list);
    cmdMailer_command->setEnabled(!list);
}

void frmConfig::config_set_changed()
{
    m_bChanged = true;
    cmdApply->setEnabled(true);
}

void frmConfig::config_set_inet_changed() { m_bInet_changed = true; }

void frmConfig::config_clear_changed()
{
    m_bChanged = false;
    m_bInet_changed = false;
    cmdApply->setEnabled(false);
}

bool frmConfig::validate(QLineEdit* box)
{
    if (!box->isEnabled()) return true;
    int64_t v = 0;
    const bool number = numberOf(box->text(), v);
    QString message;
    if (box == txtSync_interval && !(number && v >= 1 && v <= 60))
        message = QString::fromUtf8("取得間隔は1分～60分の間で指定してください");
    else if (box == txtPop3_port && !(number && v >= 1 && v <= 65535))
        message = QString::fromUtf8("ポート番号は1～65535の間で指定してください");
    else if (box == txtInterval) {
        if (number && v >= 5 && v <= 300) {
            const QSignalBlocker quiet(txtInterval);
            hsbInterval->setValue(int(v));
        } else {
            message = QString::fromUtf8("表示間隔は、") + QString::number(5) +
                      QString::fromUtf8("～") + QString::number(300) +
                      QString::fromUtf8("秒の間で指定してください。");
        }
    }
    if (message.isEmpty()) return true;
    // Taking the focus back moves it out of another box: that one is not checked meanwhile.
    const QScopedValueRollback<bool> busy(m_bValidating, true);
    FncMsgBox(message, vbOKOnly | vbExclamation);
    for (int i = 0; i < sstConfig->count(); ++i)
        if (sstConfig->widget(i)->isAncestorOf(box)) sstConfig->setCurrentIndex(i);
    box->setFocus();
    box->selectAll();
    return false;
}

bool frmConfig::validateAll()
{
    for (QLineEdit* box : {txtSync_interval, txtPop3_port, txtInterval})
        if (!validate(box)) return false;
    return true;
}

bool frmConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_bLoading && !m_bValidating) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Only a person moving on checks the box: closing the dialog by Cancel does not.
        if (box && isVisible() && QApplication::focusWidget() != cmdCancel && !validate(box))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfig::config_apply()
{
    modConfig::PanelConfigType& c = m_edit_config;
    int64_t v = 0;
    c.clock_lngSynchronize_NTP = chkSynchronize_ntp->isChecked() ? 1 : 0;
    if (optNtp_server_type[0]->isChecked()) {
        c.clock_strNTP_server = modConfig::defaultNtpServer();
    } else {
        c.clock_strNTP_server = txtNtp_server->text().toLower();
        if (c.clock_strNTP_server.isEmpty()) c.clock_lngSynchronize_NTP = 0;
    }
    c.inet_lngConnection_type = optConnection_type[0]->isChecked()   ? 2
                                : optConnection_type[1]->isChecked() ? 1
                                                                     : 0;
    c.inet_lngShow_connection_dialog = chkShow_connection_dialog->isChecked() ? 1 : 0;
    c.inet_lngDisconnect_after_sync = chkDisconnect_after_sync->isChecked() ? 1 : 0;
    c.inet_lngAuto_sync = chkAuto_sync->isChecked() ? 1 : 0;
    if (numberOf(txtSync_interval->text(), v) && v >= INT32_MIN && v <= INT32_MAX)
        c.inet_lngSync_interval = int32_t(v);

    c.mail_strPOP3_server = txtPop3_server->text().trimmed();
    if (numberOf(txtPop3_port->text(), v) && v >= INT32_MIN && v <= INT32_MAX)
        c.mail_lngPOP3_port = int32_t(v);
    c.mail_strUser = txtPop3_user->text();
    c.mail_strPass = txtPop3_pass->text();
    c.mail_lngMailer_type = optMailer_type[0]->isChecked() ? 0 : 1;
    c.mail_strMailer_name = cboMailer_name->currentText();
    c.mail_strMailer_command = txtMailer_command->text().trimmed();
    c.mail_strMailer_exec = c.mail_lngMailer_type == 1
                                ? c.mail_strMailer_command
                                : modConfig::get_mailer_command(c.mail_strMailer_name);
    if (c.mail_bSecret_unread && !m_bMail_secret_typed) {
        // The boxes are empty only because the stored secret could not be read: mail stays on
        // as long as a server is set, and the stored secret is kept.
        c.mail_bEnabled = !c.mail_strPOP3_server.isEmpty() && c.mail_lngPOP3_port != 0;
    } else {
        c.mail_bSecret_unread = false;
        c.mail_bEnabled = !c.mail_strPOP3_server.isEmpty() && c.mail_lngPOP3_port != 0 &&
                          !c.mail_strUser.isEmpty() && !c.mail_strPass.isEmpty();
    }

    const auto area = [](const std::array<QComboBox*, 2>& combos, QString& code, QString& name) {
        if (combos[0]->currentText().isEmpty() || combos[1]->currentText().isEmpty()) {
            code.clear();
            name.clear();
            return;
        }
        code = modWeather::MakeAreaCode(modWeather::GetAreaCode(combos[0]->currentText()),
                                        combos[1]->currentText());
        name = combos[0]->currentText() + combos[1]->currentText();
    };
    area(cboArea1, c.weather_strArea_code1, c.weather_strArea_name1);
    area(cboArea2, c.weather_strArea_code2, c.weather_strArea_name2);

    c.pictures_lngSlide_show = chkSlide_show->isChecked() ? 1 : 0;
    c.pictures_lngSlide_show_interval = hsbInterval->value();

    c.strSkin_name = QStringLiteral("default");
    if (QListWidgetItem* item = lstSkins->currentItem()) {
        const QString text = item->text();
        const int open = text.indexOf(u'['), close = text.indexOf(u']');
        const QString name =
            open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
        // The folder's own name is kept: file names here tell capitals apart, so the lower-cased
        // name of the list would not find a folder such as "Warm" at the next start.
        const QString folder = item->data(Qt::UserRole).toString();
        modConfig::SkinCapsType caps;
        if (!name.isEmpty() && modConfig::skin_check_caps(caps, folder)) c.strSkin_name = folder;
    }
    m_panel->set_panel_settings(m_edit_config, m_bInet_changed);
}

void frmConfig::onOk()
{
    if (!validateAll()) return;
    if (m_bChanged) config_apply();
    config_clear_changed();
    accept();
}

void frmConfig::onApply()
{
    if (!validateAll()) return;
    if (m_bChanged) config_apply();
    config_clear_changed();
}

}  // namespace infopanel
