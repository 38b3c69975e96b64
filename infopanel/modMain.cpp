#include "infopanel/modMain.h"

#include "infopanel/PanelControlClass.h"
#include "infopanel/PanelDatabase.h"
#include "infopanel/modCommon.h"
#include "infopanel/modConfig.h"
#include "infopanel/modLumora.h"
#include "infopanel/modMemoTakeover.h"
#include "platform/ini/Profile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QLockFile>
#include <QProcess>

namespace infopanel::modMain {

QString& g_strQl_argument()
{
    static QString argument;
    return argument;
}

StartMode chooseStartMode(const QStringList& words)
{
    const int n = int(words.size()) - 1;
    if (n < 1)
        return StartMode::Panel;
    const QString first = words[1].toLower();
    if (first == QStringLiteral("/menu"))
        return StartMode::Menu;
    if (n >= 2 && first == QStringLiteral("/closeql"))
        return StartMode::CloseQl;
    if (n >= 2 && first == QStringLiteral("/ql"))
        return StartMode::Ql;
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
    if (holdsBusName() || lockFile())
        return false;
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

bool claimInstance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        const auto reply = bus.interface()->registerService(
            busName(), QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        holdsBusName() = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
        return holdsBusName();
    }
    auto lock = std::make_unique<QLockFile>(modConfig::paths().panelFolder + QStringLiteral("Panel.lock"));
    if (!lock->tryLock(0))
        return false;
    lockFile() = std::move(lock);
    return true;
}

bool postcardProgramRuns()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
           && bus.interface()->isServiceRegistered(QStringLiteral("jp.orvanta.Lumora6.postcardprint")).value();
}

}  // namespace

void releaseInstance()
{
    if (holdsBusName()) {
        QDBusConnection::sessionBus().interface()->unregisterService(busName());
        holdsBusName() = false;
    }
    lockFile().reset();
}

StartResult Main(const StartOptions& o)
{
    StartResult result;
    const QString place = QStringLiteral("modMain::Main()");
    modConfig::init_panel_paths(o.programFolder);
    const modConfig::Paths& p = modConfig::paths();
    // A second copy ends before it touches the running panel's log.
    if (anotherCopyRuns())
        return result;
    modCommon::setLogFolder(p.panelFolder);
    modCommon::init_log(place);

    const QString bootlog = p.dataRoot + QStringLiteral("bootlog.ini");
    const auto firstSetup = [&] {
        return platform::ini::getString(bootlog, QStringLiteral("Environment"),
                                        QStringLiteral("FirstSetup"), QString(), 256);
    };
    if (firstSetup().toLower() != QStringLiteral("success")) {
        const QString program = PanelControlClass::suiteProgram(QStringLiteral("dataport"));
        if (o.runConversion)
            o.runConversion(program);
        else
            QProcess::execute(program, {});
        const QString value = firstSetup();
        if (value.toLower() != QStringLiteral("success")) {
            modCommon::write_log(place, QString::fromUtf8("データ変換EXE"), QString::fromUtf8("ERROR: 失敗"), value);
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

    modCommon::write_log(place, QString::fromUtf8("パネル制御クラス生成開始"));
    result.panel = std::make_unique<PanelControlClass>(o.menu);
    if (o.showMessage)
        result.panel->showMessage = o.showMessage;
    QString failure;
    if (!result.panel->panel_initialize(&failure)) {
        if (o.showMessage)
            o.showMessage(failure);
        result.panel.reset();
        return result;
    }
    result.panel->Name = QStringLiteral("PanelControlClass");
    modCommon::write_log(place, QString::fromUtf8("パネル制御クラス生成終了"), QStringLiteral("OK"));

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
        modLumora::LaunchApp(0, 17, words.value(2));
        break;
    case StartMode::CloseQl:
        rc = result.panel->PANEL_set_menu_mode(0, 0, false, false);
        modLumora::LaunchApp(0, 16, words.value(2));
        break;
    case StartMode::None:
        break;
    }
    if (rc != 0) {
        if (o.showMessage)
            o.showMessage(QStringLiteral("at Main()_Initialize()\r\n") + QString::fromUtf8("ウィンドウ表示失敗"));
        result.panel.reset();
        return result;
    }
    result.run = true;
    return result;
}

}  // namespace infopanel::modMain
