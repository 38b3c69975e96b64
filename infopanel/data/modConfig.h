#pragma once

#include <QNetworkInformation>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "infopanel/data/PanelSecret.h"

// The panel's folders, its settings file "Panel.ini" and the skin capability check.
namespace infopanel::modConfig {

struct Paths
{
    QString programFolder;  // g_strProgram_folder
    QString installFolder;  // g_strInstall_folder
    QString dataRoot;       // g_strData_root
    QString panelFolder;    // g_strPanel_folder
    QString panelIni;       // g_strPanel_ini
};
Paths& paths();

// Where the data root lies when the registry names none: under $XDG_DATA_HOME, never "/".
QString default_data_folder();
// Reads Path and DataPath of the suite's key, fills paths() and creates the panel folder.
bool init_panel_paths(const QString& programFolder);

struct PanelConfigType
{
    QString strPath;
    QString strData_folder;
    int32_t panel_lngLeft = 0;
    int32_t panel_lngTop = 0;
    int32_t menu_lngLeft = -12345;
    int32_t menu_lngTop = 0;
    QString strSkin_name = QStringLiteral("default");
    int32_t inet_lngConnection_type = 0;
    int32_t inet_lngAuto_sync = 0;
    int32_t inet_lngSync_interval = 60;
    int32_t inet_lngShow_connection_dialog = 1;
    int32_t inet_lngDisconnect_after_sync = 1;
    int32_t inet_lngHTTP_access_type = 0;
    QString inet_strHTTP_proxy_server;
    int32_t inet_lngHTTP_proxy_port = 80;
    bool mail_bEnabled = false;
    QString mail_strPOP3_server;
    int32_t mail_lngPOP3_port = 110;
    QString mail_strPOP3_user;  // kept out of Panel.ini: see the mail secret store
    QString mail_strPOP3_pass;
    QString mail_strUser;
    QString mail_strPass;
    // Mail is set up but its stored account and password could not be read at start (a keyring
    // that answered with an error or stayed locked, a secret file that others may read). Mail
    // stays on with empty values, and nothing but the user switching mail off or typing new
    // values touches what is stored.
    bool mail_bSecret_unread = false;
    // [Mail] AllowPlainText=1: the mailbox may be read without TLS (its password then travels
    // in the clear).
    bool mail_bAllowPlainText = false;
    QString mail_strMailer_name;
    int32_t mail_lngMailer_type = 0;
    QString mail_strMailer_command;
    QString mail_strMailer_exec;
    QString weather_strArea_code1;
    QString weather_strArea_name1;
    QString weather_strArea_code2;
    QString weather_strArea_name2;
    QString weather_strData_url;
    int32_t clock_lngSynchronize_NTP = 1;
    QString clock_strNTP_server;
    int32_t pictures_lngSlide_show = 1;
    int32_t pictures_lngSlide_show_interval = 30;
    std::array<QString, 4> plugin_arrClass_name;
    std::array<QString, 4> plugin_arrTitle_path;
};

// Set by load_panel_config when it moved the plug-in slots for an 800-pixel screen.
bool& g_bSkin_slots_shifted();
// The last skin error text.
QString& g_strSkin_error();

// The machine's connection state as the connection-type default needs it: 2 when a network
// connection is up (the "LAN" case) or its state is unknown (no network-information backend
// loads, or the one loaded cannot tell), 0 when the machine is off the network. Tests may fix it.
int machineConnectionDefault();
// The connection state for a reachability as the backend reports it.
int connectionOf(QNetworkInformation::Reachability reachability);
void setMachineConnectionDefaultForTests(int type);

// The layout size used when reading (tests may fix the screen).
bool load_panel_config(const QString& strKey, PanelConfigType& cfg, int screenSizeMode);
bool load_panel_config(const QString& strKey, PanelConfigType& cfg);
bool save_panel_config(const QString& strKey, const PanelConfigType& cfg);

struct SkinCapsType
{
    QString strName;
    QString strDir;
    QString strCaps_path;
    QString strDescription;
    bool bMode1024 = false;
    bool bMode800 = false;
};
bool skin_check_caps(SkinCapsType& caps, const QString& strName);

// The desktop's mail programs (the desktop entries that handle "mailto:" links, the default one
// first) by name, and the command line of one.
QStringList list_mail_clients();
QString get_mailer_command(const QString& strName);

// Defaults of settings that name outside services.
QString defaultWeatherUrl();
QString defaultNtpServer();

// The mail account and password never go to Panel.ini in a readable form: they are kept in the
// desktop's secret store when one answers on the session bus, else in a file of the user's
// configuration folder that only the owner may read (which is also read when the store has
// none). Empty values remove both.
// A write that changes nothing (the same values as read at the start or written last) writes
// nothing. The file is written at once; the desktop's store off the calling thread, with a
// time-out, and only a store that took the values removes the file. A store that prompts, is
// declined or answers late leaves them in the file, told once a run (setMailSecretNotice()).
// Nothing waits for the store.
bool storeMailSecret(const QString& user, const QString& password);
// Found fills both values; Unreadable means something is stored that could not be read, and
// must be kept.
PanelSecret::Read loadMailSecret(QString& user, QString& password);
// What the start read: a save of the same values writes nothing.
void keepMailSecretAsRead(const QString& user, const QString& password);
QString mailSecretFile();
// How the family is told, on the window thread, that the secret stays in the file.
void setMailSecretNotice(std::function<void(const QString&)> notice);
// Tests: waits at most ms for the stores still running (true when none runs); the store's
// time-out; and forgets what was read or written.
bool waitForMailSecret(int ms);
void setMailSecretTimeoutForTests(int ms);
void forgetMailSecretForTests();

}  // namespace infopanel::modConfig
