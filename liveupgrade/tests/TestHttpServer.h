/*
 * Serves canned HTTP answers to requests from the test's own process, so a download can be tried
 * without an outside server. A test stores answers by path, builds addresses with url() and
 * afterwards looks at hits() or requests(). An accepted socket goes to serve(), which gathers
 * bytes until a whole request is there, records it, sends one reply and closes the connection. The
 * maps and the request list have no lock, so tests set and read them in the thread that serves.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "platform/testing/LoopbackCertificate.h"

// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests: fixed answers by path,
// every request counted and kept. It runs in the thread that made it; the downloader's own
// event loop serves it while a request waits.
class TestHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };

    // Plain HTTP, or HTTPS with the given certificate.
    explicit TestHttpServer(const platform::testing::LoopbackCertificate* tls = nullptr)
    {
        if (tls) {
            auto server = std::make_unique<QSslServer>();
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificate(tls->certificate);
            conf.setPrivateKey(tls->key);
            server->setSslConfiguration(conf);
            m_Server = std::move(server);
            m_Scheme = QStringLiteral("https");
        } else {
            m_Server = std::make_unique<QTcpServer>();
        }
        // Port 0 lets the system pick a free port, so servers running side by side do not collide;
        // url() asks for the number it got.
        m_Server->listen(QHostAddress::LocalHost, 0);
        QObject::connect(m_Server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_Server->nextPendingConnection()) serve(socket);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_Scheme)
            .arg(m_Server->serverPort())
            .arg(path);
    }
    void set(const QByteArray& path, const Answer& answer) { m_Answers[path] = answer; }
    // The "Digest" header that the answer of `path` carries.
    void setDigest(const QByteArray& path, const QByteArray& digest) { m_Digests[path] = digest; }
    void set(const QByteArray& path, const QByteArray& body)
    {
        m_Answers[path] = Answer{200, body, {}};
    }
    int hits(const QByteArray& path) const
    {
        int n = 0;
        // Requests are kept without their query, so "/a" also counts a request for "/a?x=1", while
        // asking for "/a?x=1" gives 0.
        for (const Request& r : m_Requests) n += r.path == path ? 1 : 0;
        return n;
    }
    QList<Request> requests() const { return m_Requests; }

private:
    void serve(QTcpSocket* socket)
    {
        // A request may arrive in several pieces; the shared pointer held by the lambda keeps this
        // connection's bytes from one readyRead to the next.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            int length = 0;
            for (const QByteArray& line : lines)
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            // The 4 covers the blank line that ends the headers: with end at 60 and a length of
            // 10, the request is whole at 74 bytes. Without a Content-Length the length stays 0
            // and the headers alone are enough.
            if (buffer->size() < end + 4 + length) return;
            Request request{first.value(0), first.value(1), buffer->mid(end + 4, length)};
            const int q = request.path.indexOf('?');
            if (q >= 0) request.path.truncate(q);
            m_Requests << request;
            const Answer answer = m_Answers.value(request.path, Answer{404, "not found", {}});
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
            if (!answer.location.isEmpty()) reply += "Location: " + answer.location + "\r\n";
            const QByteArray digest = m_Digests.value(request.path);
            if (!digest.isEmpty()) reply += "Digest: " + digest + "\r\n";
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) +
                     "\r\nConnection: close\r\n\r\n";
            reply += answer.body;
            socket->write(reply);
            // Qt sends the bytes still waiting to be written before it closes, so the reply is not
            // cut off.
            socket->disconnectFromHost();
            buffer->clear();
        });
    }

    std::unique_ptr<QTcpServer> m_Server;
    QString m_Scheme = QStringLiteral("http");
    QHash<QByteArray, Answer> m_Answers;
    QHash<QByteArray, QByteArray> m_Digests;
    QList<Request> m_Requests;
};
