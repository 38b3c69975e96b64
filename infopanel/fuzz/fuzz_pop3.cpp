// Fuzz target of the panel's POP3 dialogue: any bytes as what a mail server answers, served on
// loopback. The first byte says whether plain text is allowed (odd: yes); the rest is what the
// server answers. Properties: without that leave the password never goes out over the plain
// connection (the server offers no TLS), and the mail count is never negative; with it, the count
// is what the answers say, read here line by line (CRLF): a greeting "+OK", a refused STLS, "+OK"
// to USER and PASS, then "+OK n ..." to STAT gives n (decimal digits up to a NUL byte, a "+"
// allowed, at most 2^31 - 1), any other course 0.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "infopanel/net/modInet.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {

bool positive(const QByteArray& line) { return line == "+OK" || line.startsWith("+OK "); }

// The count the answers give when plain text is allowed; -1 when the course of the dialogue
// depends on how the bytes arrive (a line past the session's 4 KiB of buffer).
qint64 expectedCount(const QByteArray& answers)
{
    QList<QByteArray> replies;
    qsizetype at = 0;
    while (replies.size() < 5) {
        const qsizetype end = answers.indexOf("\r\n", at);
        if (end < 0) return 0;
        replies << answers.mid(at, end - at);
        at = end + 2;
    }
    if (at > 4000) return -1;
    if (!positive(replies[0]) || positive(replies[1]) || !positive(replies[2]) ||
        !positive(replies[3]) || !positive(replies[4]))
        return 0;
    QByteArray word = replies[4].mid(4).trimmed();
    word = word.left(word.indexOf(' ') < 0 ? word.size() : word.indexOf(' '));
    // The number ends at a NUL byte, as a C text does, and blanks around it do not count.
    word = word.left(word.indexOf('\0') < 0 ? word.size() : word.indexOf('\0')).trimmed();
    if (word.startsWith('+')) word = word.mid(1);
    if (word.isEmpty()) return 0;
    qint64 n = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        if (n > 0x7fffffff) return 0;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool plainAllowed = data[0] % 2 == 1;
    const QByteArray answers(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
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
    session.setAllowPlainText(plainAllowed);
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
    if (!plainAllowed && received.contains("s3cret-pass"))
        platform::testing::failProperty("the password went out over a plain connection");
    if (infopanel::modInet::g_lngMail_count() < 0)
        platform::testing::failProperty("a negative mail count was kept");
    const qint64 want = plainAllowed && ended ? expectedCount(answers) : -1;
    if (want >= 0 && infopanel::modInet::g_lngMail_count() != want)
        platform::testing::failProperty(
            "a mail count other than the answers'",
            QStringLiteral("%1, not %2").arg(infopanel::modInet::g_lngMail_count()).arg(want));
    return 0;
}
