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
#include <openssl/pem.h>
#include <openssl/x509v3.h>

// A certificate for 127.0.0.1 made by the test for the test (nothing private is kept in the
// sources). It is its own authority: a client that trusts it reaches the TLS server below.
struct LoopbackCertificate {
    QSslCertificate certificate;
    QSslKey key;

    LoopbackCertificate()
    {
        EVP_PKEY* pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 86400);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, pkey, EVP_sha256());
        auto pem = [](auto write) {
            BIO* bio = BIO_new(BIO_s_mem());
            write(bio);
            char* data = nullptr;
            const long n = BIO_get_mem_data(bio, &data);
            QByteArray out(data, static_cast<int>(n));
            BIO_free(bio);
            return out;
        };
        certificate = QSslCertificate(pem([x](BIO* b) { PEM_write_bio_X509(b, x); }));
        key = QSslKey(pem([pkey](BIO* b) { PEM_write_bio_PrivateKey(b, pkey, nullptr, nullptr, 0, nullptr, nullptr); }),
                      QSsl::Ec);
        X509_free(x);
        EVP_PKEY_free(pkey);
    }

    // Lets every client of this process trust the certificate.
    void trustInThisProcess() const
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
};

// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests: fixed answers by path,
// every request counted and kept. It runs in the thread that made it; the downloader's own
// event loop serves it while a request waits.
class TestHttpServer : public QObject
{
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };

    // Plain HTTP, or HTTPS with the given certificate.
    explicit TestHttpServer(const LoopbackCertificate* tls = nullptr)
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
        m_Server->listen(QHostAddress::LocalHost, 0);
        QObject::connect(m_Server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_Server->nextPendingConnection())
                serve(socket);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_Scheme).arg(m_Server->serverPort()).arg(path);
    }
    void set(const QByteArray& path, const Answer& answer) { m_Answers[path] = answer; }
    void set(const QByteArray& path, const QByteArray& body) { m_Answers[path] = Answer{200, body, {}}; }
    int hits(const QByteArray& path) const
    {
        int n = 0;
        for (const Request& r : m_Requests)
            n += r.path == path ? 1 : 0;
        return n;
    }
    QList<Request> requests() const { return m_Requests; }

private:
    void serve(QTcpSocket* socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            int length = 0;
            for (const QByteArray& line : lines)
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            if (buffer->size() < end + 4 + length)
                return;
            Request request{first.value(0), first.value(1), buffer->mid(end + 4, length)};
            const int q = request.path.indexOf('?');
            if (q >= 0)
                request.path.truncate(q);
            m_Requests << request;
            const Answer answer = m_Answers.value(request.path, Answer{404, "not found", {}});
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
            if (!answer.location.isEmpty())
                reply += "Location: " + answer.location + "\r\n";
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
            reply += answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
            buffer->clear();
        });
    }

    std::unique_ptr<QTcpServer> m_Server;
    QString m_Scheme = QStringLiteral("http");
    QHash<QByteArray, Answer> m_Answers;
    QList<Request> m_Requests;
};
