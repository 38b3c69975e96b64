#include "postcardprint/app/AddressBookLink.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "common/postcardlink/HandOverRecord.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Messages.h"

namespace postcardprint {

namespace {

QElapsedTimer& monotonic()
{
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer;
}

}  // namespace

AddressBookLink::AddressBookLink(QObject* parent) : QObject(parent)
{
    isRunning = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() && bus.interface() &&
               bus.interface()
                   ->isServiceRegistered(QStringLiteral("jp.orvanta.Lumora6.addressbook"))
                   .value();
    };
    startProcess = [](const QString& program, const QStringList& arguments, const QString& folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    clockMs = [] { return monotonic().elapsed(); };
    // The address book's class on the bus; never started for this.
    auto call = [](const QString& method, const QVariantList& arguments) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            QStringLiteral("jp.orvanta.Lumora6.addressbook"), QStringLiteral("/QLN6ADDRS"),
            QStringLiteral("jp.orvanta.Lumora6.QLN6ADDRS"), method);
        m.setAutoStartService(false);
        m.setArguments(arguments);
        return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
    };
    bookWindowRect = [call] {
        const QDBusMessage reply = call(QStringLiteral("WindowRect"), {});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QRect();
        return qdbus_cast<QRect>(reply.arguments().first());
    };
    moveBookWindow = [call](const QRect& rect) {
        const QDBusMessage reply = call(QStringLiteral("MoveWindow"),
                                        {rect.left(), rect.top(), rect.width(), rect.height()});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().first().toInt() == 1;
    };
}

bool AddressBookLink::StartAddressBook(const QStringList& arguments)
{
    CLane2App& app = CLane2App::instance();
    const QString name = QFileInfo(app.addressBookProgram).fileName();
    QString program = programFolder;
    if (!program.isEmpty() && !program.endsWith(QLatin1Char('/'))) program += QLatin1Char('/');
    program += name.isEmpty() ? QStringLiteral("addressbook") : name;
    int failure = 0;
    if (!QFileInfo(program).isExecutable())
        failure = 2;  // the file is not there
    else if (!startProcess(program, arguments, programFolder))
        failure = 31;
    if (failure == 0) return true;
    if (FindAddressBookWindow()) return true;
    app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookNotStarted).arg(failure));
    return false;
}

int AddressBookLink::WaitForAddressBookReply(int previous, int limitSeconds)
{
    CLane2App& app = CLane2App::instance();
    const qint64 deadline = clockMs() + qint64(limitSeconds) * 1000;
    while (app.AddressBookReply == previous) {
        if (limitSeconds > 0 && clockMs() > deadline) return -1;
        if (limitSeconds <= 0 && !FindAddressBookWindow()) return -1;
        // A short loop: a stored reply ends it at once, otherwise it looks again soon.
        QEventLoop loop;
        QTimer::singleShot(25, &loop, &QEventLoop::quit);
        connect(this, &AddressBookLink::replyStored, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return app.AddressBookReply;
}

bool AddressBookLink::EnsureAddressBookOpened()
{
    using namespace common::postcardlink;
    CLane2App& app = CLane2App::instance();
    if (FindAddressBookWindow()) return true;
    app.AddressBookReply = 0;
    StartAddressBook(app.commandArguments);
    int previous = 0;
    int limit = 10;
    for (;;) {
        const int reply = WaitForAddressBookReply(previous, limit);
        switch (reply) {
            case QLNCMD_ABORTED:
                return false;
            case QLNCMD_NOFILE:
                Q_EMIT raiseStrip();
                app.showMessage(QString::fromUtf16(Lane2Messages::kLoadAddressFile));
                return false;
            case QLNCMD_OPENDONE:
                if (FindAddressBookWindow()) return true;
                app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookCannotOpen));
                return false;
            case QLNCMD_WAIT:
                previous = QLNCMD_WAIT;
                limit = 0;
                continue;
            default:
                app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookCannotOpen));
                return false;
        }
    }
}

}  // namespace postcardprint
