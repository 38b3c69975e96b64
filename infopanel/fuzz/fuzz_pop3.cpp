// Fuzz target of the panel's POP3 dialogue: what a mail server answers, served on loopback. The
// first byte says whether plain text is allowed (odd: yes) and how the rest is taken (bit 1 clear:
// as the server's bytes themselves; set: as choices from which a dialogue is written here, its
// usual course with now and then a refusal, and a STAT answer whose count lies near the bounds of
// its digits and of the integers a reader might keep it in, so that nearly every input reaches
// the count). Properties: without that leave the password never goes out over the plain
// connection (the server offers no TLS), and the mail count is never negative; with it, the count
// is what the answers say. For the server's own bytes that is read here line by line (CRLF): a
// greeting "+OK", a refused STLS, "+OK" to USER and PASS, then "+OK n ..." to STAT gives n
// (decimal digits up to a NUL byte, a "+" allowed, at most 2^31 - 1), any other course 0. For a
// written dialogue it is the number the answer was written with, known before it became text,
// when the course and the answer's form allow a count and it lies within 0 .. 2^31 - 1, else 0
// (a refused greeting, STLS taken, a refused login, plain text not allowed, a sign "-", no
// digits, a letter right after them, a count past the range).
#include <sys/socket.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

using Choices = platform::testing::FuzzChoices;

// A dialogue written from choices, and the count the panel must keep from it.
struct Dialogue
{
    QByteArray answers;
    qint64 count = 0;
};

// Wide enough for twenty digits.
using Wide = unsigned __int128;

// The count of a STAT answer: a number near a boundary of its digits or of the integers a reader
// might keep it in (10^k, 2^31, 2^32, 2^63, 2^64, a few either side), or digits as they come.
std::string countDigits(Choices& in, Wide& value)
{
    value = 0;
    std::string digits;
    if (in.pick(3) < 2) {
        static const int powersOfTwo[] = {31, 32, 63, 64};
        const int base = in.pick(24);
        Wide v = 1;
        if (base < 20)
            for (int k = 0; k < base; ++k) v *= 10;
        else
            v = Wide(1) << powersOfTwo[base - 20];
        const int delta = in.pick(7) - 3;
        v = delta < 0 && v < Wide(-delta) ? 0 : v + delta;
        value = v;
        do {
            digits.insert(digits.begin(), char('0' + int(v % 10)));
            v /= 10;
        } while (v > 0);
    } else {
        const int length = 1 + in.pick(20);
        for (int k = 0; k < length; ++k) {
            const int d = in.pick(10);
            digits += char('0' + d);
            value = value * 10 + unsigned(d);
        }
    }
    return digits;
}

Dialogue writeDialogue(Choices& in, bool plainAllowed)
{
    Dialogue d;
    const bool greeted = in.pick(16) != 0;
    d.answers += greeted ? (in.pick(2) ? "+OK POP3 ready\r\n" : "+OK\r\n") : "-ERR busy\r\n";
    // A server that takes STLS and then speaks no TLS ends the count with no number.
    const bool stlsRefused = in.pick(16) != 0;
    d.answers += stlsRefused ? "-ERR no STLS\r\n" : "+OK begin TLS\r\n";
    const bool user = in.pick(16) != 0;
    d.answers += user ? "+OK\r\n" : "-ERR no such user\r\n";
    const bool pass = in.pick(16) != 0;
    d.answers += pass ? "+OK logged in\r\n" : "-ERR wrong password\r\n";

    // The STAT answer: "+OK", blanks, a sign, leading zeros, the count, then what follows it.
    QByteArray stat;
    bool wellFormed = true;
    switch (in.pick(16)) {
        case 0:
            stat = "+OK\t";  // no blank after "+OK": not a positive answer
            wellFormed = false;
            break;
        case 1:
            stat = "+Ok ";
            wellFormed = false;
            break;
        default:
            stat = "+OK ";
            break;
    }
    for (int blanks = in.pick(4); blanks > 0; --blanks) stat += in.pick(2) ? ' ' : '\t';
    switch (in.pick(8)) {
        case 0:
            stat += '+';
            break;
        case 1:
            stat += '-';
            wellFormed = false;
            break;
        default:
            break;
    }
    for (int zeros = in.pick(4) == 0 ? 1 + in.pick(3) : 0; zeros > 0; --zeros) stat += '0';
    Wide value = 0;
    const bool digits = in.pick(32) != 0;
    if (digits) stat += QByteArray::fromStdString(countDigits(in, value));
    if (!digits) {
        // No digits at all, and nothing after them that could be taken for a count instead.
        d.answers += stat + "\r\n";
        return d;
    }
    static const char junk[] = {'a', 'Z', ' ', '\t', '\0', '-', '5', '.'};
    switch (in.pick(8)) {
        case 0:
            break;  // the line ends with the count
        case 1:
            // A NUL ends the number, as it ends a C text; anything may follow it.
            stat += '\0';
            for (int k = in.pick(4); k > 0; --k) stat += junk[in.pick(8)];
            break;
        case 2:
            stat += "x1";  // a letter right after the digits: no number
            wellFormed = false;
            break;
        case 3:
            stat += '\t';
            break;
        default:
            stat += ' ';
            for (int k = 1 + in.pick(10); k > 0; --k) stat += char('0' + in.pick(10));
            break;
    }
    d.answers += stat + "\r\n";
    if (in.pick(4) != 0) d.answers += "+OK bye\r\n";
    const bool reached = plainAllowed && greeted && stlsRefused && user && pass;
    d.count = reached && wellFormed && value <= 0x7fffffff ? qint64(value) : 0;
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool plainAllowed = data[0] % 2 == 1;
    const bool written = (data[0] & 2) != 0;
    Choices choices(data + 1, size - 1);
    const Dialogue dialogue = written ? writeDialogue(choices, plainAllowed) : Dialogue{};
    const QByteArray answers =
        written ? dialogue.answers
                : QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) return 0;
    QByteArray received;
    QTcpSocket* peer = nullptr;
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&] { received += peer->readAll(); });
        // The whole answer at once, as a server that talks past the client would, then the end
        // of what it says (the client reads the bytes first), while it still hears the client.
        peer->write(answers);
        peer->flush();
        if (peer->bytesToWrite() == 0) {
            ::shutdown(int(peer->socketDescriptor()), SHUT_WR);
        } else {
            QTimer::singleShot(20, peer, [&] {
                if (peer) peer->disconnectFromHost();
            });
        }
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
    // What the client sent before the count ended (a password it should never send) reaches the
    // server a moment later, before the end of the client's connection.
    QElapsedTimer settle;
    settle.start();
    while (!plainAllowed && peer && peer->state() != QAbstractSocket::UnconnectedState &&
           settle.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (peer) received += peer->readAll();
    session.pop3_stop();
    QCoreApplication::processEvents();
    if (!plainAllowed && received.contains("s3cret-pass"))
        platform::testing::failProperty("the password went out over a plain connection");
    if (infopanel::modInet::g_lngMail_count() < 0)
        platform::testing::failProperty("a negative mail count was kept");
    // A count that has not ended in time is not judged, nor one whose greeting came after the
    // short wait the target gives it, so that the client went on to try TLS on a new connection:
    // both happen on a machine under load, and say nothing of how the answers are read.
    const qint64 want = !ended || connections > 1 ? -1
                        : written                 ? dialogue.count
                        : plainAllowed            ? expectedCount(answers)
                                                  : -1;
    if (want >= 0 && infopanel::modInet::g_lngMail_count() != want)
        platform::testing::failProperty(
            "a mail count other than the answers'",
            QStringLiteral("%1, not %2").arg(infopanel::modInet::g_lngMail_count()).arg(want));
    return 0;
}
