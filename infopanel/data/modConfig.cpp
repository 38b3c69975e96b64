/*
 * Works out the panel's folders, loads and saves Panel.ini, checks skins and keeps the mail
 * account. init_panel_paths() must run first, since the settings and skin code build their file
 * names from paths(). load_panel_config() fills in defaults and derived values and leaves two
 * notes for save_panel_config(): whether the plugin slots were shifted, and the mail secret as
 * read. A changed secret goes to an owner-only file at once and to the desktop's store on a thread
 * of its own, which removes the file when the store took it. The mutex in SecretKept guards what
 * the two sides share.
 */
#include "infopanel/data/modConfig.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "infopanel/data/MailPrograms.h"
#include "infopanel/data/PanelSecret.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/data/modWeather.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/registry/Registry.h"

namespace infopanel::modConfig {

namespace {
Q_LOGGING_CATEGORY(lcPanelConfig, "suite.infopanel")
}

namespace ini = platform::ini;
using platform::paths::withSlash;

// Filled by init_panel_paths(). The panel folder must end in a slash, as callers such as
// PanelDatabase::path() append a file name directly.
Paths& paths()
{
    static Paths p;
    return p;
}

bool& g_bSkin_slots_shifted()
{
    static bool shifted = false;
    return shifted;
}

QString& g_strSkin_error()
{
    static QString error;
    return error;
}

QString default_data_folder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = withSlash(base) + QStringLiteral("lumora6/data/");
    platform::dataroot::makeFolder(folder);
    return folder;
}

bool init_panel_paths(const QString& programFolder)
{
    Paths& p = paths();
    p.programFolder = withSlash(programFolder);
    QString install, data;
    using platform::registry::Root;
    platform::registry::getString(Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("Path"), install);
    platform::registry::getString(Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("DataPath"), data);
    data = platform::paths::fromWindows(data);
    p.dataRoot = data.isEmpty() ? default_data_folder() : withSlash(data);
    // The panel reaches every file below the data root through the layer.
    platform::dataroot::setRoot(p.dataRoot);
    p.panelFolder = platform::paths::resolve(p.dataRoot + QStringLiteral("Panel/"));
    install = platform::paths::fromWindows(install);
    p.installFolder = install.isEmpty() ? p.programFolder : withSlash(install);
    platform::dataroot::makeFolder(p.panelFolder);
    // Resolved again now that makeFolder() has had its turn, and given its slash, because
    // Panel.ini, the database and the lock file are named by appending to it.
    p.panelFolder = withSlash(platform::paths::resolve(p.panelFolder));
    p.panelIni = p.panelFolder + QStringLiteral("Panel.ini");
    return true;
}

namespace {
// -1 means no override; zero or more replaces what the network backends report.
int& connectionOverride()
{
    static int v = -1;
    return v;
}
QNetworkInformation* networkInformation()
{
    if (QNetworkInformation* loaded = QNetworkInformation::instance()) return loaded;
    // The platform's default backend, else the next one Qt has (the glib one where no
    // NetworkManager runs).
    if (QNetworkInformation::loadDefaultBackend()) return QNetworkInformation::instance();
    for (const QString& name : QNetworkInformation::availableBackends()) {
        if (QNetworkInformation::loadBackendByName(name)) return QNetworkInformation::instance();
    }
    return nullptr;
}
}  // namespace

int connectionOf(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
            return 0;
        // Online or a site, and a state no backend can tell: checked as a line that is always
        // up, so mail and weather are not given up for want of a backend.
        default:
            return 2;
    }
}

// With no override and no backend the state is Unknown, which connectionOf() turns into 2, and a
// fresh Panel.ini then starts with AutoSync 1.
int machineConnectionDefault()
{
    if (connectionOverride() >= 0) return connectionOverride();
    QNetworkInformation* info = networkInformation();
    return connectionOf(info ? info->reachability() : QNetworkInformation::Reachability::Unknown);
}

void setMachineConnectionDefaultForTests(int type) { connectionOverride() = type; }

// Empty: the forecasts come only from an address the household chose.
QString defaultWeatherUrl() { return QString(); }
QString defaultNtpServer() { return QStringLiteral("ntp.nict.jp"); }

namespace {

QString str(const QString& file, const char* section, const char* key,
            const QString& def = QString())
{
    return ini::getString(file, QString::fromLatin1(section), QString::fromLatin1(key), def, 256);
}

int num(const QString& file, const char* section, const char* key, int def)
{
    return ini::getInt(file, QString::fromLatin1(section), QString::fromLatin1(key), def);
}

void putStr(const QString& file, const char* section, const char* key, const QString& value)
{
    ini::writeString(file, QString::fromLatin1(section), QString::fromLatin1(key),
                     u'"' + value + u'"');
}

void putNum(const QString& file, const char* section, const char* key, int value)
{
    ini::writeString(file, QString::fromLatin1(section), QString::fromLatin1(key),
                     QString::number(value));
}

// The index is the slot: entry n is the default for the key ClassName with that number.
const char* const kDefaultPlugins[4] = {"ledgerctl.frmKakei", "Panel.RedidaveDeroPlugin",
                                        "biorhythmctl.frmBio", "healthgraphctl.frmKenkoG"};

}  // namespace

bool load_panel_config(const QString& strKey, PanelConfigType& cfg)
{
    return load_panel_config(strKey, cfg, modCommon::get_screen_size_mode());
}

// Takes a default for each key the file lacks. With mail set up it can wait for the keyring:
// PanelSecret::lookup() allows 5000 ms and, once cancelled, 1000 ms more, so a keyring that
// prompts may hold the caller for about 6 seconds.
bool load_panel_config(const QString&, PanelConfigType& cfg, int screenSizeMode)
{
    const Paths& p = paths();
    const QString& f = p.panelIni;
    cfg.strPath = p.installFolder;
    cfg.strData_folder = p.panelFolder;
    cfg.strSkin_name = str(f, "Generic", "SkinName", QStringLiteral("default"));
    // The default above covers a missing key; this covers a key that is there with an empty value.
    if (cfg.strSkin_name.isEmpty()) cfg.strSkin_name = QStringLiteral("default");
    cfg.panel_lngLeft = num(f, "Panel", "Left", 0);
    cfg.panel_lngTop = num(f, "Panel", "Top", 0);
    cfg.menu_lngLeft = num(f, "Menu", "Left", -12345);
    cfg.menu_lngTop = num(f, "Menu", "Top", 0);

    // Only a default for the two keys below: a save writes both, so from then on the file decides
    // and not the state of the network.
    const int machineType = machineConnectionDefault();
    cfg.inet_lngConnection_type = num(f, "Internet", "ConnectionType", machineType);
    cfg.inet_lngAuto_sync = num(f, "Internet", "AutoSync", machineType == 2 ? 1 : 0);
    cfg.inet_lngSync_interval = num(f, "Internet", "SyncInterval", 60);
    cfg.inet_lngShow_connection_dialog = num(f, "Internet", "ShowConnectionDialog", 1);
    cfg.inet_lngDisconnect_after_sync = num(f, "Internet", "DisconnectAfterSync", 1);
    cfg.inet_lngHTTP_access_type = num(f, "Internet", "HTTPAccessType", 0);
    cfg.inet_strHTTP_proxy_server = str(f, "Internet", "HTTPProxyServer");
    cfg.inet_lngHTTP_proxy_port = num(f, "Internet", "HTTPProxyPort", 80);

    cfg.mail_strPOP3_server = str(f, "Mail", "POP3Server");
    cfg.mail_lngPOP3_port = num(f, "Mail", "POP3Port", 110);
    cfg.mail_bAllowPlainText = num(f, "Mail", "AllowPlainText", 0) == 1;
    cfg.mail_strMailer_name = str(f, "Mail", "MailerName");
    cfg.mail_lngMailer_type = num(f, "Mail", "MailerType", 0);
    cfg.mail_strMailer_command = str(f, "Mail", "MailerCommand");
    // Type 0 looks the command up by program name at each load, so it follows a changed desktop
    // entry; other types use the command in the file. The result itself is not saved.
    cfg.mail_strMailer_exec = cfg.mail_lngMailer_type == 0
                                  ? get_mailer_command(cfg.mail_strMailer_name)
                                  : cfg.mail_strMailer_command;
    // Worked out rather than stored: mail needs a server, a port other than 0 and, below, an
    // account with a password. Switching mail off lasts because the save removes the secret, even
    // when the server's name stays in the file.
    cfg.mail_bEnabled = !cfg.mail_strPOP3_server.isEmpty() && cfg.mail_lngPOP3_port != 0;
    cfg.mail_strUser.clear();
    cfg.mail_strPass.clear();
    cfg.mail_bSecret_unread = false;
    if (cfg.mail_bEnabled) {
        QString user, pass;
        const PanelSecret::Read read = loadMailSecret(user, pass);
        // keepMailSecretAsRead() is not called in this branch. On a first load nothing is then
        // known, so switching mail off still gets past the no-change test of storeMailSecret() and
        // clears the store. To save a new account, mail_bSecret_unread must be set back to false
        // first, as the save skips the store while it is true and mail is on.
        if (read == PanelSecret::Read::Unreadable) {
            // A failed read keeps mail on with empty values; what is stored stays as it is.
            cfg.mail_bSecret_unread = true;
            qCWarning(lcPanelConfig) << "the stored mail account could not be read; mail stays on";
        } else if (user.isEmpty() || pass.isEmpty()) {
            cfg.mail_bEnabled = false;
            keepMailSecretAsRead(QString(), QString());
        } else {
            cfg.mail_strUser = user;
            cfg.mail_strPass = pass;
            keepMailSecretAsRead(user, pass);
        }
    } else {
        // Mail off: a save with mail still off has nothing to remove.
        keepMailSecretAsRead(QString(), QString());
    }

    cfg.weather_strArea_code1 = str(f, "Weather", "AreaCode1");
    cfg.weather_strArea_code2 = str(f, "Weather", "AreaCode2");
    cfg.weather_strData_url = str(f, "Weather", "DataUrl", defaultWeatherUrl());
    cfg.weather_strArea_name1 = modWeather::GetAreaName(cfg.weather_strArea_code1);
    cfg.weather_strArea_name2 = modWeather::GetAreaName(cfg.weather_strArea_code2);

    cfg.clock_strNTP_server = str(f, "Clock", "NTPServer", defaultNtpServer());
    cfg.clock_lngSynchronize_NTP = num(f, "Clock", "SynchronizeNTP", 1);
    // Without a server there is nothing to ask; the 0 also goes into the file at the next save.
    if (cfg.clock_strNTP_server.isEmpty()) cfg.clock_lngSynchronize_NTP = 0;

    cfg.pictures_lngSlide_show = num(f, "Pictures", "SlideShow", 1);
    // A stored 2 becomes 5 and a stored 1000 becomes 300.
    cfg.pictures_lngSlide_show_interval =
        std::clamp(num(f, "Pictures", "SlideShowInterval", 30), 5, 300);

    for (int n = 0; n < 4; ++n) {
        cfg.plugin_arrClass_name[n] =
            str(f, "Plugins", QStringLiteral("ClassName%1").arg(n).toLatin1().constData(),
                QString::fromLatin1(kDefaultPlugins[n]));
    }
    // Cleared at each load, so a shift made for an earlier, smaller screen does not keep later
    // saves from writing the slots.
    g_bSkin_slots_shifted() = false;
    if (cfg.plugin_arrClass_name[1] == QStringLiteral("Panel.RedidaveDeroPlugin") &&
        screenSizeMode == 800) {
        // Front to back, since each slot must be read before it is overwritten. The default list
        // becomes ledgerctl.frmKakei, biorhythmctl.frmBio, healthgraphctl.frmKenkoG and an empty
        // slot.
        cfg.plugin_arrClass_name[1] = cfg.plugin_arrClass_name[2];
        cfg.plugin_arrClass_name[2] = cfg.plugin_arrClass_name[3];
        cfg.plugin_arrClass_name[3].clear();
        g_bSkin_slots_shifted() = true;
    }
    // Done after the shift, so the four classes known here get their picture by name wherever they
    // ended up; another id, or an empty slot, takes its TitlePath key from the file.
    for (int n = 0; n < 4; ++n) {
        const QString& id = cfg.plugin_arrClass_name[n];
        QString picture;
        if (id == QStringLiteral("ledgerctl.frmKakei"))
            picture = QStringLiteral("res/kakeibo.png");
        else if (id == QStringLiteral("biorhythmctl.frmBio"))
            picture = QStringLiteral("res/bio.png");
        else if (id == QStringLiteral("healthgraphctl.frmKenkoG"))
            picture = QStringLiteral("res/kenkog.png");
        else if (id == QStringLiteral("Panel.RedidaveDeroPlugin"))
            picture = QStringLiteral("res/rorurovu.png");
        cfg.plugin_arrTitle_path[n] =
            picture.isEmpty()
                ? str(f, "Plugins", QStringLiteral("TitlePath%1").arg(n).toLatin1().constData())
                : p.programFolder + picture;
    }
    return true;
}

bool save_panel_config(const QString&, const PanelConfigType& cfg)
{
    const QString& f = paths().panelIni;
    putStr(f, "Generic", "DataFolder", cfg.strData_folder);
    putStr(f, "Generic", "SkinName", cfg.strSkin_name);
    putNum(f, "Panel", "Left", cfg.panel_lngLeft);
    putNum(f, "Panel", "Top", cfg.panel_lngTop);
    putNum(f, "Menu", "Left", cfg.menu_lngLeft);
    putNum(f, "Menu", "Top", cfg.menu_lngTop);
    putNum(f, "Internet", "ConnectionType", cfg.inet_lngConnection_type);
    putNum(f, "Internet", "AutoSync", cfg.inet_lngAuto_sync);
    putNum(f, "Internet", "SyncInterval", cfg.inet_lngSync_interval);
    putNum(f, "Internet", "ShowConnectionDialog", cfg.inet_lngShow_connection_dialog);
    putNum(f, "Internet", "DisconnectAfterSync", cfg.inet_lngDisconnect_after_sync);
    putNum(f, "Internet", "HTTPAccessType", cfg.inet_lngHTTP_access_type);
    putStr(f, "Internet", "HTTPProxyServer", cfg.inet_strHTTP_proxy_server);
    putNum(f, "Internet", "HTTPProxyPort", cfg.inet_lngHTTP_proxy_port);
    // Only a user who switched mail off removes the stored secret; one that could not be read
    // at start is neither removed nor overwritten with the empty values it was read as.
    if (!cfg.mail_bEnabled)
        storeMailSecret(QString(), QString());
    else if (!cfg.mail_bSecret_unread)
        storeMailSecret(cfg.mail_strUser, cfg.mail_strPass);
    putStr(f, "Mail", "POP3Server", cfg.mail_strPOP3_server);
    putNum(f, "Mail", "POP3Port", cfg.mail_lngPOP3_port);
    // The account and password live in the secret store; older files may hold them, so they
    // are overwritten with empty values.
    putStr(f, "Mail", "POP3User", QString());
    putStr(f, "Mail", "POP3Pass", QString());
    putStr(f, "Mail", "MailerName", cfg.mail_strMailer_name);
    putNum(f, "Mail", "MailerType", cfg.mail_lngMailer_type);
    putStr(f, "Mail", "MailerCommand", cfg.mail_strMailer_command);
    putStr(f, "Weather", "AreaCode1", cfg.weather_strArea_code1);
    putStr(f, "Weather", "AreaCode2", cfg.weather_strArea_code2);
    putStr(f, "Weather", "DataUrl", cfg.weather_strData_url);
    putNum(f, "Clock", "SynchronizeNTP", cfg.clock_lngSynchronize_NTP);
    putStr(f, "Clock", "NTPServer", cfg.clock_strNTP_server);
    putNum(f, "Pictures", "SlideShow", cfg.pictures_lngSlide_show);
    putNum(f, "Pictures", "SlideShowInterval", cfg.pictures_lngSlide_show_interval);
    // A shifted slot list belongs to this screen only: the file keeps the user's choice.
    if (!g_bSkin_slots_shifted()) {
        for (int n = 0; n < 4; ++n) {
            putStr(f, "Plugins", QStringLiteral("ClassName%1").arg(n).toLatin1().constData(),
                   cfg.plugin_arrClass_name[n]);
        }
    }
    return true;
}

// Checks the skin's folder step by step. On false, g_strSkin_error() holds the message and caps is
// filled only as far as the checks got, so use it after true only.
bool skin_check_caps(SkinCapsType& caps, const QString& strName)
{
    g_strSkin_error().clear();
    caps.strName = strName;
    caps.strDir = paths().programFolder + QStringLiteral("skins/") + strName + u'/';
    caps.strCaps_path = caps.strDir + QStringLiteral("skincaps.def");
    const QString name = ini::getString(caps.strCaps_path, QStringLiteral("Caps"),
                                        QStringLiteral("Name"), QString(), 20);
    // A name that is not found reads as empty, which differs from any strName but an empty one;
    // hence the second test.
    if (name.compare(strName, Qt::CaseInsensitive) != 0 || strName.isEmpty()) {
        g_strSkin_error() = u'[' + strName + QStringLiteral("]スキン定義ファイルが不正です");
        return false;
    }
    caps.strDescription = ini::getString(caps.strCaps_path, QStringLiteral("Caps"),
                                         QStringLiteral("Description"), QString(), 21);
    caps.bMode1024 =
        ini::getInt(caps.strCaps_path, QStringLiteral("Caps"), QStringLiteral("Mode1024"), 0) != 0;
    caps.bMode800 =
        ini::getInt(caps.strCaps_path, QStringLiteral("Caps"), QStringLiteral("Mode800"), 0) != 0;
    if (!caps.bMode1024 && !caps.bMode800) {
        g_strSkin_error() =
            u'[' + strName +
            QStringLiteral("]1024, 800いずれかのモードをサポートしている必要があります");
        return false;
    }
    if (caps.bMode1024 &&
        !platform::paths::fileExists(caps.strDir + QStringLiteral("skin1024.def"))) {
        g_strSkin_error() =
            u'[' + strName + QStringLiteral("]1024モードの定義ファイルがありません");
        return false;
    }
    if (caps.bMode800 &&
        !platform::paths::fileExists(caps.strDir + QStringLiteral("skin800.def"))) {
        g_strSkin_error() = u'[' + strName + QStringLiteral("]800モードの定義ファイルがありません");
        return false;
    }
    return true;
}

QStringList list_mail_clients()
{
    QStringList names;
    for (const MailPrograms::Program& p : MailPrograms::list()) names << p.name;
    return names;
}

QString get_mailer_command(const QString& strName)
{
    return MailPrograms::commandOf(strName).left(260);
}

QString mailSecretFile()
{
    return platform::registry::configFolder() + QStringLiteral("panel-mail.secret");
}

namespace {

// Writes two lines, account then password, each in Base64, so a line break inside a value cannot
// shift the lines: abc is stored as YWJj. False also when the file was written but its mode could
// not be set.
bool storeMailSecretFile(const QString& user, const QString& password)
{
    const QString file = mailSecretFile();
    namespace dr = platform::dataroot;
    dr::makeFolder(QFileInfo(file).absolutePath());
    const QByteArray bytes = user.toUtf8().toBase64() + '\n' + password.toUtf8().toBase64() + '\n';
    // The account's own folder, not the household's: a link at the name is replaced by the
    // rename, never written through.
    if (!platform::recovery::replaceFile(file, bytes)) return false;
    // The owner's alone, whatever the folder gives a new file.
    QFile written;
    // loadMailSecretFile() turns down a file with read bits for group or others, so without this
    // step the secret might not load at the next start.
    return dr::openFile(written, file, QIODevice::ReadOnly) &&
           ::fchmod(written.handle(), 0600) == 0;
}

// Fills user and password only for Found. Missing means there is no file at all; one that cannot
// be opened, that others may read or that does not split in two is Unreadable, which keeps mail on
// instead of switching it off.
PanelSecret::Read loadMailSecretFile(QString& user, QString& password)
{
    namespace dr = platform::dataroot;
    const QString file = mailSecretFile();
    if (dr::kindOf(file) == dr::Kind::Missing) return PanelSecret::Read::Missing;
    QFile in;
    if (!dr::openFile(in, file, QIODevice::ReadOnly)) return PanelSecret::Read::Unreadable;
    // A file that others may read is not trusted with a password.
    struct stat st
    {
    };
    if (::fstat(in.handle(), &st) != 0 || (st.st_mode & (S_IRGRP | S_IROTH)))
        return PanelSecret::Read::Unreadable;
    const QList<QByteArray> lines = in.read(64 * 1024).split('\n');
    // Two values with their line breaks split into three parts, the last one empty. Fewer than two
    // means not even one line break was read, as with an empty file.
    if (lines.size() < 2) return PanelSecret::Read::Unreadable;
    user = QString::fromUtf8(QByteArray::fromBase64(lines[0]));
    password = QString::fromUtf8(QByteArray::fromBase64(lines[1]));
    return PanelSecret::Read::Found;
}

}  // namespace

namespace {

// The secret as it stands (as read at the start, or as last written): a save that does not
// change it writes nothing, so neither the panel's end nor the session's end reaches the store.
struct SecretKept
{
    std::mutex m;
    std::condition_variable idle;
    // False until a load or a write has set user and password; while it is false, no save counts
    // as unchanged.
    bool known = false;
    QString user, password;
    quint64 generation = 0;  // the newest write; an older one still running leaves the file
    // Threads from their start in storeMailSecret() to their last look at the file;
    // waitForMailSecret() waits for 0.
    int running = 0;
    bool told = false;
};

SecretKept& kept()
{
    static auto* k = new SecretKept;  // never destroyed: a write may outlive the program's end
    return *k;
}

std::function<void(const QString&)>& noticeFn()
{
    // Not guarded by a lock: the queued call in tellSecretInFile() reads it on the application's
    // thread, so set it on that thread.
    static std::function<void(const QString&)> fn;
    return fn;
}

int& storeTimeoutMs()
{
    static int ms = 10000;
    return ms;
}

const QString kSecretInFile = QStringLiteral(
    "メールのアカウントとパスワードを、デスクトップのパスワードの保管場所に保存できませんでした。"
    "\nこのユーザーだけが読めるファイルに保存しました。");

// Told once a run, on the window thread, when the store did not take the secret.
void tellSecretInFile()
{
    SecretKept& k = kept();
    {
        const std::lock_guard<std::mutex> lock(k.m);
        if (k.told) return;
        k.told = true;
    }
    qCWarning(lcPanelConfig) << "the mail secret stays in the owner-only file";
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The caller is a write thread, so the notice is queued to the application's thread; with no
    // notice function set the call does nothing.
    QMetaObject::invokeMethod(
        app,
        [] {
            if (noticeFn()) noticeFn()(kSecretInFile);
        },
        Qt::QueuedConnection);
}

}  // namespace

void setMailSecretNotice(std::function<void(const QString&)> notice)
{
    noticeFn() = std::move(notice);
}

void setMailSecretTimeoutForTests(int ms) { storeTimeoutMs() = ms; }

// False when writes are still running after ms. A notice may still be queued just after a true
// answer, as a thread tells only after counting itself out.
bool waitForMailSecret(int ms)
{
    SecretKept& k = kept();
    std::unique_lock<std::mutex> lock(k.m);
    return k.idle.wait_for(lock, std::chrono::milliseconds(ms), [&] { return k.running == 0; });
}

void forgetMailSecretForTests()
{
    SecretKept& k = kept();
    const std::lock_guard<std::mutex> lock(k.m);
    // generation and running stay as they are, since a write still on its way counts on both.
    k.known = false;
    k.user.clear();
    k.password.clear();
    k.told = false;
}

// Keeps the account and password; two empty values remove them. The return value speaks for the
// file only: the desktop's store answers later, on the thread, and a removal always returns true.
bool storeMailSecret(const QString& user, const QString& password)
{
    SecretKept& k = kept();
    quint64 generation = 0;
    {
        const std::lock_guard<std::mutex> lock(k.m);
        if (k.known && k.user == user && k.password == password) return true;
        k.known = true;
        k.user = user;
        k.password = password;
        // Numbers the writes: if write 1 is still waiting on the keyring when write 2 begins, it
        // later finds 1 against 2 and leaves the file that write 2 made.
        generation = ++k.generation;
        ++k.running;
    }
    // The owner-only file holds the new secret at once (or goes with it); the desktop's store
    // is written off the window thread, and only a store that took it removes the file.
    const bool remove = user.isEmpty() && password.isEmpty();
    bool written = true;
    if (remove)
        platform::dataroot::removeFile(mailSecretFile());
    else
        written = storeMailSecretFile(user, password);
    const int timeout = storeTimeoutMs();
    std::thread([remove, user, password, generation, timeout] {
        SecretKept& k = kept();
        bool stored = false;
        if (remove)
            PanelSecret::clear(timeout);
        else
            stored = PanelSecret::store(user, password, timeout);
        bool told = false;
        {
            // Held across both the test and the removal. A newer write raises generation under
            // this lock before it writes the file, so the file removed here cannot be the newer
            // one.
            const std::lock_guard<std::mutex> lock(k.m);
            // A newer write decides about the file.
            if (generation == k.generation && !remove) {
                // With no secret service on the bus the file is the usual place for the secret, so
                // available() being false means no notice.
                if (stored)
                    platform::dataroot::removeFile(mailSecretFile());
                else
                    told = PanelSecret::available();
            }
            // Counted out after the file is dealt with, so a wait that ends with true finds it
            // settled.
            --k.running;
        }
        k.idle.notify_all();
        // Called after the lock is released: tellSecretInFile() takes the same mutex, which one
        // thread must not lock twice.
        if (told) tellSecretInFile();
    }).detach();
    return written;
}

// Asks the desktop's store first and the file only when the store did not give both values. user
// and password come back empty unless the answer is Found.
PanelSecret::Read loadMailSecret(QString& user, QString& password)
{
    user.clear();
    password.clear();
    const PanelSecret::Read store = PanelSecret::lookup(user, password);
    if (store == PanelSecret::Read::Found) return store;
    const PanelSecret::Read file = loadMailSecretFile(user, password);
    if (file == PanelSecret::Read::Found) return file;
    user.clear();
    password.clear();
    // Unreadable from either side wins over Missing, so a locked keyring with no file beside it is
    // not taken for an account that was never set. Only two Missing answers give Missing.
    return store == PanelSecret::Read::Unreadable ? store : file;
}

// Records the values without writing them, so storeMailSecret() drops a save that brings the same
// ones back. generation is not raised: a write still running keeps its say over the file.
void keepMailSecretAsRead(const QString& user, const QString& password)
{
    SecretKept& k = kept();
    const std::lock_guard<std::mutex> lock(k.m);
    k.known = true;
    k.user = user;
    k.password = password;
}

}  // namespace infopanel::modConfig
