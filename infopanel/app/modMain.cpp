#include "infopanel/app/modMain.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/modLumora.h"
#include "infopanel/data/PanelDatabase.h"
#include "infopanel/data/PanelRefusals.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/data/modMemoTakeover.h"
#include "infopanel/parts/PanelPart.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/DataFolders.h"
#include "platform/ini/Profile.h"
#include "platform/osirase/Osirase.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Sound.h"

namespace infopanel::modMain {

QString& g_strQl_argument()
{
    static QString argument;
    return argument;
}

StartMode chooseStartMode(const QStringList& words)
{
    const int n = int(words.size()) - 1;
    if (n < 1) return StartMode::Panel;
    const QString first = words[1].toLower();
    if (first == QStringLiteral("/menu")) return StartMode::Menu;
    if (n >= 2 && first == QStringLiteral("/closeql")) return StartMode::CloseQl;
    if (n >= 2 && first == QStringLiteral("/ql")) return StartMode::Ql;
    return StartMode::Panel;
}

QString busName() { return QStringLiteral("jp.orvanta.Lumora6.infopanel"); }

namespace {

std::unique_ptr<QLockFile>& lockFile()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
bool& holdsBusName()
{
    static bool held = false;
    return held;
}

// Another copy of the panel runs when it holds the panel's bus name (or, without a session
// bus, its lock file in the panel folder).
bool anotherCopyRuns()
{
    if (holdsBusName() || lockFile()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface())
        return bus.interface()->isServiceRegistered(busName()).value();
    QLockFile probe(modConfig::paths().panelFolder + QStringLiteral("Panel.lock"));
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

// This account's running panel, whatever bus it is on: a lock in the account's own folder.
std::unique_ptr<QLockFile>& accountLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The value of one entry of a process's environment ("" when it has none or cannot be read).
QString environmentOf(qint64 pid, const QByteArray& name)
{
    QFile f(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& entry : f.readAll().split('\0'))
        if (entry.startsWith(name + '=')) return QString::fromLocal8Bit(entry.mid(name.size() + 1));
    return {};
}

// A panel of this account (this program, by its file) that holds the account's lock but not the
// bus name on this bus, and whose own bus is gone (its daemon ended): it lost its bus, told the
// family so, and nothing can reach it any more. It is ended as the session's end ends it, so that
// the start the family was advised to make goes on; a panel on a bus that still answers is kept.
bool endPanelThatLostItsBus(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid()) return false;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (exe.isEmpty() || exe != QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget())
        return false;
    const QString address = environmentOf(pid, "DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) return false;
    const QString probe = QStringLiteral("lost-bus-probe");
    const bool answers = QDBusConnection::connectToBus(address, probe).isConnected();
    QDBusConnection::disconnectFromBus(probe);
    if (answers) return false;
    modCommon::write_log(QStringLiteral("modMain::claimInstance()"),
                         QString::fromUtf8("バスを失った前回のパネルを終了"), QString::number(pid));
    return ::kill(pid_t(pid), SIGTERM) == 0;
}

void takeAccountLock()
{
    auto lock = std::make_unique<QLockFile>(platform::registry::configFolder() +
                                            QStringLiteral("infopanel-running.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        qint64 pid = 0;
        QString host, app;
        if (lock->getLockInfo(&pid, &host, &app) && endPanelThatLostItsBus(pid))
            lock->tryLock(20000);
    }
    if (lock->isLocked()) accountLock() = std::move(lock);
}

// A panel whose bus went away (its daemon ended) says so once: nothing it starts can start any
// more, and the start of the suite the family is advised to make ends it.
void watchBus()
{
    static bool watching = false;
    if (watching) return;
    watching = true;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (QDBusConnection::sessionBus().isConnected()) return;
        timer->stop();
        modCommon::write_log(QStringLiteral("modMain::watchBus()"),
                             QString::fromUtf8("セッションバス切断"), QStringLiteral("ERROR"));
        common::basModalShow::FncMsgBox(
            QString::fromUtf8("セッションバスとの接続が切れたため、「Lumora」のソフトを起動できなく"
                              "なりました。\r\nスイートを起動し直してください。起動し直すと、"
                              "この「Lumora」は終了します。"),
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
    });
    timer->start();
}

bool claimInstance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        const auto reply =
            bus.interface()->registerService(busName(), QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        holdsBusName() =
            reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
        if (holdsBusName()) {
            takeAccountLock();
            if (QCoreApplication::instance()) watchBus();
        }
        return holdsBusName();
    }
    auto lock =
        std::make_unique<QLockFile>(modConfig::paths().panelFolder + QStringLiteral("Panel.lock"));
    if (!lock->tryLock(0)) return false;
    lockFile() = std::move(lock);
    return true;
}

bool postcardProgramRuns()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()
               ->isServiceRegistered(QStringLiteral("jp.orvanta.Lumora6.postcardprint"))
               .value();
}

}  // namespace

void releaseInstance()
{
    if (holdsBusName()) {
        QDBusConnection::sessionBus().interface()->unregisterService(busName());
        holdsBusName() = false;
    }
    lockFile().reset();
    accountLock().reset();
}

namespace {

// The window shown while the panel starts: the suite's name on the panel's colours.
class frmSplash : public QWidget
{
public:
    frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("frmSplash"));
        setFixedSize(360, 180);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xFF, 0xF4, 0xDC));
        g.setColorAt(1, QColor(0xF2, 0xC9, 0x8A));
        p.fillRect(rect(), g);
        p.setPen(QColor(0x8A, 0x4B, 0x12));
        QFont f = font();
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect().adjusted(0, 0, 0, -30), Qt::AlignCenter, QString::fromUtf8("Lumora６"));
        f.setPixelSize(16);
        f.setBold(false);
        p.setFont(f);
        p.drawText(rect().adjusted(0, 70, 0, 0), Qt::AlignCenter,
                   QString::fromUtf8("生活情報パネル"));
    }
};

}  // namespace

StartResult Main(const StartOptions& o)
{
    StartResult result;
    const QString place = QStringLiteral("modMain::Main()");
    modConfig::init_panel_paths(o.programFolder);
    if (!o.pluginFolder.isEmpty()) PartRegistry::setPluginFolder(o.pluginFolder);
    const modConfig::Paths& p = modConfig::paths();
    namespace dr = platform::dataroot;
    // What the start meets is told at its end, together; only then are later refusals told as
    // they come.
    PanelRefusals::setHeld(true);
    struct Release
    {
        ~Release() { PanelRefusals::setHeld(false); }
    } release;
    // The panel folder holds the lock, the log and the database: a link, a FIFO or a device in
    // its place is kept, and the family is told what it is, never that another copy runs.
    QString panelFolder = p.panelFolder;
    while (panelFolder.size() > 1 && panelFolder.endsWith(u'/')) panelFolder.chop(1);
    if (dr::kindOf(panelFolder) != dr::Kind::Folder) {
        dr::refuse(panelFolder);
        if (o.showMessage)
            o.showMessage(
                dr::takeNotice() + QStringLiteral("\r\n") +
                QString::fromUtf8("パネルのフォルダを使えないため、パネルを起動できません。"));
        return result;
    }
    // A second copy ends before it touches the running panel's log.
    if (anotherCopyRuns()) return result;
    modCommon::setLogFolder(p.panelFolder);
    modCommon::init_log(place);

    const QString bootlog = p.dataRoot + QStringLiteral("bootlog.ini");
    // Whether the data set-up ran is read from "bootlog.ini" alone: a link, a FIFO or a device
    // there is kept, and the family is told what it is and why the panel does not start.
    const dr::Kind bootlogKind = dr::kindOf(bootlog);
    // A plain file this account may not read (another member's file linked in here) is refused
    // the same: the set-up would otherwise run again and replace it.
    QByteArray bootlogBytes;
    const bool bootlogUnreadable =
        bootlogKind == dr::Kind::File && !dr::readFile(bootlog, &bootlogBytes, 1 << 20);
    if ((bootlogKind != dr::Kind::File && bootlogKind != dr::Kind::Missing) || bootlogUnreadable) {
        dr::refuse(bootlog);
        modCommon::write_log(place, QStringLiteral("bootlog.ini"),
                             QString::fromUtf8("ERROR: 拒否"));
        if (o.showMessage)
            o.showMessage(dr::takeNotice() + QStringLiteral("\r\n") +
                          QString::fromUtf8("データの準備が済んだかどうかを確かめられないため、"
                                            "パネルを起動できません。"));
        return result;
    }
    const auto firstSetup = [&] {
        return platform::ini::getString(bootlog, QStringLiteral("Environment"),
                                        QStringLiteral("FirstSetup"), QString(), 256);
    };
    if (firstSetup().toLower() != QStringLiteral("success")) {
        const QString program = PanelControlClass::suiteProgram(QStringLiteral("dataport"));
        int code = 0;
        if (o.runConversion)
            o.runConversion(program);
        else
            code = QProcess::execute(program, {});
        const QString value = firstSetup();
        if (value.toLower() != QStringLiteral("success")) {
            modCommon::write_log(place, QString::fromUtf8("データ変換EXE"),
                                 QString::fromUtf8("ERROR: 失敗"),
                                 QStringLiteral("%1 (%2)").arg(value).arg(code));
            // The family is told, and the run that started the panel learns it failed.
            const QString why = code == -2 ? QString::fromUtf8(
                                                 "データの準備をするプログラムを起動で"
                                                 "きませんでした。")
                                           : QString::fromUtf8("データの準備ができませんでした。");
            if (o.showMessage)
                o.showMessage(why + QString::fromUtf8(
                                        "初めての設定が終わらなかったため、「Lumora６」を起動"
                                        "できません。もう一度起動してください。何度起動しても同じ"
                                        "ときは、スイートをインストールし直してください。"));
            result.status = 1;
            return result;
        }
        modCommon::write_log(place, QString::fromUtf8("データ変換EXE"), QStringLiteral("OK"));
        PanelDatabase::ensureExists();
        modMemoTakeover::takeover_old_memos(PanelDatabase::path());
        modCommon::write_log(place, QString::fromUtf8("メモデータ引継ぎ"), QStringLiteral("OK"));
    }
    if (postcardProgramRuns()) {
        modCommon::write_log(place, QString::fromUtf8("はがき印刷機能動作中のため終了"));
        return result;
    }
    if (!claimInstance()) {
        modCommon::write_log(place, QString::fromUtf8("２重起動のため終了"));
        return result;
    }

    const QStringList words = modCommon::split_command_line(modCommon::joinArguments(o.arguments));
    result.mode = o.automation ? StartMode::None : chooseStartMode(words);

    // The splash window stays up from here until the first mode is entered.
    std::unique_ptr<QWidget> splash;
    if (result.mode == StartMode::Panel || result.mode == StartMode::Menu) {
        splash = std::make_unique<frmSplash>();
        modCommon::center_in_work_area(splash.get());
        splash->show();
        QCoreApplication::processEvents();
        const QString sound = modConfig::paths().programFolder + QStringLiteral("res/orbwide6.wav");
        if (o.playSound)
            o.playSound(sound);
        else
            platform::ui::PlaySoundFile(sound);
        const int depth = o.colorDepth ? o.colorDepth() : modCommon::get_color_depth();
        if (depth < 16) {
            modCommon::write_log(place, QString::fromUtf8("色数不足"));
            if (o.showMessage)
                o.showMessage(QString::fromUtf8(
                    "お使いの画面設定では、Lumora６が正しく表示されない可能性があります。"
                    "16ビット以上のカラーモードに設定してください。"));
        }
    }

    modCommon::write_log(place, QString::fromUtf8("パネル制御クラス生成開始"));
    result.panel = std::make_unique<PanelControlClass>(o.menu);
    if (o.showMessage) result.panel->showMessage = o.showMessage;
    QString failure;
    if (!result.panel->panel_initialize(&failure)) {
        if (o.showMessage) o.showMessage(failure);
        result.panel.reset();
        return result;
    }
    result.panel->Name = QStringLiteral("PanelControlClass");
    // The week's notices come from the family registry and the ledgers of the data root.
    result.panel->refreshNotices = [] {
        const modConfig::Paths& p = modConfig::paths();
        const QString dirName = p.installFolder + QStringLiteral("DirName.ini");
        const auto folder = [&](const char* key, const char* fallback) {
            return p.dataRoot +
                   platform::ini::dataFolderName(dirName, QLatin1String(key),
                                                 QLatin1String(fallback)) +
                   u'/';
        };
        platform::osirase::clsOsirase notices(
            {folder("comPath", "com"), folder("kakeiPath", "kakeibo"), p.panelFolder});
        const bool ok = notices.ProGetAllData();
        // Osirase.ini refused (a link, a FIFO, a device there) is told whenever it is written,
        // once per cause.
        PanelRefusals::tell();
        return ok;
    };
    modCommon::write_log(place, QString::fromUtf8("パネル制御クラス生成終了"),
                         QStringLiteral("OK"));

    int32_t rc = 0;
    switch (result.mode) {
        case StartMode::Panel:
            modCommon::write_log(place, QString::fromUtf8("パネルモードで起動開始"));
            rc = result.panel->PANEL_set_panel_mode(0, 0, false);
            break;
        case StartMode::Menu:
            modCommon::write_log(place, QString::fromUtf8("メニューモードで起動開始"));
            rc = result.panel->PANEL_set_menu_mode(0, 0, false, false);
            break;
        case StartMode::Ql:
            rc = result.panel->PANEL_set_menu_mode(0, 0, false, true);
            g_strQl_argument() = words.value(2);
            // The panel waits hidden for the social book: when it cannot start, the user is told
            // and the panel shows itself instead of waiting for an end that never comes.
            if (!modLumora::LaunchApp(0, 17, words.value(2))) result.panel->launch_failed(0);
            break;
        case StartMode::CloseQl:
            rc = result.panel->PANEL_set_menu_mode(0, 0, false, false);
            if (!modLumora::LaunchApp(0, 16, words.value(2))) result.panel->launch_failed(0);
            break;
        case StartMode::None:
            break;
    }
    if (rc != 0) {
        if (o.showMessage)
            o.showMessage(QStringLiteral("at Main()_Initialize()\r\n") +
                          QString::fromUtf8("ウィンドウ表示失敗"));
        result.panel.reset();
        return result;
    }
    splash.reset();
    // What the start refused (a link, a FIFO, a device where a file of the panel belongs) is
    // told once, naming each; the panel goes on without it.
    const QString refused = PanelRefusals::notYetTold();
    if (!refused.isEmpty() && o.showMessage) o.showMessage(refused);
    result.run = true;
    return result;
}

}  // namespace infopanel::modMain
