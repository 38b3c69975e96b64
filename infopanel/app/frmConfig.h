#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "infopanel/data/modConfig.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace infopanel {

class PanelControlClass;

// "パネル設定": edits a copy of the panel's settings and hands the whole record back on OK or
// Apply; the panel applies and keeps it at once.
class frmConfig : public QDialog
{
    Q_OBJECT
public:
    explicit frmConfig(PanelControlClass* panel, QWidget* parent = nullptr);

    // False when the settings could not be had (the dialog is then not to be shown).
    bool loaded() const { return m_bLoaded; }
    bool changed() const { return m_bChanged; }
    bool inetChanged() const { return m_bInet_changed; }

    // The file chooser of the mail program's browse button; an empty answer chooses nothing.
    std::function<QString()> chooseFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void fitTabCaptions();
    void buildPages();
    void config_set_changed();
    void config_set_inet_changed();
    void config_clear_changed();
    void config_apply();
    // Checks one of the three number boxes; shows the message and keeps the focus when wrong.
    bool validate(QLineEdit* box);
    bool validateAll();
    void onOk();
    void onApply();
    void updateNtpControls();
    void updateConnectionControls();
    void updateMailerControls();

    PanelControlClass* m_panel;
    modConfig::PanelConfigType m_edit_config;
    bool m_bChanged = false;
    bool m_bInet_changed = false;
    bool m_bLoading = false;
    bool m_bLoaded = false;
    bool m_bValidating = false;
    // The user typed into the account or password box: what they typed replaces a stored
    // secret that could not be read at start.
    bool m_bMail_secret_typed = false;

    QTabWidget* sstConfig = nullptr;
    QListWidget* lstSkins = nullptr;
    QCheckBox* chkSynchronize_ntp = nullptr;
    std::array<QRadioButton*, 2> optNtp_server_type{};
    QLineEdit* txtNtp_server = nullptr;
    QCheckBox* chkSlide_show = nullptr;
    QScrollBar* hsbInterval = nullptr;
    QLineEdit* txtInterval = nullptr;
    std::array<QRadioButton*, 3> optConnection_type{};
    QCheckBox* chkShow_connection_dialog = nullptr;
    QCheckBox* chkDisconnect_after_sync = nullptr;
    QCheckBox* chkAuto_sync = nullptr;
    QLineEdit* txtSync_interval = nullptr;
    QLineEdit* txtPop3_server = nullptr;
    QLineEdit* txtPop3_port = nullptr;
    QLineEdit* txtPop3_user = nullptr;
    QLineEdit* txtPop3_pass = nullptr;
    std::array<QRadioButton*, 2> optMailer_type{};
    QComboBox* cboMailer_name = nullptr;
    QLineEdit* txtMailer_command = nullptr;
    QPushButton* cmdMailer_command = nullptr;
    std::array<QComboBox*, 2> cboArea1{};
    std::array<QComboBox*, 2> cboArea2{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
};

}  // namespace infopanel
