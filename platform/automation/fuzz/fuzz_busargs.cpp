// Fuzz target of the arguments of the programs' bus interfaces: a public class served by the
// serving layer on a private session bus, called by a client of its own. The first byte chooses
// the call: one string, two strings (split at the first NUL byte), a 32-bit number for a byte
// or for a short parameter, or a number where a string is asked. Properties: a string reaches
// the method whole and exactly as sent, and comes back so; a number reaches a narrower
// parameter only when it fits there, exactly, and is refused otherwise; an argument of another
// type is refused; a refused call never reaches the method.
#include <signal.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzClass.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "platform/testing/FuzzSupport.h"

namespace automation = platform::automation;

namespace {

QProcess* g_daemon = nullptr;
FuzzClass* g_class = nullptr;
QDBusConnection* g_client = nullptr;

void endDaemon()
{
    if (g_daemon && g_daemon->state() != QProcess::NotRunning) {
        g_daemon->terminate();
        g_daemon->waitForFinished(2000);
    }
}

// The reply of one call, the event loop turning meanwhile (the server runs in this thread).
QDBusMessage call(const QString& method, const QVariantList& args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(automation::busName(QStringLiteral("fuzzbus")),
                                                    automation::objectPath("clsFuzz"),
                                                    automation::interfaceName("clsFuzz"), method);
    m.setArguments(args);
    QDBusPendingCall pending = g_client->asyncCall(m, 10000);
    while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pending.reply();
}

// The bus carries no NUL character in a string (the client library would cut the string there
// before it is sent): the text of the bytes without them.
QString busText(QByteArray bytes)
{
    bytes.replace('\0', QByteArray());
    return QString::fromUtf8(bytes);
}

bool isError(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ErrorMessage; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // A bus of the target's own: nothing of the desktop's session is reached.
    g_daemon = new QProcess;
    // The bus ends with the target, also when a failed property aborts it.
    g_daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    g_daemon->start(QStringLiteral("dbus-daemon"),
                    {"--session", "--nofork", "--print-address=1", "--nopidfile"});
    if (!g_daemon->waitForStarted() || !g_daemon->waitForReadyRead(10000)) std::abort();
    const QString address = QString::fromUtf8(g_daemon->readLine()).trimmed();
    std::atexit(endDaemon);
    const QDBusConnection serverBus = QDBusConnection::connectToBus(address, "fuzz-server");
    g_client = new QDBusConnection(QDBusConnection::connectToBus(address, "fuzz-client"));
    g_class = new FuzzClass;
    auto* server =
        new automation::ClassServer(g_class, QStringLiteral("fuzzbus"), QStringLiteral("clsFuzz"));
    server->setReportUnused(false);
    if (server->start(serverBus) != automation::ClassServer::StartResult::Serving) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    g_class->calls = 0;
    g_class->received.clear();
    int32_t number = 0;
    std::memcpy(&number, rest.constData(), size_t(qMin<qsizetype>(rest.size(), 4)));
    switch (data[0] % 5) {
        case 0: {
            // Any text as UTF-8: what cannot be read becomes U+FFFD, so the string is one the
            // bus can carry.
            const QString text = busText(rest);
            const QDBusMessage reply = call(QStringLiteral("Echo"), {text});
            if (isError(reply))
                platform::testing::failProperty("a string was refused", reply.errorMessage());
            if (g_class->received != QVariantList{text})
                platform::testing::failProperty("the method got another string", text);
            if (reply.arguments().value(0).toString() != text)
                platform::testing::failProperty("the reply carries another string", text);
            break;
        }
        case 1: {
            const qsizetype cut = rest.indexOf('\0');
            const QString first = busText(cut < 0 ? rest : rest.left(cut));
            const QString second = cut < 0 ? QString() : busText(rest.mid(cut + 1));
            const QDBusMessage reply = call(QStringLiteral("Two"), {first, second});
            if (isError(reply))
                platform::testing::failProperty("two strings were refused", reply.errorMessage());
            if (g_class->received != (QVariantList{first, second}))
                platform::testing::failProperty("the strings are not those sent",
                                                first + u'|' + second);
            break;
        }
        case 2:
        case 3: {
            const bool byte = data[0] % 5 == 2;
            const bool fits =
                byte ? number >= 0 && number <= 255 : number >= -32768 && number <= 32767;
            const QDBusMessage reply =
                call(byte ? QStringLiteral("Byte") : QStringLiteral("Short"), {QVariant(number)});
            if (fits != !isError(reply))
                platform::testing::failProperty(fits ? "a number that fits was refused"
                                                     : "a number that does not fit was taken",
                                                QString::number(number));
            if (!fits && g_class->calls != 0)
                platform::testing::failProperty("a refused number reached the method");
            if (fits && (g_class->received.size() != 1 ||
                         g_class->received.first().toLongLong() != number ||
                         reply.arguments().value(0).toLongLong() != number))
                platform::testing::failProperty("the number is not the one sent",
                                                QString::number(number));
            break;
        }
        default: {
            const QDBusMessage reply = call(QStringLiteral("Echo"), {QVariant(number)});
            if (!isError(reply) || g_class->calls != 0)
                platform::testing::failProperty("a number where a string is asked was taken");
            break;
        }
    }
    return 0;
}
