#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

namespace platform::automation {
class ClassProxy;
struct CallResult;
}  // namespace platform::automation

namespace platform::menuctl {

// One application the menu control can start, by its application code.
struct MenuApplication
{
    quint8 code = 0;
    QString deliverable;        // bus name part: "homeledger"
    QString className;          // "clsKakeibo"
    QString endEvent;           // the class's event that ends its interactive run
    bool mainShowTakesCommand;  // MainShow(pCommand) rather than MainShow()
    // The sub-code 0 of a click on the application's icon becomes an empty command text: the
    // recipe book opens its windows only for "" (its "0" opens nothing).
    bool zeroSubCodeIsEmpty = false;
};

// The command text MainShow receives for a sub-command: numbers as their decimal text, texts
// as they are, nothing as "".
QString commandTextFor(const MenuApplication& application, const QVariant& subCommand);

// The suite's seven applications: 0 socialbook, 1 dailylog, 2 organizer, 3 homeledger,
// 4 recipebook, 5 lifeplanner, 6 suiteutil.
QList<MenuApplication> standardApplications();

// The invisible control through which the panel starts the suite's applications and learns
// of their end. It creates an application's public class on the session bus (starting the
// program when it is not running), calls MainShow with the sub-command as the command text,
// and raises CloseActiveX with the application's code when the application has ended; it
// passes the social book's postcard hand-over on as OpenHagaki / OpenHagaki2.
class MenuControl : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 kCloseAll = 99;

    explicit MenuControl(QObject* parent = nullptr);
    ~MenuControl() override;

    // Tests put stand-ins in place of the real applications and use another bus.
    void setApplications(const QList<MenuApplication>& applications);
    void setBus(const QDBusConnection& bus);

    // The sub-command of the next start; it becomes the command text of MainShow ("16").
    void setSubCommand(const QVariant& subCommand) { m_subCommand = subCommand; }
    QVariant subCommand() const { return m_subCommand; }

    // Starts application `code` (0-6) with the last sub-command and answers true when the
    // application was started; CloseActiveX(code) follows once for every start that
    // answered true, when the application ends (also when its process dies). 99 asks every
    // running application to end, in code order, stopping at the first that refuses;
    // CloseActiveX(99) follows only when all of them ended, and the answer says whether
    // they did. Any other code answers false.
    bool start(quint8 code);

    bool isRunning(quint8 code) const;

Q_SIGNALS:
    void CloseActiveX(quint8 code);
    void OpenHagaki(const QString& path);
    void OpenHagaki2(const QString& path);

private:
    struct Running
    {
        automation::ClassProxy* proxy = nullptr;
        int acceptedStarts = 0;  // starts that answered (or will answer) true
        bool starting = false;   // a MainShow of this application is in progress
        bool endedWhileStarting = false;
    };

    bool startApplication(const MenuApplication& application);
    bool closeAll();
    void onEvent(quint8 code, const QString& name, const QVariantList& args);
    void ended(quint8 code);
    void handOver(const QVariantList& args, bool wide);
    const MenuApplication* application(quint8 code) const;
    QString commandText(const MenuApplication& application) const;
    automation::CallResult callApplication(automation::ClassProxy* proxy, const QString& method,
                                           const QVariantList& args);
    void retire(automation::ClassProxy* proxy);
    void purgeRetired();

    QList<MenuApplication> m_applications;
    QDBusConnection m_bus;
    QVariant m_subCommand;
    std::map<quint8, std::shared_ptr<Running>> m_running;
    // Proxies of ended applications; deleted once no call through any proxy is on the stack.
    QList<automation::ClassProxy*> m_retired;
    int m_callDepth = 0;
};

}  // namespace platform::menuctl
