#include "platform/menuctl/MenuControl.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QLoggingCategory>
#include <QTimer>
#include <utility>

#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"

Q_LOGGING_CATEGORY(lcMenuctl, "suite.platform.menuctl")

namespace platform::menuctl {

using automation::CallResult;
using automation::ClassProxy;

QList<MenuApplication> standardApplications()
{
    return {
        {0, QStringLiteral("socialbook"), QStringLiteral("clsOtukiai"),
         QStringLiteral("OtukiaiEnd"), true},
        {1, QStringLiteral("dailylog"), QStringLiteral("clsNikka"), QStringLiteral("NikkaEnd"),
         true},
        {2, QStringLiteral("organizer"), QStringLiteral("clsSeiri"), QStringLiteral("SeiriEnd"),
         true},
        {3, QStringLiteral("homeledger"), QStringLiteral("clsKakeibo"),
         QStringLiteral("KakeiboEnd"), false},
        {4, QStringLiteral("recipebook"), QStringLiteral("clsRyori"), QStringLiteral("RyoriEnd"),
         true, true},
        {5, QStringLiteral("lifeplanner"), QStringLiteral("clsLife"), QStringLiteral("LifeEnd"),
         false},
        {6, QStringLiteral("suiteutil"), QStringLiteral("clsUtility"), QStringLiteral("UtilityEnd"),
         false},
    };
}

MenuControl::MenuControl(QObject* parent)
    : QObject(parent), m_applications(standardApplications()), m_bus(QDBusConnection::sessionBus())
{
}

MenuControl::~MenuControl()
{
    // Lets go of the classes; the applications live on by their own windows.
    for (auto& [code, running] : m_running) delete running->proxy;
    qDeleteAll(m_retired);
}

void MenuControl::setApplications(const QList<MenuApplication>& applications)
{
    m_applications = applications;
}

void MenuControl::setBus(const QDBusConnection& bus) { m_bus = bus; }

bool MenuControl::isRunning(quint8 code) const { return m_running.count(code) > 0; }

const MenuApplication* MenuControl::application(quint8 code) const
{
    for (const MenuApplication& app : m_applications) {
        if (app.code == code) return &app;
    }
    return nullptr;
}

QString MenuControl::commandText(const MenuApplication& application) const
{
    return commandTextFor(application, m_subCommand);
}

QString commandTextFor(const MenuApplication& application, const QVariant& subCommand)
{
    const QString text = [&subCommand] {
        if (!subCommand.isValid() || subCommand.isNull()) return QString();
        switch (subCommand.metaType().id()) {
            case QMetaType::UChar:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
                return QString::number(subCommand.toLongLong());
            default:
                return subCommand.toString();
        }
    }();
    if (application.zeroSubCodeIsEmpty && text == QStringLiteral("0")) return QString();
    return text;
}

bool MenuControl::start(quint8 code)
{
    if (code == kCloseAll) return closeAll();
    const MenuApplication* app = application(code);
    if (!app) return false;
    return startApplication(*app);
}

bool MenuControl::startApplication(const MenuApplication& app)
{
    const quint8 code = app.code;
    std::shared_ptr<Running> running;
    auto found = m_running.find(code);
    if (found != m_running.end()) {
        running = found->second;
    } else {
        running = std::make_shared<Running>();
        running->proxy = new ClassProxy(app.deliverable, app.className, m_bus, this);
        connect(running->proxy, &ClassProxy::eventRaised, this,
                [this, code](const QString& name, const QVariantList& args) {
                    onEvent(code, name, args);
                });
        connect(running->proxy, &ClassProxy::serverLost, this, [this, code] { ended(code); });
        QString error;
        ++m_callDepth;
        const bool created = running->proxy->create(&error);
        --m_callDepth;
        if (!created) {
            qCWarning(lcMenuctl) << "could not start" << app.deliverable << error;
            retire(running->proxy);
            return false;
        }
        m_running[code] = running;
    }

    // Counted before the call: the application may end inside MainShow (a social book with
    // no address book, the postcard hand-over), and that end must match this start.
    ++running->acceptedStarts;
    running->starting = true;
    running->endedWhileStarting = false;
    const QVariantList args =
        app.mainShowTakesCommand ? QVariantList{commandText(app)} : QVariantList{};
    // MainShow may wait in the application's password prompt.
    const CallResult result = callApplication(running->proxy, QStringLiteral("MainShow"), args);
    running->starting = false;
    if (running->endedWhileStarting)
        return true;  // its end has been reported already, so the start counts
    if (result.ok) return true;
    // The application ended before it could answer (killed at once, the session ending): that
    // is its end, reported as an end during MainShow is, whichever of the call's failure and the
    // news of its end came first.
    if (m_running.count(code) > 0 && m_bus.interface() &&
        !m_bus.interface()->isServiceRegistered(automation::busName(app.deliverable)).value()) {
        qCWarning(lcMenuctl) << app.deliverable << "ended during its start";
        ended(code);
        return true;
    }

    qCWarning(lcMenuctl) << "MainShow of" << app.deliverable << "failed:" << result.errorName
                         << result.errorMessage;
    --running->acceptedStarts;
    if (running->acceptedStarts <= 0 && m_running.count(code) > 0) {
        m_running.erase(code);
        retire(running->proxy);
    }
    return false;
}

bool MenuControl::closeAll()
{
    // Ask in code order; a copy, since ends change the map while we ask.
    std::vector<std::pair<quint8, std::shared_ptr<Running>>> asked(m_running.begin(),
                                                                   m_running.end());
    for (auto& [code, running] : asked) {
        if (m_running.count(code) == 0) continue;  // ended meanwhile
        // The application may ask the user about unsaved changes first.
        const CallResult answer = callApplication(running->proxy, QStringLiteral("FncEndCheck"),
                                                  {QVariant::fromValue(qint16(0))});
        if (m_running.count(code) == 0)
            continue;  // its end event (or its exit) came with the answer
        if (!answer.flag()) return false;
        // It agreed but raised no end event (it had no window open): it has ended all the same.
        ended(code);
    }
    Q_EMIT CloseActiveX(kCloseAll);
    return true;
}

void MenuControl::onEvent(quint8 code, const QString& name, const QVariantList& args)
{
    const MenuApplication* app = application(code);
    if (!app) return;
    if (name == app->endEvent)
        ended(code);
    else if (name == QLatin1String("QuillStart"))
        handOver(args, false);
    else if (name == QLatin1String("QuillStart2"))
        handOver(args, true);
}

void MenuControl::handOver(const QVariantList& args, bool wide)
{
    const QString path = args.value(0).toString();
    // The path comes from another process and goes on to start a program with it: only an
    // absolute path that does not climb out of its folder is passed on.
    const bool climbs = path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || climbs) {
        qCWarning(lcMenuctl) << "hand-over path refused";
        return;
    }
    if (wide)
        Q_EMIT OpenHagaki2(path);
    else
        Q_EMIT OpenHagaki(path);
}

void MenuControl::ended(quint8 code)
{
    auto found = m_running.find(code);
    if (found == m_running.end()) return;
    std::shared_ptr<Running> running = found->second;
    m_running.erase(found);
    if (running->starting) running->endedWhileStarting = true;
    // Letting go of the class lets the application's process end.
    retire(running->proxy);
    for (int i = 0; i < running->acceptedStarts; ++i) Q_EMIT CloseActiveX(code);
}

}  // namespace platform::menuctl

namespace platform::menuctl {

CallResult MenuControl::callApplication(ClassProxy* proxy, const QString& method,
                                        const QVariantList& args)
{
    // Both calls the control makes may wait for the user (a password prompt, a question
    // about unsaved changes), so they run without a reply timeout.
    ++m_callDepth;
    const CallResult result = proxy->call(method, args, ClassProxy::Wait::ForUser);
    --m_callDepth;
    if (m_callDepth == 0) purgeRetired();
    return result;
}

void MenuControl::retire(ClassProxy* proxy)
{
    proxy->release();
    disconnect(proxy, nullptr, this, nullptr);
    m_retired.append(proxy);
    // We may be inside this proxy's own signal or call; it goes when nothing is on the stack.
    if (m_callDepth == 0)
        QTimer::singleShot(0, this, [this] {
            if (m_callDepth == 0) purgeRetired();
        });
}

void MenuControl::purgeRetired()
{
    const QList<ClassProxy*> retired = std::exchange(m_retired, {});
    qDeleteAll(retired);
}

}  // namespace platform::menuctl
