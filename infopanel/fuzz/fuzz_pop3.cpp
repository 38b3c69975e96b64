// Fuzz target of the panel's POP3 dialogue: any bytes as what a mail server answers, served on
// loopback. Properties: the password never goes out over the plain connection (the server offers
// no TLS and plain text is not allowed), and the mail count is never negative.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "infopanel/modInet.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray answers(reinterpret_cast<const char*>(data), qsizetype(size));
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) return 0;
    QByteArray received;
    QTcpSocket* peer = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&] { received += peer->readAll(); });
        // The whole answer at once, as a server that talks past the client would.
        peer->write(answers);
        peer->flush();
        QTimer::singleShot(20, peer, [&] {
            if (peer) peer->disconnectFromHost();
        });
    });
    infopanel::modInet::g_lngMail_count() = 0;
    infopanel::modInet::Pop3Session session;
    session.setGreetingWaitMs(20);
    bool ended = false;
    QObject::connect(&session, &infopanel::modInet::Pop3Session::countEnded, [&] { ended = true; });
    session.pop3_start(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("taro"),
                       QStringLiteral("s3cret-pass"));
    QElapsedTimer clock;
    clock.start();
    while (!ended && clock.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (peer) received += peer->readAll();
    session.pop3_stop();
    QCoreApplication::processEvents();
    if (received.contains("s3cret-pass"))
        platform::testing::failProperty("the password went out over a plain connection");
    if (infopanel::modInet::g_lngMail_count() < 0)
        platform::testing::failProperty("a negative mail count was kept");
    return 0;
}
